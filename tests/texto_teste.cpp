// The model's text in a buffer (modelo/texto.hpp): its numbers written as printf writes
// them, and its JSON strings.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "texto.hpp"

namespace {

TEST(Texto, JsonStringsKeepQuotesBackslashesAndLineEndsAndDropOtherControls) {
    char json[64];
    modelo::Texto texto(json, sizeof json);
    texto.cadeia("a \"b\" c\\d\ne\tf π");
    EXPECT_STREQ(json, "\"a \\\"b\\\" c\\\\d\\nef π\"");
}

// The model writes its numbers with code of its own, not the program's: each as printf's
// %d or %lld would, at the ends of their ranges too, and in an int as in a long long.
TEST(Texto, NumbersAreWrittenAsPrintfWritesThem) {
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
