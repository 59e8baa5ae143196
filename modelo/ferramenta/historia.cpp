// casa-modelo historia ROW,COLUMN [CHOICE=VALUE ...]: the story of one pixel of the
// model's house for the choices given, in the words the web page shows, one sentence a
// line, to be read, checked, diffed and pasted.
#include "historia.hpp"

#include <cstdio>

#include "escolhas.hpp"
#include "subcomandos.hpp"

namespace {

// A row or column: 1 to 3 decimal digits, 0 to 255 (or ALTURA - 1, LARGURA - 1).
bool ler(const char*& texto, std::int32_t maximo, std::int32_t& valor) {
    valor = 0;
    int algarismos = 0;
    for (; *texto >= '0' && *texto <= '9'; ++texto) {
        if (++algarismos > 3) return false;
        valor = valor * 10 + (*texto - '0');
    }
    return algarismos > 0 && valor <= maximo;
}

char texto[1 << 14];

}  // namespace

int ferramenta::historia(int argc, char** argv) {
    std::int32_t linha = 0;
    std::int32_t coluna = 0;
    const char* pixel = argc > 0 ? argv[0] : "";
    if (argc == 0 || !ler(pixel, ALTURA - 1, linha) || *pixel++ != ',' ||
        !ler(pixel, LARGURA - 1, coluna) || *pixel != '\0') {
        std::fprintf(stderr, "casa-modelo: historia takes a pixel ROW,COLUMN, each 0 to %d: %s\n",
                     LARGURA - 1, argc > 0 ? argv[0] : "none given");
        return 2;
    }
    modelo::Escolhas escolhas;
    for (int i = 1; i < argc; ++i) {
        if (!modelo::ler(argv[i], escolhas)) {
            std::fprintf(stderr, "casa-modelo: not a choice: %s\n", argv[i]);
            return 2;
        }
    }
    modelo::Historia contada;
    modelo::historia(escolhas, linha, coluna, contada);
    modelo::narrar(contada, texto, sizeof texto);
    std::fputs(texto, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
