// casa-modelo, the model's command-line tool, from the outside: each subcommand's output
// as its callers read it (the page's tests, fuzz/semear, variantes_svg), and bad usage,
// which must stop with status 2 and the usage rather than print a house for the wrong
// choices.
//
//   CASA_MODELO=build/testes/modelo/ferramenta/casa-modelo node --test tests/casa_modelo_teste.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, openSync, closeSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

const MODELO = process.env.CASA_MODELO;
const correr = (argumentos, opcoes = {}) => spawnSync(MODELO, argumentos, { encoding: 'utf8', maxBuffer: 1 << 22, ...opcoes });
const TABELA = JSON.parse(correr(['tabela']).stdout);
const PROGRAMA = JSON.parse(correr(['json']).stdout);

test('bad usage stops with status 2, the reason and the usage, and writes nothing', () => {
  const casos = [
    [[], /usage: casa-modelo json/],
    [['nada'], /not a subcommand: nada/],
    [['--tabela'], /not a subcommand: --tabela/],
    [['json', 'pi=3'], /not a choice: pi=3/],
    [['json', 'angle=360'], /not a choice: angle=360/],
    [['json', 'pi=true', 'cor=azul'], /not a choice: cor=azul/],
    [['json', 'PI=true'], /not a choice: PI=true/],
    [['tabela', 'pi=true'], /tabela takes no arguments/],
    [['variantes'], /variantes takes one folder/],
    [['variantes', 'a', 'b'], /variantes takes one folder/],
    [['historia'], /historia takes a pixel ROW,COLUMN, each 0 to 255: none given/],
    [['historia', '256,0'], /historia takes a pixel ROW,COLUMN, each 0 to 255: 256,0/],
    [['historia', '0,256'], /historia takes a pixel ROW,COLUMN/],
    [['historia', '-1,0'], /historia takes a pixel ROW,COLUMN/],
    [['historia', '1,2,3'], /historia takes a pixel ROW,COLUMN/],
    [['historia', '1;2'], /historia takes a pixel ROW,COLUMN/],
    [['historia', '0001,2'], /historia takes a pixel ROW,COLUMN/],
    [['historia', ' 1,2'], /historia takes a pixel ROW,COLUMN/],
    [['historia', '1,'], /historia takes a pixel ROW,COLUMN/],
    [['historia', 'pi=true'], /historia takes a pixel ROW,COLUMN/],
    [['historia', '1,2', 'pi=3'], /not a choice: pi=3/],
    [['amostra'], /amostra takes a sample's number, 0 to 59999: none given/],
    [['amostra', '60000'], /amostra takes a sample's number, 0 to 59999: 60000/],
    [['amostra', '60005'], /amostra takes a sample's number, 0 to 59999: 60005/],
    [['amostra', '60006', 't=double'], /amostra takes a sample's number, 0 to 60005: 60006/],
    [['amostra', '-1'], /amostra takes a sample's number/],
    [['amostra', '+1'], /amostra takes a sample's number/],
    [['amostra', '1.5'], /amostra takes a sample's number/],
    [['amostra', '1e3'], /amostra takes a sample's number/],
    [['amostra', ' 1'], /amostra takes a sample's number/],
    [['amostra', '000001'], /amostra takes a sample's number/],
    [['amostra', '4294967296'], /amostra takes a sample's number/],
    [['amostra', 'pi=true'], /amostra takes a sample's number/],
    [['amostra', '1', 'angle=360'], /not a choice: angle=360/],
  ];
  for (const [argumentos, razao] of casos) {
    const feito = correr(argumentos);
    const rotulo = `casa-modelo ${argumentos.join(' ')}`;
    assert.equal(feito.status, 2, rotulo);
    assert.match(feito.stderr, razao, rotulo);
    assert.match(feito.stderr, /usage: casa-modelo json .*\n(.*\n)*\s+casa-modelo historia ROW,COLUMN .*\n(.*\n)*\s+casa-modelo amostra N .*\n(.*\n)*\s+casa-modelo tabela\n(.*\n)*\s+casa-modelo variantes FOLDER\n/,
                 rotulo);
    assert.equal(feito.stdout, '', rotulo);
  }
});

test('json draws the program\'s house without choices: six edges, seven corners, no pixel changed', () => {
  assert.equal(PROGRAMA.diferentes, 0);
  assert.equal(PROGRAMA.frases.length, 0);
  assert.equal(PROGRAMA.cantos.length, TABELA.cantos);
  assert.equal(PROGRAMA.cantosiniciais.length, TABELA.cantos);
  assert.equal(PROGRAMA.arestas.length, 6);
  // Every edge runs between two of the turned corners.
  const cantos = new Set(PROGRAMA.cantos.map((c) => c.join()));
  for (const [l0, c0, l1, c1] of PROGRAMA.arestas) {
    assert.ok(cantos.has(`${l0},${c0}`) && cantos.has(`${l1},${c1}`), `${[l0, c0, l1, c1]}`);
  }
  const pixels = Buffer.from(PROGRAMA.pixels, 'hex');
  assert.equal(pixels.length, 256 * 256 * 3);
  let coloridos = 0;
  for (let p = 0; p < pixels.length; p += 3) if (pixels[p] || pixels[p + 1] || pixels[p + 2]) coloridos++;
  assert.equal(coloridos, PROGRAMA.coloridos);
  assert.ok(coloridos > 0);
  assert.equal(Buffer.from(PROGRAMA.marcas, 'hex').length, 256 * 256 * 4);
});

test('json reads every choice of the table as the page\'s address writes it: its own sentence, or the program\'s house', () => {
  const semEscolhas = correr(['json']).stdout;
  for (const e of TABELA.escolhas) {
    const valores = e.palavras ? [e.palavras[1 - e.programa]] : e.exemplos.map(String);
    for (const v of valores) {
      const feito = correr(['json', `${e.nome}=${v}`]);
      assert.equal(feito.status, 0, `${e.nome}=${v}: ${feito.stderr}`);
      // Not always other pixels (t in double precision takes one more sample, on the
      // same pixel), but always the one sentence of that choice.
      assert.equal(JSON.parse(feito.stdout).frases.length, 1, `${e.nome}=${v}`);
      assert.ok(feito.stdout !== semEscolhas, `${e.nome}=${v} drew the program's house`);
    }
    const noPrograma = e.palavras ? e.palavras[e.programa] : String(e.programa);
    assert.ok(correr(['json', `${e.nome}=${noPrograma}`]).stdout === semEscolhas, `${e.nome}=${noPrograma}`);
  }
});

test('historia tells a pixel\'s story in sentences, lit where json\'s picture has colour, and follows the choices', () => {
  const pixels = Buffer.from(PROGRAMA.pixels, 'hex');
  for (const [linha, coluna] of [[0, 0], [128, 63], [160, 159], [255, 255], [64, 128]]) {
    const feito = correr(['historia', `${linha},${coluna}`]);
    assert.equal(feito.status, 0, feito.stderr);
    const linhas = feito.stdout.split('\n');
    assert.equal(linhas.pop(), '', 'each sentence ends its line');
    assert.ok(linhas.every((l) => /^[A-Z].*\.$/.test(l)), feito.stdout);
    const p = (linha * 256 + coluna) * 3;
    const aceso = pixels[p] !== 0 || pixels[p + 1] !== 0 || pixels[p + 2] !== 0;
    assert.ok(linhas[0].startsWith(`Row ${linha}, column ${coluna} is ${aceso ? 'lit' : 'black'}`), linhas[0]);
  }
  // With every write outside the picture dropped, the program's lit pixel is black, and
  // nothing lands anywhere.
  const recortada = correr(['historia', '128,63', 'address=clipped']);
  assert.equal(recortada.status, 0, recortada.stderr);
  assert.match(recortada.stdout, /^Row 128, column 63 is black: no sample lands on it\.\nNot one sample lands anywhere in this picture\.\n$/);
});

test('amostra tells one sample of the drawing in sentences, numbered across the edges, following the choices', () => {
  // The first and the last sample of each state, and the first of the second edge: each
  // names its edge, and ends on the pixels lit so far, which at the last sample are the
  // picture's lit pixels (json's "coloridos").
  for (const [choices, total] of [[[], 60000], [['t=double'], 60006], [['angle=179'], 60000]]) {
    const porAresta = total / 6;
    const coloridos = JSON.parse(correr(['json', ...choices]).stdout).coloridos;
    for (const [numero, aresta, indice] of [[0, 0, 0], [porAresta, 1, 0], [total - 1, 5, porAresta - 1]]) {
      const rotulo = `amostra ${numero} ${choices.join(' ')}`;
      const feito = correr(['amostra', String(numero), ...choices]);
      assert.equal(feito.status, 0, feito.stderr);
      const linhas = feito.stdout.split('\n');
      assert.equal(linhas.pop(), '', 'each sentence ends its line');
      assert.ok(linhas.every((l) => /^[A-Z0-9].*\.$/.test(l)), feito.stdout);
      assert.ok(linhas[0].startsWith(`Sample ${numero} of the drawing's ${total} (numbered from 0) is sample ${indice} of the ${porAresta} of ${['the roof\'s left side', 'the roof\'s right side'][aresta] ?? 'the floor'} `), `${rotulo}: ${linhas[0]}`);
      const acesos = Number(/^(\d+) pixels? (are|is) lit so far\.$/.exec(linhas.at(-1))?.[1]);
      if (numero === total - 1) assert.equal(acesos, coloridos, rotulo);
      else assert.ok(acesos > 0 && acesos < coloridos, rotulo);
    }
  }
  // A number may have leading zeros, up to as many digits as the last sample's.
  assert.equal(correr(['amostra', '05001']).stdout, correr(['amostra', '5001']).stdout);
});

test('variantes writes one picture for each example and prints their table', () => {
  const pasta = mkdtempSync(path.join(tmpdir(), 'casa-modelo-'));
  try {
    const feito = correr(['variantes', pasta]);
    assert.equal(feito.status, 0, feito.stderr);
    const linhas = feito.stdout.trimEnd().split('\n');
    const esperadas = TABELA.escolhas.reduce((n, e) => n + e.exemplos.length, 0);
    assert.equal(linhas.length, 2 + esperadas);
    const svgs = readdirSync(pasta).sort();
    assert.equal(svgs.length, esperadas);
    for (const svg of svgs) {
      assert.ok(linhas.some((l) => l.includes(`(docs/variantes/${svg})`)), svg);
      assert.match(readFileSync(path.join(pasta, svg), 'utf8'), /^<svg [^]*<path fill="rgb\([^]*<\/svg>\n$/, svg);
    }
  } finally {
    rmSync(pasta, { recursive: true, force: true });
  }
});

test('a write that fails is status 1: a folder that is not there, a full standard output', () => {
  assert.equal(correr(['variantes', path.join(tmpdir(), 'casa-modelo-nenhuma', 'pasta')]).status, 1);
  if (!existsSync('/dev/full')) return;
  const cheio = openSync('/dev/full', 'w');
  try {
    for (const argumentos of [['json'], ['tabela'], ['historia', '0,0'], ['amostra', '0']]) {
      assert.equal(correr(argumentos, { stdio: ['ignore', cheio, 'pipe'] }).status, 1, argumentos.join(' '));
    }
  } finally {
    closeSync(cheio);
  }
});
