// The web page's reader of the PPM text (web/ppm.mjs) held to properties on generated
// bytes, beside tests/leitor_ppm_teste.mjs's table of cases: any bytes, of a few bytes
// or a few megabytes, are read in bounded time into exactly the picture they describe
// or refused with a message; every picture a plain P3 writer makes reads back as
// itself; and casa's own picture with one byte changed, deleted or added is read as
// the picture those bytes describe, or refused. What bytes describe is said by a small
// reader of the test's own, `descrita`, written from the format, not from the page's.
//
//   CASA_PROGRAMA=build/testes/casa node --test tests/propriedades/leitor_ppm_teste.mjs
//
// after `npm ci` in tests/propriedades/ (the test propriedades_instalar does it).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import fc from 'fast-check';
import { lerppm } from '../../web/ppm.mjs';
import { afirmar } from './comum.mjs';

// The time the reader may take, in processor time, which the other work of a shared
// machine stretches less than the clock's: far above what it takes (some 10 ms a
// megabyte, and as much again for the table of a maximum of 65535, whatever the size),
// far below what a pass that went back over the text would; under a second for 4 MB.
const LIMITE_MS = (tamanho) => 250 + 150 * (tamanho / (1 << 20));

// The page's reading of the bytes: { largura, altura, rgba } or { recusa: message }.
function lida(bytes) {
  const antes = process.cpuUsage();
  let resultado;
  try {
    const { largura, altura, rgba } = lerppm(bytes);
    resultado = { largura, altura, rgba: Buffer.from(rgba.buffer, rgba.byteOffset, rgba.length) };
  } catch (e) {
    assert.equal(e?.constructor?.name, 'Error', `the reader threw ${e}`);
    assert.match(e.message, /^not a plain PPM: \S/);
    resultado = { recusa: e.message };
  }
  const gasto = process.cpuUsage(antes);
  const ms = (gasto.user + gasto.system) / 1000;
  assert.ok(ms <= LIMITE_MS(bytes.length), `${ms.toFixed(1)} ms for ${bytes.length} bytes`);
  return resultado;
}

