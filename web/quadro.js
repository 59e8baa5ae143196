// The page's script at the end of its body: it puts each picture on the screen's pixels
// in whole squares, says that the browser is about to run casa, and loads programa.js,
// which runs it, once the picture is on the screen. It changes no size: the stylesheet
// lays the page out as it stays, with or without it. With JavaScript off the picture is
// shown all the same, in whole squares where the screen's ratio is whole.
//
// The marks casa:quadro (the built picture decoded, on the screen) and casa:prova (the
// browser's run done, in programa.js) say when.
'use strict';

(function () {
  const LADO = 256;
  const $ = (id) => document.getElementById(id);

  // The stylesheet sizes each frame and scales its picture so that each picture pixel is
  // k × k pixels of the screen, k whole; it cannot start the picture on a screen pixel,
  // which this does, by moving the picture within its frame by less than a screen pixel,
  // with a transform, which moves nothing else. The device pixel ratio changes with the
  // zoom and from screen to screen, and the column with the window: this is done anew
  // after each layout that moves a picture, before it is painted.
  let resolucao = null;
  // Each frame's move and scale, as last found, for what is drawn over its picture.
  const medidas = new Map();
  // A child of a frame moved as its picture is; one with data-desloca is drawn in screen
  // pixels instead, and goes on by that translation of its own, in screen pixels.
  const transformar = (filho, m) => `translate(${m.x}px, ${m.y}px) ` + (filho.dataset.desloca === undefined
    ? `scale(${m.vezes / m.razao})` : `scale(${1 / m.razao}) ${filho.dataset.desloca}`);
  function ajustarquadro() {
    const razao = window.casaRazao();
    // k, as the stylesheet found it: --lado-tela is k × 256 screen pixels.
    const vezes = Math.round(parseFloat(getComputedStyle($('moldura')).getPropertyValue('--lado-tela')) / LADO);
    const desvio = (x) => (Math.ceil(x * razao - 0.01) - x * razao) / razao;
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
      const m = { x: desvio(caixa.left + window.scrollX), y: desvio(caixa.top + window.scrollY), razao, vezes };
      medidas.set(moldura, m);
      // Only a change is written, or each layout would ask for another. A frame's every
      // child is moved alike: the picture and what is drawn over it.
      for (const quadro of moldura.children) {
        const t = transformar(quadro, m);
        if (quadro.style.transform !== t) quadro.style.transform = t;
      }
    }
    $('ampliacao').textContent = vezes === 1
      ? 'each a pixel of this screen'
      : `each a square of ${vezes} × ${vezes} screen pixels`;
    if (window.casaAoAjustar) window.casaAoAjustar();
    if (resolucao === null || !resolucao.matches) {
      if (resolucao) resolucao.removeEventListener('change', ajustarquadro);
      resolucao = matchMedia(`(resolution: ${razao}dppx)`);
      resolucao.addEventListener('change', ajustarquadro);
    }
  }

  // What stands above a picture moves it down when its size changes, and the size of
  // none of it depends on the picture's: watched, it tells of every layout that moves
  // the picture, and moving the picture asks for no other. A picture shown
  // later (the explorer's, or where the browser's picture differs) is watched the same
  // way.
  const observador = new ResizeObserver(ajustarquadro);
  function acompanharquadro(moldura) {
    for (let no = moldura; no && no !== document.body; no = no.parentElement) {
      for (let acima = no.previousElementSibling; acima; acima = acima.previousElementSibling) {
        observador.observe(acima);
      }
    }
    ajustarquadro();
  }
  window.casaAcompanharQuadro = acompanharquadro;
  window.casaMedidas = (moldura) => medidas.get(moldura);
  window.casaTransformar = (filho) => {
    const m = medidas.get(filho.parentElement);
    if (m) filho.style.transform = transformar(filho, m);
  };
  window.addEventListener('resize', ajustarquadro);

  // The figure of why the picture is upside down is a drawing whose layout and paint are
  // long tasks of the main thread on a slow phone (docs/speed.md): it is loaded
  // when it reaches the screen, not while the page loads, nor when it is merely near,
  // which on a phone's first screen it is. (Without JavaScript it loads as any lazy
  // picture does.) It stands in a noscript: an img with its address in the page may be
  // asked for before this script runs, wherever the engine lays the page out part way
  // through its parse. Made here from that text, in an inert template, it has no address
  // until it reaches the screen, and its size, from its width and height, from the first
  // frame.
  const abrigo = document.querySelector('#porque noscript');
  const molde = document.createElement('template');
  molde.innerHTML = abrigo.textContent;
  const figura = molde.content.querySelector('img');
  const fonte = figura.getAttribute('src');
  figura.removeAttribute('src');
  abrigo.replaceWith(figura);
  const avista = new IntersectionObserver((vistos) => {
    if (!vistos.some((v) => v.isIntersecting)) return;
    avista.disconnect();
    figura.src = fonte;
  }, { rootMargin: '0px' });
  avista.observe(figura);

  acompanharquadro($('moldura'));
  $('quadro').decode().then(() => performance.mark('casa:quadro'), () => {});
  const prova = $('prova');
  prova.textContent = 'Your browser is running casa, to check the picture above…';
  prova.dataset.estado = 'rodando';
  // The program and what runs it, once the picture is on the screen: the frame after the
  // first.
  requestAnimationFrame(() => setTimeout(() => {
    const script = document.createElement('script');
    script.src = 'programa.js';
    script.onerror = () => {
      prova.textContent = 'Your browser could not check the picture above: programa.js, which runs casa, did not load.';
      prova.dataset.estado = 'erro';
    };
    document.body.append(script);
  }));
})();
