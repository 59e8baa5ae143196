// The web page's "What if" explorer: the model, as a WebAssembly module of its own that
// imports nothing. The page calls desenhar with the choices, then reads from the module's
// memory the variant marked against the program's picture (RGBA, ready for a canvas), the
// counts and corners, and the model's sentences.
#include <cstdint>

#include "explicacao.hpp"
#include "modelo.hpp"

namespace {

modelo::Casa programa;
modelo::Casa variante;
std::uint8_t marcas[ALTURA * LARGURA * 4];
char frases[2048];

// What the page reads after each drawing, 32-bit words in this order.
struct Numeros {
    std::int32_t coloridos;   // pixels of the variant that are not black
    std::int32_t diferentes;  // pixels whose colour is not the program's
    std::int32_t amostras;    // samples a segment
    std::int32_t bytesFrases;
    std::int32_t cantos[NUMERO_CANTOS][2];  // (row, column) of each turned corner, as a pixel
} numeros;

// The page's choices, each a number: anything out of range stands for the program's.
modelo::Escolhas escolhas(std::int32_t pi, std::int32_t arredondamento, std::int32_t parametro,
                          std::int32_t enderecamento, std::int32_t angulo) {
    modelo::Escolhas e;
    if (pi == 1) e.pi = modelo::Pi::VERDADEIRO;
    if (arredondamento == 1) e.arredondamento = modelo::Arredondamento::PISO;
    if (parametro == 1) e.parametro = modelo::Parametro::DUPLA;
    if (enderecamento == 1) e.enderecamento = modelo::Enderecamento::RECORTADO;
    if (angulo >= 0 && angulo < 360) e.angulo = angulo;
    return e;
}

}  // namespace

extern "C" {

__attribute__((export_name("desenhar"))) void desenhar(std::int32_t pi, std::int32_t arredondamento,
                                                       std::int32_t parametro,
                                                       std::int32_t enderecamento,
                                                       std::int32_t angulo) {
    static bool programaPronto = false;
    if (!programaPronto) {
        modelo::desenhar(modelo::PROGRAMA, programa);
        programaPronto = true;
    }
    const modelo::Escolhas e = escolhas(pi, arredondamento, parametro, enderecamento, angulo);
    modelo::desenhar(e, variante);
    std::uint8_t* p = marcas;
    for (std::int32_t linha = 0; linha < ALTURA; ++linha) {
        for (std::int32_t coluna = 0; coluna < LARGURA; ++coluna) {
            const modelo::Cor cor = modelo::CORES_MARCAS[static_cast<int>(
                modelo::marca(variante.quadro, programa.quadro, linha, coluna))];
            *p++ = cor.vermelho;
            *p++ = cor.verde;
            *p++ = cor.azul;
            *p++ = 255;
        }
    }
    numeros.coloridos = variante.coloridos;
    numeros.diferentes = modelo::diferentes(variante.quadro, programa.quadro);
    numeros.amostras = static_cast<std::int32_t>(variante.arestas[0].amostras);
    numeros.bytesFrases = static_cast<std::int32_t>(modelo::explicartudo(e, frases, sizeof frases));
    for (int i = 0; i < NUMERO_CANTOS; ++i) {
        numeros.cantos[i][0] = variante.cantos[i].linha;
        numeros.cantos[i][1] = variante.cantos[i].coluna;
    }
}

__attribute__((export_name("marcas"))) std::uint8_t* ondemarcas() {
    return marcas;
}

__attribute__((export_name("numeros"))) Numeros* ondenumeros() {
    return &numeros;
}

__attribute__((export_name("frases"))) char* ondefrases() {
    return frases;
}

// The colours of the marks, RGB, in the order of modelo::Marca: for the page's legend.
__attribute__((export_name("cores"))) const modelo::Cor* ondecores() {
    return modelo::CORES_MARCAS;
}
}
