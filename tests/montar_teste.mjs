// The web page as web/montar.mjs lays it out, against the table of choices that the
// explorer's module gives: every row reaches the page's controls, with its label and its
// range, and the explorer's script, which reads and writes the address by it.
//
//   CASA_PAGINA=build/wasi-testes/pagina CASA_EXPLORADOR=build/wasi-testes/web/explorador.wasm \
//     node --test tests/montar_teste.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

const modulo = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(process.env.CASA_EXPLORADOR)), {}).exports;
modulo._initialize();
const TABELA = JSON.parse(Buffer.from(modulo.memory.buffer, modulo.texto(), modulo.tabela()));
const pagina = (nome) => readFileSync(path.join(process.env.CASA_PAGINA, nome), 'utf8');
const HTML = pagina('index.html');
// The page's text as a reader sees it: markup's escapes read.
const lido = (texto) => texto.replace(/&#(\d+);/g, (_, n) => String.fromCharCode(Number(n)));

test('the table holds the five choices, each with values that can be told apart', () => {
  assert.deepEqual(TABELA.escolhas.map((e) => e.nome), ['pi', 'rounding', 't', 'address', 'angle']);
  for (const e of TABELA.escolhas) {
    assert.match(e.nome, /^[a-z]+$/, `${e.nome}: a name fit for an address, an id and a file`);
    assert.ok(e.minimo <= e.programa && e.programa <= e.maximo, `${e.nome}: the program's value in range`);
    if (e.palavras) {
      assert.deepEqual([e.minimo, e.maximo], [0, 1], `${e.nome}: a switch`);
      assert.notEqual(e.palavras[0], e.palavras[1], e.nome);
      assert.ok(e.palavras.every((p) => /^[a-z0-9.]+$/.test(p)), `${e.nome}: words fit for an address`);
    }
    assert.ok(e.exemplos.length > 0 && e.exemplos.every((v) => v !== e.programa && v >= e.minimo && v <= e.maximo),
              `${e.nome}: the README's examples ${e.exemplos}`);
    assert.ok(e.rotulo.length > 0, `${e.nome}: a label`);
  }
  assert.equal(TABELA.marcas.length, 4);
});

test('every row of the table is a control of the page, with its label and its range', () => {
  const ids = [...HTML.matchAll(/ id="escolha-([a-z]+)"/g)].map((m) => m[1]);
  assert.deepEqual(ids, TABELA.escolhas.map((e) => e.nome), 'the controls, in the table\'s order');
  for (const e of TABELA.escolhas) {
    if (e.palavras) {
      const rotulo = new RegExp(`<label><input type="checkbox" role="switch" id="escolha-${e.nome}"> ([^<]*)</label>`).exec(HTML);
      assert.ok(rotulo, `${e.nome}: a switch`);
      assert.equal(lido(rotulo[1]), e.rotulo, `${e.nome}: its label`);
    } else {
      const rotulo = new RegExp(`<label for="escolha-${e.nome}">([^<]*)</label>: ` +
                                `<output id="valor-${e.nome}" for="escolha-${e.nome}">(\\d+)</output>([^<]*)</p>`).exec(HTML);
      assert.ok(rotulo, `${e.nome}: a slider's label and value`);
      assert.deepEqual([lido(rotulo[1]), Number(rotulo[2]), lido(rotulo[3])], [e.rotulo, e.programa, e.unidade], e.nome);
      assert.match(HTML, new RegExp(`<input type="range" id="escolha-${e.nome}" min="${e.minimo}" max="${e.maximo}" ` +
                                    `step="1" value="${e.programa}">`), `${e.nome}: a slider`);
    }
  }
  assert.match(HTML, /because of five choices\./);
});

test('the turned corners\' table has a row for each corner', () => {
  const tabela = /<table id="cantos">[\s\S]*?<\/table>/.exec(HTML)[0];
  const linhas = [...tabela.matchAll(/<tr><th scope="row">(\d+)<\/th><td><\/td><td><\/td><\/tr>/g)].map((m) => Number(m[1]));
  assert.deepEqual(linhas, Array.from({ length: TABELA.cantos }, (_, i) => i + 1));
  assert.equal(TABELA.cantos, 7);
});

test('the explorer\'s script reads its address by the same table', () => {
  const explorador = pagina('explorador.js');
  const linha = /^\s*const ESCOLHAS = (.*);$/m.exec(explorador);
  assert.ok(linha, 'explorador.js declares ESCOLHAS');
  assert.deepEqual(JSON.parse(linha[1]), TABELA.escolhas);
  assert.ok(!explorador.includes('@'), 'no name between at signs is left');
  assert.ok(!/@[A-Z_]+@/.test(HTML), 'no name between at signs is left in the page');
});
