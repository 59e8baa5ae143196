// casa: draws the outline of a house and writes it to standard output as a plain PPM.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "desenho.hpp"
#include "saida.hpp"

int main() {
    desenhareimprimir();

    // A picture cut short must not pass for a whole one, nor one that a file system
    // refuses only when the file is closed. The message is put together first and
    // written in one go; without printf, which the WebAssembly build would otherwise
    // carry for this line alone.
    if (const int erro = fecharsaida(); erro != 0) {
        char mensagem[256];
        std::size_t tamanho = 0;
        for (const char* parte : {static_cast<const char*>("casa: cannot write the picture: "),
                                  static_cast<const char*>(std::strerror(erro))}) {
            const std::size_t n = std::min(std::strlen(parte), sizeof mensagem - 1 - tamanho);
            std::memcpy(mensagem + tamanho, parte, n);
            tamanho += n;
        }
        mensagem[tamanho++] = '\n';
        std::fwrite(mensagem, 1, tamanho, stderr);
        return 1;
    }
    return 0;
}
