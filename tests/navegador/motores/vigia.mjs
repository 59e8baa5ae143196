// What Chromium's and Firefox's drivers, whose pages share the same events, tell of a
// page: its console errors, uncaught exceptions and requests; the two ways to run the
// test's scripts in it; the keyboard; and the mouse.
export function vigiar(pagina) {
  const problemas = [];
  const pedidos = [];
  pagina.on('console', (m) => m.type() === 'error' && problemas.push(`console error: ${m.text()}`));
  pagina.on('pageerror', (e) => problemas.push(`uncaught: ${e.message}`));
  pagina.on('request', (r) => pedidos.push(r.url()));
  return {
    avaliar: (funcao, argumento) => pagina.evaluate(funcao, argumento),
    // A script of the test's, run in the page as the driver runs its own, which the
    // page's policy does not hold.
    injetar: (codigo) => pagina.evaluate(codigo),
    // A key pressed on an element of the page, as a reader's keyboard does: focus, then
    // the key (named as KeyboardEvent.key names it: ' ', 'ArrowLeft', 'Home'), held with
    // Shift where it is named 'Shift+ArrowDown'.
    async teclar(seletor, tecla) {
      await pagina.focus(seletor);
      const partes = tecla.split(/\+(?=.)/);
      const [modificadores, principal] = [partes.slice(0, -1), partes[partes.length - 1]];
      for (const m of modificadores) await pagina.keyboard.down(m);
      await pagina.keyboard.press(principal);
      for (const m of modificadores.reverse()) await pagina.keyboard.up(m);
    },
    // The mouse, at points of the window in CSS pixels: a click, and a drag through
    // `pontos` with its button held.
    apontar: (x, y) => pagina.mouse.click(x, y),
    async arrastar(pontos) {
      await pagina.mouse.move(...pontos[0]);
      await pagina.mouse.down();
      for (const ponto of pontos.slice(1)) await pagina.mouse.move(...ponto);
      await pagina.mouse.up();
    },
    problemas: () => problemas,
    pedidos: () => pedidos,
  };
}
