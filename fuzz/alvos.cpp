// libFuzzer target for the raster and geometry operations: arbitrary coordinates and
// colours for alterarpixel and casaConstrutor, arbitrary points and angles for
// rotacionarPonto; and the fast drawing and printing against the plain model of
// modelo/, on arbitrary segments and pictures. Built with AddressSanitizer and
// UndefinedBehaviorSanitizer, so a write outside the picture or any undefined behaviour stops the
// run; the checks below add what the sanitizers cannot see, writes inside the picture that land
// wrong.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "geometria.hpp"
#include "imagem.hpp"
#include "impressao.hpp"
#include "modelo.hpp"
#include "operacoes.hpp"
#include "saida.hpp"
#include "segmento.hpp"

namespace {

// Takes values from the front of the fuzzer's input, zeros when it runs out.
class Leitor {
public:
    Leitor(const std::uint8_t* dados, std::size_t tamanho) : dados_(dados), resta_(tamanho) {}

    template <typename T>
    T ler() {
        T valor{};
        const std::size_t n = std::min(sizeof valor, resta_);
        std::memcpy(&valor, dados_, n);
        dados_ += n;
        resta_ -= n;
        return valor;
    }

    std::size_t resta() const { return resta_; }

private:
    const std::uint8_t* dados_;
    std::size_t resta_;
};

void verificar(bool condicao) {
    if (!condicao) std::abort();
}

// The checks go over the whole picture, or the whole text, for every input. They are the
// fuzzer's own code, not the code under test: kept out of the sanitizers and of the
// coverage, they cost a fraction, and the fuzzer steers by what the program's code does
// alone. Nothing of the code under test may be inlined into them; the small helpers
// below are inlined into the checks, and are called from nowhere else.
#define SEM_INSTRUMENTOS no_sanitize("address", "undefined", "coverage")
#define SO_VERIFICACAO __attribute__((noinline, SEM_INSTRUMENTOS))
#define AJUDA_VERIFICACAO inline __attribute__((always_inline, SEM_INSTRUMENTOS))

// Word by word, then byte by byte: memcmp would be intercepted by the sanitizers at
// every call.
AJUDA_VERIFICACAO bool iguais(const void* a, const void* b, std::size_t tamanho) {
    const auto* x = static_cast<const std::uint8_t*>(a);
    const auto* y = static_cast<const std::uint8_t*>(b);
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= tamanho; i += sizeof(std::uint64_t)) {
        std::uint64_t p;
        std::uint64_t q;
        __builtin_memcpy(&p, x + i, sizeof p);
        __builtin_memcpy(&q, y + i, sizeof q);
        if (p != q) return false;
    }
    for (; i < tamanho; ++i) {
        if (x[i] != y[i]) return false;
    }
    return true;
}

// Each operation starts from a black picture: what is not black, it drew.
AJUDA_VERIFICACAO bool preto(const std::uint8_t* pixel) {
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
}

// The whole of two pictures.
SO_VERIFICACAO bool mesmaimagem(const std::uint8_t* a, const std::uint8_t* b) {
    return iguais(a, b, sizeof img);
}

// Whether the pixel at `endereco` has the colour `cor`, if it lies in the picture, and
// every other pixel is black.
SO_VERIFICACAO bool sopixel(std::int64_t endereco, const std::uint8_t* cor) {
    const std::uint8_t* const bytes = bytesimg();
    for (std::size_t i = 0; i < sizeof img; i += CANAIS) {
        if (static_cast<std::int64_t>(i) == endereco) {
            if (!iguais(bytes + i, cor, CANAIS)) return false;
        } else if (!preto(bytes + i)) {
            return false;
        }
    }
    return true;
}

