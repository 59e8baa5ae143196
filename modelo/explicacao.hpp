// What each choice does to the program's picture, said in one plain sentence made from
// the model's own results: the explorer's words on the web page and the README's lines
// under its "What if" pictures.
#pragma once

#include <cstddef>

#include "escolhas.hpp"
#include "modelo.hpp"

namespace modelo {

// Whether `escolhas` switches this choice away from the program's.
bool trocada(Escolha escolha, const Escolhas& escolhas);

// The program's choices with only this one taken from `escolhas`.
Escolhas sozinha(Escolha escolha, const Escolhas& escolhas);

// The sentence for one switched choice, alone against the program's, as UTF-8 text with
// no line end, cut to fit `tamanho` bytes with its NUL. Returns its length, 0 where the
// choice is the program's. Draws with pictures of static storage: one call at a time.
std::size_t explicar(Escolha escolha, const Escolhas& escolhas, char* texto, std::size_t tamanho);

// The sentence of every switched choice, in order, each ending in a line feed.
std::size_t explicartudo(const Escolhas& escolhas, char* texto, std::size_t tamanho);

}  // namespace modelo
