// The sentence for each switched choice, worked out from the model's own drawings of
// the program's house and of the house with that choice alone switched.
#include "explicacao.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "texto.hpp"

namespace modelo {

// True only where this one choice differs from the program's. Every other field of escolhas is
// ignored, since sozinha copies only this one.
bool trocada(Escolha escolha, const Escolhas& escolhas) {
    return !(sozinha(escolha, escolhas) == PROGRAMA);
}

// The program's choices with this one copied in. definir's result is not checked: a value out of
// range would leave the copy as the program's.
Escolhas sozinha(Escolha escolha, const Escolhas& escolhas) {
    Escolhas uma = PROGRAMA;
    definir(escolha, valor(escolha, escolhas), uma);
    return uma;
}

namespace {

// The house with one choice switched.
Casa variante;

// The word that agrees with a count of n: `um` for 1, `varios` for any other.
const char* conforme(std::int64_t n, const char* um, const char* varios) {
    return n == 1 ? um : varios;
}

// "722 pixels", "1 pixel".
void pixels(Texto& frase, std::int32_t n) {
    if (n == 1) {
        frase.escrever("1 pixel");
    } else {
        frase.escrever("%d pixels", n);
    }
}

// ": 599 pixels instead of 722", or ": the same 722 pixels" where not one changed.
void resultado(Texto& frase) {
    // The cases are tried in order: an empty picture, then an unchanged one, then the two counts.
    // mudaram is added only where the counts match, so 722 lit and 40 moved gives ": 722 pixels
    // instead of 722, 40 of them elsewhere".
    const std::int32_t mudaram = diferentes(variante.quadro, casadoprograma().quadro);
    frase.escrever(": ");
    if (variante.coloridos == 0) {
        frase.escrever("not one pixel is left of the program's %d", casadoprograma().coloridos);
        return;
    }
    if (mudaram == 0) {
        frase.escrever("the same %d pixels", casadoprograma().coloridos);
        return;
    }
    pixels(frase, variante.coloridos);
    frase.escrever(" instead of %d", casadoprograma().coloridos);
    // Where the count alone hides it: as many pixels, elsewhere.
    if (variante.coloridos == casadoprograma().coloridos)
        frase.escrever(", %d of them elsewhere", mudaram);
}

bool mesmocanto(const Canto& a, const Canto& b) {
    return a.linha == b.linha && a.coluna == b.coluna;
}

// Which of the turned corners land on another pixel than the program's, and how.
void cantosmovidos(Texto& frase) {
    // One pass over the corners. movidos counts the moved ones, primeiro is the first, and
    // distancia is the largest row or column shift. The two flags hold only if every moved corner
    // shares the first one's new row and keeps its column.
    int movidos = 0;
    int primeiro = -1;
    std::int32_t distancia = 0;
    bool mesmaLinhaNova = true;
    bool colunaFica = true;
    for (int i = 0; i < NUMERO_CANTOS; ++i) {
        const Canto& a = casadoprograma().cantos[i];
        const Canto& b = variante.cantos[i];
        if (mesmocanto(a, b)) continue;
        if (primeiro < 0) primeiro = i;
        ++movidos;
        distancia =
            std::max({distancia, std::abs(a.linha - b.linha), std::abs(a.coluna - b.coluna)});
        // For the first moved corner this compares it with itself, so the flag stays true there.
        mesmaLinhaNova = mesmaLinhaNova && b.linha == variante.cantos[primeiro].linha;
        colunaFica = colunaFica && a.coluna == b.coluna;
    }
    if (movidos == 0) {
        frase.escrever(" no corner lands on another pixel");
        return;
    }
    // Where all corners moved, only the distance word is written before the first corner's move
    // below. Otherwise the moved corners are listed.
    if (movidos == NUMERO_CANTOS) {
        frase.escrever(" every corner moves by %s",
                       distancia == 1 ? "a pixel" : "more than a pixel");
    } else {
        frase.escrever(" corner");
        if (movidos > 1) frase.escrever("s");
        int escritos = 0;
        for (int i = 0; i < NUMERO_CANTOS; ++i) {
            if (mesmocanto(casadoprograma().cantos[i], variante.cantos[i])) continue;
            // Corners are numbered from 1, and the separators give " 2", " 2 and 5" or " 1, 2 and
            // 5".
            frase.escrever("%s%d", escritos == 0 ? " " : (escritos == movidos - 1 ? " and " : ", "),
                           i + 1);
            ++escritos;
        }
        // Where every moved corner only changes row and all land on one row, that row says it all
        // and the sample corner is skipped.
        if (mesmaLinhaNova && colunaFica) {
            frase.escrever(" %s to row %d", movidos > 1 ? "go" : "goes",
                           variante.cantos[primeiro].linha);
            return;
        }
        frase.escrever(" %s", movidos > 1 ? "move" : "moves");
    }
    const Canto& a = casadoprograma().cantos[primeiro];
    const Canto& b = variante.cantos[primeiro];
    frase.escrever(", corner %d from (%d, %d) to (%d, %d)", primeiro + 1, a.linha, a.coluna,
                   b.linha, b.coluna);
}

// Sums one Tracado field, chosen by member pointer, over every edge of the house.
std::int64_t somar(const Casa& casa, std::int64_t Tracado::*campo) {
    std::int64_t soma = 0;
    for (const Tracado& t : casa.arestas) soma += t.*campo;
    return soma;
}

// The edges of which not one sample landed in the picture, and the writes dropped besides.
void foradoquadro(Texto& frase) {
    int inteiras = 0;
    std::int64_t outras = 0;
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
        const Tracado& t = variante.arestas[a];
        // An edge is wholly outside where every one of its samples was dropped. An edge with no
        // samples counts too, since 0 equals 0.
        if (t.descartadas == t.amostras) {
            frase.escrever("%s%s", inteiras++ == 0 ? "; " : " and ", ARESTAS[a].nome);
        } else {
            outras += t.descartadas;
        }
    }
    if (inteiras > 0)
        frase.escrever(" %s wholly outside the picture", inteiras > 1 ? "fall" : "falls");
    if (outras > 0) {
        // The dropped writes of partly kept edges, called "other" only after a list of whole
        // edges.
        frase.escrever("%s%lld %s%s %s outside and %s dropped", inteiras > 0 ? ", and " : "; ",
                       static_cast<long long>(outras), inteiras > 0 ? "other " : "",
                       conforme(outras, "write", "writes"), conforme(outras, "falls", "fall"),
                       conforme(outras, "is", "are"));
    }
}

}  // namespace

