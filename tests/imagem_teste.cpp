// The picture: the flat address of alterarpixel, what it ignores, and the clearing of
// the picture, by new pages or by zeros.
#include <gtest/gtest.h>

#include <cstdint>

#include "imagem.hpp"
#include "imagem_preta.hpp"
#include "limites.hpp"

#ifdef __linux__
#include <linux/perf_event.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#endif

namespace {

using Imagem = ImagemPreta;

// Where alterarpixel lands: the flat address carries a column past the edge into the
// next row, and a negative one back into the previous row.
struct Endereco {
    std::int32_t linha, coluna;
    std::int32_t linhaReal, colunaReal;
};

TEST_F(Imagem, AlterarpixelFollowsTheFlatAddress) {
    for (const Endereco caso :
         {Endereco{0, 0, 0, 0}, Endereco{255, 255, 255, 255}, Endereco{3, 260, 4, 4},
          Endereco{0, 256, 1, 0}, Endereco{1, -1, 0, 255}, Endereco{-1, 512, 1, 0},
          Endereco{0, 65535, 255, 255}}) {
        limparimg();
        alterarpixel(caso.linha, caso.coluna, 10, 20, 30);
        const std::uint8_t* pixel = img[caso.linhaReal][caso.colunaReal];
        EXPECT_EQ(pixel[0], 10) << caso.linha << ", " << caso.coluna;
        EXPECT_EQ(pixel[1], 20) << caso.linha << ", " << caso.coluna;
        EXPECT_EQ(pixel[2], 30) << caso.linha << ", " << caso.coluna;
        EXPECT_EQ(contarcoloridos(), 1) << caso.linha << ", " << caso.coluna;
    }
}

TEST_F(Imagem, AlterarpixelIgnoresAddressesOutsideThePicture) {
    for (const auto& [linha, coluna] :
         {std::pair{-1, 0}, std::pair{0, -1}, std::pair{256, 0}, std::pair{255, 256},
          std::pair{0, 65536}, std::pair{MINIMO, MINIMO}, std::pair{MAXIMO, MAXIMO},
          std::pair{MAXIMO, MINIMO}, std::pair{MINIMO, MAXIMO},
          // Addresses that 32-bit arithmetic would wrap into the picture: to bytes 2,
          // 512 and 0.
          std::pair{0, 1431655766}, std::pair{5592406, 0}, std::pair{MINIMO, 0}}) {
        alterarpixel(linha, coluna, 200, 200, 200);
        EXPECT_EQ(contarcoloridos(), 0) << linha << ", " << coluna;
    }
}

TEST_F(Imagem, AlterarpixelReplacesTheColour) {
    alterarpixel(7, 9, 0xF0, 0x0F, 0xFF);
    alterarpixel(7, 9, 0x0F, 0xF0, 0x00);
    EXPECT_EQ(img[7][9][0], 0x0F);
    EXPECT_EQ(img[7][9][1], 0xF0);
    EXPECT_EQ(img[7][9][2], 0x00);
}

TEST_F(Imagem, LimparimgMakesEveryByteZero) {
    for (std::int32_t i = 0; i < ALTURA * LARGURA; i += 97) {
        alterarpixel(0, i, 1, 2, 3);
    }
    alterarpixel(255, 255, 255, 255, 255);
    limparimg();
    EXPECT_EQ(contarcoloridos(), 0);
}

// limparimg swaps the picture's pages for new ones where the system can, and writes
// zeros where it cannot: a lone byte anywhere, in any channel, at either end of a page,
// a block, a word or the picture, must be cleared, the last page's included.
TEST_F(Imagem, LimparimgClearsALoneByteAnywhere) {
    constexpr std::size_t ULTIMO = sizeof img - 1;
    for (const std::size_t byte :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{8},
          std::size_t{255}, std::size_t{256}, std::size_t{4095}, std::size_t{4096},
          sizeof img / 2 + 1, ULTIMO - 4096, ULTIMO - 4095, ULTIMO - 256, ULTIMO - 32, ULTIMO - 8,
          ULTIMO - 1, ULTIMO}) {
        auto* const bytes = reinterpret_cast<std::uint8_t*>(&img);
        bytes[byte] = 1;
        limparimg();
        std::uint8_t* const fim = bytes + sizeof img;
        EXPECT_EQ(std::find_if(bytes, fim, [](std::uint8_t b) { return b != 0; }), fim)
            << "byte " << byte << " left as it was";
    }
}

