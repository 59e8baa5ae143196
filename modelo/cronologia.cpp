// The drawing in time: the samples as the kept drawing noted them (registro.hpp), in
// order; one sample told whole by drawing its edge again, with the same code, up to it.
#include "cronologia.hpp"

#include "registro.hpp"

namespace modelo {

namespace {

using namespace interno;

// The one drawing in time that is handed out. Each call of cronologia refills it from the record
// and returns it, so a reference taken earlier shows the latest choices.
Cronologia feita;

// One edge drawn again: its sample of index `alvo`.
struct Procura final : Observador {
    // The sample's index on its own edge. achada stays value-initialized if the redrawn edge never
    // reaches that index.
    std::int32_t alvo = 0;
    Amostra achada{};

    void segmento(std::size_t /*aresta*/) override {}
    void amostra(const Amostra& amostra) override {
        if (amostra.indice == alvo) achada = amostra;
    }
};

}  // namespace

// Copies the record's counts and edge starts. The loop runs to size(ARESTAS) inclusive so that the
// closing entry, total, comes too. pousos and acesos point at the record's data rather than
// holding their own.
const Cronologia& cronologia(const Escolhas& escolhas) {
    const Registro& registro = registrar(escolhas);
    feita.escolhas = registro.escolhas;
    feita.total = registro.total;
    for (std::size_t a = 0; a <= std::size(ARESTAS); ++a)
        feita.inicio[a] = registro.inicioAresta[a];
    feita.pousos = registro.pousos;
    feita.acesos = registro.acesosAte;
    return feita;
}

bool momento(const Escolhas& escolhas, std::int32_t numero, Momento& contado) {
    const Registro& registro = registrar(escolhas);
    if (numero < 0 || numero >= registro.total) return false;
    std::size_t a = 0;
    while (registro.inicioAresta[a + 1] <= numero) ++a;
    Procura procura;
    procura.alvo = numero - registro.inicioAresta[a];
    contado = {};
    contado.escolhas = escolhas;
    contado.numero = numero;
    contado.total = registro.total;
    contado.aresta = a;
    // Redraws that edge alone with procura watching each sample, which fills contado.amostra
    // below. The edge's sample count comes from the same redrawing.
    contado.amostrasDaAresta = redesenhar(a, procura).amostras;
    contado.pousadasDaAresta = registro.pousadas[a];
    contado.lugar = registro.lugares[a];
    contado.amostra = procura.achada;
    contado.acesos = registro.acesosAte[numero];
    // A sample is new where the lit count rose at it. Sample 0 is measured against no pixels lit.
    contado.novo = registro.acesosAte[numero] > (numero == 0 ? 0 : registro.acesosAte[numero - 1]);
    return true;
}

std::size_t narrarmomento(const Momento& contado, char* texto, std::size_t tamanho) {
    Texto frase(texto, tamanho);
    const Amostra& s = contado.amostra;
    frase.escrever("Sample %d of the drawing's %d (numbered from 0) is sample %d of the %lld of ",
                   contado.numero, contado.total, s.indice,
                   static_cast<long long>(contado.amostrasDaAresta));
    // An edge none of whose samples landed is nowhere in the picture, not in its middle.
    if (contado.pousadasDaAresta > 0) {
        nomeararesta(frase, contado.lugar, contado.aresta);
    } else {
        const Aresta& aresta = ARESTAS[contado.aresta];
        frase.escrever("%s (corner %d to corner %d, none of whose samples land in the picture)",
                       aresta.nome, aresta.de + 1, aresta.ate + 1);
    }
    fim(frase);
    frase.escrever("It has ");
    contaramostra(frase, contado.escolhas.parametro, s);
    // A negative caiu marks a dropped write, and the sentence explains it by the addressing in
    // use.
    if (s.caiu < 0) {
        if (contado.escolhas.enderecamento == Enderecamento::PLANO) {
            // The flat address is formed in 64 bits, as row * LARGURA + column, so a far-out row
            // cannot overflow before it is printed.
            frase.escrever(
                "Address %lld is outside the picture, whose pixels are 0 to %d: the write is "
                "dropped",
                static_cast<long long>(std::int64_t{s.linhaInteira} * LARGURA + s.colunaInteira),
                ALTURA * LARGURA - 1);
        } else {
            frase.escrever(
                "Row %d, column %d is outside the picture, where each row and column is held "
                "to 0–%d: the write is dropped",
                s.linhaInteira, s.colunaInteira, LARGURA - 1);
        }
    } else {
        // caiu is row * LARGURA + column, split back into its parts: were LARGURA 256, 513 would
        // be row 2, column 1.
        frase.escrever("Row %d, column %d %s", static_cast<int>(s.caiu / LARGURA),
                       static_cast<int>(s.caiu % LARGURA),
                       contado.novo ? "is lit for the first time" : "was lit already");
    }
    fim(frase);
    frase.escrever("%d %s lit so far", contado.acesos,
                   contado.acesos == 1 ? "pixel is" : "pixels are");
    fim(frase);
    return frase.usados();
}

}  // namespace modelo
