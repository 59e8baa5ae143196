// What "Watch it draw" shows of one sample: the picture as written up to it, its pixel
// ringed; and the plane the turned house lies in, with the picture's area and its right
// edge, the six edges, the edge being drawn, the pen at the sample's exact point, and,
// where the address carries the write elsewhere, a line from the pixel it aimed at to the
// pixel it landed on. Side by side where the window has room for both at whole screen
// pixels, the plane under the picture where it has not; each pixel of either a whole
// number of screen pixels, as the page's other pictures are (quadro.mjs keeps the frames
// on the screen's pixels: every canvas here is drawn in screen pixels, data-desloca).
//
//   criarvistas(apos, tela, cor) -> {
//     dispor(cantos): laid out for a drawing whose turned corners are `cantos` (the
//       plane reaches them and the picture);
//     acender(pixel, sim): the picture's pixel (row × 256 + column) lit where sim, put
//       out where not;
//     apagar(): every pixel of the picture put out;
//     pintar(vista): the sample shown, over the picture as lit; vista is { momento (the
//       model's sample), arestas: [{ de: [row, col], ate: [row, col] }] (each edge from
//       its first sample's point to its last's) };
//     reajustar(): laid out again where the column or the screen's ratio changed;
//   }
// `apos` is the element the views go after; `cor` the house's colour, [r, g, b].
import { criaranel } from '../anel.mjs';
import { LADO } from '../pagina.mjs';
import { razao } from '../razao.mjs';

// Picture pixels of room around the turned house and the picture, in the plane.
const MARGEM = 2;
// Between the two views, in CSS pixels; the stylesheet's gap is the same.
const ESPACO = 16;
// Side by side, the picture so far is at least this wide, in CSS pixels: narrower, it is
// better alone on its line, larger.
const LARGURA_MINIMA = 200;

export const CORES = {
  area: '#141414', borda: '#aaa', aresta: '#555', pena: '#fff', pouso: 'rgb(128 255 255)', caiu: '#ff8a80',
};

