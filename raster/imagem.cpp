// The picture's storage: its bytes, and making them all black, by new pages from the
// kernel where that is cheaper than writing zeros.
#include "imagem.hpp"

#include <cstddef>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

// Aligned to a page (and so to the blocks that are read at once), and a whole number of
// pages long, so that its pages hold nothing else and can be replaced in one call.
alignas(4096) std::uint8_t img[ALTURA][LARGURA][CANAIS];
static_assert(sizeof img % 4096 == 0);

namespace {

// Has the kernel take the picture's pages back and give new ones, which are zero, made
// present in the same go: no byte of the picture is read, and none written but the last,
// to see that it was done, as an emulator may accept the request and do nothing. That
// pays only while none of the pages is there yet, as when the program starts: pages that
// are there are cheaper to write over than to give back and take anew. The pages are
// never unmapped, so nothing is lost if the system refuses. False where it was not done:
// other systems, pages larger than the picture's alignment, pages already there, an
// emulator.
bool paginasnovas() {
#ifdef __linux__
    // getpagesize rather than sysconf, which would link in some 80 KB of the C library
    // that every run then maps.
    const int pagina = getpagesize();
    // mincore writes a byte a page: room for pages of 4 KiB or more, all that Linux has,
    // and smaller ones are refused rather than overrun it.
    constexpr int MENOR_PAGINA = 4096;
    if (pagina < MENOR_PAGINA ||
        reinterpret_cast<std::uintptr_t>(&img) % static_cast<std::uintptr_t>(pagina) != 0) {
        return false;
    }
    unsigned char presentes[sizeof img / MENOR_PAGINA];
    if (mincore(img, sizeof img, presentes) != 0) return false;
    const std::size_t paginas = sizeof img / static_cast<std::size_t>(pagina);
    for (std::size_t i = 0; i < paginas; ++i) {
        if (presentes[i] & 1) return false;
    }
    std::uint8_t& ultimo = img[ALTURA - 1][LARGURA - 1][CANAIS - 1];
    ultimo = 1;
    if (madvise(img, sizeof img, MADV_DONTNEED) != 0 || ultimo != 0) return false;
#ifdef MADV_POPULATE_WRITE
    // All present now rather than a page fault each later. A kernel older than Linux 5.14
    // refuses, and the faults come as before.
    madvise(img, sizeof img, MADV_POPULATE_WRITE);
#endif
    return true;
#else
    return false;
#endif
}

}  // namespace

void limparimg() {
    if (!paginasnovas()) std::memset(img, 0, sizeof img);
}
