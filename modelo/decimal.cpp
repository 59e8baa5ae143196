// Binary floating-point values in decimal: each value, and each bound of the values that
// read back as it, is a whole number times a power of two, which has a finite decimal
// form; it is worked out digit by digit, doubling or halving, and the digits compared.
#include "decimal.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace modelo {

namespace {

// Enough for any finite double and the bounds about it: 2^1024 has 309 digits before the
// point, and half the smallest step below the smallest subnormal, 2^-1076, 1076 after it.
constexpr int INTEIROS = 310;
constexpr int FRACAO = 1076;
constexpr int UNIDADE = INTEIROS - 1;

// A non-negative number, exactly: digito[i] is the digit of 10^(UNIDADE - i). Every
// digit outside alto..baixo is 0.
struct Decimal {
    std::uint8_t digito[INTEIROS + FRACAO];
    int alto;
    int baixo;
};

// n * 2^potencia.
void definir(Decimal& d, std::uint64_t n, int potencia) {
    std::memset(d.digito, 0, sizeof d.digito);
    int i = UNIDADE;
    d.baixo = i;
    do {
        d.digito[i--] = static_cast<std::uint8_t>(n % 10);
        n /= 10;
    } while (n != 0);
    d.alto = i + 1;
    for (; potencia > 0; --potencia) {
        int vai = 0;
        for (int j = d.baixo; j >= d.alto; --j) {
            const int v = d.digito[j] * 2 + vai;
            d.digito[j] = static_cast<std::uint8_t>(v % 10);
            vai = v / 10;
        }
        if (vai != 0) d.digito[--d.alto] = 1;
    }
    for (; potencia < 0; ++potencia) {
        int resto = 0;
        for (int j = d.alto; j <= d.baixo; ++j) {
            const int v = resto * 10 + d.digito[j];
            d.digito[j] = static_cast<std::uint8_t>(v / 2);
            resto = v % 2;
        }
        if (resto != 0) d.digito[++d.baixo] = 5;
        if (d.digito[d.alto] == 0 && d.alto < d.baixo) ++d.alto;
    }
}

int comparar(const Decimal& a, const Decimal& b) {
    const int de = a.alto < b.alto ? a.alto : b.alto;
    const int ate = a.baixo > b.baixo ? a.baixo : b.baixo;
    for (int i = de; i <= ate; ++i) {
        if (a.digito[i] != b.digito[i]) return a.digito[i] < b.digito[i] ? -1 : 1;
    }
    return 0;
}

// The digits from the highest that is not 0 (or the units) down to the lowest that is
// not 0 (or the units), with a point before the first after the units.
std::size_t escrever(const Decimal& d, bool negativo, char* texto, std::size_t tamanho) {
    int alto = d.alto;
    while (alto < UNIDADE && d.digito[alto] == 0) ++alto;
    if (alto > UNIDADE) alto = UNIDADE;
    int baixo = d.baixo;
    while (baixo > UNIDADE && d.digito[baixo] == 0) --baixo;
    if (baixo < UNIDADE) baixo = UNIDADE;
    std::size_t n = 0;
    const std::size_t precisa = (negativo ? 1U : 0U) + static_cast<std::size_t>(baixo - alto + 1) +
                                (baixo > UNIDADE ? 1U : 0U);
    if (precisa + 1 > tamanho) {
        if (tamanho > 0) texto[0] = '\0';
        return 0;
    }
    if (negativo) texto[n++] = '-';
    for (int i = alto; i <= baixo; ++i) {
        texto[n++] = static_cast<char>('0' + d.digito[i]);
        if (i == UNIDADE && baixo > UNIDADE) texto[n++] = '.';
    }
    texto[n] = '\0';
    return n;
}

Decimal valor;
Decimal baixo;
Decimal alto;
Decimal piso;
Decimal teto;

}  // namespace

std::size_t decimalexato(double v, char* texto, std::size_t tamanho) {
    int expoente = 0;
    const double fracao = std::frexp(std::fabs(v), &expoente);
    // 53 bits of the fraction as a whole number, and the power of two that makes it v.
    const auto inteiro = static_cast<std::uint64_t>(std::ldexp(fracao, 53));
    definir(valor, inteiro, expoente - 53);
    return escrever(valor, std::signbit(v), texto, tamanho);
}

std::size_t decimalcurto(double v, int bits, char* texto, std::size_t tamanho) {
    const bool negativo = std::signbit(v);
    const double grandeza = std::fabs(v);
    if (grandeza == 0) {
        definir(valor, 0, 0);
        return escrever(valor, negativo, texto, tamanho);
    }
    // The value is m * 2^e, m a whole number below 2^bits; a subnormal has the smallest e.
    const int menor = (bits == 24 ? -125 : -1021) - bits;
    int expoente = 0;
    std::frexp(grandeza, &expoente);
    int e = expoente - bits;
    if (e < menor) e = menor;
    const auto m = static_cast<std::uint64_t>(std::ldexp(grandeza, -e));
    definir(valor, m, e);
    // Halfway to each neighbour; below a power of two the neighbour is half as far. A
    // value read halfway goes to the even one, so the bounds hold where m is even.
    definir(alto, 2 * m + 1, e - 1);
    if (m == (std::uint64_t{1} << (bits - 1)) && e > menor) {
        definir(baixo, 4 * m - 1, e - 2);
    } else {
        definir(baixo, 2 * m - 1, e - 1);
    }
    const bool inclusivo = m % 2 == 0;

    // Cut the value after each digit in turn, from the units (or the highest digit of the
    // upper bound, below them): the first cut at which the value cut down, or cut down and
    // one added in the last place, lies between the bounds gives the fewest digits.
    for (int corte = alto.alto > UNIDADE ? alto.alto : UNIDADE;; ++corte) {
        piso = valor;
        bool resto = false;
        for (int i = corte + 1; i <= piso.baixo; ++i) {
            resto = resto || piso.digito[i] != 0;
            piso.digito[i] = 0;
        }
        if (piso.baixo > corte) piso.baixo = corte;
        if (piso.alto > piso.baixo) piso.alto = piso.baixo;
        const int sobrePiso = comparar(piso, baixo);
        const bool pisoServe = sobrePiso > 0 || (sobrePiso == 0 && inclusivo);
        bool tetoServe = false;
        if (resto) {
            teto = piso;
            int i = corte;
            while (teto.digito[i] == 9) teto.digito[i--] = 0;
            teto.digito[i] += 1;
            if (i < teto.alto) teto.alto = i;
            const int sobTeto = comparar(teto, alto);
            tetoServe = sobTeto < 0 || (sobTeto == 0 && inclusivo);
        }
        if (!pisoServe && !tetoServe) continue;
        if (pisoServe && tetoServe) {
            // The nearer: what was cut off against half of one in the last place, and on a
            // tie the even one.
            int metade = 0;
            if (valor.digito[corte + 1] != 5) {
                metade = valor.digito[corte + 1] < 5 ? -1 : 1;
            } else {
                for (int i = corte + 2; i <= valor.baixo && metade == 0; ++i) {
                    if (valor.digito[i] != 0) metade = 1;
                }
            }
            const bool par = piso.digito[corte] % 2 == 0;
            tetoServe = metade > 0 || (metade == 0 && !par);
        }
        return escrever(tetoServe ? teto : piso, negativo, texto, tamanho);
    }
}

}  // namespace modelo
