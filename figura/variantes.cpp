// variantes: draws, from the model, the README's "What if" pictures, one SVG for each
// choice switched away from the program's (and for two other angles), each the variant's
// house marked against the program's; and prints the README's table of them, with each
// one's pixels and the model's sentence of why.
//
//   variantes FOLDER     (writes FOLDER/NAME.svg; the table goes to standard output)
#include <cstdio>
#include <string>

#include "explicacao.hpp"
#include "modelo.hpp"

namespace {

struct Variante {
    const char* nome;
    const char* titulo;  // what the README's table says was switched
    modelo::Escolha escolha;
    modelo::Escolhas escolhas;
};

constexpr Variante VARIANTES[] = {
    {"pi", "π is the true π, not 3.14", modelo::Escolha::PI, {.pi = modelo::Pi::VERDADEIRO}},
    {"piso",
     "a turned corner is rounded down (floor), not truncated toward zero",
     modelo::Escolha::ARREDONDAMENTO,
     {.arredondamento = modelo::Arredondamento::PISO}},
    {"dupla",
     "t is kept in double precision, not single",
     modelo::Escolha::PARAMETRO,
     {.parametro = modelo::Parametro::DUPLA}},
    {"recortado",
     "each row and column is held to 0–255, not one flat run of bytes",
     modelo::Escolha::ENDERECAMENTO,
     {.enderecamento = modelo::Enderecamento::RECORTADO}},
    {"angulo-0", "the turn is 0°, not 180°", modelo::Escolha::ANGULO, {.angulo = 0}},
    {"angulo-179", "the turn is 179°", modelo::Escolha::ANGULO, {.angulo = 179}},
    {"angulo-181", "the turn is 181°", modelo::Escolha::ANGULO, {.angulo = 181}},
};

modelo::Casa programa;
modelo::Casa variante;

// The picture's pixels of one mark, row by row in runs.
void corridas(std::string& svg, modelo::Marca qual) {
    const modelo::Cor cor = modelo::CORES_MARCAS[static_cast<int>(qual)];
    char linha[96];
    std::snprintf(linha, sizeof linha, "<path fill=\"rgb(%d,%d,%d)\" d=\"", cor.vermelho, cor.verde,
                  cor.azul);
    svg += linha;
    for (std::int32_t l = 0; l < ALTURA; ++l) {
        for (std::int32_t c = 0; c < LARGURA;) {
            if (modelo::marca(variante.quadro, programa.quadro, l, c) != qual) {
                ++c;
                continue;
            }
            std::int32_t fim = c;
            while (fim < LARGURA && modelo::marca(variante.quadro, programa.quadro, l, fim) == qual)
                ++fim;
            std::snprintf(linha, sizeof linha, "M%d %dh%dv1h-%dz", c, l, fim - c, fim - c);
            svg += linha;
            c = fim;
        }
    }
    svg += "\"/>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: variantes FOLDER\n");
        return 2;
    }
    modelo::desenhar(modelo::PROGRAMA, programa);
    std::printf("| what if | the picture | pixels | what it did |\n|---|---|---|---|\n");
    for (const Variante& v : VARIANTES) {
        modelo::desenhar(v.escolhas, variante);
        char frase[512];
        modelo::explicar(v.escolha, v.escolhas, frase, sizeof frase);

        std::string svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
            "viewBox=\"0 0 256 256\" shape-rendering=\"crispEdges\">\n<title>";
        svg += std::string("What if ") + v.titulo + "</title>\n<desc>" + frase + "</desc>\n";
        svg += "<rect width=\"256\" height=\"256\" fill=\"#000\"/>\n";
        corridas(svg, modelo::Marca::AMBOS);
        corridas(svg, modelo::Marca::SO_VARIANTE);
        corridas(svg, modelo::Marca::SO_PROGRAMA);
        svg += "</svg>\n";

        const std::string caminho = std::string(argv[1]) + "/" + v.nome + ".svg";
        std::FILE* arquivo = std::fopen(caminho.c_str(), "wb");
        if (arquivo == nullptr || std::fputs(svg.c_str(), arquivo) < 0 ||
            std::fclose(arquivo) != 0) {
            std::perror(caminho.c_str());
            return 1;
        }
        std::printf("| %s | ![The house if %s](docs/variantes/%s.svg) | %d | %s |\n", v.titulo,
                    v.titulo, v.nome, variante.coloridos, frase);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
