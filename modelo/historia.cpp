// The story of a pixel: the house drawn once for the choices, each edge's samples noted
// on the pixels they land on; then the edges that landed on this pixel drawn again, with
// the same code, to find their samples on it.
#include "historia.hpp"

#include <cmath>

#include "decimal.hpp"
#include "texto.hpp"

namespace modelo {

namespace {

// The drawing the stories are told of, kept until the choices change: which edges landed
// on each pixel and the first sample that did, and the pixels they landed on, row by row;
// and of each edge, how many of its samples landed and the sums of their rows and columns.
struct Registro final : Observador {
    bool pronto = false;
    Escolhas escolhas;
    Casa casa;
    ConjuntoArestas arestas[ALTURA][LARGURA];
    std::int32_t primeira[ALTURA][LARGURA];
    std::size_t aresta = 0;
    std::int64_t pousadas[std::size(ARESTAS)];
    std::int64_t somaLinhas[std::size(ARESTAS)];
    std::int64_t somaColunas[std::size(ARESTAS)];
    // The pixels some sample landed on, by number, in order; those of row r from
    // inicio[r] to inicio[r + 1].
    std::int32_t acesos[ALTURA * LARGURA];
    std::int32_t inicio[ALTURA + 1];

    void segmento(std::size_t a) override { aresta = a; }
    void amostra(const Amostra& amostra) override {
        if (amostra.caiu < 0) return;
        ++pousadas[aresta];
        somaLinhas[aresta] += amostra.caiu / LARGURA;
        somaColunas[aresta] += amostra.caiu % LARGURA;
        ConjuntoArestas& aqui = arestas[amostra.caiu / LARGURA][amostra.caiu % LARGURA];
        if (aqui == 0) primeira[amostra.caiu / LARGURA][amostra.caiu % LARGURA] = amostra.indice;
        aqui |= soaresta(aresta);
    }
};

Registro registro;

void registrar(const Escolhas& escolhas) {
    if (registro.pronto && registro.escolhas == escolhas) return;
    for (auto& linha : registro.arestas) {
        for (auto& pixel : linha) pixel = 0;
    }
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a)
        registro.pousadas[a] = registro.somaLinhas[a] = registro.somaColunas[a] = 0;
    desenhar(escolhas, registro.casa, &registro);
    std::int32_t n = 0;
    for (std::int32_t linha = 0; linha < ALTURA; ++linha) {
        registro.inicio[linha] = n;
        for (std::int32_t coluna = 0; coluna < LARGURA; ++coluna) {
            if (registro.arestas[linha][coluna] != 0)
                registro.acesos[n++] = linha * LARGURA + coluna;
        }
    }
    registro.inicio[ALTURA] = n;
    registro.escolhas = escolhas;
    registro.pronto = true;
}

// One edge drawn again: its samples that land on one pixel.
struct Seguidor final : Observador {
    std::int64_t alvo = 0;
    Escrita escrita{};

    void segmento(std::size_t /*aresta*/) override {}
    void amostra(const Amostra& amostra) override {
        if (amostra.caiu != alvo) return;
        if (escrita.quantas == 0) {
            escrita.primeira = amostra.indice;
            escrita.amostra = amostra;
        }
        escrita.ultima = amostra.indice;
        ++escrita.quantas;
    }
};

// Where the edge is drawn again; what it writes there is not looked at.
Quadro rascunho;

Escrita seguir(std::size_t aresta, std::int64_t alvo) {
    Seguidor seguidor;
    seguidor.alvo = alvo;
    seguidor.escrita.aresta = aresta;
    const Canto& de = registro.casa.cantos[ARESTAS[aresta].de];
    const Canto& ate = registro.casa.cantos[ARESTAS[aresta].ate];
    seguidor.escrita.amostras = casaConstrutor(rascunho, de.linha, de.coluna, ate.linha, ate.coluna,
                                               VERMELHO, VERDE, AZUL, registro.escolhas, &seguidor)
                                    .amostras;
    return seguidor.escrita;
}

// The lit pixel nearest to (linha, coluna), on equal distances the first in the picture's
// order, searched row by row away from its own, up to the nearest found so far; -1 where
// no pixel is lit.
std::int32_t maisproximo(std::int32_t linha, std::int32_t coluna, std::int64_t& melhor) {
    std::int32_t achado = -1;
    melhor = -1;
    for (std::int32_t d = 0; d < ALTURA; ++d) {
        if (melhor >= 0 && std::int64_t{d} * d > melhor) break;
        const std::int32_t linhas[] = {linha - d, linha + d};
        for (int j = 0; j < (d == 0 ? 1 : 2); ++j) {
            const std::int32_t l = linhas[j];
            if (l < 0 || l >= ALTURA) continue;
            for (std::int32_t i = registro.inicio[l]; i < registro.inicio[l + 1]; ++i) {
                const std::int32_t p = registro.acesos[i];
                const std::int64_t dl = l - linha;
                const std::int64_t dc = p % LARGURA - coluna;
                const std::int64_t q = dl * dl + dc * dc;
                if (melhor < 0 || q < melhor || (q == melhor && p < achado)) {
                    melhor = q;
                    achado = p;
                }
            }
        }
    }
    return achado;
}

// Where the mean of n values from 0 to tamanho - 1, whose sum is `soma`, lies from their
// middle: -1 before it, 1 after it, 0 within a sixteenth of tamanho of it. An edge that
// runs across the middle, as the roof's base and the floor do at the program's choices
// (within a pixel of it), is on neither side; the others, 31 pixels and more off it, are
// each on one.
std::int8_t lado(std::int64_t soma, std::int64_t n, std::int32_t tamanho) {
    // 2n times the mean's distance from the middle, against 2n times tamanho / 16.
    const std::int64_t dobro = 2 * soma - n * (tamanho - 1);
    if (8 * dobro > n * tamanho) return 1;
    if (-8 * dobro > n * tamanho) return -1;
    return 0;
}

std::int64_t somar(std::int64_t Tracado::*campo) {
    std::int64_t soma = 0;
    for (const Tracado& t : registro.casa.arestas) soma += t.*campo;
    return soma;
}

}  // namespace

