// The plain PPM text of the header and of a pixel line, written digit by digit.
#include "ppm.hpp"

#include <cstring>

namespace {

// Copies the text without its NUL and returns where it ends, so the next piece starts there; the
// caller's buffer must have room.
char* escrevertexto(char* destino, const char* texto) {
    const std::size_t tamanho = std::strlen(texto);
    std::memcpy(destino, texto, tamanho);
    return destino + tamanho;
}

// Writes 0 to 255 with no leading zeros: 200 gives 2, then 200 / 10 % 10 = 0, then 0, for "200".
char* escreverdecimal(char* destino, std::uint8_t valor) {
    if (valor >= 100) {
        *destino++ = static_cast<char>('0' + valor / 100);
    }
    if (valor >= 10) {
        *destino++ = static_cast<char>('0' + valor / 10 % 10);
    }
    *destino++ = static_cast<char>('0' + valor % 10);
    return destino;
}

}  // namespace

// The digits are gathered lowest first and written back reversed after the sign: -305 gathers 5,
// 0, 3 and writes "-305".
char* escreverinteiro(char* destino, std::int64_t valor) {
    char algarismos[MAXIMO_INTEIRO];
    int quantos = 0;
    // In unsigned arithmetic, so that the most negative value has a magnitude too.
    std::uint64_t magnitude =
        valor < 0 ? 0U - static_cast<std::uint64_t>(valor) : static_cast<std::uint64_t>(valor);
    do {
        algarismos[quantos++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (valor < 0) *destino++ = '-';
    while (quantos > 0) *destino++ = algarismos[--quantos];
    return destino;
}

// Returns the length, with no NUL written: 640 by 480 gives "P3\n640\t480\n255\n", 15 bytes.
std::size_t formatarcabecalho(char* destino, std::int32_t largura, std::int32_t altura) {
    char* fim = escrevertexto(destino, "P3\n");
    fim = escreverinteiro(fim, largura);
    *fim++ = '\t';
    fim = escreverinteiro(fim, altura);
    fim = escrevertexto(fim, "\n255\n");
    return static_cast<std::size_t>(fim - destino);
}

// With no NUL written, a line runs from 6 bytes ("0\t0\t0\n") to 12 ("255\t255\t255\n").
std::size_t formatarpixel(char* destino, std::uint8_t vermelho, std::uint8_t verde,
                          std::uint8_t azul) {
    char* fim = escreverdecimal(destino, vermelho);
    *fim++ = '\t';
    fim = escreverdecimal(fim, verde);
    *fim++ = '\t';
    fim = escreverdecimal(fim, azul);
    *fim++ = '\n';
    return static_cast<std::size_t>(fim - destino);
}
