#pragma once

#include "game/intArray.h"
#include "platform/core/Component.h"

#include <vector>

namespace lodestar {

// A grid of numbers read as grid[row][column], kept on an object so a scene can hold one.
class intArray2D : public Component {
public:
    intArray2D() = default;
    intArray2D(int rows, int columns) { SetSize(rows, columns); }

    std::vector<intArray> ints2D;

    // An empty row outside the grid.
    const intArray& operator[](int row) const;
    intArray& operator[](int row);
    int Length() const { return static_cast<int>(ints2D.size()); }

    // A new array of n empty rows.
    void SetSizeOfParent(int n);
    // Row i becomes a new row of n zeros.
    void SetSizeOfChild(int i, int n);
    // All rows new, each of `columns` zeros.
    void SetSize(int rows, int columns);
};

}  // namespace lodestar
