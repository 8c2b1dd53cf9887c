/*
 * Scans header pairs in order; the first duplicate wins.
 */
#include "mine/MineLayout.h"

namespace lodestar {

std::string MineLayout::Value(const std::string& name) const {
    for (const auto& [key, value] : header)
        if (key == name) return value;
    // Indistinguishable from a stored empty value.
    return {};
}

}  // namespace lodestar
