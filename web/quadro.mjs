// Each picture on the screen's pixels, in whole squares. The stylesheet sizes each frame
// and scales its picture so that each picture pixel is k × k pixels of the screen, k
// whole; it cannot start the picture on a screen pixel, which this does, by moving the
// picture within its frame by less than a screen pixel, with a transform, which moves
// nothing else. The device pixel ratio changes with the zoom and from screen to screen,
// and the column with the window: this is done anew after each layout that moves a
// picture, before it is painted. It changes no size: the stylesheet lays the page out
// as it stays, with or without it.
//
//   criartela() -> {
//     acompanhar(moldura): the frame's pictures kept on the screen's pixels from now on;
//     medidas(moldura) -> { x, y, razao, k }: its move, the screen's ratio and k, as
//       last found;
//     transformar(filho): a child of a frame moved as its picture is, now;
//     aoajustar(ouvinte): ouvinte() told after each adjustment;
//   }
// A child of a frame moves as its picture does; one with data-desloca is drawn in screen
// pixels instead, and goes on by that translation of its own, in screen pixels.
import { LADO, porid } from './pagina.mjs';
import { razao } from './razao.mjs';

export function criartela() {
  let resolucao = null;
  const medidas = new Map();
  const ouvintes = [];
  const transformacao = (filho, m) => `translate(${m.x}px, ${m.y}px) ` + (filho.dataset.desloca === undefined
    ? `scale(${m.k / m.razao})` : `scale(${1 / m.razao}) ${filho.dataset.desloca}`);

  function ajustar() {
    const r = razao();
    // k, as the stylesheet found it: --lado-tela is k × 256 screen pixels.
    const ampliacao = Math.round(parseFloat(getComputedStyle(porid('moldura')).getPropertyValue('--lado-tela')) / LADO);
    const desvio = (x) => (Math.ceil(x * r - 0.01) - x * r) / r;
    for (const moldura of document.querySelectorAll('.moldura')) {
      // Down the page, what stands above may leave the frame between CSS pixels, and an
      // engine may put a transformed picture there a screen pixel off: the frame is first
      // moved onto a whole CSS pixel, by a relative offset, which moves nothing else.
      const antes = Number(moldura.dataset.ajuste || 0);
      const topo = moldura.getBoundingClientRect().top + window.scrollY - antes;
      const ajuste = Math.ceil(topo - 1 / 128) - topo;
      if (Math.abs(ajuste - antes) > 1 / 256) {
        moldura.style.top = `${ajuste}px`;
        moldura.dataset.ajuste = `${ajuste}`;
      }
      const caixa = moldura.getBoundingClientRect();
      const m = { x: desvio(caixa.left + window.scrollX), y: desvio(caixa.top + window.scrollY), razao: r, k: ampliacao };
      medidas.set(moldura, m);
      // Only a change is written, or each layout would ask for another.
      for (const filho of moldura.children) {
        const t = transformacao(filho, m);
        if (filho.style.transform !== t) filho.style.transform = t;
      }
    }
    porid('ampliacao').textContent = ampliacao === 1
      ? 'each a pixel of this screen'
      : `each a square of ${ampliacao} × ${ampliacao} screen pixels`;
    for (const ouvinte of ouvintes) ouvinte();
    if (resolucao === null || !resolucao.matches) {
      if (resolucao) resolucao.removeEventListener('change', ajustar);
      resolucao = matchMedia(`(resolution: ${r}dppx)`);
      resolucao.addEventListener('change', ajustar);
    }
  }

  // What stands above a picture moves it down when its size changes, and the size of
  // none of it depends on the picture's: watched, it tells of every layout that moves
  // the picture, and moving the picture asks for no other.
  const observador = new ResizeObserver(ajustar);
  function acompanhar(moldura) {
    for (let no = moldura; no && no !== document.body; no = no.parentElement) {
      for (let acima = no.previousElementSibling; acima; acima = acima.previousElementSibling) {
        observador.observe(acima);
      }
    }
    ajustar();
  }
  window.addEventListener('resize', ajustar);

  return {
    acompanhar,
    medidas: (moldura) => medidas.get(moldura),
    transformar(filho) {
      const m = medidas.get(filho.parentElement);
      if (m) filho.style.transform = transformacao(filho, m);
    },
    aoajustar: (ouvinte) => ouvintes.push(ouvinte),
  };
}
