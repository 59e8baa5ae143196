// Standard output's failures, each seen in a child process whose standard output is
// replaced: the exit status is what concluirsaida returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "captura.hpp"
#include "saida.hpp"

// POSIX's processes and signals; WASI, which is not Windows either, has neither.
#if !defined(_WIN32) && !defined(__wasi__)
#define CASA_TESTES_POSIX 1
#endif

#ifdef CASA_TESTES_POSIX
#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// A run of copies of one text, as the printer sends the pixels of one colour, between a
// byte before and a byte after: every copy whole and in order, and nothing around them
// overwritten, for texts of every length it takes and runs that end part-way through the
// buffer, exactly at its end, or many buffers on.
struct Repeticao {
    const char* nome;
    std::size_t tamanho;
    std::size_t vezes;
};

void PrintTo(const Repeticao& r, std::ostream* saida) {
    *saida << r.nome;
}

class Repetido : public testing::TestWithParam<Repeticao> {};

constexpr char TEXTO[] = "0123456789abcdefghij";

// The case's run, from its text in a buffer of MAXIMO_REPETIDO bytes, the rest of which is
// not text and must not go out: "<", the copies, ">".
void escrevercorrida(const Repeticao& r) {
    TextoCurto texto;
    std::memset(texto.bytes, '#', sizeof texto.bytes);
    std::memcpy(texto.bytes, TEXTO, std::min(r.tamanho, MAXIMO_REPETIDO));
    texto.tamanho = r.tamanho;
    escreversaida("<", 1);
    escreverrepetido(texto, r.vezes);
    escreversaida(">", 1);
}

TEST_P(Repetido, SendsEveryCopyWholeInOrderAndNothingPastTheText) {
    const Repeticao& r = GetParam();
    // A length past the buffer is taken as the whole buffer.
    const std::size_t tamanho = std::min(r.tamanho, MAXIMO_REPETIDO);
    std::string esperado = "<";
    for (std::size_t i = 0; i < r.vezes; ++i) esperado.append(TEXTO, tamanho);
    esperado += ">";
    int erro = -1;
    const std::string obtido = captura::capturarsaida([&r] { escrevercorrida(r); }, erro);
    EXPECT_EQ(erro, 0);
    ASSERT_EQ(obtido.size(), esperado.size());
    EXPECT_TRUE(obtido == esperado) << "the copies differ from the text";
}

INSTANTIATE_TEST_SUITE_P(
    Saida, Repetido,
    testing::Values(Repeticao{"none", 10, 0}, Repeticao{"one_byte_once", 1, 1},
                    Repeticao{"a_black_pixel_line_twice", 6, 2},
                    Repeticao{"the_longest_text", MAXIMO_REPETIDO, 5000},
                    // 65,536 is no multiple of 7 or 12: copies stop short of the buffer's
                    // end, and the run goes on in the next.
                    Repeticao{"seven_bytes_past_one_buffer", 7, 10000},
                    Repeticao{"twelve_bytes_over_many_buffers", 12, 70000},
                    // Exactly the buffer, after the byte before: the last copy does not fit.
                    Repeticao{"sixteen_bytes_a_buffer_long", 16, 4096},
                    // Longer than the buffer: its first MAXIMO_REPETIDO bytes.
                    Repeticao{"twenty_bytes", 20, 4000}),
    [](const testing::TestParamInfo<Repeticao>& info) { return std::string(info.param.nome); });

#ifdef CASA_TESTES_POSIX

[[noreturn]] void escreverem(const char* destino, const char* texto, std::size_t tamanho) {
    if (std::freopen(destino, "w", stdout) == nullptr) std::_Exit(100);
    escreversaida(texto, tamanho);
    std::_Exit(concluirsaida());
}

TEST(Saida, ReportsNothingWhenEveryByteGetsOut) {
    EXPECT_EXIT(escreverem("/dev/null", "P3\n", 3), testing::ExitedWithCode(0), "");
}

TEST(Saida, ReportsAFailureThatOnlyTheFinalFlushMeets) {
    // Three bytes stay in the stream's buffer until concluirsaida flushes them.
    EXPECT_EXIT(escreverem("/dev/full", "P3\n", 3), testing::ExitedWithCode(ENOSPC), "");
}

// The end of a run: every byte out, then the descriptor closed, so that nothing is left
// open on it.
[[noreturn]] void fecharem(const char* destino) {
    if (std::freopen(destino, "w", stdout) == nullptr) std::_Exit(100);
    escreversaida("P3\n", 3);
    const int erro = fecharsaida();
    if (erro != 0) std::_Exit(erro);
    std::_Exit(fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF ? 0 : 101);
}

TEST(Saida, ClosesStandardOutputAtTheEnd) {
    EXPECT_EXIT(fecharem("/dev/null"), testing::ExitedWithCode(0), "");
}

// A text of 1 MiB that no shift or repeat of a piece leaves the same: byte i is i's
// own mix of its bits.
std::string textolongo() {
    std::string texto(1 << 20, '\0');
    for (std::size_t i = 0; i < texto.size(); ++i) {
        texto[i] = static_cast<char>((i * 2654435761U) >> 13);
    }
    return texto;
}

