// A variant's picture marked against the program's, pixel by pixel, in the colours the
// web page's legend and the README's "What if" pictures show: black where neither has
// the pixel, the house's yellow where both have it, and two colours that also differ in
// lightness for the pixels only one of them has.
#pragma once

#include <cstdint>

#include "modelo.hpp"

namespace modelo {

enum class Marca : std::uint8_t { NENHUM, AMBOS, SO_VARIANTE, SO_PROGRAMA };

struct Cor {
    std::uint8_t vermelho, verde, azul;
};

// The colour of each Marca, in its order.
inline constexpr Cor CORES_MARCAS[] = {
    {0, 0, 0}, {VERMELHO, VERDE, AZUL}, {128, 255, 255}, {224, 64, 160}};

Marca marca(const Quadro& variante, const Quadro& programa, std::int32_t linha,
            std::int32_t coluna);

// The marked picture as a canvas holds it: RGBA, rows top to bottom, every pixel opaque.
void pintarmarcas(const Quadro& variante, const Quadro& programa,
                  std::uint8_t (&rgba)[ALTURA * LARGURA * 4]);

}  // namespace modelo
