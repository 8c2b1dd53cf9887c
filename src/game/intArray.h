#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lodestar {

// One row of a grid of numbers.
class intArray {
public:
    explicit intArray(int size = 0) : ints(static_cast<std::size_t>(size > 0 ? size : 0), 0) {}

    std::vector<int32_t> ints;

    // 0 outside the row.
    int32_t operator[](int i) const { return Inside(i) ? ints[static_cast<std::size_t>(i)] : 0; }
    // Outside the row, a scratch value that is forgotten at the next access.
    int32_t& operator[](int i) {
        static int32_t scratch;
        scratch = 0;
        return Inside(i) ? ints[static_cast<std::size_t>(i)] : scratch;
    }
    int Length() const { return static_cast<int>(ints.size()); }

private:
    bool Inside(int i) const { return i >= 0 && static_cast<std::size_t>(i) < ints.size(); }
};

}  // namespace lodestar
