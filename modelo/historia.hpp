// The story of one pixel of a drawing: which edges' samples landed on it, and for the
// first of each, its t, its point, that point truncated, the flat address and the pixel
// that address is; for a black pixel, the pixel nearest to it that samples landed on. Told
// from the model's own drawing, sample by sample, as desenhar makes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "modelo.hpp"

namespace modelo {

// One edge's samples on the pixel.
struct Escrita {
    // Its index in ARESTAS.
    std::size_t aresta;
    // The first and the last sample that landed on the pixel, by their index from 0, and
    // how many did, out of the segment's samples.
    std::int32_t primeira;
    std::int32_t ultima;
    std::int32_t quantas;
    std::int64_t amostras;
    // The first, whole.
    Amostra amostra;
};

// For a black pixel: the nearest pixel that samples landed on, the first edge in drawing
// order whose samples did, and the first of those samples.
struct Proxima {
    std::size_t aresta;
    std::int32_t amostra;
    std::int32_t linha;
    std::int32_t coluna;
    double distancia;
};

struct Historia {
    std::int32_t linha;
    std::int32_t coluna;
    Escolhas escolhas;
    // The edges whose samples landed on it, in drawing order; none where it is black.
    Escrita escritas[std::size(ARESTAS)];
    std::size_t quantasEscritas;
    // A black pixel's nearest (where any sample landed at all).
    bool temProxima;
    Proxima proxima;
    // The whole drawing: its samples, and of their writes, those dropped.
    std::int64_t amostras;
    std::int64_t descartadas;
    // Which edges' samples landed on each pixel, bit a for ARESTAS[a], in the drawing
    // historia keeps until the choices change; and the edges this story tells of.
    const std::uint8_t (*arestas)[LARGURA];
    std::uint8_t contadas;
};

// The story of pixel (linha, coluna) in the house drawn with `escolhas`; false, and
// nothing told, for a pixel outside the picture. The house is drawn at the first call for
// its choices and kept in static storage for the next: one call at a time.
bool historia(const Escolhas& escolhas, std::int32_t linha, std::int32_t coluna, Historia& contada);

// The story in words, one sentence a line, each ending in a line feed, cut to fit
// `tamanho` bytes with its NUL: what casa-modelo historia prints and the web page shows.
// Returns its length.
std::size_t narrar(const Historia& contada, char* texto, std::size_t tamanho);

}  // namespace modelo
