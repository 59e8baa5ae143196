// The model's decimals (modelo/decimal.hpp), exact and shortest, held to the C++ library's
// own and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "curto.hpp"
#include "decimal.hpp"

namespace {

// The decimals, against the C++ library's shortest and a read back of the exact ones, on
// values of every size: a float widened and a double.
TEST(Decimal, WritesExactlyAndShortest) {
    char texto[1400];
    modelo::decimalexato(0.1F, texto, sizeof texto);
    EXPECT_STREQ(texto, "0.100000001490116119384765625");
    modelo::decimalexato(-1.5, texto, sizeof texto);
    EXPECT_STREQ(texto, "-1.5");
    modelo::decimalexato(0.0, texto, sizeof texto);
    EXPECT_STREQ(texto, "0");
    EXPECT_EQ(modelo::decimalcurto(10.0, 53, texto, 2), 0U) << "it does not fit";
    std::uint64_t semente = 12345;
    for (int i = 0; i < 20000; ++i) {
        semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
        const double d =
            std::ldexp(static_cast<double>(semente >> 11), static_cast<int>(semente % 120) - 110) *
            (semente & 1 ? -1 : 1);
        const auto f = static_cast<float>(d);
        ASSERT_GT(modelo::decimalcurto(d, 53, texto, sizeof texto), 0U);
        ASSERT_EQ(texto, curtodedouble(d)) << d;
        ASSERT_GT(modelo::decimalcurto(f, 24, texto, sizeof texto), 0U);
        ASSERT_EQ(texto, curtodefloat(f)) << f;
        ASSERT_GT(modelo::decimalexato(d, texto, sizeof texto), 0U);
        ASSERT_EQ(std::strtod(texto, nullptr), d) << texto;
    }
    for (const double d : {5e-324, 1.7976931348623157e308, 1e22, 0.3, 2.0}) {
        modelo::decimalcurto(d, 53, texto, sizeof texto);
        EXPECT_EQ(texto, curtodedouble(d)) << d;
    }
}

}  // namespace
