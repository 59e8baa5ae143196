// casa-modelo: the model of the drawing, from the command line. What each subcommand does
// is said by its line of USO, printed on bad usage.
#include <cstdio>
#include <cstring>

#include "subcomandos.hpp"

namespace {

// Each entry pairs a name, matched exactly against the first argument, with the function that
// receives the arguments after it.
struct Subcomando {
    const char* nome;
    int (*fazer)(int argc, char** argv);
};

constexpr Subcomando SUBCOMANDOS[] = {
    {"json", ferramenta::json},           {"amostra", ferramenta::amostra},
    {"historia", ferramenta::historia},   {"tabela", ferramenta::tabela},
    {"variantes", ferramenta::variantes}, {"animacao", ferramenta::animacao},
};

constexpr const char USO[] =
    "usage: casa-modelo json [pi=3.14|true] [rounding=truncate|floor] [t=single|double]\n"
    "                        [address=flat|clipped] [angle=0..359]\n"
    "         the model's house for these choices, as JSON (the choices as the page's\n"
    "         address writes them)\n"
    "       casa-modelo historia ROW,COLUMN [CHOICE=VALUE ...]\n"
    "         the story of one pixel of that house, in words: the samples that land on it\n"
    "         and where they were aimed, or the nearest pixel that samples land on\n"
    "       casa-modelo amostra N [CHOICE=VALUE ...]\n"
    "         sample N of that house's drawing (numbered from 0, in the order drawn), in\n"
    "         words: its edge, t, its point, where it lands, and the pixels lit so far\n"
    "       casa-modelo tabela\n"
    "         the table of choices the web page is built from, as JSON\n"
    "       casa-modelo variantes FOLDER\n"
    "         the README's \"What if\" pictures written into FOLDER, and their table printed\n"
    "       casa-modelo animacao FILE\n"
    "         the program's house drawn sample by sample, as an animated SVG written to FILE\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const Subcomando& s : SUBCOMANDOS) {
            if (std::strcmp(argv[1], s.nome) == 0) {
                // The subcommand sees only its own arguments: for "casa-modelo historia 10,20
                // pi=true", argc is 2 and argv[0] is "10,20".
                const int estado = s.fazer(argc - 2, argv + 2);
                // A subcommand returning 2 has already printed its own message, so the usage text
                // follows it. Any other status is returned unchanged.
                if (estado == 2) std::fputs(USO, stderr);
                return estado;
            }
        }
        // An unknown name falls through to the usage text and status 2, as does a call with no
        // subcommand at all.
        std::fprintf(stderr, "casa-modelo: not a subcommand: %s\n", argv[1]);
    }
    std::fputs(USO, stderr);
    return 2;
}
