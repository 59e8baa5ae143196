// The committed figure, docs/figura.svg, held to the scene: each turned corner it shows,
// in its marks and in its table, is the one geometria turns and the program truncates,
// and its last panel's pixels are exactly the picture's coloured ones; and to the web
// page's palette, every colour it is drawn in. (That it is the figure figura makes now is
// the test figura_documentada.) And what the documents and the page say of the turn, its
// angle and the columns the turned house lands in, held to the model of the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "desenho.hpp"
#include "geometria.hpp"
#include "imagem.hpp"
#include "modelo.hpp"

namespace {

std::string lertudo(const char* caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

std::string figura() {
    return lertudo(FIGURA_SVG);
}

// A CSS or SVG colour, #rgb, #rrggbb or rgb(r g b) / rgb(r,g,b), as #rrggbb; "" if it is
// none of them.
std::string cor(std::string texto) {
    const auto hexadecimal = [&texto] {
        return texto.find_first_not_of("0123456789abcdef", 1) == std::string::npos;
    };
    if (texto.size() == 4 && texto[0] == '#' && hexadecimal()) {
        return {'#', texto[1], texto[1], texto[2], texto[2], texto[3], texto[3]};
    }
    if (texto.size() == 7 && texto[0] == '#' && hexadecimal()) return texto;
    int r = -1, g = -1, b = -1, lidos = 0;
    std::replace(texto.begin(), texto.end(), ',', ' ');
    if (std::sscanf(texto.c_str(), "rgb(%d %d %d)%n", &r, &g, &b, &lidos) == 3 &&
        static_cast<std::size_t>(lidos) == texto.size() && r >= 0 && g >= 0 && b >= 0 && r < 256 &&
        g < 256 && b < 256) {
        char hexa[8];
        std::snprintf(hexa, sizeof hexa, "#%02x%02x%02x", r, g, b);
        return hexa;
    }
    return "";
}

// What follows each `marca` in `texto`, to the end of the text.
std::vector<const char*> depoisde(const std::string& texto, const std::string& marca) {
    std::vector<const char*> lugares;
    for (auto onde = texto.find(marca); onde != std::string::npos;
         onde = texto.find(marca, onde + 1)) {
        lugares.push_back(texto.c_str() + onde + marca.size());
    }
    return lugares;
}

// The corner turned as the program turns it, straight from geometria, and the pixel
// that truncation toward zero gives.
struct Girado {
    float y;
    float x;
    int linha;
    int coluna;
};
Girado girado(int i) {
    const Ponto p =
        rotacionarPonto(CANTOS[i].linha, CANTOS[i].coluna, PIVO_COLUNA, PIVO_LINHA, ANGULO);
    return {p.y, p.x, static_cast<int>(std::trunc(p.y)), static_cast<int>(std::trunc(p.x))};
}

TEST(Figura, MarksEachTurnedCornerOnThePixelTheProgramDrawsItOn) {
    const std::string texto = figura();
    ASSERT_FALSE(texto.empty()) << FIGURA_SVG;
    const auto marcas = depoisde(texto, R"(<circle class="girado" data-canto=")");
    EXPECT_EQ(marcas.size(), static_cast<std::size_t>(NUMERO_CANTOS));
    for (const char* marca : marcas) {
        int canto = 0, linha = 0, coluna = 0;
        ASSERT_EQ(
            std::sscanf(marca, R"(%d" data-linha="%d" data-coluna="%d")", &canto, &linha, &coluna),
            3)
            << std::string(marca, 60);
        ASSERT_TRUE(canto >= 1 && canto <= NUMERO_CANTOS) << canto;
        const Girado g = girado(canto - 1);
        EXPECT_EQ(linha, g.linha) << "corner " << canto;
        EXPECT_EQ(coluna, g.coluna) << "corner " << canto;
    }
}

TEST(Figura, TabulatesEachTurnedCornerAsComputedAndAsTruncated) {
    // "N: (y,x) → (row,column)", the turned point in single precision to five places.
    const auto linhas = depoisde(figura(), R"(class="girado">)");
    EXPECT_EQ(linhas.size(), static_cast<std::size_t>(NUMERO_CANTOS));
    for (const char* linha : linhas) {
        int canto = 0, truncada = 0, coluna = 0;
        double y = 0, x = 0;
        char fim = 0;
        ASSERT_EQ(std::sscanf(linha, "%d: (%lf,%lf) \xE2\x86\x92 (%d,%d)%c", &canto, &y, &x,
                              &truncada, &coluna, &fim),
                  6)
            << std::string(linha, 60);
        EXPECT_EQ(fim, '<') << std::string(linha, 60);
        ASSERT_TRUE(canto >= 1 && canto <= NUMERO_CANTOS) << canto;
        const Girado g = girado(canto - 1);
        EXPECT_NEAR(y, g.y, 5e-6) << "corner " << canto;
        EXPECT_NEAR(x, g.x, 5e-6) << "corner " << canto;
        EXPECT_EQ(truncada, g.linha) << "corner " << canto;
        EXPECT_EQ(coluna, g.coluna) << "corner " << canto;
    }
}

TEST(Figura, ShowsExactlyThePicturesColouredPixels) {
    const std::string texto = figura();
    const auto caminhos = depoisde(texto, R"(<path id="pixels")");
    ASSERT_EQ(caminhos.size(), 1U);
    const std::string resto = caminhos[0];
    const auto d = resto.find(R"( d=")");
    ASSERT_NE(d, std::string::npos);
    // Each run of a row: "Mcolumn rowhNv1h-Nz", to the path's closing quote.
    std::set<std::pair<int, int>> mostrados;
    const char* p = resto.c_str() + d + 4;
    while (*p != '"') {
        int coluna = 0, linha = 0, n = 0, volta = 0, lidos = 0;
        ASSERT_EQ(std::sscanf(p, "M%d %dh%dv1h-%dz%n", &coluna, &linha, &n, &volta, &lidos), 4)
            << "not a run of pixels: " << std::string(p, 20);
        ASSERT_EQ(n, volta) << "a run that does not close on itself at " << linha << ", " << coluna;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(mostrados.insert({linha, coluna + i}).second)
                << "twice: " << linha << ", " << coluna + i;
        }
        p += lidos;
    }

    limparimg();
    pintarcasa();
    std::set<std::pair<int, int>> coloridos;
    for (int linha = 0; linha < ALTURA; ++linha) {
        for (int coluna = 0; coluna < LARGURA; ++coluna) {
            if (img[linha][coluna][0] != 0 || img[linha][coluna][1] != 0 ||
                img[linha][coluna][2] != 0) {
                coloridos.insert({linha, coluna});
            }
        }
    }
    EXPECT_EQ(coloridos.size(), 722U);
    EXPECT_EQ(mostrados, coloridos);
}

TEST(Figura, IsDrawnInThePagesPaletteAndItsHouseInTheProgramsColour) {
    // The palette: the custom properties of the page's :root that are colours.
    const std::string estilo = lertudo(ESTILO_CSS);
    const auto raiz = estilo.find(":root {");
    ASSERT_NE(raiz, std::string::npos) << ESTILO_CSS;
    const std::string propriedades = estilo.substr(raiz, estilo.find('}', raiz) - raiz);
    std::set<std::string> paleta;
    for (const char* p : depoisde(propriedades, ": ")) {
        const std::string valor(p, std::strchr(p, ';') == nullptr ? p : std::strchr(p, ';'));
        if (!cor(valor).empty()) paleta.insert(cor(valor));
    }
    char casa[8];
    std::snprintf(casa, sizeof casa, "#%02x%02x%02x", VERMELHO, VERDE, AZUL);
    EXPECT_TRUE(paleta.count(casa)) << "the page's palette has not the house's " << casa;

    const std::string texto = figura();
    std::set<std::string> usadas;
    for (const char* atributo : {" fill=\"", " stroke=\""}) {
        for (const char* p : depoisde(texto, atributo)) {
            const std::string valor(p, std::strchr(p, '"'));
            if (valor == "none") continue;
            const std::string c = cor(valor);
            EXPECT_FALSE(c.empty()) << "not a colour: " << atributo << valor;
            EXPECT_TRUE(paleta.count(c))
                << atributo << valor << " is not a colour of the page's palette";
            usadas.insert(c);
        }
    }
    EXPECT_TRUE(usadas.count(casa)) << "the figure's house is not in the program's colour";
    EXPECT_GE(usadas.size(), 5U);
}

// The text of a document with every run of white space, line ends included, as one space.
std::string semquebras(const std::string& texto) {
    std::string uma;
    for (const char c : texto) {
        const bool espaco = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!espaco) {
            uma += c;
        } else if (uma.empty() || uma.back() != ' ') {
            uma += ' ';
        }
    }
    return uma;
}

