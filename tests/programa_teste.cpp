// Runs the built program as a user does, through the shell, and checks everything it
// writes against the picture of the upside-down house. CASA_PROGRAMA, where it is set,
// names another program to run in casa's place: the WebAssembly build's launcher, so
// that casa.wasm under Node.js is held to every one of these tests.
#include <gtest/gtest.h>

#ifdef __wasi__
// A WASI program cannot start another: the native test program runs these tests on
// casa.wasm instead (.ci/platforms).
TEST(Programa, RunsCasaAsAUserDoes) {
    GTEST_SKIP() << "starts casa as a process, which WASI cannot: .ci/platforms runs the "
                    "native test program on casa.wasm";
}
#else

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

namespace {

#ifdef _WIN32
constexpr const char* FIM_DE_LINHA = "\r\n";  // standard output is in text mode
#else
constexpr const char* FIM_DE_LINHA = "\n";
#endif

struct Execucao {
    int estado;  // the exit status, or -1 if the program did not exit normally
    std::string saida;
    std::string erro;
};

std::string lerarquivo(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

// The program users run. On Windows it is found from this program's own folder, which
// has a name of Windows' own there (under Wine too).
std::string caminhocasa() {
#ifdef _WIN32
    char proprio[MAX_PATH];
    const DWORD tamanho = GetModuleFileNameA(nullptr, proprio, MAX_PATH);
    std::string caminho(proprio, tamanho);
    caminho.erase(caminho.find_last_of("\\/") + 1);
    std::string relativo = CASA_RELATIVO;
    std::replace(relativo.begin(), relativo.end(), '/', '\\');
    return caminho + relativo;
#else
    const char* const outro = std::getenv("CASA_PROGRAMA");
    return outro != nullptr ? outro : CASA_EXECUTAVEL;
#endif
}

std::string entreaspas(const std::string& texto) {
    std::string resultado(1, '"');
    resultado.append(texto).push_back('"');
    return resultado;
}

// One file for each test and stream, named after the test, so that tests may run side
// by side.
std::string arquivodoteste(const char* fluxo) {
    std::string nome = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& letra : nome) {
        letra = std::isalnum(static_cast<unsigned char>(letra)) != 0 ? letra : '_';
    }
    return "programa_teste_" + nome + "." + fluxo;
}

// Runs `casa <argumentos> <redirecao> 2>erro` through the system's shell, cmd.exe on
// Windows; without a redirection, standard output goes to a file that is read back.
Execucao executar(const std::string& argumentos, const std::string& redirecao = "") {
    const std::string arquivoSaida = arquivodoteste("saida");
    const std::string arquivoErro = arquivodoteste("erro");
    std::string comando = entreaspas(caminhocasa()) + " " + argumentos + " " +
                          (redirecao.empty() ? "> " + arquivoSaida : redirecao) + " 2> " +
                          arquivoErro;
#ifdef _WIN32
    // cmd /c drops the first and the last quote of a line that starts with one: these.
    comando = entreaspas(comando);
#endif
    const int bruto = std::system(comando.c_str());
#ifdef _WIN32
    const int estado = bruto;
#else
    const int estado = WIFEXITED(bruto) ? WEXITSTATUS(bruto) : -1;
#endif
    Execucao execucao{estado, lerarquivo(arquivoSaida), lerarquivo(arquivoErro)};
    std::remove(arquivoSaida.c_str());
    std::remove(arquivoErro.c_str());
    return execucao;
}

// The picture as a user sees it: the house upside down, its floor near the top.
bool nacasa(int linha, int coluna) {
    if (linha == 1) return coluna >= 83 && coluna <= 171;                  // floor
    if (linha >= 2 && linha <= 127) return coluna == 83 || coluna == 171;  // walls
    if (linha == 128) return coluna >= 63 && coluna <= 191;                // roof's base
    if (linha >= 129 && linha <= 190) {                                    // roof, two sides
        const int k = linha - 129;
        return coluna == 64 + k || coluna == 65 + k || coluna == 189 - k || coluna == 190 - k;
    }
    if (linha == 191) return coluna >= 126 && coluna <= 128;
    if (linha == 192) return coluna == 128;  // ridge
    return false;
}

// Splits at the platform's line end; a line that ends otherwise is kept with what ends it.
std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> resultado;
    const std::size_t tamanhoFim = std::strlen(FIM_DE_LINHA);
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fim = texto.find(FIM_DE_LINHA, inicio);
        if (fim == std::string::npos) {
            resultado.push_back(texto.substr(inicio));
            break;
        }
        resultado.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + tamanhoFim;
    }
    return resultado;
}

