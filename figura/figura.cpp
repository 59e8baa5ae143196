// figura: writes to standard output an SVG figure of why casa's house comes out upside
// down, in three panels drawn from the program's own scene and code: the corners and
// edges as given; the corners turned about the pivot, past the picture's right edge,
// with their coordinates as geometria computes them and as they are truncated; and
// where the flat address writes those pixels, with the program's own picture. The
// README, the web page and the packages carry what it writes as docs/figura.svg.
//
//   figura [FILE]        (standard output without FILE)
#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "aparencia.hpp"
#include "corridas.hpp"
#include "desenho.hpp"
#include "imagem.hpp"

namespace {

// The figure's units, frame, text and palette, which the animation shares.
using namespace aparencia;

std::string svg;

void escrever(const char* formato, ...) {
    char linha[512];
    va_list argumentos;
    va_start(argumentos, formato);
    std::vsnprintf(linha, sizeof linha, formato, argumentos);
    va_end(argumentos);
    svg += linha;
}

// Where a point of the picture's plane, (linha, coluna), stands in a panel whose frame's
// top is at `topo`: at the middle of its pixel.
struct Lugar {
    double x;
    double y;
};
Lugar lugar(double linha, double coluna, int topo) {
    return {MARGEM + coluna + 0.5, topo + linha + 0.5};
}

void texto(double x, double y, const char* cor, const char* conteudo, const char* extra = "") {
    escrever("<text x=\"%.1f\" y=\"%.1f\" fill=\"%s\"%s>%s</text>\n", x, y, cor, extra, conteudo);
}

// The picture's frame, 256 × 256 pixels, with its rows and columns at the corners, and,
// where `largura` is more, the plane beyond the right edge, dashed.
void moldura(int topo, int largura) {
    if (largura > LARGURA) {
        escrever(
            "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"none\" stroke=\"%s\" "
            "stroke-dasharray=\"4 4\"/>\n",
            MARGEM + LARGURA, topo, largura - LARGURA, ALTURA, APAGADO);
        texto(MARGEM + LARGURA + 6, topo + ALTURA + LETRA, APAGADO, "past the right edge");
    }
    escrever("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\" stroke=\"%s\"/>\n",
             MARGEM, topo, LARGURA, ALTURA, PAINEL, APAGADO);
    texto(MARGEM, topo - 6, APAGADO, "0");
    char fim[16];
    std::snprintf(fim, sizeof fim, "%d", LARGURA - 1);
    texto(MARGEM + LARGURA, topo - 6, APAGADO, fim, " text-anchor=\"end\"");
}

// The six edges, straight between the corners given, in `cor`.
void arestas(const Canto (&cantos)[NUMERO_CANTOS], int topo, const char* cor,
             const char* extra = "") {
    for (const Aresta& aresta : ARESTAS) {
        const Lugar de = lugar(cantos[aresta.de].linha, cantos[aresta.de].coluna, topo);
        const Lugar ate = lugar(cantos[aresta.ate].linha, cantos[aresta.ate].coluna, topo);
        escrever(
            "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
            "stroke-width=\"1.5\"%s/>\n",
            de.x, de.y, ate.x, ate.y, cor, extra);
    }
}

// Each corner's number, as the code numbers them, beside it, on the side away from the
// corners that stand close by: AO_LADO is where the number's middle stands from the
// corner before the turn; after the turn (`girados`), it stands on the other side.
void numeros(const Canto (&cantos)[NUMERO_CANTOS], int topo, const char* classe, bool girados) {
    constexpr Lugar AO_LADO[NUMERO_CANTOS] = {{-14, 0},  {0, -14},  {14, 0}, {10, 16},
                                              {-12, 14}, {-10, 16}, {12, 14}};
    const double lado = girados ? -1 : 1;
    for (int i = 0; i < NUMERO_CANTOS; ++i) {
        const Lugar l = lugar(cantos[i].linha, cantos[i].coluna, topo);
        const bool fora = cantos[i].linha >= ALTURA || cantos[i].coluna >= LARGURA;
        escrever(
            "<circle class=\"%s\" data-canto=\"%d\" data-linha=\"%d\" data-coluna=\"%d\" "
            "cx=\"%.1f\" "
            "cy=\"%.1f\" r=\"3.5\" fill=\"%s\"/>\n",
            classe, i + 1, cantos[i].linha, cantos[i].coluna, l.x, l.y, fora ? DESTAQUE : TEXTO);
        // Room for any int, sign and all: at -O1 the compiler no longer sees that the
        // corner's number is 1 to 7, and warns that a narrower buffer may cut it.
        char numero[12];
        std::snprintf(numero, sizeof numero, "%d", i + 1);
        // 0.35 of the letter's height puts the digits' middle on the line.
        texto(l.x + lado * AO_LADO[i].x, l.y + lado * AO_LADO[i].y + 0.35 * LETRA, TEXTO, numero,
              " text-anchor=\"middle\"");
    }
}

void seta(Lugar de, Lugar ate) {
    escrever(
        "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"1.5\" "
        "marker-end=\"url(#ponta)\"/>\n",
        de.x, de.y, ate.x, ate.y, TEXTO);
}

// 1. The house as the tables give it, before the turn.
int paineldado(int topo) {
    texto(MARGEM, topo + LETRA, TEXTO, "1. As given: seven corners, six edges",
          " font-weight=\"bold\"");
    topo += 2 * ENTRELINHA + 8;
    moldura(topo, LARGURA);
    arestas(CANTOS, topo, AMARELO);
    numeros(CANTOS, topo, "dado", false);
    // Each corner as (row, column), beside the frame.
    const int x = MARGEM + LARGURA + 24;
    texto(x, topo + LETRA, APAGADO, "(row, column)");
    for (int i = 0; i < NUMERO_CANTOS; ++i) {
        char linha[64];
        std::snprintf(linha, sizeof linha, "%d: (%d, %d)", i + 1, CANTOS[i].linha,
                      CANTOS[i].coluna);
        texto(x, topo + LETRA + (i + 1) * ENTRELINHA, CANTOS[i].linha >= ALTURA ? DESTAQUE : TEXTO,
              linha, " font-family=\"monospace\"");
    }
    topo += ALTURA + 2 * ENTRELINHA;
    char nota[128];
    std::snprintf(nota, sizeof nota, "Corners 5 and 7 stand on row %d, just",
                  CANTOS[PE_PAREDE_ESQUERDA].linha);
    texto(MARGEM, topo, DESTAQUE, nota);
    std::snprintf(nota, sizeof nota, "below the last, %d: outside the picture.", ALTURA - 1);
    texto(MARGEM, topo + ENTRELINHA, DESTAQUE, nota);
    return topo + 2 * ENTRELINHA;
}

// 2. Each corner turned about the pivot, where the house lands: past the right edge.
int painelgirado(int topo, const Canto (&girados)[NUMERO_CANTOS], int largura) {
    char titulo[128];
    std::snprintf(titulo, sizeof titulo, "2. Turned %g\302\260 about the pivot",
                  static_cast<double>(ANGULO));
    texto(MARGEM, topo + LETRA, TEXTO, titulo, " font-weight=\"bold\"");
    char pivo[128];
    std::snprintf(pivo, sizeof pivo, "(row %d, column %d), with \317\200 = %g", PIVO_LINHA,
                  PIVO_COLUNA, PI);
    texto(MARGEM, topo + LETRA + ENTRELINHA, TEXTO, pivo);
    topo += 3 * ENTRELINHA;
    moldura(topo, largura);
    arestas(girados, topo, AMARELO);
    numeros(girados, topo, "girado", true);
    const Lugar p = lugar(PIVO_LINHA, PIVO_COLUNA, topo);
    escrever("<path d=\"M%.1f %.1fh12M%.1f %.1fv12\" stroke=\"%s\" stroke-width=\"2\"/>\n", p.x - 6,
             p.y, p.x, p.y - 6, DESTAQUE);
    texto(p.x - 10, p.y - 10, DESTAQUE, "pivot", " text-anchor=\"end\"");
    topo += ALTURA + 2 * ENTRELINHA + 8;
    // Each turned corner as geometria gives it, in single precision, and the pixel it is
    // truncated to.
    texto(MARGEM, topo, APAGADO, "(row, column) turned \342\206\222 truncated toward 0");
    for (int i = 0; i < NUMERO_CANTOS; ++i) {
        const Ponto girado = girar(CANTOS[i]);
        char linha[128];
        std::snprintf(linha, sizeof linha, "%d: (%.5f,%.5f) \342\206\222 (%d,%d)", i + 1,
                      static_cast<double>(girado.y), static_cast<double>(girado.x),
                      girados[i].linha, girados[i].coluna);
        texto(MARGEM, topo + (i + 1) * ENTRELINHA, TEXTO, linha,
              " font-family=\"monospace\" class=\"girado\"");
    }
    return topo + (NUMERO_CANTOS + 1) * ENTRELINHA;
}

// 3. Where the flat address writes those pixels, and the picture that comes out.
int painelescrito(int topo, const Canto (&girados)[NUMERO_CANTOS], int largura) {
    texto(MARGEM, topo + LETRA, TEXTO, "3. Written where the address falls",
          " font-weight=\"bold\"");
    texto(MARGEM, topo + LETRA + ENTRELINHA, TEXTO, "The picture is one run of bytes: a");
    texto(MARGEM, topo + LETRA + 2 * ENTRELINHA, TEXTO, "column of 256 or more goes on in the");
    texto(MARGEM, topo + LETRA + 3 * ENTRELINHA, TEXTO, "next row.");
    char regra[128];
    std::snprintf(regra, sizeof regra, "(row, column) \342\206\222 (row+1, column\342\210\222%d)",
                  LARGURA);
    texto(MARGEM, topo + LETRA + 4 * ENTRELINHA, AMARELO, regra, " font-family=\"monospace\"");
    topo += 6 * ENTRELINHA;
    moldura(topo, largura);
    // Where the turned house would be, and where two of its pixels are written: the top
    // of the roof, and the middle of a wall.
    arestas(girados, topo, AMARELO, " stroke-dasharray=\"3 3\" opacity=\"0.5\"");
    const Canto& cumeeira = girados[CUMEEIRA];
    const Canto parede = {
        (girados[TOPO_PAREDE_DIREITA].linha + girados[PE_PAREDE_DIREITA].linha) / 2,
        girados[PE_PAREDE_DIREITA].coluna};
    for (const Canto& de : {cumeeira, parede}) {
        seta(lugar(de.linha, de.coluna, topo), lugar(de.linha + 1, de.coluna - LARGURA, topo));
    }
    // The program's own picture: every coloured pixel, row by row in runs.
    limparimg();
    pintarcasa();
    // In the picture's own rows and columns, moved onto the frame.
    escrever(
        "<path id=\"pixels\" transform=\"translate(%d %d)\" fill=\"%s\" "
        "shape-rendering=\"crispEdges\" d=\"",
        MARGEM, topo, AMARELO);
    svg += corridas(ALTURA, LARGURA, [](std::int32_t linha, std::int32_t coluna) {
        return (img[linha][coluna][0] | img[linha][coluna][1] | img[linha][coluna][2]) != 0;
    });
    svg += "\"/>\n";
    topo += ALTURA + 2 * ENTRELINHA;
    texto(MARGEM, topo, TEXTO, "Upside down: the floor near the top,");
    texto(MARGEM, topo + ENTRELINHA, TEXTO, "the top of the roof at the bottom.");
    return topo + 2 * ENTRELINHA;
}

}  // namespace

