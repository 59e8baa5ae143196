// The story of a pixel, held to the model's picture at the program's choices and at each
// of the README's "What if" examples, pixel by pixel; its accounting closed over the whole
// picture; its drawing drawn anew when one choice alone changes; and a table of pixels
// whose numbers are worked out here from the scene's turned corners and the segment's
// formula, sample by sample, not taken from the model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "curto.hpp"
#include "escolhas.hpp"
#include "historia.hpp"
#include "json.hpp"
#include "modelo.hpp"

namespace {

// The builds for the other Linux processors, whose tests run under qemu's emulation,
// sweep the picture at the program's choices alone (CASA_VARREDURA_DO_PROGRAMA): what the
// sweep adds at each example is the story's accounting, integers over the model's own
// drawing, told by the same compiled code that drew it; the native builds and
// WebAssembly sweep every example.
#ifdef CASA_VARREDURA_DO_PROGRAMA
constexpr bool SO_DO_PROGRAMA = true;
#else
constexpr bool SO_DO_PROGRAMA = false;
#endif

// The program's choices and each example value of the table of choices.
std::vector<modelo::Escolhas> escolhasdoreadme() {
    std::vector<modelo::Escolhas> todas{modelo::PROGRAMA};
    if (SO_DO_PROGRAMA) return todas;
    for (const modelo::Opcao& o : modelo::OPCOES) {
        for (std::size_t e = 0; e < o.quantosExemplos; ++e) {
            modelo::Escolhas escolhas;
            modelo::definir(o.escolha, o.exemplos[e], escolhas);
            todas.push_back(escolhas);
        }
    }
    return todas;
}

// "pi 0, rounding 0, t 0, address 0, angle 180": each choice by its row's name.
std::string nomedasescolhas(const modelo::Escolhas& e) {
    std::string nome;
    for (const modelo::Opcao& o : modelo::OPCOES) {
        nome += (nome.empty() ? "" : ", ") + std::string(o.nome) + " " +
                std::to_string(modelo::valor(o.escolha, e));
    }
    return nome;
}

TEST(Historia, LandsExactlyWhereThePictureHasColourAndItsAccountingCloses) {
    const auto casa = std::make_unique<modelo::Casa>();
    for (const modelo::Escolhas& escolhas : escolhasdoreadme()) {
        SCOPED_TRACE(nomedasescolhas(escolhas));
        modelo::desenhar(escolhas, *casa);
        std::vector<std::int32_t> coloridos;
        for (std::int32_t p = 0; p < ALTURA * LARGURA; ++p) {
            const std::uint8_t* cor = casa->quadro.bytes[p / LARGURA][p % LARGURA];
            if (cor[0] != 0 || cor[1] != 0 || cor[2] != 0) coloridos.push_back(p);
        }
        std::int64_t pousadas = 0;
        std::int64_t amostras = 0;
        std::int64_t descartadas = 0;
        modelo::Historia h;
        for (std::int32_t linha = 0; linha < ALTURA; ++linha) {
            for (std::int32_t coluna = 0; coluna < LARGURA; ++coluna) {
                ASSERT_TRUE(modelo::historia(escolhas, linha, coluna, h));
                const std::uint8_t* cor = casa->quadro.bytes[linha][coluna];
                const bool aceso = cor[0] != 0 || cor[1] != 0 || cor[2] != 0;
                ASSERT_EQ(h.quantasEscritas > 0, aceso) << "row " << linha << ", column " << coluna;
                for (std::size_t i = 0; i < h.quantasEscritas; ++i) {
                    const modelo::Escrita& e = h.escritas[i];
                    ASSERT_EQ(e.amostra.caiu, std::int64_t{linha} * LARGURA + coluna);
                    ASSERT_EQ(e.amostra.indice, e.primeira);
                    ASSERT_LE(e.primeira, e.ultima);
                    ASSERT_LE(e.quantas, e.ultima - e.primeira + 1);
                    pousadas += e.quantas;
                }
                amostras = h.amostras;
                descartadas = h.descartadas;
                ASSERT_EQ(h.temProxima, !aceso && !coloridos.empty());
                // A black pixel's nearest, against every coloured pixel of the picture, on
                // one pixel in seven (all of them would take seconds under emulation).
                if (!h.temProxima || (linha * LARGURA + coluna) % 7 != 0) continue;
                std::int64_t menor = -1;
                for (const std::int32_t p : coloridos) {
                    const std::int64_t dl = p / LARGURA - linha;
                    const std::int64_t dc = p % LARGURA - coluna;
                    if (menor < 0 || dl * dl + dc * dc < menor) menor = dl * dl + dc * dc;
                }
                const std::int64_t dl = h.proxima.linha - linha;
                const std::int64_t dc = h.proxima.coluna - coluna;
                ASSERT_EQ(dl * dl + dc * dc, menor) << "row " << linha << ", column " << coluna;
                ASSERT_EQ(h.proxima.distancia, std::sqrt(static_cast<double>(menor)));
            }
        }
        const std::int64_t desenhadas =
            escolhas.parametro == modelo::Parametro::DUPLA ? 60006 : 60000;
        EXPECT_EQ(amostras, desenhadas);
        EXPECT_EQ(pousadas + descartadas, desenhadas);
    }
}

// The story keeps its drawing until the choices change: one choice switched alone, from
// the program's and back, is told from a drawing of its own, the samples' pixels and
// counts those of a fresh drawing with the choices asked for.
// The parameter is the row's index, which a failure prints.
class EscolhaTrocada : public testing::TestWithParam<std::size_t> {};

TEST_P(EscolhaTrocada, IsToldFromADrawingOfItsOwn) {
    const modelo::Opcao& o = modelo::OPCOES[GetParam()];
    modelo::Escolhas trocada = modelo::PROGRAMA;
    ASSERT_TRUE(modelo::definir(o.escolha, o.exemplos[0], trocada));
    const auto casa = std::make_unique<modelo::Casa>();
    modelo::Historia h;
    for (const auto& [antes, depois] :
         {std::pair{modelo::PROGRAMA, trocada}, {trocada, modelo::PROGRAMA}}) {
        SCOPED_TRACE(nomedasescolhas(antes) + ", then " + nomedasescolhas(depois));
        ASSERT_TRUE(modelo::historia(antes, 0, 0, h));
        ASSERT_TRUE(modelo::historia(depois, 0, 0, h));
        modelo::desenhar(depois, *casa);
        std::int64_t amostras = 0;
        std::int64_t descartadas = 0;
        for (const modelo::Tracado& t : casa->arestas) {
            amostras += t.amostras;
            descartadas += t.descartadas;
        }
        EXPECT_EQ(h.amostras, amostras);
        EXPECT_EQ(h.descartadas, descartadas);
        std::int32_t outros = 0;
        for (std::int32_t linha = 0; linha < ALTURA; ++linha) {
            for (std::int32_t coluna = 0; coluna < LARGURA; ++coluna) {
                const std::uint8_t* cor = casa->quadro.bytes[linha][coluna];
                const bool aceso = cor[0] != 0 || cor[1] != 0 || cor[2] != 0;
                if ((h.arestas[linha][coluna] != 0) != aceso) ++outros;
            }
        }
        EXPECT_EQ(outros, 0) << "pixels told of another drawing";
    }
}

INSTANTIATE_TEST_SUITE_P(Historia, EscolhaTrocada,
                         testing::Range(std::size_t{0}, std::size(modelo::OPCOES)),
                         [](const testing::TestParamInfo<std::size_t>& i) {
                             return std::string(modelo::OPCOES[i.param].nome);
                         });

// The story names an edge by its row of the scene, with its corners, and says where its
// samples landed in the picture: for each case, the first pixel that the edge alone lit
// is told as lit by it. Where, worked out from the turned corners C1 to C7 below, each
// landing one row down and 256 columns to the left, against the picture's middle row and
// column, 127.5: the roof's left side from (128, 191) to (192, 128), below and right of
// them; its right side from (192, 128) to (128, 63), below and left (but for its first
// sample); the roof's base, row 128, and the floor, row 1, each from column 191 or 171
// to 63 or 83, across the middle column, the base on the middle row too; the left wall,
// column 171, and the right wall, column 83, from row 128 up to row 1, mostly above it.
// Not turned, the house as given (cena.hpp), in the picture without wrapping: the roof
// above the middle row, its left side on the left, the walls below it, the left wall on
// the left; and the floor, on row 256, nowhere.
struct ArestaNoQuadro {
    const char* nome;
    std::int32_t angulo;
    std::size_t aresta;
    const char* onde;
};

void PrintTo(const ArestaNoQuadro& c, std::ostream* saida) {
    *saida << c.nome;
}

class ArestaNomeada : public testing::TestWithParam<ArestaNoQuadro> {};

TEST_P(ArestaNomeada, IsToldByItsNameAndWhereItsSamplesLanded) {
    const ArestaNoQuadro& c = GetParam();
    modelo::Escolhas escolhas;
    escolhas.angulo = c.angulo;
    modelo::Historia h;
    ASSERT_TRUE(modelo::historia(escolhas, 0, 0, h));
    std::int32_t p = 0;
    while (p < ALTURA * LARGURA &&
           h.arestas[p / LARGURA][p % LARGURA] != modelo::soaresta(c.aresta))
        ++p;
    ASSERT_LT(p, ALTURA * LARGURA) << "no pixel lit by this edge alone";
    ASSERT_TRUE(modelo::historia(escolhas, p / LARGURA, p % LARGURA, h));
    static char frases[1 << 14];
    const std::string linhas(frases, modelo::narrar(h, frases, sizeof frases));
    const std::string nome = ARESTAS[c.aresta].nome;
    const std::string lit = "Row " + std::to_string(p / LARGURA) + ", column " +
                            std::to_string(p % LARGURA) + " is lit by " + nome + " (corner " +
                            std::to_string(ARESTAS[c.aresta].de + 1) + " to corner " +
                            std::to_string(ARESTAS[c.aresta].ate + 1) + ", " + c.onde +
                            " of the picture as turned).\n";
    EXPECT_EQ(linhas.rfind(lit, 0), 0U) << linhas;
    EXPECT_NE(linhas.find("\nOn " + nome + ", "), std::string::npos) << linhas;
}

INSTANTIATE_TEST_SUITE_P(
    Historia, ArestaNomeada,
    testing::Values(ArestaNoQuadro{"roof_left", 180, 0, "at the bottom right"},
                    ArestaNoQuadro{"roof_right", 180, 1, "at the bottom left"},
                    ArestaNoQuadro{"roof_base", 180, 2, "in the middle"},
                    ArestaNoQuadro{"left_wall", 180, 3, "at the top right"},
                    ArestaNoQuadro{"right_wall", 180, 4, "at the top left"},
                    ArestaNoQuadro{"floor", 180, 5, "at the top"},
                    ArestaNoQuadro{"roof_left_not_turned", 0, 0, "at the top left"},
                    ArestaNoQuadro{"roof_right_not_turned", 0, 1, "at the top right"},
                    ArestaNoQuadro{"roof_base_not_turned", 0, 2, "in the middle"},
                    ArestaNoQuadro{"left_wall_not_turned", 0, 3, "at the bottom left"},
                    ArestaNoQuadro{"right_wall_not_turned", 0, 4, "at the bottom right"}),
    [](const testing::TestParamInfo<ArestaNoQuadro>& i) { return std::string(i.param.nome); });

// The samples' t as the program counts it: from 0, the double 0.0001 added and the sum
// rounded to single precision each step, until it is no longer below 1.
std::vector<float> valoresdet() {
    std::vector<float> t;
    for (float v = 0; v < 1; v = static_cast<float>(static_cast<double>(v) + 0.0001))
        t.push_back(v);
    return t;
}

// One edge's samples on a pixel, worked out here: the scene's corners turned about the
// pivot and truncated (row, column), and the pixel aimed at, which the flat address
// carries one row down, 256 columns to the left.
struct EsperadaAresta {
    std::size_t aresta;
    std::int32_t de[2];
    std::int32_t ate[2];
};

struct PixelConferido {
    const char* nome;
    std::int32_t linha;
    std::int32_t coluna;
    std::vector<EsperadaAresta> arestas;
    // A black pixel: the nearest lit one, the edge that lands there first, its distance.
    std::int32_t proximaLinha;
    std::int32_t proximaColuna;
    std::size_t proximaAresta;
    double distancia;
    // Worked out by hand: the first and last sample of the first edge, and how many.
    std::int32_t primeira;
    std::int32_t ultima;
};

// The first and last sample index of the segment from `de` to `ate` whose point, turned
// to a pixel by truncation, is (linha, coluna); and how many.
struct Pousos {
    std::int32_t primeira = -1;
    std::int32_t ultima = -1;
    std::int32_t quantas = 0;
};

Pousos pousos(const std::vector<float>& t, const std::int32_t de[2], const std::int32_t ate[2],
              std::int32_t linha, std::int32_t coluna) {
    Pousos p;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const double l = static_cast<double>(ate[0] - de[0]) * t[k] + de[0];
        const double c = static_cast<double>(ate[1] - de[1]) * t[k] + de[1];
        if (std::trunc(l) != linha || std::trunc(c) != coluna) continue;
        if (p.quantas++ == 0) p.primeira = static_cast<std::int32_t>(k);
        p.ultima = static_cast<std::int32_t>(k);
    }
    return p;
}

