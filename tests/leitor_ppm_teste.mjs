// The web page's reader of the PPM text (web/ppm.mjs), on its own, under Node.js: held to
// plain PPMs it must read and to broken ones it must refuse, each with its message.
//
//   CASA_PROGRAMA=build/testes/casa node --test tests/leitor_ppm_teste.mjs
//
// CASA, when set, is the program whose picture is read too.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import { lerppm } from '../web/ppm.mjs';

const ler = (texto) => lerppm(typeof texto === 'string' ? Buffer.from(texto, 'latin1') : texto);
const rgba = (...pixels) => pixels.flatMap((p) => [...p, 255]);

test('reads plain PPMs, whatever the whitespace, comments and maximum', () => {
  const casos = [
    ['one pixel', 'P3 1 1 255 200 200 0', 1, 1, rgba([200, 200, 0])],
    ['tabs and line feeds, as casa writes', 'P3\n2\t1\n255\n0\t0\t0\n255\t1\t10\n', 2, 1, rgba([0, 0, 0], [255, 1, 10])],
    ['CR LF, as on Windows', 'P3\r\n1\t2\r\n255\r\n0\t0\t0\r\n7\t8\t9\r\n', 1, 2, rgba([0, 0, 0], [7, 8, 9])],
    ['all on one line, spaces', 'P3 2 1 255 1 2 3 4 5 6', 2, 1, rgba([1, 2, 3], [4, 5, 6])],
    ['comments in the header', 'P3 # made by hand\n1 # width\n1\n255\n9 8 7\n', 1, 1, rgba([9, 8, 7])],
    ['leading zeros', 'P3 1 1 255 007 000 255', 1, 1, rgba([7, 0, 255])],
    ['black lines, and a value after them', 'P3\n3\t1\n255\n0\t0\t0\n0\t0\t0\n0\t0\t05\n', 3, 1, rgba([0, 0, 0], [0, 0, 0], [0, 0, 5])],
    ['a black line whose last value goes on', 'P3\n1\t1\n255\n0\t0\t00\n', 1, 1, rgba([0, 0, 0])],
    ['maximum 15, scaled to 255', 'P3 2 1 15 15 0 1 7 8 14', 2, 1, rgba([255, 0, 17], [119, 136, 238])],
    ['maximum 65535', 'P3 1 1 65535 65535 32768 0', 1, 1, rgba([255, 128, 0])],
    ['no whitespace at the end', 'P3 1 1 1 1 0 1', 1, 1, rgba([255, 0, 255])],
  ];
  for (const [nome, texto, largura, altura, pixels] of casos) {
    const imagem = ler(texto);
    assert.equal(imagem.largura, largura, nome);
    assert.equal(imagem.altura, altura, nome);
    assert.deepEqual(Array.from(imagem.rgba), pixels, nome);
  }
});

test('refuses what is not a plain PPM of its stated size, and says why', () => {
  const casos = [
    ['empty', '', /does not start with P3/],
    ['the binary form', 'P6 1 1 255 abc', /does not start with P3/],
    ['no whitespace after P3', 'P31 1 255 0 0 0', /no whitespace before the width/],
    ['a width of 0', 'P3 0 1 255', /the width is 0/],
    ['no height', 'P3 1', /no whitespace before the height: the end of the text/],
    ['a letter for the maximum', 'P3 1 1 x 0 0 0', /the maximum value is not a decimal: "x"/],
    ['a maximum above 65535', 'P3 1 1 65536 0 0 0', /maximum value is above 65535/],
    ['a missing value', 'P3 2 1 255 1 2 3 4 5   ', /5 values for 2 pixels of 3/],
    ['one value too many', 'P3 1 1 255 1 2 3 4', /more than 3 values for 1 pixels of 3: "4"/],
    ['a value above the maximum', 'P3 1 1 255 1 256 3', /value 2 is above the maximum 255/],
    ['a value above a small maximum', 'P3 1 1 15 16 0 0', /value 1 is above the maximum 15/],
    ['a minus sign', 'P3 1 1 255 1 -2 3', /value 2 is not a decimal: "-"/],
    ['a plus sign', 'P3 1 1 255 +1 2 3', /value 1 is not a decimal: "\+"/],
    ['a letter', 'P3 1 1 255 1 2 b', /value 3 is not a decimal: "b"/],
    ['a letter after a black line', 'P3\n2\t1\n255\n0\t0\t0\nx\t0\t0\n', /value 4 is not a decimal: "x"/],
    ['a comma between values', 'P3 1 1 255 1 2,3', /no whitespace before value 3: "," at byte 14/],
    ['a comment among the pixels', 'P3 1 1 255 # no\n1 2 3', /value 1 is not a decimal: "#"/],
    ['a byte that is not text', Buffer.from([...Buffer.from('P3 1 1 255 1 2 '), 0xb3]), /value 3 is not a decimal: byte 179/],
    ['far more pixels stated than the text holds', 'P3 65535 65535 255 0 0 0', /cannot hold 4294836225 pixels/],
  ];
  for (const [nome, texto, mensagem] of casos) {
    assert.throws(() => ler(texto), (e) => {
      assert.match(e.message, /^not a plain PPM: /, nome);
      assert.match(e.message, mensagem, nome);
      return true;
    }, nome);
  }
});

test("reads casa's picture as the native program writes it", { skip: !process.env.CASA_PROGRAMA && 'CASA_PROGRAMA is not set' }, () => {
  const saida = spawnSync(process.env.CASA_PROGRAMA, { maxBuffer: 1 << 22 });
  assert.equal(saida.status, 0);
  const imagem = ler(saida.stdout);
  // The same values, read another way: every whitespace-separated word.
  const palavras = saida.stdout.toString('latin1').trim().split(/\s+/);
  assert.deepEqual(palavras.slice(0, 4), ['P3', '256', '256', '255']);
  const esperado = [];
  for (let p = 4; p < palavras.length; p += 3) esperado.push(Number(palavras[p]), Number(palavras[p + 1]), Number(palavras[p + 2]), 255);
  assert.equal(imagem.largura, 256);
  assert.equal(imagem.altura, 256);
  assert.deepEqual(Array.from(imagem.rgba), esperado);
  assert.equal(esperado.filter((v, i) => i % 4 === 0 && v === 200).length, 722);
});
