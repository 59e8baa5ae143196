// The table of choices, and what one drawing came to, written as JSON.
#include "json.hpp"

#include <iterator>

#include "escolhas.hpp"
#include "explicacao.hpp"
#include "marcas.hpp"
#include "texto.hpp"

namespace modelo {

std::size_t tabelajson(char* texto, std::size_t tamanho) {
    Texto json(texto, tamanho);
    json.escrever("{\"escolhas\":[");
    for (const Opcao& o : OPCOES) {
        json.escrever("%s{\"nome\":", &o == OPCOES ? "" : ",");
        json.cadeia(o.nome);
        json.escrever(",\"palavras\":");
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
        if (explicar(o.escolha, escolhas, frase, sizeof frase) == 0) continue;
        json.escrever("%s", primeira ? "" : ",");
        json.cadeia(frase);
        primeira = false;
    }
    json.escrever("]}");
    return json.usados();
}

}  // namespace modelo
