#include "imagem.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#include "ppm.hpp"
#include "saida.hpp"

#ifdef __linux__
#include <sys/mman.h>
#endif

// Aligned to a page, so that its pages can be asked for in one call.
alignas(4096) std::uint8_t img[ALTURA][LARGURA][CANAIS];

namespace {

constexpr std::size_t TAMANHO_IMG = sizeof img;
constexpr std::size_t PIXELS = std::size_t{ALTURA} * LARGURA;

const std::uint8_t* bytesimg() {
    return reinterpret_cast<const std::uint8_t*>(&img);
}

// The first byte of the picture at or after `inicio` that is not 0, or TAMANHO_IMG. The
// picture is mostly black, and this is how it is read: the 64-bit words of a block
// folded together with OR (which the compiler does 16 or 32 bytes an instruction), in
// blocks of 256 bytes, then of 32 within the block that is not all zero, then by word.
std::size_t primeironaonulo(std::size_t inicio) {
    constexpr std::size_t PALAVRA = sizeof(std::uint64_t);
    const std::uint8_t* const bytes = bytesimg();
    const auto palavra = [bytes](std::size_t i) {
        std::uint64_t valor;
        std::memcpy(&valor, bytes + i, PALAVRA);
        return valor;
    };
    // Moves i past the blocks of `tamanho` bytes that are all zero.
    const auto pularvazios = [&palavra](std::size_t& i, std::size_t tamanho) {
        for (; i + tamanho <= TAMANHO_IMG; i += tamanho) {
            std::uint64_t algum = 0;
            for (std::size_t k = 0; k < tamanho; k += PALAVRA) algum |= palavra(i + k);
            if (algum != 0) return;
        }
    };

    std::size_t i = inicio;
    pularvazios(i, 256);
    pularvazios(i, 32);
    for (; i + PALAVRA <= TAMANHO_IMG; i += PALAVRA) {
        if (const std::uint64_t valor = palavra(i); valor != 0) {
            const int zeros = std::endian::native == std::endian::little ? std::countr_zero(valor)
                                                                         : std::countl_zero(valor);
            return i + static_cast<std::size_t>(zeros) / 8;
        }
    }
    for (; i < TAMANHO_IMG; ++i) {
        if (bytes[i] != 0) return i;
    }
    return TAMANHO_IMG;
}

// Most of the picture is black: its text goes out from a constant block of black pixel
// lines, with no copy where the system can take it from there.
constexpr char PIXEL_PRETO[] = "0\t0\t0\n";
constexpr std::size_t TAMANHO_PRETO = sizeof PIXEL_PRETO - 1;
constexpr std::size_t PRETOS_POR_BLOCO = 4096;
constexpr auto PRETOS = [] {
    std::array<char, TAMANHO_PRETO * PRETOS_POR_BLOCO> texto{};
    for (std::size_t i = 0; i < texto.size(); ++i) texto[i] = PIXEL_PRETO[i % TAMANHO_PRETO];
    return texto;
}();

void escreverpretos(std::size_t quantos) {
    while (quantos > 0) {
        const std::size_t agora = std::min(quantos, PRETOS_POR_BLOCO);
        escreverfixo(PRETOS.data(), agora * TAMANHO_PRETO);
        quantos -= agora;
    }
}

}  // namespace

void inicializarimg() {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // The picture's pages are made in one call rather than in a page fault each, read
    // and then written, which would cost more than all the drawing. A kernel older than
    // Linux 5.14 refuses the request, and the faults come as before.
    madvise(img, sizeof img, MADV_POPULATE_WRITE);
#endif
    char cabecalho[MAXIMO_CABECALHO];
    escreversaida(cabecalho, formatarcabecalho(cabecalho, LARGURA, ALTURA));
    limparimg();
}

void limparimg() {
    // A picture that is black already, as at program start, is only read: looking at
    // its 196 KB costs far less than writing them.
    if (primeironaonulo(0) != TAMANHO_IMG) std::memset(img, 0, sizeof img);
}

void imprimirimg() {
    const std::uint8_t* const bytes = bytesimg();
    // The text of the last colour printed, made again only when the colour changes.
    std::uint8_t cor[CANAIS] = {};
    char texto[MAXIMO_LINHA_PIXEL];
    std::size_t tamanho = 0;

    std::size_t pixel = 0;
    while (pixel < PIXELS) {
        const std::size_t colorido = primeironaonulo(pixel * CANAIS) / CANAIS;
        escreverpretos(colorido - pixel);
        if (colorido == PIXELS) break;
        const std::uint8_t* const este = bytes + colorido * CANAIS;
        if (tamanho == 0 || std::memcmp(este, cor, CANAIS) != 0) {
            std::memcpy(cor, este, CANAIS);
            tamanho = formatarpixel(texto, cor[0], cor[1], cor[2]);
        }
        // The run of pixels of this colour.
        pixel = colorido;
        do {
            escreversaida(texto, tamanho);
            ++pixel;
        } while (pixel < PIXELS && std::memcmp(bytes + pixel * CANAIS, cor, CANAIS) == 0);
    }
}
