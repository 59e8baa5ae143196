// The house drawn the plain way, one sample and one pixel at a time, with each choice the
// picture depends on made a parameter: pi, how a turned corner becomes a pixel, the
// precision of the segments' parameter t, how a pixel is addressed, and the angle. With
// the choices at their defaults it draws the program's picture, byte for byte; it is the
// one source of every other picture of the house that the tests, the web page's "What
// if" explorer and the README show. It draws into a picture of its own, never into img.
// Where a function models one of the program's, it has its name (converterRad,
// rotacionarPonto, alterarpixel, casaConstrutor, imprimirimg).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "cena.hpp"
#include "plano.hpp"

namespace modelo {

// pi: the program's 3.14, or the true value.
enum class Pi : std::uint8_t { PROGRAMA, VERDADEIRO };
// A turned corner to a pixel: the program truncates toward zero; floor rounds down.
enum class Arredondamento : std::uint8_t { TRUNCAR, PISO };
// The segments' parameter t: the program keeps it in single precision, which ends each
// segment after 10000 samples; in double precision it takes one more.
enum class Parametro : std::uint8_t { SIMPLES, DUPLA };
// A pixel's address: the program's one flat run of bytes, where a column past the edge
// goes on in the next row; or each row and column held to 0..255, the rest dropped.
enum class Enderecamento : std::uint8_t { PLANO, RECORTADO };

struct Escolhas {
    Pi pi = Pi::PROGRAMA;
    Arredondamento arredondamento = Arredondamento::TRUNCAR;
    Parametro parametro = Parametro::SIMPLES;
    Enderecamento enderecamento = Enderecamento::PLANO;
    // Whole degrees, as the program's 180.
    std::int32_t angulo = 180;

    // Field by field, by the compiler: a choice more is compared without being named here.
    friend bool operator==(const Escolhas&, const Escolhas&) = default;
};

// The program's choices, the defaults.
inline constexpr Escolhas PROGRAMA{};

// A picture of the scene's size, laid out as the program's img is.
struct Quadro {
    std::uint8_t bytes[ALTURA][LARGURA][CANAIS];
};

// The value of pi that a choice stands for.
double valorpi(Pi pi);

// graus * pi / 180, formed in double precision and rounded once to single.
float converterRad(float graus, double pi);

// The point (linha, coluna) turned by `graus` about (pivoColuna, pivoLinha): offsets in
// single precision, products and sums in double, each coordinate rounded once to single,
// and the pivot added in single precision.
Ponto rotacionarPonto(std::int32_t linha, std::int32_t coluna, std::int32_t pivoColuna,
                      std::int32_t pivoLinha, float graus, double pi);

// The pixel of a turned point, (row, column).
Canto pixel(Ponto ponto, Arredondamento arredondamento);

// What one segment did: its samples, and of the writes they made, how many fell outside
// the picture and were dropped.
struct Tracado {
    std::int64_t amostras = 0;
    std::int64_t descartadas = 0;
};

// Where a write to (linha, coluna) lands as `enderecamento` addresses it: the pixel's
// number in the picture, row * LARGURA + column, or -1 where it falls outside and is
// dropped.
std::int64_t enderecar(std::int32_t linha, std::int32_t coluna, Enderecamento enderecamento);

// Stores the colour at (linha, coluna) as `enderecamento` addresses it; a write outside
// the picture is dropped, and says so by returning false.
bool alterarpixel(Quadro& quadro, std::int32_t linha, std::int32_t coluna, std::uint8_t vermelho,
                  std::uint8_t verde, std::uint8_t azul, Enderecamento enderecamento);

// One sample of a segment as it was drawn: its index from 0, its t (a single-precision t
// widened, exactly), its point, that point truncated toward zero, and the pixel's number
// where the write landed (enderecar's, -1 where it was dropped).
struct Amostra {
    std::int32_t indice;
    double t;
    double linha;
    double coluna;
    std::int32_t linhaInteira;
    std::int32_t colunaInteira;
    std::int64_t caiu;
};

// Told of every sample a drawing makes, in the order they are made: what the story of a
// pixel is made of (historia.hpp).
class Observador {
public:
    // desenhar is about to draw ARESTAS[aresta].
    virtual void segmento(std::size_t aresta) = 0;
    virtual void amostra(const Amostra& amostra) = 0;

protected:
    ~Observador() = default;
};

// Samples the segment at t = 0, 0.0001, ... while t < 1, t in the precision chosen, and
// sets each sample's pixel, each coordinate (end - start) * t + start in double precision
// truncated toward zero; and tells `observador`, if any, of each sample.
Tracado casaConstrutor(Quadro& quadro, std::int32_t linhaInicio, std::int32_t colunaInicio,
                       std::int32_t linhaFim, std::int32_t colunaFim, std::uint8_t vermelho,
                       std::uint8_t verde, std::uint8_t azul, const Escolhas& escolhas = PROGRAMA,
                       Observador* observador = nullptr);

// The whole house with these choices, and what came of each step.
struct Casa {
    Quadro quadro;
    Ponto girados[NUMERO_CANTOS];
    Canto cantos[NUMERO_CANTOS];
    Tracado arestas[std::size(ARESTAS)];
    // Pixels that are not black.
    std::int32_t coloridos;
};

// Clears casa.quadro to black and draws the house into it, telling `observador`, if any,
// of each edge and each of its samples.
void desenhar(const Escolhas& escolhas, Casa& casa, Observador* observador = nullptr);

// The program's house, drawn at the first call and kept in static storage.
const Casa& casadoprograma();

// Pixels whose colour differs between the two pictures.
std::int32_t diferentes(const Quadro& a, const Quadro& b);

// Prints the picture as the program does: the header "P3\n256\t256\n255\n" if `cabecalho`,
// then one printf of "%d\t%d\t%d\n" per pixel, rows top to bottom.
void imprimirimg(const Quadro& quadro, std::FILE* destino, bool cabecalho = true);

// The line printed for one pixel of this colour.
std::string linhapixel(std::uint8_t vermelho, std::uint8_t verde, std::uint8_t azul);

}  // namespace modelo
