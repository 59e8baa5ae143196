// The page: runs casa.wasm, whose bytes the page holds gzip'd, as base64 (#programa),
// with the WASI of wasi_memoria.js, reads what it wrote with ppm.js, and shows it: the
// picture on the canvas, its size, its SHA-256, how long the run took, and a link to
// download exactly those bytes as casa.ppm. A classic script, and the program as text,
// not fetched: a page opened from a file (file://) may load neither a module nor a
// .wasm file. The build puts the three in one script, this one last.
//
// All of the page's own work is timed from this script's first statement: the marks
// casa:inicio, casa:quadro (the picture on the canvas) and casa:soma say when.
'use strict';

performance.mark('casa:inicio');

(function () {
  const LADO = 256;

  const $ = (id) => document.getElementById(id);

  function mostrarerro(mensagem) {
    const estado = $('estado');
    estado.textContent = mensagem;
    estado.className = 'estado erro';
    estado.dataset.estado = 'erro';
  }

  function decodificarbase64(texto) {
    if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(texto);
    const valor = new Uint8Array(128);
    const alfabeto = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
    for (let v = 0; v < 64; v++) valor[alfabeto.charCodeAt(v)] = v;
    const sobra = texto.endsWith('==') ? 2 : texto.endsWith('=') ? 1 : 0;
    const bytes = new Uint8Array((texto.length / 4) * 3 - sobra);
    let o = 0;
    for (let i = 0; i < texto.length; i += 4) {
      const n = (valor[texto.charCodeAt(i)] << 18) | (valor[texto.charCodeAt(i + 1)] << 12) |
                (valor[texto.charCodeAt(i + 2)] << 6) | valor[texto.charCodeAt(i + 3)];
      bytes[o++] = n >> 16;
      if (o < bytes.length) bytes[o++] = (n >> 8) & 255;
      if (o < bytes.length) bytes[o++] = n & 255;
    }
    return bytes;
  }

  // Each picture pixel is k × k pixels of the screen, k whole, the largest that fits the
  // column, and the picture starts on a screen pixel, so that every square is whole.
  // Layout rounds lengths and places to fractions of a CSS pixel (and some engines, to
  // whole CSS pixels), which would stretch a square here and there by a screen pixel;
  // a transform does not round, so the canvas keeps its 256 CSS pixels and is scaled
  // and moved by one, onto the screen's pixels, within its frame. The device
  // pixel ratio changes with the zoom and from screen to screen, and the column with the
  // window: this is done anew after each layout that moves the picture, before it is
  // painted.
  let resolucao = null;
  function ajustarquadro() {
    const razao = window.devicePixelRatio || 1;
    const vezes = Math.max(1, Math.floor(($('figura').clientWidth * razao) / LADO));
    const desvio = (x) => (Math.ceil(x * razao - 0.01) - x * razao) / razao;
    const lado = `${Math.ceil((vezes * LADO) / razao) + 1}px`;
    // Each picture on the page (the program's, and the explorer's below it) in the same
    // squares.
    for (const moldura of document.querySelectorAll('.moldura')) {
      const quadro = moldura.firstElementChild;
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
      const transformacao = `translate(${desvio(caixa.left + window.scrollX)}px, ` +
                            `${desvio(caixa.top + window.scrollY)}px) scale(${vezes / razao})`;
      // Only a change is written, or each layout would ask for another. The program's
      // frame keeps its size, the column's width square, which holds the picture at any
      // k, so that nothing below it moves; a frame that fits its picture (the
      // explorer's, at the foot of the page, shown whole at once) takes the picture's.
      if (quadro.style.transform !== transformacao) quadro.style.transform = transformacao;
      if (moldura.classList.contains('justa') && moldura.style.width !== lado) {
        moldura.style.width = lado;
        moldura.style.height = lado;
      }
    }
    $('ampliacao').textContent = vezes === 1
      ? 'each a pixel of this screen'
      : `each a square of ${vezes} × ${vezes} screen pixels`;
    if (resolucao === null || !resolucao.matches) {
      if (resolucao) resolucao.removeEventListener('change', ajustarquadro);
      resolucao = matchMedia(`(resolution: ${razao}dppx)`);
      resolucao.addEventListener('change', ajustarquadro);
    }
  }

  // What stands above a picture moves it down when its size changes, and the size of
  // none of it depends on the picture's: watched, it tells of every layout that moves
  // the picture, and setting the picture's size asks for no other. The explorer's
  // picture, further down, is watched the same way once it is shown.
  const observador = new ResizeObserver(ajustarquadro);
  function acompanharquadro(moldura) {
    for (let no = moldura; no && no !== document.body; no = no.parentElement) {
      for (let acima = no.previousElementSibling; acima; acima = acima.previousElementSibling) {
        observador.observe(acima);
      }
    }
    ajustarquadro();
  }
  // The explorer's, too.
  window.casaAcompanharQuadro = acompanharquadro;
  window.casaDecodificarBase64 = decodificarbase64;
  window.addEventListener('resize', ajustarquadro);

  // The "What if" explorer, a script of its own that holds the model, once the picture
  // is drawn: it never delays the picture.
  function carregarexplorador() {
    const script = document.createElement('script');
    script.src = 'explorador.js';
    document.body.append(script);
  }

  async function somasha256(bytes) {
    // crypto.subtle is there only where the page's address is secure (https, a file,
    // localhost): elsewhere the sum is not shown, and the page says why.
    if (!(window.crypto && crypto.subtle)) return 'not available at this address (not a secure context)';
    const soma = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(soma, (b) => b.toString(16).padStart(2, '0')).join('');
  }

  // The program's bytes, unpacked from the page with the browser's own gzip.
  async function lerprograma() {
    const comprimido = decodificarbase64($('programa').textContent);
    const fluxo = new Blob([comprimido]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(fluxo).arrayBuffer());
  }

  // A failure hides the picture's place and what is said of it, and says why.
  function falhar(mensagem) {
    for (const id of ['figura', 'dados', 'baixar']) $(id).hidden = true;
    mostrarerro(mensagem);
  }

  async function iniciar() {
    // The picture's place, in its squares, before anything else.
    acompanharquadro($('moldura'));
    if (typeof WebAssembly !== 'object') {
      falhar('This browser cannot run WebAssembly, so it cannot run casa. ' +
             'Any current Firefox, Chrome, Edge or Safari can.');
      return;
    }
    if (typeof DecompressionStream !== 'function') {
      falhar('This browser cannot unpack casa (it has no DecompressionStream). ' +
             'Any current Firefox, Chrome, Edge or Safari can.');
      return;
    }
    let resultado;
    try {
      resultado = executarwasi(new WebAssembly.Module(await lerprograma()));
    } catch (e) {
      falhar(`casa could not run in this browser: ${e.message}`);
      return;
    }
    if (resultado.codigo !== 0) {
      falhar(`casa failed (exit status ${resultado.codigo}): ${resultado.erro.trim() || 'no message'}`);
      return;
    }
    let imagem;
    try {
      imagem = lerppm(resultado.saida);
    } catch (e) {
      falhar(`casa's output could not be read: ${e.message}`);
      return;
    }
    const estado = $('estado');
    // The text above the picture is final before the canvas is placed on the screen's
    // pixels.
    estado.textContent = 'casa ran and exited with status 0.';
    const quadro = $('quadro');
    quadro.width = imagem.largura;
    quadro.height = imagem.altura;
    quadro.getContext('2d').putImageData(new ImageData(imagem.rgba, imagem.largura, imagem.altura), 0, 0);
    performance.mark('casa:quadro');

    $('tamanho').textContent =
      `${resultado.saida.length.toLocaleString('en')} bytes, ${imagem.largura} × ${imagem.altura} pixels`;
    $('tempo').textContent = `${resultado.duracao.toFixed(1)} ms`;
    const baixar = $('baixar');
    baixar.href = URL.createObjectURL(new Blob([resultado.saida], { type: 'image/x-portable-pixmap' }));
    baixar.classList.remove('espera');
    $('soma').textContent = await somasha256(resultado.saida);
    performance.mark('casa:soma');
    estado.dataset.estado = 'pronto';
    carregarexplorador();
  }

  // The script stands after everything it uses on the page.
  iniciar().catch((e) => falhar(`Something went wrong: ${e.message}`));
})();