// The text of a JSON field, as the model writes it: "nome":value up to the next , or }.
std::string campo(const std::string& json, std::size_t de, const std::string& nome) {
    const std::size_t i = json.find("\"" + nome + "\":", de);
    if (i == std::string::npos) return "(none)";
    const std::size_t inicio = i + nome.size() + 3;
    return json.substr(inicio, json.find_first_of(",}", inicio) - inicio);
}

constexpr std::int32_t C1[] = {127, 447};
constexpr std::int32_t C2[] = {191, 384};
constexpr std::int32_t C3[] = {127, 319};
constexpr std::int32_t C4[] = {127, 427};
constexpr std::int32_t C5[] = {0, 427};
constexpr std::int32_t C6[] = {127, 339};
constexpr std::int32_t C7[] = {0, 339};

class PixelDaTabela : public testing::TestWithParam<PixelConferido> {};

TEST_P(PixelDaTabela, TellsTheNumbersWorkedOutByHand) {
    const PixelConferido& c = GetParam();
    const std::vector<float> t = valoresdet();
    ASSERT_EQ(t.size(), 10000U);
    modelo::Historia h;
    ASSERT_TRUE(modelo::historia(modelo::PROGRAMA, c.linha, c.coluna, h));
    static char json[1 << 16];
    const std::string texto(json, modelo::historiajson(h, json, sizeof json));
    ASSERT_LT(texto.size() + 1, sizeof json);
    EXPECT_EQ(campo(texto, 0, "aceso"), c.arestas.empty() ? "false" : "true");

    ASSERT_EQ(h.quantasEscritas, c.arestas.size());
    std::size_t onde = texto.find("\"arestas\":");
    for (std::size_t i = 0; i < c.arestas.size(); ++i) {
        const EsperadaAresta& a = c.arestas[i];
        const modelo::Escrita& e = h.escritas[i];
        SCOPED_TRACE("edge " + std::to_string(a.aresta));
        EXPECT_EQ(e.aresta, a.aresta);
        // Aimed one row up and 256 columns to the right, past the edge.
        const std::int32_t linhaMirada = c.linha - 1;
        const std::int32_t colunaMirada = c.coluna + LARGURA;
        const Pousos p = pousos(t, a.de, a.ate, linhaMirada, colunaMirada);
        ASSERT_GT(p.quantas, 0);
        if (i == 0) {
            EXPECT_EQ(p.primeira, c.primeira);
            EXPECT_EQ(p.ultima, c.ultima);
        }
        EXPECT_EQ(e.primeira, p.primeira);
        EXPECT_EQ(e.ultima, p.ultima);
        EXPECT_EQ(e.quantas, p.quantas);
        EXPECT_EQ(e.amostras, 10000);
        const float tk = t[static_cast<std::size_t>(p.primeira)];
        const double l = static_cast<double>(a.ate[0] - a.de[0]) * tk + a.de[0];
        const double col = static_cast<double>(a.ate[1] - a.de[1]) * tk + a.de[1];
        EXPECT_EQ(e.amostra.t, double{tk});
        EXPECT_EQ(e.amostra.linha, l);
        EXPECT_EQ(e.amostra.coluna, col);
        EXPECT_EQ(e.amostra.linhaInteira, linhaMirada);
        EXPECT_EQ(e.amostra.colunaInteira, colunaMirada);

        // The same numbers in the JSON: t exactly (read back, it is t), t as single
        // precision writes it shortest, the point, the address and where it falls.
        onde = texto.find("{\"de\":", onde);
        ASSERT_NE(onde, std::string::npos);
        EXPECT_EQ(campo(texto, onde, "de"), std::to_string(ARESTAS[a.aresta].de + 1));
        EXPECT_EQ(campo(texto, onde, "primeira"), std::to_string(p.primeira));
        EXPECT_EQ(campo(texto, onde, "quantas"), std::to_string(p.quantas));
        const std::string exato = campo(texto, onde, "t");
        EXPECT_EQ(std::strtod(exato.substr(1, exato.size() - 2).c_str(), nullptr), double{tk});
        EXPECT_EQ(campo(texto, onde, "tcontado"), "\"" + curtodefloat(tk) + "\"");
        EXPECT_EQ(campo(texto, onde, "linhaponto"), "\"" + curtodedouble(l) + "\"");
        EXPECT_EQ(campo(texto, onde, "colunaponto"), "\"" + curtodedouble(col) + "\"");
        EXPECT_EQ(campo(texto, onde, "colunainteira"), std::to_string(colunaMirada));
        EXPECT_EQ(campo(texto, onde, "endereco"),
                  std::to_string(linhaMirada * LARGURA + colunaMirada));
        EXPECT_EQ(campo(texto, onde, "cailinha"), std::to_string(c.linha));
        EXPECT_EQ(campo(texto, onde, "caicoluna"), std::to_string(c.coluna));
        ++onde;
    }
    if (!c.arestas.empty()) {
        EXPECT_FALSE(h.temProxima);
        EXPECT_EQ(campo(texto, 0, "proxima"), "null");
        // The story says how t was counted, beside what k / 10000 would have been, here
        // the shortest double that reads back as it.
        static char frases[1 << 14];
        const std::string linhas(frases, modelo::narrar(h, frases, sizeof frases));
        const std::string k = std::to_string(h.escritas[0].primeira);
        const std::string contado =
            "0.0001 added " + k + " times, each sum rounded to single precision, where " + k +
            " × 0.0001 is " + curtodedouble(h.escritas[0].primeira / 10000.0);
        EXPECT_EQ(linhas.find(contado) != std::string::npos, h.escritas[0].primeira > 1) << linhas;
        EXPECT_EQ(linhas.find("0.0001 added") != std::string::npos, h.escritas[0].primeira > 0)
            << linhas;
        return;
    }
    ASSERT_TRUE(h.temProxima);
    EXPECT_EQ(h.proxima.linha, c.proximaLinha);
    EXPECT_EQ(h.proxima.coluna, c.proximaColuna);
    EXPECT_EQ(h.proxima.aresta, c.proximaAresta);
    EXPECT_EQ(h.proxima.distancia, c.distancia);
    EXPECT_EQ(h.proxima.amostra, c.primeira);
    const std::size_t p = texto.find("\"proxima\":");
    EXPECT_EQ(campo(texto, p, "amostra"), std::to_string(c.primeira));
    EXPECT_EQ(campo(texto, p, "linha"), std::to_string(c.proximaLinha));
}

