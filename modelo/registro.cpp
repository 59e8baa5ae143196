// The drawing the story and the drawing in time are told of: made by desenhar, each
// sample noted as it comes, on the pixel it lands on and in the order it comes in.
#include "registro.hpp"

#include "decimal.hpp"

namespace modelo::interno {

namespace {

Registro registro;
bool pronto = false;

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

// Where an edge is drawn again.
Quadro rascunho;

}  // namespace

void Registro::segmento(std::size_t a) {
    aresta = a;
    inicioAresta[a] = total;
}

void Registro::amostra(const Amostra& amostra) {
    // An edge takes at most AMOSTRAS_POR_ARESTA samples, whatever its corners: t alone
    // ends it. Should a change of the drawing ever take more, the tests of the timeline's
    // length fail; its tables are not written past their end.
    if (total == MAXIMO_AMOSTRAS) return;
    const std::int32_t n = total++;
    acesosAte[n] = acesas;
    pousos[n] = -1;
    if (amostra.caiu < 0) return;
    const auto linha = static_cast<std::int32_t>(amostra.caiu / LARGURA);
    const auto coluna = static_cast<std::int32_t>(amostra.caiu % LARGURA);
    pousos[n] = static_cast<std::int32_t>(amostra.caiu);
    ++pousadas[aresta];
    somaLinhas[aresta] += linha;
    somaColunas[aresta] += coluna;
    ConjuntoArestas& aqui = arestas[linha][coluna];
    if (aqui == 0) {
        primeira[linha][coluna] = amostra.indice;
        acesosAte[n] = ++acesas;
    }
    aqui |= soaresta(aresta);
}

const Registro& registrar(const Escolhas& escolhas) {
    if (pronto && registro.escolhas == escolhas) return registro;
    for (auto& linha : registro.arestas) {
        for (auto& pixel : linha) pixel = 0;
    }
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a)
        registro.pousadas[a] = registro.somaLinhas[a] = registro.somaColunas[a] = 0;
    registro.total = 0;
    registro.acesas = 0;
    desenhar(escolhas, registro.casa, &registro);
    registro.inicioAresta[std::size(ARESTAS)] = registro.total;
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
        registro.lugares[a] = {lado(registro.somaLinhas[a], registro.pousadas[a], ALTURA),
                               lado(registro.somaColunas[a], registro.pousadas[a], LARGURA)};
    }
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
    pronto = true;
    return registro;
}

Tracado redesenhar(std::size_t aresta, Observador& observador) {
    const Canto& de = registro.casa.cantos[ARESTAS[aresta].de];
    const Canto& ate = registro.casa.cantos[ARESTAS[aresta].ate];
    return casaConstrutor(rascunho, de.linha, de.coluna, ate.linha, ate.coluna, VERMELHO, VERDE,
                          AZUL, registro.escolhas, &observador);
}

void nomeararesta(Texto& frase, const Lugar& lugar, std::size_t aresta) {
    constexpr const char* VERTICAL[] = {"top", "", "bottom"};
    constexpr const char* HORIZONTAL[] = {"left", "", "right"};
    frase.escrever("%s (corner %d to corner %d, ", ARESTAS[aresta].nome, ARESTAS[aresta].de + 1,
                   ARESTAS[aresta].ate + 1);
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

void contaramostra(Texto& frase, Parametro parametro, const Amostra& s) {
    const bool simples = parametro == Parametro::SIMPLES;
    frase.escrever("t = ");
    curto(frase, s.t, simples ? 24 : 53);
    frase.escrever(" in %s precision (exactly ", simples ? "single" : "double");
    char exato[1400];
    decimalexato(s.t, exato, sizeof exato);
    frase.escrever("%s)", exato);
    // t is not k / 10000: the program adds 0.0001 to it at each sample and rounds the sum
    // to t's own type, and the story says so, with the value k / 10000 would have.
    if (s.indice > 0) {
        frase.escrever(", as the program counts it: 0.0001 added ");
        if (s.indice == 1)
            frase.escrever("once");
        else
            frase.escrever("%d times", s.indice);
        frase.escrever(", each sum rounded to %s precision, where %d × 0.0001 is %d",
                       simples ? "single" : "double", s.indice, s.indice / 10000);
        const int resto = s.indice % 10000;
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
    if (s.caiu < 0) return;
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

}  // namespace modelo::interno
