// casa-modelo animacao FILE: the model's drawing of the program's house as an animated
// SVG, for the README and the packages: the pen going along the turned house past the
// picture's right edge, an arrow from the point each sample aims at to the pixel its
// write lands on, one row down, and the picture filling as it goes. Each frame shows one
// sample, evenly spaced through the drawing, and then the last, held: the picture's
// pixels appear at the frame of the first sample that lands on them. SMIL, discrete,
// looping, so that it plays where the SVG is shown as an image; without animation it
// shows the last frame, the finished picture.
#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "aparencia.hpp"
#include "corridas.hpp"
#include "cronologia.hpp"
#include "modelo.hpp"
#include "subcomandos.hpp"

namespace {

// The frames: QUADROS samples evenly spaced from the first, then the last. Time is cut
// into TEMPOS equal steps of the loop's DURACAO: frame k shows at step k, and the last
// frame holds the steps left, so that the finished picture stays a while before the
// loop starts again.
constexpr int QUADROS = 160;
constexpr int TODOS_QUADROS = QUADROS + 1;
constexpr int TEMPOS = 200;
constexpr const char* DURACAO = "10s";
static_assert(TEMPOS > TODOS_QUADROS, "the last frame needs steps of its own to hold");

// The figure's look (corridas/aparencia.hpp), and the animation's own top margin.
using namespace aparencia;
constexpr int TOPO = 100;

std::string svg;
// One animation's values and key times, made again for each.
std::string valores;
std::string tempos;

// Each frame's sample, whole.
modelo::Momento momentos[TODOS_QUADROS];
// The frame each pixel appears at, -1 for a pixel no sample lands on.
std::int16_t quadroDoPixel[ALTURA][LARGURA];

void escrever(const char* formato, ...) {
    char linha[512];
    va_list argumentos;
    va_start(argumentos, formato);
    std::vsnprintf(linha, sizeof linha, formato, argumentos);
    va_end(argumentos);
    svg += linha;
}

std::int32_t amostradoquadro(int quadro, std::int32_t total) {
    if (quadro == QUADROS) return total - 1;
    return static_cast<std::int32_t>(std::int64_t{quadro} * total / QUADROS);
}

int quadrodotempo(int tempo) {
    return std::min(tempo, QUADROS);
}

// A point of the plane, (linha, coluna), in the figure: the picture's pixel (r, c) is the
// square from (MARGEM + c, TOPO + r), so a point lies in the pixel it is truncated to.
double xdacoluna(double coluna) {
    return MARGEM + coluna;
}
double ydalinha(double linha) {
    return TOPO + linha;
}

// The <animate> of `atributo`, whose value at each step of time `valor(tempo, texto,
// tamanho)` writes: discrete, a value and its key time wherever it changes; nothing
// where it never does.
template <typename Valor>
void animar(const char* atributo, Valor valor) {
    valores.clear();
    tempos.clear();
    char atual[32];
    char anterior[32] = "";
    int mudancas = 0;
    for (int tempo = 0; tempo < TEMPOS; ++tempo) {
        valor(tempo, atual, sizeof atual);
        if (tempo > 0 && std::strcmp(atual, anterior) == 0) continue;
        if (tempo > 0) {
            valores += ';';
            tempos += ';';
        }
        valores += atual;
        char chave[16];
        std::snprintf(chave, sizeof chave, "%g", static_cast<double>(tempo) / TEMPOS);
        tempos += chave;
        std::memcpy(anterior, atual, sizeof anterior);
        ++mudancas;
    }
    if (mudancas == 1) return;
    svg += "<animate attributeName=\"";
    svg += atributo;
    svg += "\" values=\"";
    svg += valores;
    svg += "\" keyTimes=\"";
    svg += tempos;
    svg += "\" dur=\"";
    svg += DURACAO;
    svg += "\" calcMode=\"discrete\" repeatCount=\"indefinite\"/>";
}

// What changes from frame to frame, a number of it: `numero(quadro)` at each step.
template <typename Numero>
void animarnumero(const char* atributo, Numero numero) {
    animar(atributo, [&](int tempo, char* texto, std::size_t tamanho) {
        std::snprintf(texto, tamanho, "%.2f", numero(quadrodotempo(tempo)));
    });
}

// Shown from frame `de` to frame `ate`, both included: at the steps they show.
void mostrar(const char* atributo, const char* sim, const char* nao, int de, int ate) {
    animar(atributo, [&](int tempo, char* texto, std::size_t tamanho) {
        const int quadro = quadrodotempo(tempo);
        std::snprintf(texto, tamanho, "%s", quadro >= de && quadro <= ate ? sim : nao);
    });
}

void texto(double x, double y, const char* cor, const char* conteudo, const char* extra = "") {
    escrever("<text x=\"%.1f\" y=\"%.1f\" fill=\"%s\"%s>%s</text>\n", x, y, cor, extra, conteudo);
}

// Each pixel's frame: that of the first sample landing on it.
void marcarpixels(const modelo::Cronologia& c) {
    std::fill(&quadroDoPixel[0][0], &quadroDoPixel[0][0] + ALTURA * LARGURA, std::int16_t{-1});
    std::int32_t n = 0;
    for (int q = 0; q < TODOS_QUADROS; ++q) {
        for (const std::int32_t ate = amostradoquadro(q, c.total); n <= ate; ++n) {
            const std::int32_t p = c.pousos[n];
            if (p >= 0 && quadroDoPixel[p / LARGURA][p % LARGURA] < 0) {
                quadroDoPixel[p / LARGURA][p % LARGURA] = static_cast<std::int16_t>(q);
            }
        }
    }
}

// The plane: the picture's area, its right edge and the plane past it, with the turned
// house's edges, each drawn solid while the pen is on it.
void plano(const modelo::Cronologia& c) {
    const modelo::Casa& casa = modelo::casadoprograma();
    int direita = LARGURA;
    for (const Canto& canto : casa.cantos) direita = std::max(direita, canto.coluna + 24);
    escrever(
        "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"none\" stroke=\"%s\" "
        "stroke-dasharray=\"4 4\"/>\n",
        MARGEM + LARGURA, TOPO, direita - LARGURA, ALTURA, APAGADO);
    texto(MARGEM + LARGURA + 6, TOPO + ALTURA + LETRA, APAGADO, "past the right edge");
    escrever("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\" stroke=\"%s\"/>\n",
             MARGEM, TOPO, LARGURA, ALTURA, PAINEL, APAGADO);
    escrever("<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"%s\" stroke-width=\"2\"/>\n",
             MARGEM + LARGURA, TOPO, MARGEM + LARGURA, TOPO + ALTURA, DESTAQUE);
    texto(MARGEM, TOPO - 6, APAGADO, "0");
    char fim[16];
    std::snprintf(fim, sizeof fim, "%d", LARGURA - 1);
    texto(MARGEM + LARGURA, TOPO - 6, APAGADO, fim, " text-anchor=\"end\"");
    texto(MARGEM + LARGURA + 6, TOPO - 6, DESTAQUE, "right edge");

    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
        const Canto& de = casa.cantos[ARESTAS[a].de];
        const Canto& ate = casa.cantos[ARESTAS[a].ate];
        escrever(
            "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
            "stroke-width=\"1.5\" stroke-dasharray=\"3 3\" opacity=\"0.5\"/>\n",
            xdacoluna(de.coluna), ydalinha(de.linha), xdacoluna(ate.coluna), ydalinha(ate.linha),
            AMARELO);
    }
    // The edge the pen is on, solid over its dashes.
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
        const Canto& de = casa.cantos[ARESTAS[a].de];
        const Canto& ate = casa.cantos[ARESTAS[a].ate];
        int primeiro = TODOS_QUADROS;
        int ultimo = -1;
        for (int q = 0; q < TODOS_QUADROS; ++q) {
            const std::int32_t n = amostradoquadro(q, c.total);
            if (n >= c.inicio[a] && n < c.inicio[a + 1]) {
                primeiro = std::min(primeiro, q);
                ultimo = q;
            }
        }
        escrever(
            "<line class=\"aresta\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
            "stroke-width=\"1.5\" opacity=\"%d\">",
            xdacoluna(de.coluna), ydalinha(de.linha), xdacoluna(ate.coluna), ydalinha(ate.linha),
            AMARELO, ultimo == QUADROS ? 1 : 0);
        mostrar("opacity", "1", "0", primeiro, ultimo);
        svg += "</line>\n";
    }
}

