// The picture's text in the plain PPM form ("P3"): the header, and one line per pixel
// of red, green and blue as decimals separated by tabs. Each function writes its text
// at `destino`, which must have room for the maximum it names, and returns its length.
#pragma once

#include <cstddef>
#include <cstdint>

// "P3\n", two values of 32 bits with a sign, a tab, and "\n255\n".
inline constexpr std::size_t MAXIMO_CABECALHO = sizeof "P3\n-2147483648\t-2147483648\n255\n" - 1;
inline constexpr std::size_t MAXIMO_LINHA_PIXEL = sizeof "255\t255\t255\n" - 1;

// A signed decimal as printf's %d and %lld write it, not printf itself: the WebAssembly
// build would carry printf's 10 KB of code, and compile it before the first line is
// out. Writes at most MAXIMO_INTEIRO characters and returns where it stopped.
inline constexpr std::size_t MAXIMO_INTEIRO = sizeof "-9223372036854775808" - 1;
char* escreverinteiro(char* destino, std::int64_t valor);

// "P3", the width and height separated by a tab, and the maximum value 255.
std::size_t formatarcabecalho(char* destino, std::int32_t largura, std::int32_t altura);

// "r\tg\tb\n", each an unsigned decimal with no leading zeros.
std::size_t formatarpixel(char* destino, std::uint8_t vermelho, std::uint8_t verde,
                          std::uint8_t azul);
