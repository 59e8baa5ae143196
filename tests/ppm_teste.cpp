// The PPM text: the header and the pixel line, held to printf's own output for every
// value they can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "limites.hpp"
#include "ppm.hpp"

namespace {

// For a 256 by 256 picture the header is three lines, each ended by a newline alone, with a tab
// between width and height; the returned length, not a terminator, bounds the text.
TEST(Ppm, HeaderSeparatesWidthAndHeightWithATab) {
    char texto[MAXIMO_CABECALHO];
    const std::size_t tamanho = formatarcabecalho(texto, 256, 256);
    EXPECT_EQ(std::string(texto, tamanho), "P3\n256\t256\n255\n");
}

// The header's sizes are written as printf's %d writes them, whatever the value, and
// the longest fits the room the header asks for.
TEST(Ppm, HeaderMatchesPrintfForAnySize) {
    for (const std::int32_t valor :
         {0, 1, 9, 10, 99, 100, 255, 256, 1000, 65535, -1, -10, MAXIMO, MINIMO, MINIMO + 1}) {
        char esperado[64];
        const int tamanhoEsperado = std::snprintf(esperado, sizeof esperado, "P3\n%d\t%d\n255\n",
                                                  int{valor}, int{-valor / 2});
        char texto[MAXIMO_CABECALHO];
        const std::size_t tamanho = formatarcabecalho(texto, valor, -valor / 2);
        // ASSERT stops at the first mismatch, and the streamed value names the width that failed.
        ASSERT_EQ(std::string(texto, tamanho), std::string(esperado, tamanhoEsperado)) << valor;
    }
    char texto[MAXIMO_CABECALHO];
    // Equality, not just at most: the size the header reserves is exactly the longest header, the
    // one with both sizes at MINIMO.
    EXPECT_EQ(formatarcabecalho(texto, MINIMO, MINIMO), MAXIMO_CABECALHO);
}

// The decimals themselves, as %lld writes them, to the ends of 64 bits.
TEST(Ppm, IntegerMatchesPrintfToTheEndsOf64Bits) {
    for (const std::int64_t valor :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{-7}, std::int64_t{10000},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        char esperado[32];
        const int tamanhoEsperado =
            std::snprintf(esperado, sizeof esperado, "%lld", static_cast<long long>(valor));
        char texto[MAXIMO_INTEIRO];
        // The returned pointer is one past the last digit written, so the text is read as the
        // range from texto to fim.
        const char* const fim = escreverinteiro(texto, valor);
        EXPECT_EQ(std::string(static_cast<const char*>(texto), fim),
                  std::string(esperado, tamanhoEsperado));
    }
}

TEST(Ppm, PixelLineIsThreeTabbedDecimals) {
    struct Caso {
        std::uint8_t vermelho, verde, azul;
        const char* linha;
    };
    // Channels of one, two and three digits, mixed within a line, check that no padding or fixed
    // width creeps in.
    for (const Caso caso : {Caso{0, 0, 0, "0\t0\t0\n"}, Caso{200, 200, 0, "200\t200\t0\n"},
                            Caso{9, 10, 99, "9\t10\t99\n"}, Caso{100, 255, 1, "100\t255\t1\n"},
                            Caso{255, 255, 255, "255\t255\t255\n"}}) {
        char texto[MAXIMO_LINHA_PIXEL];
        const std::size_t tamanho = formatarpixel(texto, caso.vermelho, caso.verde, caso.azul);
        EXPECT_EQ(std::string(texto, tamanho), caso.linha);
    }
}

TEST(Ppm, PixelLineMatchesPrintfForEveryByte) {
    // Every byte value appears in each channel: green runs from 255 down to 0, and blue is valor
    // times 7 cut to 8 bits. Because 7 is odd, this visits all 256 values, for example 37 gives
    // 259, which becomes 3.
    for (int valor = 0; valor <= 255; ++valor) {
        const auto vermelho = static_cast<std::uint8_t>(valor);
        const auto verde = static_cast<std::uint8_t>(255 - valor);
        const auto azul = static_cast<std::uint8_t>(valor * 7);
        char esperado[32];
        const int tamanhoEsperado =
            std::snprintf(esperado, sizeof esperado, "%d\t%d\t%d\n", vermelho, verde, azul);
        char texto[MAXIMO_LINHA_PIXEL];
        const std::size_t tamanho = formatarpixel(texto, vermelho, verde, azul);
        ASSERT_EQ(std::string(texto, tamanho), std::string(esperado, tamanhoEsperado));
    }
}

}  // namespace
