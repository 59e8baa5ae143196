// Standard output, gathered into few large writes: through writev on POSIX and WASI,
// through stdio in text mode elsewhere; the first failure is kept for the end, where
// the output is closed.
#include "saida.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

// WASI has the same calls (fd_write takes pieces, and poll_oneoff waits), and its stdio
// gives up on a full non-blocking output where these wait.
#if defined(__unix__) || defined(__APPLE__) || defined(__wasi__)
#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

#include <climits>
#define CASA_ESCRITA_REUNIDA 1
#endif

namespace {

// Copied text gathers here and goes out in few large writes. The last MAXIMO_REPETIDO
// bytes are room that escreverrepetido may write past the text and never sends.
constexpr std::size_t TAMANHO_MEMORIA = 64 * 1024;
char memoria[TAMANHO_MEMORIA + MAXIMO_REPETIDO];
std::size_t usado = 0;
int primeiroerro = 0;

void lembrarerro() {
    if (primeiroerro == 0) primeiroerro = errno != 0 ? errno : EIO;
}

#ifdef CASA_ESCRITA_REUNIDA

// POSIX and WASI: the pieces of text, copied or constant, go out together through writev
// on the standard output's descriptor. stdio never writes to it, so nothing else is in
// between.
#ifdef IOV_MAX
constexpr int MAXIMO_PEDACOS = IOV_MAX < 1024 ? IOV_MAX : 1024;
#else
constexpr int MAXIMO_PEDACOS = 16;  // the least that POSIX allows
#endif
iovec pedacos[MAXIMO_PEDACOS];
int quantos = 0;
std::size_t pendentes = 0;  // the bytes of all the pieces

// A standard output that a parent left non-blocking refuses a write while its reader is
// behind: that is no failure, and the text waits until the descriptor takes it again.
// False if it cannot be waited for.
bool esperarsaida() {
    pollfd saida{STDOUT_FILENO, POLLOUT, 0};
    for (;;) {
        errno = 0;
        if (poll(&saida, 1, -1) >= 0) return true;
        if (errno != EINTR) return false;
    }
}

void despejar() {
    iovec* pedaco = pedacos;
    int restam = quantos;
    std::size_t faltam = pendentes;
    while (restam > 0) {
        errno = 0;
        const ssize_t escritos = writev(STDOUT_FILENO, pedaco, restam);
        if (escritos < 0 && errno == EINTR) continue;
        if (escritos < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && esperarsaida()) continue;
        if (escritos <= 0) {
            lembrarerro();
            break;
        }
        // Most often all went out, and the pieces need no going over.
        auto saiu = static_cast<std::size_t>(escritos);
        faltam -= saiu;
        if (faltam == 0) break;
        // A short write: what went out is skipped, and the rest sent again.
        for (; restam > 0 && saiu >= pedaco->iov_len; ++pedaco, --restam) saiu -= pedaco->iov_len;
        if (restam > 0) {
            pedaco->iov_base = static_cast<char*>(pedaco->iov_base) + saiu;
            pedaco->iov_len -= saiu;
        }
    }
    quantos = 0;
    pendentes = 0;
    usado = 0;
}

// Adds a piece, or lengthens the last one when the text follows it in memory; there
// must be room for one more piece.
void juntar(const char* texto, std::size_t tamanho) {
    pendentes += tamanho;
    if (quantos > 0) {
        iovec& ultimo = pedacos[quantos - 1];
        if (static_cast<const char*>(ultimo.iov_base) + ultimo.iov_len == texto) {
            ultimo.iov_len += tamanho;
            return;
        }
    }
    // writev only reads the pieces.
    pedacos[quantos++] = iovec{const_cast<char*>(texto), tamanho};
}

void acrescentar(const char* texto, std::size_t tamanho) {
    if (quantos == MAXIMO_PEDACOS) despejar();
    juntar(texto, tamanho);
}

bool cabe(std::size_t tamanho) {
    return tamanho <= TAMANHO_MEMORIA - usado && quantos < MAXIMO_PEDACOS;
}

void guardar(std::size_t tamanho) {
    juntar(memoria + usado, tamanho);
    usado += tamanho;
}

// Text that is too large to copy goes out at once.
void enviar(const char* texto, std::size_t tamanho) {
    acrescentar(texto, tamanho);
    despejar();
}

void concluir() {
    despejar();
}

// What close says is final, and it is never called again. On Linux the descriptor is
// gone even when close says EINTR, so a second close could only fail, or close a file
// that had taken the number meanwhile; and an interrupted close may have lost the last
// bytes, so it is a failure like any other.
void fechar() {
    errno = 0;
    if (close(STDOUT_FILENO) != 0) lembrarerro();
}

#else

// Elsewhere, stdio in text mode writes every byte. Standard output itself is left
// unbuffered, so the text is not copied twice and the C library allocates no buffer.
bool preparada = false;

void enviar(const char* texto, std::size_t tamanho) {
    if (!preparada) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        preparada = true;
    }
    errno = 0;
    if (std::fwrite(texto, 1, tamanho, stdout) != tamanho) lembrarerro();
}

void despejar() {
    enviar(memoria, usado);
    usado = 0;
}

bool cabe(std::size_t tamanho) {
    return tamanho <= TAMANHO_MEMORIA - usado;
}

void guardar(std::size_t tamanho) {
    usado += tamanho;
}

void concluir() {
    despejar();
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) lembrarerro();
}

// The stream that wrote the text is closed, and with it the descriptor beneath it.
void fechar() {
    errno = 0;
    if (std::fclose(stdout) != 0) lembrarerro();
}

#endif

}  // namespace

void escreversaida(const char* texto, std::size_t tamanho) {
    if (tamanho == 0) return;
    if (!cabe(tamanho)) {
        despejar();
        // A text larger than the whole buffer goes out at once.
        if (tamanho > TAMANHO_MEMORIA) {
            enviar(texto, tamanho);
            return;
        }
    }
    std::memcpy(memoria + usado, texto, tamanho);
    guardar(tamanho);
}

void escreverrepetido(const TextoCurto& texto, std::size_t vezes) {
    const std::size_t tamanho = std::min(texto.tamanho, MAXIMO_REPETIDO);
    if (tamanho == 0) return;
    // Every copy is MAXIMO_REPETIDO bytes long, of which the next copy overwrites all but
    // `tamanho`: one fixed-size copy a pixel, which the compiler makes two instructions,
    // from a copy of its own that no write to the buffer can touch.
    char copia[MAXIMO_REPETIDO];
    std::memcpy(copia, texto.bytes, MAXIMO_REPETIDO);
    while (vezes > 0) {
        if (!cabe(tamanho)) despejar();
        const std::size_t cabem = std::min(vezes, (TAMANHO_MEMORIA - usado) / tamanho);
        char* destino = memoria + usado;
        for (std::size_t i = 0; i < cabem; ++i, destino += tamanho) {
            std::memcpy(destino, copia, MAXIMO_REPETIDO);
        }
        guardar(cabem * tamanho);
        vezes -= cabem;
    }
}

void escreverfixo(const char* texto, std::size_t tamanho) {
#ifdef CASA_ESCRITA_REUNIDA
    if (tamanho != 0) acrescentar(texto, tamanho);
#else
    escreversaida(texto, tamanho);
#endif
}

int concluirsaida() {
    concluir();
    return primeiroerro;
}

int fecharsaida() {
    concluir();
    fechar();
    return primeiroerro;
}
