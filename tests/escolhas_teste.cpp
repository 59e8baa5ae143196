// The table of choices: each choice read from the page's address as the explorer and
// the tests write it, set and read back as a whole number within its range; the table
// and one drawing's results as the JSON the page is built from and reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "escolhas.hpp"
#include "explicacao.hpp"
#include "json.hpp"
#include "modelo.hpp"
#include "texto.hpp"

namespace {

using modelo::Escolha;
using modelo::Escolhas;

struct Leitura {
    const char* texto;
    bool lida;
    Escolhas esperadas;  // what the choices are after it, from the program's
};

class LeituraDaEscolha : public testing::TestWithParam<Leitura> {};

TEST_P(LeituraDaEscolha, ReadsItOrChangesNothing) {
    Escolhas escolhas;
    EXPECT_EQ(modelo::ler(GetParam().texto, escolhas), GetParam().lida);
    EXPECT_EQ(escolhas, GetParam().esperadas) << GetParam().texto;
}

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
        EXPECT_EQ(&modelo::opcao(o.escolha), &o) << o.nome;
        for (std::int32_t v = o.minimo; v <= o.maximo; ++v) {
            Escolhas escolhas;
            ASSERT_TRUE(modelo::definir(o.escolha, v, escolhas)) << o.nome << " " << v;
            EXPECT_EQ(modelo::valor(o.escolha, escolhas), v) << o.nome;
            // Only its own choice moved.
            EXPECT_EQ(escolhas, modelo::sozinha(o.escolha, escolhas)) << o.nome << " " << v;
            EXPECT_EQ(modelo::trocada(o.escolha, escolhas),
                      v != modelo::valor(o.escolha, modelo::PROGRAMA))
                << o.nome << " " << v;
        }
        for (const std::int32_t fora : {o.minimo - 1, o.maximo + 1}) {
            Escolhas escolhas{.pi = modelo::Pi::VERDADEIRO, .angulo = 90};
            const Escolhas antes = escolhas;
            EXPECT_FALSE(modelo::definir(o.escolha, fora, escolhas)) << o.nome << " " << fora;
            EXPECT_EQ(escolhas, antes) << o.nome << " " << fora;
        }
        // The program's value is the model's default, and a switch's words read as 0 and 1.
        if (o.palavras[0] != nullptr) {
            for (std::int32_t v = 0; v < 2; ++v) {
                Escolhas escolhas;
                const std::string texto = std::string(o.nome) + "=" + o.palavras[v];
                ASSERT_TRUE(modelo::ler(texto.c_str(), escolhas)) << texto;
                EXPECT_EQ(modelo::valor(o.escolha, escolhas), v) << texto;
            }
        }
    }
}

TEST(Escolhas, TheTableAsJsonNamesEachRowAndFitsOrIsCut) {
    char json[4096];
    const std::size_t n = modelo::tabelajson(json, sizeof json);
    ASSERT_LT(n + 1, sizeof json) << "the table did not fit";
    const std::string tabela(json, n);
    EXPECT_EQ(tabela.rfind("{\"escolhas\":[{\"nome\":\"pi\",\"palavras\":[\"3.14\",\"true\"],"
                           "\"minimo\":0,\"maximo\":1,\"programa\":0,",
                           0),
              0U)
        << tabela;
    EXPECT_NE(tabela.find("{\"nome\":\"angle\",\"palavras\":null,\"minimo\":0,\"maximo\":359,"
                          "\"programa\":180,\"rotulo\":\"the turn\",\"unidade\":\"°\","
                          "\"exemplos\":[0,179,181]}"),
              std::string::npos)
        << tabela;
    EXPECT_NE(tabela.find("],\"cantos\":7,\"marcas\":[[0,0,0],[200,200,0],[128,255,255],"
                          "[224,64,160]]}"),
              std::string::npos)
        << tabela;

    char curto[40];
    std::memset(curto, 'x', sizeof curto);
    const std::size_t cortado = modelo::tabelajson(curto, 32);
    EXPECT_EQ(cortado, 31U);
    EXPECT_EQ(curto[31], '\0');
    EXPECT_EQ(curto[32], 'x') << "wrote past the room it was given";
}

TEST(Escolhas, OneDrawingAsJsonGivesItsCountsCornersAndSentences) {
    static modelo::Casa casa;
    char json[4096];
    modelo::desenhar(modelo::PROGRAMA, casa);
    std::string feito(json, modelo::resultadojson(modelo::PROGRAMA, casa, json, sizeof json));
    EXPECT_EQ(
        feito.rfind("{\"coloridos\":722,\"diferentes\":0,\"amostras\":10000,\"cantos\":[[", 0), 0U)
        << feito;
    EXPECT_EQ(feito.substr(feito.size() - 14), "],\"frases\":[]}") << feito;

    const Escolhas escolhas{.pi = modelo::Pi::VERDADEIRO, .angulo = 0};
    modelo::desenhar(escolhas, casa);
    feito.assign(json, modelo::resultadojson(escolhas, casa, json, sizeof json));
    char frase[512];
    modelo::explicar(Escolha::PI, escolhas, frase, sizeof frase);
    const std::size_t pi = feito.find(std::string("\"frases\":[\"") + frase + "\",\"Turned 0°");
    EXPECT_NE(pi, std::string::npos) << feito;
}

TEST(Escolhas, JsonStringsKeepQuotesBackslashesAndLineEndsAndDropOtherControls) {
    char json[64];
    modelo::Texto texto(json, sizeof json);
    texto.cadeia("a \"b\" c\\d\ne\tf π");
    EXPECT_STREQ(json, "\"a \\\"b\\\" c\\\\d\\nef π\"");
}

// The model writes its numbers with code of its own, not the program's: each as printf's
// %d or %lld would, at the ends of their ranges too, and in an int as in a long long.
TEST(Escolhas, NumbersAreWrittenAsPrintfWritesThem) {
    constexpr long long VALORES[] = {
        0, 7, -1, 10, -10, 255, 1000000, INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX, INT64_MIN + 1};
    for (const long long valor : VALORES) {
        char esperado[32];
        std::snprintf(esperado, sizeof esperado, "<%lld>", valor);
        char escrito[32];
        modelo::Texto texto(escrito, sizeof escrito);
        texto.escrever("<%lld>", valor);
        EXPECT_STREQ(escrito, esperado);
        if (valor >= INT32_MIN && valor <= INT32_MAX) {
            modelo::Texto curto(escrito, sizeof escrito);
            curto.escrever("<%d>", static_cast<int>(valor));
            EXPECT_STREQ(escrito, esperado) << "as an int";
        }
    }
}

}  // namespace
