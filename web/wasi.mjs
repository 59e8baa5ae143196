// The page's WASI (preview 1), just what casa.wasm asks of it: standard output and
// standard error are kept in memory, and the program has no file, no clock and no
// environment; any other call answers that it is not there. Writing does no more than
// keep the bytes, so that the run's time is the program's own.

// executarwasi(modulo) -> { codigo, saida, erro, duracao }: runs the compiled program to
// its end and gives its exit status, what it wrote to standard output (bytes) and to
// standard error (text), and how long it ran, in milliseconds, from its start to its exit.
export function executarwasi(modulo) {
  const ESUCCESS = 0;
  const EBADF = 8;
  const ENOSYS = 52;
  const ESPIPE = 70;

  // Standard output, in one buffer that doubles when it is full.
  let saida = new Uint8Array(1 << 19);
  let tamanho = 0;
  let erro = '';
  const decodificador = new TextDecoder();

  // The program's memory, seen anew only when it grows (which detaches the old view).
  let memoria = null;
  let bytes = null;
  let palavras = null;
  const ver = () => {
    if (bytes === null || bytes.buffer !== memoria.buffer) {
      bytes = new Uint8Array(memoria.buffer);
      palavras = new DataView(memoria.buffer);
    }
  };

  // proc_exit ends the run by throwing this, out of the program and back here.
  class Saida {
    constructor(codigo) {
      this.codigo = codigo;
    }
  }

  const chamadas = {
    fd_write(fd, pedacos, quantos, escritos) {
      if (fd !== 1 && fd !== 2) return EBADF;
      ver();
      let total = 0;
      for (let p = pedacos; p < pedacos + 8 * quantos; p += 8) {
        const inicio = palavras.getUint32(p, true);
        const n = palavras.getUint32(p + 4, true);
        const pedaco = bytes.subarray(inicio, inicio + n);
        if (fd === 1) {
          if (tamanho + n > saida.length) {
            const maior = new Uint8Array(Math.max(2 * saida.length, tamanho + n));
            maior.set(saida.subarray(0, tamanho));
            saida = maior;
          }
          saida.set(pedaco, tamanho);
          tamanho += n;
        } else {
          erro += decodificador.decode(pedaco, { stream: true });
        }
        total += n;
      }
      palavras.setUint32(escritos, total, true);
      return ESUCCESS;
    },
    fd_seek() {
      return ESPIPE;
    },
    fd_close() {
      return ESUCCESS;
    },
    proc_exit(codigo) {
      throw new Saida(codigo);
    },
  };
  const wasi = {};
  for (const { module: nome, name } of WebAssembly.Module.imports(modulo)) {
    if (nome === 'wasi_snapshot_preview1') wasi[name] = chamadas[name] || (() => ENOSYS);
  }
  const instancia = new WebAssembly.Instance(modulo, { wasi_snapshot_preview1: wasi });
  memoria = instancia.exports.memory;

  let codigo = 0;
  const comeco = performance.now();
  try {
    instancia.exports._start();
  } catch (e) {
    if (!(e instanceof Saida)) throw e;
    codigo = e.codigo;
  }
  const duracao = performance.now() - comeco;
  return { codigo, saida: saida.subarray(0, tamanho), erro: erro + decodificador.decode(), duracao };
}
