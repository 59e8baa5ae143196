// Lays out the web page in a folder, from casa.wasm and what it wrote when it ran here:
//
//   node web/montar.mjs casa.wasm explorador.wasm docs/figura.svg FOLDER ESBUILD_FOLDER [--pixel-trocado]
//
// casa.wasm is run once, under Node.js's WASI, and its picture goes into the page three
// ways: as a PNG in index.html (a data: address, so that the first frame shows it with no
// request and no script), as casa.ppm beside it (the download, with or without
// JavaScript), and as its size and SHA-256 in the text. The explorer's model,
// explorador.wasm, gives its table of choices: the explorer's switches and sliders in
// index.html and their labels are made from it.
//
// The page's scripts are ES modules, bundled by esbuild (installed in ESBUILD_FOLDER by
// npm ci, from web/package-lock.json), each entry into one classic script, minified,
// since a page opened from a file may not load a module script:
//   cabeca.mjs   the head's script, in the page;
//   inicio.mjs   the body's script, in the page, the last thing of the first paint;
//   programa.mjs programa.js, with source map, which starts the worker, trabalho.mjs,
//                bundled first and handed to it as text;
//   explorador.mjs explorador.js, with source map.
// What the build alone has, a module imports by a name of its own: casa:programa and
// casa:construida (casa.wasm and the built picture, gzip'd, as base64), casa:trabalho
// (the worker's script) and casa:explorador (explorador.wasm, as base64). The stylesheet,
// minified, is in the page too; the page's policy lets each script and the stylesheet in
// by its SHA-256, taken from the bytes written.
//
// --pixel-trocado builds the page for the test of a wrong picture: the built picture has
// one pixel changed, which the browser's run must find.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync, gzipSync } from 'node:zlib';
import { criarmodelo } from './modelo.mjs';
import { codificarpng } from './png.mjs';
import { lerppm } from './ppm.mjs';

const FONTE = path.dirname(fileURLToPath(import.meta.url));
const RAIZ = path.dirname(FONTE);
const argumentos = process.argv.slice(2);
const trocado = argumentos.includes('--pixel-trocado');
const [wasm, explorador, figura, pastaDada, pastaEsbuild] = argumentos.filter((a) => !a.startsWith('--'));
if (!pastaEsbuild) {
  console.error('usage: node web/montar.mjs casa.wasm explorador.wasm figura.svg FOLDER ESBUILD_FOLDER [--pixel-trocado]');
  process.exit(2);
}
const falhar = (mensagem) => {
  console.error(`montar: ${mensagem}`);
  process.exit(1);
};
// The page's folder as a full path: esbuild takes a relative one from the tree's root.
const pasta = path.resolve(pastaDada);
const esbuild = createRequire(path.join(path.resolve(pastaEsbuild), 'package.json'))('esbuild');
const ler = (nome) => readFileSync(path.join(FONTE, nome), 'utf8');
const base64 = (bytes) => Buffer.from(bytes).toString('base64');
const sha256 = (texto) => createHash('sha256').update(texto).digest('base64');
// gzip with no name or time in it, so that two builds are the same bytes.
const comprimido = (bytes) => gzipSync(bytes, { level: 9 });

// The picture, as casa writes it here: status 0, nothing on standard error.
const execucao = spawnSync(process.execPath, [path.join(RAIZ, 'emuladores', 'wasi'), wasm],
                           { maxBuffer: 1 << 24 });
if (execucao.status !== 0 || execucao.stderr.length > 0) {
  falhar(`${wasm} exited with ${execucao.status} and said: ${execucao.stderr || execucao.error}`);
}
let ppm = execucao.stdout;
if (trocado) {
  // The first pixel's line, black made a blue too dark to see (or any other colour
  // black): the text keeps its form, one pixel a line after the three lines of the
  // header, and from black, its length, so that only its bytes tell it apart.
  const linhas = ppm.toString('latin1').split('\n');
  linhas[3] = linhas[3] === '0\t0\t0' ? '0\t0\t9' : '0\t0\t0';
  ppm = Buffer.from(linhas.join('\n'), 'latin1');
}
// The page's own reader of the text reads it here too.
const { largura, altura, rgba } = lerppm(ppm);
const soma = createHash('sha256').update(ppm).digest('hex');
const png = codificarpng(largura, altura, rgba, deflateSync);

