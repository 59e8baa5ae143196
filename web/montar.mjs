// Lays out the web page in a folder, from casa.wasm and what it wrote when it ran here:
//
//   node web/montar.mjs casa.wasm explorador.wasm docs/figura.svg FOLDER [--pixel-trocado]
//
// casa.wasm is run once, under Node.js's WASI, and its picture goes into the page three
// ways: as a PNG in index.html (a data: address, so that the first frame shows it with no
// request and no script), as casa.ppm beside it (the download, with or without
// JavaScript), and as its size and SHA-256 in the text. programa.js holds casa.wasm and
// those same bytes, gzip'd, as base64, with the code that runs the program in a worker,
// once the picture is on the screen, and holds what the browser wrote to them.
// explorador.js holds explorador.wasm, and the model's table of choices, which the module
// gives here: the explorer's switches and sliders in index.html, their labels, and the
// address's keys are made from it. The page's stylesheet and its two scripts,
// razao.js and quadro.js, are in the page, each let in by its SHA-256 in the page's
// policy.
//
// --pixel-trocado builds the page for the test of a wrong picture: the built picture has
// one pixel changed, which the browser's run must find.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';
import { deflateSync, gzipSync } from 'node:zlib';
import { codificarpng } from './png.mjs';

const FONTE = path.dirname(fileURLToPath(import.meta.url));
const argumentos = process.argv.slice(2);
const trocado = argumentos.includes('--pixel-trocado');
const [wasm, explorador, figura, pasta] = argumentos.filter((a) => !a.startsWith('--'));
if (!pasta) {
  console.error('usage: node web/montar.mjs casa.wasm explorador.wasm figura.svg FOLDER [--pixel-trocado]');
  process.exit(2);
}
const falhar = (mensagem) => {
  console.error(`montar: ${mensagem}`);
  process.exit(1);
};
const ler = (nome) => readFileSync(path.join(FONTE, nome), 'utf8');
const base64 = (bytes) => Buffer.from(bytes).toString('base64');
// gzip with no name or time in it, so that two builds are the same bytes.
const comprimido = (bytes) => base64(gzipSync(bytes, { level: 9 }));

// The picture, as casa writes it here: status 0, nothing on standard error.
const execucao = spawnSync(process.execPath, [path.join(FONTE, '..', 'emuladores', 'wasi'), wasm],
                           { maxBuffer: 1 << 24 });
if (execucao.status !== 0 || execucao.stderr.length > 0) {
  falhar(`${wasm} exited with ${execucao.status} and said: ${execucao.stderr || execucao.error}`);
}
let ppm = execucao.stdout;

// The page's own reader of the text reads it here too.
const leitor = vm.createContext({});
vm.runInContext(ler('ppm.js'), leitor);
if (trocado) {
  // The first pixel's line, black made a blue too dark to see (or any other colour
  // black): the text keeps its form, one pixel a line after the three lines of the
  // header, and from black, its length, so that only its bytes tell it apart.
  const linhas = ppm.toString('latin1').split('\n');
  linhas[3] = linhas[3] === '0\t0\t0' ? '0\t0\t9' : '0\t0\t0';
  ppm = Buffer.from(linhas.join('\n'), 'latin1');
}
const { largura, altura, rgba } = leitor.lerppm(ppm);
const soma = createHash('sha256').update(ppm).digest('hex');
const png = codificarpng(largura, altura, rgba, deflateSync);

// The explorer's model gives its table of choices: each switch or slider of the page,
// its label and its key in the address, and the turned corners' rows.
const modeloExplorador = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(explorador)), {}).exports;
modeloExplorador._initialize();
const tabela = JSON.parse(Buffer.from(modeloExplorador.memory.buffer, modeloExplorador.texto(), modeloExplorador.tabela()));
const marcacao = (texto) => texto.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
const controles = tabela.escolhas.flatMap((e) => (e.palavras
  ? [`<label><input type="checkbox" role="switch" id="escolha-${e.nome}"> ${marcacao(e.rotulo)}</label>`]
  : [`<p><label for="escolha-${e.nome}">${marcacao(e.rotulo)}</label>: ` +
     `<output id="valor-${e.nome}" for="escolha-${e.nome}">${e.programa}</output>${marcacao(e.unidade)}</p>`,
     `<input type="range" id="escolha-${e.nome}" min="${e.minimo}" max="${e.maximo}" step="1" value="${e.programa}">`]));
const cantos = Array.from({ length: tabela.cantos },
                          (_, c) => `<tr><th scope="row">${c + 1}</th><td></td><td></td></tr>`);
