// The drawing in time: every sample of the house drawn with some choices, in the order the
// program makes them, numbered across the edges from 0 (at the program's choices, 10000
// an edge: samples 0 to 59999), each with the pixel it landed on, or that its write was
// dropped, and how many pixels it and the samples before it had lit. Taken from the
// drawing the story of a pixel is told of (historia.hpp), as desenhar makes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "historia.hpp"
#include "modelo.hpp"

namespace modelo {

// The most samples an edge takes: 10000 with t in single precision, one more in double.
inline constexpr std::int32_t AMOSTRAS_POR_ARESTA = 10001;
inline constexpr std::int32_t MAXIMO_AMOSTRAS =
    static_cast<std::int32_t>(std::size(ARESTAS)) * AMOSTRAS_POR_ARESTA;

struct Cronologia {
    Escolhas escolhas;
    // The drawing's samples, and the number of each edge's first, with `total` after the
    // last edge's.
    std::int32_t total;
    std::int32_t inicio[std::size(ARESTAS) + 1];
    // Of sample n: pousos[n], the pixel it landed on (row * LARGURA + column), -1 where its
    // write was dropped; acesos[n], the pixels lit once it had written.
    const std::int32_t* pousos;
    const std::int32_t* acesos;
};

// The drawing in time of the house with `escolhas`, made at the first call for them and
// kept in static storage, with the story's, until the choices change: one call at a time.
const Cronologia& cronologia(const Escolhas& escolhas);

// One sample of it, whole.
struct Momento {
    Escolhas escolhas;
    // Its number in the drawing, and the drawing's samples.
    std::int32_t numero;
    std::int32_t total;
    // Its edge, the edge's samples, how many of them landed in the picture and where on
    // the whole; the sample itself (its index on its edge, t, the point, truncated, where
    // it landed).
    std::size_t aresta;
    std::int64_t amostrasDaAresta;
    std::int64_t pousadasDaAresta;
    Lugar lugar;
    Amostra amostra;
    // Pixels lit once it had written, and whether it lit one that none before it had.
    std::int32_t acesos;
    bool novo;
};

// Sample `numero` of the house drawn with `escolhas`; false, and nothing told, for a
// number outside 0 to the drawing's last sample.
bool momento(const Escolhas& escolhas, std::int32_t numero, Momento& contado);

// The sample in words, in the story's, one sentence a line, each ending in a line feed,
// cut to fit `tamanho` bytes with its NUL: what casa-modelo amostra prints and the web
// page shows. Returns its length.
std::size_t narrarmomento(const Momento& contado, char* texto, std::size_t tamanho);

}  // namespace modelo
