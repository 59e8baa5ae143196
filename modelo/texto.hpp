// Text written piece by piece into a buffer of the caller's, cut where it no longer
// fits and always ended by a NUL: the model's sentences and its JSON.
#pragma once

#include <cstdarg>
#include <cstddef>

namespace modelo {

// The compilers that can check a format against its arguments are told it is printf's.
#if defined(__GNUC__)
#define FORMATO_PRINTF __attribute__((format(printf, 2, 3)))
#else
#define FORMATO_PRINTF
#endif

// Its formats take %d, %lld and %s alone, and it writes its numbers itself: not printf,
// which would bring the C library's standard streams into the web page's module with it.
class Texto {
public:
    Texto(char* texto, std::size_t tamanho) : texto_(texto), tamanho_(tamanho) {
        if (tamanho_ > 0) texto_[0] = '\0';
    }

    FORMATO_PRINTF void escrever(const char* formato, ...) {
        va_list argumentos;
        va_start(argumentos, formato);
        for (const char* f = formato; *f != '\0'; ++f) {
            if (*f != '%') {
                por(*f);
            } else if (f[1] == 's') {
                for (const char* c = va_arg(argumentos, const char*); *c != '\0'; ++c) por(*c);
                ++f;
            } else if (f[1] == 'd') {
                numero(va_arg(argumentos, int));
                ++f;
            } else if (f[1] == 'l' && f[2] == 'l' && f[3] == 'd') {
                numero(va_arg(argumentos, long long));
                f += 3;
            }
        }
        va_end(argumentos);
    }

    // UTF-8 text as a JSON string, in its quotes; a control character other than the line
    // end, which no sentence holds, is left out.
    void cadeia(const char* texto) {
        por('"');
        for (const char* c = texto; *c != '\0'; ++c) {
            if (*c == '"' || *c == '\\') {
                por('\\');
                por(*c);
            } else if (*c == '\n') {
                por('\\');
                por('n');
            } else if (static_cast<unsigned char>(*c) >= 0x20) {
                por(*c);
            }
        }
        por('"');
    }

    std::size_t usados() const { return usados_; }

private:
    void por(char c) {
        if (usados_ + 1 >= tamanho_) return;
        texto_[usados_++] = c;
        texto_[usados_] = '\0';
    }

    // As %lld writes it: a minus sign, then the digits of the magnitude, which is taken
    // unsigned so that the most negative value has one too.
    void numero(long long n) {
        unsigned long long grandeza = static_cast<unsigned long long>(n);
        if (n < 0) {
            por('-');
            grandeza = 0 - grandeza;
        }
        char algarismos[20];  // the digits of 2^64 - 1, the most there are
        std::size_t quantos = 0;
        do {
            algarismos[quantos++] = static_cast<char>('0' + grandeza % 10);
            grandeza /= 10;
        } while (grandeza != 0);
        while (quantos > 0) por(algarismos[--quantos]);
    }

    char* texto_;
    std::size_t tamanho_;
    std::size_t usados_ = 0;
};

}  // namespace modelo
