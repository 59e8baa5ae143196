// The committed figure, docs/figura.svg, held to the scene: each turned corner it shows,
// in its marks and in its table, is the one geometria turns and the program truncates,
// and its last panel's pixels are exactly the picture's coloured ones. (That it is the
// figure figura makes now is the test figura_documentada.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "casa.hpp"
#include "geometria.hpp"
#include "imagem.hpp"

namespace {

std::string figura() {
    std::ifstream arquivo(FIGURA_SVG, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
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
    const Ponto p = rotacionarPonto(CANTOS[i].linha, CANTOS[i].coluna, PIVO_COLUNA, PIVO_LINHA, ANGULO);
    return {p.y, p.x, static_cast<int>(std::trunc(p.y)), static_cast<int>(std::trunc(p.x))};
}

TEST(Figura, MarksEachTurnedCornerOnThePixelTheProgramDrawsItOn) {
    const std::string texto = figura();
    ASSERT_FALSE(texto.empty()) << FIGURA_SVG;
    const std::regex marca(R"re(<circle class="girado" data-canto="(\d+)" data-linha="(-?\d+)" data-coluna="(-?\d+)")re");
    int vistas = 0;
    for (auto m = std::sregex_iterator(texto.begin(), texto.end(), marca); m != std::sregex_iterator(); ++m) {
        const int canto = std::stoi((*m)[1]);
        ASSERT_TRUE(canto >= 1 && canto <= NUMERO_CANTOS) << canto;
        const Girado g = girado(canto - 1);
        EXPECT_EQ(std::stoi((*m)[2]), g.linha) << "corner " << canto;
        EXPECT_EQ(std::stoi((*m)[3]), g.coluna) << "corner " << canto;
        ++vistas;
    }
    EXPECT_EQ(vistas, NUMERO_CANTOS);
}

TEST(Figura, TabulatesEachTurnedCornerAsComputedAndAsTruncated) {
    const std::string texto = figura();
    // "N: (y, x) → (row, column)", the turned point in single precision to five places.
    const std::regex linha(R"re(class="girado">(\d+): \((-?[\d.]+), ?(-?[\d.]+)\) \xE2\x86\x92 \((-?\d+), ?(-?\d+)\)<)re");
    int vistas = 0;
    for (auto m = std::sregex_iterator(texto.begin(), texto.end(), linha); m != std::sregex_iterator(); ++m) {
        const int canto = std::stoi((*m)[1]);
        ASSERT_TRUE(canto >= 1 && canto <= NUMERO_CANTOS) << canto;
        const Girado g = girado(canto - 1);
        EXPECT_NEAR(std::stod((*m)[2]), g.y, 5e-6) << "corner " << canto;
        EXPECT_NEAR(std::stod((*m)[3]), g.x, 5e-6) << "corner " << canto;
        EXPECT_EQ(std::stoi((*m)[4]), g.linha) << "corner " << canto;
        EXPECT_EQ(std::stoi((*m)[5]), g.coluna) << "corner " << canto;
        ++vistas;
    }
    EXPECT_EQ(vistas, NUMERO_CANTOS);
}

TEST(Figura, ShowsExactlyThePicturesColouredPixels) {
    const std::string texto = figura();
    std::smatch caminho;
    ASSERT_TRUE(std::regex_search(texto, caminho, std::regex(R"re(<path id="pixels"[^>]* d="([^"]*)")re")));
    // Each run of a row: "Mcolumn rowhNv1h-Nz".
    std::set<std::pair<int, int>> mostrados;
    const std::string d = caminho[1];
    const std::regex corrida(R"re(M(\d+) (\d+)h(\d+)v1h-(\d+)z)re");
    std::size_t lidos = 0;
    for (auto m = std::sregex_iterator(d.begin(), d.end(), corrida); m != std::sregex_iterator(); ++m) {
        const int coluna = std::stoi((*m)[1]);
        const int linha = std::stoi((*m)[2]);
        ASSERT_EQ((*m)[3], (*m)[4]) << "a run that does not close on itself at " << linha << ", " << coluna;
        for (int n = 0; n < std::stoi((*m)[3]); ++n) {
            EXPECT_TRUE(mostrados.insert({linha, coluna + n}).second) << "twice: " << linha << ", " << coluna + n;
        }
        lidos += static_cast<std::size_t>(m->length());
    }
    EXPECT_EQ(lidos, d.size()) << "the path holds more than runs of pixels";

    limparimg();
    pintarcasa();
    std::set<std::pair<int, int>> coloridos;
    for (int linha = 0; linha < ALTURA; ++linha) {
        for (int coluna = 0; coluna < LARGURA; ++coluna) {
            if (img[linha][coluna][0] != 0 || img[linha][coluna][1] != 0 || img[linha][coluna][2] != 0) {
                coloridos.insert({linha, coluna});
            }
        }
    }
    EXPECT_EQ(coloridos.size(), 722U);
    EXPECT_EQ(mostrados, coloridos);
}

}  // namespace