// Whether every pixel that is not black has the colour `cor` and an address between
// `primeiro` and `ultimo`.
SO_VERIFICACAO bool coloridosentre(const std::uint8_t* cor, std::int64_t primeiro,
                                   std::int64_t ultimo) {
    const std::uint8_t* const bytes = bytesimg();
    for (std::size_t i = 0; i < sizeof img; i += CANAIS) {
        if (preto(bytes + i)) continue;
        if (!iguais(bytes + i, cor, CANAIS) || static_cast<std::int64_t>(i) < primeiro ||
            static_cast<std::int64_t>(i) > ultimo) {
            return false;
        }
    }
    return true;
}

// The pixel's bytes and no others changed, when its address is in the picture;
// otherwise nothing did.
void alvoalterarpixel(Leitor& entrada) {
    const auto linha = entrada.ler<std::int32_t>();
    const auto coluna = entrada.ler<std::int32_t>();
    const std::uint8_t cor[CANAIS] = {1, entrada.ler<std::uint8_t>(), entrada.ler<std::uint8_t>()};
    alterarpixel(linha, coluna, cor[0], cor[1], cor[2]);

    verificar(sopixel(enderecopixel(linha, coluna), cor));
}

// Every pixel the segment changed has its colour and lies between the addresses of
// the corners of the segment's box, the first and the last it can reach.
void alvocasaConstrutor(Leitor& entrada) {
    const auto linhaInicio = entrada.ler<std::int32_t>();
    const auto colunaInicio = entrada.ler<std::int32_t>();
    const auto linhaFim = entrada.ler<std::int32_t>();
    const auto colunaFim = entrada.ler<std::int32_t>();
    // Red is never 0, so a drawn pixel always differs from the black picture.
    const std::uint8_t cor[CANAIS] = {1, entrada.ler<std::uint8_t>(), entrada.ler<std::uint8_t>()};
    casaConstrutor(linhaInicio, colunaInicio, linhaFim, colunaFim, cor[0], cor[1], cor[2]);

    const std::int64_t primeiro =
        enderecopixel(std::min(linhaInicio, linhaFim), std::min(colunaInicio, colunaFim));
    const std::int64_t ultimo =
        enderecopixel(std::max(linhaInicio, linhaFim), std::max(colunaInicio, colunaFim));
    verificar(coloridosentre(cor, primeiro, ultimo));
    // A segment whose start lies in the picture draws its start.
    const std::int64_t inicio = enderecopixel(linhaInicio, colunaInicio);
    if (inicio >= 0 && inicio < std::int64_t{sizeof img}) {
        verificar(std::memcmp(bytesimg() + inicio, cor, CANAIS) == 0);
    }
}

// Any point and angle: a point on the pivot stays there, and a finite angle over
// coordinates gives finite coordinates.
void alvorotacionarPonto(Leitor& entrada) {
    const auto linha = entrada.ler<std::int32_t>();
    const auto coluna = entrada.ler<std::int32_t>();
    const auto pivoColuna = entrada.ler<std::int32_t>();
    const auto pivoLinha = entrada.ler<std::int32_t>();
    const auto graus = entrada.ler<float>();
    const Ponto p = rotacionarPonto(linha, coluna, pivoColuna, pivoLinha, graus);
    if (std::isfinite(graus)) {
        verificar(std::isfinite(p.x) && std::isfinite(p.y));
        if (linha == pivoLinha && coluna == pivoColuna) {
            verificar(p.x == static_cast<float>(pivoColuna) &&
                      p.y == static_cast<float>(pivoLinha));
        }
    }
}

// The fast drawing leaves the picture that the model's sample-by-sample loop leaves.
void alvosegmentocomoomodelo(Leitor& entrada) {
    const auto linhaInicio = entrada.ler<std::int32_t>();
    const auto colunaInicio = entrada.ler<std::int32_t>();
    const auto linhaFim = entrada.ler<std::int32_t>();
    const auto colunaFim = entrada.ler<std::int32_t>();
    const std::uint8_t cor[CANAIS] = {entrada.ler<std::uint8_t>(), entrada.ler<std::uint8_t>(),
                                      entrada.ler<std::uint8_t>()};
    // Black, as img is when an operation starts.
    static modelo::Quadro esperada;
    std::memset(esperada.bytes, 0, sizeof esperada.bytes);
    modelo::casaConstrutor(esperada, linhaInicio, colunaInicio, linhaFim, colunaFim, cor[0], cor[1],
                           cor[2]);
    limparimg();
    casaConstrutor(linhaInicio, colunaInicio, linhaFim, colunaFim, cor[0], cor[1], cor[2]);
    verificar(mesmaimagem(&esperada.bytes[0][0][0], bytesimg()));
}

