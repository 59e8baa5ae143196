// The failures: the page where the browser cannot run the program (no WebAssembly, no
// workers, a damaged program, one that fails), which must say why in one plain line and
// keep the built picture; and the page built with a wrong picture, which must show the
// browser's own in its place, mark the pixel that differs and say so.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gunzipSync, gzipSync } from 'node:zlib';
import { abrir, bytesNativos, conferirquadrados, contexto, guardartela, pastaPagina, pastaTrocada, pixelsNativos,
         verificar } from './comum.mjs';
import { conferirhistoriatrocada } from './historia.mjs';

// A WASI program of a few bytes that fails as casa does when its output fails: it
// writes its message to standard error and exits with status 1. Every length in it is
// below 128, and so one byte of LEB128.
function programaquefalha(mensagem) {
  const texto = (t) => [t.length, ...Buffer.from(t)];
  const secao = (id, bytes) => [id, bytes.length, ...bytes];
  const wasi = texto('wasi_snapshot_preview1');
  const i32 = 0x7f;
  const dados = [16, 0, 0, 0, mensagem.length, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ...Buffer.from(mensagem)];
  return Buffer.from([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    // types: fd_write's, proc_exit's, _start's
    ...secao(1, [3, 0x60, 4, i32, i32, i32, i32, 1, i32, 0x60, 1, i32, 0, 0x60, 0, 0]),
    ...secao(2, [2, ...wasi, ...texto('fd_write'), 0, 0, ...wasi, ...texto('proc_exit'), 0, 1]),
    ...secao(3, [1, 2]),
    ...secao(5, [1, 0, 1]),
    ...secao(7, [2, ...texto('memory'), 2, 0, ...texto('_start'), 0, 2]),
    // _start: fd_write(2, the one piece at 0, 1, where to put the count: 8); proc_exit(1)
    ...secao(10, [1, 17, 0, 0x41, 2, 0x41, 0, 0x41, 1, 0x41, 8, 0x10, 0, 0x1a, 0x41, 1, 0x10, 1, 0x0b]),
    ...secao(11, [1, 0, 0x41, 0, 0x0b, dados.length, ...dados]),
  ]).toString('base64');
}

// The page as it is where it cannot run the program, each from a folder of its own on
// the server: what it must say then, in words, with the built picture kept.
// programa.js holds the program gzip'd, as base64: the one string of it that unpacks to a
// WebAssembly module.
const PROGRAMA_JS = readFileSync(path.join(pastaPagina, 'programa.js'), 'utf8');
const PROGRAMA = [...PROGRAMA_JS.matchAll(/"(H4sI[A-Za-z0-9+/]*={0,2})"/g)].map((m) => m[1])
  .filter((b) => gunzipSync(Buffer.from(b, 'base64')).subarray(0, 4).equals(Buffer.from('\0asm')));
if (PROGRAMA.length !== 1) throw new Error(`programa.js holds ${PROGRAMA.length} programs, not one`);
const trocarprograma = (base64) => ({ 'programa.js': PROGRAMA_JS.replace(`"${PROGRAMA[0]}"`,
  () => `"${gzipSync(Buffer.from(base64, 'base64')).toString('base64')}"`) });
// A first script that takes a global away, as a browser without it is.
const sem = (nome) => ({
  html: (html) => html.replace('</title>', '$&\n<script src="sem.js"></script>'),
  arquivos: { 'sem.js': `delete globalThis.${nome};\n` },
});
export const FALHAS = {
  'without-webassembly': { ...sem('WebAssembly'), esperado: /cannot run WebAssembly/ },
  'without-workers': { ...sem('Worker'), esperado: /it has no Worker/ },
  'damaged-program': { arquivos: trocarprograma('AGFzbQEAAAAF'), esperado: /casa could not run in this browser: / },
  'failing-program': {
    arquivos: trocarprograma(programaquefalha('casa: cannot write the picture: Broken pipe\n')),
    esperado: /casa failed \(exit status 1\): casa: cannot write the picture: Broken pipe$/,
  },
};
export const VERSOES = { ...FALHAS, ...(pastaTrocada ? { 'wrong-picture': { pasta: pastaTrocada } } : {}) };

