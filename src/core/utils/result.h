#pragma once

#include "core/error/failure.h"

#include <expected>

// What every repository operation returns: its value, or the Failure that stopped it.
template <typename T> using Result = std::expected<T, Failure>;

// The value of operations that return nothing.
struct Unit final {
    bool operator==(const Unit &) const = default;
};

inline std::unexpected<Failure> fail(Failure f)
{
    return std::unexpected<Failure>(std::move(f));
}
