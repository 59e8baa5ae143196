// The web page as web/montar.mjs lays it out, against the table of choices that the
// explorer's module gives: every row reaches the page's controls, with its label and its
// range; the explorer's script holds that module, and programa.js the program and its
// picture; the page's policy lets in the scripts and the stylesheet it holds; and the
// later scripts' source maps give the modules as written.
//
//   CASA_PAGINA=build/wasi-testes/pagina CASA_EXPLORADOR=build/wasi-testes/web/explorador.wasm \
//     node --test tests/montar_teste.mjs
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { gunzipSync } from 'node:zlib';
import { criarmodelo } from '../web/modelo.mjs';

const instancia = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(process.env.CASA_EXPLORADOR)), {});
instancia.exports._initialize();
const TABELA = criarmodelo(instancia).tabela();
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

// A script's string literals of base64 that start as `inicio` does, decoded.
const literais = (texto, inicio) =>
  [...texto.matchAll(new RegExp(`"(${inicio}[A-Za-z0-9+/]*={0,2})"`, 'g'))].map((m) => Buffer.from(m[1], 'base64'));

test('the explorer\'s script holds the module whose table made the page', () => {
  const explorador = pagina('explorador.js');
  const modulos = literais(explorador, 'AGFzbQ');
  assert.equal(modulos.length, 1, 'explorador.js holds one WebAssembly module');
  assert.deepEqual(modulos[0], readFileSync(process.env.CASA_EXPLORADOR));
  assert.ok(!/@[A-Z_]+@/.test(HTML), 'no name between at signs is left in the page');
});

test('programa.js holds casa.wasm and the built picture, gzip\'d', () => {
  const programa = pagina('programa.js');
  const textos = literais(programa, 'H4sI').map((b) => gunzipSync(b));
  assert.equal(textos.length, 2, 'two gzip\'d texts');
  const wasm = textos.find((t) => t.subarray(0, 4).equals(Buffer.from('\0asm')));
  assert.ok(wasm, 'one of them a WebAssembly module');
  assert.deepEqual(textos.filter((t) => t !== wasm), [readFileSync(path.join(process.env.CASA_PAGINA, 'casa.ppm'))],
                   'the other casa.ppm');
});

test('the page\'s policy lets in its own scripts and stylesheet, by their SHA-256, and nothing else', () => {
  const politica = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(HTML)[1];
  const somas = (diretiva) => [...new RegExp(`${diretiva} ([^;]*)`).exec(politica)[1].matchAll(/'sha256-([^']*)'/g)]
    .map((m) => m[1]).sort();
  const dentro = (marca) => [...HTML.matchAll(new RegExp(`<${marca}[^>]*>([\\s\\S]*?)</${marca}>`, 'g'))]
    .map((m) => createHash('sha256').update(m[1]).digest('base64')).sort();
  assert.equal(dentro('script').length, 2, 'two scripts in the page');
  assert.deepEqual(somas('script-src'), dentro('script'));
  assert.deepEqual(somas('style-src'), dentro('style'));
});

test('each later script\'s source map holds the modules as they are written in web/', () => {
  for (const nome of ['programa.js', 'explorador.js']) {
    assert.ok(pagina(nome).trimEnd().endsWith(`//# sourceMappingURL=${nome}.map`), `${nome} names its map`);
    const mapa = JSON.parse(pagina(`${nome}.map`));
    const proprios = mapa.sources.filter((f) => !f.startsWith('casa:'));
    assert.ok(proprios.length > 3, `${nome}.map: ${mapa.sources}`);
    for (const [i, fonte] of mapa.sources.entries()) {
      if (fonte.startsWith('casa:')) {
        assert.equal(mapa.sourcesContent[i], null, `${nome}.map: ${fonte}, the build's data, is left out`);
      } else {
        assert.match(fonte, /^web\/[a-z0-9/]+\.mjs$/, `${nome}.map`);
        assert.equal(mapa.sourcesContent[i], readFileSync(new URL(`../${fonte}`, import.meta.url), 'utf8'),
                     `${nome}.map: ${fonte} as written`);
      }
    }
  }
});
