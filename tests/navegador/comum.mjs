// What the parts of the page test share: the test's arguments, its list of failures,
// the native picture it holds the page to, the screens, the server and the page's two
// addresses, and the steps every part takes: open the page and wait for its run, take a
// screenshot, wait for a paint, check the squares on the screen, check the figure.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { PNG } from 'pngjs';

const argumentos = process.argv.slice(2);
export const liberacao = argumentos.includes('--release');
const indiceTrocada = argumentos.indexOf('--trocada');
export const pastaTrocada = indiceTrocada >= 0 && argumentos[indiceTrocada + 1] ? path.resolve(argumentos[indiceTrocada + 1]) : null;
export const [pastaPagina, nativa, pastaSaida] = argumentos
  .filter((a, i) => a !== '--release' && (indiceTrocada < 0 || (i !== indiceTrocada && i !== indiceTrocada + 1)))
  .map((p) => path.resolve(p));
if (!pastaSaida || (indiceTrocada >= 0 && !pastaTrocada)) {
  console.error('usage: node tests/navegador/pagina.mjs PAGE_FOLDER NATIVE.ppm OUTPUT_FOLDER [--release] ' +
                '[--trocada WRONG_PAGE_FOLDER]');
  process.exit(2);
}
mkdirSync(pastaSaida, { recursive: true });

export const falhas = [];
export function verificar(condicao, mensagem) {
  if (!condicao) falhas.push(mensagem);
  return condicao;
}
export { mediana } from './estatistica.mjs';

// The sizes of common screens, in CSS pixels and device pixels per CSS pixel, at which
// the squares are checked where the driver sets the ratio: a desktop window, phones,
// a laptop at 125 %, and the narrowest phones.
export const TELAS = [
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

// The native picture: its bytes, its sum, and its pixels as RGBA, read here on their
// own from the text, as the page must read them.
export const bytesNativos = readFileSync(nativa);
export const somaNativa = createHash('sha256').update(bytesNativos).digest('hex');
const valores = bytesNativos.toString('latin1').split(/\s+/).filter(Boolean);
export const [LARGURA, ALTURA] = [Number(valores[1]), Number(valores[2])];
export const pixelsNativos = new Uint8Array(4 * LARGURA * ALTURA);
for (let p = 0; p < LARGURA * ALTURA; p++) {
  for (let c = 0; c < 3; c++) pixelsNativos[4 * p + c] = Number(valores[4 + 3 * p + c]);
  pixelsNativos[4 * p + 3] = 255;
}

// The server (servidor.mjs) and the page's two addresses, from 127.0.0.1 and from its
// folder: set by the runner once the server, with every part's versions of the page, is up.
export const contexto = { servidor: null, enderecos: null };
export function usarservidor(servidor) {
  contexto.servidor = servidor;
  contexto.enderecos = { http: servidor.endereco, file: `${pathToFileURL(pastaPagina).href}/` };
}

// Opens `endereco` in the engine and waits for the page to say how the run went. Every
// request outside `base`, console error and uncaught exception that anything sees is a
// failure: the driver's own events where it has them, the server (the browser's proxy,
// for every http request), and the page's own list of what it loaded.
export async function abrir(motor, rotulo, base, endereco, janela = TELAS[0], opcoes = {}) {
  const antes = contexto.servidor.fora.length;
  const aba = await motor.abrir(endereco, janela, opcoes);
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
    const fora = [...aba.pedidos(), ...carregados, ...(motor.pode.pedidos ? [] : contexto.servidor.fora.slice(antes))]
      // A data: address asks nobody for anything: Firefox reports one of its own, a font
      // for the explorer's form controls.
      .filter((url) => !url.startsWith(base) && !url.startsWith('blob:') && !url.startsWith('data:'));
    for (const url of new Set(fora)) falhas.push(`${rotulo}: asked for ${url}, outside the page's folder`);
    for (const problema of aba.problemas()) falhas.push(`${rotulo}: ${problema}`);
  };
  return aba;
}

export async function guardartela(aba, nome) {
  writeFileSync(path.join(pastaSaida, `${nome}.png`), await aba.capturar());
}

// Two frames painted, so that what was just changed is on the screen. With JavaScript
// off the page runs no callback, not even the test's: a tenth of a second then.
export async function pintado(aba) {
  if (aba.semScript) await new Promise((pronto) => setTimeout(pronto, 100));
  else await aba.avaliar(() => new Promise((pronto) => requestAnimationFrame(() => requestAnimationFrame(pronto))));
}

// The canvas `id` scrolled into view by whole CSS pixels that are also whole screen pixels
// (a multiple of 4 at ratio 1.25, of 8 at 2.625), as a wheel's steps are; the program's
// picture, to the top of the page. Returns its box in CSS pixels of the window, the
// screen's ratio and the column's width.
export async function mostrarquadro(aba, id) {
  return aba.avaliar((i) => {
    const razao = devicePixelRatio;
    let passo = 1;
    while (passo < 64 && Math.abs(passo * razao - Math.round(passo * razao)) > 1e-6) passo++;
    const topo = document.getElementById(i).getBoundingClientRect().top + window.scrollY;
    window.scrollTo(0, i === 'quadro' ? 0 : Math.floor(Math.max(0, topo - 16) / passo) * passo);
    const caixa = document.getElementById(i).getBoundingClientRect();
    return { x: caixa.left, y: caixa.top, lado: caixa.width, razao, coluna: document.getElementById('imagem').clientWidth };
  }, id);
}

// On the screen, at the window's size and ratio: each picture pixel is a uniform k × k
// block of screen pixels of its colour, k whole and the largest that fits the column,
// and the canvas starts on a screen pixel. Returns k. The program's picture, at the top
// of the page; or, with `quadro` and `pixels`, another canvas of the page, scrolled into
// view by whole screen pixels.
export async function conferirquadrados(aba, rotulo, { quadro = 'quadro', pixels = pixelsNativos } = {}) {
  await mostrarquadro(aba, quadro);
  await pintado(aba);
  const q = await mostrarquadro(aba, quadro);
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

// The figure of why the house is upside down: none of its text may be shown smaller.
const LETRA_MINIMA = 12;
// The figure below the picture, from the page's folder: shown whole, within the column,
// none of its text under LETRA_MINIMA CSS pixels; a screenshot of it is kept as `nome`.
// The size of its text is read from the file itself: the smallest font-size in it, in
// the units of its viewBox.
const figura = readFileSync(path.join(pastaPagina, 'figura.svg'), 'utf8');
const larguraFigura = Number(/viewBox="0 0 ([\d.]+) /.exec(figura)[1]);
const letraFigura = Math.min(...[...figura.matchAll(/font-size="([\d.]+)"/g)].map((m) => Number(m[1])));
export async function conferirfigura(aba, rotulo, nome) {
  // The figure loads when it reaches the screen; with JavaScript off, at once.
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