// The samples worked out by hand from the corners and the t of each sample (valoresdet):
// - (128, 191), corner 1, aimed at (127, 447): the roof's left side (row 127 + 64t, column
//   447 - 63t) and its base (column 447 - 128t) leave column 447 as soon as t > 0, so
//   sample 0 alone of each, at t = 0.
// - (1, 83), where the right wall and the floor meet, aimed at (0, 339): the wall's row
//   127 - 127t truncates to 0 from t > 126/127, the first t above being sample 9921's
//   0.99215227 (t runs ahead of k * 0.0001; 9920's is 0.99205226), to the last sample,
//   9999.
// - (160, 159), on the roof's left side, aimed at (159, 415): row 127 + 64t is 159 from
//   t = 0.5 and column 447 - 63t is 415 up to t = 32/63 = 0.50794, samples 5001 to 5079
//   (here t runs behind: sample 5000's is 0.49997061, 5001's 0.50007063, 5079's
//   0.50787193 and 5080's 0.50797194).
// - (64, 128), black inside the house: its nearest is the wall 43 columns to the right,
//   (64, 171), where the left wall (427, from row 127 down) aims at (63, 427): row
//   127 - 127t truncates to 63 from t > 63/127 = 0.49606, sample 4961 (0.49607113; 4960's
//   is 0.49597114).
// - (1, 82), black beside the floor's end (1, 83): 1 pixel away, where the right wall
//   lands first, at sample 9921.
INSTANTIATE_TEST_SUITE_P(
    Historia, PixelDaTabela,
    testing::Values(
        PixelConferido{"a_corner",
                       128,
                       191,
                       {{0, {C1[0], C1[1]}, {C2[0], C2[1]}}, {2, {C1[0], C1[1]}, {C3[0], C3[1]}}},
                       0,
                       0,
                       0,
                       0,
                       0,
                       0},
        PixelConferido{"two_edges",
                       1,
                       83,
                       {{4, {C6[0], C6[1]}, {C7[0], C7[1]}}, {5, {C5[0], C5[1]}, {C7[0], C7[1]}}},
                       0,
                       0,
                       0,
                       0,
                       9921,
                       9999},
        PixelConferido{"the_roofs_slope",
                       160,
                       159,
                       {{0, {C1[0], C1[1]}, {C2[0], C2[1]}}},
                       0,
                       0,
                       0,
                       0,
                       5001,
                       5079},
        PixelConferido{"black_inside", 64, 128, {}, 64, 171, 3, 43, 4961, 0},
        PixelConferido{"black_beside", 1, 82, {}, 1, 83, 4, 1, 9921, 0}),
    [](const testing::TestParamInfo<PixelConferido>& i) { return std::string(i.param.nome); });

