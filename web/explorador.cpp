// The web page's "What if" explorer: the model, as a WebAssembly module of its own that
// imports nothing. The page sets each choice by its row in the table (escolher), draws
// (desenhar), then reads from the module's memory the variant marked against the
// program's picture (RGBA, ready for a canvas) and, as JSON, what the drawing came to;
// it may have the program's picture drawn beforehand (preparar).
// The page's build reads the table of choices from it (tabela). Pointed at a pixel, the
// page reads its story (historia).
#include <cstdint>
#include <iterator>

#include "escolhas.hpp"
#include "historia.hpp"
#include "json.hpp"
#include "marcas.hpp"
#include "modelo.hpp"

namespace {

modelo::Casa variante;
modelo::Escolhas escolhas;
std::uint8_t marcas[ALTURA * LARGURA * 4];
// What the last call wrote as JSON: a story names every pixel its edges wrote.
char texto[1 << 16];

}  // namespace

extern "C" {

// Sets the choice of row `indice` to `valor`; a row or a value out of range is ignored,
// and the choice stays as it was.
__attribute__((export_name("escolher"))) void escolher(std::int32_t indice, std::int32_t valor) {
    if (indice >= 0 && indice < static_cast<std::int32_t>(std::size(modelo::OPCOES)))
        modelo::definir(modelo::OPCOES[indice].escolha, valor, escolhas);
}

// Draws the house with the choices set, marks it, and writes what it came to into the
// text: returns its length in bytes.
__attribute__((export_name("desenhar"))) std::int32_t desenhar() {
    modelo::desenhar(escolhas, variante);
    modelo::pintarmarcas(variante.quadro, modelo::casadoprograma().quadro, marcas);
    return static_cast<std::int32_t>(
        modelo::resultadojson(escolhas, variante, texto, sizeof texto));
}

// Draws the program's house, which every drawing is marked against, once: the page calls
// it in a task of its own, so that the first drawing, which would draw both, takes half
// as long.
__attribute__((export_name("preparar"))) void preparar() {
    modelo::casadoprograma();
}

// Writes the table of choices into the text: returns its length in bytes.
__attribute__((export_name("tabela"))) std::int32_t tabela() {
    return static_cast<std::int32_t>(modelo::tabelajson(texto, sizeof texto));
}

// Writes the story of pixel (linha, coluna) into the text, in the program's picture if
// `programa` is 1, else in the picture of the choices set: returns its length in bytes, 0
// for a pixel outside the picture.
__attribute__((export_name("historia"))) std::int32_t historia(std::int32_t linha,
                                                               std::int32_t coluna,
                                                               std::int32_t programa) {
    modelo::Historia contada;
    if (!modelo::historia(programa == 1 ? modelo::PROGRAMA : escolhas, linha, coluna, contada))
        return 0;
    return static_cast<std::int32_t>(modelo::historiajson(contada, texto, sizeof texto));
}

__attribute__((export_name("marcas"))) std::uint8_t* ondemarcas() {
    return marcas;
}

__attribute__((export_name("texto"))) char* ondetexto() {
    return texto;
}
}
