// The one way the page's first script hands what it made to the scripts loaded after it
// (programa.js, explorador.js). Each is a bundle of its own, with no scope in common, and
// the page puts no name on window: the first script answers an event of the document,
// which a later one dispatches and reads at once (dispatchEvent runs the listeners
// before it returns). What goes through it is the screen's squares (quadro.mjs's
// criartela).
//
//   oferecer(tela): every later request is answered with `tela`.
//   pedir() -> tela; throws where the first script has offered nothing.

const EVENTO = 'casa:canal';

export function oferecer(tela) {
  document.addEventListener(EVENTO, (evento) => {
    evento.detail.tela = tela;
  });
}

export function pedir() {
  const pedido = new CustomEvent(EVENTO, { detail: {} });
  document.dispatchEvent(pedido);
  if (!pedido.detail.tela) throw new Error('the page\'s first script has offered nothing');
  return pedido.detail.tela;
}