// For every lit pixel, at the program's choices and with t in double precision: each
// edge's sentence says how its first sample's t was counted, k additions of 0.0001, and
// what k × 0.0001 is, written here by the C++ library; of sample 0 it says none of it.
TEST(Historia, SaysHowEachFirstSampleWasCounted) {
    modelo::Escolhas dupla = modelo::PROGRAMA;
    dupla.parametro = modelo::Parametro::DUPLA;
    bool umavez = false;
    bool semzeros = false;
    static char frases[1 << 14];
    modelo::Historia h;
    const auto casa = std::make_unique<modelo::Casa>();
    for (const modelo::Escolhas& escolhas : {modelo::PROGRAMA, dupla}) {
        const std::string tipo =
            escolhas.parametro == modelo::Parametro::DUPLA ? "double" : "single";
        modelo::desenhar(escolhas, *casa);
        for (std::int32_t p = 0; p < ALTURA * LARGURA; ++p) {
            const std::uint8_t* cor = casa->quadro.bytes[p / LARGURA][p % LARGURA];
            if (cor[0] == 0 && cor[1] == 0 && cor[2] == 0) continue;
            ASSERT_TRUE(modelo::historia(escolhas, p / LARGURA, p % LARGURA, h));
            const std::string linhas(frases, modelo::narrar(h, frases, sizeof frases));
            for (std::size_t i = 0; i < h.quantasEscritas; ++i) {
                const std::int32_t k = h.escritas[i].primeira;
                const std::string vezes = k == 1 ? "once" : std::to_string(k) + " times";
                const std::string dito = "0.0001 added " + vezes + ", each sum rounded to " + tipo +
                                         " precision, where " + std::to_string(k) +
                                         " × 0.0001 is " + curtodedouble(k / 10000.0) + ";";
                EXPECT_EQ(linhas.find(dito) != std::string::npos, k > 0)
                    << "row " << p / LARGURA << ", column " << p % LARGURA << ": " << linhas;
                umavez = umavez || k == 1;
                semzeros = semzeros || (k > 0 && k % 10 == 0);
            }
        }
    }
    // The picture holds both cases of the sentence's own writing: a single addition, and
    // a k × 0.0001 that ends in zeros, which are not written.
    EXPECT_TRUE(umavez);
    EXPECT_TRUE(semzeros);
}

