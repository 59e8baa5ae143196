// The fast drawing and printing against the plain model (modelo/) at the program's
// choices: the same picture for every segment, the same text for every picture.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "captura.hpp"
#include "desenho.hpp"
#include "imagem.hpp"
#include "impressao.hpp"
#include "limites.hpp"
#include "modelo.hpp"
#include "segmento.hpp"

namespace {

std::vector<std::uint8_t> copiarimg() {
    return {bytesimg(), bytesimg() + sizeof img};
}

// The model's picture, static: it is as large as img.
modelo::Quadro quadro;

std::vector<std::uint8_t> copiarquadro() {
    const std::uint8_t* bytes = &quadro.bytes[0][0][0];
    return {bytes, bytes + sizeof quadro.bytes};
}

struct Reta {
    const char* nome;
    std::int32_t linhaInicio, colunaInicio, linhaFim, colunaFim;
};

void PrintTo(const Reta& reta, std::ostream* saida) {
    *saida << reta.nome << " (" << reta.linhaInicio << ", " << reta.colunaInicio << ") -> ("
           << reta.linhaFim << ", " << reta.colunaFim << ")";
}

// The picture the model leaves, and then the fast one, over a picture that is not
// black: a pixel the fast code skipped or added shows.
testing::AssertionResult desenhaigual(const Reta& r) {
    const auto fundo = [] {
        for (std::int32_t i = 0; i < ALTURA * LARGURA; i += 7) alterarpixel(0, i, 9, 8, 7);
    };
    limparimg();
    fundo();
    std::memcpy(quadro.bytes, img, sizeof img);
    modelo::casaConstrutor(quadro, r.linhaInicio, r.colunaInicio, r.linhaFim, r.colunaFim, 200, 100,
                           1);
    const std::vector<std::uint8_t> esperada = copiarquadro();
    limparimg();
    fundo();
    casaConstrutor(r.linhaInicio, r.colunaInicio, r.linhaFim, r.colunaFim, 200, 100, 1);
    const std::vector<std::uint8_t> obtida = copiarimg();
    for (std::size_t i = 0; i < esperada.size(); ++i) {
        if (esperada[i] != obtida[i]) {
            return testing::AssertionFailure()
                   << "first difference at pixel " << i / CANAIS << " (row " << i / CANAIS / LARGURA
                   << ", column " << i / CANAIS % LARGURA << "): model " << int{esperada[i]}
                   << ", fast " << int{obtida[i]};
        }
    }
    return testing::AssertionSuccess();
}

class SegmentoComoOModelo : public testing::TestWithParam<Reta> {};

TEST_P(SegmentoComoOModelo, LeavesTheSamePicture) {
    EXPECT_TRUE(desenhaigual(GetParam()));
}

// The house's six edges, turned and truncated as the program draws them, by the scene's
// names.
std::vector<Reta> arestasdacasa() {
    const CantosGirados girados = girarcantos();
    std::vector<Reta> retas;
    for (std::size_t i = 0; i < std::size(ARESTAS); ++i) {
        const Canto& de = girados.cantos[ARESTAS[i].de];
        const Canto& ate = girados.cantos[ARESTAS[i].ate];
        retas.push_back({ARESTAS[i].nome, de.linha, de.coluna, ate.linha, ate.coluna});
    }
    return retas;
}

// A test's name, which takes letters, digits and underscores: "the roof's left side" is
// the_roofs_left_side.
std::string nomedareta(const testing::TestParamInfo<Reta>& info) {
    std::string nome;
    for (const char* c = info.param.nome; *c != '\0'; ++c) {
        if (*c == ' ') {
            nome += '_';
        } else if (std::isalnum(static_cast<unsigned char>(*c)) != 0 || *c == '_') {
            nome += *c;
        }
    }
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Casa, SegmentoComoOModelo, testing::ValuesIn(arestasdacasa()), nomedareta);

INSTANTIATE_TEST_SUITE_P(
    Raster, SegmentoComoOModelo,
    testing::Values(
        Reta{"point", 7, 7, 7, 7}, Reta{"point_outside", -3, 5, -3, 5},
        // Each direction, shallow and steep.
        Reta{"east", 10, 10, 10, 200}, Reta{"west", 10, 200, 10, 10},
        Reta{"south", 10, 10, 200, 10}, Reta{"north", 200, 10, 10, 10},
        Reta{"south_east_shallow", 10, 10, 50, 250}, Reta{"south_east_steep", 10, 10, 250, 50},
        Reta{"north_west_shallow", 50, 250, 10, 10}, Reta{"north_west_steep", 250, 50, 10, 10},
        Reta{"south_west", 3, 251, 252, 4}, Reta{"north_east", 252, 4, 3, 251},
        Reta{"one_step", 5, 5, 6, 6}, Reta{"one_step_back", 6, 6, 5, 5},
        // Around zero, where truncation keeps (-1, 1) on 0.
        Reta{"through_zero", -5, -7, 5, 7}, Reta{"to_minus_one", 1, 0, 1, -1},
        Reta{"from_minus_one", 1, -1, 1, 0}, Reta{"across_zero_back", 7, 5, -7, -5},
        // Columns past the edge wrap into the next row, negative ones into the previous.
        Reta{"wrapping", 0, 100, 3, 700}, Reta{"wrapping_back", 3, -700, 0, 100},
        Reta{"whole_flat_picture", 0, 0, 0, ALTURA* LARGURA},
        Reta{"every_sample_its_own_pixel", 0, ALTURA* LARGURA, 0, 0},
        // Partly and wholly outside the buffer.
        Reta{"leaving_at_the_end", 250, 100, 300, 400},
        Reta{"entering_at_the_start", -40, -9, 30, 90}, Reta{"above", -50, 0, -10, 255},
        Reta{"below", 256, 0, 400, 255}, Reta{"crossing_everything", -1000, -1000, 1000, 1000},
        // The extremes of 32 bits: no sample overflows, nothing lands by wrapping.
        Reta{"extreme_row", MINIMO, MINIMO, MINIMO, MAXIMO},
        Reta{"extreme_diagonal", MINIMO, MINIMO, MAXIMO, MAXIMO},
        Reta{"extreme_back", MAXIMO, MAXIMO, MINIMO, MINIMO},
        Reta{"from_extreme_into_picture", MINIMO, 10, 10, 10},
        Reta{"from_picture_to_extreme", 10, 10, 10, MAXIMO},
        Reta{"from_extreme_column", 0, MINIMO, 0, 10}),
    nomedareta);

// Many segments of every size, from a fixed sequence: spans from one pixel to far past
// the picture, in every direction and from every start.
TEST(SegmentosVariados, LeaveTheSamePictureAsTheModel) {
    std::uint64_t estado = 0x9E3779B97F4A7C15U;
    const auto proximo = [&estado] {
        estado ^= estado << 13;
        estado ^= estado >> 7;
        estado ^= estado << 17;
        return estado;
    };
    const auto coordenada = [&proximo](std::int64_t alcance) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(proximo() % (2 * alcance + 1)) -
                                         alcance + 128);
    };
    for (const std::int64_t alcance : {3, 40, 300, 70000, 5000000, 2147483000}) {
        for (int i = 0; i < 60; ++i) {
            const Reta reta{"varied", coordenada(alcance), coordenada(alcance), coordenada(alcance),
                            coordenada(alcance)};
            ASSERT_TRUE(desenhaigual(reta)) << testing::PrintToString(reta);
        }
    }
}

