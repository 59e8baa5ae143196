// The web page's "What if" explorer: the model, as a WebAssembly module of its own that
// imports nothing. The page sets each choice by its row in the table (escolher), draws
// (desenhar), then reads from the module's memory the variant marked against the
// program's picture (RGBA, ready for a canvas) and, as JSON, what the drawing came to;
// it may have the program's picture drawn beforehand (preparar).
// The page's build reads the table of choices from it (tabela). Pointed at a pixel, the
// page reads its story (historia). Watching the drawing, it reads the samples in the
// order drawn (cronologia, then pousos, acesos and inicios) and one sample whole
// (amostra).
#include <cstdint>
#include <iterator>

#include "cronologia.hpp"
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
// The drawing in time cronologia made last, for pousos, acesos and inicios, which the page
// calls after it: none before.
const modelo::Cronologia* tempo = nullptr;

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

// Makes the drawing in time of the program's house if `programa` is 1, else of the
// choices set, where the next three read it: returns its samples. The story and the
// timeline share one kept drawing, so a story of another picture replaces what these point
// at: the page calls this again before it reads them.
__attribute__((export_name("cronologia"))) std::int32_t cronologia(std::int32_t programa) {
    tempo = &modelo::cronologia(programa == 1 ? modelo::PROGRAMA : escolhas);
    return tempo->total;
}

// Of each sample of that drawing, the pixel it landed on (row * 256 + column, -1 where its
// write was dropped) and the pixels lit once it had written; each edge's first sample's
// number, and the samples' count after the last edge's.
__attribute__((export_name("pousos"))) const std::int32_t* pousos() {
    return tempo == nullptr ? nullptr : tempo->pousos;
}
__attribute__((export_name("acesos"))) const std::int32_t* acesos() {
    return tempo == nullptr ? nullptr : tempo->acesos;
}
__attribute__((export_name("inicios"))) const std::int32_t* inicios() {
    return tempo == nullptr ? nullptr : tempo->inicio;
}

// Writes sample `numero` of the program's drawing if `programa` is 1, else of the choices
// set, into the text: returns its length in bytes, 0 for a number past the last sample.
__attribute__((export_name("amostra"))) std::int32_t amostra(std::int32_t numero,
                                                             std::int32_t programa) {
    modelo::Momento contado;
    if (!modelo::momento(programa == 1 ? modelo::PROGRAMA : escolhas, numero, contado)) return 0;
    return static_cast<std::int32_t>(modelo::momentojson(contado, texto, sizeof texto));
}

__attribute__((export_name("marcas"))) std::uint8_t* ondemarcas() {
    return marcas;
}

__attribute__((export_name("texto"))) char* ondetexto() {
    return texto;
}
}
