// The pixels of a picture `altura` rows by `largura` columns, as the data of one SVG path:
// the pixels for which `tem(linha, coluna)` holds, row by row in runs, each run
// "Mcolumn rowhNv1h-Nz" in the picture's own rows and columns. The figure and the model's
// What if pictures draw with it, each with its own picture's sizes: it takes neither's.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

template <typename Tem>
std::string corridas(std::int32_t altura, std::int32_t largura, Tem tem) {
    std::string d;
    char corrida[64];
    for (std::int32_t linha = 0; linha < altura; ++linha) {
        for (std::int32_t coluna = 0; coluna < largura;) {
            if (!tem(linha, coluna)) {
                ++coluna;
                continue;
            }
            std::int32_t fim = coluna;
            while (fim < largura && tem(linha, fim)) ++fim;
            std::snprintf(corrida, sizeof corrida, "M%d %dh%dv1h-%dz", static_cast<int>(coluna),
                          static_cast<int>(linha), static_cast<int>(fim - coluna),
                          static_cast<int>(fim - coluna));
            d += corrida;
            coluna = fim;
        }
    }
    return d;
}
