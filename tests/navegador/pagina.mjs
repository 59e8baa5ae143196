// Opens casa's web page in Debian's Chromium, headless, and holds what it shows to the
// native picture:
//
//   node tests/navegador/pagina.mjs PAGE_FOLDER NATIVE.ppm OUTPUT_FOLDER
//
// (tests/navegador/abrir installs playwright-core first, and runs this.)
//
// The page is served from its folder on 127.0.0.1 and opened from the folder itself
// (file://). Each time: the canvas's pixels are those of the picture, one by one; the
// SHA-256 and size shown are the picture's; the download link gives its bytes; the
// canvas is enlarged without smoothing. A console error, an uncaught exception or a
// request for anything outside the page's folder fails the test. Without WebAssembly,
// with a damaged program and with one that fails, the page must say so in words. A
// screenshot of each page is kept in OUTPUT_FOLDER for a person to look at.
import { createHash } from 'node:crypto';
import { readFileSync, mkdirSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [pastaPagina, nativa, pastaSaida] = process.argv.slice(2).map((p) => p && path.resolve(p));
if (!pastaSaida) {
  console.error('usage: node tests/navegador/pagina.mjs PAGE_FOLDER NATIVE.ppm OUTPUT_FOLDER');
  process.exit(2);
}
mkdirSync(pastaSaida, { recursive: true });

const falhas = [];
function verificar(condicao, mensagem) {
  if (!condicao) falhas.push(mensagem);
  return condicao;
}

// The native picture: its bytes, its sum, and its pixels as RGBA, read here on their
// own from the text, as the page must read them.
const bytesNativos = readFileSync(nativa);
const somaNativa = createHash('sha256').update(bytesNativos).digest('hex');
const valores = bytesNativos.toString('latin1').split(/\s+/).filter(Boolean);
const [largura, altura] = [Number(valores[1]), Number(valores[2])];
const pixelsNativos = new Uint8Array(4 * largura * altura);
for (let p = 0; p < largura * altura; p++) {
  for (let c = 0; c < 3; c++) pixelsNativos[4 * p + c] = Number(valores[4 + 3 * p + c]);
  pixelsNativos[4 * p + 3] = 255;
}

// The page's own files, and nothing else, on 127.0.0.1.
const tipos = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript' };
const servidor = createServer((pedido, resposta) => {
  const nome = decodeURIComponent(new URL(pedido.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const arquivo = path.join(pastaPagina, nome);
  let conteudo;
  try {
    if (path.dirname(arquivo) !== pastaPagina) throw new Error('outside');
    conteudo = readFileSync(arquivo);
  } catch {
    resposta.writeHead(404).end();
    return;
  }
  resposta.writeHead(200, { 'Content-Type': tipos[path.extname(nome)] || 'application/octet-stream' });
  resposta.end(conteudo);
});
await new Promise((pronto) => servidor.listen(0, '127.0.0.1', pronto));
const enderecoHttp = `http://127.0.0.1:${servidor.address().port}/`;
const enderecoArquivo = pathToFileURL(pastaPagina).href + '/';

const navegador = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--disable-gpu', '--no-first-run'],
});

// A page of its own, watched: every console error, uncaught exception and request
// outside `base` is a failure (requests outside are also refused).
async function abrir(nome, base, preparar) {
  const contexto = await navegador.newContext({ acceptDownloads: true, viewport: { width: 800, height: 900 } });
  const pagina = await contexto.newPage();
  pagina.on('console', (m) => m.type() === 'error' && falhas.push(`${nome}: console error: ${m.text()}`));
  pagina.on('pageerror', (e) => falhas.push(`${nome}: uncaught: ${e.message}`));
  await contexto.route('**/*', (rota) => {
    const url = rota.request().url();
    if (url.startsWith(base) || url.startsWith('blob:')) return rota.continue();
    falhas.push(`${nome}: asked for ${url}, outside the page's folder`);
    return rota.abort();
  });
  if (preparar) await preparar(pagina, contexto);
  await pagina.goto(base + 'index.html');
  await pagina.waitForSelector('#estado:not([data-estado="rodando"])', { timeout: 30000 });
  return { pagina, contexto };
}

async function conferir(nome, base) {
  const { pagina, contexto } = await abrir(nome, base);
  const estado = await pagina.locator('#estado').getAttribute('data-estado');
  if (!verificar(estado === 'pronto', `${nome}: the page says "${await pagina.locator('#estado').textContent()}"`)) {
    await contexto.close();
    return;
  }

  // Every pixel of the canvas, against the native picture.
  const tela = await pagina.evaluate(() => {
    const quadro = document.getElementById('quadro');
    const dados = quadro.getContext('2d').getImageData(0, 0, quadro.width, quadro.height).data;
    const estilo = getComputedStyle(quadro);
    return { largura: quadro.width, altura: quadro.height, pixels: Array.from(dados),
             nitido: estilo.imageRendering, mostrado: quadro.getBoundingClientRect().width };
  });
  verificar(tela.largura === largura && tela.altura === altura,
            `${nome}: the canvas is ${tela.largura} × ${tela.altura}`);
  let erradas = 0;
  for (let p = 0; p < largura * altura && tela.pixels.length === pixelsNativos.length; p++) {
    const a = tela.pixels.slice(4 * p, 4 * p + 4).join(',');
    const b = Array.from(pixelsNativos.slice(4 * p, 4 * p + 4)).join(',');
    if (a !== b && ++erradas <= 5) {
      falhas.push(`${nome}: pixel (${Math.floor(p / largura)}, ${p % largura}) is ${a}, not ${b}`);
    }
  }
  verificar(tela.pixels.length === pixelsNativos.length, `${nome}: ${tela.pixels.length / 4} pixels`);
  verificar(erradas === 0, `${nome}: ${erradas} pixels differ from the native picture`);
  verificar(tela.nitido === 'pixelated', `${nome}: the canvas is enlarged with ${tela.nitido}`);
  verificar(tela.mostrado > largura, `${nome}: the canvas is shown ${tela.mostrado} px wide, not enlarged`);

  const soma = (await pagina.locator('#soma').textContent()).trim();
  verificar(soma === somaNativa, `${nome}: the page shows SHA-256 ${soma}`);
  const tamanho = await pagina.locator('#tamanho').textContent();
  verificar(tamanho.startsWith(`${bytesNativos.length.toLocaleString('en')} bytes`),
            `${nome}: the page shows the size "${tamanho}"`);
  const tempo = await pagina.locator('#tempo').textContent();
  verificar(/^\d+(\.\d)? ms$/.test(tempo), `${nome}: the page shows the time "${tempo}"`);

  // The download: exactly the program's bytes, named casa.ppm.
  const [baixado] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#baixar')]);
  const destino = path.join(pastaSaida, `baixado-${nome}.ppm`);
  await baixado.saveAs(destino);
  verificar(baixado.suggestedFilename() === 'casa.ppm', `${nome}: the download is named ${baixado.suggestedFilename()}`);
  verificar(Buffer.compare(readFileSync(destino), bytesNativos) === 0,
            `${nome}: the downloaded casa.ppm differs from the native picture`);

  await pagina.screenshot({ path: path.join(pastaSaida, `pagina-${nome}.png`), fullPage: true });
  console.log(`${nome}: ${erradas === 0 ? 'every' : 'NOT every'} pixel of the canvas is the native ` +
              `picture's; SHA-256 ${soma.slice(0, 12)}…; ${tamanho}; run ${tempo}`);
  await contexto.close();
}

// Where the page cannot run the program, it says why, in words, on the page.
async function conferirerro(nome, preparar, esperado) {
  const { pagina, contexto } = await abrir(nome, enderecoHttp, preparar);
  const estado = pagina.locator('#estado');
  const texto = await estado.textContent();
  verificar((await estado.getAttribute('data-estado')) === 'erro', `${nome}: the page does not show a failure`);
  verificar(esperado.test(texto), `${nome}: the page says "${texto}"`);
  verificar(await estado.isVisible(), `${nome}: the message is not visible`);
  for (const parte of ['#figura', '#dados', '#baixar']) {
    verificar(!(await pagina.locator(parte).isVisible()), `${nome}: ${parte} is shown with the failure`);
  }
  await pagina.screenshot({ path: path.join(pastaSaida, `pagina-${nome}.png`) });
  console.log(`${nome}: the page says "${texto}"`);
  await contexto.close();
}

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

// Serves another program in programa.js.
function trocarprograma(base64) {
  return (pagina, contexto) => contexto.route('**/programa.js', (rota) =>
    rota.fulfill({ contentType: 'text/javascript', body: `window.CASA_WASM = '${base64}';` }));
}

try {
  await conferir('http', enderecoHttp);
  await conferir('file', enderecoArquivo);
  await conferirerro('without-webassembly',
                     (pagina) => pagina.addInitScript(() => { delete window.WebAssembly; }),
                     /cannot run WebAssembly/);
  await conferirerro('damaged-program', trocarprograma('AGFzbQEAAAAF'), /could not run/);
  await conferirerro('failing-program',
                     trocarprograma(programaquefalha('casa: cannot write the picture: Broken pipe\n')),
                     /^casa failed \(exit status 1\): casa: cannot write the picture: Broken pipe$/);
} finally {
  await navegador.close();
  servidor.close();
}

if (falhas.length > 0) {
  for (const falha of falhas) console.error(`page: ${falha}`);
  process.exit(1);
}
console.log(`the page, from 127.0.0.1 and from file://: the native picture; screenshots in ${pastaSaida}`);