volatile sig_atomic_t sinais = 0;
void contarsinal(int) {
    sinais = sinais + 1;
}

// Writes are interrupted by a signal whose handler was installed without SA_RESTART,
// every millisecond, while the pipe is full because its reader waits: a blocked writev
// that has moved nothing returns EINTR. The text goes out whole, exactly once, and the
// run counts as a success.
TEST(Saida, SendsEverythingOnceThroughInterruptedWrites) {
    const std::string texto = textolongo();
    int cano[2];
    ASSERT_EQ(pipe(cano), 0);
    const pid_t filho = fork();
    ASSERT_NE(filho, -1);
    if (filho == 0) {
        close(cano[0]);
        if (dup2(cano[1], STDOUT_FILENO) == -1) _exit(100);
        struct sigaction acao {};
        acao.sa_handler = contarsinal;
        sigemptyset(&acao.sa_mask);
        acao.sa_flags = 0;  // no SA_RESTART: the write returns EINTR
        sigaction(SIGALRM, &acao, nullptr);
        const itimerval cadamilissegundo{{0, 1000}, {0, 1000}};
        setitimer(ITIMER_REAL, &cadamilissegundo, nullptr);
        // Copied pieces of every size, and constant ones, in turn.
        std::size_t feito = 0;
        for (std::size_t passo = 1; feito < texto.size(); passo = passo * 3 % 70001 + 1) {
            const std::size_t agora = std::min(passo, texto.size() - feito);
            if (passo % 2 == 0) {
                escreverfixo(texto.data() + feito, agora);
            } else {
                escreversaida(texto.data() + feito, agora);
            }
            feito += agora;
        }
        const int erro = concluirsaida();
        _exit(erro != 0 ? erro : sinais > 0 ? 0 : 101);
    }
    close(cano[1]);
    usleep(100 * 1000);  // the pipe fills, and the writer blocks in writev
    std::string lido;
    char pedaco[4096];
    // A writer that repeats itself may never end: more than the text is enough to stop.
    for (ssize_t n;
         lido.size() <= texto.size() && (n = read(cano[0], pedaco, sizeof pedaco)) != 0;) {
        if (n < 0) {
            ASSERT_EQ(errno, EINTR);
            continue;
        }
        lido.append(pedaco, static_cast<std::size_t>(n));
        if (lido.size() % 64 == 0) usleep(1000);  // and again, now and then
    }
    close(cano[0]);
    if (lido.size() > texto.size()) kill(filho, SIGKILL);
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "101: no signal came; otherwise concluirsaida's errno";
    EXPECT_EQ(lido.size(), texto.size());
    EXPECT_TRUE(lido == texto) << "the text came out altered";
}

#elif defined(_WIN32)

// Windows has no device that is always full; a standard output that the C library
// opened for reading only refuses every write instead.
[[noreturn]] void escreverem(const char* destino, const char* modo, const char* texto,
                             std::size_t tamanho) {
    if (std::freopen(destino, modo, stdout) == nullptr) std::_Exit(100);
    escreversaida(texto, tamanho);
    std::_Exit(concluirsaida());
}

TEST(Saida, ReportsNothingWhenEveryByteGetsOut) {
    EXPECT_EXIT(escreverem("NUL", "w", "P3\n", 3), testing::ExitedWithCode(0), "");
}

// The end of a run: every byte out, then the stream closed and its handle with it. A
// file that the C library holds open cannot be removed (it does not share deletion), so
// the file is gone only if it was closed.
[[noreturn]] void fecharem(const char* destino) {
    if (std::freopen(destino, "w", stdout) == nullptr) std::_Exit(100);
    escreversaida("P3\n", 3);
    const int erro = fecharsaida();
    if (erro != 0) std::_Exit(erro);
    std::_Exit(std::remove(destino) == 0 ? 0 : 101);
}

TEST(Saida, ClosesStandardOutputAtTheEnd) {
    EXPECT_EXIT(fecharem("saida_teste_fechada.txt"), testing::ExitedWithCode(0), "");
}

TEST(Saida, ReportsAFailureThatOnlyTheFinalFlushMeets) {
    // The three bytes stay in the program's buffer until concluirsaida sends them.
    const char* const arquivo = "saida_teste_somente_leitura.txt";
    std::fclose(std::fopen(arquivo, "w"));
    EXPECT_EXIT(escreverem(arquivo, "r", "P3\n", 3), testing::ExitedWithCode(EBADF), "");
    std::remove(arquivo);
}

#else

// A failure is remembered for the rest of the run, so each of these tests needs a
// process of its own, and a WASI program cannot start one. casa.wasm meets the same
// failures as a whole program: .ci/platforms runs the native end-to-end tests on it.
TEST(Saida, ReportsAFailureThatOnlyTheFinalFlushMeets) {
    GTEST_SKIP() << "needs a child process, which WASI cannot start";
}

TEST(Saida, SendsEverythingOnceThroughInterruptedWrites) {
    GTEST_SKIP() << "needs a child process and signals, which WASI has neither of";
}

#endif

}  // namespace