// The picture: its pixels in groups, each shown from the frame it appears at.
void pixels() {
    escrever(
        "<g id=\"pixels\" transform=\"translate(%d %d)\" fill=\"%s\" "
        "shape-rendering=\"crispEdges\">\n",
        MARGEM, TOPO, AMARELO);
    for (int q = 0; q < TODOS_QUADROS; ++q) {
        const std::string d =
            corridas(ALTURA, LARGURA, [q](std::int32_t linha, std::int32_t coluna) {
                return quadroDoPixel[linha][coluna] == q;
            });
        if (d.empty()) continue;
        svg += "<path d=\"";
        svg += d;
        svg += "\">";
        mostrar("opacity", "1", "0", q, QUADROS);
        svg += "</path>\n";
    }
    svg += "</g>\n";
}

// The pen at each frame's point, and the arrow from it to where its write lands: the
// landed pixel's middle, or the pen itself where the write is dropped.
void pena() {
    const auto pousox = [](int q) {
        const modelo::Amostra& a = momentos[q].amostra;
        return a.caiu < 0 ? xdacoluna(a.coluna)
                          : xdacoluna(static_cast<double>(a.caiu % LARGURA) + 0.5);
    };
    const auto pousoy = [](int q) {
        const modelo::Amostra& a = momentos[q].amostra;
        return a.caiu < 0 ? ydalinha(a.linha)
                          : ydalinha(static_cast<double>(a.caiu / LARGURA) + 0.5);
    };
    const auto penax = [](int q) { return xdacoluna(momentos[q].amostra.coluna); };
    const auto penay = [](int q) { return ydalinha(momentos[q].amostra.linha); };
    escrever(
        "<line id=\"pouso\" x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\" "
        "stroke-width=\"1.5\" marker-end=\"url(#ponta)\">",
        penax(QUADROS), penay(QUADROS), pousox(QUADROS), pousoy(QUADROS), TEXTO);
    animarnumero("x1", penax);
    animarnumero("y1", penay);
    animarnumero("x2", pousox);
    animarnumero("y2", pousoy);
    svg += "</line>\n";
    escrever("<circle id=\"pena\" cx=\"%.2f\" cy=\"%.2f\" r=\"3.5\" fill=\"%s\">", penax(QUADROS),
             penay(QUADROS), DESTAQUE);
    animarnumero("cx", penax);
    animarnumero("cy", penay);
    svg += "</circle>\n";
}

