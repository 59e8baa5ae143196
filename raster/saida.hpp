// Standard output, in text mode (so a line feed becomes CR LF on Windows), with the
// first failure remembered: writing goes on after one, and the end of the run, which
// closes standard output and checks that too, reports it.
// On POSIX and WASI, a write that takes part of the text or is interrupted goes on from
// where it stopped, and a non-blocking output that is full is waited for: neither is a
// failure.
#pragma once

#include <cstddef>

// Hands `tamanho` bytes of text to standard output; the text is copied.
void escreversaida(const char* texto, std::size_t tamanho);

// A line of at most MAXIMO_REPETIDO bytes in a buffer of exactly that many, all of which
// may be read: a run copies the whole buffer a time, in two instructions, and only
// `tamanho` bytes of each copy are kept.
inline constexpr std::size_t MAXIMO_REPETIDO = 16;
struct TextoCurto {
    char bytes[MAXIMO_REPETIDO];
    std::size_t tamanho;
};

// Hands `vezes` copies of the text, one after another: a run of pixels of one colour.
// The text is copied. A `tamanho` beyond MAXIMO_REPETIDO is taken as MAXIMO_REPETIDO.
void escreverrepetido(const TextoCurto& texto, std::size_t vezes);

// The same for text that stays as it is until the program ends, a constant: where the
// system can gather it, it goes out from where it lies, with no copy.
void escreverfixo(const char* texto, std::size_t tamanho);

// Flushes standard output. Returns 0 when every byte got out, or else the errno value
// of the first failure (EIO where the system gave none).
int concluirsaida();

// Flushes standard output, as concluirsaida does, and then closes it, once: some file
// systems report a failed write only there. Returns 0 when every byte got out and the
// close succeeded, or else the errno value of the first failure, the close's included.
// Nothing may be written afterwards.
int fecharsaida();