const NUMEROS = ['no', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten'];

// The page goes without the comments of its source, as its script and stylesheet do.
let html = ler('index.html').replace(/ *<!--[\s\S]*?-->\n?/g, '');
// Lines made here take the indent of the line their name stands on.
for (const [nome, linhas] of [['ESCOLHAS', controles], ['CANTOS', cantos]]) {
  html = html.replace(new RegExp(`^( *)@${nome}@$`, 'm'), (_, recuo) => linhas.map((l) => recuo + l).join('\n'));
}
// "Why upside down" is the README's paragraph under the same heading: one text for both.
const porque = /^## Why upside down\n\n([^\n][\s\S]*?)\n\n/m.exec(ler('../README.md'));
if (!porque) falhar('README.md has no paragraph under "## Why upside down"');
if (/[`*_[\]<>]/.test(porque[1])) falhar('README.md\'s "Why upside down" holds markup that the page does not read');
const trocas = {
  PORQUE: porque[1].replace(/\n/g, '\n    '),
  QUANTAS_ESCOLHAS: NUMEROS[tabela.escolhas.length] || `${tabela.escolhas.length}`,
  IMAGEM: `data:image/png;base64,${base64(png)}`,
  LARGURA: `${largura}`,
  ALTURA: `${altura}`,
  TAMANHO: ppm.length.toLocaleString('en'),
  SOMA: soma,
};
// The figure's size, from the figure itself, so that its place is held before it loads.
const tamanhoFigura = /width="(\d+)" height="(\d+)"/.exec(readFileSync(figura, 'utf8').slice(0, 512));
if (!tamanhoFigura) falhar(`${figura} states no width and height`);
[, trocas.LARGURA_FIGURA, trocas.ALTURA_FIGURA] = tamanhoFigura;
// The two inline scripts, razao.js in the head and quadro.js at the end of the body, and
// the policy that lets each run by its sum. Their comments, lines of their own, are for
// the reader of web/: the page, whose first paint waits for every byte of them, goes
// without them.
for (const [arquivo, nome] of [['razao.js', 'RAZAO'], ['quadro.js', 'CODIGO']]) {
  const codigo = ler(arquivo).split('\n').filter((linha) => !/^\s*\/\//.test(linha)).join('\n');
  if (codigo.includes('</script')) falhar(`${arquivo} holds </script, which would end it in the page`);
  trocas[nome] = codigo;
  trocas[`SOMA_${nome}`] = createHash('sha256').update(codigo).digest('base64');
}
// The stylesheet, in the page too, without its comments: a stylesheet of its own would
// be a request more before the first paint.
const estilo = `\n${ler('estilo.css').replace(/\/\*[\s\S]*?\*\/\n?/g, '').replace(/\n{3,}/g, '\n\n').trim()}\n`;
if (estilo.includes('</style')) falhar('estilo.css holds </style, which would end it in the page');
trocas.ESTILO = estilo;
trocas.SOMA_ESTILO = createHash('sha256').update(estilo).digest('base64');
html = html.replace(/@([A-Z_]+)@/g, (texto, nome) => (nome in trocas ? trocas[nome] : falhar(`index.html names @${nome}@`)));

// The program, the built picture, and the code that runs the one and holds it to the
// other: the worker's code is a function whose text the page hands to the worker.
const programa = [
  '// casa.wasm and the picture built with this page, both gzip\'d, as base64, and the code',
  '// that runs the one in a worker and holds it to the other. Made by web/montar.mjs.',
  '\'use strict\';',
  '(function () {',
  `const PROGRAMA = '${comprimido(readFileSync(wasm))}';`,
  `const CONSTRUIDA = '${comprimido(ppm)}';`,
  'function trabalho() {',
  ler('wasi_memoria.js'),
  ler('ppm.js'),
  ler('trabalho.js'),
  '}',
  ler('prova.js'),
  '})();',
  '',
].join('\n');

mkdirSync(pasta, { recursive: true });
writeFileSync(path.join(pasta, 'index.html'), html);
writeFileSync(path.join(pasta, 'casa.ppm'), ppm);
writeFileSync(path.join(pasta, 'programa.js'), programa);
// The explorer, with the table of choices, its address's reader and the story of a pixel
// in its own scope, and its module as base64.
const paraExplorador = {
  '/* @ENDERECO@ */': `const ESCOLHAS = ${JSON.stringify(tabela.escolhas)};\n${ler('endereco.js').trim()}`,
  '/* @HISTORIA@ */': ler('historia.js').trim(),
  '@EXPLORADOR@': base64(readFileSync(explorador)),
};
let textoExplorador = ler('explorador.js');
for (const [marca, texto] of Object.entries(paraExplorador)) {
  if (!textoExplorador.includes(marca)) falhar(`explorador.js has no ${marca}`);
  textoExplorador = textoExplorador.replace(marca, () => texto);
}
writeFileSync(path.join(pasta, 'explorador.js'), textoExplorador);
for (const arquivo of [path.join(FONTE, 'icone.svg'), figura]) {
  copyFileSync(arquivo, path.join(pasta, path.basename(arquivo)));
}
