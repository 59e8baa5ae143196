// The picture to standard output as plain PPM text: the header first, as the picture is
// made, then every pixel once it is drawn. What became of the writing is for
// concluirsaida or fecharsaida (saida.hpp) to tell.
#pragma once

// Writes the PPM header to standard output, then makes the picture black.
void inicializarimg();

// Writes every pixel to standard output, one text line each, rows top to bottom and
// each row left to right.
void imprimirimg();