export function criarvistas(apos, tela, cor) {
  const vistas = document.createElement('div');
  vistas.className = 'vistas';
  const moldura = document.createElement('div');
  moldura.className = 'moldura';
  const quadro = document.createElement('canvas');
  quadro.id = 'quadro-desenho';
  quadro.width = quadro.height = LADO;
  quadro.setAttribute('role', 'img');
  moldura.append(quadro);
  const anel = criaranel(moldura, tela);
  const rolagem = document.createElement('div');
  rolagem.className = 'plano';
  const molduraPlano = document.createElement('div');
  molduraPlano.className = 'moldura';
  const plano = document.createElement('canvas');
  plano.id = 'plano-desenho';
  plano.setAttribute('role', 'img');
  molduraPlano.append(plano);
  rolagem.append(molduraPlano);
  vistas.append(moldura, rolagem);
  apos.after(vistas);
  for (const canvas of [quadro, plano]) canvas.dataset.desloca = '';

  const imagem = new ImageData(LADO, LADO);
  const pontos = new Uint32Array(imagem.data.buffer);
  const [aceso] = new Uint32Array(new Uint8ClampedArray([...cor, 255]).buffer);
  const [apagado] = new Uint32Array(new Uint8ClampedArray([0, 0, 0, 255]).buffer);

  // The plane's extent, in picture pixels: rows r0 to r1, columns c0 to c1, exclusive.
  let extensao = null;
  let medida = null;
  let ultima = null;

  // Screen pixels a picture pixel: kq for the picture so far, kp for the plane; each as
  // large as the column allows, one under the other (the plane, at least 1, scrolls where
  // the column is narrower); or side by side where both fit with the picture no smaller
  // and at least LARGURA_MINIMA wide. Side by side, the two may reach past the column, up
  // to the window's right edge less a gap: the text's column is narrower than a wide
  // window, and the plane of the turned house is wider than the picture.
  function medir() {
    const r = razao();
    const coluna = vistas.parentElement.clientWidth;
    const tela = Math.floor((coluna - 1) * r);
    const largura = extensao.c1 - extensao.c0;
    const sob = { r, kq: Math.max(1, Math.floor(tela / LADO)), kp: Math.max(1, Math.floor(tela / largura)), lado: false, coluna };
    const ate = document.documentElement.clientWidth - vistas.parentElement.getBoundingClientRect().left - ESPACO;
    const telaLado = Math.floor((Math.max(coluna, ate) - 1) * r);
    for (let kq = Math.floor(telaLado / LADO); kq >= sob.kq; kq--) {
      const kp = Math.floor((telaLado - Math.ceil(ESPACO * r) - 2 - kq * LADO) / largura);
      if (kp >= 1 && kp <= kq && (kq * LADO) / r >= LARGURA_MINIMA) return { r, kq, kp, lado: true, coluna };
    }
    return sob;
  }

  function aplicar() {
    medida = medir();
    const { r, kq, kp, lado } = medida;
    vistas.classList.toggle('lado', lado);
    const css = (telas) => `${Math.ceil(telas / r - 1e-9) + 1}px`;
    moldura.style.width = moldura.style.height = css(kq * LADO);
    quadro.dataset.desloca = `scale(${kq})`;
    quadro.dataset.k = `${kq}`;
    const [largura, altura] = [(extensao.c1 - extensao.c0) * kp, (extensao.r1 - extensao.r0) * kp];
    plano.width = largura;
    plano.height = altura;
    plano.style.width = `${largura}px`;
    plano.style.height = `${altura}px`;
    plano.dataset.k = `${kp}`;
    plano.dataset.origem = `${extensao.r0},${extensao.c0}`;
    molduraPlano.style.width = css(largura);
    molduraPlano.style.height = css(altura);
    // Where the plane is wider than the column, it scrolls, and the keyboard can scroll it.
    const rola = largura / r > medida.coluna;
    if (rola) rolagem.tabIndex = 0;
    else rolagem.removeAttribute('tabindex');
    rolagem.classList.toggle('rola', rola);
    tela.acompanhar(moldura);
    tela.acompanhar(molduraPlano);
  }

  function pintarplano({ momento, arestas }) {
    const { kp: k, r } = medida;
    const { r0, c0, r1, c1 } = extensao;
    const x = (coluna) => (coluna - c0) * k;
    const y = (linha) => (linha - r0) * k;
    const p = plano.getContext('2d');
    const traco = Math.max(1, Math.round(r));
    p.fillStyle = '#000';
    p.fillRect(0, 0, plano.width, plano.height);
    // The picture's area, and its right edge, past which the turned house lies.
    p.fillStyle = CORES.area;
    p.fillRect(x(0), y(0), LADO * k, LADO * k);
    p.fillStyle = CORES.borda;
    p.fillRect(x(LADO), y(Math.max(r0, -MARGEM)), traco, (Math.min(r1, LADO + MARGEM) - Math.max(r0, -MARGEM)) * k);
    const linha = (de, ate, tinta, largura) => {
      p.strokeStyle = tinta;
      p.lineWidth = largura;
      p.beginPath();
      p.moveTo(x(de[1]), y(de[0]));
      p.lineTo(x(ate[1]), y(ate[0]));
      p.stroke();
    };
    for (const a of arestas) linha(a.de, a.ate, CORES.aresta, traco);
    const ponto = [Number(momento.linhaponto), Number(momento.colunaponto)];
    // The edge being drawn, as far as the pen.
    linha(arestas[momento.aresta].de, ponto, `rgb(${cor.join(' ')})`, 2 * traco);
    // The pixel the point is truncated to, outlined; where the write lands, filled, and a
    // line to it where that is elsewhere; a cross where the write is dropped.
    const [li, ci] = [momento.linhainteira, momento.colunainteira];
    if (momento.caiu >= 0) {
      const [lc, cc] = [Math.floor(momento.caiu / LADO), momento.caiu % LADO];
      p.fillStyle = CORES.pouso;
      p.fillRect(x(cc) - traco, y(lc) - traco, k + 2 * traco, k + 2 * traco);
      if (lc !== li || cc !== ci) linha([li + 0.5, ci + 0.5], [lc + 0.5, cc + 0.5], CORES.pouso, 2 * traco);
    } else {
      const braco = k + 3 * traco;
      linha([li + 0.5 - braco / k, ci + 0.5 - braco / k], [li + 0.5 + braco / k, ci + 0.5 + braco / k], CORES.caiu, traco);
      linha([li + 0.5 - braco / k, ci + 0.5 + braco / k], [li + 0.5 + braco / k, ci + 0.5 - braco / k], CORES.caiu, traco);
    }
    p.strokeStyle = CORES.pena;
    p.lineWidth = traco;
    p.strokeRect(x(ci) - traco / 2, y(li) - traco / 2, k + traco, k + traco);
    p.fillStyle = CORES.pena;
    p.beginPath();
    p.arc(x(ponto[1]), y(ponto[0]), Math.max(2 * traco, k / 2), 0, 2 * Math.PI);
    p.fill();
  }

  function pintar(vista) {
    ultima = vista;
    quadro.getContext('2d').putImageData(imagem, 0, 0);
    const { momento } = vista;
    if (momento.caiu >= 0) anel.mostrar(Math.floor(momento.caiu / LADO), momento.caiu % LADO, medida.kq, medida.r);
    else anel.esconder();
    pintarplano(vista);
  }

  return {
    dispor(cantos) {
      const linhas = [0, LADO - 1, ...cantos.map(([l]) => l)];
      const colunas = [0, LADO, ...cantos.map(([, c]) => c)];
      const nova = { r0: Math.min(...linhas) - MARGEM, r1: Math.max(...linhas) + 1 + MARGEM,
                     c0: Math.min(...colunas) - MARGEM, c1: Math.max(...colunas) + 1 + MARGEM };
      if (extensao && Object.keys(nova).every((c) => nova[c] === extensao[c])) return;
      extensao = nova;
      aplicar();
    },
    acender(pixel, sim) {
      pontos[pixel] = sim ? aceso : apagado;
    },
    apagar: () => pontos.fill(apagado),
    pintar,
    reajustar() {
      if (extensao === null) return;
      const agora = medir();
      if (medida && agora.r === medida.r && agora.coluna === medida.coluna) return;
      aplicar();
      if (ultima) pintar(ultima);
    },
    quadro,
    plano,
  };
}
