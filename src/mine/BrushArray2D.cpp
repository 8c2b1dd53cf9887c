#include "mine/BrushArray2D.h"

namespace lodestar {

namespace {
BrushArray& NoRow() {
    // Handed out for rows outside the table; reset each time so a write to it never sticks.
    static BrushArray none;
    none = BrushArray();
    return none;
}
}  // namespace

const BrushArray& BrushArray2D::operator[](int row) const {
    if (row < 0 || row >= Length()) return NoRow();
    return brushes2D[static_cast<size_t>(row)];
}

BrushArray& BrushArray2D::operator[](int row) {
    if (row < 0 || row >= Length()) return NoRow();
    return brushes2D[static_cast<size_t>(row)];
}

void BrushArray2D::SetSizeOfParent(int rows) { brushes2D.assign(static_cast<size_t>(rows > 0 ? rows : 0), BrushArray()); }

void BrushArray2D::SetSizeOfChild(int row, int n) {
    if (row >= 0 && row < Length()) brushes2D[static_cast<size_t>(row)] = BrushArray(n);
}

void BrushArray2D::SetSize(int rows, int n) { brushes2D.assign(static_cast<size_t>(rows > 0 ? rows : 0), BrushArray(n)); }

}  // namespace lodestar