bool historia(const Escolhas& escolhas, std::int32_t linha, std::int32_t coluna,
              Historia& contada) {
    if (linha < 0 || linha >= ALTURA || coluna < 0 || coluna >= LARGURA) return false;
    registrar(escolhas);
    contada = {};
    contada.linha = linha;
    contada.coluna = coluna;
    contada.escolhas = escolhas;
    contada.amostras = somar(&Tracado::amostras);
    contada.descartadas = somar(&Tracado::descartadas);
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
        contada.lugares[a] = {lado(registro.somaLinhas[a], registro.pousadas[a], ALTURA),
                              lado(registro.somaColunas[a], registro.pousadas[a], LARGURA)};
    }
    contada.arestas = registro.arestas;
    const ConjuntoArestas aqui = registro.arestas[linha][coluna];
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
        if ((aqui & soaresta(a)) == 0) continue;
        contada.escritas[contada.quantasEscritas++] =
            seguir(a, std::int64_t{linha} * LARGURA + coluna);
    }
    contada.contadas = aqui;
    if (aqui != 0) return true;

    std::int64_t quadrado = 0;
    const std::int32_t p = maisproximo(linha, coluna, quadrado);
    if (p < 0) return true;
    std::size_t a = 0;
    while ((registro.arestas[p / LARGURA][p % LARGURA] & soaresta(a)) == 0) ++a;
    contada.temProxima = true;
    contada.proxima = {a, registro.primeira[p / LARGURA][p % LARGURA], p / LARGURA, p % LARGURA,
                       std::sqrt(static_cast<double>(quadrado))};
    contada.contadas = soaresta(a);
    return true;
}

