// casa-modelo amostra N [CHOICE=VALUE ...]: sample N of the model's drawing for the
// choices given, in the order the program draws them, in the words the web page shows,
// with how many pixels are lit so far.
#include <cstdio>

#include "cronologia.hpp"
#include "escolhas.hpp"
#include "subcomandos.hpp"

namespace {

// A sample's number: decimal digits alone, no sign, no more of them than the last
// sample's number has (as the page's address reads a choice's number), up to it.
bool ler(const char* texto, std::int32_t ultima, std::int32_t& valor) {
    int permitidos = 1;
    for (std::int32_t resto = ultima; resto >= 10; resto /= 10) ++permitidos;
    valor = 0;
    int algarismos = 0;
    for (; *texto >= '0' && *texto <= '9'; ++texto) {
        if (++algarismos > permitidos) return false;
        valor = valor * 10 + (*texto - '0');
    }
    return algarismos > 0 && *texto == '\0' && valor <= ultima;
}

char texto[1 << 13];

}  // namespace

int ferramenta::amostra(int argc, char** argv) {
    modelo::Escolhas escolhas;
    for (int i = 1; i < argc; ++i) {
        if (!modelo::ler(argv[i], escolhas)) {
            std::fprintf(stderr, "casa-modelo: not a choice: %s\n", argv[i]);
            return 2;
        }
    }
    const std::int32_t total = modelo::cronologia(escolhas).total;
    std::int32_t numero = 0;
    if (argc == 0 || !ler(argv[0], total - 1, numero)) {
        std::fprintf(stderr, "casa-modelo: amostra takes a sample's number, 0 to %d: %s\n",
                     total - 1, argc > 0 ? argv[0] : "none given");
        return 2;
    }
    modelo::Momento contado;
    modelo::momento(escolhas, numero, contado);
    modelo::narrarmomento(contado, texto, sizeof texto);
    std::fputs(texto, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
