// The table of choices, and what one drawing came to, as JSON: the page is built from
// the first and reads the second after each drawing, and the page's tests read both.
#pragma once

#include <cstddef>

#include "cronologia.hpp"
#include "escolhas.hpp"
#include "historia.hpp"
#include "modelo.hpp"

namespace modelo {

// The table of choices as JSON, for the page that is built from it and its tests:
//   {"escolhas": [{"nome", "palavras" (or null), "minimo", "maximo", "programa",
//                  "rotulo", "unidade", "exemplos"}, ...],
//    "cantos": NUMERO_CANTOS, "marcas": [[r, g, b] of each Marca]}
std::size_t tabelajson(char* texto, std::size_t tamanho);

// What the house drawn with `escolhas` came to, as JSON, for the explorer and its tests:
//   {"coloridos", "diferentes" (from the program's), "amostras" (a segment's),
//    "cantos": [[row, column] of each turned corner], "frases": [each switched choice's]}
std::size_t resultadojson(const Escolhas& escolhas, const Casa& variante, char* texto,
                          std::size_t tamanho);

// The story of a pixel as JSON, for the explorer's panel and its tests:
//   {"linha", "coluna", "aceso", "frases": [narrar's sentences, one an item],
//    "arestas": [{"de", "ate" (corners from 1), "primeira", "ultima", "quantas", "amostras",
//                 the first sample's "t" (exact) and "tcontado" (shortest in its type),
//                 "linhaponto", "colunaponto" (shortest), "linhainteira", "colunainteira",
//                 "endereco", "cailinha", "caicoluna"}, ...],
//    "proxima": null or {"de", "ate", "amostra", "linha", "coluna", "distancia"},
//    "rastro": [[row, column] of every other pixel the edges told of landed on]}
// Numbers that must be exact are strings. Returns the length; where it did not fit in
// `tamanho` bytes with its NUL, the text is cut and the length is tamanho - 1.
std::size_t historiajson(const Historia& contada, char* texto, std::size_t tamanho);

// One sample of the drawing in time as JSON, for the page's "Watch it draw" and its tests:
//   {"numero", "total", "aresta" (its index in ARESTAS), "de", "ate" (corners from 1),
//    "indice" (on its edge), "amostras" (the edge's), "t" (exact) and "tcontado"
//    (shortest in its type), "linhaponto", "colunaponto" (shortest), "linhainteira",
//    "colunainteira", "endereco", "caiu" (the pixel's number, -1 where the write was
//    dropped), "acesos", "novo", "frases": [narrarmomento's sentences, one an item]}
// Returns the length, cut as historiajson's.
std::size_t momentojson(const Momento& contado, char* texto, std::size_t tamanho);

}  // namespace modelo
