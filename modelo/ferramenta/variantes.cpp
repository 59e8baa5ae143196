// casa-modelo variantes FOLDER: draws, from the model, the README's "What if" pictures,
// one SVG for each example value of each choice in the table of choices (a switch's other
// word, some angles), each the variant's house marked against the program's, into
// FOLDER/pi.svg, FOLDER/angle-179.svg, ...; and prints the README's table of them, with
// each one's pixels and the model's sentence of why.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "corridas.hpp"
#include "escolhas.hpp"
#include "explicacao.hpp"
#include "marcas.hpp"
#include "modelo.hpp"
#include "subcomandos.hpp"

namespace {

modelo::Casa variante;

// The picture's pixels of one mark, as a path in the mark's colour.
void caminhodamarca(std::string& svg, modelo::Marca qual) {
    const modelo::Quadro& programa = modelo::casadoprograma().quadro;
    const modelo::Cor cor = modelo::CORES_MARCAS[static_cast<int>(qual)];
    char inicio[64];
    std::snprintf(inicio, sizeof inicio, "<path fill=\"rgb(%d,%d,%d)\" d=\"", cor.vermelho,
                  cor.verde, cor.azul);
    svg += inicio;
    svg += corridas(ALTURA, LARGURA, [&](std::int32_t linha, std::int32_t coluna) {
        return modelo::marca(variante.quadro, programa, linha, coluna) == qual;
    });
    svg += "\"/>\n";
}

// The picture of one choice at value `v`, written to FOLDER/its-name.svg, and its row of
// the README's table printed. A switch's picture is named after the choice alone
// (pi.svg), a number's after its value too (angle-179.svg).
bool escrevervariante(const modelo::Opcao& o, std::int32_t v, const char* pasta) {
    modelo::Escolhas escolhas;
    modelo::definir(o.escolha, v, escolhas);
    modelo::desenhar(escolhas, variante);
    char frase[512];
    modelo::explicar(o.escolha, escolhas, frase, sizeof frase);

    char nome[64];
    char titulo[256];
    if (o.palavras[0] != nullptr) {
        std::snprintf(nome, sizeof nome, "%s", o.nome);
        std::snprintf(titulo, sizeof titulo, "%s", o.rotulo);
    } else {
        std::snprintf(nome, sizeof nome, "%s-%d", o.nome, v);
        std::snprintf(titulo, sizeof titulo, "%s is %d%s, not %d%s", o.rotulo, v, o.unidade,
                      modelo::valor(o.escolha, modelo::PROGRAMA), o.unidade);
    }

    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\" shape-rendering=\"crispEdges\">\n<title>";
    svg += "What if ";
    svg += titulo;
    svg += "</title>\n<desc>";
    svg += frase;
    svg += "</desc>\n";
    svg += "<rect width=\"256\" height=\"256\" fill=\"#000\"/>\n";
    caminhodamarca(svg, modelo::Marca::AMBOS);
    caminhodamarca(svg, modelo::Marca::SO_VARIANTE);
    caminhodamarca(svg, modelo::Marca::SO_PROGRAMA);
    svg += "</svg>\n";

    char caminho[4096];
    std::snprintf(caminho, sizeof caminho, "%s/%s.svg", pasta, nome);
    std::FILE* arquivo = std::fopen(caminho, "wb");
    if (arquivo == nullptr || std::fputs(svg.c_str(), arquivo) < 0 || std::fclose(arquivo) != 0) {
        std::perror(caminho);
        return false;
    }
    std::printf("| %s | ![The house if %s](docs/variantes/%s.svg) | %d | %s |\n", titulo, titulo,
                nome, variante.coloridos, frase);
    return true;
}

}  // namespace

int ferramenta::variantes(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "casa-modelo: variantes takes one folder\n");
        return 2;
    }
    std::printf("| what if | the picture | pixels | what it did |\n|---|---|---|---|\n");
    for (const modelo::Opcao& o : modelo::OPCOES) {
        for (std::size_t e = 0; e < o.quantosExemplos; ++e) {
            if (!escrevervariante(o, o.exemplos[e], argv[0])) return 1;
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
