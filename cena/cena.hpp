// The house scene as data: the picture's size, and seven corners to be turned 180
// degrees about a pivot one column past the picture's right edge, so that the turned
// house lies outside the picture; its flat addressing carries those columns into the next
// row, and the house comes out upside down inside it. The edges between the corners and
// their names, the turn and the colour. Only tables: the program (app/, raster/), its model
// (modelo/), the figure that shows why (figura/) and the tests all take them from here.
#pragma once

#include <cstdint>

// The picture: ALTURA rows of LARGURA pixels of CANAIS bytes, red, green and blue.
inline constexpr std::int32_t ALTURA = 256;
inline constexpr std::int32_t LARGURA = 256;
inline constexpr std::int32_t CANAIS = 3;

// A pixel position, row then column.
struct Canto {
    std::int32_t linha;
    std::int32_t coluna;
};

enum IndiceCanto {
    BEIRAL_ESQUERDO,
    CUMEEIRA,
    BEIRAL_DIREITO,
    TOPO_PAREDE_ESQUERDA,
    PE_PAREDE_ESQUERDA,
    TOPO_PAREDE_DIREITA,
    PE_PAREDE_DIREITA,
    NUMERO_CANTOS
};

// Before the turn, in the order of IndiceCanto, which is the order they are turned in.
// The wall tops lie on the roof's base, which closes the body; the wall feet lie on
// row 256, one past the last row.
inline constexpr Canto CANTOS[NUMERO_CANTOS] = {
    {128, 64},   // left end of the roof's base
    {64, 128},   // ridge, the top of the roof
    {128, 192},  // right end of the roof's base
    {128, 84},   // top of the left wall
    {256, 84},   // foot of the left wall
    {128, 172},  // top of the right wall
    {256, 172},  // foot of the right wall
};

// An edge between two corners, and its name, by the house as given, in the sentences
// that tell of it.
struct Aresta {
    IndiceCanto de;
    IndiceCanto ate;
    const char* nome;
};

// In the order they are drawn.
inline constexpr Aresta ARESTAS[] = {
    {BEIRAL_ESQUERDO, CUMEEIRA, "the roof's left side"},
    {CUMEEIRA, BEIRAL_DIREITO, "the roof's right side"},
    {BEIRAL_ESQUERDO, BEIRAL_DIREITO, "the roof's base"},
    {TOPO_PAREDE_ESQUERDA, PE_PAREDE_ESQUERDA, "the left wall"},
    {TOPO_PAREDE_DIREITA, PE_PAREDE_DIREITA, "the right wall"},
    {PE_PAREDE_ESQUERDA, PE_PAREDE_DIREITA, "the floor"},
};

inline constexpr float ANGULO = 180.0F;
// One column past the right edge, the last column being LARGURA - 1.
inline constexpr std::int32_t PIVO_COLUNA = LARGURA;
inline constexpr std::int32_t PIVO_LINHA = 128;
inline constexpr std::uint8_t VERMELHO = 200;
inline constexpr std::uint8_t VERDE = 200;
inline constexpr std::uint8_t AZUL = 0;
