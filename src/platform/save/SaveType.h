#pragma once

#include "platform/save/SaveReader.h"
#include "platform/save/SaveTypeBase.h"
#include "platform/save/SaveWriter.h"

#include <string>
#include <typeinfo>

namespace lodestar {

// Base of the handler that saves one record type field by field. `typeName` is the record's class
// name as files know it; its hash marks the record's values in the files.
template <class T>
class SaveType : public SaveTypeBase {
public:
    explicit SaveType(std::string typeName) : SaveTypeBase(std::move(typeName), typeid(T)) {}

    // Writes the fields in their saved order, nothing between them.
    virtual void Write(const T& record, SaveWriter& writer) const = 0;
    // A new record from the parameterless constructor, filled by ReadInto.
    virtual T Read(SaveReader& reader) const {
        T record;
        ReadInto(reader, record);
        return record;
    }
    // Reads the fields in the same order into `record`.
    virtual void ReadInto(SaveReader& reader, T& record) const = 0;

    void Skim(SaveReader& reader) const override { (void)Read(reader); }
};

}  // namespace lodestar
