// The model's JSON (modelo/json.hpp), which the page is built from and reads: the table of
// choices, what one drawing came to, and a pixel's story.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "cronologia.hpp"
#include "escolhas.hpp"
#include "explicacao.hpp"
#include "historia.hpp"
#include "json.hpp"
#include "modelo.hpp"

namespace {

TEST(Json, TheTableOfChoicesNamesEachRowAndFitsOrIsCut) {
    // A buffer of 4096 holds the whole table. tabelajson returns the length it wrote, not counting
    // the closing NUL. When the table is cut, that length is the room minus one (31 for 32 below),
    // so n + 1 < 4096 shows that nothing was cut.
    char json[4096];
    const std::size_t n = modelo::tabelajson(json, sizeof json);
    ASSERT_LT(n + 1, sizeof json) << "the table did not fit";
    const std::string tabela(json, n);
    // rfind with a start of 0 can only match at position 0, so a result of 0 means the table
    // begins with this text.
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

    // Filling all 40 bytes with 'x' shows how far the cut call wrote. It is given 32 bytes of
    // room, so it should keep 31 characters, put the NUL at index 31 and leave index 32 untouched.
    char curto[40];
    std::memset(curto, 'x', sizeof curto);
    const std::size_t cortado = modelo::tabelajson(curto, 32);
    EXPECT_EQ(cortado, 31U);
    EXPECT_EQ(curto[31], '\0');
    EXPECT_EQ(curto[32], 'x') << "wrote past the room it was given";
}

TEST(Json, OneDrawingGivesItsCountsCornersAndSentences) {
    static modelo::Casa casa;
    char json[4096];
    modelo::desenhar(modelo::PROGRAMA, casa);
    // The string takes exactly the length that resultadojson returns, so nothing after the JSON is
    // compared.
    std::string feito(json, modelo::resultadojson(modelo::PROGRAMA, casa, json, sizeof json));
    EXPECT_EQ(
        feito.rfind("{\"coloridos\":722,\"diferentes\":0,\"amostras\":10000,\"cantos\":[[", 0), 0U)
        << feito;
    // At the program's choices no choice is switched, so the sentence list is empty. The suffix
    // being compared is 14 characters long.
    EXPECT_EQ(feito.substr(feito.size() - 14), "],\"frases\":[]}") << feito;

    // Switching pi and the angle should give two sentences. The pi one comes first and matches
    // explicar's own text word for word, followed by the angle's.
    const modelo::Escolhas escolhas{.pi = modelo::Pi::VERDADEIRO, .angulo = 0};
    modelo::desenhar(escolhas, casa);
    feito.assign(json, modelo::resultadojson(escolhas, casa, json, sizeof json));
    char frase[512];
    modelo::explicar(modelo::Escolha::PI, escolhas, frase, sizeof frase);
    const std::size_t pi = feito.find(std::string("\"frases\":[\"") + frase + "\",\"Turned 0°");
    EXPECT_NE(pi, std::string::npos) << feito;
}

// A pixel's story: its sentences are narrar's lines, and its trail every other pixel its
// edges landed on.
TEST(Json, TheStoryGivesItsOwnSentencesAndTrail) {
    modelo::Historia h;
    ASSERT_TRUE(modelo::historia(modelo::PROGRAMA, 160, 159, h));
    static char frases[1 << 14];
    static char json[1 << 16];
    // The static buffers keep 16 KB and 64 KB off the stack.
    const std::string linhas(frases, modelo::narrar(h, frases, sizeof frases));
    const std::string texto(json, modelo::historiajson(h, json, sizeof json));
    std::string esperadas = "\"frases\":[\"";
    // narrar's lines are turned into the JSON array's text. The final character, the closing
    // newline, is dropped, and every other newline becomes quote, comma, quote.
    for (const char c : linhas.substr(0, linhas.size() - 1))
        esperadas += c == '\n' ? "\",\"" : std::string(1, c);
    EXPECT_NE(texto.find(esperadas + "\"]"), std::string::npos) << texto;
    std::size_t pixels = 0;
    // This counts the pixels whose arestas entry shares a bit with soaresta(0).
    for (std::int32_t l = 0; l < ALTURA; ++l) {
        for (std::int32_t c = 0; c < LARGURA; ++c)
            pixels += (h.arestas[l][c] & modelo::soaresta(0)) != 0 ? 1 : 0;
    }
    std::size_t pares = 0;
    // The search starts at the quote of "rastro": plus 9, which is the array's own '['. Every '['
    // after it is counted as one pair.
    for (std::size_t i = texto.find("\"rastro\":[") + 9;
         (i = texto.find('[', i + 1)) != std::string::npos;)
        ++pares;
    // The trail lists each marked pixel except the pixel itself, and the next check shows that
    // (160, 159) is absent.
    EXPECT_EQ(pares, pixels - 1);
    EXPECT_EQ(texto.find("[160,159]", texto.find("\"rastro\":")), std::string::npos);
}

// One sample of the drawing in time: its numbers, exact where they must be, and its
// sentences narrarmomento's lines; a dropped sample lands at -1.
TEST(Json, OneSampleGivesItsNumbersAndSentences) {
    static char frases[1 << 13];
    static char json[1 << 16];
    modelo::Momento m;
    ASSERT_TRUE(modelo::momento(modelo::PROGRAMA, 5001, m));
    const std::string linhas(frases, modelo::narrarmomento(m, frases, sizeof frases));
    const std::string texto(json, modelo::momentojson(m, json, sizeof json));
    // Values that must be exact are compared as strings. These are t to full precision and the
    // point's row and column.
    for (const char* parte :
         {"{\"numero\":5001,\"total\":60000,\"aresta\":0,\"de\":1,\"ate\":2,\"indice\":5001,"
          "\"amostras\":10000,\"t\":\"0.500070631504058837890625\",\"tcontado\":\"0.50007063\","
          "\"linhaponto\":\"159.00452041625977\",\"colunaponto\":\"415.4955502152443\","
          "\"linhainteira\":159,\"colunainteira\":415,\"endereco\":41119,\"caiu\":41119,"
          "\"acesos\":65,\"novo\":true,\"frases\":[\"Sample 5001 of the drawing's 60000"}) {
        EXPECT_NE(texto.find(parte), std::string::npos) << texto;
    }
    std::string esperadas = "\"frases\":[\"";
    for (const char c : linhas.substr(0, linhas.size() - 1))
        esperadas += c == '\n' ? "\",\"" : std::string(1, c);
    EXPECT_NE(texto.find(esperadas + "\"]}"), std::string::npos) << texto;

    // The choices keep the program's values except the angle, which definir sets to 179.
    modelo::Escolhas virada;
    modelo::definir(modelo::Escolha::ANGULO, 179, virada);
    // At 179° sample 39921 lands at the negative address -87. It is dropped, so caiu is -1 and
    // novo is false.
    ASSERT_TRUE(modelo::momento(virada, 39921, m));
    const std::string caida(json, modelo::momentojson(m, json, sizeof json));
    EXPECT_NE(caida.find("\"endereco\":-87,\"caiu\":-1,\"acesos\":507,\"novo\":false"),
              std::string::npos)
        << caida;
}

}  // namespace
