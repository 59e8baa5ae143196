// The floor under casa's cost: a static program that only writes the finished picture,
// carried in its own read-only data, to standard output.

#include <unistd.h>

#include <cstddef>

// The picture's text, as casa writes it on Linux, put in by the assembler at build time.
asm(".section .rodata\n"
    ".global imagem_pronta\n"
    "imagem_pronta:\n"
    ".incbin \"" CASA_PPM
    "\"\n"
    ".global fim_imagem_pronta\n"
    "fim_imagem_pronta:\n"
    ".previous\n");
extern "C" const char imagem_pronta[];
extern "C" const char fim_imagem_pronta[];

int main() {
    const char* texto = imagem_pronta;
    while (texto < fim_imagem_pronta) {
        const ssize_t escritos =
            write(STDOUT_FILENO, texto, static_cast<std::size_t>(fim_imagem_pronta - texto));
        if (escritos <= 0) return 1;
        texto += escritos;
    }
    return 0;
}
