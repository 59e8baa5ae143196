// The worker of the browser's own run of casa, a bundle of its own, which prova.mjs
// starts from its text: given casa.wasm and the picture built with the page, both
// gzip'd, as base64, it unpacks and compiles the program, runs it, and holds what it
// wrote to the built picture, byte for byte. All of it off the page's main thread,
// which only shows the answer:
//   { tipo: 'igual', duracao, bytes, soma }: the same bytes;
//   { tipo: 'diferente', duracao, bytes, soma, largura, altura, rgba, diferem, quantas,
//     exemplos, erro }: other bytes; rgba is the browser's picture and diferem a byte a
//     pixel, 1 where it differs from the built one (quantas of them; the first few, with
//     their place and both colours, in exemplos), or erro says why the text is no
//     picture;
//   { tipo: 'erro', mensagem }: what could not be checked, and why.
// soma is the SHA-256 in hex, or null where the browser gives none (not a secure context).
import { decodificarbase64 } from './base64.mjs';
import { lerppm } from './ppm.mjs';
import { executarwasi } from './wasi.mjs';

// The bytes go into the stream as they are: WebKit's worker of a page opened from a file
// cannot read a Blob of them.
async function desempacotar(base64) {
  const bytes = decodificarbase64(base64);
  const fluxo = new ReadableStream({
    start(controle) {
      controle.enqueue(bytes);
      controle.close();
    },
  }).pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(fluxo).arrayBuffer());
}

async function somasha256(bytes) {
  if (!(self.crypto && crypto.subtle)) return null;
  const soma = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(soma, (b) => b.toString(16).padStart(2, '0')).join('');
}

class Falha extends Error {}

// How many of the pixels that differ are told of in words.
const EXEMPLOS = 3;

async function conferir({ programa, construida }) {
  if (typeof WebAssembly !== 'object') {
    throw new Falha('this browser cannot run WebAssembly, so it cannot run casa. Any current Firefox, Chrome, Edge or Safari can.');
  }
  if (typeof DecompressionStream !== 'function') {
    throw new Falha('this browser cannot unpack casa (it has no DecompressionStream). Any current Firefox, Chrome, Edge or Safari can.');
  }
  let resultado;
  try {
    resultado = executarwasi(await WebAssembly.compile(await desempacotar(programa)));
  } catch (e) {
    throw new Falha(`casa could not run in this browser: ${e.message}`);
  }
  if (resultado.codigo !== 0) {
    throw new Falha(`casa failed (exit status ${resultado.codigo}): ${resultado.erro.trim() || 'no message'}`);
  }
  const bytes = resultado.saida.slice();
  const esperados = await desempacotar(construida);
  const comum = { duracao: resultado.duracao, bytes, soma: await somasha256(bytes) };
  if (bytes.length === esperados.length && bytes.every((b, i) => b === esperados[i])) {
    return [{ tipo: 'igual', ...comum }, [bytes.buffer]];
  }
  // Other bytes: the browser's picture, and where it differs from the built one.
  let imagem;
  try {
    imagem = lerppm(bytes);
  } catch (e) {
    return [{ tipo: 'diferente', ...comum, erro: e.message }, [bytes.buffer]];
  }
  const imagemConstruida = lerppm(esperados);
  const mesmoTamanho = imagem.largura === imagemConstruida.largura && imagem.altura === imagemConstruida.altura;
  const diferem = new Uint8Array(imagem.largura * imagem.altura);
  const exemplos = [];
  let quantas = 0;
  for (let p = 0; p < diferem.length; p++) {
    const q = 4 * p;
    const aqui = Array.from(imagem.rgba.subarray(q, q + 3));
    const construida = mesmoTamanho ? Array.from(imagemConstruida.rgba.subarray(q, q + 3)) : null;
    if (!construida || aqui.some((v, c) => v !== construida[c])) {
      diferem[p] = 1;
      quantas++;
      if (construida && exemplos.length < EXEMPLOS) {
        exemplos.push({ linha: Math.floor(p / imagem.largura), coluna: p % imagem.largura, construida, aqui });
      }
    }
  }
  return [{ tipo: 'diferente', ...comum, largura: imagem.largura, altura: imagem.altura, rgba: imagem.rgba, diferem, quantas,
            exemplos },
          [bytes.buffer, imagem.rgba.buffer, diferem.buffer]];
}

self.onmessage = ({ data }) => {
  conferir(data).then(([resposta, transferidos]) => self.postMessage(resposta, transferidos), (e) => {
    self.postMessage({ tipo: 'erro', mensagem: e instanceof Falha ? e.message : `something went wrong: ${e.message}` });
  });
};