// The picture the bytes describe by the plain PPM format as the page's reader states it
// (P3, then width, height and maximum from 1 to 65535, each after whitespace or
// comments, then 3 values a pixel from 0 to the maximum, each after whitespace, and
// whitespace at the end), each value scaled to 0..255 and rounded; null for none.
// The separator and the number are matched apart: one pattern of both would go back
// over a long comment for each of its bytes.
const SEPARADOR = /^(?:[ \t\n\v\f\r]|#[^\n\r]*)+/;
const NUMERO = /^[0-9]+/;
const BRANCOS_RE = /[ \t\n\v\f\r]+/;
function descrita(bytes) {
  let resto = Buffer.from(bytes.buffer, bytes.byteOffset, bytes.length).toString('latin1');
  if (!resto.startsWith('P3')) return null;
  resto = resto.slice(2);
  const cabecalho = [];
  for (let k = 0; k < 3; k++) {
    const separador = SEPARADOR.exec(resto);
    if (separador === null) return null;
    resto = resto.slice(separador[0].length);
    const numero = NUMERO.exec(resto);
    if (numero === null || Number(numero[0]) < 1 || Number(numero[0]) > 65535) return null;
    cabecalho.push(Number(numero[0]));
    resto = resto.slice(numero[0].length);
  }
  const [largura, altura, maximo] = cabecalho;
  // Nothing but digits and whitespace, whitespace before the first value, and perhaps
  // after the last.
  if (/[^0-9 \t\n\v\f\r]/.test(resto)) return null;
  const palavras = resto.split(BRANCOS_RE);
  if (palavras.shift() !== '') return null;
  if (palavras.at(-1) === '') palavras.pop();
  if (palavras.length !== 3 * largura * altura) return null;
  const rgba = Buffer.alloc(4 * largura * altura, 255);
  for (let k = 0; k < palavras.length; k++) {
    const valor = Number(palavras[k]);
    if (valor > maximo) return null;
    rgba[k + Math.floor(k / 3)] = Math.round((valor * 255) / maximo);
  }
  return { largura, altura, rgba };
}

// The page's reading is the picture the bytes describe, or a refusal where they
// describe none.
function conferir(bytes) {
  const lido = lida(bytes);
  const esperado = descrita(bytes);
  if (esperado === null) {
    assert.ok(lido.recusa, `read as a ${lido.largura} × ${lido.altura} picture, which the bytes do not describe`);
  } else {
    assert.equal(lido.recusa, undefined, 'refused a picture the bytes describe');
    assert.equal(lido.largura, esperado.largura);
    assert.equal(lido.altura, esperado.altura);
    assert.ok(lido.rgba.equals(esperado.rgba), 'not the pixels the bytes describe');
  }
  return lido;
}

// Bytes from a starting number, fast: fast-check's own arrays of a few megabytes take seconds each.
function aleatorios(semente, tamanho) {
  const bytes = new Uint8Array(tamanho);
  let x = semente | 1;
  for (let k = 0; k < tamanho; k++) {
    x ^= x << 13;
    x ^= x >>> 17;
    x ^= x << 5;
    bytes[k] = x;
  }
  return bytes;
}
const latin1 = (texto) => new Uint8Array(Buffer.from(texto, 'latin1'));

// A plain P3, as a writer of the format may write it: any size the reader allows, any
// maximum and values, any whitespace between them (runs of the six whitespace bytes,
// used in turn), zeros before a value, comments in the header, and whitespace or none
// at the end. A small picture has its values drawn one by one; a long one (a row or a
// column of up to 65535 pixels), from a starting number.
const BRANCOS = fc.array(fc.constantFrom(' ', '\t', '\n', '\v', '\f', '\r'), { minLength: 1, maxLength: 3 })
  .map((b) => b.join(''));
const COMENTARIO = fc.record({
  texto: fc.uint8Array({ maxLength: 20 }).map((b) => Buffer.from(b.filter((c) => c !== 10 && c !== 13)).toString('latin1')),
  fim: fc.constantFrom('\n', '\r'),
}).map(({ texto, fim }) => `#${texto}${fim}`);
// Any maximum; most of all 255 and small ones, where rounding shows, as the reader makes
// a table of the maximum's size for any other.
const MAXIMO = fc.oneof({ arbitrary: fc.constantFrom(255, 1, 65535), weight: 2 }, { arbitrary: fc.integer({ min: 1, max: 300 }), weight: 2 },
                        { arbitrary: fc.integer({ min: 1, max: 65535 }), weight: 1 });
const FORMA = {
  brancos: fc.array(BRANCOS, { minLength: 1, maxLength: 6 }),
  zeros: fc.array(fc.nat(3), { maxLength: 6 }),
  cabecalho: fc.tuple(...[0, 1, 2].map(() => fc.array(fc.oneof(BRANCOS, COMENTARIO), { minLength: 1, maxLength: 3 })
    .filter((p) => p.join('') !== ''))),
  final: fc.option(BRANCOS),
};
const PEQUENA = fc.record({ largura: fc.integer({ min: 1, max: 12 }), altura: fc.integer({ min: 1, max: 12 }), maximo: MAXIMO })
  .chain(({ largura, altura, maximo }) => fc.record({
    largura: fc.constant(largura),
    altura: fc.constant(altura),
    maximo: fc.constant(maximo),
    valores: fc.array(fc.integer({ min: 0, max: maximo }), { minLength: 3 * largura * altura, maxLength: 3 * largura * altura }),
    ...FORMA,
  }));
const LONGA = fc.record({
  lado: fc.integer({ min: 1, max: 65535 }),
  deitada: fc.boolean(),
  maximo: MAXIMO,
  semente: fc.integer(),
  ...FORMA,
}).map(({ lado, deitada, maximo, semente, ...forma }) => {
  const valores = Array.from(aleatorios(semente, 3 * lado), (b) => Math.round((b * maximo) / 255));
  return { largura: deitada ? lado : 1, altura: deitada ? 1 : lado, maximo, valores, ...forma };
});
function escrita({ largura, altura, maximo, valores, brancos, zeros, cabecalho, final }) {
  const partes = ['P3', cabecalho[0].join(''), largura, cabecalho[1].join(''), altura, cabecalho[2].join(''), maximo];
  valores.forEach((v, k) => partes.push(brancos[k % brancos.length], '0'.repeat(zeros[k % zeros.length] ?? 0), v));
  if (final !== null) partes.push(final);
  return latin1(partes.join(''));
}
function rgbade({ largura, altura, maximo, valores }) {
  const rgba = Buffer.alloc(4 * largura * altura, 255);
  valores.forEach((v, k) => { rgba[k + Math.floor(k / 3)] = Math.round((v * 255) / maximo); });
  return rgba;
}

test('every picture a plain P3 writer makes reads back as itself', (t) => {
  afirmar(t, fc.property(fc.oneof({ arbitrary: PEQUENA, weight: 19 }, { arbitrary: LONGA, weight: 1 }), (imagem) => {
    const lido = conferir(escrita(imagem));
    assert.equal(lido.largura, imagem.largura);
    assert.equal(lido.altura, imagem.altura);
    assert.ok(lido.rgba.equals(rgbade(imagem)), 'not the pixels written');
  }), 300);
});

// One byte changed, deleted or added at `onde`.
const BYTE = fc.oneof(fc.constantFrom(...latin1(' \t\n\v\f\r0123456789#-+P3')), fc.nat(255));
const MUDANCA = fc.record({ tipo: fc.constantFrom('trocar', 'apagar', 'inserir'), onde: fc.nat(), byte: BYTE });
function mudada(bytes, { tipo, onde, byte }) {
  const k = onde % (bytes.length + (tipo === 'inserir' ? 1 : 0) || 1);
  if (tipo === 'inserir') return new Uint8Array(Buffer.concat([bytes.subarray(0, k), Uint8Array.of(byte), bytes.subarray(k)]));
  if (bytes.length === 0) return bytes;
  if (tipo === 'apagar') return new Uint8Array(Buffer.concat([bytes.subarray(0, k), bytes.subarray(k + 1)]));
  const outra = bytes.slice();
  outra[k] = byte;
  return outra;
}

test('any bytes are read into the picture they describe, or refused with a message, in bounded time', (t) => {
  const quaisquer = fc.oneof(
    fc.uint8Array({ maxLength: 2048 }),
    fc.uint8Array({ maxLength: 2048 }).map((b) => new Uint8Array(Buffer.concat([latin1('P3 '), b]))),
    // Near misses: a small plain P3 with a few bytes changed, deleted or added, or cut.
    fc.record({ imagem: PEQUENA, mudancas: fc.array(MUDANCA, { minLength: 1, maxLength: 3 }) })
      .map(({ imagem, mudancas }) => mudancas.reduce(mudada, escrita(imagem))),
    fc.record({ imagem: PEQUENA, onde: fc.nat() }).map(({ imagem, onde }) => {
      const bytes = escrita(imagem);
      return bytes.subarray(0, onde % bytes.length);
    }),
  );
  afirmar(t, fc.property(quaisquer, (bytes) => { conferir(bytes); }), 2000);
});

// A few megabytes: random bytes from a starting number; and a header stating a picture the bytes
// can hold, with a pattern repeated after it, which the reader walks to the end or near
// it (pixels, runs of whitespace, of digits, of a comment, of what is not text).
const PADRAO = fc.oneof(
  fc.constantFrom('\n0\t0\t0', ' 0 0 0', '\n200\t200\t0', ' 1 2 3 4', ' ', '\n', '0', '9', '#', ' 65535', '\r\n0 0 0'),
  fc.uint8Array({ minLength: 1, maxLength: 8 }).map((b) => Buffer.from(b).toString('latin1')),
);
const GRANDES = fc.oneof(
  fc.record({ semente: fc.integer(), tamanho: fc.integer({ min: 0, max: 4 << 20 }), p3: fc.boolean() }),
  { weight: 2, arbitrary: fc.record({
    largura: fc.constantFrom(1, 1024, 65535),
    maximo: MAXIMO,
    padrao: PADRAO,
    tamanho: fc.integer({ min: 1 << 20, max: 4 << 20 }),
    fim: fc.constantFrom('', '\n', ' 0 0 0', '#'),
  }) },
);
function grandes(receita) {
  if (receita.semente !== undefined) {
    const bytes = aleatorios(receita.semente, receita.tamanho);
    if (receita.p3 && bytes.length >= 3) bytes.set(latin1('P3 '));
    return bytes;
  }
  const { largura, maximo, padrao, tamanho, fim } = receita;
  const altura = Math.max(1, Math.floor(tamanho / (6 * largura)));
  return latin1(`P3 ${largura} ${altura} ${maximo}${padrao.repeat(Math.ceil(tamanho / padrao.length))}${fim}`);
}

test('a few megabytes of any bytes are read or refused in bounded time', (t) => {
  afirmar(t, fc.property(GRANDES, (receita) => { conferir(grandes(receita)); }), 24);
});

test("casa's picture with one byte changed, deleted or added is read as the picture those bytes describe, or refused",
     { skip: !process.env.CASA_PROGRAMA && 'CASA_PROGRAMA is not set' }, (t) => {
  const saida = spawnSync(process.env.CASA_PROGRAMA, { maxBuffer: 1 << 22 });
  assert.equal(saida.status, 0);
  const casa = new Uint8Array(saida.stdout);
  assert.deepEqual(lida(casa).largura, 256);
  // Anywhere, and more often in the header and the last line, where a byte counts most.
  const onde = fc.oneof(fc.nat(casa.length), fc.nat(24), fc.integer({ min: casa.length - 24, max: casa.length }));
  afirmar(t, fc.property(MUDANCA, onde, (mudanca, k) => { conferir(mudada(casa, { ...mudanca, onde: k })); }), 100);
});
