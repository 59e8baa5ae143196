// Pointing at a pixel of a picture: a mouse or a pen points as it is pressed and as it
// is dragged; a finger, as it taps (a finger dragged scrolls the page, as anywhere
// else); the arrow keys move a cursor once the picture has the focus (Shift: PASSO_LONGO
// pixels), and Escape leaves. Everything is heard on the picture's frame, and the
// picture found in it when it is needed: where the page puts another picture in its
// place (prova.mjs, when the browser wrote other bytes), that one is pointed at, focused
// and described as the one it replaced was.
//
//   apontar(moldura, descricao, { contado, aproximou, apontou, sair })
// `descricao` is the id of what tells how to point; contado() is the pixel whose story
// is told, in either picture, or null; aproximou() is told when a pointer comes over
// the picture or the focus into it, apontou(pixel) and sair() what the reader did. A pixel is [row, column].
import { LADO } from '../pagina.mjs';

// The arrow keys' steps, in rows and columns.
const PASSOS = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
const PASSO_LONGO = 16;

// The picture of a frame: its child that is not drawn over it.
export const quadrode = (moldura) => moldura.querySelector(':scope > :not(.sobreposicao)');

const limite = (v) => Math.min(LADO - 1, Math.max(0, v));

export function apontar(moldura, descricao, { contado, aproximou, apontou, sair }) {
  const preparar = () => {
    const quadro = quadrode(moldura);
    quadro.tabIndex = 0;
    quadro.setAttribute('aria-describedby', descricao);
  };
  preparar();
  new MutationObserver(preparar).observe(moldura, { childList: true });

  // The picture's pixel under a point of the window.
  const pixelem = (x, y) => {
    const caixa = quadrode(moldura).getBoundingClientRect();
    return [limite(Math.floor(((y - caixa.top) / caixa.height) * LADO)),
      limite(Math.floor(((x - caixa.left) / caixa.width) * LADO))];
  };

  // A drag asks for one story a frame, the last point's, made a pixel in the frame,
  // where the page is laid out already: in the event it would lay out again what the
  // last story changed. The click that ends a press is not a point of its own: the panel
  // may have moved the picture under the pointer since the press.
  let arrastando = false;
  let pressionado = false;
  let pendente = null;
  const pedirponto = (evento) => {
    const pedido = pendente === null;
    pendente = [evento.clientX, evento.clientY];
    if (pedido) {
      requestAnimationFrame(() => {
        const [x, y] = pendente;
        pendente = null;
        apontou(pixelem(x, y));
      });
    }
  };
  const noquadro = (evento) => evento.target === quadrode(moldura);
  moldura.addEventListener('pointerdown', (evento) => {
    if (!noquadro(evento) || evento.pointerType === 'touch' || evento.button !== 0) return;
    arrastando = true;
    pressionado = true;
    evento.target.setPointerCapture(evento.pointerId);
    pedirponto(evento);
  });
  moldura.addEventListener('pointermove', (evento) => {
    if (arrastando) pedirponto(evento);
  });
  for (const fim of ['pointerup', 'pointercancel']) moldura.addEventListener(fim, () => (arrastando = false));
  moldura.addEventListener('click', (evento) => {
    if (!pressionado && noquadro(evento)) pedirponto(evento);
    pressionado = false;
  });
  moldura.addEventListener('dragstart', (evento) => evento.preventDefault());
  for (const perto of ['pointerover', 'focusin']) moldura.addEventListener(perto, aproximou);

  // With no pixel chosen, the first key puts the cursor on the top left pixel; with one,
  // in either picture, it goes on from that one, and stops at the picture's edges.
  moldura.addEventListener('keydown', (evento) => {
    if (!noquadro(evento)) return;
    const pixel = contado();
    if (evento.key === 'Escape') {
      if (pixel !== null) {
        evento.preventDefault();
        sair();
      }
      return;
    }
    const passo = PASSOS[evento.key];
    if (!passo || evento.altKey || evento.ctrlKey || evento.metaKey) return;
    evento.preventDefault();
    const salto = evento.shiftKey ? PASSO_LONGO : 1;
    apontou(pixel === null ? [0, 0] : [limite(pixel[0] + passo[0] * salto), limite(pixel[1] + passo[1] * salto)]);
  });
}