namespace {

// "the roof's left side (corner 1 to corner 2, at the bottom right of the picture as
// turned)": named by the house as given, and put where its samples landed, which the turn
// and the address can take far from where the name says.
void aresta(Texto& frase, const Historia& contada, std::size_t a) {
    constexpr const char* VERTICAL[] = {"top", "", "bottom"};
    constexpr const char* HORIZONTAL[] = {"left", "", "right"};
    const Lugar& lugar = contada.lugares[a];
    frase.escrever("%s (corner %d to corner %d, ", ARESTAS[a].nome, ARESTAS[a].de + 1,
                   ARESTAS[a].ate + 1);
    if (lugar.vertical != 0) {
        frase.escrever("at the %s", VERTICAL[lugar.vertical + 1]);
        if (lugar.horizontal != 0) frase.escrever(" %s", HORIZONTAL[lugar.horizontal + 1]);
    } else if (lugar.horizontal != 0) {
        frase.escrever("on the %s", HORIZONTAL[lugar.horizontal + 1]);
    } else {
        frase.escrever("in the middle");
    }
    frase.escrever(" of the picture as turned)");
}

void curto(Texto& frase, double valor, int bits) {
    char numero[64];
    decimalcurto(valor, bits, numero, sizeof numero);
    frase.escrever("%s", numero);
}

void fim(Texto& frase) {
    frase.escrever(".\n");
}

void contarescrita(Texto& frase, const Historia& contada, const Escrita& e) {
    const bool simples = contada.escolhas.parametro == Parametro::SIMPLES;
    const Amostra& s = e.amostra;
    frase.escrever("On %s, ", ARESTAS[e.aresta].nome);
    if (e.quantas == 1) {
        frase.escrever("one of its %lld samples (numbered from 0) lands on it: sample %d",
                       static_cast<long long>(e.amostras), e.primeira);
    } else {
        frase.escrever(
            "%d of its %lld samples (numbered from 0) land on it, from sample %d to "
            "sample %d",
            e.quantas, static_cast<long long>(e.amostras), e.primeira, e.ultima);
    }
    fim(frase);
    frase.escrever("Sample %d has t = ", e.primeira);
    curto(frase, s.t, simples ? 24 : 53);
    frase.escrever(" in %s precision (exactly ", simples ? "single" : "double");
    char exato[1400];
    decimalexato(s.t, exato, sizeof exato);
    frase.escrever("%s)", exato);
    // t is not k / 10000: the program adds 0.0001 to it at each sample and rounds the sum
    // to t's own type, and the story says so, with the value k / 10000 would have.
    if (e.primeira > 0) {
        frase.escrever(", as the program counts it: 0.0001 added ");
        if (e.primeira == 1)
            frase.escrever("once");
        else
            frase.escrever("%d times", e.primeira);
        frase.escrever(", each sum rounded to %s precision, where %d × 0.0001 is %d",
                       simples ? "single" : "double", e.primeira, e.primeira / 10000);
        const int resto = e.primeira % 10000;
        if (resto != 0) {
            // Its four decimals, without the zeros that end them.
            char fracao[] = {static_cast<char>('0' + resto / 1000),
                             static_cast<char>('0' + resto / 100 % 10),
                             static_cast<char>('0' + resto / 10 % 10),
                             static_cast<char>('0' + resto % 10), '\0'};
            for (int ultimo = 3; ultimo > 0 && fracao[ultimo] == '0'; --ultimo)
                fracao[ultimo] = '\0';
            frase.escrever(".%s", fracao);
        }
        frase.escrever(";");
    } else {
        frase.escrever(",");
    }
    frase.escrever(" and its point is row ");
    curto(frase, s.linha, 53);
    frase.escrever(", column ");
    curto(frase, s.coluna, 53);
    fim(frase);
    frase.escrever(
        "Truncated toward zero, that is row %d, column %d: address %d × %d + %d = %lld",
        s.linhaInteira, s.colunaInteira, s.linhaInteira, LARGURA, s.colunaInteira,
        static_cast<long long>(std::int64_t{s.linhaInteira} * LARGURA + s.colunaInteira));
    fim(frase);
    const auto caiLinha = static_cast<std::int32_t>(s.caiu / LARGURA);
    const auto caiColuna = static_cast<std::int32_t>(s.caiu % LARGURA);
    if (caiLinha != s.linhaInteira || caiColuna != s.colunaInteira) {
        const std::int32_t linhas = caiLinha - s.linhaInteira;
        frase.escrever(
            "Column %d is %s, and the picture is one flat run of pixels: address %lld "
            "is row %d, column %d, %d %s %s",
            s.colunaInteira,
            s.colunaInteira >= LARGURA ? "past the right edge" : "before the left edge",
            static_cast<long long>(s.caiu), caiLinha, caiColuna, linhas < 0 ? -linhas : linhas,
            linhas == 1 || linhas == -1 ? "row" : "rows", linhas < 0 ? "up" : "down");
        fim(frase);
    }
}

}  // namespace

std::size_t narrar(const Historia& contada, char* texto, std::size_t tamanho) {
    Texto frase(texto, tamanho);
    frase.escrever("Row %d, column %d ", contada.linha, contada.coluna);
    if (contada.quantasEscritas == 0) {
        frase.escrever("is black: no sample lands on it");
        fim(frase);
        if (!contada.temProxima) {
            frase.escrever("Not one sample lands anywhere in this picture");
        } else {
            const Proxima& p = contada.proxima;
            frase.escrever("The nearest pixel that samples land on is row %d, column %d, ", p.linha,
                           p.coluna);
            curto(frase, p.distancia, 53);
            frase.escrever(" %s away: sample %d of ", p.distancia == 1 ? "pixel" : "pixels",
                           p.amostra);
            aresta(frase, contada, p.aresta);
            frase.escrever(" lands there");
        }
        fim(frase);
        return frase.usados();
    }
    frase.escrever("is lit by ");
    if (contada.quantasEscritas > 1) frase.escrever("%d edges: ", int(contada.quantasEscritas));
    for (std::size_t i = 0; i < contada.quantasEscritas; ++i) {
        if (i > 0) frase.escrever(i + 1 == contada.quantasEscritas ? " and " : ", ");
        aresta(frase, contada, contada.escritas[i].aresta);
    }
    fim(frase);
    for (std::size_t i = 0; i < contada.quantasEscritas; ++i)
        contarescrita(frase, contada, contada.escritas[i]);
    return frase.usados();
}

}  // namespace modelo
