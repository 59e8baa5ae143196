// The shortest decimal of a float or a double as the C++ library writes it, plain, with no
// exponent: what the model's own decimals are held to.
#pragma once

#include <charconv>
#include <string>

inline std::string curtodefloat(float v) {
    char texto[400];
    const auto r = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::fixed);
    return {texto, r.ptr};
}

inline std::string curtodedouble(double v) {
    char texto[400];
    const auto r = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::fixed);
    return {texto, r.ptr};
}