// Standard output is a file in memory for the whole run (Linux's memfd): the fast
// printer writes its text there through the same system calls as to any output, and it
// is read back from memory, with no file system in between. libFuzzer speaks on stderr.
void saidaemmemoria() {
    static const bool pronta = [] {
        const int memoria = memfd_create("casa-saida", 0);
        verificar(memoria >= 0 && dup2(memoria, STDOUT_FILENO) == STDOUT_FILENO);
        close(memoria);
        return true;
    }();
    verificar(pronta && ftruncate(STDOUT_FILENO, 0) == 0 && lseek(STDOUT_FILENO, 0, SEEK_SET) == 0);
}

// Whether the text in standard output is the model's for the picture: walked pixel by
// pixel against the model's line for each pixel's colour, made again whenever the colour
// differs from the pixel before's.
SO_VERIFICACAO bool comoomodelo() {
    // At most "255\t255\t255\n" a pixel, and one byte more to see that nothing follows.
    static char texto[sizeof img / CANAIS * (sizeof "255\t255\t255\n" - 1) + 1];
    const ssize_t lidos = pread(STDOUT_FILENO, texto, sizeof texto, 0);
    if (lidos < 0) return false;
    const auto tamanho = static_cast<std::size_t>(lidos);

    std::size_t lido = 0;
    char linha[sizeof "255\t255\t255\n"];
    std::size_t comprimento = 0;
    const std::uint8_t* anterior = nullptr;
    const std::uint8_t* const bytes = bytesimg();
    for (std::size_t i = 0; i < sizeof img; i += CANAIS) {
        const std::uint8_t* const pixel = bytes + i;
        if (anterior == nullptr || !iguais(pixel, anterior, CANAIS)) {
            const std::string modelo = modelo::linhapixel(pixel[0], pixel[1], pixel[2]);
            if (modelo.size() >= sizeof linha) return false;
            comprimento = modelo.copy(linha, modelo.size());
        }
        anterior = pixel;
        if (comprimento > tamanho - lido || !iguais(texto + lido, linha, comprimento)) {
            return false;
        }
        lido += comprimento;
    }
    return lido == tamanho;
}

// The fast printer writes the model's text for a picture of arbitrary pixels: the rest
// of the input, five bytes a pixel, its number and its colour.
void alvoimpressaocomoomodelo(Leitor& entrada) {
    while (entrada.resta() >= 5) {
        const auto pixel = entrada.ler<std::uint16_t>();
        alterarpixel(0, pixel, entrada.ler<std::uint8_t>(), entrada.ler<std::uint8_t>(),
                     entrada.ler<std::uint8_t>());
    }
    saidaemmemoria();
    imprimirimg();
    verificar(concluirsaida() == 0 && comoomodelo());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    Leitor entrada(dados, tamanho);
    limparimg();
    // Every operation of fuzz/operacoes has its case: with no default, the compiler
    // names one that is missing.
    switch (static_cast<Operacao>(entrada.ler<std::uint8_t>() % QUANTAS_OPERACOES)) {
        case Operacao::PIXEL:
            alvoalterarpixel(entrada);
            break;
        case Operacao::SEGMENTO:
            alvocasaConstrutor(entrada);
            break;
        case Operacao::GIRO:
            alvorotacionarPonto(entrada);
            break;
        case Operacao::SEGMENTO_MODELO:
            alvosegmentocomoomodelo(entrada);
            break;
        case Operacao::IMPRESSAO:
            alvoimpressaocomoomodelo(entrada);
            break;
    }
    return 0;
}