// Where the browser cannot run the program, the page says why in one plain line, and the
// built picture stays, with the download of the built bytes.
export async function conferirerro(motor, versao) {
  const rotulo = `${motor.nome}, ${versao}`;
  const base = `${contexto.servidor.endereco}${versao}/`;
  const aba = await abrir(motor, rotulo, base, base + 'index.html');
  const estado = await aba.avaliar(() => {
    const e = document.getElementById('prova');
    const visivel = (id) => document.getElementById(id).getClientRects().length > 0;
    const q = document.getElementById('quadro');
    return { estado: e.dataset.estado, texto: e.textContent, visivel: visivel('prova'),
             imagem: q.tagName === 'IMG' && q.complete && q.naturalWidth > 0 && visivel('quadro'),
             baixar: document.getElementById('baixar').getAttribute('href') };
  });
  verificar(estado.estado === 'erro', `${rotulo}: the page does not show a failure`);
  verificar(estado.texto.startsWith('Your browser could not check the picture above: ') &&
            FALHAS[versao].esperado.test(estado.texto), `${rotulo}: the page says "${estado.texto}"`);
  verificar(estado.visivel, `${rotulo}: the message is not visible`);
  verificar(estado.imagem, `${rotulo}: the built picture is not shown with the failure`);
  verificar(estado.baixar === 'casa.ppm', `${rotulo}: the download is ${estado.baixar}, not the built casa.ppm`);
  await guardartela(aba, `${motor.nome}-${versao}`);
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${rotulo}: the page says "${estado.texto}"`);
}

// The page built with one pixel of its picture changed: the browser's run must find it,
// show its own picture in place of the built one, mark the pixel and say so.
export async function conferirtrocada(motor) {
  const rotulo = `${motor.nome}, a page built with a wrong picture`;
  const base = `${contexto.servidor.endereco}wrong-picture/`;
  const aba = await abrir(motor, rotulo, base, base + 'index.html');
  const visto = await aba.avaliar(() => {
    const ler = (id) => {
      const q = document.getElementById(id);
      if (!q || q.tagName !== 'CANVAS') return null;
      return Array.from(q.getContext('2d').getImageData(0, 0, q.width, q.height).data);
    };
    const prova = document.getElementById('prova');
    return { estado: prova.dataset.estado, texto: prova.textContent, quadro: ler('quadro'),
             marcas: ler('quadro-diferencas'), legenda: document.getElementById('legenda').textContent,
             nome: document.getElementById('quadro-diferencas')?.getAttribute('aria-label'),
             diferencas: document.querySelector('#diferencas figcaption')?.textContent };
  });
  verificar(visto.estado === 'diferente', `${rotulo}: the page says "${visto.texto}"`);
  verificar(/wrote other bytes than the picture casa wrote when this page was built: .*, 1 pixel not the same\./
    .test(visto.texto), `${rotulo}: the page says "${visto.texto}"`);
  verificar(/in your browser/.test(visto.legenda), `${rotulo}: the picture's caption says "${visto.legenda}"`);
  // The browser's picture is the native one; the marks, that one dimmed to a quarter with
  // pixel (0, 0) marked, and the caption says where, and both colours.
  const nativos = Array.from(pixelsNativos);
  verificar(visto.quadro !== null && visto.quadro.every((v, i) => v === nativos[i]),
            `${rotulo}: the picture shown is not the browser's own`);
  const marcada = nativos.map((v, i) => (i % 4 === 3 ? v : Math.floor(v / 4)));
  marcada.splice(0, 4, 224, 64, 160, 255);
  verificar(/^Where they differ: the 1 pixel of your browser's picture that is not the built one's, .*\(row 0, column 0: 0, 0, 9 built, 0, 0, 0 here\)\.$/
    .test(visto.diferencas), `${rotulo}: the marks' caption says "${visto.diferencas}"`);
  verificar(/^Your browser's picture, dimmed, with the 1 pixel that differs from the built one marked: row 0, column 0: /
    .test(visto.nome), `${rotulo}: the marks are named "${visto.nome}"`);
  verificar(visto.marcas !== null && visto.marcas.every((v, i) => v === marcada[i]),
            `${rotulo}: the marks are not the browser's picture with pixel (0, 0) marked`);
  if (visto.quadro !== null) await conferirquadrados(aba, `${rotulo}, the browser's picture`);
  if (visto.marcas !== null) {
    await conferirquadrados(aba, `${rotulo}, the marks`, { quadro: 'quadro-diferencas', pixels: marcada });
  }
  const baixado = await aba.baixar('#baixar');
  verificar(Buffer.compare(baixado.bytes, bytesNativos) === 0, `${rotulo}: the download is not what the browser wrote`);
  const historia = await conferirhistoriatrocada(aba, rotulo);
  await aba.avaliar(() => window.scrollTo(0, 0));
  await guardartela(aba, `${motor.nome}-wrong-picture`);
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${rotulo}: the browser's picture shown in its place, pixel (0, 0) marked, the download the browser's ` +
              `bytes; ${historia}; the page says "${visto.texto.slice(0, 90)}…"`);
}

