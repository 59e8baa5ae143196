// The drawing in time, held to the model's picture and to the story of a pixel: replayed
// sample by sample it gives the picture, pixel for pixel, at the program's choices and at
// each of the README's "What if" examples; every sample lands where the story of its pixel
// says; and a table of samples whose numbers were worked out apart from the model's code,
// by a simulation of the drawing written for this table alone, in another language.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cronologia.hpp"
#include "escolhas.hpp"
#include "historia.hpp"
#include "modelo.hpp"

namespace {

// The other Linux processors' builds, whose tests run under qemu's emulation, hold the
// timeline to the story of one pixel in 8 at the program's choices alone, where the story's
// own sweep also narrows (historia_teste.cpp): each story draws its edges again, and the
// two tell of one kept drawing with the same compiled code. The replay and the table,
// which are where the processors' arithmetic shows, run whole everywhere.
#ifdef CASA_VARREDURA_DO_PROGRAMA
constexpr bool HISTORIAS_DO_PROGRAMA = true;
#else
constexpr bool HISTORIAS_DO_PROGRAMA = false;
#endif

modelo::Escolhas com(modelo::Escolha escolha, std::int32_t valor) {
    modelo::Escolhas escolhas;
    modelo::definir(escolha, valor, escolhas);
    return escolhas;
}

// The program's choices and each example value of the table of choices.
std::vector<modelo::Escolhas> estadosdoreadme() {
    std::vector<modelo::Escolhas> todos{modelo::PROGRAMA};
    for (const modelo::Opcao& o : modelo::OPCOES) {
        for (std::size_t e = 0; e < o.quantosExemplos; ++e)
            todos.push_back(com(o.escolha, o.exemplos[e]));
    }
    return todos;
}

std::string nomedoestado(const modelo::Escolhas& e) {
    std::string nome;
    for (const modelo::Opcao& o : modelo::OPCOES) {
        nome += (nome.empty() ? "" : ", ") + std::string(o.nome) + " " +
                std::to_string(modelo::valor(o.escolha, e));
    }
    return nome;
}

TEST(Cronologia, ReplayedSampleBySampleGivesThePicturePixelByPixel) {
    const auto casa = std::make_unique<modelo::Casa>();
    const auto replay = std::make_unique<modelo::Quadro>();
    for (const modelo::Escolhas& escolhas : estadosdoreadme()) {
        SCOPED_TRACE(nomedoestado(escolhas));
        modelo::desenhar(escolhas, *casa);
        const modelo::Cronologia& c = modelo::cronologia(escolhas);
        // Each edge's samples, in the order drawn, and those of them dropped.
        std::int32_t inicio = 0;
        std::int64_t descartadas = 0;
        for (std::size_t a = 0; a < std::size(ARESTAS); ++a) {
            EXPECT_EQ(c.inicio[a], inicio) << "edge " << a;
            inicio += static_cast<std::int32_t>(casa->arestas[a].amostras);
            descartadas += casa->arestas[a].descartadas;
        }
        ASSERT_EQ(c.inicio[std::size(ARESTAS)], inicio);
        ASSERT_EQ(c.total, inicio);
        ASSERT_LE(c.total, modelo::MAXIMO_AMOSTRAS);

        *replay = {};
        std::vector<bool> aceso(ALTURA * LARGURA, false);
        std::int32_t acesos = 0;
        std::int64_t caidas = 0;
        for (std::int32_t n = 0; n < c.total; ++n) {
            const std::int32_t p = c.pousos[n];
            if (p < 0) {
                ++caidas;
            } else {
                ASSERT_LT(p, ALTURA * LARGURA) << "sample " << n;
                std::uint8_t* cor = replay->bytes[p / LARGURA][p % LARGURA];
                cor[0] = VERMELHO;
                cor[1] = VERDE;
                cor[2] = AZUL;
                if (!aceso[static_cast<std::size_t>(p)]) {
                    aceso[static_cast<std::size_t>(p)] = true;
                    ++acesos;
                }
            }
            ASSERT_EQ(c.acesos[n], acesos) << "sample " << n;
        }
        EXPECT_EQ(modelo::diferentes(*replay, casa->quadro), 0);
        EXPECT_EQ(acesos, casa->coloridos);
        EXPECT_EQ(caidas, descartadas);
    }
}

// Every pixel's story names, for each edge that landed on it, the first and the last of
// its samples there and how many: the timeline has those samples there, and no others of
// that edge; and the story's first sample, whole, is the timeline's.
TEST(Cronologia, EachSampleLandsWhereTheStoryOfItsPixelSays) {
    std::vector<modelo::Escolhas> estados{modelo::PROGRAMA};
    // Where the address drops the left wall's last samples and wraps some up from row -1.
    if (!HISTORIAS_DO_PROGRAMA) estados.push_back(com(modelo::Escolha::ANGULO, 179));
    for (const modelo::Escolhas& escolhas : estados) {
        SCOPED_TRACE(nomedoestado(escolhas));
        // Copied: the story and the timeline share the kept drawing, which is the same
        // here, but the copy does not lean on it.
        const modelo::Cronologia c = modelo::cronologia(escolhas);
        const std::vector<std::int32_t> pousos(c.pousos, c.pousos + c.total);
        modelo::Historia h;
        std::int32_t contados = 0;
        const std::int32_t passo = HISTORIAS_DO_PROGRAMA ? 8 : 1;
        for (std::int32_t p = 0; p < ALTURA * LARGURA; p += passo) {
            ASSERT_TRUE(modelo::historia(escolhas, p / LARGURA, p % LARGURA, h));
            for (std::size_t i = 0; i < h.quantasEscritas; ++i) {
                const modelo::Escrita& e = h.escritas[i];
                SCOPED_TRACE("pixel " + std::to_string(p) + ", edge " + std::to_string(e.aresta));
                const std::int32_t de = c.inicio[e.aresta];
                std::int32_t quantas = 0;
                std::int32_t primeira = -1;
                std::int32_t ultima = -1;
                for (std::int32_t n = de; n < c.inicio[e.aresta + 1]; ++n) {
                    if (pousos[static_cast<std::size_t>(n)] != p) continue;
                    if (primeira < 0) primeira = n - de;
                    ultima = n - de;
                    ++quantas;
                }
                EXPECT_EQ(primeira, e.primeira);
                EXPECT_EQ(ultima, e.ultima);
                EXPECT_EQ(quantas, e.quantas);
                contados += quantas;
                // The first sample told whole, for a pixel in 16 (each a redrawing of its
                // edge).
                if (p % 16 != 0) continue;
                modelo::Momento m;
                ASSERT_TRUE(modelo::momento(escolhas, de + e.primeira, m));
                EXPECT_EQ(m.aresta, e.aresta);
                EXPECT_EQ(m.amostra.indice, e.amostra.indice);
                EXPECT_EQ(m.amostra.t, e.amostra.t);
                EXPECT_EQ(m.amostra.linha, e.amostra.linha);
                EXPECT_EQ(m.amostra.coluna, e.amostra.coluna);
                EXPECT_EQ(m.amostra.caiu, e.amostra.caiu);
            }
        }
        // Every sample that landed is some pixel's, of those asked.
        std::int32_t pousadas = 0;
        for (const std::int32_t p : pousos) pousadas += p >= 0 && p % passo == 0 ? 1 : 0;
        EXPECT_EQ(contados, pousadas);
    }
}

// A sample of the table, as the simulation gave it: the choice switched (the program's
// where none), the sample's number, its edge and index on it, t, the point, truncated, the
// address, where it landed (-1 dropped) and the pixels lit so far, with whether it lit a
// new one; and the drawing's samples.
struct MomentoDaTabela {
    const char* nome;
    modelo::Escolhas escolhas;
    std::int32_t numero;
    std::size_t aresta;
    std::int32_t indice;
    double t;
    double linha;
    double coluna;
    std::int32_t linhaInteira;
    std::int32_t colunaInteira;
    std::int64_t caiu;
    std::int32_t acesos;
    bool novo;
    std::int32_t total;
};

void PrintTo(const MomentoDaTabela& m, std::ostream* saida) {
    *saida << m.nome;
}

class AmostraDaTabela : public testing::TestWithParam<MomentoDaTabela> {};

TEST_P(AmostraDaTabela, HasTheNumbersWorkedOutApart) {
    const MomentoDaTabela& esperado = GetParam();
    modelo::Momento m;
    ASSERT_TRUE(modelo::momento(esperado.escolhas, esperado.numero, m));
    EXPECT_EQ(m.numero, esperado.numero);
    EXPECT_EQ(m.total, esperado.total);
    EXPECT_EQ(m.aresta, esperado.aresta);
    EXPECT_EQ(m.amostra.indice, esperado.indice);
    EXPECT_EQ(m.amostra.t, esperado.t);
    EXPECT_EQ(m.amostra.linha, esperado.linha);
    EXPECT_EQ(m.amostra.coluna, esperado.coluna);
    EXPECT_EQ(m.amostra.linhaInteira, esperado.linhaInteira);
    EXPECT_EQ(m.amostra.colunaInteira, esperado.colunaInteira);
    EXPECT_EQ(m.amostra.caiu, esperado.caiu);
    EXPECT_EQ(m.acesos, esperado.acesos);
    EXPECT_EQ(m.novo, esperado.novo);
    const modelo::Cronologia& c = modelo::cronologia(esperado.escolhas);
    EXPECT_EQ(c.pousos[esperado.numero], esperado.caiu);
    EXPECT_EQ(c.acesos[esperado.numero], esperado.acesos);
}

// Worked out by a simulation of the drawing in Python, from the scene's corners and the
// segment's formula: each corner turned with its offsets and products rounded to single
// precision as the program's are, truncated; t from 0 in steps of 0.0001, each sum rounded
// to t's type; the point (end - start) * t + start in double precision, truncated toward
// zero; the address row * 256 + column, dropped outside 0 to 65535 (or, clipped, outside
// rows and columns 0 to 255); the pixels lit counted as a set. At the program's choices the
// turned corners are (127, 447), (191, 384), (127, 319), (127, 427), (0, 427), (127, 339)
// and (0, 339).
const MomentoDaTabela AMOSTRAS[] = {
    // The first sample, which is the first to be aimed past the right edge and wrap.
    {"first_sample_wraps_one_row_down", modelo::PROGRAMA, 0, 0, 0, 0.0, 127.0, 447.0, 127, 447,
     32959, 1, true, 60000},
    // The README's story's sample: the 65th pixel lit.
    {"readme_sample", modelo::PROGRAMA, 5001, 0, 5001, 0.5000706315040588, 159.00452041625977,
     415.4955502152443, 159, 415, 41119, 65, true, 60000},
    {"last_of_the_first_edge", modelo::PROGRAMA, 9999, 0, 9999, 0.99995356798172,
     190.99702835083008, 384.00292521715164, 190, 384, 49024, 127, false, 60000},
    {"first_of_the_roofs_right_side", modelo::PROGRAMA, 10000, 1, 0, 0.0, 191.0, 384.0, 191, 384,
     49280, 128, true, 60000},
    {"first_of_the_roofs_base", modelo::PROGRAMA, 20000, 2, 0, 0.0, 127.0, 447.0, 127, 447, 32959,
     256, false, 60000},
    {"first_of_the_left_wall", modelo::PROGRAMA, 30000, 3, 0, 0.0, 127.0, 427.0, 127, 427, 32939,
     381, false, 60000},
    {"first_of_the_right_wall", modelo::PROGRAMA, 40000, 4, 0, 0.0, 127.0, 339.0, 127, 339, 32851,
     508, false, 60000},
    {"first_of_the_floor", modelo::PROGRAMA, 50000, 5, 0, 0.0, 0.0, 427.0, 0, 427, 427, 635, false,
     60000},
    {"last_sample", modelo::PROGRAMA, 59999, 5, 9999, 0.99995356798172, 0.0, 339.00408601760864, 0,
     339, 339, 722, false, 60000},
    // Turned by 179 degrees the left wall's foot is at row -3: its samples of row -1 wrap
    // into row 0, and from row -2 on they fall before the first pixel and are dropped.
    {"angle_179_row_minus_1_wraps_into_row_0", com(modelo::Escolha::ANGULO, 179), 39920, 3, 9920,
     0.9920522570610046, -1.9906366467475891, 425.015895485878, -1, 425, 169, 507, false, 60000},
    {"angle_179_first_dropped", com(modelo::Escolha::ANGULO, 179), 39921, 3, 9921,
     0.9921522736549377, -2.0033387541770935, 425.0156954526901, -2, 425, -1, 507, false, 60000},
    // Not turned, the floor lies on row 256, past the last pixel: every sample dropped.
    {"angle_0_floor_dropped", com(modelo::Escolha::ANGULO, 0), 50000, 5, 0, 0.0, 256.0, 84.0, 256,
     84, -1, 510, false, 60000},
    // In double precision an edge takes 10001 samples, and t ends short of 1.
    {"double_last_of_the_first_edge", com(modelo::Escolha::PARAMETRO, 1), 10000, 0, 10000,
     0.9999999999999062, 190.999999999994, 384.0000000000059, 190, 384, 49024, 127, false, 60006},
    {"double_first_of_the_second_edge", com(modelo::Escolha::PARAMETRO, 1), 10001, 1, 0, 0.0, 191.0,
     384.0, 191, 384, 49280, 128, true, 60006},
    {"double_last_sample", com(modelo::Escolha::PARAMETRO, 1), 60005, 5, 10000, 0.9999999999999062,
     0.0, 339.00000000000824, 0, 339, 339, 722, false, 60006},
    // Clipped, the house past the right edge is dropped whole: nothing is lit.
    {"clipped_first_dropped", com(modelo::Escolha::ENDERECAMENTO, 1), 0, 0, 0, 0.0, 127.0, 447.0,
     127, 447, -1, 0, false, 60000},
};

INSTANTIATE_TEST_SUITE_P(Cronologia, AmostraDaTabela, testing::ValuesIn(AMOSTRAS),
                         [](const testing::TestParamInfo<MomentoDaTabela>& i) {
                             return std::string(i.param.nome);
                         });

TEST(Cronologia, RefusesASampleBeforeTheFirstOrPastTheLast) {
    modelo::Momento m;
    for (const modelo::Escolhas& escolhas :
         {modelo::PROGRAMA, com(modelo::Escolha::PARAMETRO, 1)}) {
        const std::int32_t total = modelo::cronologia(escolhas).total;
        EXPECT_FALSE(modelo::momento(escolhas, -1, m));
        EXPECT_FALSE(modelo::momento(escolhas, total, m));
        EXPECT_TRUE(modelo::momento(escolhas, total - 1, m));
    }
}

// The sentences, for a sample that wraps, one that is dropped, and one of an edge that
// lands nowhere.
struct FrasesDaTabela {
    const char* nome;
    modelo::Escolhas escolhas;
    std::int32_t numero;
    const char* frases;
};

void PrintTo(const FrasesDaTabela& f, std::ostream* saida) {
    *saida << f.nome;
}

class FrasesDaAmostra : public testing::TestWithParam<FrasesDaTabela> {};

TEST_P(FrasesDaAmostra, SayItInTheStorysWords) {
    const FrasesDaTabela& f = GetParam();
    modelo::Momento m;
    ASSERT_TRUE(modelo::momento(f.escolhas, f.numero, m));
    char texto[4096];
    modelo::narrarmomento(m, texto, sizeof texto);
    EXPECT_EQ(std::string(texto), f.frases);
}

const FrasesDaTabela FRASES[] = {
    {"wraps", modelo::PROGRAMA, 5001,
     "Sample 5001 of the drawing's 60000 (numbered from 0) is sample 5001 of the 10000 of the "
     "roof's left side (corner 1 to corner 2, at the bottom right of the picture as turned).\n"
     "It has t = 0.50007063 in single precision (exactly 0.500070631504058837890625), as the "
     "program counts it: 0.0001 added 5001 times, each sum rounded to single precision, where "
     "5001 × 0.0001 is 0.5001; and its point is row 159.00452041625977, column "
     "415.4955502152443.\n"
     "Truncated toward zero, that is row 159, column 415: address 159 × 256 + 415 = 41119.\n"
     "Column 415 is past the right edge, and the picture is one flat run of pixels: address "
     "41119 is row 160, column 159, 1 row down.\n"
     "Row 160, column 159 is lit for the first time.\n"
     "65 pixels are lit so far.\n"},
    {"dropped", com(modelo::Escolha::ANGULO, 179), 39921,
     "Sample 39921 of the drawing's 60000 (numbered from 0) is sample 9921 of the 10000 of the "
     "left wall (corner 4 to corner 5, at the top right of the picture as turned).\n"
     "It has t = 0.9921523 in single precision (exactly 0.992152273654937744140625), as the "
     "program counts it: 0.0001 added 9921 times, each sum rounded to single precision, where "
     "9921 × 0.0001 is 0.9921; and its point is row -2.0033387541770935, column "
     "425.0156954526901.\n"
     "Truncated toward zero, that is row -2, column 425: address -2 × 256 + 425 = -87.\n"
     "Address -87 is outside the picture, whose pixels are 0 to 65535: the write is dropped.\n"
     "507 pixels are lit so far.\n"},
    {"clipped_edge_lands_nowhere", com(modelo::Escolha::ENDERECAMENTO, 1), 0,
     "Sample 0 of the drawing's 60000 (numbered from 0) is sample 0 of the 10000 of the roof's "
     "left side (corner 1 to corner 2, none of whose samples land in the picture).\n"
     "It has t = 0 in single precision (exactly 0), and its point is row 127, column 447.\n"
     "Truncated toward zero, that is row 127, column 447: address 127 × 256 + 447 = 32959.\n"
     "Row 127, column 447 is outside the picture, where each row and column is held to 0–255: "
     "the write is dropped.\n"
     "0 pixels are lit so far.\n"},
};

INSTANTIATE_TEST_SUITE_P(Cronologia, FrasesDaAmostra, testing::ValuesIn(FRASES),
                         [](const testing::TestParamInfo<FrasesDaTabela>& i) {
                             return std::string(i.param.nome);
                         });

}  // namespace
