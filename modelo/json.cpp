// The table of choices, and what one drawing came to, written as JSON.
#include "json.hpp"

#include <iterator>

#include "decimal.hpp"
#include "escolhas.hpp"
#include "explicacao.hpp"
#include "historia.hpp"
#include "marcas.hpp"
#include "texto.hpp"

namespace modelo {

std::size_t tabelajson(char* texto, std::size_t tamanho) {
    Texto json(texto, tamanho);
    json.escrever("{\"escolhas\":[");
    for (const Opcao& o : OPCOES) {
        // Only the first option has its address equal to OPCOES, so every later one is preceded by
        // a comma.
        json.escrever("%s{\"nome\":", &o == OPCOES ? "" : ",");
        json.cadeia(o.nome);
        json.escrever(",\"palavras\":");
        // Without a first word the field is JSON null; otherwise it is a list of the two words.
        if (o.palavras[0] == nullptr) {
            json.escrever("null");
        } else {
            json.escrever("[");
            json.cadeia(o.palavras[0]);
            json.escrever(",");
            json.cadeia(o.palavras[1]);
            json.escrever("]");
        }
        json.escrever(",\"minimo\":%d,\"maximo\":%d,\"programa\":%d,\"rotulo\":", o.minimo,
                      o.maximo, valor(o.escolha, PROGRAMA));
        json.cadeia(o.rotulo);
        json.escrever(",\"unidade\":");
        json.cadeia(o.unidade);
        json.escrever(",\"exemplos\":[");
        for (std::size_t i = 0; i < o.quantosExemplos; ++i)
            json.escrever("%s%d", i == 0 ? "" : ",", o.exemplos[i]);
        json.escrever("]}");
    }
    // The colours are listed in Marca order, the order CORES_MARCAS keeps.
    json.escrever("],\"cantos\":%d,\"marcas\":[", NUMERO_CANTOS);
    for (const Cor& cor : CORES_MARCAS) {
        json.escrever("%s[%d,%d,%d]", &cor == CORES_MARCAS ? "" : ",", cor.vermelho, cor.verde,
                      cor.azul);
    }
    json.escrever("]}");
    return json.usados();
}

std::size_t resultadojson(const Escolhas& escolhas, const Casa& variante, char* texto,
                          std::size_t tamanho) {
    Texto json(texto, tamanho);
    json.escrever("{\"coloridos\":%d,\"diferentes\":%d,\"amostras\":%lld,\"cantos\":[",
                  variante.coloridos, diferentes(variante.quadro, casadoprograma().quadro),
                  static_cast<long long>(variante.arestas[0].amostras));
    for (const Canto& canto : variante.cantos) {
        json.escrever("%s[%d,%d]", &canto == variante.cantos ? "" : ",", canto.linha, canto.coluna);
    }
    json.escrever("],\"frases\":[");
    bool primeira = true;
    for (const Opcao& o : OPCOES) {
        char frase[512];
        // A choice for which explicar writes nothing is left out, and `primeira` then stays
        // unchanged for the next one.
        if (explicar(o.escolha, escolhas, frase, sizeof frase) == 0) continue;
        json.escrever("%s", primeira ? "" : ",");
        json.cadeia(frase);
        primeira = false;
    }
    json.escrever("]}");
    return json.usados();
}

namespace {

// The sentences of a story, written and split.
char frases[8192];

// Written with a leading comma and quoted, so it must follow another field and keeps every digit
// decimalcurto gives.
void numero(Texto& json, const char* nome, double valor, int bits) {
    char escrito[64];
    decimalcurto(valor, bits, escrito, sizeof escrito);
    json.escrever(",\"%s\":\"%s\"", nome, escrito);
}

// The sentences written into frases, one line each, as the items of a JSON list.
void separar(Texto& json) {
    // Splits frases in place: each line feed is overwritten with a NUL so the line can be written
    // as one JSON string. For "A\nB\n" it writes "A" and "B", with no empty item after the final
    // line feed.
    bool primeira = true;
    for (char* frase = frases; *frase != '\0';) {
        char* fimdela = frase;
        while (*fimdela != '\n' && *fimdela != '\0') ++fimdela;
        // Saved before the NUL is written, to tell a line feed from the real end.
        const char depois = *fimdela;
        *fimdela = '\0';
        json.escrever("%s", primeira ? "" : ",");
        json.cadeia(frase);
        primeira = false;
        // Steps past the line feed, or stays on the end NUL, which stops the loop.
        frase = depois == '\0' ? fimdela : fimdela + 1;
    }
}

}  // namespace

std::size_t historiajson(const Historia& contada, char* texto, std::size_t tamanho) {
    Texto json(texto, tamanho);
    json.escrever("{\"linha\":%d,\"coluna\":%d,\"aceso\":%s,\"frases\":[", contada.linha,
                  contada.coluna, contada.quantasEscritas > 0 ? "true" : "false");
    // The shared frases buffer is overwritten here and must be split before any other story or
    // moment is written into it.
    narrar(contada, frases, sizeof frases);
    separar(json);
    json.escrever("],\"arestas\":[");
    // A single-precision t has a 24-bit significand, a double 53; tcontado is the shortest decimal
    // at that precision.
    const int bitsT = contada.escolhas.parametro == Parametro::SIMPLES ? 24 : 53;
    for (std::size_t i = 0; i < contada.quantasEscritas; ++i) {
        const Escrita& e = contada.escritas[i];
        const Amostra& s = e.amostra;
        json.escrever(
            "%s{\"de\":%d,\"ate\":%d,\"primeira\":%d,\"ultima\":%d,\"quantas\":%d,"
            "\"amostras\":%lld,\"t\":\"",
            i == 0 ? "" : ",", ARESTAS[e.aresta].de + 1, ARESTAS[e.aresta].ate + 1, e.primeira,
            e.ultima, e.quantas, static_cast<long long>(e.amostras));
        char exato[1400];
        decimalexato(s.t, exato, sizeof exato);
        json.escrever("%s\"", exato);
        numero(json, "tcontado", s.t, bitsT);
        numero(json, "linhaponto", s.linha, 53);
        numero(json, "colunaponto", s.coluna, 53);
        // endereco is the flat address of the truncated point, while cailinha and caicoluna come
        // from where the write landed. Under flat addressing, row 3 and column 260 give 3 * 256 +
        // 260 = 1028, which lands at row 4, column 4.
        json.escrever(
            ",\"linhainteira\":%d,\"colunainteira\":%d,\"endereco\":%lld,"
            "\"cailinha\":%d,\"caicoluna\":%d}",
            s.linhaInteira, s.colunaInteira,
            static_cast<long long>(std::int64_t{s.linhaInteira} * LARGURA + s.colunaInteira),
            static_cast<int>(s.caiu / LARGURA), static_cast<int>(s.caiu % LARGURA));
    }
    json.escrever("],\"proxima\":");
    // Without a nearest pixel, nothing lit anywhere, the field is null.
    if (contada.temProxima) {
        const Proxima& p = contada.proxima;
        json.escrever("{\"de\":%d,\"ate\":%d,\"amostra\":%d,\"linha\":%d,\"coluna\":%d",
                      ARESTAS[p.aresta].de + 1, ARESTAS[p.aresta].ate + 1, p.amostra, p.linha,
                      p.coluna);
        numero(json, "distancia", p.distancia, 53);
        json.escrever("}");
    } else {
        json.escrever("null");
    }
    json.escrever(",\"rastro\":[");
    bool primeira = true;
    // The trail is every pixel where an edge told of landed, other than the asked pixel itself,
    // row by row.
    for (std::int32_t linha = 0; linha < ALTURA; ++linha) {
        for (std::int32_t coluna = 0; coluna < LARGURA; ++coluna) {
            if ((contada.arestas[linha][coluna] & contada.contadas) == 0) continue;
            if (linha == contada.linha && coluna == contada.coluna) continue;
            json.escrever("%s[%d,%d]", primeira ? "" : ",", linha, coluna);
            primeira = false;
        }
    }
    json.escrever("]}");
    return json.usados();
}

std::size_t momentojson(const Momento& contado, char* texto, std::size_t tamanho) {
    Texto json(texto, tamanho);
    const Amostra& s = contado.amostra;
    const Aresta& aresta = ARESTAS[contado.aresta];
    json.escrever(
        "{\"numero\":%d,\"total\":%d,\"aresta\":%d,\"de\":%d,\"ate\":%d,\"indice\":%d,"
        "\"amostras\":%lld,\"t\":\"",
        contado.numero, contado.total, static_cast<int>(contado.aresta), aresta.de + 1,
        aresta.ate + 1, s.indice, static_cast<long long>(contado.amostrasDaAresta));
    char exato[1400];
    decimalexato(s.t, exato, sizeof exato);
    json.escrever("%s\"", exato);
    // The precision chosen for t, 24 or 53 bits, as in historiajson.
    numero(json, "tcontado", s.t, contado.escolhas.parametro == Parametro::SIMPLES ? 24 : 53);
    numero(json, "linhaponto", s.linha, 53);
    numero(json, "colunaponto", s.coluna, 53);
    // caiu is written as is, -1 where the write was dropped.
    json.escrever(
        ",\"linhainteira\":%d,\"colunainteira\":%d,\"endereco\":%lld,\"caiu\":%lld,"
        "\"acesos\":%d,\"novo\":%s,\"frases\":[",
        s.linhaInteira, s.colunaInteira,
        static_cast<long long>(std::int64_t{s.linhaInteira} * LARGURA + s.colunaInteira),
        static_cast<long long>(s.caiu), contado.acesos, contado.novo ? "true" : "false");
    // Reuses frases, so it must not overlap a story being written.
    narrarmomento(contado, frases, sizeof frases);
    separar(json);
    json.escrever("]}");
    return json.usados();
}

}  // namespace modelo