#ifdef __linux__
// Counts the page faults that this thread takes in user mode: one for each page that
// its own code touches first, and none for the pages that the kernel fills in on its
// behalf (the page faults of getrusage count both, and cannot tell them apart).
class FaltasDePagina {
public:
    FaltasDePagina() {
#ifdef SYS_perf_event_open
        perf_event_attr atributos{};
        atributos.type = PERF_TYPE_SOFTWARE;
        atributos.size = sizeof atributos;
        atributos.config = PERF_COUNT_SW_PAGE_FAULTS;
        atributos.exclude_kernel = 1;
        atributos.exclude_hv = 1;
        descritor_ = static_cast<int>(syscall(SYS_perf_event_open, &atributos, 0, -1, -1, 0));
        if (descritor_ < 0) erro_ = errno;
#endif
    }
    ~FaltasDePagina() {
        if (descritor_ >= 0) close(descritor_);
    }
    FaltasDePagina(const FaltasDePagina&) = delete;
    FaltasDePagina& operator=(const FaltasDePagina&) = delete;

    bool aberto() const {
        return descritor_ >= 0;
    }

    // Why it could not be opened.
    const char* porque() const {
        return std::strerror(erro_);
    }

    // The faults so far, or -1 if they cannot be read.
    std::int64_t contar() const {
        std::uint64_t total = 0;
        if (read(descritor_, &total, sizeof total) != static_cast<ssize_t>(sizeof total)) return -1;
        return static_cast<std::int64_t>(total);
    }

private:
    int descritor_ = -1;
    int erro_ = ENOSYS;
};

// The faults that `fazer` takes, or -1 if they cannot be read.
template <typename Acao>
std::int64_t faltasde(const FaltasDePagina& faltas, Acao fazer) {
    const std::int64_t antes = faltas.contar();
    fazer();
    const std::int64_t depois = faltas.contar();
    return antes < 0 || depois < 0 ? -1 : depois - antes;
}

// Why the page faults of the picture cannot be counted here, or "" where they can: the
// counter must be there, and see the faults of new pages written from here. Leaves
// none of the picture's pages there.
std::string semcontagem(const FaltasDePagina& faltas) {
    if (!faltas.aberto()) {
        return std::string(
                   "this system does not count a thread's page faults "
                   "(perf_event_open): ") +
               faltas.porque();
    }
    const auto pagina = static_cast<std::size_t>(getpagesize());
    auto* const bytes = reinterpret_cast<std::uint8_t*>(&img);
    const std::int64_t escritas = faltasde(faltas, [&] {
        for (std::size_t byte = 0; byte < sizeof img; byte += pagina) {
            *static_cast<volatile std::uint8_t*>(bytes + byte) = 1;
        }
    });
    madvise(img, sizeof img, MADV_DONTNEED);
    const auto paginas = static_cast<std::int64_t>(sizeof img / pagina);
    if (escritas < paginas) {
        return "the page fault counter saw " + std::to_string(escritas) + " faults for " +
               std::to_string(paginas) + " new pages written";
    }
    return "";
}

// As when the program starts, none of the picture's pages is there: limparimg has the
// kernel give new ones rather than write zeros on every page, which would take a page
// fault for each. Its own code touches the picture once, to mark the last byte; the
// sanitizers' checks may touch a page or two more. After it, every byte is 0, the mark
// included, and the picture takes pixels as before. Where the faults cannot be counted
// (an emulator), the rest is checked and the test says it skipped the count.
TEST_F(Imagem, LimparimgTakesNewPagesWhenNoneIsThere) {
    if (madvise(img, sizeof img, MADV_DONTNEED) != 0) {
        // So limparimg cannot either: it writes zeros, as the other tests check.
        GTEST_SKIP() << "the picture does not start on a page of this system";
    }
    const FaltasDePagina faltas;
    const std::string porque = semcontagem(faltas);
    const std::int64_t limpeza = faltasde(faltas, [] { limparimg(); });
    auto* const bytes = reinterpret_cast<std::uint8_t*>(&img);
    EXPECT_EQ(std::find_if(bytes, bytes + sizeof img, [](std::uint8_t b) { return b != 0; }),
              bytes + sizeof img);
    alterarpixel(ALTURA - 1, LARGURA - 1, 1, 2, 3);
    EXPECT_EQ(img[ALTURA - 1][LARGURA - 1][2], 3);
    EXPECT_EQ(contarcoloridos(), 1);
    if (!porque.empty()) GTEST_SKIP() << "the new pages are not seen: " << porque;
    const auto paginas = static_cast<std::int64_t>(sizeof img) / getpagesize();
    EXPECT_GE(limpeza, 0);
    EXPECT_LE(limpeza, 3) << "limparimg took " << limpeza << " page faults for the " << paginas
                          << " pages of the picture: it wrote zeros";
}
#endif

}  // namespace
