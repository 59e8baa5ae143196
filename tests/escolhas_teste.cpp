// The table of choices: each choice read from the page's address as the explorer and
// the tests write it, set and read back as a whole number within its range.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "escolhas.hpp"
#include "explicacao.hpp"
#include "modelo.hpp"

namespace {

using modelo::Escolha;
using modelo::Escolhas;

// One case of reading a choice: the text as the address writes it, "name=value", whether ler must
// accept it, and the whole table of choices it must leave.
struct Leitura {
    const char* texto;
    bool lida;
    Escolhas esperadas;  // what the choices are after it, from the program's
};

class LeituraDaEscolha : public testing::TestWithParam<Leitura> {};

TEST_P(LeituraDaEscolha, ReadsItOrChangesNothing) {
    Escolhas escolhas;
    // ler's result must match lida; a refused text must leave the default choices as they were,
    // since every refused case expects {}.
    EXPECT_EQ(modelo::ler(GetParam().texto, escolhas), GetParam().lida);
    EXPECT_EQ(escolhas, GetParam().esperadas) << GetParam().texto;
}

// The cases bound what a value may be: "angle=000" is read but "angle=0000" is not, and 359 is
// read while 360 is not; the name and the word must match exactly, with no spaces or case changes.
INSTANTIATE_TEST_SUITE_P(
    Escolhas, LeituraDaEscolha,
    testing::Values(
        Leitura{"pi=true", true, {.pi = modelo::Pi::VERDADEIRO}}, Leitura{"pi=3.14", true, {}},
        Leitura{"rounding=floor", true, {.arredondamento = modelo::Arredondamento::PISO}},
        Leitura{"t=double", true, {.parametro = modelo::Parametro::DUPLA}},
        Leitura{"address=clipped", true, {.enderecamento = modelo::Enderecamento::RECORTADO}},
        Leitura{"angle=0", true, {.angulo = 0}}, Leitura{"angle=00", true, {.angulo = 0}},
        Leitura{"angle=000", true, {.angulo = 0}}, Leitura{"angle=359", true, {.angulo = 359}},
        Leitura{"angle=0000", false, {}}, Leitura{"angle=360", false, {}},
        Leitura{"angle=0360", false, {}}, Leitura{"angle=999", false, {}},
        Leitura{"angle=-1", false, {}}, Leitura{"angle=1e2", false, {}},
        Leitura{"angle= 90", false, {}}, Leitura{"angle=", false, {}}, Leitura{"angle", false, {}},
        Leitura{"pi=", false, {}}, Leitura{"pi=TRUE", false, {}}, Leitura{"pi=1", false, {}},
        Leitura{"pi=true ", false, {}}, Leitura{"=true", false, {}}, Leitura{"p=true", false, {}},
        Leitura{"round=floor", false, {}}, Leitura{"rounding=floor=floor", false, {}},
        Leitura{"", false, {}}));

TEST(Escolhas, EachRowSetsAndReadsBackEveryValueOfItsRangeAndNoOther) {
    for (const modelo::Opcao& o : modelo::OPCOES) {
        // The lookup by choice must return the very row of OPCOES, compared by address, not an
        // equal copy.
        EXPECT_EQ(&modelo::opcao(o.escolha), &o) << o.nome;
        for (std::int32_t v = o.minimo; v <= o.maximo; ++v) {
            Escolhas escolhas;
            ASSERT_TRUE(modelo::definir(o.escolha, v, escolhas)) << o.nome << " " << v;
            EXPECT_EQ(modelo::valor(o.escolha, escolhas), v) << o.nome;
            // Only its own choice moved.
            EXPECT_EQ(escolhas, modelo::sozinha(o.escolha, escolhas)) << o.nome << " " << v;
            // trocada is true exactly when the value differs from the program's own; for example,
            // the angle 180 at the program's choices reports no change.
            EXPECT_EQ(modelo::trocada(o.escolha, escolhas),
                      v != modelo::valor(o.escolha, modelo::PROGRAMA))
                << o.nome << " " << v;
        }
        for (const std::int32_t fora : {o.minimo - 1, o.maximo + 1}) {
            // Starts away from the defaults so that a refused value that reset or touched other
            // choices would show up in the comparison below.
            Escolhas escolhas{.pi = modelo::Pi::VERDADEIRO, .angulo = 90};
            const Escolhas antes = escolhas;
            EXPECT_FALSE(modelo::definir(o.escolha, fora, escolhas)) << o.nome << " " << fora;
            EXPECT_EQ(escolhas, antes) << o.nome << " " << fora;
        }
        // The program's value is the model's default, and a switch's words read as 0 and 1.
        if (o.palavras[0] != nullptr) {
            for (std::int32_t v = 0; v < 2; ++v) {
                Escolhas escolhas;
                // Built as "name=word", for example "pi=true", the same form the cases above read.
                const std::string texto = std::string(o.nome) + "=" + o.palavras[v];
                ASSERT_TRUE(modelo::ler(texto.c_str(), escolhas)) << texto;
                EXPECT_EQ(modelo::valor(o.escolha, escolhas), v) << texto;
            }
        }
    }
}

}  // namespace
