// What the program's tables share.
#pragma once

#include <cstddef>

namespace sp {

/// Whether every row of a table stands at the position its key (an enum) gives it.
template <class Rows, class Row, class Key> constexpr bool InKeyOrder(const Rows &rows, Key Row::*key)
{
    std::size_t k = 0;
    for (const Row &row : rows)
        if (static_cast<std::size_t>(row.*key) != k++)
            return false;
    return true;
}

} // namespace sp
