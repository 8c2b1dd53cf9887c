#include "game/intArray2D.h"

namespace lodestar {

namespace {
intArray& NoRow() {
    // Handed out for rows outside the grid; reset each time so a write to it never sticks.
    static intArray none;
    none = intArray();
    return none;
}
}  // namespace

const intArray& intArray2D::operator[](int row) const {
    if (row < 0 || row >= Length()) return NoRow();
    return ints2D[static_cast<size_t>(row)];
}

intArray& intArray2D::operator[](int row) {
    if (row < 0 || row >= Length()) return NoRow();
    return ints2D[static_cast<size_t>(row)];
}

void intArray2D::SetSizeOfParent(int n) { ints2D.assign(static_cast<size_t>(n > 0 ? n : 0), intArray()); }

void intArray2D::SetSizeOfChild(int i, int n) {
    if (i >= 0 && i < Length()) ints2D[static_cast<size_t>(i)] = intArray(n);
}

void intArray2D::SetSize(int rows, int columns) {
    ints2D.assign(static_cast<size_t>(rows > 0 ? rows : 0), intArray(columns));
}

}  // namespace lodestar