// The explorer's model gives its table of choices: each switch or slider of the page,
// its label and its key in the address, and the number of turned corners.
const bytesExplorador = readFileSync(explorador);
const instancia = new WebAssembly.Instance(new WebAssembly.Module(bytesExplorador), {});
instancia.exports._initialize();
const tabela = criarmodelo(instancia).tabela();
const marcacao = (texto) => texto.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
const controles = tabela.escolhas.flatMap((e) => (e.palavras
  ? [`<label><input type="checkbox" role="switch" id="escolha-${e.nome}"> ${marcacao(e.rotulo)}</label>`]
  : [`<p><label for="escolha-${e.nome}">${marcacao(e.rotulo)}</label>: ` +
     `<output id="valor-${e.nome}" for="escolha-${e.nome}">${e.programa}</output>${marcacao(e.unidade)}</p>`,
     `<input type="range" id="escolha-${e.nome}" min="${e.minimo}" max="${e.maximo}" step="1" value="${e.programa}">`]));
const cantos = Array.from({ length: tabela.cantos },
                          (_, c) => `<tr><th scope="row">${c + 1}</th><td></td><td></td></tr>`);
const NUMEROS = ['no', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten'];

// The scripts. Every bundle is made the same way, in memory; `dados` are the modules that
// only the build has, by name, each with esbuild's loader for it. A bundle named `nome`
// is a script of the page's folder, with its source map beside it.
// The target is the oldest browsers that run the page's proof (the changelog names them):
// esbuild writes no syntax they lack.
const COMUM = { bundle: true, format: 'iife', minify: true, charset: 'utf8', legalComments: 'none', write: false,
                absWorkingDir: RAIZ, logLevel: 'error', target: ['chrome80', 'edge80', 'firefox113', 'safari16.4'] };
async function empacotar(entrada, { dados = {}, nome = null } = {}) {
  const daconstrucao = {
    name: 'casa',
    setup(construcao) {
      construcao.onResolve({ filter: /^casa:/ }, ({ path: modulo }) => {
        if (!(modulo in dados)) falhar(`${entrada} imports ${modulo}, which the build does not give it`);
        return { path: modulo.slice('casa:'.length), namespace: 'casa' };
      });
      construcao.onLoad({ filter: /.*/, namespace: 'casa' }, ({ path: modulo }) => dados[`casa:${modulo}`]);
    },
  };
  const { outputFiles } = await esbuild.build({
    ...COMUM, entryPoints: [path.join(FONTE, entrada)], plugins: [daconstrucao],
    outfile: path.join(pasta, nome ?? entrada.replace(/\.mjs$/, '.js')), sourcemap: nome ? 'linked' : false,
  });
  const codigo = outputFiles.find((f) => f.path.endsWith('.js')).text;
  if (!nome) return { codigo };
  // The map names each module by its path in the tree, the same wherever it is built,
  // and holds the text of each but those of the build's own data.
  const mapa = JSON.parse(outputFiles.find((f) => f.path.endsWith('.map')).text);
  mapa.sources = mapa.sources.map((fonte) => (fonte.startsWith('casa:')
    ? fonte : path.relative(RAIZ, path.resolve(pasta, fonte)).split(path.sep).join('/')));
  mapa.sourcesContent = mapa.sourcesContent.map((texto, i) => (mapa.sources[i].startsWith('casa:') ? null : texto));
  return { codigo, mapa: `${JSON.stringify(mapa)}\n` };
}
// A script that stands in the page, with its SHA-256 for the page's policy.
async function embutido(entrada) {
  const { codigo } = await empacotar(entrada);
  if (codigo.includes('</script')) falhar(`${entrada} holds </script, which would end it in the page`);
  return { codigo: codigo.trimEnd(), soma: sha256(codigo.trimEnd()) };
}

const trabalho = await empacotar('trabalho.mjs');
const programa = await empacotar('programa.mjs', {
  nome: 'programa.js',
  dados: {
    'casa:programa': { contents: comprimido(readFileSync(wasm)), loader: 'base64' },
    'casa:construida': { contents: comprimido(ppm), loader: 'base64' },
    'casa:trabalho': { contents: trabalho.codigo, loader: 'text' },
  },
});
const scriptExplorador = await empacotar('explorador.mjs', {
  nome: 'explorador.js',
  dados: { 'casa:explorador': { contents: bytesExplorador, loader: 'base64' } },
});
const cabeca = await embutido('cabeca.mjs');
const inicio = await embutido('inicio.mjs');
// The stylesheet, in the page too: a stylesheet of its own would be a request more
// before the first paint.
const { code: estilo } = await esbuild.transform(ler('estilo.css'), { loader: 'css', minify: true, charset: 'utf8',
                                                                        legalComments: 'none' });
if (estilo.includes('</style')) falhar('estilo.css holds </style, which would end it in the page');

// The page goes without the comments and the indents of its source, as its scripts and
// stylesheet do: a line's end is as much whitespace as its indent, and the first paint
// waits for every byte.
let html = ler('index.html').replace(/ *<!--[\s\S]*?-->\n?/g, '').replace(/\n[ \t]+/g, '\n');
for (const [nome, linhas] of [['ESCOLHAS', controles], ['CANTOS', cantos]]) {
  html = html.replace(new RegExp(`^@${nome}@$`, 'm'), () => linhas.join('\n'));
}
// "Why upside down" is the README's paragraph under the same heading: one text for both.
const porque = /^## Why upside down\n\n([^\n][\s\S]*?)\n\n/m.exec(readFileSync(path.join(RAIZ, 'README.md'), 'utf8'));
if (!porque) falhar('README.md has no paragraph under "## Why upside down"');
if (/[`*_[\]<>]/.test(porque[1])) falhar('README.md\'s "Why upside down" holds markup that the page does not read');
const trocas = {
  PORQUE: porque[1],
  QUANTAS_ESCOLHAS: NUMEROS[tabela.escolhas.length] || `${tabela.escolhas.length}`,
  IMAGEM: `data:image/png;base64,${base64(png)}`,
  LARGURA: `${largura}`,
  ALTURA: `${altura}`,
  TAMANHO: ppm.length.toLocaleString('en'),
  SOMA: soma,
  CABECA: cabeca.codigo,
  SOMA_CABECA: cabeca.soma,
  INICIO: inicio.codigo,
  SOMA_INICIO: inicio.soma,
  ESTILO: estilo.trimEnd(),
  SOMA_ESTILO: sha256(estilo.trimEnd()),
};
// The figure's size, from the figure itself, so that its place is held before it loads.
const tamanhoFigura = /width="(\d+)" height="(\d+)"/.exec(readFileSync(figura, 'utf8').slice(0, 512));
if (!tamanhoFigura) falhar(`${figura} states no width and height`);
[, trocas.LARGURA_FIGURA, trocas.ALTURA_FIGURA] = tamanhoFigura;
html = html.replace(/@([A-Z_]+)@/g, (texto, nome) => (nome in trocas ? trocas[nome] : falhar(`index.html names @${nome}@`)));

mkdirSync(pasta, { recursive: true });
writeFileSync(path.join(pasta, 'index.html'), html);
writeFileSync(path.join(pasta, 'casa.ppm'), ppm);
for (const [nome, { codigo, mapa }] of [['programa.js', programa], ['explorador.js', scriptExplorador]]) {
  writeFileSync(path.join(pasta, nome), codigo);
  writeFileSync(path.join(pasta, `${nome}.map`), mapa);
}
for (const arquivo of [path.join(FONTE, 'icone.svg'), figura]) {
  copyFileSync(arquivo, path.join(pasta, path.basename(arquivo)));
}
