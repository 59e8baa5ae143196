// casa-modelo json and tabela: the model's house for the choices given, as JSON, for the
// tests that hold the web page to the model built natively: what the explorer shows (its
// counts, corners and sentences, as the explorer's module writes them), the house's
// pixels, the canvas's marks, and the scene's corners and edges; and the table of choices
// the page is built from.
#include "json.hpp"

#include <cstdio>
#include <iterator>

#include "escolhas.hpp"
#include "marcas.hpp"
#include "modelo.hpp"
#include "subcomandos.hpp"

namespace {

modelo::Casa variante;
char texto[1 << 14];
std::uint8_t marcas[ALTURA * LARGURA * 4];

}  // namespace

namespace ferramenta {

int tabela(int argc, char** /*argv*/) {
    if (argc != 0) {
        std::fprintf(stderr, "casa-modelo: tabela takes no arguments\n");
        return 2;
    }
    modelo::tabelajson(texto, sizeof texto);
    std::printf("%s\n", texto);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The choices are written as the page's address writes them; one it does not read is bad
// usage.
int json(int argc, char** argv) {
    modelo::Escolhas escolhas;
    for (int i = 0; i < argc; ++i) {
        if (!modelo::ler(argv[i], escolhas)) {
            std::fprintf(stderr, "casa-modelo: not a choice: %s\n", argv[i]);
            return 2;
        }
    }
    modelo::desenhar(escolhas, variante);
    const std::size_t n = modelo::resultadojson(escolhas, variante, texto, sizeof texto);
    // The explorer's own object, less its closing brace, and what only the tests need.
    std::printf("%.*s", static_cast<int>(n - 1), texto);
    // The corners as the scene gives them, and each edge between the turned ones, as
    // drawn: what the fuzz target's first inputs are made of (fuzz/semear).
    std::printf(",\"cantosiniciais\":[");
    for (int i = 0; i < NUMERO_CANTOS; ++i)
        std::printf("%s[%d,%d]", i == 0 ? "" : ",", CANTOS[i].linha, CANTOS[i].coluna);
    std::printf("],\"arestas\":[");
    for (std::size_t i = 0; i < std::size(ARESTAS); ++i) {
        const Canto& de = variante.cantos[ARESTAS[i].de];
        const Canto& ate = variante.cantos[ARESTAS[i].ate];
        std::printf("%s[%d,%d,%d,%d]", i == 0 ? "" : ",", de.linha, de.coluna, ate.linha,
                    ate.coluna);
    }
    // The house's pixels, RGB; and the canvas's, RGBA: the house marked against the
    // program's, in the legend's colours.
    std::printf("],\"pixels\":\"");
    for (const auto& linha : variante.quadro.bytes) {
        for (const auto& pixel : linha) std::printf("%02x%02x%02x", pixel[0], pixel[1], pixel[2]);
    }
    modelo::pintarmarcas(variante.quadro, modelo::casadoprograma().quadro, marcas);
    std::printf("\",\"marcas\":\"");
    for (const std::uint8_t byte : marcas) std::printf("%02x", byte);
    std::printf("\"}\n");
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace ferramenta
