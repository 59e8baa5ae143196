// The model of the drawing: at the program's choices, the program's bytes; with each
// choice switched, the picture that choice makes, counted here a second way where that
// is cheap; and the sentences it says of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "captura.hpp"
#include "desenho.hpp"
#include "explicacao.hpp"
#include "geometria.hpp"
#include "modelo.hpp"

namespace {

using modelo::Escolhas;

// A house of the model's, about 200 KB: on the heap, not on the stack.
std::unique_ptr<modelo::Casa> desenhada(const Escolhas& escolhas) {
    auto casa = std::make_unique<modelo::Casa>();
    modelo::desenhar(escolhas, *casa);
    return casa;
}

std::string impresso(const modelo::Quadro& quadro) {
    std::FILE* const arquivo = captura::arquivotemporario();
    if (arquivo == nullptr) return "";
    modelo::imprimirimg(quadro, arquivo);
    std::string texto(static_cast<std::size_t>(std::ftell(arquivo)), '\0');
    std::rewind(arquivo);
    texto.resize(std::fread(texto.data(), 1, texto.size(), arquivo));
    std::fclose(arquivo);
    return texto;
}

TEST(Modelo, AtTheProgramsChoicesWritesTheProgramsBytes) {
    int erro = -1;
    const std::string programa = captura::capturarsaida(desenhareimprimir, erro);
    ASSERT_EQ(erro, 0);
    ASSERT_EQ(programa.size(), 396119U);
    const std::string texto = impresso(desenhada(modelo::PROGRAMA)->quadro);
    EXPECT_EQ(texto.size(), programa.size());
    EXPECT_TRUE(texto == programa) << "the model's picture is not the program's";
}

// The model's turn, at the program's pi, is the program's own, to the bit, at every
// whole angle and for every corner.
TEST(Modelo, TurnsAsTheProgramAtEveryWholeAngle) {
    for (std::int32_t angulo = 0; angulo < 360; ++angulo) {
        for (const Canto& canto : CANTOS) {
            const auto graus = static_cast<float>(angulo);
            const Ponto a = modelo::rotacionarPonto(canto.linha, canto.coluna, PIVO_COLUNA,
                                                    PIVO_LINHA, graus, 3.14);
            const Ponto b =
                rotacionarPonto(canto.linha, canto.coluna, PIVO_COLUNA, PIVO_LINHA, graus);
            ASSERT_TRUE(std::memcmp(&a, &b, sizeof a) == 0)
                << angulo << " degrees, corner (" << canto.linha << ", " << canto.coluna
                << "): model (" << a.x << ", " << a.y << "), program (" << b.x << ", " << b.y
                << ")";
        }
    }
}

// Samples counted by a loop of the test's own: t from 0 in steps of 0.0001, each sum
// rounded to T, while t < 1.
template <typename T>
std::int64_t amostrasde() {
    std::int64_t n = 0;
    for (T t = 0; t < 1; t = static_cast<T>(t + 0.0001)) ++n;
    return n;
}

struct Variante {
    const char* nome;
    Escolhas escolhas;
    std::int32_t coloridos;
    std::int64_t amostras;
    // The turned corners, (row, column), as the variant makes them pixels.
    std::array<Canto, NUMERO_CANTOS> cantos;
    // Pixels whose colour is not the program's.
    std::int32_t diferentes;
};

void PrintTo(const Variante& v, std::ostream* saida) {
    *saida << v.nome;
}

// The program's corners, (row, column), turned and truncated.
constexpr std::array<Canto, NUMERO_CANTOS> CANTOS_DO_PROGRAMA{
    {{127, 447}, {191, 384}, {127, 319}, {127, 427}, {0, 427}, {127, 339}, {0, 339}}};

class ComoAEscolha : public testing::TestWithParam<Variante> {};

TEST_P(ComoAEscolha, DrawsWhatTheChoiceMakes) {
    const Variante& v = GetParam();
    const auto casa = desenhada(v.escolhas);
    const auto programa = desenhada(modelo::PROGRAMA);

    EXPECT_EQ(casa->coloridos, v.coloridos);
    std::int32_t contados = 0;
    for (const auto& linha : casa->quadro.bytes) {
        for (const auto& p : linha) {
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
            ++contados;
            EXPECT_TRUE(p[0] == VERMELHO && p[1] == VERDE && p[2] == AZUL);
        }
    }
    EXPECT_EQ(contados, casa->coloridos) << "the count is not the picture's";
    EXPECT_EQ(modelo::diferentes(casa->quadro, programa->quadro), v.diferentes);

    const std::int64_t contadas = v.escolhas.parametro == modelo::Parametro::DUPLA
                                      ? amostrasde<double>()
                                      : amostrasde<float>();
    EXPECT_EQ(contadas, v.amostras);
    for (const modelo::Tracado& t : casa->arestas) EXPECT_EQ(t.amostras, v.amostras);

    for (int i = 0; i < NUMERO_CANTOS; ++i) {
        EXPECT_EQ(casa->cantos[i].linha, v.cantos[i].linha) << "corner " << i + 1;
        EXPECT_EQ(casa->cantos[i].coluna, v.cantos[i].coluna) << "corner " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modelo, ComoAEscolha,
    testing::Values(
        Variante{"the_programs", modelo::PROGRAMA, 722, 10000, CANTOS_DO_PROGRAMA, 0},
        // Every corner moves by a pixel.
        Variante{"true_pi",
                 Escolhas{.pi = modelo::Pi::VERDADEIRO},
                 599,
                 10000,
                 {{{128, 448}, {192, 384}, {128, 320}, {128, 428}, {0, 428}, {128, 340}, {0, 340}}},
                 1007},
        // The wall feet, at rows -0.27 and -0.13, go to row -1.
        Variante{
            "floor",
            Escolhas{.arredondamento = modelo::Arredondamento::PISO},
            724,
            10000,
            {{{127, 447}, {191, 384}, {127, 319}, {127, 427}, {-1, 427}, {127, 339}, {-1, 339}}},
            176},
        // One more sample a segment, and not one pixel changes.
        Variante{"t_in_double", Escolhas{.parametro = modelo::Parametro::DUPLA}, 722, 10001,
                 CANTOS_DO_PROGRAMA, 0},
        // The whole turned house lies past the right edge.
        Variante{"clipped", Escolhas{.enderecamento = modelo::Enderecamento::RECORTADO}, 0, 10000,
                 CANTOS_DO_PROGRAMA, 722},
        // Not turned: the floor, on row 256, falls outside.
        Variante{"angle_0",
                 Escolhas{.angulo = 0},
                 510,
                 10000,
                 {{{128, 64}, {64, 128}, {128, 192}, {128, 84}, {256, 84}, {128, 172}, {256, 172}}},
                 964},
        Variante{
            "angle_179",
            Escolhas{.angulo = 179},
            678,
            10000,
            {{{124, 447}, {189, 385}, {126, 319}, {124, 427}, {-3, 425}, {126, 339}, {-1, 337}}},
            1302},
        Variante{"angle_181",
                 Escolhas{.angulo = 181},
                 732,
                 10000,
                 {{{131, 447}, {194, 382}, {129, 319}, {130, 427}, {2, 430}, {129, 339}, {1, 342}}},
                 1276}),
    [](const testing::TestParamInfo<Variante>& info) { return std::string(info.param.nome); });

// The model's pixel: flat, a column past the edge goes on in the next row; clipped, it
// is dropped. Outside the buffer both drop it.
TEST(Modelo, AddressesAPixelAsChosen) {
    struct Caso {
        std::int32_t linha, coluna;
        modelo::Enderecamento enderecamento;
        std::int64_t byte;  // where it lands, -1 for nowhere
    };
    const Caso casos[] = {
        {3, 260, modelo::Enderecamento::PLANO, (4 * 256 + 4) * 3},
        {3, 260, modelo::Enderecamento::RECORTADO, -1},
        {1, -1, modelo::Enderecamento::PLANO, (0 * 256 + 255) * 3},
        {1, -1, modelo::Enderecamento::RECORTADO, -1},
        {255, 255, modelo::Enderecamento::RECORTADO, (255 * 256 + 255) * 3},
        {0, 0, modelo::Enderecamento::RECORTADO, 0},
        {256, 0, modelo::Enderecamento::PLANO, -1},
        {0, -1, modelo::Enderecamento::PLANO, -1},
        {-2147483647 - 1, 2147483647, modelo::Enderecamento::PLANO, -1},
    };
    auto quadro = std::make_unique<modelo::Quadro>();
    for (const Caso& c : casos) {
        std::memset(quadro->bytes, 0, sizeof quadro->bytes);
        const bool escrito =
            modelo::alterarpixel(*quadro, c.linha, c.coluna, 1, 2, 3, c.enderecamento);
        EXPECT_EQ(escrito, c.byte >= 0) << c.linha << ", " << c.coluna;
        const std::uint8_t* bytes = &quadro->bytes[0][0][0];
        for (std::int64_t i = 0; i < std::int64_t{sizeof quadro->bytes}; ++i) {
            const int esperado = i == c.byte ? 1 : i == c.byte + 1 ? 2 : i == c.byte + 2 ? 3 : 0;
            if (c.byte < 0 && bytes[i] != 0) {
                ADD_FAILURE() << c.linha << ", " << c.coluna << " wrote byte " << i;
                break;
            }
            if (c.byte >= 0 && bytes[i] != esperado) {
                ADD_FAILURE() << c.linha << ", " << c.coluna << ": byte " << i << " is "
                              << int{bytes[i]};
                break;
            }
        }
    }
}

// The sentence for each choice says what the model drew.
struct Frase {
    const char* nome;
    modelo::Escolha escolha;
    Escolhas escolhas;
    const char* esperada;
};

void PrintTo(const Frase& f, std::ostream* saida) {
    *saida << f.nome;
}

class FraseDaEscolha : public testing::TestWithParam<Frase> {};

TEST_P(FraseDaEscolha, SaysWhatTheModelDrew) {
    const Frase& f = GetParam();
    char texto[512];
    const std::size_t n = modelo::explicar(f.escolha, f.escolhas, texto, sizeof texto);
    EXPECT_EQ(n, std::strlen(texto));
    EXPECT_STREQ(texto, f.esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Modelo, FraseDaEscolha,
    testing::Values(
        Frase{"true_pi", modelo::Escolha::PI, Escolhas{.pi = modelo::Pi::VERDADEIRO},
              "With the true π every corner moves by a pixel, corner 1 from (127, 447) to (128, "
              "448): "
              "599 pixels instead of 722."},
        Frase{"floor", modelo::Escolha::ARREDONDAMENTO,
              Escolhas{.arredondamento = modelo::Arredondamento::PISO},
              "With floor instead of truncation toward zero, corners 5 and 7 go to row -1: 724 "
              "pixels "
              "instead of 722."},
        Frase{
            "t_in_double", modelo::Escolha::PARAMETRO,
            Escolhas{.parametro = modelo::Parametro::DUPLA},
            "With t in double precision each segment takes 10001 samples instead of 10000, and not "
            "one pixel changes: the same 722 pixels."},
        Frase{
            "clipped", modelo::Escolha::ENDERECAMENTO,
            Escolhas{.enderecamento = modelo::Enderecamento::RECORTADO},
            "With each row and column held to 0 to 255, the whole turned house lies past the right "
            "edge and every write is dropped: not one pixel is left of the program's 722."},
        Frase{
            "angle_0", modelo::Escolha::ANGULO, Escolhas{.angulo = 0},
            "Turned 0° instead of 180°: 510 pixels instead of 722; the floor falls wholly outside "
            "the picture."},
        Frase{"angle_181", modelo::Escolha::ANGULO, Escolhas{.angulo = 181},
              "Turned 181° instead of 180°: 732 pixels instead of 722."},
        // The writes dropped, one and many, with an edge wholly outside and without.
        Frase{"angle_38_one_write", modelo::Escolha::ANGULO, Escolhas{.angulo = 38},
              "Turned 38° instead of 180°: 845 pixels instead of 722; 1 write falls outside and "
              "is dropped."},
        Frase{"angle_179_writes", modelo::Escolha::ANGULO, Escolhas{.angulo = 179},
              "Turned 179° instead of 180°: 678 pixels instead of 722; 5080 writes fall outside "
              "and are dropped."},
        Frase{"angle_43_other_writes", modelo::Escolha::ANGULO, Escolhas{.angulo = 43},
              "Turned 43° instead of 180°: 738 pixels instead of 722; the roof's left side falls "
              "wholly outside the picture, and 673 other writes fall outside and are dropped."},
        // A choice that is the program's says nothing.
        Frase{"pi_not_switched", modelo::Escolha::PI, Escolhas{.angulo = 90}, ""},
        Frase{"angle_not_switched", modelo::Escolha::ANGULO, Escolhas{.pi = modelo::Pi::VERDADEIRO},
              ""}),
    [](const testing::TestParamInfo<Frase>& info) { return std::string(info.param.nome); });

// Several choices at once: one line for each switched choice, each that choice alone
// against the program's, in order; cut to the room given, never past it.
TEST(Modelo, SaysEachSwitchedChoiceOnItsOwnLine) {
    const Escolhas escolhas{.pi = modelo::Pi::VERDADEIRO,
                            .enderecamento = modelo::Enderecamento::RECORTADO,
                            .angulo = 0};
    char texto[2048];
    const std::size_t n = modelo::explicartudo(escolhas, texto, sizeof texto);
    const std::string linhas(texto, n);
    const std::size_t pi = linhas.find("With the true π");
    const std::size_t recorte = linhas.find("With each row and column held");
    const std::size_t giro = linhas.find("Turned 0°");
    EXPECT_TRUE(pi == 0 && pi < recorte && recorte < giro) << linhas;
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), '\n'), 3) << linhas;
    EXPECT_EQ(modelo::explicartudo(modelo::PROGRAMA, texto, sizeof texto), 0U);

