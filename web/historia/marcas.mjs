// What the story draws over a picture: a ring around the pixel told, and, faintly, the
// other pixels its edges wrote. Two canvases in the picture's frame, which the page's
// squares (quadro.mjs) move with the picture: the marks, a canvas pixel a picture pixel,
// enlarged as the picture is; and the ring, a canvas only as large as the ring, a canvas
// pixel a screen pixel, moved to its pixel by a translation in screen pixels, so that a
// step of the cursor paints a few screen pixels, lays nothing out and has nothing
// enlarged.
//
//   criarmarcas(moldura, tela) -> {
//     marcar(historia): the ring on historia's pixel, its edges' pixels (rastro) marked;
//     limpar(): nothing drawn;
//     reajustar(historia): drawn again where the squares' size changed;
//   }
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
  const anel = document.createElement('canvas');
  anel.className = 'sobreposicao anel';
  anel.setAttribute('aria-hidden', 'true');
  anel.hidden = true;
  moldura.append(sobre, anel);
  const marcas = new ImageData(LADO, LADO);
  let rastro = null;

  // The ring's size: `largura` screen pixels a line, dark then light, around a square of
  // k × k; read from the squares as last found, since reading the stylesheet's would lay
  // the page out at each step.
  const medida = () => {
    const { k, razao } = tela.medidas(moldura);
    return { k, largura: Math.max(1, Math.round(razao)) };
  };

  function limpar() {
    anel.hidden = true;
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
    // The ring, on a canvas of `lado` screen pixels, `margem` picture pixels around the
    // pixel's square.
    const { k, largura } = medida();
    const margem = Math.ceil((2 * largura) / k);
    const lado = (2 * margem + 1) * k;
    if (anel.dataset.medida !== `${k} ${largura}`) {
      anel.dataset.medida = `${k} ${largura}`;
      anel.width = anel.height = lado;
      anel.style.width = anel.style.height = `${lado}px`;
      const pintura = anel.getContext('2d');
      const x = margem * k;
      const contorno = (cor, fora) => {
        pintura.fillStyle = cor;
        pintura.fillRect(x - fora, x - fora, k + 2 * fora, largura);
        pintura.fillRect(x - fora, x + k + fora - largura, k + 2 * fora, largura);
        pintura.fillRect(x - fora, x - fora, largura, k + 2 * fora);
        pintura.fillRect(x + k + fora - largura, x - fora, largura, k + 2 * fora);
      };
      contorno('#fff', 2 * largura);
      contorno('#000', largura);
    }
    anel.dataset.desloca = `translate(${(historia.coluna - margem) * k}px, ${(historia.linha - margem) * k}px)`;
    tela.transformar(anel);
    anel.hidden = false;
  }

  // Another size of squares (a zoom, another screen) may come with no resize.
  function reajustar(historia) {
    const { k, largura } = medida();
    if (anel.dataset.medida !== `${k} ${largura}`) marcar(historia);
  }

  // The first story's canvases made ready beforehand (historia.mjs warms them).
  function preparar() {
    sobre.getContext('2d');
    anel.getContext('2d');
  }

  return { marcar, limpar, reajustar, preparar };
}
