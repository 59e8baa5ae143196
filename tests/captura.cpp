// The tests' capture of standard output into a temporary file, on POSIX, Windows and
// WASI.
#include "captura.hpp"

#include <cstdlib>

#include "saida.hpp"

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define fileno _fileno
#define close _close
#elif defined(__wasi__)
#include <fcntl.h>
#include <unistd.h>
#include <wasi/api.h>
#else
#include <unistd.h>
#endif

namespace captura {

#ifdef __wasi__
std::FILE* arquivotemporario() {
    static int contador = 0;
    const std::string nome = "captura_temporario_" + std::to_string(++contador) + ".tmp";
    std::FILE* const arquivo = std::fopen(nome.c_str(), "w+b");
    // Removed while open, it lasts until it is closed, as tmpfile's does.
    std::remove(nome.c_str());
    return arquivo;
}
#else
std::FILE* arquivotemporario() {
    return std::tmpfile();
}
#endif

namespace {

#ifdef __wasi__
// WASI has no dup: a descriptor is moved to another number instead, closing what was
// there, and only onto one that is open. Standard output is moved onto a descriptor
// taken for the purpose, and the capture, a file of the current folder, opened next
// takes the lowest free number, its own; at the end standard output is moved back.
constexpr const char* CAPTURA = "captura_saida.tmp";

std::FILE* desviarsaida(int& original) {
    original = open(CAPTURA, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (original < 0 ||
        __wasi_fd_renumber(STDOUT_FILENO, static_cast<__wasi_fd_t>(original)) != 0 ||
        open(CAPTURA, O_WRONLY) != STDOUT_FILENO) {
        std::abort();
    }
    return std::fopen(CAPTURA, "rb");
}

void restaurarsaida(int original) {
    if (__wasi_fd_renumber(static_cast<__wasi_fd_t>(original), STDOUT_FILENO) != 0) std::abort();
    std::remove(CAPTURA);
}
#else
std::FILE* desviarsaida(int& original) {
    std::FILE* const arquivo = arquivotemporario();
    if (arquivo == nullptr) std::abort();
    original = dup(fileno(stdout));
    dup2(fileno(arquivo), fileno(stdout));
    return arquivo;
}

void restaurarsaida(int original) {
    dup2(original, fileno(stdout));
    close(original);
}
#endif

}  // namespace

std::string capturarsaida(const std::function<void()>& executar, int& erro) {
    std::fflush(stdout);
    int original = -1;
    std::FILE* const arquivo = desviarsaida(original);
    executar();
    erro = concluirsaida();
    std::fflush(stdout);
    restaurarsaida(original);

    std::string texto;
    std::rewind(arquivo);
    char bloco[4096];
    for (std::size_t lidos; (lidos = std::fread(bloco, 1, sizeof bloco, arquivo)) > 0;) {
        texto.append(bloco, lidos);
    }
    std::fclose(arquivo);
    return texto;
}

}  // namespace captura
