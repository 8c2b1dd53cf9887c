#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lodestar {

// The 32 named physics layers and masks over them (bit n is layer n). The names live in one table in
// LayerMask.cpp; a layer without a name there is unnamed.
class LayerMask {
public:
    static constexpr int Everything = -1;
    static constexpr int Nothing = 0;
    static constexpr int LayerCount = 32;

    // Mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Every layer except the named ones.
    static int AllExcept(std::initializer_list<std::string_view> names);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
};

}  // namespace lodestar
