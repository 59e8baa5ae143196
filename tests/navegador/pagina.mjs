// Opens casa's web page in each browser engine and holds what it shows to the native
// picture:
//
//   node tests/navegador/pagina.mjs PAGE_FOLDER NATIVE.ppm OUTPUT_FOLDER [--release]
//                                   [--trocada WRONG_PAGE_FOLDER]
//
// (tests/navegador/abrir installs the drivers first, and runs this.) CASA_NAVEGADORES
// names the engines, of motores/: by default chromium,firefox,webkit, all Debian's.
// --release, for a page as users get it, leaves out the screens, the time, the layout
// and the broken links, which are the page's code's, checked where the page is built.
// --trocada names the page built with one pixel of its picture changed on purpose.
//
// In each engine the page is opened from 127.0.0.1 and from its folder (file://), and
// held to the same checks: every pixel of the built picture is the native picture's; on
// the screen, each is a whole square of screen pixels, as large as the column allows;
// the size and SHA-256 shown; the browser's own run, which must say it wrote the same
// bytes; the download's name and bytes; no request outside the page's folder, no
// console error, no uncaught exception; axe finds no accessibility violation. The page's
// first paint needs at most 14 KB, and shows the picture from the first frame on. Then:
// without WebAssembly, without workers, with a damaged program and with one that fails,
// the page must say so in words and keep the built picture; with JavaScript off, it
// shows the picture and the figure, offers casa.ppm and says the browser did not run
// casa; and the page built with a wrong picture must show the browser's picture in its
// place, mark the pixel that differs and say so. The "What if" explorer, driven by
// the keyboard, by a link and by the back button, is held pixel for pixel, count for
// count and sentence for sentence to the model built natively (tests/variante), and
// links whose address is broken must show the program's choices and say what was
// ignored, taking nothing of it as markup. The squares, and the figure below
// them, are checked at the sizes of common screens and at the ratios the driver can
// set, each set on the open page as a zoom or a new screen would. Nothing may move once
// laid out: where the picture's frame and what stands below it are, frame by frame from
// the first, and in Chromium the layout shift it counts. And the time from navigation
// to the picture ready, against a page that shows it as a PNG file, is printed and held
// to a limit beyond the PNG page's, with the time to the browser's proof beside it. Where a driver cannot watch something, motores/ says how else it is
// checked. Screenshots go into OUTPUT_FOLDER.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { PNG } from 'pngjs';
import { iniciarservidor } from './servidor.mjs';

const argumentos = process.argv.slice(2);
const liberacao = argumentos.includes('--release');
const indiceTrocada = argumentos.indexOf('--trocada');
const pastaTrocada = indiceTrocada >= 0 && argumentos[indiceTrocada + 1] ? path.resolve(argumentos[indiceTrocada + 1]) : null;
const [pastaPagina, nativa, pastaSaida] = argumentos
  .filter((a, i) => a !== '--release' && (indiceTrocada < 0 || (i !== indiceTrocada && i !== indiceTrocada + 1)))
  .map((p) => path.resolve(p));
if (!pastaSaida || (indiceTrocada >= 0 && !pastaTrocada)) {
  console.error('usage: node tests/navegador/pagina.mjs PAGE_FOLDER NATIVE.ppm OUTPUT_FOLDER [--release] ' +
                '[--trocada WRONG_PAGE_FOLDER]');
  process.exit(2);
}
mkdirSync(pastaSaida, { recursive: true });
const navegadores = (process.env.CASA_NAVEGADORES || 'chromium,firefox,webkit').split(',');
// CASA_VERIFICACOES, for a developer at work on one part of the page, names the families
// of checks to run (pagina, explorador, ligacoes, falhas, trocada, semscript, telas,
// estabilidade, tempo): by default, all.
const verificacoes = process.env.CASA_VERIFICACOES ? process.env.CASA_VERIFICACOES.split(',') : null;
const quer = (familia) => verificacoes === null || verificacoes.includes(familia);