// The text the fast printer writes for the picture that `pintar` makes, and the model's.
struct Pintura {
    const char* nome;
    void (*pintar)();
};

void PrintTo(const Pintura& pintura, std::ostream* saida) {
    *saida << pintura.nome;
}

class ImpressaoComoOModelo : public testing::TestWithParam<Pintura> {};

TEST_P(ImpressaoComoOModelo, WritesTheSameText) {
    limparimg();
    GetParam().pintar();
    const std::vector<std::uint8_t> antes = copiarimg();

    std::FILE* const arquivo = captura::arquivotemporario();
    ASSERT_NE(arquivo, nullptr);
    std::memcpy(quadro.bytes, img, sizeof img);
    modelo::imprimirimg(quadro, arquivo, false);
    std::string esperado(static_cast<std::size_t>(std::ftell(arquivo)), '\0');
    std::rewind(arquivo);
    ASSERT_EQ(std::fread(esperado.data(), 1, esperado.size(), arquivo), esperado.size());
    std::fclose(arquivo);

    int erro = -1;
    const std::string obtido = captura::capturarsaida(imprimirimg, erro);
    EXPECT_EQ(erro, 0);
    ASSERT_EQ(obtido.size(), esperado.size());
    EXPECT_TRUE(obtido == esperado) << "the text differs from the model's";
    EXPECT_TRUE(copiarimg() == antes) << "printing changed the picture";
}

