/*
 * Reference versions of drawing and printing. casaConstrutor steps t in single precision and
 * colours each sample through alterarpixel. imprimirimg and linhapixel print pixels with one
 * printf format. capturarsaida points standard output at a temporary file, runs the given function
 * and concluirsaida, restores the old descriptor, and then reads back the captured bytes.
 */
#include "referencia.hpp"

#include <cstdlib>

#include "imagem.hpp"
#include "saida.hpp"

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define fileno _fileno
#define close _close
#else
#include <unistd.h>
#endif

namespace referencia {

void casaConstrutor(std::int32_t linhaInicio, std::int32_t colunaInicio, std::int32_t linhaFim,
                    std::int32_t colunaFim, std::uint8_t vermelho, std::uint8_t verde,
                    std::uint8_t azul) {
    // The differences in 64 bits, so that no pair of 32-bit coordinates overflows.
    const auto dLinha = static_cast<double>(std::int64_t{linhaFim} - linhaInicio);
    const auto dColuna = static_cast<double>(std::int64_t{colunaFim} - colunaInicio);
    // The step is added in double and rounded back to float each time, so t follows float rounding
    // (10000 samples, the last below 1).
    for (float t = 0.0F; t < 1.0F; t = static_cast<float>(t + 0.0001)) {
        const double linha = dLinha * t + linhaInicio;
        const double coluna = dColuna * t + colunaInicio;
        // The casts truncate toward zero, so -0.5 lands on 0, not -1.
        alterarpixel(static_cast<std::int32_t>(linha), static_cast<std::int32_t>(coluna), vermelho,
                     verde, azul);
    }
}

namespace {

constexpr const char* FORMATO_PIXEL = "%d\t%d\t%d\n";

}  // namespace

void imprimirimg(std::FILE* destino) {
    for (int linha = 0; linha < ALTURA; ++linha) {
        for (int coluna = 0; coluna < LARGURA; ++coluna) {
            std::fprintf(destino, FORMATO_PIXEL, img[linha][coluna][0], img[linha][coluna][1],
                         img[linha][coluna][2]);
        }
    }
}

std::string linhapixel(std::uint8_t vermelho, std::uint8_t verde, std::uint8_t azul) {
    // 13 bytes: the longest line plus its terminator.
    char linha[sizeof "255\t255\t255\n"];
    const int tamanho = std::snprintf(linha, sizeof linha, FORMATO_PIXEL, vermelho, verde, azul);
    // A negative snprintf result yields an empty string.
    return std::string(linha, tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0);
}

std::string capturarsaida(void (*executar)(), int& erro) {
    std::FILE* const arquivo = std::tmpfile();
    if (arquivo == nullptr) std::abort();
    // Flushed first, so earlier buffered bytes reach the real output, not the capture.
    std::fflush(stdout);
    const int original = dup(fileno(stdout));
    dup2(fileno(arquivo), fileno(stdout));
    executar();
    // Called while still redirected, so its final flush lands in the captured file.
    erro = concluirsaida();
    std::fflush(stdout);
    dup2(original, fileno(stdout));
    close(original);

    std::string texto;
    std::rewind(arquivo);
    char bloco[4096];
    for (std::size_t lidos; (lidos = std::fread(bloco, 1, sizeof bloco, arquivo)) > 0;) {
        texto.append(bloco, lidos);
    }
    std::fclose(arquivo);
    return texto;
}

}  // namespace referencia
