#pragma once

#include <string>
#include <typeinfo>

namespace lodestar {

// Unqualified class name of a type ("MineManager"), for messages.
std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledTypeName(typeid(T));
}

}  // namespace lodestar