INSTANTIATE_TEST_SUITE_P(
    Raster, ImpressaoComoOModelo,
    testing::Values(Pintura{"black", [] {}}, Pintura{"house", pintarcasa},
                    // Bytes that are 0 inside a coloured pixel, in each place of the three.
                    Pintura{"one_channel_each",
                            [] {
                                alterarpixel(0, 0, 0, 0, 1);
                                alterarpixel(0, 1, 0, 1, 0);
                                alterarpixel(0, 2, 1, 0, 0);
                                alterarpixel(100, 100, 0, 0, 255);
                            }},
                    Pintura{"first_and_last_bytes",
                            [] {
                                alterarpixel(0, 0, 7, 0, 0);
                                alterarpixel(255, 255, 0, 0, 7);
                            }},
                    Pintura{"white", [] { std::memset(img, 255, sizeof img); }},
                    Pintura{"every_byte_value",
                            [] {
                                auto* bytes = reinterpret_cast<std::uint8_t*>(&img);
                                for (std::size_t i = 0; i < sizeof img; ++i) {
                                    bytes[i] = static_cast<std::uint8_t>(i * 7 % 257);
                                }
                            }},
                    Pintura{"runs_of_one_colour_then_another",
                            [] {
                                for (std::int32_t i = 0; i < 3000; ++i) {
                                    const auto tom = static_cast<std::uint8_t>(i / 10 % 3 * 100);
                                    alterarpixel(0, i * 3, tom, 50, 5);
                                    alterarpixel(0, i * 3 + 1, tom, 50, 5);
                                }
                            }},
                    Pintura{"last_row_only", [] { casaConstrutor(255, 0, 255, 256, 1, 2, 3); }},
                    // Lone pixels, each one pixel further from the last than the one
                    // before, coloured in one channel after another: the next coloured
                    // byte at every distance, and in every place of a word and of a block.
                    Pintura{"gaps_of_every_length",
                            [] {
                                std::int32_t passo = 1;
                                for (std::int32_t p = 0; p < ALTURA * LARGURA; p += passo++) {
                                    const std::int32_t canal = passo % 3;
                                    alterarpixel(0, p, canal == 0, canal == 1, canal == 2);
                                }
                            }},
                    // Runs of one colour of every length, each ended by one black pixel.
                    Pintura{"runs_of_every_length",
                            [] {
                                std::int32_t p = 0;
                                for (std::int32_t comprimento = 1; p < ALTURA * LARGURA;
                                     ++comprimento) {
                                    for (std::int32_t k = 0; k < comprimento; ++k) {
                                        alterarpixel(0, p + k, 0, 0,
                                                     static_cast<std::uint8_t>(comprimento));
                                    }
                                    p += comprimento + 1;
                                }
                            }}),
    [](const testing::TestParamInfo<Pintura>& info) { return std::string(info.param.nome); });

}  // namespace
