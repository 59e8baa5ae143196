// The drawing and the printing written the plain way, one sample and one printf at a
// time: the model that the program's fast code must match byte for byte. Used by the
// tests and the fuzz target, never by the program.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace referencia {

// Samples the segment at t = 0, 0.0001, ... with t in single precision, while t < 1,
// and sets each sample's pixel with alterarpixel.
void casaConstrutor(std::int32_t linhaInicio, std::int32_t colunaInicio, std::int32_t linhaFim,
                    std::int32_t colunaFim, std::uint8_t vermelho, std::uint8_t verde,
                    std::uint8_t azul);

// Prints every pixel of img to `destino` with "%d\t%d\t%d\n".
void imprimirimg(std::FILE* destino);

// The line that imprimirimg prints for one pixel of this colour.
std::string linhapixel(std::uint8_t vermelho, std::uint8_t verde, std::uint8_t azul);

// A temporary file, open for reading and writing, that is gone once closed: tmpfile,
// which WASI lacks; there, a file of the current folder.
std::FILE* arquivotemporario();

// Runs `executar` with standard output going to a temporary file, ends the output with
// concluirsaida, and returns the bytes written; `erro` gets concluirsaida's result.
std::string capturarsaida(void (*executar)(), int& erro);

}  // namespace referencia
