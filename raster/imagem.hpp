// The one picture of the program, of the scene's size (ALTURA rows of LARGURA pixels of
// red, green and blue bytes), with static storage. It is addressed as one flat run of
// bytes: (linha, coluna) starts at byte (linha * LARGURA + coluna) * CANAIS, so a column
// past the right edge goes on into the next row. Row 0 is the top line; column 0 the left
// edge.
#pragma once

#include <cstdint>

#include "cena.hpp"

extern std::uint8_t img[ALTURA][LARGURA][CANAIS];

// Makes every byte of the picture 0, and prints nothing.
void limparimg();

// The picture as the one flat run of bytes that it is addressed as.
inline const std::uint8_t* bytesimg() {
    return reinterpret_cast<const std::uint8_t*>(&img);
}

// The byte where the pixel (linha, coluna) starts, from the start of the picture. For
// 32-bit coordinates it never overflows; it may lie outside the picture.
constexpr std::int64_t enderecopixel(std::int64_t linha, std::int64_t coluna) {
    return (linha * LARGURA + coluna) * CANAIS;
}

// Stores the colour of the pixel at the flat address of (linha, coluna); a pair whose
// address falls outside the picture is ignored. Every pair of 32-bit values is safe.
// Inline: the segments set their pixels through it.
inline void alterarpixel(std::int32_t linha, std::int32_t coluna, std::uint8_t vermelho,
                         std::uint8_t verde, std::uint8_t azul) {
    // Negative addresses turn into huge unsigned ones: one comparison rejects both sides.
    const auto endereco = static_cast<std::uint64_t>(enderecopixel(linha, coluna));
    if (endereco >= sizeof img) return;
    std::uint8_t* const pixel = reinterpret_cast<std::uint8_t*>(&img) + endereco;
    pixel[0] = vermelho;
    pixel[1] = verde;
    pixel[2] = azul;
}
