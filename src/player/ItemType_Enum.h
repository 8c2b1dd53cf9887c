#pragma once

#include <cstdint>

namespace lodestar {

enum class ItemType_Enum : int32_t {
    Equipment = 0,   // stackable, sellable
    OneTimeBuy = 1,  // owned once, never sold
};

}  // namespace lodestar
