// Inside the model: the drawing that the story of a pixel and the drawing in time are both
// told of, made once for some choices by desenhar with an observer of every sample and
// kept in static storage until the choices change; one edge of it drawn again, with the
// same code, to see its samples whole; and the words the two tell them in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "cronologia.hpp"
#include "historia.hpp"
#include "modelo.hpp"
#include "texto.hpp"

namespace modelo::interno {

struct Registro final : Observador {
    Escolhas escolhas;
    Casa casa;
    // Which edges landed on each pixel, and the first sample (its index on its edge) that
    // did.
    ConjuntoArestas arestas[ALTURA][LARGURA];
    std::int32_t primeira[ALTURA][LARGURA];
    // Where each edge's samples landed, on the whole.
    Lugar lugares[std::size(ARESTAS)];
    // The pixels some sample landed on, by number, in order; those of row r from
    // inicio[r] to inicio[r + 1].
    std::int32_t acesos[ALTURA * LARGURA];
    std::int32_t inicio[ALTURA + 1];
    // Every sample in the order drawn: where it landed (-1 where its write was dropped)
    // and how many pixels were lit once it had; the number of each edge's first sample.
    std::int32_t pousos[MAXIMO_AMOSTRAS];
    std::int32_t acesosAte[MAXIMO_AMOSTRAS];
    std::int32_t inicioAresta[std::size(ARESTAS) + 1];
    std::int32_t total;

    // Kept while a drawing is made: the edge being drawn, and of each, how many of its
    // samples landed and the sums of their rows and columns.
    std::size_t aresta;
    std::int32_t acesas;
    std::int64_t pousadas[std::size(ARESTAS)];
    std::int64_t somaLinhas[std::size(ARESTAS)];
    std::int64_t somaColunas[std::size(ARESTAS)];

    void segmento(std::size_t a) override;
    void amostra(const Amostra& amostra) override;
};

// The drawing with these choices, made at the first call for them.
const Registro& registrar(const Escolhas& escolhas);

// ARESTAS[aresta] of the drawing registrar made last, drawn again with the same code,
// telling `observador` of each sample; returns what it did. What it writes is not looked
// at.
Tracado redesenhar(std::size_t aresta, Observador& observador);

// "the roof's left side (corner 1 to corner 2, at the bottom right of the picture as
// turned)": named by the house as given, and put where its samples landed, which the turn
// and the address can take far from where the name says.
void nomeararesta(Texto& frase, const Lugar& lugar, std::size_t aresta);

// The shortest decimal of a value with `bits` significant bits.
void curto(Texto& frase, double valor, int bits);

// Ends a sentence.
void fim(Texto& frase);

// A sample of an edge, from its t on: "t = 0.50007063 in single precision (exactly ...),
// as the program counts it: ...; and its point is row ..., column ....", the point
// truncated and its address, and where the address carries it to another row, that too.
// A sample whose write was dropped is said to be by the caller.
void contaramostra(Texto& frase, Parametro parametro, const Amostra& amostra);

}  // namespace modelo::interno
