// The story of a pixel: told of the drawing kept for the choices (registro.hpp), whose
// samples were noted on the pixels they landed on; the edges that landed on this pixel
// are drawn again, with the same code, to find their samples on it.
#include "historia.hpp"

#include <cmath>

#include "registro.hpp"

namespace modelo {

namespace {

using namespace interno;

// One edge drawn again: its samples that land on one pixel.
struct Seguidor final : Observador {
    // The pixel's number, row * LARGURA + column, compared with each sample's caiu; a dropped
    // write has caiu -1, so it never matches a pixel of the picture.
    std::int64_t alvo = 0;
    Escrita escrita{};

    void segmento(std::size_t /*aresta*/) override {}
    void amostra(const Amostra& amostra) override {
        if (amostra.caiu != alvo) return;
        // quantas still 0 means this is the first sample on the pixel, so it alone is kept whole,
        // with its index as primeira.
        if (escrita.quantas == 0) {
            escrita.primeira = amostra.indice;
            escrita.amostra = amostra;
        }
        // Samples arrive in index order, so ultima ends on the last that landed here and quantas
        // counts them all.
        escrita.ultima = amostra.indice;
        ++escrita.quantas;
    }
};

Escrita seguir(std::size_t aresta, std::int64_t alvo) {
    Seguidor seguidor;
    seguidor.alvo = alvo;
    seguidor.escrita.aresta = aresta;
    // The edge is drawn again with the seguidor told of each sample; the total it returns is what
    // quantas is counted out of.
    seguidor.escrita.amostras = redesenhar(aresta, seguidor).amostras;
    return seguidor.escrita;
}

// The lit pixel nearest to (linha, coluna), on equal distances the first in the picture's
// order, searched row by row away from its own, up to the nearest found so far; -1 where
// no pixel is lit.
std::int32_t maisproximo(const Registro& registro, std::int32_t linha, std::int32_t coluna,
                         std::int64_t& melhor) {
    std::int32_t achado = -1;
    melhor = -1;
    // Rows are visited by distance d from the asked row. Any pixel in a row d away is at least d
    // squared away, so once d * d passes the best found no later row can be nearer. For example, a
    // best of 4 still lets d = 2 be searched for ties, and stops at d = 3.
    for (std::int32_t d = 0; d < ALTURA; ++d) {
        if (melhor >= 0 && std::int64_t{d} * d > melhor) break;
        const std::int32_t linhas[] = {linha - d, linha + d};
        // At d = 0 both entries are the same row, so it is searched once.
        for (int j = 0; j < (d == 0 ? 1 : 2); ++j) {
            const std::int32_t l = linhas[j];
            if (l < 0 || l >= ALTURA) continue;
            // inicio[l] to inicio[l + 1] is row l's run in acesos, which holds the lit pixels by
            // number.
            for (std::int32_t i = registro.inicio[l]; i < registro.inicio[l + 1]; ++i) {
                const std::int32_t p = registro.acesos[i];
                // In 64 bits, so that the squares cannot overflow.
                const std::int64_t dl = l - linha;
                const std::int64_t dc = p % LARGURA - coluna;
                const std::int64_t q = dl * dl + dc * dc;
                // On a tie the smaller pixel number wins. From (5, 5), the pixels (5, 3) and (5,
                // 7) are both 4 away, and (5, 3) is kept.
                if (melhor < 0 || q < melhor || (q == melhor && p < achado)) {
                    melhor = q;
                    achado = p;
                }
            }
        }
    }
    return achado;
}

// Adds one Tracado field, chosen by member pointer, over every edge of the kept drawing.
std::int64_t somar(const Registro& registro, std::int64_t Tracado::*campo) {
    std::int64_t soma = 0;
    for (const Tracado& t : registro.casa.arestas) soma += t.*campo;
    return soma;
}

}  // namespace

bool historia(const Escolhas& escolhas, std::int32_t linha, std::int32_t coluna,
              Historia& contada) {
    // Out of the picture, it returns before anything is drawn or written, so `contada` is left as
    // it was.
    if (linha < 0 || linha >= ALTURA || coluna < 0 || coluna >= LARGURA) return false;
    const Registro& registro = registrar(escolhas);
    contada = {};
    contada.linha = linha;
    contada.coluna = coluna;
    contada.escolhas = escolhas;
    contada.amostras = somar(registro, &Tracado::amostras);
    contada.descartadas = somar(registro, &Tracado::descartadas);
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) contada.lugares[a] = registro.lugares[a];
    // A pointer into the kept drawing, not a copy: it holds only while the same choices stay
    // drawn.
    contada.arestas = registro.arestas;
    const ConjuntoArestas aqui = registro.arestas[linha][coluna];
    // Edges are visited in ARESTAS order, so escritas come out in drawing order and each edge
    // appears at most once.
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
        if ((aqui & soaresta(a)) == 0) continue;
        contada.escritas[contada.quantasEscritas++] =
            seguir(a, std::int64_t{linha} * LARGURA + coluna);
    }
    // contadas is the set of edges the story tells of, and historiajson's trail is drawn from it.
    contada.contadas = aqui;
    if (aqui != 0) return true;

    std::int64_t quadrado = 0;
    const std::int32_t p = maisproximo(registro, linha, coluna, quadrado);
    if (p < 0) return true;
    // The lowest set bit of the nearest pixel is the first edge in drawing order whose samples
    // landed there.
    std::size_t a = 0;
    while ((registro.arestas[p / LARGURA][p % LARGURA] & soaresta(a)) == 0) ++a;
    contada.temProxima = true;
    contada.proxima = {a, registro.primeira[p / LARGURA][p % LARGURA], p / LARGURA, p % LARGURA,
                       std::sqrt(static_cast<double>(quadrado))};
    // For a black pixel the story tells of that one edge, so the trail shows only its pixels.
    contada.contadas = soaresta(a);
    return true;
}

