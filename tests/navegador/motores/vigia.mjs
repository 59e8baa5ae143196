// What Chromium's and Firefox's drivers, whose pages share the same events, tell of a
// page: its console errors, uncaught exceptions and requests; the two ways to run the
// test's scripts in it; and the keyboard.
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
    // the key (named as KeyboardEvent.key names it: ' ', 'ArrowLeft', 'Home').
    async teclar(seletor, tecla) {
      await pagina.focus(seletor);
      await pagina.keyboard.press(tecla);
    },
    problemas: () => problemas,
    pedidos: () => pedidos,
  };
}
