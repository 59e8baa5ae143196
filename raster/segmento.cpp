// casaConstrutor: the samples of a segment, their parameter t made once, each sample's
// pixel set in the picture through alterarpixel.
#include "segmento.hpp"

#include <algorithm>
#include <array>

#include "imagem.hpp"

namespace {

constexpr double PASSO = 0.0001;

// The parameter of every sample, as the sampling loop accumulates it: t starts at 0 and
// each step adds PASSO in double and rounds to single. t is single precision on
// purpose: accumulated that way it stops at about 1.0000535 after 10000 samples; in
// double it would take 10001. Every segment takes the same values, so they are made
// once, by the compiler.
constexpr float proximo(float t) {
    return static_cast<float>(t + PASSO);
}

constexpr int contaramostras() {
    int quantas = 0;
    for (float t = 0.0F; t < 1.0F; t = proximo(t)) ++quantas;
    return quantas;
}

constexpr int AMOSTRAS = contaramostras();
static_assert(AMOSTRAS == 10000);

#ifdef __wasi__
// The WebAssembly build makes the table as it starts, rather than carry its 40 KB in the
// program that the web page loads before it can draw. t starts from a volatile zero, so
// that the compiler cannot fold the loop back into data.
std::array<float, AMOSTRAS> TEMPOS;
[[maybe_unused]] const bool TEMPOS_FEITOS = [] {
    volatile float zero = 0.0F;
    float t = zero;
    for (float& tempo : TEMPOS) {
        tempo = t;
        t = proximo(t);
    }
    return true;
}();
#else
constexpr std::array<float, AMOSTRAS> TEMPOS = [] {
    std::array<float, AMOSTRAS> tempos{};
    float t = 0.0F;
    for (float& tempo : tempos) {
        tempo = t;
        t = proximo(t);
    }
    return tempos;
}();
#endif

// One coordinate along the segment: inicio + diferenca * t in double, truncated toward
// zero. The difference is taken in 64 bits, where no pair of 32-bit coordinates
// overflows, and is exact in double. Each sample lies between the start and the end,
// so it fits the 32 bits of the coordinates.
//
// The value never goes back along the segment: t grows, and the product by a fixed
// difference, the sum with a fixed start and the truncation all keep its order. So the
// samples of one value are consecutive, and a run of them ends where the value first
// differs.
class Eixo {
public:
    Eixo(std::int32_t inicio, std::int32_t fim)
        : inicio_(inicio),
          diferenca_(static_cast<double>(std::int64_t{fim} - inicio)),
          amostrasporunidade_(diferenca_ != 0.0 ? 1.0 / (diferenca_ * PASSO) : 0.0),
          valor_(em(0)) {
        medircorrida(0);
    }

    // The value of the current run's samples.
    std::int64_t valor() const { return valor_; }

    // The first sample past the current run, AMOSTRAS when it is the last run.
    int fim() const { return fim_; }

    // Moves on to the run that starts at fim().
    void avancar() {
        valor_ = seguinte_;
        medircorrida(fim_);
    }

private:
    std::int64_t em(int amostra) const {
        return static_cast<std::int64_t>(diferenca_ * TEMPOS[amostra] + inicio_);
    }

    // Finds where the run that starts at `amostra` ends, and the value after it.
    void medircorrida(int amostra) {
        fim_ = AMOSTRAS;
        if (diferenca_ == 0.0) return;
        // The value changes where the line passes the next whole number away from it;
        // truncation toward zero keeps 0 on (-1, 1), a positive value v on [v, v + 1)
        // and a negative one on (v - 1, v].
        const double subindo = static_cast<double>(valor_ >= 0 ? valor_ + 1 : valor_);
        const double descendo = static_cast<double>(valor_ > 0 ? valor_ : valor_ - 1);
        const double limite = diferenca_ > 0.0 ? subindo : descendo;
        // The guess takes t as a multiple of PASSO, which it is to within a sample: the
        // first sample past the limit. The exact samples on either side of the run's end
        // settle it, whatever the guess, so it is made with a product rather than two
        // divisions, which would hold up every run.
        const double palpite = (limite - inicio_) * amostrasporunidade_ + 1.0;
        if (palpite < AMOSTRAS) {
            fim_ = palpite > amostra + 1 ? static_cast<int>(palpite) : amostra + 1;
        }
        while (fim_ > amostra + 1 && em(fim_ - 1) != valor_) --fim_;
        while (fim_ < AMOSTRAS && (seguinte_ = em(fim_)) == valor_) ++fim_;
    }

    double inicio_;
    double diferenca_;
    double amostrasporunidade_;  // samples to a change of 1 in the value, signed
    std::int64_t valor_;
    std::int64_t seguinte_ = 0;
    int fim_ = AMOSTRAS;
};

}  // namespace

void casaConstrutor(std::int32_t linhaInicio, std::int32_t colunaInicio, std::int32_t linhaFim,
                    std::int32_t colunaFim, std::uint8_t vermelho, std::uint8_t verde,
                    std::uint8_t azul) {
    // Each run of samples on one pixel sets that pixel once: the same picture as setting
    // it once per sample, for a fraction of the work.
    Eixo linhas(linhaInicio, linhaFim);
    Eixo colunas(colunaInicio, colunaFim);
    for (;;) {
        alterarpixel(static_cast<std::int32_t>(linhas.valor()),
                     static_cast<std::int32_t>(colunas.valor()), vermelho, verde, azul);
        const int fim = std::min(linhas.fim(), colunas.fim());
        if (fim == AMOSTRAS) break;
        if (linhas.fim() == fim) linhas.avancar();
        if (colunas.fim() == fim) colunas.avancar();
    }
}
