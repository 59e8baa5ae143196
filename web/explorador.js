// The page's "What if" explorer: each choice the picture depends on, switched by the
// reader, and the house that the model of the program (explorador.wasm, whose bytes this
// script holds) draws then, marked against the program's own picture, with its counts,
// its turned corners and the model's sentence for each switched choice. The choices live
// in the page's address (#pi=true&angle=179), so that a link shows one variant and the
// back button goes back through them.
//
// A classic script, loaded by programa.js once the program's picture is on the screen, so
// that it never delays it; a page opened from a file may load a script but not fetch a
// file. It takes from the page's script (quadro.js) its squares, and montar.mjs puts the
// reader and writer of its address (endereco.js) where the marker stands.
'use strict';

(function () {
  const LADO = 256;
  const CANTOS = 7;
  const MODULO = '@EXPLORADOR@';
  const $ = (id) => document.getElementById(id);

  /* @ENDERECO@ */

  let modelo;
  let atual = null;
  const decodificador = new TextDecoder();

  // Draws the state with the model and shows it: the canvas, the counts, the corners and
  // the sentences. `inicio` is when the change that asked for it happened.
  function mostrar(estado, inicio) {
    atual = estado;
    const m = modelo.exports;
    m.desenhar(estado.trocadas[0], estado.trocadas[1], estado.trocadas[2], estado.trocadas[3], estado.angulo);
    const memoria = m.memory.buffer;
    const quadro = $('quadro-variante');
    const marcas = new Uint8ClampedArray(memoria, m.marcas(), 4 * LADO * LADO);
    quadro.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(marcas), LADO, LADO), 0, 0);
    performance.measure('casa:variante', { start: inicio });

    const numeros = new Int32Array(memoria, m.numeros(), 4 + 2 * CANTOS);
    const [coloridos, diferentes, amostras, bytesFrases] = numeros;
    $('coloridos').textContent = `${coloridos}`;
    $('diferentes').textContent = `${diferentes}`;
    $('amostras').textContent = `${amostras}`;
    const linhas = $('cantos').tBodies[0].rows;
    for (let c = 0; c < CANTOS; c++) {
      linhas[c].cells[1].textContent = `${numeros[4 + 2 * c]}`;
      linhas[c].cells[2].textContent = `${numeros[5 + 2 * c]}`;
    }
    const frases = decodificador.decode(new Uint8Array(memoria, m.frases(), bytesFrases)).split('\n').filter(Boolean);
    const lista = $('frases');
    lista.replaceChildren(...frases.map((f) => {
      const item = document.createElement('li');
      item.textContent = f;
      return item;
    }));
    $('sem-frases').hidden = frases.length > 0;
    quadro.setAttribute('aria-label', `The house as the model draws it with these choices, marked against the ` +
      `program's picture: ${coloridos} coloured pixels, ${diferentes} of them or of the program's not in the other.`);

    ESCOLHAS.forEach((e, i) => { $(e.caixa).checked = estado.trocadas[i] === 1; });
    $('escolha-angulo').value = `${estado.angulo}`;
    $('valor-angulo').textContent = `${estado.angulo}`;
  }

  function lercontroles() {
    return {
      trocadas: ESCOLHAS.map((e) => ($(e.caixa).checked ? 1 : 0)),
      angulo: Number($('escolha-angulo').value),
    };
  }

  const mesmo = (a, b) => a.angulo === b.angulo && a.trocadas.every((t, i) => t === b.trocadas[i]);

  // From the address, at the start and whenever it changes (a link, the back button).
  function seguirendereco() {
    const inicio = performance.now();
    const { estado, ignorados } = lerendereco(location.hash);
    const aviso = $('ignorado');
    aviso.textContent = ignorados.length === 0 ? ''
      : `Ignored from the address, and the program's choice shown instead: ${ignorados.join('; ')}.`;
    aviso.hidden = ignorados.length === 0;
    if (atual === null || !mesmo(estado, atual)) mostrar(estado, inicio);
  }

  // A change of a control: drawn at once; the address follows, one step of the history
  // for each change (a slider dragged makes one when it is let go).
  function mudar(evento) {
    const inicio = performance.now();
    const estado = lercontroles();
    if (!mesmo(estado, atual)) mostrar(estado, inicio);
    if (evento.type === 'change') {
      const endereco = escreverendereco(estado);
      if (endereco !== location.hash.replace(/^#/, '')) location.hash = endereco;
    }
  }

  // The next task: the page's main thread is let go between the steps of the start, so
  // that none of them makes a long task of the rest.
  const depois = () => new Promise((pronto) => setTimeout(pronto, 0));
  // The next frame, once painted.
  const pintado = () => new Promise((pronto) => requestAnimationFrame(() => setTimeout(pronto, 0)));

  // The model is compiled away from the main thread (WebAssembly.compile); it starts,
  // draws, and is shown, each in a task of its own.
  async function iniciar() {
    try {
      const bytes = typeof Uint8Array.fromBase64 === 'function'
        ? Uint8Array.fromBase64(MODULO)
        : Uint8Array.from(atob(MODULO), (c) => c.charCodeAt(0));
      modelo = await WebAssembly.instantiate(await WebAssembly.compile(bytes), {});
      await depois();
      modelo.exports._initialize();
      await depois();
    } catch (e) {
      // The program's picture stands; only the explorer is missing, and says why.
      $('ignorado').textContent = `The explorer could not run in this browser: ${e.message}`;
      $('ignorado').hidden = false;
      $('explorador').hidden = false;
      $('escolhas').disabled = true;
      return;
    }
    // The legend's colours are the model's own.
    const cores = new Uint8Array(modelo.exports.memory.buffer, modelo.exports.cores(), 12);
    for (const amostra of document.querySelectorAll('#explorador [data-marca]')) {
      const m = Number(amostra.dataset.marca);
      amostra.style.backgroundColor = `rgb(${cores[3 * m]}, ${cores[3 * m + 1]}, ${cores[3 * m + 2]})`;
    }
    seguirendereco();
    for (const e of ESCOLHAS) $(e.caixa).addEventListener('change', mudar);
    $('escolha-angulo').addEventListener('input', mudar);
    $('escolha-angulo').addEventListener('change', mudar);
    window.addEventListener('hashchange', seguirendereco);
    await depois();
    // Shown, and laid out in a frame of the browser's own, before its picture is put on
    // the screen's pixels.
    $('explorador').hidden = false;
    await pintado();
    casaAcompanharQuadro($('quadro-variante').parentElement);
    performance.mark('casa:explorador');
  }

  iniciar();
})();
