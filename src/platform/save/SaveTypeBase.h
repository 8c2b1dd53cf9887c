#pragma once

#include <cstdint>
#include <string>
#include <typeindex>

namespace lodestar {

class SaveReader;

// What the store knows of a registered record type without knowing the type: its class name, the
// hash files carry for it, and a way to read one record for the dump.
class SaveTypeBase {
public:
    SaveTypeBase(std::string typeName, std::type_index recordType);
    virtual ~SaveTypeBase() = default;
    SaveTypeBase(const SaveTypeBase&) = delete;
    SaveTypeBase& operator=(const SaveTypeBase&) = delete;

    const std::string& TypeName() const { return typeName_; }
    int32_t TypeHash() const { return typeHash_; }
    std::type_index RecordType() const { return recordType_; }

    // Reads one record and drops it; with a tracing reader this lists its fields.
    virtual void Skim(SaveReader& reader) const = 0;

private:
    std::string typeName_;
    int32_t typeHash_;
    std::type_index recordType_;
};

}  // namespace lodestar
