// The choices a reader can switch, one row each: the one name that the page's address,
// its controls and the README's pictures go by, the values as the address writes them,
// and the words that say what is switched. The explorer's page, its address, the
// README's "What if" pictures and the tests are all made from this table; a choice more
// is a row here and its code in the model (a field of Escolhas, its case in escolhas.cpp's
// campo and its sentence in explicacao.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "modelo.hpp"

namespace modelo {

enum class Escolha : std::uint8_t { PI, ARREDONDAMENTO, PARAMETRO, ENDERECAMENTO, ANGULO };

struct Opcao {
    Escolha escolha;
    // pi=true in the address, escolha-pi on the page, docs/variantes/pi.svg.
    const char* nome;
    // The choice as a whole number from minimo to maximo. A switch is 0, the program's,
    // or 1, and has a word for each, the program's first; a number has none (nullptr).
    const char* palavras[2];
    std::int32_t minimo;
    std::int32_t maximo;
    // A switch's label, which says what it does to the program; a number's name, whose
    // values are written with `unidade` after them.
    const char* rotulo;
    const char* unidade;
    // The values the README draws, besides the program's.
    std::int32_t exemplos[3];
    std::size_t quantosExemplos;
};

inline constexpr Opcao OPCOES[] = {
    {Escolha::PI, "pi", {"3.14", "true"}, 0, 1, "π is the true π, not 3.14", "", {1}, 1},
    {Escolha::ARREDONDAMENTO,
     "rounding",
     {"truncate", "floor"},
     0,
     1,
     "a turned corner is rounded down (floor), not truncated toward zero",
     "",
     {1},
     1},
    {Escolha::PARAMETRO,
     "t",
     {"single", "double"},
     0,
     1,
     "t is kept in double precision, not single",
     "",
     {1},
     1},
    {Escolha::ENDERECAMENTO,
     "address",
     {"flat", "clipped"},
     0,
     1,
     "each row and column is held to 0–255, not one flat run of bytes",
     "",
     {1},
     1},
    {Escolha::ANGULO, "angle", {nullptr, nullptr}, 0, 359, "the turn", "°", {0, 179, 181}, 3},
};

// The row of a choice.
const Opcao& opcao(Escolha escolha);

// The choice's value in `escolhas`, as a whole number.
std::int32_t valor(Escolha escolha, const Escolhas& escolhas);

// Sets the choice to `v`; a value out of its range leaves `escolhas` as they are and
// returns false.
bool definir(Escolha escolha, std::int32_t v, Escolhas& escolhas);

// Reads one choice as the page's address writes it, "pi=true" or "angle=179" (a number
// in decimal digits, no more of them than its maximum has), into `escolhas`. Returns
// false, and changes nothing, where the text names no choice or no value of it.
bool ler(const char* texto, Escolhas& escolhas);

}  // namespace modelo
