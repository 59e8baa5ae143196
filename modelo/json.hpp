// The table of choices, and what one drawing came to, as JSON: the page is built from
// the first and reads the second after each drawing, and the page's tests read both.
#pragma once

#include <cstddef>

#include "escolhas.hpp"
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

}  // namespace modelo