namespace {

using namespace interno;

void aresta(Texto& frase, const Historia& contada, std::size_t a) {
    nomeararesta(frase, contada.lugares[a], a);
}

void contarescrita(Texto& frase, const Historia& contada, const Escrita& e) {
    frase.escrever("On %s, ", ARESTAS[e.aresta].nome);
    // A single sample gets its own wording. Otherwise the span from first to last is given.
    if (e.quantas == 1) {
        frase.escrever("one of its %lld samples (numbered from 0) lands on it: sample %d",
                       static_cast<long long>(e.amostras), e.primeira);
    } else {
        frase.escrever(
            "%d of its %lld samples (numbered from 0) land on it, from sample %d to "
            "sample %d",
            e.quantas, static_cast<long long>(e.amostras), e.primeira, e.ultima);
    }
    // fim closes the sentence, so the sample's detail starts a line of its own.
    fim(frase);
    frase.escrever("Sample %d has ", e.primeira);
    contaramostra(frase, contada.escolhas.parametro, e.amostra);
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
            // The distance is written as its shortest decimal at 53 bits, a double's precision.
            curto(frase, p.distancia, 53);
            // "pixel" is used only for a distance of exactly 1.
            frase.escrever(" %s away: sample %d of ", p.distancia == 1 ? "pixel" : "pixels",
                           p.amostra);
            aresta(frase, contada, p.aresta);
            frase.escrever(" lands there");
        }
        fim(frase);
        return frase.usados();
    }
    frase.escrever("is lit by ");
    // The count is given only where more than one edge lit it.
    if (contada.quantasEscritas > 1) frase.escrever("%d edges: ", int(contada.quantasEscritas));
    for (std::size_t i = 0; i < contada.quantasEscritas; ++i) {
        // With three edges this gives "A, B and C": a comma before each later edge, and " and "
        // before the last.
        if (i > 0) frase.escrever(i + 1 == contada.quantasEscritas ? " and " : ", ");
        aresta(frase, contada, contada.escritas[i].aresta);
    }
    fim(frase);
    // Each edge then gets its own sentences, in the same order as the list.
    for (std::size_t i = 0; i < contada.quantasEscritas; ++i)
        contarescrita(frase, contada, contada.escritas[i]);
    return frase.usados();
}

}  // namespace modelo
