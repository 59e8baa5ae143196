// The page's "What if" explorer: each choice the picture depends on, switched by the
// reader, and the house that the model of the program (explorador.wasm, whose bytes this
// script holds) draws then, marked against the program's own picture, with its counts,
// its turned corners and the model's sentence for each switched choice; and the story of
// any pixel of either picture (historia.js). The choices live in the page's address
// (#pi=true&angle=179), so that a link shows one variant and the back button goes back
// through them; the pixel whose story is told too (&pixel=158,45), replaced as it moves.
//
// A classic script, loaded by programa.js once the program's picture is on the screen, so
// that it never delays it; a page opened from a file may load a script but not fetch a
// file. It takes from the page's script (quadro.js) its squares. montar.mjs puts the
// model's table of choices (ESCOLHAS, with each choice's controls in the page: a switch
// escolha-NAME, or a slider escolha-NAME showing its value in valor-NAME) and the reader
// and writer of its address (endereco.js) and the story of a pixel (historia.js) where
// the markers stand.
'use strict';

(function () {
  const LADO = 256;
  const MODULO = '@EXPLORADOR@';
  const $ = (id) => document.getElementById(id);

  /* @ENDERECO@ */

  /* @HISTORIA@ */

  let instancia;
  let atual = null;
  let historia = null;
  const decodificador = new TextDecoder();

  // Draws the state with the model and shows it: the canvas, the counts, the corners and
  // the sentences. `inicio` is when the change that asked for it happened.
  function mostrar(estado, inicio) {
    atual = estado;
    const m = instancia.exports;
    estado.valores.forEach((v, i) => m.escolher(i, v));
    const tamanho = m.desenhar();
    const memoria = m.memory.buffer;
    const quadro = $('quadro-variante');
    const marcas = new Uint8ClampedArray(memoria, m.marcas(), 4 * LADO * LADO);
    quadro.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(marcas), LADO, LADO), 0, 0);
    performance.measure('casa:variante', { start: inicio });

    const r = JSON.parse(decodificador.decode(new Uint8Array(memoria, m.texto(), tamanho)));
    $('coloridos').textContent = `${r.coloridos}`;
    $('diferentes').textContent = `${r.diferentes}`;
    $('amostras').textContent = `${r.amostras}`;
    const linhas = $('cantos').tBodies[0].rows;
    r.cantos.forEach(([linha, coluna], c) => {
      linhas[c].cells[1].textContent = `${linha}`;
      linhas[c].cells[2].textContent = `${coluna}`;
    });
    $('frases').replaceChildren(...r.frases.map((f) => {
      const item = document.createElement('li');
      item.textContent = f;
      return item;
    }));
    $('sem-frases').hidden = r.frases.length > 0;
    quadro.setAttribute('aria-label', `The house as the model draws it with these choices, marked against the ` +
      `program's picture: ${r.coloridos} coloured pixels, ${r.diferentes} of them or of the program's not in the other.`);

    ESCOLHAS.forEach((e, i) => {
      const controle = $(`escolha-${e.nome}`);
      if (e.palavras) {
        controle.checked = estado.valores[i] === 1;
      } else {
        controle.value = `${estado.valores[i]}`;
        $(`valor-${e.nome}`).textContent = `${estado.valores[i]}`;
      }
    });
    historia.atualizar();
  }

  function lercontroles() {
    return {
      valores: ESCOLHAS.map((e) => {
        const controle = $(`escolha-${e.nome}`);
        return e.palavras ? Number(controle.checked) : Number(controle.value);
      }),
    };
  }

  const mesmo = (a, b) => a.valores.every((v, i) => v === b.valores[i]);

  // The address the page itself last wrote for a change of a control, until it is followed.
  let escrito = null;

  // From the address, at the start and whenever it changes (a link, the back button).
  function seguirendereco() {
    const inicio = performance.now();
    const { estado, pixel, ignorados } = lerendereco(location.hash);
    const aviso = $('ignorado');
    aviso.textContent = ignorados.length === 0 ? ''
      : `Ignored from the address, and the page shown as without it: ${ignorados.join('; ')}.`;
    aviso.hidden = ignorados.length === 0;
    if (atual === null || !mesmo(estado, atual)) mostrar(estado, inicio);
    // An address the page wrote itself for a change of a control leaves the story as it
    // is: it may have left out a pixel of the program's picture (pixeldoendereco).
    const proprio = escrito !== null && location.hash.replace(/^#/, '') === escrito;
    escrito = null;
    if (proprio) return;
    // A pixel the address names is told in What if's picture; one already told stays
    // where it is.
    const contado = historia.pixel();
    if (pixel === null || contado === null || pixel[0] !== contado[0] || pixel[1] !== contado[1]) {
      historia.ir(pixel, 'variante');
    }
  }

  // The pixel the address may keep with the choices `estado`: opened, an address tells
  // its pixel's story in What if's picture, which is the program's picture only at the
  // program's choices; a pixel of the program's picture, with other choices, would open
  // another story than the one the reader saw, and is left out.
  function pixeldoendereco(estado) {
    const pixel = historia.pixel();
    return pixel !== null && (historia.onde() === 'variante' || escreverendereco(estado) === '') ? pixel : null;
  }

  // The reader chose a pixel, or left: the address keeps it, in place of the address it
  // had, so that moving the cursor fills no history.
  function escolherpixel() {
    const endereco = escreverendereco(atual, pixeldoendereco(atual));
    history.replaceState(history.state, '', `${location.pathname}${location.search}${endereco ? `#${endereco}` : ''}`);
  }

  // A change of a control: drawn at once; the address follows, one step of the history
  // for each change (a slider dragged makes one when it is let go).
  function mudar(evento) {
    const inicio = performance.now();
    const estado = lercontroles();
    if (!mesmo(estado, atual)) mostrar(estado, inicio);
    if (evento.type === 'change') {
      const endereco = escreverendereco(estado, pixeldoendereco(estado));
      if (endereco !== location.hash.replace(/^#/, '')) {
        escrito = endereco;
        location.hash = endereco;
      }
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
      instancia = await WebAssembly.instantiate(await WebAssembly.compile(bytes), {});
      await depois();
      instancia.exports._initialize();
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
    const m = instancia.exports;
    const { marcas } = JSON.parse(decodificador.decode(new Uint8Array(m.memory.buffer, m.texto(), m.tabela())));
    for (const amostra of document.querySelectorAll('#explorador [data-marca]')) {
      amostra.style.backgroundColor = `rgb(${marcas[Number(amostra.dataset.marca)].join(', ')})`;
    }
    historia = criarhistoria(m, escolherpixel);
    // The first drawing, the longest step (V8 compiles the module's functions at their
    // first call), in a task of its own.
    await depois();
    seguirendereco();
    // A switch changes at once; a slider as it moves, and once more when let go.
    for (const e of ESCOLHAS) {
      const controle = $(`escolha-${e.nome}`);
      controle.addEventListener('change', mudar);
      if (!e.palavras) controle.addEventListener('input', mudar);
    }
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
