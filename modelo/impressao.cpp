// The model's picture printed the plain way, one printf a pixel.
#include <cstdio>
#include <string>

#include "modelo.hpp"

namespace modelo {

namespace {

// Shared by imprimirimg and linhapixel, so one pixel's line matches what the picture printing
// writes.
constexpr const char* FORMATO_PIXEL = "%d\t%d\t%d\n";

}  // namespace

void imprimirimg(const Quadro& quadro, std::FILE* destino, bool cabecalho) {
    if (cabecalho) std::fprintf(destino, "P3\n%d\t%d\n255\n", LARGURA, ALTURA);
    for (const auto& linha : quadro.bytes) {
        for (const auto& pixel : linha)
            std::fprintf(destino, FORMATO_PIXEL, pixel[0], pixel[1], pixel[2]);
    }
}

std::string linhapixel(std::uint8_t vermelho, std::uint8_t verde, std::uint8_t azul) {
    // Room for the widest line, three 3-digit values with their tabs and line feed, and the NUL.
    char linha[sizeof "255\t255\t255\n"];
    const int tamanho = std::snprintf(linha, sizeof linha, FORMATO_PIXEL, vermelho, verde, azul);
    // A negative snprintf result gives an empty string rather than a length.
    return std::string(linha, tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0);
}

}  // namespace modelo
