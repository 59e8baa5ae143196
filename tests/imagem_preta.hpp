// What the tests of the picture and of the segments share: a black picture at the start
// of each test, and what its pixels hold.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "imagem.hpp"

inline bool colorido(std::int32_t linha, std::int32_t coluna) {
    const std::uint8_t* pixel = img[linha][coluna];
    return pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0;
}

inline int contarcoloridos() {
    int total = 0;
    for (std::int32_t linha = 0; linha < ALTURA; ++linha) {
        for (std::int32_t coluna = 0; coluna < LARGURA; ++coluna) {
            total += colorido(linha, coluna) ? 1 : 0;
        }
    }
    return total;
}

// Every test starts from a black picture.
class ImagemPreta : public testing::Test {
protected:
    void SetUp() override { limparimg(); }
};
