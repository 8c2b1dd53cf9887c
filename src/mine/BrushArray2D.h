#pragma once

#include "mine/BrushArray.h"
#include "platform/core/Component.h"

#include <vector>

namespace lodestar {

// A brush table, read as table[row][variant]; filled by the scene, only read by the game.
class BrushArray2D : public Component {
public:
    std::vector<BrushArray> brushes2D;

    // An empty row outside the table.
    const BrushArray& operator[](int row) const;
    BrushArray& operator[](int row);
    int Length() const { return static_cast<int>(brushes2D.size()); }

    // A new array of empty rows.
    void SetSizeOfParent(int rows);
    // Row becomes a new row of n empty entries.
    void SetSizeOfChild(int row, int n);
    // All rows new, each of n entries.
    void SetSize(int rows, int n);
};

}  // namespace lodestar