// Each frame's words: its sample, the pixels lit, and the edge the pen is on.
void legendas() {
    escrever("<g id=\"legendas\" fill=\"%s\">\n", TEXTO);
    for (int q = 0; q < TODOS_QUADROS; ++q) {
        const modelo::Momento& m = momentos[q];
        escrever(
            "<text x=\"%d\" y=\"%d\"%s>Sample %d of %d: %d %s lit<tspan x=\"%d\" dy=\"%d\" "
            "fill=\"%s\">on %s</tspan>",
            MARGEM, TOPO + ALTURA + 2 * ENTRELINHA, q == QUADROS ? "" : " visibility=\"hidden\"",
            m.numero, m.total, m.acesos, m.acesos == 1 ? "pixel" : "pixels", MARGEM, ENTRELINHA,
            APAGADO, ARESTAS[m.aresta].nome);
        mostrar("visibility", "visible", "hidden", q, q);
        svg += "</text>\n";
    }
    svg += "</g>\n";
}

}  // namespace

int ferramenta::animacao(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "casa-modelo: animacao takes one file\n");
        return 2;
    }
    const modelo::Cronologia& c = modelo::cronologia(modelo::PROGRAMA);
    for (int q = 0; q < TODOS_QUADROS; ++q) {
        modelo::momento(modelo::PROGRAMA, amostradoquadro(q, c.total), momentos[q]);
    }
    marcarpixels(c);

    const int altura = TOPO + ALTURA + 3 * ENTRELINHA + 8;
    svg.clear();
    escrever(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d "
        "%d\" font-family=\"sans-serif\" font-size=\"%d\">\n",
        LARGURA_FIGURA, altura, LARGURA_FIGURA, altura, LETRA);
    escrever(
        "<title>casa drawing its house, sample by sample</title>\n"
        "<desc>An animation of the drawing, in %d frames: a pen goes along the house's edges, "
        "turned past the picture's right edge, and an arrow goes from each point it aims at to "
        "the pixel that is written, one row down and %d columns to the left, where the picture "
        "fills upside down, pixel by pixel, until all %d are lit.</desc>\n",
        TODOS_QUADROS, LARGURA, momentos[QUADROS].acesos);
    escrever(
        "<defs><marker id=\"ponta\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"8\" "
        "markerHeight=\"8\" orient=\"auto\"><path d=\"M0 0L10 5L0 10z\" "
        "fill=\"%s\"/></marker></defs>\n",
        TEXTO);
    escrever("<rect width=\"100%%\" height=\"100%%\" fill=\"%s\"/>\n", FUNDO);
    texto(MARGEM, 8 + LETRA, TEXTO, "Drawn sample by sample", " font-weight=\"bold\"");
    char regra[128];
    std::snprintf(regra, sizeof regra, "(row, column) \342\206\222 (row+1, column\342\210\222%d)",
                  LARGURA);
    texto(MARGEM, 8 + LETRA + ENTRELINHA, AMARELO, regra, " font-family=\"monospace\"");
    plano(c);
    pixels();
    pena();
    legendas();
    svg += "</svg>\n";

    std::FILE* arquivo = std::fopen(argv[0], "wb");
    if (arquivo == nullptr) {
        std::perror(argv[0]);
        return 1;
    }
    // Closed whether or not the write went through.
    const bool escrito = std::fputs(svg.c_str(), arquivo) >= 0;
    if (std::fclose(arquivo) != 0 || !escrito) {
        std::perror(argv[0]);
        return 1;
    }
    return 0;
}