int main(int argc, char** argv) {
    const CantosGirados giro = girarcantos();
    const auto& girados = giro.cantos;
    int direita = LARGURA;
    for (const Canto& girado : girados) direita = std::max(direita, girado.coluna + 24);

    int topo = 8;
    topo = paineldado(topo) + ENTRELINHA;
    topo = painelgirado(topo, girados, direita) + ENTRELINHA;
    topo = painelescrito(topo, girados, direita);
    const std::string corpo = svg;
    svg.clear();

    escrever(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d "
        "%d\" "
        "font-family=\"sans-serif\" font-size=\"%d\">\n",
        LARGURA_FIGURA, topo, LARGURA_FIGURA, topo, LETRA);
    escrever(
        "<title>Why casa's house is upside down</title>\n"
        "<desc>Three panels. 1: the house's seven corners and six edges as given, two corners one "
        "row past the picture. 2: every corner turned %g degrees about a pivot one column past "
        "the right edge; the house lands past the right edge, and each corner's turned "
        "coordinates are truncated. 3: the picture is one run of bytes, so a pixel at column %d "
        "or more is written one row down at column minus %d, and the house comes out upside "
        "down.</desc>\n",
        static_cast<double>(ANGULO), LARGURA, LARGURA);
    escrever(
        "<defs><marker id=\"ponta\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"8\" "
        "markerHeight=\"8\" orient=\"auto\"><path d=\"M0 0L10 5L0 10z\" "
        "fill=\"%s\"/></marker></defs>\n",
        TEXTO);
    escrever("<rect width=\"100%%\" height=\"100%%\" fill=\"%s\"/>\n", FUNDO);
    svg += corpo;
    svg += "</svg>\n";

    std::FILE* saida = argc > 1 ? std::fopen(argv[1], "wb") : stdout;
    if (saida == nullptr || std::fputs(svg.c_str(), saida) < 0 || std::fflush(saida) != 0) {
        std::perror(argc > 1 ? argv[1] : "figura");
        return 1;
    }
    return 0;
}