TEST(Programa, DrawsTheUpsideDownHouse) {
    const Execucao execucao = executar("");
    EXPECT_EQ(execucao.estado, 0);
    EXPECT_EQ(execucao.erro, "");

    const std::vector<std::string> texto = linhas(execucao.saida);
    ASSERT_EQ(texto.size(), 65539U);
    EXPECT_EQ(texto[0], "P3");
    EXPECT_EQ(texto[1], "256\t256");
    EXPECT_EQ(texto[2], "255");

    int coloridos = 0;
    int erradas = 0;
    for (int linha = 0; linha < 256; ++linha) {
        for (int coluna = 0; coluna < 256; ++coluna) {
            const bool casa = nacasa(linha, coluna);
            coloridos += casa ? 1 : 0;
            const std::string& obtida = texto[3 + static_cast<std::size_t>(linha) * 256 + coluna];
            if (obtida != (casa ? "200\t200\t0" : "0\t0\t0") && ++erradas <= 10) {
                ADD_FAILURE() << "pixel (" << linha << ", " << coluna << ") reads \"" << obtida
                              << "\"";
            }
        }
    }
    EXPECT_EQ(erradas, 0);
    EXPECT_EQ(coloridos, 722);
    // Every line, the last included, ends with the platform's line end.
    EXPECT_EQ(execucao.saida.size(), 2 + 7 + 3 + 722 * std::strlen("200\t200\t0") +
                                         (65536 - 722) * std::strlen("0\t0\t0") +
                                         65539 * std::strlen(FIM_DE_LINHA));
}

TEST(Programa, IgnoresItsArguments) {
    const Execucao semArgumentos = executar("");
    const Execucao comArgumentos = executar("--help -o imagem.ppm 256 \"\"");
    EXPECT_EQ(comArgumentos.estado, 0);
    EXPECT_EQ(comArgumentos.erro, "");
    EXPECT_TRUE(comArgumentos.saida == semArgumentos.saida) << "the output changed with arguments";
}

#ifndef _WIN32
// A write that fails is reported on standard error, naming the program and the
// system's reason, with exit status 1.
struct FalhaDeEscrita {
    const char* nome;
    const char* redirecao;
    int erro;
};

void PrintTo(const FalhaDeEscrita& falha, std::ostream* saida) {
    *saida << falha.redirecao;
}

class EscritaQueFalha : public testing::TestWithParam<FalhaDeEscrita> {};

