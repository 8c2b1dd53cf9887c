#pragma once

#include "platform/save/SaveTypeBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

namespace lodestar {

// The record handlers the store knows. Registering a type twice keeps the first handler, so start-up
// registration may run more than once.
class SaveTypeRegistry {
public:
    // False (with a logged error) when another type already has the same hash.
    static bool Register(std::unique_ptr<SaveTypeBase> handler);
    static const SaveTypeBase* Find(std::type_index recordType);
    static const SaveTypeBase* FindByHash(int32_t hash);
    // "bool", "int", "long", "float", "enum", "vec2", "vec3", "byte", "string", a record's class name,
    // or the hash in hex when nothing is known of it.
    static std::string TypeLabel(int32_t hash);
};

}  // namespace lodestar