// The sizes of common screens, in CSS pixels and device pixels per CSS pixel, at which
// the squares are checked where the driver sets the ratio: a desktop window, phones,
// a laptop at 125 %, and the narrowest phones.
const TELAS = [
  { largura: 800, altura: 900, razao: 1 },
  { largura: 360, altura: 800, razao: 2 },
  { largura: 360, altura: 800, razao: 3 },
  { largura: 390, altura: 844, razao: 3 },
  { largura: 412, altura: 915, razao: 2.625 },
  { largura: 1280, altura: 900, razao: 1.25 },
  { largura: 320, altura: 640, razao: 2 },
  { largura: 480, altura: 800, razao: 1 },
  { largura: 360, altura: 800, razao: 1 },
  { largura: 320, altura: 640, razao: 1 },
];
// The figure of why the house is upside down: none of its text may be shown smaller.
const LETRA_MINIMA = 12;
// From navigation to the picture on the screen, against a page that shows the same
// picture as a PNG file (docs/casa.png) with the same stylesheet: the medians of CARGAS
// loads of each, one after the other, from 127.0.0.1 and from a file. A picture file is
// what a reader would otherwise look at, and the aim is to show the picture no later
// than that file is shown (1.0 ×), which the page reaches in some runs and not in
// others: it has more to lay out before its first frame than a heading and a picture,
// and on this machine one load differs from the next by more than the two pages do.
// The time beyond the PNG page's is held to LIMITE_ALEM_MS, against a page that gets
// slower: the page that ran the program before its picture was 100 to 150 ms beyond it
// in Chromium.
const LIMITE_ALEM_MS = 100;
const CARGAS = 9;
// What the first paint waits for, the page with its stylesheet in it, at most: about
// what the first round trip of a new connection carries.
const PRIMEIRA_PINTURA = 14 * 1024;
const PNG_CASA = readFileSync(path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../docs/casa.png'));
// The PNG page, and casa's page, as the time is taken: each with a script first in its
// head, from its own folder, that marks casa:visto in the first frame whose picture,
// #quadro, is loaded and decoded, so about to be painted. The same watch on both pages.
const VIGIA_QUADRO = `(function vigiar() {
  const q = document.getElementById('quadro');
  if (q && q.complete && q.naturalWidth > 0) performance.mark('casa:visto');
  else requestAnimationFrame(vigiar);
})();
`;
// The page's stylesheet, which is in the page, as a file of the PNG page's.
const ESTILO = /<style>([\s\S]*?)<\/style>/.exec(readFileSync(path.join(pastaPagina, 'index.html'), 'utf8'))[1];
const vigiado = (html) => html.replace('<head>', '<head>\n<script src="vigia-quadro.js"></script>');
const PAGINA_PNG = vigiado(`<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>casa — the upside-down house</title>
<link rel="stylesheet" href="estilo.css">
</head>
<body>
<main>
  <h1>casa</h1>
  <figure id="figura"><div class="moldura"><img id="quadro" src="casa.png" width="256" height="256" alt="The picture casa draws"></div></figure>
</main>
</body>
</html>
`);
// Each frame, from the first, where what stands below the picture's top is on the page,
// the size of the picture's frame, whether the picture is there, decoded, and whether
// the page's script has run (it sets #prova's state): a script put first into the
// page's head, from its own folder (the policy allows it).
const VIGIA_LAYOUT = `window.casaPosicoes = [];
(function vigiar() {
  const onde = (id) => { const e = document.getElementById(id); return e ? e.getBoundingClientRect().top + scrollY : null; };
  const quadro = document.getElementById('quadro');
  const moldura = document.getElementById('moldura');
  const prova = document.getElementById('prova');
  casaPosicoes.push({ moldura: onde('moldura'), dados: onde('dados'), prova: onde('prova'), porque: onde('porque'),
                      imagem: !!quadro && quadro.complete && quadro.naturalWidth > 0,
                      lado: moldura ? moldura.getBoundingClientRect().width : null,
                      script: !!prova && prova.dataset.estado !== 'parado' });
  if (!performance.getEntriesByName('casa:explorador').length) requestAnimationFrame(vigiar);
})();
`;
// A script of the test's just before the page's own, at the end of its body, answered
// PAUSA_MS late: the engine paints what it has laid out while it waits, as it does
// wherever parsing the page takes long, and that frame must be the page as it ends.
const PAUSA_MS = 400;

const falhas = [];
function verificar(condicao, mensagem) {
  if (!condicao) falhas.push(mensagem);
  return condicao;
}
const mediana = (valores) => valores.slice().sort((a, b) => a - b)[Math.floor(valores.length / 2)];

// The native picture: its bytes, its sum, and its pixels as RGBA, read here on their
// own from the text, as the page must read them.
const bytesNativos = readFileSync(nativa);
const somaNativa = createHash('sha256').update(bytesNativos).digest('hex');
const valores = bytesNativos.toString('latin1').split(/\s+/).filter(Boolean);
const [LARGURA, ALTURA] = [Number(valores[1]), Number(valores[2])];
const pixelsNativos = new Uint8Array(4 * LARGURA * ALTURA);
for (let p = 0; p < LARGURA * ALTURA; p++) {
  for (let c = 0; c < 3; c++) pixelsNativos[4 * p + c] = Number(valores[4 + 3 * p + c]);
  pixelsNativos[4 * p + 3] = 255;
}

// The "What if" explorer is held to the model built natively: tests/variante, of the
// native build (CASA_VARIANTE names another), prints its house for any choices as JSON.
const VARIANTE = process.env.CASA_VARIANTE ||
  path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/testes/tests/variante');
// The choices as the page's address names them, in its order, with the program's value.
const ESCOLHAS = [['pi', '3.14'], ['pixel', 'truncate'], ['t', 'single'], ['address', 'flat'], ['angle', '180']];
// The colours of the explorer's legend: neither picture has the pixel, both, only the
// variant, only the program's.
const MARCAS = [[0, 0, 0], [200, 200, 0], [128, 255, 255], [224, 64, 160]];
// An address for a state, { pi: 'true', angle: '179' }: what differs from the program's.
const enderecode = (estado) => ESCOLHAS.filter(([chave, programa]) => chave in estado && estado[chave] !== programa)
  .map(([chave]) => `${chave}=${estado[chave]}`).join('&');
const modelos = new Map();
// The model's house for a state: its counts, corners and sentences, and the variant
// marked against the native picture as RGBA, as the explorer's canvas must show it.
function modelo(estado) {
  const chave = enderecode(estado);
  if (!modelos.has(chave)) {
    const feito = spawnSync(VARIANTE, chave ? chave.split('&') : [], { encoding: 'utf8', maxBuffer: 1 << 22 });
    if (feito.status !== 0) throw new Error(`${VARIANTE} ${chave}: ${feito.stderr || feito.error}`);
    const m = JSON.parse(feito.stdout);
    const pixels = Buffer.from(m.pixels, 'hex');
    m.marcas = new Uint8Array(4 * LARGURA * ALTURA);
    for (let p = 0; p < LARGURA * ALTURA; p++) {
      const naVariante = pixels[3 * p] | pixels[3 * p + 1] | pixels[3 * p + 2];
      const noPrograma = pixelsNativos[4 * p] | pixelsNativos[4 * p + 1] | pixelsNativos[4 * p + 2];
      const marca = naVariante ? (noPrograma ? 1 : 2) : (noPrograma ? 3 : 0);
      m.marcas.set([...MARCAS[marca], 255], 4 * p);
    }
    m.soma = createHash('sha256').update(m.marcas).digest('hex');
    modelos.set(chave, m);
  }
  return modelos.get(chave);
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

// The page as it is where it cannot run the program, each from a folder of its own on
// the server: what it must say then, in words, with the built picture kept.
// programa.js holds the program gzip'd, as base64.
const PROGRAMA_JS = readFileSync(path.join(pastaPagina, 'programa.js'), 'utf8');
const PROGRAMA_LINHA = /^const PROGRAMA = '[^']*';$/m;
const trocarprograma = (base64) => ({ 'programa.js': PROGRAMA_JS.replace(PROGRAMA_LINHA,
  `const PROGRAMA = '${gzipSync(Buffer.from(base64, 'base64')).toString('base64')}';`) });
// A first script that takes a global away, as a browser without it is.
const sem = (nome) => ({
  html: (html) => html.replace('</title>', '$&\n<script src="sem.js"></script>'),
  arquivos: { 'sem.js': `delete globalThis.${nome};\n` },
});
const FALHAS = {
  'without-webassembly': { ...sem('WebAssembly'), esperado: /cannot run WebAssembly/ },
  'without-workers': { ...sem('Worker'), esperado: /it has no Worker/ },
  'damaged-program': { arquivos: trocarprograma('AGFzbQEAAAAF'), esperado: /casa could not run in this browser: / },
  'failing-program': {
    arquivos: trocarprograma(programaquefalha('casa: cannot write the picture: Broken pipe\n')),
    esperado: /casa failed \(exit status 1\): casa: cannot write the picture: Broken pipe$/,
  },
};

const servidor = await iniciarservidor(pastaPagina, {
  ...FALHAS,
  'without-policy': { html: (html) => html.replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\n/, '') },
  png: { html: () => PAGINA_PNG, arquivos: { 'casa.png': PNG_CASA, 'vigia-quadro.js': VIGIA_QUADRO, 'estilo.css': ESTILO } },
  'time-watched': { html: vigiado, arquivos: { 'vigia-quadro.js': VIGIA_QUADRO } },
  'layout-watched': {
    html: (html) => html.replace('<head>', '<head>\n<script src="vigia-layout.js"></script>')
      .replace('<script id="codigo">', '<script src="pausa.js"></script>\n$&'),
    arquivos: { 'vigia-layout.js': VIGIA_LAYOUT, 'pausa.js': '' },
    atrasos: { 'pausa.js': PAUSA_MS },
  },
  ...(pastaTrocada ? { 'wrong-picture': { pasta: pastaTrocada } } : {}),
});
// The PNG page as a file, in a folder of its own.
const pastaPng = path.join(pastaSaida, 'pagina-png');
mkdirSync(pastaPng, { recursive: true });
writeFileSync(path.join(pastaPng, 'index.html'), PAGINA_PNG);
writeFileSync(path.join(pastaPng, 'vigia-quadro.js'), VIGIA_QUADRO);
writeFileSync(path.join(pastaPng, 'casa.png'), PNG_CASA);
writeFileSync(path.join(pastaPng, 'estilo.css'), ESTILO);
// casa's page as a file, watched the same way, in a folder of its own.
const pastaVigiada = path.join(pastaSaida, 'pagina-vigiada');
mkdirSync(pastaVigiada, { recursive: true });
for (const nome of readdirSync(pastaPagina)) copyFileSync(path.join(pastaPagina, nome), path.join(pastaVigiada, nome));
writeFileSync(path.join(pastaVigiada, 'index.html'), vigiado(readFileSync(path.join(pastaPagina, 'index.html'), 'utf8')));
writeFileSync(path.join(pastaVigiada, 'vigia-quadro.js'), VIGIA_QUADRO);
const ENDERECOS = { http: servidor.endereco, file: pathToFileURL(pastaPagina).href + '/' };
const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Opens `endereco` in the engine and waits for the page to say how the run went. Every
// request outside `base`, console error and uncaught exception that anything sees is a
// failure: the driver's own events where it has them, the server (the browser's proxy,
// for every http request), and the page's own list of what it loaded.
async function abrir(motor, rotulo, base, endereco, janela = TELAS[0]) {
  const antes = servidor.fora.length;
  const aba = await motor.abrir(endereco, janela);
  for (let vez = 0; ; vez++) {
    // Done: the browser's run has said how it went, and the explorer is ready, or shown
    // saying why it cannot be.
    if (await aba.avaliar(() => ['igual', 'diferente', 'erro'].includes(document.getElementById('prova').dataset.estado) &&
                                (performance.getEntriesByName('casa:explorador').length > 0 ||
                                 (!document.getElementById('explorador').hidden && document.getElementById('escolhas').disabled)))) break;
    if (!verificar(vez < 300, `${rotulo}: after 30 s, the page says "${await aba.avaliar(() =>
      document.getElementById('prova').textContent)}" and shows no explorer`)) break;
    await new Promise((pronto) => setTimeout(pronto, 100));
  }
  aba.conferirpedidos = async () => {
    const carregados = await aba.avaliar(() => performance.getEntriesByType('resource').map((e) => e.name));
    // The proxy also sees the browser's own requests, not the page's, where the driver
    // tells the page's apart.
    const fora = [...aba.pedidos(), ...carregados, ...(motor.pode.pedidos ? [] : servidor.fora.slice(antes))]
      // A data: address asks nobody for anything: Firefox reports one of its own, a font
      // for the explorer's form controls.
      .filter((url) => !url.startsWith(base) && !url.startsWith('blob:') && !url.startsWith('data:'));
    for (const url of new Set(fora)) falhas.push(`${rotulo}: asked for ${url}, outside the page's folder`);
    for (const problema of aba.problemas()) falhas.push(`${rotulo}: ${problema}`);
  };
  return aba;
}

