// The model's drawing, one sample and one pixel at a time, each choice taken where it
// acts: the value of pi, the turn's rounding, the parameter's precision, the address.
#include "modelo.hpp"

#include <cmath>
#include <numbers>

namespace modelo {

double valorpi(Pi pi) {
    return pi == Pi::PROGRAMA ? 3.14 : std::numbers::pi;
}

namespace {

// A value rounded to T's precision here and now. With x87 floating point a compiler may
// keep it in an 80-bit register, cast or not (GCC has no -fexcess-precision=standard for
// C++); a volatile store cannot be skipped, and rounds it. The program's own code gets
// the same rounding from the functions it calls, whose results go through memory.
template <typename T, typename U>
T arredondado(U valor) {
    volatile T v = static_cast<T>(valor);
    return v;
}

}  // namespace

float converterRad(float graus, double pi) {
    return arredondado<float>(static_cast<double>(graus) * pi / 180.0);
}

Ponto rotacionarPonto(std::int32_t linha, std::int32_t coluna, std::int32_t pivoColuna,
                      std::int32_t pivoLinha, float graus, double pi) {
    // In 64 bits, so that no pair of 32-bit coordinates overflows.
    const float u = arredondado<float>(std::int64_t{coluna} - pivoColuna);
    const float v = arredondado<float>(std::int64_t{linha} - pivoLinha);
    const double theta = converterRad(graus, pi);
    const float nx = arredondado<float>(double{u} * std::cos(theta) - double{v} * std::sin(theta));
    const float ny = arredondado<float>(double{u} * std::sin(theta) + double{v} * std::cos(theta));
    // The pivot is added in single precision: a float sum, rounded once.
    return {arredondado<float>(static_cast<float>(pivoColuna) + nx),
            arredondado<float>(static_cast<float>(pivoLinha) + ny)};
}

Canto pixel(Ponto ponto, Arredondamento arredondamento) {
    if (arredondamento == Arredondamento::PISO) {
        return {static_cast<std::int32_t>(std::floor(ponto.y)),
                static_cast<std::int32_t>(std::floor(ponto.x))};
    }
    return {static_cast<std::int32_t>(ponto.y), static_cast<std::int32_t>(ponto.x)};
}

std::int64_t enderecar(std::int32_t linha, std::int32_t coluna, Enderecamento enderecamento) {
    const std::int64_t endereco = std::int64_t{linha} * LARGURA + coluna;
    if (enderecamento == Enderecamento::PLANO) {
        if (endereco < 0 || endereco >= std::int64_t{ALTURA} * LARGURA) return -1;
    } else {
        if (linha < 0 || linha >= ALTURA || coluna < 0 || coluna >= LARGURA) return -1;
    }
    return endereco;
}

bool alterarpixel(Quadro& quadro, std::int32_t linha, std::int32_t coluna, std::uint8_t vermelho,
                  std::uint8_t verde, std::uint8_t azul, Enderecamento enderecamento) {
    const std::int64_t endereco = enderecar(linha, coluna, enderecamento);
    if (endereco < 0) return false;
    std::uint8_t* const bytes = &quadro.bytes[0][0][0] + endereco * CANAIS;
    bytes[0] = vermelho;
    bytes[1] = verde;
    bytes[2] = azul;
    return true;
}

namespace {

// t of type T, from 0 in steps of the double 0.0001, each sum rounded to T.
template <typename T>
Tracado amostrar(Quadro& quadro, std::int32_t linhaInicio, std::int32_t colunaInicio,
                 std::int32_t linhaFim, std::int32_t colunaFim, std::uint8_t vermelho,
                 std::uint8_t verde, std::uint8_t azul, Enderecamento enderecamento,
                 Observador* observador) {
    const auto dLinha = static_cast<double>(std::int64_t{linhaFim} - linhaInicio);
    const auto dColuna = static_cast<double>(std::int64_t{colunaFim} - colunaInicio);
    Tracado tracado;
    for (T t = 0; t < 1; t = arredondado<T>(t + 0.0001)) {
        const double linha = dLinha * t + linhaInicio;
        const double coluna = dColuna * t + colunaInicio;
        const auto linhaInteira = static_cast<std::int32_t>(linha);
        const auto colunaInteira = static_cast<std::int32_t>(coluna);
        const bool escrita =
            alterarpixel(quadro, linhaInteira, colunaInteira, vermelho, verde, azul, enderecamento);
        if (!escrita) ++tracado.descartadas;
        if (observador != nullptr) {
            observador->amostra(
                {static_cast<std::int32_t>(tracado.amostras), double{t}, linha, coluna,
                 linhaInteira, colunaInteira,
                 escrita ? enderecar(linhaInteira, colunaInteira, enderecamento) : -1});
        }
        ++tracado.amostras;
    }
    return tracado;
}

}  // namespace

Tracado casaConstrutor(Quadro& quadro, std::int32_t linhaInicio, std::int32_t colunaInicio,
                       std::int32_t linhaFim, std::int32_t colunaFim, std::uint8_t vermelho,
                       std::uint8_t verde, std::uint8_t azul, const Escolhas& escolhas,
                       Observador* observador) {
    if (escolhas.parametro == Parametro::DUPLA) {
        return amostrar<double>(quadro, linhaInicio, colunaInicio, linhaFim, colunaFim, vermelho,
                                verde, azul, escolhas.enderecamento, observador);
    }
    return amostrar<float>(quadro, linhaInicio, colunaInicio, linhaFim, colunaFim, vermelho, verde,
                           azul, escolhas.enderecamento, observador);
}

void desenhar(const Escolhas& escolhas, Casa& casa, Observador* observador) {
    for (auto& linha : casa.quadro.bytes) {
        for (auto& pixel : linha) {
            for (auto& canal : pixel) canal = 0;
        }
    }
    const double pi = valorpi(escolhas.pi);
    for (int i = 0; i < NUMERO_CANTOS; ++i) {
        casa.girados[i] = rotacionarPonto(CANTOS[i].linha, CANTOS[i].coluna, PIVO_COLUNA,
                                          PIVO_LINHA, static_cast<float>(escolhas.angulo), pi);
        casa.cantos[i] = pixel(casa.girados[i], escolhas.arredondamento);
    }
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
        const Canto& de = casa.cantos[ARESTAS[a].de];
        const Canto& ate = casa.cantos[ARESTAS[a].ate];
        if (observador != nullptr) observador->segmento(a);
        casa.arestas[a] = casaConstrutor(casa.quadro, de.linha, de.coluna, ate.linha, ate.coluna,
                                         VERMELHO, VERDE, AZUL, escolhas, observador);
    }
    casa.coloridos = 0;
    for (const auto& linha : casa.quadro.bytes) {
        for (const auto& pixel : linha) {
            if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0) ++casa.coloridos;
        }
    }
}

namespace {

Casa programa;
bool programaPronto = false;

}  // namespace

const Casa& casadoprograma() {
    if (!programaPronto) {
        desenhar(PROGRAMA, programa);
        programaPronto = true;
    }
    return programa;
}

std::int32_t diferentes(const Quadro& a, const Quadro& b) {
    std::int32_t soma = 0;
    for (std::int32_t linha = 0; linha < ALTURA; ++linha) {
        for (std::int32_t coluna = 0; coluna < LARGURA; ++coluna) {
            const std::uint8_t* p = a.bytes[linha][coluna];
            const std::uint8_t* q = b.bytes[linha][coluna];
            if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ++soma;
        }
    }
    return soma;
}

}  // namespace modelo