    char curto[24];
    std::memset(curto, 'x', sizeof curto);
    const std::size_t cortado = modelo::explicar(modelo::Escolha::PI, escolhas, curto, 20);
    EXPECT_LT(cortado, 20U);
    EXPECT_EQ(curto[cortado], '\0');
    EXPECT_EQ(curto[20], 'x') << "wrote past the room it was given";
}

// The fuzz target holds the printed text to the model's line for each pixel, and this
// test holds those lines to the text written out by hand: every number of digits in
// each place, and the model's whole print of a picture of that colour alone.
TEST(Modelo, PrintsEachPixelAsTheTextOfItsColour) {
    const auto quadro = std::make_unique<modelo::Quadro>();
    struct Caso {
        std::uint8_t cor[CANAIS];
        const char* texto;
    };
    const Caso casos[] = {{{0, 0, 0}, "0\t0\t0\n"},
                          {{200, 200, 0}, "200\t200\t0\n"},
                          {{255, 255, 255}, "255\t255\t255\n"},
                          {{1, 10, 100}, "1\t10\t100\n"},
                          {{99, 9, 199}, "99\t9\t199\n"},
                          {{0, 100, 7}, "0\t100\t7\n"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(modelo::linhapixel(caso.cor[0], caso.cor[1], caso.cor[2]), caso.texto);
        std::memset(quadro->bytes, 0, sizeof quadro->bytes);
        quadro->bytes[0][0][0] = caso.cor[0];
        quadro->bytes[0][0][1] = caso.cor[1];
        quadro->bytes[0][0][2] = caso.cor[2];
        std::FILE* const arquivo = captura::arquivotemporario();
        ASSERT_NE(arquivo, nullptr);
        modelo::imprimirimg(*quadro, arquivo, false);
        std::rewind(arquivo);
        char primeira[32] = {};
        char segunda[32] = {};
        ASSERT_NE(std::fgets(primeira, sizeof primeira, arquivo), nullptr);
        ASSERT_NE(std::fgets(segunda, sizeof segunda, arquivo), nullptr);
        std::fclose(arquivo);
        EXPECT_STREQ(primeira, caso.texto);
        EXPECT_STREQ(segunda, "0\t0\t0\n");
    }
}

}  // namespace
