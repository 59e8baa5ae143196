// The story of one pixel of a drawing: which edges' samples landed on it, and where in the
// picture each edge's landed; for the first of each, its t, its point, that point
// truncated, the flat address and the pixel that address is; for a black pixel, the pixel
// nearest to it that samples landed on. Told from the model's own drawing, sample by
// sample, as desenhar makes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "modelo.hpp"

namespace modelo {

// The narrowest unsigned type with a bit for each of N edges: a set of edges is a word of
// it, bit a for ARESTAS[a], and an edge more widens the word rather than falling off its
// end. No type has a bit for each of more than 64.
template <std::size_t N>
struct Palavra {
    static_assert(N <= 64, "no unsigned type has a bit for each edge");
    using Tipo = std::conditional_t<
        N <= 8, std::uint8_t,
        std::conditional_t<N <= 16, std::uint16_t,
                           std::conditional_t<N <= 32, std::uint32_t, std::uint64_t>>>;
};
template <std::size_t N>
using Bits = typename Palavra<N>::Tipo;

// A set of the house's edges.
using ConjuntoArestas = Bits<std::size(ARESTAS)>;

// The set of ARESTAS[a] alone.
constexpr ConjuntoArestas soaresta(std::size_t a) {
    return static_cast<ConjuntoArestas>(ConjuntoArestas{1} << a);
}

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

// Where an edge's samples landed in the picture, on the whole, the mean of their pixels:
// -1, 0 or 1 on each axis, above, about or below its middle row, left of, about or right
// of its middle column.
struct Lugar {
    std::int8_t vertical;
    std::int8_t horizontal;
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
    // The whole drawing: its samples, and of their writes, those dropped; and where each
    // edge's samples landed (an edge of which none did is told of nowhere).
    std::int64_t amostras;
    std::int64_t descartadas;
    Lugar lugares[std::size(ARESTAS)];
    // Which edges' samples landed on each pixel, in the drawing historia keeps until the
    // choices change; and the edges this story tells of.
    const ConjuntoArestas (*arestas)[LARGURA];
    ConjuntoArestas contadas;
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
