/*
 * Keeps a row of brush pointers whose indexed read and Set check the range: a bad index reads as
 * null and writes nothing.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace lodestar {

class Brush;

// One row of a brush table.
class BrushArray {
public:
    explicit BrushArray(int length = 0) : brushes(static_cast<std::size_t>(length > 0 ? length : 0), nullptr) {}

    // Plain pointers that the row never deletes; an unset entry is null.
    std::vector<const Brush*> brushes;

    // None outside the row.
    const Brush* operator[](int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < brushes.size() ? brushes[static_cast<std::size_t>(i)] : nullptr;
    }
    void Set(int i, const Brush* brush) {
        if (i >= 0 && static_cast<std::size_t>(i) < brushes.size()) brushes[static_cast<std::size_t>(i)] = brush;
    }
    int Length() const { return static_cast<int>(brushes.size()); }
};

}  // namespace lodestar
