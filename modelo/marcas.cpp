// A variant's picture marked against the program's.
#include "marcas.hpp"

namespace modelo {

Marca marca(const Quadro& variante, const Quadro& programa, std::int32_t linha,
            std::int32_t coluna) {
    const std::uint8_t* v = variante.bytes[linha][coluna];
    const std::uint8_t* p = programa.bytes[linha][coluna];
    // A pixel is present in a picture when any of its three channels is nonzero.
    const bool naVariante = (v[0] | v[1] | v[2]) != 0;
    const bool noPrograma = (p[0] | p[1] | p[2]) != 0;
    // Four cases: present in both, in the variant only, in the program only, or in neither.
    if (naVariante && noPrograma) return Marca::AMBOS;
    if (naVariante) return Marca::SO_VARIANTE;
    return noPrograma ? Marca::SO_PROGRAMA : Marca::NENHUM;
}

// Row by row, four bytes a pixel, with the Marca's value as its index into CORES_MARCAS and alpha
// always 255.
void pintarmarcas(const Quadro& variante, const Quadro& programa,
                  std::uint8_t (&rgba)[ALTURA * LARGURA * 4]) {
    std::uint8_t* p = rgba;
    for (std::int32_t linha = 0; linha < ALTURA; ++linha) {
        for (std::int32_t coluna = 0; coluna < LARGURA; ++coluna) {
            const Cor cor =
                CORES_MARCAS[static_cast<int>(marca(variante, programa, linha, coluna))];
            *p++ = cor.vermelho;
            *p++ = cor.verde;
            *p++ = cor.azul;
            *p++ = 255;
        }
    }
}

}  // namespace modelo