TEST_P(EscritaQueFalha, IsReportedWithStatus1) {
    const FalhaDeEscrita falha = GetParam();
    const Execucao execucao = executar("", falha.redirecao);
    EXPECT_EQ(execucao.estado, 1);
    EXPECT_EQ(execucao.erro,
              std::string("casa: cannot write the picture: ") + std::strerror(falha.erro) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Programa, EscritaQueFalha,
                         testing::Values(FalhaDeEscrita{"full_disk", "> /dev/full", ENOSPC},
                                         FalhaDeEscrita{"closed_output", ">&-", EBADF}),
                         [](const testing::TestParamInfo<FalhaDeEscrita>& info) {
                             return std::string(info.param.nome);
                         });

// Starts casa with `saida` as its standard output and `erro` as its standard error.
// Between fork and exec the child runs `preparar`, which may only make calls that are
// safe there.
pid_t iniciarcasa(int saida, int erro, void (*preparar)() = nullptr) {
    const std::string programa = caminhocasa();
    const pid_t filho = fork();
    if (filho == 0) {
        if (preparar != nullptr) preparar();
        if (dup2(saida, STDOUT_FILENO) == -1 || dup2(erro, STDERR_FILENO) == -1) _exit(126);
        execl(programa.c_str(), programa.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return filho;
}

// The exit status of a child, or -1 if it did not exit normally.
int esperarfilho(pid_t filho) {
    int estado = 0;
    while (waitpid(filho, &estado, 0) == -1) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

bool vivo(pid_t filho) {
    int estado = 0;
    return waitpid(filho, &estado, WNOHANG) == 0;
}

void pausar(int milissegundos) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milissegundos));
}

// A parent that shares a non-blocking pipe with its children, and reads slower than
// casa writes: casa is refused (EAGAIN) whenever the pipe is full, and must wait for the
// reader, not give up. The pipe holds one page where the system lets it be set, and at
// most 64 KiB where it does not: far less than the picture, and less than most single
// writes, so writes that take only part of their text, then refusals, cannot be avoided.
// Where its size can be neither set nor read, the test skips. The
// reader sees the pipe full while casa still runs before it reads a byte, then pauses
// as it reads.
TEST(Programa, WaitsForASlowReaderOfANonBlockingPipe) {
    const Execucao esperada = executar("");
    ASSERT_EQ(esperada.estado, 0);
    int cano[2];
    ASSERT_EQ(pipe(cano), 0);
    int capacidade = -1;
#ifdef F_SETPIPE_SZ
    fcntl(cano[1], F_SETPIPE_SZ, 4096);
    capacidade = fcntl(cano[1], F_GETPIPE_SZ);
#endif
    if (capacidade <= 0) {
        // Nothing then tells how much the pipe holds, so nothing shows that casa is refused.
        close(cano[0]);
        close(cano[1]);
        GTEST_SKIP() << "this system cannot set or read a pipe's size (F_SETPIPE_SZ)";
    }
    ASSERT_LE(capacidade, 65536);
    ASSERT_EQ(fcntl(cano[1], F_SETFL, fcntl(cano[1], F_GETFL) | O_NONBLOCK), 0);
    const std::string arquivoErro = arquivodoteste("erro");
    const int erro = open(arquivoErro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_NE(erro, -1);
    const pid_t filho = iniciarcasa(cano[1], erro);
    ASSERT_NE(filho, -1);
    close(cano[1]);
    close(erro);

    // Full: casa has written all it could and waits with the rest (qemu is slow).
    int guardados = 0;
    for (int vez = 0; vez < 60000 && guardados < capacidade && vivo(filho); ++vez) {
        if (ioctl(cano[0], FIONREAD, &guardados) != 0) guardados = 0;
        pausar(1);
    }
    EXPECT_EQ(guardados, capacidade) << "the pipe never filled";
    pausar(200);
    EXPECT_TRUE(vivo(filho)) << "casa did not wait for the reader";

    std::string lido;
    char pedaco[1000];
    // A writer that repeats itself may never end: more than the picture is enough to stop.
    for (ssize_t n;
         lido.size() <= esperada.saida.size() && (n = read(cano[0], pedaco, sizeof pedaco)) != 0;) {
        if (n < 0) {
            ASSERT_EQ(errno, EINTR);
            continue;
        }
        lido.append(pedaco, static_cast<std::size_t>(n));
        if (lido.size() % 8 == 0) pausar(1);
    }
    close(cano[0]);
    if (lido.size() > esperada.saida.size()) kill(filho, SIGKILL);
    EXPECT_EQ(esperarfilho(filho), 0);
    EXPECT_EQ(lerarquivo(arquivoErro), "");
    std::remove(arquivoErro.c_str());
    EXPECT_EQ(lido.size(), esperada.saida.size());
    EXPECT_TRUE(lido == esperada.saida) << "the picture came out altered";
}

// A reader that went away: the picture's first write finds a pipe that nobody reads
// (the write fails with EPIPE, and the system sends SIGPIPE). With SIGPIPE ignored, as
// a parent may leave it (the ignoring survives exec), casa reports the failure with
// status 1. Node.js ignores SIGPIPE on its own, so the npm launcher (CASA_PROGRAMA)
// does the same for `casa | head`, whose reader reads a little and goes; the native
// program, SIGPIPE at its default, is ended by it there, as any program is.
void ignorarsigpipe() {
    signal(SIGPIPE, SIG_IGN);
}

void sigpipepadrao() {
    signal(SIGPIPE, SIG_DFL);
}

bool sobnode() {
    return std::getenv("CASA_PROGRAMA") != nullptr;
}

struct LeitorQueSai {
    const char* nome;
    void (*preparar)();  // SIGPIPE's disposition in casa
    std::size_t lidos;   // what the reader reads before it goes away
};

void PrintTo(const LeitorQueSai& leitor, std::ostream* saida) {
    *saida << leitor.nome;
}

class LeitorQueSaiu : public testing::TestWithParam<LeitorQueSai> {};

TEST_P(LeitorQueSaiu, IsReportedWithStatus1OrEndsCasa) {
    const LeitorQueSai leitor = GetParam();
    int cano[2];
    ASSERT_EQ(pipe(cano), 0);
    // The reader's end stays with this process alone, or casa would be a reader too.
    ASSERT_EQ(fcntl(cano[0], F_SETFD, FD_CLOEXEC), 0);
    const std::string arquivoErro = arquivodoteste("erro");
    const int erro = open(arquivoErro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_NE(erro, -1);
    if (leitor.lidos == 0) close(cano[0]);
    const pid_t filho = iniciarcasa(cano[1], erro, leitor.preparar);
    ASSERT_NE(filho, -1);
    close(cano[1]);
    close(erro);
    if (leitor.lidos > 0) {
        // As head does: what it needs, then gone while casa still writes.
        std::string lido;
        char pedaco[1000];
        while (lido.size() < leitor.lidos) {
            const ssize_t n = read(cano[0], pedaco, sizeof pedaco);
            if (n < 0 && errno == EINTR) continue;
            ASSERT_GT(n, 0) << "the picture ended after " << lido.size() << " bytes";
            lido.append(pedaco, static_cast<std::size_t>(n));
        }
        EXPECT_EQ(lido.compare(0, 3, "P3\n"), 0);
        close(cano[0]);
    }
    int estado = 0;
    while (waitpid(filho, &estado, 0) == -1) ASSERT_EQ(errno, EINTR);
    const std::string mensagens = lerarquivo(arquivoErro);
    std::remove(arquivoErro.c_str());
    if (leitor.preparar == sigpipepadrao && !sobnode()) {
        EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGPIPE)
            << "casa was not ended by SIGPIPE";
        EXPECT_EQ(mensagens, "");
        return;
    }
    ASSERT_TRUE(WIFEXITED(estado)) << "casa ended by signal " << WTERMSIG(estado);
    EXPECT_EQ(WEXITSTATUS(estado), 1);
    EXPECT_EQ(mensagens,
              std::string("casa: cannot write the picture: ") + std::strerror(EPIPE) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Programa, LeitorQueSaiu,
    testing::Values(LeitorQueSai{"gone_before_with_sigpipe_ignored", ignorarsigpipe, 0},
                    LeitorQueSai{"gone_part_way_with_sigpipe_ignored", ignorarsigpipe, 10},
                    LeitorQueSai{"gone_part_way_as_head", sigpipepadrao, 10}),
    [](const testing::TestParamInfo<LeitorQueSai>& info) { return std::string(info.param.nome); });

// A file-size limit that cuts the picture part-way: the first write takes what fits,
// the next fails with EFBIG (SIGXFSZ is ignored, as a shell's `ulimit -f` with a trap
// leaves it). Part of the picture got out, and the run must still fail.
constexpr rlim_t LIMITE_ARQUIVO = 100000;

void limitararquivo() {
    const rlimit limite{LIMITE_ARQUIVO, LIMITE_ARQUIVO};
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(125);
}

TEST(Programa, ReportsAFileSizeLimitReachedPartWayWithStatus1) {
    const std::string arquivoSaida = arquivodoteste("saida");
    const std::string arquivoErro = arquivodoteste("erro");
    const int saida = open(arquivoSaida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int erro = open(arquivoErro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_NE(saida, -1);
    ASSERT_NE(erro, -1);
    const pid_t filho = iniciarcasa(saida, erro, limitararquivo);
    ASSERT_NE(filho, -1);
    close(saida);
    close(erro);
    EXPECT_EQ(esperarfilho(filho), 1);
    EXPECT_EQ(lerarquivo(arquivoErro),
              std::string("casa: cannot write the picture: ") + std::strerror(EFBIG) + "\n");
    EXPECT_EQ(lerarquivo(arquivoSaida).size(), LIMITE_ARQUIVO) << "not cut at the limit";
    std::remove(arquivoSaida.c_str());
    std::remove(arquivoErro.c_str());
}
#else
// Runs casa with `saida` as its standard output and a file as its standard error.
Execucao executarcom(HANDLE saida) {
    const std::string arquivoErro = arquivodoteste("erro");
    SECURITY_ATTRIBUTES herdavel{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE erro = CreateFileA(arquivoErro.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &herdavel,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOA inicio{};
    inicio.cb = sizeof inicio;
    inicio.dwFlags = STARTF_USESTDHANDLES;
    inicio.hStdOutput = saida;
    inicio.hStdError = erro;
    PROCESS_INFORMATION processo{};
    std::string linha = entreaspas(caminhocasa());
    DWORD codigo = 255;
    if (CreateProcessA(nullptr, linha.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &inicio,
                       &processo)) {
        WaitForSingleObject(processo.hProcess, INFINITE);
        GetExitCodeProcess(processo.hProcess, &codigo);
        CloseHandle(processo.hThread);
        CloseHandle(processo.hProcess);
    } else {
        ADD_FAILURE() << "cannot start " << linha << ": error " << GetLastError();
    }
    CloseHandle(erro);
    Execucao execucao{static_cast<int>(codigo), "", lerarquivo(arquivoErro)};
    std::remove(arquivoErro.c_str());
    return execucao;
}

std::string mensagem(int erro) {
    return std::string("casa: cannot write the picture: ") + std::strerror(erro) + FIM_DE_LINHA;
}

// Windows has no standard output that is closed the way POSIX's >&- closes it: the
// nearest is a process started with none, whose writes fail as on a bad descriptor.
TEST(Programa, ReportsAMissingStandardOutputWithStatus1) {
    const Execucao execucao = executarcom(nullptr);
    EXPECT_EQ(execucao.estado, 1);
    EXPECT_EQ(execucao.erro, mensagem(EBADF));
}

// A handle open only for reading: the C library reports the refused write as a bad
// descriptor, as it does any write that the handle does not allow.
TEST(Programa, ReportsAReadOnlyStandardOutputWithStatus1) {
    const std::string arquivo = arquivodoteste("somente_leitura");
    std::fclose(std::fopen(arquivo.c_str(), "w"));
    SECURITY_ATTRIBUTES herdavel{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE leitura = CreateFileA(arquivo.c_str(), GENERIC_READ, FILE_SHARE_READ, &herdavel,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(leitura, INVALID_HANDLE_VALUE);
    const Execucao execucao = executarcom(leitura);
    CloseHandle(leitura);
    std::remove(arquivo.c_str());
    EXPECT_EQ(execucao.estado, 1);
    EXPECT_EQ(execucao.erro, mensagem(EBADF));
}

// Windows has no device that is always full, like /dev/full. The file named by
// CASA_DISPOSITIVO_CHEIO, on a device that is full, stands in for one: under Wine, the
// test presets name Z:\dev\full, which is Linux's /dev/full seen from Windows.
TEST(Programa, ReportsAFullDiskWithStatus1) {
    const char* const arquivo = std::getenv("CASA_DISPOSITIVO_CHEIO");
    if (arquivo == nullptr) {
        GTEST_SKIP() << "no full device: set CASA_DISPOSITIVO_CHEIO to a file on one";
    }
    const std::string destino = entreaspas(arquivo);
    const Execucao execucao = executar("", "> " + destino);
    EXPECT_EQ(execucao.estado, 1);
    EXPECT_EQ(execucao.erro, mensagem(ENOSPC));
}
#endif

#ifndef _WIN32
// Standard output closed at the end, and the close checked. Some file systems report a
// failed write only when the file is closed (NFS, a full quota); the system call
// tracer stands in for one, failing the close of casa's standard output, and no other
// call, with the case's error: -P picks the calls on the output's file alone.
struct FechamentoQueFalha {
    const char* nome;
    const char* injecao;  // strace's -e inject= for close, or nullptr for none
    const char* destino;  // standard output's file, or nullptr for one of the test's own
    int erro;             // the errno that the message names, or 0 for a run that succeeds
};

void PrintTo(const FechamentoQueFalha& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class FechamentoDaSaida : public testing::TestWithParam<FechamentoQueFalha> {};

// The calls in strace's log, one a line ("PID close(1) = -1 EIO (...)" with -f), that
// close descriptor 1; every call in it is a close of the output's file.
int fechamentosdasaida(const std::string& registro) {
    int fechamentos = 0;
    std::istringstream linhas(registro);
    for (std::string linha; std::getline(linhas, linha);) {
        fechamentos += linha.find("close(1)") != std::string::npos ? 1 : 0;
    }
    return fechamentos;
}

TEST_P(FechamentoDaSaida, IsCheckedOnceAndReportedWithStatus1) {
    const FechamentoQueFalha caso = GetParam();
    if (std::system("strace -qq -o /dev/null true > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "strace is missing, or cannot trace here";
    }
    char pasta[4096];
    ASSERT_NE(getcwd(pasta, sizeof pasta), nullptr);
    const std::string arquivoSaida = std::string(pasta) + "/" + arquivodoteste("saida");
    const std::string destino = caso.destino != nullptr ? caso.destino : arquivoSaida;
    const std::string arquivoErro = arquivodoteste("erro");
    const std::string arquivoRegistro = arquivodoteste("strace");
    // LeakSanitizer cannot work under a tracer, and gives up; a sanitizers' build has its
    // leaks checked by every other run.
    std::string comando =
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o " +
        arquivoRegistro + " -P " + destino + " -e trace=close";
    if (caso.injecao != nullptr) comando += std::string(" -e inject=close:") + caso.injecao;
    comando.append(" ").append(entreaspas(caminhocasa()));
    comando.append(" > ").append(destino).append(" 2> ").append(arquivoErro);
    const int bruto = std::system(comando.c_str());
    const int estado = WIFEXITED(bruto) ? WEXITSTATUS(bruto) : -1;
    const std::string saida = lerarquivo(arquivoSaida);
    const std::string erro = lerarquivo(arquivoErro);
    const std::string registro = lerarquivo(arquivoRegistro);
    std::remove(arquivoSaida.c_str());
    std::remove(arquivoErro.c_str());
    std::remove(arquivoRegistro.c_str());

    // Closed once: a close that failed, or was interrupted, is not tried again.
    EXPECT_EQ(fechamentosdasaida(registro), 1) << "strace's log:\n" << registro;
    if (caso.erro == 0) {
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(erro, "");
        EXPECT_TRUE(saida == executar("").saida) << "the picture came out altered";
    } else {
        EXPECT_EQ(estado, 1);
        EXPECT_EQ(erro, std::string("casa: cannot write the picture: ") + std::strerror(caso.erro) +
                            "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programa, FechamentoDaSaida,
    testing::Values(FechamentoQueFalha{"succeeds", nullptr, nullptr, 0},
                    FechamentoQueFalha{"io_error", "error=EIO", nullptr, EIO},
                    // NFS's answer when the server's disk or the user's quota is full.
                    FechamentoQueFalha{"no_space", "error=ENOSPC", nullptr, ENOSPC},
                    // On Linux the descriptor is gone, and the last bytes may be lost.
                    // Only the first close fails, so that one tried again would pass.
                    FechamentoQueFalha{"interrupted", "error=EINTR:when=1", nullptr, EINTR},
                    // The first failure is the one reported.
                    FechamentoQueFalha{"after_a_failed_write", "error=EIO", "/dev/full", ENOSPC}),
    [](const testing::TestParamInfo<FechamentoQueFalha>& info) {
        return std::string(info.param.nome);
    });
#endif

}  // namespace
#endif
