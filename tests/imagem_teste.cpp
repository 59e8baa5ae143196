// The picture: the flat address of alterarpixel, what it ignores, and the clearing of
// the picture, by new pages or by zeros.
#include <gtest/gtest.h>

#include <cstdint>

#include "imagem.hpp"
#include "imagem_preta.hpp"
#include "limites.hpp"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

using Imagem = ImagemPreta;

// Where alterarpixel lands: the flat address carries a column past the edge into the
// next row, and a negative one back into the previous row.
struct Endereco {
    std::int32_t linha, coluna;
    std::int32_t linhaReal, colunaReal;
};

TEST_F(Imagem, AlterarpixelFollowsTheFlatAddress) {
    for (const Endereco caso :
         {Endereco{0, 0, 0, 0}, Endereco{255, 255, 255, 255}, Endereco{3, 260, 4, 4},
          Endereco{0, 256, 1, 0}, Endereco{1, -1, 0, 255}, Endereco{-1, 512, 1, 0},
          Endereco{0, 65535, 255, 255}}) {
        limparimg();
        alterarpixel(caso.linha, caso.coluna, 10, 20, 30);
        const std::uint8_t* pixel = img[caso.linhaReal][caso.colunaReal];
        EXPECT_EQ(pixel[0], 10) << caso.linha << ", " << caso.coluna;
        EXPECT_EQ(pixel[1], 20) << caso.linha << ", " << caso.coluna;
        EXPECT_EQ(pixel[2], 30) << caso.linha << ", " << caso.coluna;
        EXPECT_EQ(contarcoloridos(), 1) << caso.linha << ", " << caso.coluna;
    }
}

TEST_F(Imagem, AlterarpixelIgnoresAddressesOutsideThePicture) {
    for (const auto& [linha, coluna] :
         {std::pair{-1, 0}, std::pair{0, -1}, std::pair{256, 0}, std::pair{255, 256},
          std::pair{0, 65536}, std::pair{MINIMO, MINIMO}, std::pair{MAXIMO, MAXIMO},
          std::pair{MAXIMO, MINIMO}, std::pair{MINIMO, MAXIMO},
          // Addresses that 32-bit arithmetic would wrap into the picture: to bytes 2,
          // 512 and 0.
          std::pair{0, 1431655766}, std::pair{5592406, 0}, std::pair{MINIMO, 0}}) {
        alterarpixel(linha, coluna, 200, 200, 200);
        EXPECT_EQ(contarcoloridos(), 0) << linha << ", " << coluna;
    }
}

TEST_F(Imagem, AlterarpixelReplacesTheColour) {
    alterarpixel(7, 9, 0xF0, 0x0F, 0xFF);
    alterarpixel(7, 9, 0x0F, 0xF0, 0x00);
    EXPECT_EQ(img[7][9][0], 0x0F);
    EXPECT_EQ(img[7][9][1], 0xF0);
    EXPECT_EQ(img[7][9][2], 0x00);
}

TEST_F(Imagem, LimparimgMakesEveryByteZero) {
    for (std::int32_t i = 0; i < ALTURA * LARGURA; i += 97) {
        alterarpixel(0, i, 1, 2, 3);
    }
    alterarpixel(255, 255, 255, 255, 255);
    limparimg();
    EXPECT_EQ(contarcoloridos(), 0);
}

// limparimg swaps the picture's pages for new ones where the system can, and writes
// zeros where it cannot: a lone byte anywhere, in any channel, at either end of a page,
// a block, a word or the picture, must be cleared, the last page's included.
TEST_F(Imagem, LimparimgClearsALoneByteAnywhere) {
    constexpr std::size_t ULTIMO = sizeof img - 1;
    for (const std::size_t byte :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{8},
          std::size_t{255}, std::size_t{256}, std::size_t{4095}, std::size_t{4096},
          sizeof img / 2 + 1, ULTIMO - 4096, ULTIMO - 4095, ULTIMO - 256, ULTIMO - 32, ULTIMO - 8,
          ULTIMO - 1, ULTIMO}) {
        auto* const bytes = reinterpret_cast<std::uint8_t*>(&img);
        bytes[byte] = 1;
        limparimg();
        std::uint8_t* const fim = bytes + sizeof img;
        EXPECT_EQ(std::find_if(bytes, fim, [](std::uint8_t b) { return b != 0; }), fim)
            << "byte " << byte << " left as it was";
    }
}

#ifdef __linux__
// As when the program starts, none of the picture's pages is there: limparimg has the
// kernel give new ones, marking the last byte to see that it did. After it, every byte
// is 0, the mark included, and the picture takes pixels as before.
TEST_F(Imagem, LimparimgTakesNewPagesWhenNoneIsThere) {
    if (madvise(img, sizeof img, MADV_DONTNEED) != 0) {
        // So limparimg cannot either: it writes zeros, as the other tests check.
        GTEST_SKIP() << "the picture does not start on a page of this system";
    }
    limparimg();
    auto* const bytes = reinterpret_cast<std::uint8_t*>(&img);
    EXPECT_EQ(std::find_if(bytes, bytes + sizeof img, [](std::uint8_t b) { return b != 0; }),
              bytes + sizeof img);
    alterarpixel(ALTURA - 1, LARGURA - 1, 1, 2, 3);
    EXPECT_EQ(img[ALTURA - 1][LARGURA - 1][2], 3);
    EXPECT_EQ(contarcoloridos(), 1);
}
#endif

}  // namespace
