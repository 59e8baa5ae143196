// The program's drawing of the scene (cena.hpp): the corners turned and truncated, the
// edges drawn between them, and the whole picture written from header to last pixel.
#pragma once

#include "cena.hpp"
#include "geometria.hpp"

// The corner turned by ANGULO about the pivot, in single precision, as geometria gives it.
Ponto girar(Canto canto);

// The pixel a turned point falls on: each coordinate truncated toward zero.
Canto truncar(Ponto ponto);

// The pixels that the seven corners land on once turned, in the order of IndiceCanto:
// what the edges are drawn between.
struct CantosGirados {
    Canto cantos[NUMERO_CANTOS];
};
CantosGirados girarcantos();

// Draws the six edges between the turned corners into the picture, over what is there;
// prints nothing.
void pintarcasa();

// Writes the PPM header, draws the house's six edges and writes every pixel, all to
// standard output; what became of the writing is for concluirsaida or fecharsaida to
// tell.
void desenhareimprimir();