// The whole number at the start of `p`, and where it ends; -1 if there is none.
long numero(const char*& p) {
    if (*p < '0' || *p > '9') return -1;
    long valor = 0;
    for (; *p >= '0' && *p <= '9'; ++p) valor = valor * 10 + (*p - '0');
    return valor;
}

// Every document that says how the house is turned says what the model does at the
// program's choices: "turned N degrees" and "columns A to B" (where the turned corners
// land), wherever either stands, and each at least as often as a table row asks.
TEST(Figura, TheDocumentsSayTheTurnAsTheModelDoesIt) {
    const modelo::Casa& casa = modelo::casadoprograma();
    std::int32_t primeira = casa.cantos[0].coluna;
    std::int32_t ultima = primeira;
    for (const auto& canto : casa.cantos) {
        primeira = std::min(primeira, canto.coluna);
        ultima = std::max(ultima, canto.coluna);
    }
    ASSERT_GE(primeira, LARGURA) << "the model's turned house is not past the right edge";
    const long angulo = modelo::PROGRAMA.angulo;

    struct Documento {
        const char* caminho;
        int giros;    // how many times at least it says "turned N degrees"
        int colunas;  // and "columns A to B"
    };
    const Documento documentos[] = {
        {"README.md", 2, 1},   {"web/index.html", 2, 1}, {"docs/figura.svg", 1, 0},
        {"docs/casa.1", 1, 0}, {"npm/README.md", 1, 0},
    };
    for (const Documento& d : documentos) {
        SCOPED_TRACE(d.caminho);
        const std::string texto =
            semquebras(lertudo((std::string(RAIZ_FONTE) + "/" + d.caminho).c_str()));
        ASSERT_FALSE(texto.empty());
        int giros = 0;
        for (const char* p : depoisde(texto, "turned ")) {
            const long n = numero(p);
            if (n < 0 || std::strncmp(p, " degrees", 8) != 0) continue;
            EXPECT_EQ(n, angulo) << "it says the house is turned " << n << " degrees";
            ++giros;
        }
        int colunas = 0;
        for (const char* p : depoisde(texto, "columns ")) {
            const long a = numero(p);
            if (a < 0 || std::strncmp(p, " to ", 4) != 0) continue;
            p += 4;
            const long b = numero(p);
            EXPECT_EQ(a, primeira) << "it says columns " << a << " to " << b;
            EXPECT_EQ(b, ultima) << "it says columns " << a << " to " << b;
            ++colunas;
        }
        EXPECT_GE(giros, d.giros) << "it no longer says how far the house is turned";
        EXPECT_GE(colunas, d.colunas) << "it no longer says where the turned house lands";
    }
}

}  // namespace
