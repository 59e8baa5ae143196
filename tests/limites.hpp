// The extremes of the 32-bit coordinates that the tests hand to the program's operations.
#pragma once

#include <cstdint>
#include <limits>

inline constexpr std::int32_t MINIMO = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t MAXIMO = std::numeric_limits<std::int32_t>::max();
