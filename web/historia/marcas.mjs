// What the story draws over a picture: a ring around the pixel told (anel.mjs), and,
// faintly, the other pixels its edges wrote. Two canvases in the picture's frame, which
// the page's squares (quadro.mjs) move with the picture: the marks, a canvas pixel a
// picture pixel, enlarged as the picture is; and the ring's.
//
//   criarmarcas(moldura, tela) -> {
//     marcar(historia): the ring on historia's pixel, its edges' pixels (rastro) marked;
//     limpar(): nothing drawn;
//     reajustar(historia): drawn again where the squares' size changed;
//   }
import { criaranel } from '../anel.mjs';
import { LADO } from '../pagina.mjs';

// White at 45%, as the canvas's bytes hold it (red first, alpha last).
const CLARO = new Uint32Array(new Uint8ClampedArray([255, 255, 255, 115]).buffer)[0];

const mesmorastro = (a, b) =>
  a !== null && a.length === b.length && a.every(([l, c], i) => l === b[i][0] && c === b[i][1]);

export function criarmarcas(moldura, tela) {
  const sobre = document.createElement('canvas');
  sobre.className = 'sobreposicao';
  sobre.setAttribute('aria-hidden', 'true');
  sobre.width = sobre.height = LADO;
  moldura.append(sobre);
  const anel = criaranel(moldura, tela);
  const marcas = new ImageData(LADO, LADO);
  let rastro = null;

  function limpar() {
    anel.esconder();
    if (rastro !== null) sobre.getContext('2d').clearRect(0, 0, LADO, LADO);
    rastro = null;
  }

  function marcar(historia) {
    // The marks, drawn again only where they changed: along an edge they do not.
    if (!mesmorastro(rastro, historia.rastro)) {
      const pontos = new Uint32Array(marcas.data.buffer);
      pontos.fill(0);
      for (const [linha, coluna] of historia.rastro) pontos[linha * LADO + coluna] = CLARO;
      sobre.getContext('2d').putImageData(marcas, 0, 0);
      rastro = historia.rastro;
    }
    // The squares' size as last found: reading the stylesheet's would lay the page out
    // at each step.
    const { k, razao } = tela.medidas(moldura);
    anel.mostrar(historia.linha, historia.coluna, k, razao);
  }

  // Another size of squares (a zoom, another screen) may come with no resize.
  function reajustar(historia) {
    const { k, razao } = tela.medidas(moldura);
    if (!anel.pintado(k, razao)) marcar(historia);
  }

  // The first story's canvases made ready beforehand (historia.mjs warms them).
  function preparar() {
    sobre.getContext('2d');
    anel.preparar();
  }

  return { marcar, limpar, reajustar, preparar };
}
