// variante: the model's house for the choices given, as JSON, for the web page's test to
// hold the explorer to: its pixels, its counts, its corners, edges and sentences.
//
//   variante [pi=3.14|true] [pixel=truncate|floor] [t=single|double] [address=flat|clipped]
//            [angle=0..359]
//
// The keys and values are those of the page's address; a word it does not know is an
// error (status 2).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "explicacao.hpp"
#include "modelo.hpp"

namespace {

bool ler(const char* argumento, modelo::Escolhas& escolhas) {
    const std::string a = argumento;
    if (a == "pi=3.14")
        escolhas.pi = modelo::Pi::PROGRAMA;
    else if (a == "pi=true")
        escolhas.pi = modelo::Pi::VERDADEIRO;
    else if (a == "pixel=truncate")
        escolhas.arredondamento = modelo::Arredondamento::TRUNCAR;
    else if (a == "pixel=floor")
        escolhas.arredondamento = modelo::Arredondamento::PISO;
    else if (a == "t=single")
        escolhas.parametro = modelo::Parametro::SIMPLES;
    else if (a == "t=double")
        escolhas.parametro = modelo::Parametro::DUPLA;
    else if (a == "address=flat")
        escolhas.enderecamento = modelo::Enderecamento::PLANO;
    else if (a == "address=clipped")
        escolhas.enderecamento = modelo::Enderecamento::RECORTADO;
    else if (a.rfind("angle=", 0) == 0 && a.size() > 6 && a.size() <= 9 &&
             a.find_first_not_of("0123456789", 6) == std::string::npos &&
             std::atoi(a.c_str() + 6) < 360) {
        escolhas.angulo = std::atoi(a.c_str() + 6);
    } else {
        return false;
    }
    return true;
}

// A JSON string of UTF-8 text that holds no control character but the line end.
void cadeia(const char* texto) {
    std::putchar('"');
    for (const char* c = texto; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') std::putchar('\\');
        std::putchar(*c);
    }
    std::putchar('"');
}

modelo::Casa variante;
modelo::Casa programa;

}  // namespace

int main(int argc, char** argv) {
    modelo::Escolhas escolhas;
    for (int i = 1; i < argc; ++i) {
        if (!ler(argv[i], escolhas)) {
            std::fprintf(stderr, "variante: not a choice: %s\n", argv[i]);
            return 2;
        }
    }
    modelo::desenhar(escolhas, variante);
    modelo::desenhar(modelo::PROGRAMA, programa);
    std::printf("{\"coloridos\":%d,\"diferentes\":%d,\"amostras\":%lld,\"cantos\":[",
                variante.coloridos, modelo::diferentes(variante.quadro, programa.quadro),
                static_cast<long long>(variante.arestas[0].amostras));
    for (int i = 0; i < NUMERO_CANTOS; ++i) {
        std::printf("%s[%d,%d]", i == 0 ? "" : ",", variante.cantos[i].linha,
                    variante.cantos[i].coluna);
    }
    // The corners as the scene gives them, and each edge between the turned ones, as
    // drawn: what the fuzz target's first inputs are made of (fuzz/semear).
    std::printf("],\"cantosiniciais\":[");
    for (int i = 0; i < NUMERO_CANTOS; ++i)
        std::printf("%s[%d,%d]", i == 0 ? "" : ",", CANTOS[i].linha, CANTOS[i].coluna);
    std::printf("],\"arestas\":[");
    for (std::size_t i = 0; i < std::size(ARESTAS); ++i) {
        const Canto& de = variante.cantos[ARESTAS[i].de];
        const Canto& ate = variante.cantos[ARESTAS[i].ate];
        std::printf("%s[%d,%d,%d,%d]", i == 0 ? "" : ",", de.linha, de.coluna, ate.linha,
                    ate.coluna);
    }
    std::printf("],\"frases\":[");
    bool primeira = true;
    for (const modelo::Escolha escolha : modelo::TODAS_AS_ESCOLHAS) {
        char frase[512];
        if (modelo::explicar(escolha, escolhas, frase, sizeof frase) == 0) continue;
        if (!primeira) std::putchar(',');
        primeira = false;
        cadeia(frase);
    }
    std::printf("],\"pixels\":\"");
    for (const auto& linha : variante.quadro.bytes) {
        for (const auto& pixel : linha) std::printf("%02x%02x%02x", pixel[0], pixel[1], pixel[2]);
    }
    std::printf("\"}\n");
    return 0;
}