async function guardartela(aba, nome) {
  writeFileSync(path.join(pastaSaida, `${nome}.png`), await aba.capturar());
}

// Two frames painted, so that what was just changed is on the screen. With JavaScript
// off the page runs no callback, not even the test's: a tenth of a second then.
async function pintado(aba) {
  if (aba.semScript) await new Promise((pronto) => setTimeout(pronto, 100));
  else await aba.avaliar(() => new Promise((pronto) => requestAnimationFrame(() => requestAnimationFrame(pronto))));
}

// On the screen, at the window's size and ratio: each picture pixel is a uniform k × k
// block of screen pixels of its colour, k whole and the largest that fits the column,
// and the canvas starts on a screen pixel. Returns k. The program's picture, at the top
// of the page; or, with `quadro` and `pixels`, another canvas of the page, scrolled into
// view by whole screen pixels.
async function conferirquadrados(aba, rotulo, { quadro = 'quadro', pixels = pixelsNativos } = {}) {
  await aba.avaliar((id) => {
    // Scrolled by whole CSS pixels that are also whole screen pixels (a multiple of 4 at
    // ratio 1.25, of 8 at 2.625), as a wheel's steps are.
    const razao = devicePixelRatio;
    let passo = 1;
    while (passo < 64 && Math.abs(passo * razao - Math.round(passo * razao)) > 1e-6) passo++;
    const topo = document.getElementById(id).getBoundingClientRect().top + window.scrollY;
    window.scrollTo(0, id === 'quadro' ? 0 : Math.floor(Math.max(0, topo - 16) / passo) * passo);
  }, quadro);
  await pintado(aba);
  const q = await aba.avaliar((id) => {
    const caixa = document.getElementById(id).getBoundingClientRect();
    return { razao: devicePixelRatio, x: caixa.left, y: caixa.top, lado: caixa.width,
             coluna: document.getElementById('figura').clientWidth };
  }, quadro);
  const k = Math.max(1, Math.floor((q.coluna * q.razao) / LARGURA + 1e-9));
  const [x0, y0, lado] = [q.x * q.razao, q.y * q.razao, q.lado * q.razao];
  // Layout keeps lengths in fractions of a pixel (1/64 in Blink): what is drawn on the
  // screenshot's whole pixels is the test, and these only place it.
  const inteiro = (v) => Math.abs(v - Math.round(v)) < 0.1;
  if (!verificar(inteiro(x0) && inteiro(y0), `${rotulo}: the canvas starts at (${x0}, ${y0}), between screen pixels`) ||
      !verificar(Math.abs(lado - k * LARGURA) < 0.1,
                 `${rotulo}: the canvas is ${lado} screen pixels wide, not ${k} × ${LARGURA} (column ${q.coluna} px at ratio ${q.razao})`)) {
    return k;
  }
  const tela = PNG.sync.read(await aba.capturar());
  const [x, y] = [Math.round(x0), Math.round(y0)];
  if (!verificar(x + k * LARGURA <= tela.width && y + k * ALTURA <= tela.height,
                 `${rotulo}: the canvas (${x}, ${y}, ${k * LARGURA} px) is not all in the ${tela.width} × ${tela.height} screenshot`)) {
    return k;
  }
  let erradas = 0;
  for (let linha = 0; linha < ALTURA; linha++) {
    for (let coluna = 0; coluna < LARGURA; coluna++) {
      const p = 4 * (linha * LARGURA + coluna);
      let certo = true;
      for (let dy = 0; dy < k && certo; dy++) {
        for (let dx = 0; dx < k && certo; dx++) {
          const t = 4 * ((y + linha * k + dy) * tela.width + x + coluna * k + dx);
          certo = tela.data[t] === pixels[p] && tela.data[t + 1] === pixels[p + 1] &&
                  tela.data[t + 2] === pixels[p + 2];
        }
      }
      if (!certo && ++erradas <= 3) {
        falhas.push(`${rotulo}: picture pixel (${linha}, ${coluna}) is not a uniform ${k} × ${k} square of ` +
                    `${pixels.slice(p, p + 3).join(',')} on the screen`);
      }
    }
  }
  verificar(erradas === 0, `${rotulo}: ${erradas} of the picture's pixels are not whole ${k} × ${k} squares on the screen`);
  return k;
}

