// The figure of why the picture is upside down, loaded when it reaches the screen. It is
// a drawing whose layout and paint are long tasks of the main thread on a slow phone
// (docs/speed.md): not while the page loads, nor when it is merely near, which on a
// phone's first screen it is. (Without JavaScript it loads as any lazy picture does.)
// It stands in a noscript: an img with its address in the page may be asked for before
// this script runs, wherever the engine lays the page out part way through its parse.
// Made here from that text, in an inert template, it has no address until it reaches the
// screen, and its size, from its width and height, from the first frame.

export function adiarfigura() {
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
}
