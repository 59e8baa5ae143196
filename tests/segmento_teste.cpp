// casaConstrutor: the box of pixels a segment colours, which end it reaches, how many
// samples it takes, and what lies beyond 32-bit coordinates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "imagem.hpp"
#include "imagem_preta.hpp"
#include "limites.hpp"
#include "segmento.hpp"

namespace {

using Amostragem = ImagemPreta;

// An axis-aligned segment, and the box of pixels it must colour (rows and columns
// inclusive, as printed): an increasing axis stops one short of its end, a decreasing
// one reaches it.
struct Segmento {
    const char* nome;
    std::int32_t linhaInicio, colunaInicio, linhaFim, colunaFim;
    std::int32_t primeiraLinha, ultimaLinha, primeiraColuna, ultimaColuna;
};

void PrintTo(const Segmento& s, std::ostream* saida) {
    *saida << s.nome;
}

class Segmentos : public testing::TestWithParam<Segmento> {
protected:
    void SetUp() override { limparimg(); }
};

TEST_P(Segmentos, ColourExactlyTheirBox) {
    const Segmento s = GetParam();
    casaConstrutor(s.linhaInicio, s.colunaInicio, s.linhaFim, s.colunaFim, 1, 2, 3);
    int dentro = 0;
    for (std::int32_t linha = s.primeiraLinha; linha <= s.ultimaLinha; ++linha) {
        for (std::int32_t coluna = s.primeiraColuna; coluna <= s.ultimaColuna; ++coluna) {
            const std::uint8_t* pixel = img[linha][coluna];
            EXPECT_TRUE(pixel[0] == 1 && pixel[1] == 2 && pixel[2] == 3)
                << "pixel (" << linha << ", " << coluna << ") not drawn";
            ++dentro;
        }
    }
    EXPECT_EQ(contarcoloridos(), dentro) << "pixels drawn outside the box";
}

INSTANTIATE_TEST_SUITE_P(
    Raster, Segmentos,
    testing::Values(Segmento{"rightward", 0, 0, 0, 10, 0, 0, 0, 9},
                    Segmento{"leftward", 0, 10, 0, 0, 0, 0, 0, 10},
                    Segmento{"downward", 0, 5, 10, 5, 0, 9, 5, 5},
                    Segmento{"upward", 10, 5, 0, 5, 0, 10, 5, 5},
                    Segmento{"point", 7, 7, 7, 7, 7, 7, 7, 7},
                    // Samples between 0 and -1 truncate toward zero, not down to -1.
                    Segmento{"leftward_to_minus_one", 1, 0, 1, -1, 1, 1, 0, 0},
                    // Segments that leave the picture keep the part inside it.
                    Segmento{"rightward_off_the_end", 255, 250, 255, 260, 255, 255, 250, 255},
                    Segmento{"leftward_off_the_start", 0, 5, 0, -5, 0, 0, 0, 5},
                    // The house's floor: columns 427 down to 339 of row 0 land on row 1.
                    Segmento{"leftward_past_the_edge", 0, 427, 0, 339, 1, 1, 83, 171}),
    [](const testing::TestParamInfo<Segmento>& info) { return std::string(info.param.nome); });

TEST_F(Amostragem, SegmentTakesExactly10000SamplesOfSingleT) {
    // Across the whole flat picture each sample lands on a pixel of its own, 6.55 apart.
    // t accumulated in single precision gives 10000 samples, the last at t = 0.99995357,
    // pixel 65532; a t in double would add a 10001st, at pixel 65535.
    casaConstrutor(0, 0, 0, ALTURA * LARGURA, 255, 255, 255);
    EXPECT_EQ(contarcoloridos(), 10000);
    EXPECT_TRUE(colorido(0, 0));
    EXPECT_TRUE(colorido(255, 252));
    EXPECT_FALSE(colorido(255, 253));
    EXPECT_FALSE(colorido(255, 255));
}

TEST_F(Amostragem, SegmentsOfExtremeCoordinatesStayOutside) {
    // Every sample lies on row -2^31 or 2^31 - 1: nothing of it is in the picture,
    // though 32-bit address arithmetic would wrap row -2^31 to address 0.
    casaConstrutor(MINIMO, MINIMO, MINIMO, MAXIMO, 255, 255, 255);
    casaConstrutor(MAXIMO, MAXIMO, MAXIMO, MINIMO, 255, 255, 255);
    EXPECT_EQ(contarcoloridos(), 0);
}

}  // namespace
