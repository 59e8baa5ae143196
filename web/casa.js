// Runs casa.wasm, whose bytes programa.js holds, in the browser, and shows what it wrote:
// the picture on the canvas, its size, its SHA-256, how long the run took, and a link
// to download exactly those bytes as casa.ppm. The program gets a WASI of this page's
// own: standard output and standard error are kept in memory, and it has no file, no
// clock and no environment. A classic script, not an ES module, and the program as
// text, not fetched: a page opened from a file (file://) may load neither a module nor
// a .wasm file.
'use strict';

(function () {
  const WASI_ESUCCESS = 0;
  const WASI_EBADF = 8;
  const WASI_ENOSYS = 52;
  const WASI_ESPIPE = 70;

  const estado = document.getElementById('estado');

  function mostrarerro(mensagem) {
    estado.textContent = mensagem;
    estado.className = 'estado erro';
    estado.dataset.estado = 'erro';
  }

  // proc_exit ends the run by throwing this, out of the program and back to executar.
  class Saida {
    constructor(codigo) {
      this.codigo = codigo;
    }
  }

  // Runs the program and returns its exit status and what it wrote to standard output
  // (bytes) and standard error (text).
  function executar(modulo) {
    const saida = [];
    let erro = '';
    let memoria = null;
    const decodificador = new TextDecoder();

    const chamadas = {
      fd_write(fd, pedacos, quantos, escritos) {
        if (fd !== 1 && fd !== 2) return WASI_EBADF;
        const visao = new DataView(memoria.buffer);
        let total = 0;
        for (let i = 0; i < quantos; i++) {
          const inicio = visao.getUint32(pedacos + 8 * i, true);
          const tamanho = visao.getUint32(pedacos + 8 * i + 4, true);
          const bytes = new Uint8Array(memoria.buffer, inicio, tamanho);
          if (fd === 1) saida.push(bytes.slice());
          else erro += decodificador.decode(bytes, { stream: true });
          total += tamanho;
        }
        visao.setUint32(escritos, total, true);
        return WASI_ESUCCESS;
      },
      fd_seek() {
        return WASI_ESPIPE;
      },
      fd_close() {
        return WASI_ESUCCESS;
      },
      proc_exit(codigo) {
        throw new Saida(codigo);
      },
    };
    // Whatever else the program imports of WASI, it does not have here.
    const wasi = {};
    for (const { module: nome, name } of WebAssembly.Module.imports(modulo)) {
      if (nome === 'wasi_snapshot_preview1') wasi[name] = chamadas[name] || (() => WASI_ENOSYS);
    }
    const instancia = new WebAssembly.Instance(modulo, { wasi_snapshot_preview1: wasi });
    memoria = instancia.exports.memory;

    let codigo = 0;
    try {
      instancia.exports._start();
    } catch (e) {
      if (!(e instanceof Saida)) throw e;
      codigo = e.codigo;
    }
    const bytes = new Uint8Array(saida.reduce((soma, pedaco) => soma + pedaco.length, 0));
    let onde = 0;
    for (const pedaco of saida) {
      bytes.set(pedaco, onde);
      onde += pedaco.length;
    }
    return { codigo, bytes, erro };
  }

  // The pixels of a plain PPM ("P3"), as RGBA for the canvas. Any text that is not one
  // is refused, so that a picture is never drawn from something else.
  function lerppm(bytes) {
    const palavras = new TextDecoder().decode(bytes).split(/\s+/).filter(Boolean);
    const numero = (i) => {
      if (!/^\d+$/.test(palavras[i] || '')) throw new Error(`not a plain PPM: "${palavras[i]}"`);
      return Number(palavras[i]);
    };
    if (palavras[0] !== 'P3') throw new Error('not a plain PPM: it does not start with P3');
    const largura = numero(1);
    const altura = numero(2);
    const maximo = numero(3);
    if (maximo < 1 || maximo > 255) throw new Error(`maximum value ${maximo} out of range`);
    const pixels = largura * altura;
    if (palavras.length !== 4 + 3 * pixels) {
      throw new Error(`${palavras.length - 4} values for ${pixels} pixels of 3`);
    }
    const rgba = new Uint8ClampedArray(4 * pixels);
    for (let p = 0; p < pixels; p++) {
      for (let c = 0; c < 3; c++) {
        const valor = numero(4 + 3 * p + c);
        if (valor > maximo) throw new Error(`value ${valor} above the maximum ${maximo}`);
        rgba[4 * p + c] = Math.round((valor * 255) / maximo);
      }
      rgba[4 * p + 3] = 255;
    }
    return new ImageData(rgba, largura, altura);
  }

  async function somasha256(bytes) {
    // crypto.subtle is there only where the page's address is secure (https, a file,
    // localhost): elsewhere the sum is not shown, and the page says why.
    if (!(window.crypto && crypto.subtle)) return 'not available at this address (not a secure context)';
    const soma = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(soma, (b) => b.toString(16).padStart(2, '0')).join('');
  }

  async function iniciar() {
    if (typeof WebAssembly !== 'object') {
      mostrarerro('This browser cannot run WebAssembly, so it cannot run casa. ' +
                  'Any current Firefox, Chrome, Edge or Safari can.');
      return;
    }
    if (typeof window.CASA_WASM !== 'string') {
      mostrarerro('The program, programa.js, did not load: keep it in the folder of this page.');
      return;
    }
    let resultado;
    let duracao;
    try {
      const binario = Uint8Array.from(atob(window.CASA_WASM), (c) => c.charCodeAt(0));
      const modulo = new WebAssembly.Module(binario);
      const comeco = performance.now();
      resultado = executar(modulo);
      duracao = performance.now() - comeco;
    } catch (e) {
      mostrarerro(`casa could not run in this browser: ${e.message}`);
      return;
    }
    if (resultado.codigo !== 0) {
      mostrarerro(`casa failed (exit status ${resultado.codigo}): ${resultado.erro.trim() || 'no message'}`);
      return;
    }
    let imagem;
    try {
      imagem = lerppm(resultado.bytes);
    } catch (e) {
      mostrarerro(`casa wrote something that is not a picture: ${e.message}`);
      return;
    }
    const quadro = document.getElementById('quadro');
    quadro.width = imagem.width;
    quadro.height = imagem.height;
    quadro.getContext('2d').putImageData(imagem, 0, 0);
    document.getElementById('figura').hidden = false;

    document.getElementById('tamanho').textContent =
      `${resultado.bytes.length.toLocaleString('en')} bytes, ${imagem.width} × ${imagem.height} pixels`;
    document.getElementById('soma').textContent = await somasha256(resultado.bytes);
    document.getElementById('tempo').textContent = `${duracao.toFixed(1)} ms`;
    document.getElementById('dados').hidden = false;
    const baixar = document.getElementById('baixar');
    baixar.href = URL.createObjectURL(new Blob([resultado.bytes], { type: 'image/x-portable-pixmap' }));
    baixar.hidden = false;
    estado.textContent = 'casa ran and exited with status 0.';
    estado.dataset.estado = 'pronto';
  }

  iniciar().catch((e) => mostrarerro(`Something went wrong: ${e.message}`));
})();
