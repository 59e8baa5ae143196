// The picture printed: the PPM header, then one text line a pixel, written fast. The
// picture is mostly black and its coloured pixels come in runs of one colour: the black
// lines go out from a constant block, and each run as copies of one line.
#include "impressao.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>

#include "imagem.hpp"
#include "ppm.hpp"
#include "saida.hpp"

namespace {

constexpr std::size_t TAMANHO_IMG = sizeof img;
constexpr std::size_t PIXELS = std::size_t{ALTURA} * LARGURA;

constexpr std::size_t PALAVRA = sizeof(std::uint64_t);

std::uint64_t palavra(const std::uint8_t* bytes) {
    std::uint64_t valor;
    std::memcpy(&valor, bytes, PALAVRA);
    return valor;
}

// Whether the `N` bytes of the picture at `inicio`, a multiple of N, are all 0: their
// words folded together with OR, which the compiler does 16 or 32 bytes an instruction.
template <std::size_t N>
bool vazio(std::size_t inicio) {
#ifdef __cpp_lib_assume_aligned
    const std::uint8_t* const bloco = std::assume_aligned<N>(bytesimg() + inicio);
#else
    // LLVM's C++ library 14, which the WebAssembly build uses, has no std::assume_aligned.
    const auto* const bloco =
        static_cast<const std::uint8_t*>(__builtin_assume_aligned(bytesimg() + inicio, N));
#endif
    std::uint64_t algum = 0;
    for (std::size_t k = 0; k < N; k += PALAVRA) algum |= palavra(bloco + k);
    return algum == 0;
}

// Where the first byte that is not 0 lies in a word of the picture that has one.
std::size_t primeirobyte(std::uint64_t valor) {
    const int zeros = std::endian::native == std::endian::little ? std::countr_zero(valor)
                                                                 : std::countl_zero(valor);
    return static_cast<std::size_t>(zeros) / 8;
}

// The first byte that is not 0 in the block of 32 bytes at `inicio`, which has one.
std::size_t dentrode32(std::size_t inicio) {
    std::uint64_t valor;
    while ((valor = palavra(bytesimg() + inicio)) == 0) inicio += PALAVRA;
    return inicio + primeirobyte(valor);
}

// The first byte of the picture at or after `inicio` that is not 0, or TAMANHO_IMG. The
// picture is mostly black, and is read by aligned 64-bit words and blocks of them: the
// rest of the word that `inicio` is in, as the next coloured byte is most often near;
// then words up to a block of 32 bytes, blocks of 32 up to one of 256, and blocks of 256
// while they are all zero; then down again, by 32 and by word, in the one that is not.
std::size_t primeironaonulo(std::size_t inicio) {
    if (inicio >= TAMANHO_IMG) return TAMANHO_IMG;
    std::size_t i = inicio / PALAVRA * PALAVRA;
    // The bytes of the word before `inicio` do not count.
    const auto antes = static_cast<unsigned>(8 * (inicio - i));
    constexpr std::uint64_t TODOS = ~std::uint64_t{0};
    const std::uint64_t depois =
        std::endian::native == std::endian::little ? TODOS << antes : TODOS >> antes;
    if (const std::uint64_t valor = palavra(bytesimg() + i) & depois; valor != 0) {
        return i + primeirobyte(valor);
    }
    for (i += PALAVRA; i % 32 != 0; i += PALAVRA) {
        if (const std::uint64_t valor = palavra(bytesimg() + i); valor != 0)
            return i + primeirobyte(valor);
    }
    for (; i % 256 != 0; i += 32) {
        if (!vazio<32>(i)) return dentrode32(i);
    }
    while (i < TAMANHO_IMG && vazio<256>(i)) i += 256;
    if (i == TAMANHO_IMG) return TAMANHO_IMG;
    while (vazio<32>(i)) i += 32;
    return dentrode32(i);
}

// Most of the picture is black: its text goes out from a constant block of black pixel
// lines, with no copy where the system can take it from there.
constexpr char PIXEL_PRETO[] = "0\t0\t0\n";
constexpr std::size_t TAMANHO_PRETO = sizeof PIXEL_PRETO - 1;
constexpr std::size_t PRETOS_POR_BLOCO = 4096;
#ifdef __wasi__
// The WebAssembly build writes the block as it starts, rather than carry its 24 KB in the
// program that the web page loads; from a volatile copy of the line, so that the
// compiler cannot fold it back into data.
std::array<char, TAMANHO_PRETO * PRETOS_POR_BLOCO> PRETOS;
[[maybe_unused]] const bool PRETOS_FEITOS = [] {
    volatile char linha[TAMANHO_PRETO];
    for (std::size_t i = 0; i < TAMANHO_PRETO; ++i) linha[i] = PIXEL_PRETO[i];
    for (std::size_t i = 0; i < PRETOS.size(); ++i) PRETOS[i] = linha[i % TAMANHO_PRETO];
    return true;
}();
#else
constexpr auto PRETOS = [] {
    std::array<char, TAMANHO_PRETO * PRETOS_POR_BLOCO> texto{};
    for (std::size_t i = 0; i < texto.size(); ++i) texto[i] = PIXEL_PRETO[i % TAMANHO_PRETO];
    return texto;
}();
#endif

void escreverpretos(std::size_t quantos) {
    while (quantos > 0) {
        const std::size_t agora = std::min(quantos, PRETOS_POR_BLOCO);
        escreverfixo(PRETOS.data(), agora * TAMANHO_PRETO);
        quantos -= agora;
    }
}

}  // namespace

void inicializarimg() {
    char cabecalho[MAXIMO_CABECALHO];
    escreversaida(cabecalho, formatarcabecalho(cabecalho, LARGURA, ALTURA));
    limparimg();
}

void imprimirimg() {
    const std::uint8_t* const bytes = bytesimg();
    // The text of the last colour printed, made again only when the colour changes.
    std::uint8_t cor[CANAIS] = {};
    TextoCurto texto{};
    static_assert(MAXIMO_LINHA_PIXEL <= MAXIMO_REPETIDO);

    std::size_t pixel = 0;
    while (pixel < PIXELS) {
        const std::size_t colorido = primeironaonulo(pixel * CANAIS) / CANAIS;
        escreverpretos(colorido - pixel);
        if (colorido == PIXELS) break;
        const std::uint8_t* const este = bytes + colorido * CANAIS;
        if (texto.tamanho == 0 || std::memcmp(este, cor, CANAIS) != 0) {
            std::memcpy(cor, este, CANAIS);
            texto.tamanho = formatarpixel(texto.bytes, cor[0], cor[1], cor[2]);
        }
        // The run of pixels of this colour.
        pixel = colorido + 1;
        while (pixel < PIXELS && std::memcmp(bytes + pixel * CANAIS, cor, CANAIS) == 0) ++pixel;
        escreverrepetido(texto, pixel - colorido);
    }
}
