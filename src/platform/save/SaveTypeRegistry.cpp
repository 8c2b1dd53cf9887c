/*
 * Keeps the record handlers in one list shared by the whole process and finds them by C++ type or
 * by hash with a linear scan. Register refuses a second type with a known hash, so a hash read
 * from a file leads to one handler at most.
 */
#include "platform/save/SaveTypeRegistry.h"

#include "platform/core/Log.h"
#include "platform/save/SaveTypeHash.h"

#include <fmt/format.h>

#include <vector>

namespace lodestar {

namespace {
std::vector<std::unique_ptr<SaveTypeBase>>& Handlers() {
    // Built on first use, so registration during static initialisation finds it ready.
    static std::vector<std::unique_ptr<SaveTypeBase>> handlers;
    return handlers;
}
}  // namespace

bool SaveTypeRegistry::Register(std::unique_ptr<SaveTypeBase> handler) {
    // Must come before the hash check, or a repeated type would meet its own hash and be logged as
    // a clash.
    if (Find(handler->RecordType()) != nullptr) return true;
    if (const SaveTypeBase* other = FindByHash(handler->TypeHash())) {
        Log::Error(fmt::format("SaveStore: record type {} has the same hash as {}; not registered",
                               handler->TypeName(), other->TypeName()));
        return false;
    }
    // Growth of the list moves the owning pointers, not the handlers, so pointers handed out by
    // Find stay valid.
    Handlers().push_back(std::move(handler));
    return true;
}

const SaveTypeBase* SaveTypeRegistry::Find(std::type_index recordType) {
    for (const auto& h : Handlers())
        if (h->RecordType() == recordType) return h.get();
    return nullptr;
}

const SaveTypeBase* SaveTypeRegistry::FindByHash(int32_t hash) {
    for (const auto& h : Handlers())
        if (h->TypeHash() == hash) return h.get();
    return nullptr;
}

std::string SaveTypeRegistry::TypeLabel(int32_t hash) {
    switch (hash) {
        case SaveTypeHash::Bool: return "bool";
        case SaveTypeHash::Int: return "int";
        case SaveTypeHash::Long: return "long";
        case SaveTypeHash::Float: return "float";
        case SaveTypeHash::Enum: return "enum";
        case SaveTypeHash::Vector2: return "vec2";
        case SaveTypeHash::Vector3: return "vec3";
        case SaveTypeHash::Byte: return "byte";
        case SaveTypeHash::String: return "string";
    }
    if (const SaveTypeBase* handler = FindByHash(hash)) return handler->TypeName();
    return fmt::format("0x{:08X}", static_cast<uint32_t>(hash));
}

}  // namespace lodestar