// The word a set of edges is kept in has a bit for each edge, and no narrower type would
// do, for each number of edges from 1 to 64.
template <std::size_t N>
void conferirpalavra() {
    static_assert(std::is_unsigned_v<modelo::Bits<N>>);
    constexpr auto bits = static_cast<std::size_t>(std::numeric_limits<modelo::Bits<N>>::digits);
    EXPECT_GE(bits, N) << N << " edges";
    if (N > 8) {
        EXPECT_LT(bits / 2, N) << N << " edges: a narrower word would do";
    }
}

template <std::size_t... N>
void conferirpalavras(std::index_sequence<N...>) {
    (conferirpalavra<N + 1>(), ...);
}

TEST(Historia, KeepsASetOfEdgesInAWordWithABitForEachEdge) {
    conferirpalavras(std::make_index_sequence<64>{});
    // The house's own: each edge's bit is there, apart from the others'.
    modelo::ConjuntoArestas todas = 0;
    for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
        EXPECT_NE(modelo::soaresta(a), 0U) << "edge " << a;
        EXPECT_EQ(todas & modelo::soaresta(a), 0U) << "edge " << a;
        todas |= modelo::soaresta(a);
    }
}

TEST(Historia, RefusesAPixelOutsideThePicture) {
    modelo::Historia h;
    for (const auto& [linha, coluna] : {std::pair{256, 0}, {0, 256}, {-1, 0}, {0, -1}})
        EXPECT_FALSE(modelo::historia(modelo::PROGRAMA, linha, coluna, h))
            << linha << ", " << coluna;
}

}  // namespace
