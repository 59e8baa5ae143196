// A binary floating-point value written in decimal, by the model's own code: exactly, every
// digit of the value the type holds, or in the shortest form that reads back as the same
// value of its type. The C++ library's to_chars would do the second, but it brings some
// hundred kilobytes of tables into the web page's module, whose numbers are a few.
#pragma once

#include <cstddef>

namespace modelo {

// Every digit of `valor`, a finite double, in plain decimal notation with no exponent
// ("0.1234000027179718017578125", "-3", "0"). Returns the length, or 0 where it did not fit
// in `tamanho` bytes with its NUL.
std::size_t decimalexato(double valor, char* texto, std::size_t tamanho);

// The shortest plain decimal notation that reads back as `valor` in a type of `bits`
// significant bits (24 for float, 53 for double; the value is of that type): the fewest
// digits after the point, "127.69423", "0.99995357"; where two are as short, the nearer
// to the value (so a whole number is written whole). Returns the length, or 0 where it
// did not fit.
std::size_t decimalcurto(double valor, int bits, char* texto, std::size_t tamanho);

}  // namespace modelo
