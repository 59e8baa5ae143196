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
  };
}