std::size_t explicar(Escolha escolha, const Escolhas& escolhas, char* texto, std::size_t tamanho) {
    Texto frase(texto, tamanho);
    // An unswitched choice returns 0 before any drawing, and explicartudo takes that as nothing to
    // say.
    if (!trocada(escolha, escolhas)) return 0;
    // Redraws the house into variante, overwriting the previous choice's drawing. Every helper
    // below reads it.
    desenhar(sozinha(escolha, escolhas), variante);
    switch (escolha) {
        case Escolha::PI:
            frase.escrever("With the true π");
            cantosmovidos(frase);
            resultado(frase);
            break;
        case Escolha::ARREDONDAMENTO:
            frase.escrever("With floor instead of truncation toward zero,");
            cantosmovidos(frase);
            resultado(frase);
            break;
        case Escolha::PARAMETRO: {
            // Edge 0's sample counts stand for every segment's in the sentence.
            const std::int64_t antes = casadoprograma().arestas[0].amostras;
            const std::int64_t agora = variante.arestas[0].amostras;
            const std::int32_t mudaram = diferentes(variante.quadro, casadoprograma().quadro);
            frase.escrever(
                "With t in double precision each segment takes %lld samples instead of %lld",
                static_cast<long long>(agora), static_cast<long long>(antes));
            if (mudaram == 0) {
                frase.escrever(", and not one pixel changes: the same %d pixels",
                               casadoprograma().coloridos);
            } else {
                frase.escrever(", and ");
                pixels(frase, mudaram);
                frase.escrever(" %s", conforme(mudaram, "changes", "change"));
                resultado(frase);
            }
            break;
        }
        case Escolha::ENDERECAMENTO: {
            const std::int64_t escritas = somar(variante, &Tracado::amostras);
            const std::int64_t fora = somar(variante, &Tracado::descartadas);
            frase.escrever("With each row and column held to 0 to %d, ", LARGURA - 1);
            bool alem = true;
            // True only if every turned corner lies at column LARGURA or beyond.
            for (const Canto& canto : variante.cantos) alem = alem && canto.coluna >= LARGURA;
            if (fora == escritas && alem) {
                frase.escrever(
                    "the whole turned house lies past the right edge and every write is dropped");
            } else {
                frase.escrever("%lld of the %lld writes %s outside and %s dropped",
                               static_cast<long long>(fora), static_cast<long long>(escritas),
                               conforme(fora, "falls", "fall"), conforme(fora, "is", "are"));
            }
            resultado(frase);
            break;
        }
        case Escolha::ANGULO:
            frase.escrever("Turned %d° instead of %d°", escolhas.angulo, PROGRAMA.angulo);
            resultado(frase);
            foradoquadro(frase);
            break;
    }
    frase.escrever(".");
    return frase.usados();
}

std::size_t explicartudo(const Escolhas& escolhas, char* texto, std::size_t tamanho) {
    std::size_t usados = 0;
    for (const Opcao& o : OPCOES) {
        const Escolha escolha = o.escolha;
        // Stops once fewer than three bytes remain, leaving room for nothing more than a line feed
        // and NUL.
        if (usados + 2 >= tamanho) break;
        // explicar gets one byte less than is left, keeping room for the line feed. With 100 bytes
        // and 40 used, it is given 59.
        const std::size_t n = explicar(escolha, escolhas, texto + usados, tamanho - usados - 1);
        // Choices left as the program's add no line.
        if (n == 0) continue;
        usados += n;
        texto[usados++] = '\n';
        texto[usados] = '\0';
    }
    return usados;
}

}  // namespace modelo