// The figure below the picture, from the page's folder: shown whole, within the column,
// none of its text under LETRA_MINIMA CSS pixels; a screenshot of it is kept as `nome`.
// The size of its text is read from the file itself: the smallest font-size in it, in
// the units of its viewBox.
const figura = readFileSync(path.join(pastaPagina, 'figura.svg'), 'utf8');
const larguraFigura = Number(/viewBox="0 0 ([\d.]+) /.exec(figura)[1]);
const letraFigura = Math.min(...[...figura.matchAll(/font-size="([\d.]+)"/g)].map((m) => Number(m[1])));
async function conferirfigura(aba, rotulo, nome) {
  // The figure loads when it comes near the screen; with JavaScript off, at once.
  await aba.avaliar(() => document.querySelector('#porque img').scrollIntoView());
  for (let vez = 0; vez < 100 && !aba.semScript; vez++) {
    if (await aba.avaliar(() => {
      const img = document.querySelector('#porque img');
      return img.complete && img.naturalWidth > 0;
    })) break;
    await new Promise((pronto) => setTimeout(pronto, 50));
  }
  const f = await aba.avaliar(() => {
    const img = document.querySelector('#porque img');
    img.scrollIntoView();
    const caixa = img.getBoundingClientRect();
    return { carregada: img.complete && img.naturalWidth > 0, largura: caixa.width, altura: caixa.height,
             natural: [img.naturalWidth, img.naturalHeight], coluna: document.getElementById('porque').clientWidth,
             texto: img.alt };
  });
  const letra = (f.largura / larguraFigura) * letraFigura;
  if (verificar(f.carregada, `${rotulo}: the figure did not load`)) {
    verificar(f.largura <= f.coluna + 0.5 && Math.abs(f.largura - Math.min(f.natural[0], f.coluna)) < 1 &&
              Math.abs(f.altura / f.largura - f.natural[1] / f.natural[0]) < 0.01,
              `${rotulo}: the figure is shown ${f.largura} × ${f.altura} px in a column of ${f.coluna} px`);
    verificar(letra >= LETRA_MINIMA, `${rotulo}: the figure's smallest text is ${letra.toFixed(1)} CSS px`);
  }
  verificar(/upside down/.test(f.texto), `${rotulo}: the figure says "${f.texto}"`);
  await pintado(aba);
  await guardartela(aba, nome);
  return letra;
}

// The page from `base`, in full.
async function conferir(motor, nomeEndereco) {
  const base = ENDERECOS[nomeEndereco];
  const rotulo = `${motor.nome}, ${nomeEndereco}`;
  const aba = await abrir(motor, rotulo, base, base + 'index.html');
  const texto = (id) => aba.avaliar((i) => document.getElementById(i).textContent.trim().replace(/\s+/g, ' '), id);
  const prova = await texto('prova');
  if (!verificar(await aba.avaliar(() => document.getElementById('prova').dataset.estado) === 'igual',
                 `${rotulo}: the page says "${prova}"`)) {
    await guardartela(aba, `${motor.nome}-${nomeEndereco}`);
    await aba.conferirpedidos();
    await aba.fechar();
    return;
  }

  // Every pixel of the built picture, against the native picture: the picture as the
  // engine decoded it, drawn on a canvas of the test's.
  const quadro = await aba.avaliar(() => {
    const q = document.getElementById('quadro');
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [q.naturalWidth, q.naturalHeight];
    const contexto = canvas.getContext('2d');
    contexto.drawImage(q, 0, 0);
    return { largura: q.naturalWidth, altura: q.naturalHeight, nitido: getComputedStyle(q).imageRendering,
             pixels: Array.from(contexto.getImageData(0, 0, canvas.width, canvas.height).data),
             papel: q.tagName, nome: q.alt };
  });
  verificar(quadro.largura === LARGURA && quadro.altura === ALTURA,
            `${rotulo}: the picture is ${quadro.largura} × ${quadro.altura}`);
  let erradas = 0;
  for (let p = 0; p < LARGURA * ALTURA && quadro.pixels.length === pixelsNativos.length; p++) {
    const a = quadro.pixels.slice(4 * p, 4 * p + 4).join(',');
    const b = Array.from(pixelsNativos.slice(4 * p, 4 * p + 4)).join(',');
    if (a !== b && ++erradas <= 5) {
      falhas.push(`${rotulo}: pixel (${Math.floor(p / LARGURA)}, ${p % LARGURA}) is ${a}, not ${b}`);
    }
  }
  verificar(quadro.pixels.length === pixelsNativos.length, `${rotulo}: ${quadro.pixels.length / 4} pixels`);
  verificar(erradas === 0, `${rotulo}: ${erradas} pixels differ from the native picture`);
  verificar(quadro.nitido === 'pixelated', `${rotulo}: the picture is enlarged with ${quadro.nitido}`);
  // Said in words too, for a reader that cannot see it.
  verificar(quadro.papel === 'IMG' && /house/.test(quadro.nome) && /upside down/.test(quadro.nome),
            `${rotulo}: the picture says "${quadro.nome}" (${quadro.papel})`);
  const k = await conferirquadrados(aba, rotulo);
  verificar(k >= 2, `${rotulo}: at ${TELAS[0].largura} px the picture is shown at ${k} × its size`);
  const letra = await conferirfigura(aba, rotulo, `${motor.nome}-${nomeEndereco}-figura`);
  await aba.avaliar(() => window.scrollTo(0, 0));

  // What the page says of the built picture, and of the browser's run.
  const soma = await texto('soma');
  verificar(soma === somaNativa, `${rotulo}: the page shows SHA-256 ${soma}`);
  const tamanho = await aba.avaliar(() => document.querySelector('#dados dd').textContent);
  verificar(tamanho === `${bytesNativos.length.toLocaleString('en')} bytes, ${LARGURA} × ${ALTURA} pixels`,
            `${rotulo}: the page shows the size "${tamanho}"`);
  const provaEsperada = new RegExp(`^Your browser ran casa in \\d+\\.\\d ms: ${bytesNativos.length.toLocaleString('en')} ` +
                                   'bytes, the same as the picture above, and the same SHA-256\\.$');
  verificar(provaEsperada.test(prova), `${rotulo}: the page says "${prova}"`);
  const tempo = /in ([\d.]+ ms)/.exec(prova)?.[1];

  // The download: exactly the program's bytes, named casa.ppm.
  const baixado = await aba.baixar('#baixar');
  writeFileSync(path.join(pastaSaida, `baixado-${motor.nome}-${nomeEndereco}.ppm`), baixado.bytes);
  verificar(baixado.nome === 'casa.ppm', `${rotulo}: the download is named ${baixado.nome}`);
  verificar(Buffer.compare(baixado.bytes, bytesNativos) === 0,
            `${rotulo}: the downloaded casa.ppm (${baixado.bytes.length} bytes) is not the native picture`);

  let acessivel = 'axe: no accessibility violation';
  if (motor.pode.axe) await conferiracessibilidade(aba, rotulo);
  await guardartela(aba, `${motor.nome}-${nomeEndereco}`);
  await aba.conferirpedidos();
  await aba.fechar();
  if (!motor.pode.axe && nomeEndereco === 'http') {
    // WebKit's driver runs axe as the page's own script, which the page's policy holds
    // (axe compiles its messages with new Function): axe checks the same page served
    // without its policy, the one meta element that differs.
    const base = `${servidor.endereco}without-policy/`;
    const sem = await abrir(motor, `${rotulo}, without its policy, for axe`, base, base + 'index.html');
    await conferiracessibilidade(sem, rotulo);
    await sem.conferirpedidos();
    await sem.fechar();
    acessivel += ' (the page served without its policy)';
  } else if (!motor.pode.axe) {
    acessivel = 'axe: checked from 127.0.0.1';
  }
  console.log(`${rotulo}: ${erradas === 0 ? 'every' : 'NOT every'} pixel of the built picture is the native picture's, ` +
              `each a ${k} × ${k} square on the screen; SHA-256 ${soma.slice(0, 12)}…; ${tamanho}; ` +
              `the browser's run ${tempo}, the same bytes; ` +
              `download casa.ppm, the same bytes; the figure's text ${letra.toFixed(1)} px and more; ${acessivel}`);
}

// Accessibility, by axe, put into the page by the driver: every violation it finds is a
// failure.
async function conferiracessibilidade(aba, rotulo) {
  const violacoes = await aba.injetar(axe)
    // Without preload, axe reads no file of the page's itself, which the policy forbids.
    .then(() => aba.avaliar(() => axe.run(document, { resultTypes: ['violations'], preload: false })
      .then((r) => r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(' ')})`))))
    .catch((e) => [`axe could not run: ${e.message}`]);
  for (const violacao of violacoes) falhas.push(`${rotulo}: accessibility: ${violacao}`);
}

// Where the browser cannot run the program, the page says why in one plain line, and the
// built picture stays, with the download of the built bytes.
async function conferirerro(motor, variante) {
  const rotulo = `${motor.nome}, ${variante}`;
  const base = `${servidor.endereco}${variante}/`;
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
            FALHAS[variante].esperado.test(estado.texto), `${rotulo}: the page says "${estado.texto}"`);
  verificar(estado.visivel, `${rotulo}: the message is not visible`);
  verificar(estado.imagem, `${rotulo}: the built picture is not shown with the failure`);
  verificar(estado.baixar === 'casa.ppm', `${rotulo}: the download is ${estado.baixar}, not the built casa.ppm`);
  await guardartela(aba, `${motor.nome}-${variante}`);
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${rotulo}: the page says "${estado.texto}"`);
}

// The explorer as it stands, against the model's house for `estado`: the canvas pixel
// for pixel, the counts, the turned corners, the sentences, the switches and the angle,
// and the page's address (`endereco`, unless null). Says whether all held.
async function conferirvariante(aba, rotulo, estado, endereco = enderecode(estado)) {
  const m = modelo(estado);
  // The canvas's pixels by their SHA-256 (the page's address is secure: a file, or
  // 127.0.0.1), and whole only where they differ: a drawing is some 260,000 numbers for
  // the driver to carry.
  const visto = await aba.avaliar(async (esperada) => {
    const $ = (id) => document.getElementById(id);
    const q = $('quadro-variante');
    const dados = q.getContext('2d').getImageData(0, 0, q.width, q.height).data;
    const soma = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', dados)),
                            (b) => b.toString(16).padStart(2, '0')).join('');
    return {
      pixels: soma === esperada ? null : Array.from(dados),
      coloridos: $('coloridos').textContent, diferentes: $('diferentes').textContent,
      amostras: $('amostras').textContent,
      cantos: Array.from($('cantos').tBodies[0].rows, (r) => [Number(r.cells[1].textContent), Number(r.cells[2].textContent)]),
      frases: Array.from(document.querySelectorAll('#frases li'), (li) => li.textContent),
      semFrases: !$('sem-frases').hidden,
      caixas: ['escolha-pi', 'escolha-piso', 'escolha-dupla', 'escolha-recortado'].map((id) => $(id).checked),
      angulo: $('escolha-angulo').value, mostrado: $('valor-angulo').textContent,
      endereco: location.hash.replace(/^#/, ''), desligado: $('escolhas').disabled,
    };
  }, m.soma);
  const antes = falhas.length;
  const nome = `${rotulo}, ${enderecode(estado) || 'the program\'s choices'}`;
  let erradas = 0;
  visto.pixels ||= m.marcas;
  for (let p = 0; p < m.marcas.length && visto.pixels.length === m.marcas.length; p += 4) {
    if (visto.pixels[p] !== m.marcas[p] || visto.pixels[p + 1] !== m.marcas[p + 1] ||
        visto.pixels[p + 2] !== m.marcas[p + 2] || visto.pixels[p + 3] !== 255) {
      if (++erradas <= 3) {
        falhas.push(`${nome}: What if pixel (${Math.floor(p / 4 / LARGURA)}, ${(p / 4) % LARGURA}) is ` +
                    `${visto.pixels.slice(p, p + 4).join(',')}, not ${Array.from(m.marcas.slice(p, p + 4)).join(',')}`);
      }
    }
  }
  verificar(visto.pixels.length === m.marcas.length && erradas === 0,
            `${nome}: ${erradas} of the What if canvas's ${visto.pixels.length / 4} pixels are not the model's`);
  verificar(!visto.desligado, `${nome}: the explorer's choices are disabled`);
  verificar(visto.coloridos === `${m.coloridos}` && visto.diferentes === `${m.diferentes}` &&
            visto.amostras === `${m.amostras}`,
            `${nome}: the explorer counts ${visto.coloridos} coloured, ${visto.diferentes} differing, ` +
            `${visto.amostras} samples; the model ${m.coloridos}, ${m.diferentes}, ${m.amostras}`);
  verificar(JSON.stringify(visto.cantos) === JSON.stringify(m.cantos),
            `${nome}: the explorer's corners are ${JSON.stringify(visto.cantos)}, the model's ${JSON.stringify(m.cantos)}`);
  verificar(JSON.stringify(visto.frases) === JSON.stringify(m.frases) && visto.semFrases === (m.frases.length === 0),
            `${nome}: the explorer says ${JSON.stringify(visto.frases)}, the model ${JSON.stringify(m.frases)}`);
  const caixas = [estado.pi === 'true', estado.pixel === 'floor', estado.t === 'double', estado.address === 'clipped'];
  verificar(JSON.stringify(visto.caixas) === JSON.stringify(caixas) && visto.angulo === (estado.angle || '180') &&
            visto.mostrado === visto.angulo,
            `${nome}: the switches are ${visto.caixas}, the angle ${visto.angulo} (shown ${visto.mostrado})`);
  if (endereco !== null) {
    verificar(visto.endereco === endereco, `${nome}: the address says "${visto.endereco}", not "${endereco}"`);
  }
  return falhas.length === antes;
}

// Each choice switched by the keyboard, alone and together, and the angle moved; then
// back one step with the browser's history.
const PASSOS = [
  { teclas: [['#escolha-pi', ' ']], estado: { pi: 'true' } },
  { teclas: [['#escolha-piso', ' ']], estado: { pi: 'true', pixel: 'floor' } },
  { teclas: [['#escolha-pi', ' ']], estado: { pixel: 'floor' } },
  { teclas: [['#escolha-piso', ' '], ['#escolha-dupla', ' ']], estado: { t: 'double' } },
  { teclas: [['#escolha-dupla', ' '], ['#escolha-recortado', ' ']], estado: { address: 'clipped' } },
  { teclas: [['#escolha-recortado', ' '], ['#escolha-angulo', 'ArrowLeft']], estado: { angle: '179' } },
  { teclas: [['#escolha-angulo', 'ArrowRight'], ['#escolha-angulo', 'ArrowRight']], estado: { angle: '181' } },
  { teclas: [['#escolha-angulo', 'Home']], estado: { angle: '0' } },
  { teclas: [['#escolha-pi', ' '], ['#escolha-piso', ' '], ['#escolha-dupla', ' '], ['#escolha-recortado', ' ']],
    estado: { pi: 'true', pixel: 'floor', t: 'double', address: 'clipped', angle: '0' } },
];
const VOLTA = { pi: 'true', pixel: 'floor', t: 'double', angle: '0' };
// A link to one variant.
const LIGACAO = { pi: 'true', angle: '179' };
const temposVariante = {};

// The address's hash, once it has become `endereco` (a change reaches it a moment after
// the keys).
async function esperarendereco(aba, endereco) {
  for (let vez = 0; vez < 50; vez++) {
    if (await aba.avaliar(() => location.hash.replace(/^#/, '')) === endereco) return;
    await new Promise((pronto) => setTimeout(pronto, 40));
  }
}

// The explorer from `base`: at the program's choices, then PASSOS by the keyboard, the
// back button, and a link to a variant opened anew.
async function conferirexplorador(motor, nomeEndereco) {
  const base = ENDERECOS[nomeEndereco];
  const rotulo = `${motor.nome}, ${nomeEndereco}, What if`;
  const aba = await abrir(motor, rotulo, base, base + 'index.html');
  let certos = await conferirvariante(aba, rotulo, {}) ? 1 : 0;
  for (const passo of PASSOS) {
    for (const [seletor, tecla] of passo.teclas) await aba.teclar(seletor, tecla);
    await esperarendereco(aba, enderecode(passo.estado));
    if (await conferirvariante(aba, `${rotulo}, by the keyboard`, passo.estado)) certos++;
  }
  await aba.avaliar(() => new Promise((pronto) => {
    window.addEventListener('hashchange', () => pronto(), { once: true });
    history.back();
  }));
  if (await conferirvariante(aba, `${rotulo}, after the back button`, VOLTA)) certos++;
  const tempos = await aba.avaliar(() => performance.getEntriesByName('casa:variante').map((e) => e.duration));
  // The first drawing is the page's, at the start; the rest followed a key.
  (temposVariante[motor.nome] ||= []).push(...tempos.slice(1));
  await aba.avaliar(() => document.getElementById('explorador').scrollIntoView());
  await guardartela(aba, `${motor.nome}-${nomeEndereco}-explorador`);
  await aba.conferirpedidos();
  await aba.fechar();

  const ligada = await abrir(motor, `${rotulo}, a link`, base, `${base}index.html#${enderecode(LIGACAO)}`);
  if (await conferirvariante(ligada, `${rotulo}, a link`, LIGACAO)) certos++;
  await ligada.conferirpedidos();
  await ligada.fechar();
  console.log(`${rotulo}: ${certos} of ${PASSOS.length + 3} states pixel for pixel the model's, with its counts, ` +
              `corners and sentences: the program's choices, ${PASSOS.length} by the keyboard, the back button, ` +
              `a link (#${enderecode(LIGACAO)})`);
}

// Links whose address is broken: the program's picture and its choices all the same,
// one plain line saying what was ignored, and nothing of the address taken as markup.
const LIGACOES_QUEBRADAS = [
  { endereco: 'angle=400', diz: /“angle=400” \(the angle is a whole degree from 0 to 359\)/ },
  { endereco: 'pi=<img src=x onerror=alert(1)>', diz: /\(pi is 3\.14 or true\)/ },
  { endereco: `angle=${'9'.repeat(100000)}`, diz: /an address of 100006 characters, too long/ },
  { endereco: 'angle=abc', diz: /“angle=abc” \(the angle is a whole degree/, so: 'chromium' },
  { endereco: 'angle=-1', diz: /“angle=-1” \(the angle is a whole degree/, so: 'chromium' },
  { endereco: 'cor=azul&pi=true', estado: { pi: 'true' }, diz: /“cor=azul” \(not a choice\)/, so: 'chromium' },
  { endereco: 'pi=%3Cb%3Etrue%3C%2Fb%3E', diz: /“pi=%3Cb%3Etrue%3C%2Fb%3E” \(pi is 3\.14 or true\)/, so: 'chromium' },
  { endereco: 'angle=%E0%A4%A', diz: /“angle=%E0%A4%A” \(not readable\)/, so: 'chromium' },
];

async function conferirligacoesquebradas(motor) {
  const vistas = [];
  for (const ligacao of LIGACOES_QUEBRADAS.filter((l) => !l.so || l.so === motor.nome)) {
    const rotulo = `${motor.nome}, the link #${ligacao.endereco.slice(0, 30)}`;
    const aba = await abrir(motor, rotulo, ENDERECOS.http, `${ENDERECOS.http}index.html#${ligacao.endereco}`);
    const visto = await aba.avaliar(() => {
      const aviso = document.getElementById('ignorado');
      const html = document.documentElement.outerHTML;
      return { estado: document.getElementById('prova').dataset.estado, aviso: aviso.textContent,
               avisoVisivel: aviso.getClientRects().length > 0, filhos: aviso.children.length,
               imagens: document.images.length, marcacao: /<img src=x|<b>true/.test(html),
               atributos: document.querySelectorAll('[onerror]').length };
    });
    verificar(visto.estado === 'igual', `${rotulo}: the browser's run does not say it wrote the same bytes`);
    verificar(visto.avisoVisivel && ligacao.diz.test(visto.aviso), `${rotulo}: the page says "${visto.aviso}"`);
    verificar(visto.filhos === 0 && visto.imagens === 2 && !visto.marcacao && visto.atributos === 0,
              `${rotulo}: markup from the address is in the page`);
    await conferirvariante(aba, rotulo, ligacao.estado || {}, null);
    await aba.conferirpedidos();
    await aba.fechar();
    vistas.push(ligacao.endereco.length > 40 ? `#angle=9… (${ligacao.endereco.length} characters)` : `#${ligacao.endereco}`);
  }
  console.log(`${motor.nome}: broken links, each the program's picture and choices, what was ignored said, ` +
              `no markup taken: ${vistas.join(', ')}`);
}

// Every size of TELAS whose ratio the driver can set, each set on the page opened at the
// first, as resizing the window or zooming does: the squares, and the figure.
async function conferirtelas(motor) {
  const aba = await abrir(motor, `${motor.nome}, screens`, ENDERECOS.http, ENDERECOS.http + 'index.html');
  const vistos = [];
  for (const tela of TELAS.filter((t) => motor.pode.razao || t.razao === 1)) {
    const nome = `${tela.largura}x${tela.razao}`;
    const rotulo = `${motor.nome}, ${tela.largura} px at ratio ${tela.razao}`;
    await aba.janela(tela);
    // A window may not be made as narrow as a phone (MiniBrowser's, 447 CSS px at least).
    const largura = await aba.avaliar(() => window.innerWidth);
    if (largura !== tela.largura) {
      vistos.push(`${nome}: not set, the window stays ${largura} px wide`);
      continue;
    }
    const k = await conferirquadrados(aba, rotulo);
    await guardartela(aba, `${motor.nome}-tela-${nome}`);
    const letra = await conferirfigura(aba, rotulo, `${motor.nome}-tela-${nome}-figura`);
    // The explorer's picture, in the same squares.
    const kExplorador = await conferirquadrados(aba, `${rotulo}, What if`,
                                                { quadro: 'quadro-variante', pixels: modelo({}).marcas });
    verificar(kExplorador === k, `${rotulo}: the What if picture's squares are ${kExplorador}, the program's ${k}`);
    await guardartela(aba, `${motor.nome}-tela-${nome}-explorador`);
    vistos.push(`${nome}: ${k}, ${letra.toFixed(1)} px`);
  }
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${motor.nome}: whole squares, the program's and What if's, and the figure whole, at each screen (CSS px x ratio: screen px ` +
              `a picture pixel, the figure's smallest text): ${vistos.join('; ')}`);
}

// The picture on the screen, from navigation: the mark casa:visto, which the watch sets
// on both pages; and for casa's page, the browser's proof done: the mark casa:prova.
async function marcaquadro(motor, endereco, marcas = ['casa:visto']) {
  const aba = await motor.abrir(endereco, TELAS[0]);
  let quando = null;
  for (let vez = 0; vez < 300 && quando === null; vez++) {
    quando = await aba.avaliar((nomes) => {
      const vistas = nomes.map((n) => performance.getEntriesByName(n)[0]);
      return vistas.every(Boolean) ? vistas.map((m) => m.startTime) : null;
    }, marcas);
    if (quando === null) await new Promise((pronto) => setTimeout(pronto, 20));
  }
  await aba.fechar();
  return quando;
}

// The page against the PNG page, CARGAS loads of each, one after the other, from
// 127.0.0.1 and from a file: the medians and their ratio, printed and held to
// RAZAO_PNG; and the time to the browser's proof, printed.
async function conferirtempo(motor) {
  const linhas = [];
  for (const [nome, casa, png] of [['http', `${servidor.endereco}time-watched/index.html`, `${servidor.endereco}png/index.html`],
                                   ['file', `${pathToFileURL(pastaVigiada).href}/index.html`,
                                    `${pathToFileURL(pastaPng).href}/index.html`]]) {
    const tempos = { casa: [], png: [], prova: [] };
    for (let carga = 0; carga < CARGAS; carga++) {
      const [quadro, prova] = await marcaquadro(motor, casa, ['casa:visto', 'casa:prova']) || [null, null];
      tempos.casa.push(quadro);
      tempos.prova.push(prova);
      tempos.png.push((await marcaquadro(motor, png) || [null])[0]);
    }
    if (!verificar(tempos.casa.every((t) => t !== null) && tempos.png.every((t) => t !== null),
                   `${motor.nome}, ${nome}: a load never showed its picture, or never ended its proof`)) continue;
    const razao = mediana(tempos.casa) / mediana(tempos.png);
    const alem = mediana(tempos.casa) - mediana(tempos.png);
    linhas.push(`${nome} ${mediana(tempos.casa).toFixed(1)} ms against ${mediana(tempos.png).toFixed(1)} ms, ` +
                `${razao.toFixed(2)} ×; the browser's proof at ${mediana(tempos.prova).toFixed(1)} ms`);
    verificar(alem <= LIMITE_ALEM_MS, `${motor.nome}, ${nome}: the picture is on the screen ${alem.toFixed(0)} ms after ` +
              `the PNG page's, above ${LIMITE_ALEM_MS} ms (each: ${tempos.casa.map((t) => t.toFixed(0))}; ` +
              `the PNG page: ${tempos.png.map((t) => t.toFixed(0))})`);
  }
  console.log(`${motor.nome}: from navigation to the picture ready, against a PNG of it (medians of ${CARGAS} ` +
              `alternated loads of each): ${linhas.join('; ')}`);
}

// Nothing moves once drawn: each frame from the first, where the picture's frame, what
// is said of it and the section below it stood, against where they stand at the end;
// and, where the engine reports them (Chromium), the layout shifts it counted. At the
// first screen, and, where the driver sets the ratio, at one whose ratio is not whole.
// The picture is a data: address, which WebKit decodes away from the page's thread: on a
// machine whose every processor is busy, its first frame may come before it. Where the
// picture's absence is all that is wrong, the page is loaded again, up to
// CARGAS_LAYOUT times in all, and how many it took is said; what moves fails at once.
const CARGAS_LAYOUT = 3;
async function conferirestabilidade(motor, janela) {
  const rotulo = `${motor.nome}, layout, ${janela.largura}x${janela.razao}`;
  for (let carga = 1; ; carga++) {
    const visto = await verlayout(motor, janela, rotulo);
    if (visto.movidos.length === 0 && visto.sem.length > 0 && carga < CARGAS_LAYOUT) continue;
    verificar(visto.movidos.length === 0,
              `${rotulo}: not as it ends, from the first frame on: ${[...new Set(visto.movidos)].slice(0, 5).join('; ')}`);
    verificar(visto.sem.length === 0, `${rotulo}: the picture not there in frames ${visto.sem.join(', ')} of ` +
              `${visto.corpo}, in each of ${carga} loads`);
    if (visto.deslocamento !== null) {
      verificar(visto.deslocamento === 0, `${rotulo}: cumulative layout shift ${visto.deslocamento}`);
    }
    console.log(`${rotulo}: the picture ${visto.sem.length === 0 ? 'there' : 'NOT there'} in the first frame` +
                `${carga > 1 ? ` of load ${carga} (not in the first frames of the ${carga - 1} before)` : ''}; ` +
                `its frame, what is said of it and the section below ${visto.movidos.length === 0 ? 'stood still' : 'MOVED'} ` +
                `over ${visto.corpo} frames from the first, ${visto.semScript} of them before the page's script ran` +
                (visto.deslocamento === null ? '' : `; cumulative layout shift ${visto.deslocamento}`));
    return;
  }
}

// One load of the watched page: what moved, the frames without the picture, and how
// many frames there were from the first with the body, and before the page's script.
async function verlayout(motor, janela, rotulo) {
  const base = `${servidor.endereco}layout-watched/`;
  const aba = await abrir(motor, rotulo, base, `${base}index.html`, janela);
  const visto = await aba.avaliar(() => new Promise((pronto) => {
    const onde = (id) => document.getElementById(id).getBoundingClientRect().top + scrollY;
    const fim = { moldura: onde('moldura'), dados: onde('dados'), prova: onde('prova'), porque: onde('porque'),
                  lado: document.getElementById('moldura').getBoundingClientRect().width };
    const resultado = { fim, quadros: window.casaPosicoes, deslocamento: null };
    if (!('PerformanceObserver' in window) ||
        !(PerformanceObserver.supportedEntryTypes || []).includes('layout-shift')) {
      pronto(resultado);
      return;
    }
    let soma = 0;
    new PerformanceObserver((lista) => {
      for (const e of lista.getEntries()) if (!e.hadRecentInput) soma += e.value;
    }).observe({ type: 'layout-shift', buffered: true });
    setTimeout(() => pronto({ ...resultado, deslocamento: soma }), 200);
  }));
  await aba.conferirpedidos();
  await aba.fechar();
  // From the first frame that has the picture's place, before which nothing of the body
  // was laid out: the picture decoded, its frame at its final size, and nothing where
  // it will not stay, in the frames painted before the page's script ran as in those
  // after. Without such a frame, the pause did not show what it is for. An engine may
  // paint a page it has parsed only in part: what it has not parsed yet is not there,
  // and moves nothing when it comes.
  if (process.env.CASA_QUADROS) console.log(JSON.stringify(visto.quadros), JSON.stringify(visto.fim));
  const corpo = visto.quadros.slice(Math.max(visto.quadros.findIndex((q) => q.moldura !== null), 0));
  const semScript = corpo.filter((q) => !q.script).length;
  verificar(semScript > 0, `${rotulo}: no frame was painted before the page's script ran, in ${PAUSA_MS} ms`);
  const movidos = corpo.length === 0 ? ['no frame'] : [];
  const sem = [];
  corpo.forEach((quadro, n) => {
    if (!quadro.imagem) sem.push(n + 1);
    for (const [id, valor] of Object.entries(visto.fim)) {
      if (quadro[id] === null || Math.abs(quadro[id] - valor) <= 0.5) continue;
      movidos.push(id === 'lado' ? `the frame ${quadro[id].toFixed(1)} px wide, then ${valor.toFixed(1)}`
                                 : `#${id} at ${quadro[id].toFixed(1)}, then ${valor.toFixed(1)}`);
    }
  });
  return { movidos, sem, corpo: corpo.length, semScript, deslocamento: visto.deslocamento };
}

// The page built with one pixel of its picture changed: the browser's run must find it,
// show its own picture in place of the built one, mark the pixel and say so.
async function conferirtrocada(motor) {
  const rotulo = `${motor.nome}, a page built with a wrong picture`;
  const base = `${servidor.endereco}wrong-picture/`;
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
  verificar(visto.marcas !== null && visto.marcas.every((v, i) => v === marcada[i]),
            `${rotulo}: the marks are not the browser's picture with pixel (0, 0) marked`);
  if (visto.quadro !== null) await conferirquadrados(aba, `${rotulo}, the browser's picture`);
  if (visto.marcas !== null) {
    await conferirquadrados(aba, `${rotulo}, the marks`, { quadro: 'quadro-diferencas', pixels: marcada });
  }
  const baixado = await aba.baixar('#baixar');
  verificar(Buffer.compare(baixado.bytes, bytesNativos) === 0, `${rotulo}: the download is not what the browser wrote`);
  await aba.avaliar(() => window.scrollTo(0, 0));
  await guardartela(aba, `${motor.nome}-wrong-picture`);
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${rotulo}: the browser's picture shown in its place, pixel (0, 0) marked, the download the browser's ` +
              `bytes; the page says "${visto.texto.slice(0, 90)}…"`);
}

// JavaScript off: the built picture in whole squares, the figure, the built casa.ppm to
// download, and a line saying that this browser did not run casa.
async function conferirsemscript(motor) {
  const rotulo = `${motor.nome}, JavaScript off`;
  const rotulos = [];
  for (const [nome, base] of Object.entries(ENDERECOS)) {
    const aba = await motor.abrir(`${base}index.html`, TELAS[0], { semScript: true });
    aba.semScript = true;
    const visto = await aba.avaliar(() => {
      const q = document.getElementById('quadro');
      return { imagem: q.complete && q.naturalWidth > 0, prova: document.getElementById('prova').textContent,
               baixar: document.getElementById('baixar').getAttribute('href'),
               scripts: performance.getEntriesByType('resource').filter((e) => e.name.endsWith('.js')).length };
    });
    verificar(visto.imagem, `${rotulo}, ${nome}: no picture`);
    verificar(/has not run casa/.test(visto.prova), `${rotulo}, ${nome}: the page says "${visto.prova}"`);
    verificar(visto.scripts === 0, `${rotulo}, ${nome}: ${visto.scripts} scripts loaded`);
    const k = await conferirquadrados(aba, `${rotulo}, ${nome}`);
    const letra = await conferirfigura(aba, `${rotulo}, ${nome}`, `${motor.nome}-sem-script-${nome}-figura`);
    await aba.avaliar(() => window.scrollTo(0, 0));
    await guardartela(aba, `${motor.nome}-sem-script-${nome}`);
    const baixado = await aba.baixar('#baixar');
    verificar(baixado.nome === 'casa.ppm' && Buffer.compare(baixado.bytes, bytesNativos) === 0,
              `${rotulo}, ${nome}: the download is ${baixado.nome}, ${baixado.bytes.length} bytes, not the native picture`);
    await aba.fechar();
    rotulos.push(`${nome}: ${k} × ${k} squares, the figure's text ${letra.toFixed(1)} px and more, casa.ppm the native bytes`);
  }
  console.log(`${rotulo}: the built picture, the figure and casa.ppm; the page says the browser did not run casa; ` +
              `${rotulos.join('; ')}`);
}

// What the first paint needs: the page and its stylesheet, and the built casa.ppm beside
// them, the native picture.
const primeira = statSync(path.join(pastaPagina, 'index.html')).size;
verificar(primeira <= PRIMEIRA_PINTURA,
          `index.html, stylesheet and all, is ${primeira} bytes, more than the ${PRIMEIRA_PINTURA} the first paint may need`);
verificar(Buffer.compare(readFileSync(path.join(pastaPagina, 'casa.ppm')), bytesNativos) === 0,
          'the page\'s casa.ppm is not the native picture');
console.log(`the first paint needs ${primeira.toLocaleString('en')} bytes (index.html, its stylesheet in it), ` +
            `at most ${PRIMEIRA_PINTURA.toLocaleString('en')}; the page's casa.ppm is the native picture`);

const provados = [];
try {
  for (const nome of navegadores) {
    const { iniciar } = await import(`./motores/${nome}.mjs`);
    const motor = await iniciar({ proxy: servidor.proxy });
    const antes = falhas.length;
    console.log(`\n${motor.versao}`);
    try {
      if (quer('pagina')) for (const endereco of Object.keys(ENDERECOS)) await conferir(motor, endereco);
      if (quer('explorador')) for (const endereco of Object.keys(ENDERECOS)) await conferirexplorador(motor, endereco);
      if (!liberacao && quer('ligacoes')) await conferirligacoesquebradas(motor);
      if (quer('falhas')) for (const variante of Object.keys(FALHAS)) await conferirerro(motor, variante);
      if (pastaTrocada && quer('trocada')) await conferirtrocada(motor);
      if (motor.pode.semScript && quer('semscript')) await conferirsemscript(motor);
      if (!liberacao && quer('telas')) await conferirtelas(motor);
      if (!liberacao && quer('estabilidade')) {
        for (const janela of motor.pode.razao ? [TELAS[0], TELAS[4]] : [TELAS[0]]) await conferirestabilidade(motor, janela);
      }
      if (!liberacao && quer('tempo')) await conferirtempo(motor);
      // The engine's console, where its driver does not watch it.
      if (motor.console) {
        for (const [endereco, base] of Object.entries(ENDERECOS)) {
          const linhas = await motor.console(base + 'index.html', 3);
          for (const linha of linhas) falhas.push(`${motor.nome}, ${endereco}: ${linha}`);
          console.log(`${motor.nome}, ${endereco}: ${linhas.length} errors on the console of a MiniBrowser without the driver`);
        }
      }
    } finally {
      await motor.encerrar();
    }
    const tempos = temposVariante[motor.nome] || [];
    if (tempos.length > 0) {
      console.log(`${motor.nome}: What if, from a key to the new picture on the canvas: median ${mediana(tempos).toFixed(1)} ms, ` +
                  `${Math.min(...tempos).toFixed(1)} to ${Math.max(...tempos).toFixed(1)} ms over ${tempos.length} changes`);
    }
    if (falhas.length === antes) provados.push(motor.versao);
    console.log(`${motor.versao}: ${falhas.length === antes ? 'every pixel, every check' : 'FAILED'}`);
  }
} finally {
  await servidor.fechar();
}

if (falhas.length > 0) {
  for (const falha of falhas) console.error(`page: ${falha}`);
  process.exit(1);
}
console.log(`\nthe page, from 127.0.0.1 and from file://, every pixel the native picture's, in: ${provados.join('; ')}` +
            `\nscreenshots in ${pastaSaida}`);
