// The "What if" model, explorador.wasm (explorador.cpp), as the page's scripts and its
// build use it: each call writes JSON into the module's memory, read here once.
//
//   criarmodelo(instancia) -> {
//     preparar(): the program's picture drawn, which the first drawing would draw too;
//     tabela() -> the table of choices: { escolhas, cantos, marcas };
//     desenhar(valores) -> what the drawing came to, with `pixels`, the variant marked
//       against the program's picture as RGBA for a canvas; valores are the choices, one a
//       row of the table;
//     historia(linha, coluna, doprograma) -> the story of a pixel, in the program's picture
//       or in the picture last drawn, or null for a pixel outside the picture;
//     total(valores) -> the samples of the drawing with these choices, which are set;
//     cronologia() -> the picture last drawn in time: { total, pousos, acesos, inicios },
//       copies of the module's arrays (see explorador.cpp), inicios ending with total;
//     amostra(numero) -> one sample of it, whole, with its sentences, or null for a number
//       past its last;
//   }
// `instancia` is the module's instance, once its _initialize has run.
import { LADO } from './pagina.mjs';

export function criarmodelo(instancia) {
  const m = instancia.exports;
  const decodificador = new TextDecoder();
  const lido = (tamanho) => JSON.parse(decodificador.decode(new Uint8Array(m.memory.buffer, m.texto(), tamanho)));
  return {
    preparar: () => m.preparar(),
    tabela: () => lido(m.tabela()),
    desenhar(valores) {
      valores.forEach((v, i) => m.escolher(i, v));
      const resultado = lido(m.desenhar());
      resultado.pixels = new Uint8ClampedArray(m.memory.buffer, m.marcas(), 4 * LADO * LADO).slice();
      return resultado;
    },
    historia(linha, coluna, doprograma) {
      const tamanho = m.historia(linha, coluna, doprograma ? 1 : 0);
      return tamanho === 0 ? null : lido(tamanho);
    },
    // The story and the timeline share one drawing in the module, which a story of the
    // program's picture replaces: the arrays are read right after they are made, and
    // copied out of the module's memory.
    cronologia() {
      const total = m.cronologia(0);
      const inteiros = (onde, quantos) => new Int32Array(m.memory.buffer, onde, quantos).slice();
      // Each edge's first sample, then total: as many as there are edges, and one.
      const todos = new Int32Array(m.memory.buffer, m.inicios());
      let arestas = 1;
      while (todos[arestas] !== total) arestas++;
      return { total, pousos: inteiros(m.pousos(), total), acesos: inteiros(m.acesos(), total),
               inicios: inteiros(m.inicios(), arestas + 1) };
    },
    amostra(numero) {
      const tamanho = m.amostra(numero, 0);
      return tamanho === 0 ? null : lido(tamanho);
    },
    // The samples of the drawing with choices `valores`, alone, which are set for the next
    // call as desenhar sets them: what an address's sample is held to.
    total(valores) {
      valores.forEach((v, i) => m.escolher(i, v));
      return m.cronologia(0);
    },
  };
}
