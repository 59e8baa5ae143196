// The web page's PNG writer (web/png.mjs), under Node.js: each picture it writes is read
// back here, chunk by chunk, with zlib's own CRC and inflate, and must hold the same
// pixels, in the fewest bits a pixel that its colours allow.
//
//   node --test tests/png_teste.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { crc32, deflateSync, inflateSync } from 'node:zlib';
import { codificarpng } from '../web/png.mjs';

// The chunks of a PNG, each checked against its CRC, and its pixels as RGBA.
function lerpng(png) {
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'signature');
  const pedacos = [];
  for (let i = 8; i < png.length;) {
    const n = png.readUInt32BE(i);
    const tipo = png.toString('latin1', i + 4, i + 8);
    assert.equal(png.readUInt32BE(i + 8 + n), crc32(png.subarray(i + 4, i + 8 + n)), `${tipo}'s CRC`);
    pedacos.push({ tipo, dados: png.subarray(i + 8, i + 8 + n) });
    i += 12 + n;
  }
  assert.deepEqual(pedacos.map((p) => p.tipo).filter((t) => t !== 'PLTE'), ['IHDR', 'IDAT', 'IEND']);
  const h = pedacos[0].dados;
  const [largura, altura, bits, tipo] = [h.readUInt32BE(0), h.readUInt32BE(4), h[8], h[9]];
  assert.deepEqual([...h.subarray(10)], [0, 0, 0], 'compression, filter and interlace methods');
  const paleta = pedacos.find((p) => p.tipo === 'PLTE')?.dados;
  const linhas = inflateSync(pedacos.find((p) => p.tipo === 'IDAT').dados);
  const bytesLinha = tipo === 3 ? Math.ceil((largura * bits) / 8) : 3 * largura;
  assert.equal(linhas.length, altura * (1 + bytesLinha), 'the rows\' length');
  const rgba = [];
  for (let y = 0; y < altura; y++) {
    const linha = linhas.subarray(y * (1 + bytesLinha));
    assert.equal(linha[0], 0, `row ${y}'s filter`);
    for (let x = 0; x < largura; x++) {
      if (tipo === 3) {
        const bit = x * bits;
        const i = (linha[1 + (bit >> 3)] >> (8 - bits - (bit & 7))) & ((1 << bits) - 1);
        assert.ok(3 * i < paleta.length, `pixel (${y}, ${x}) names colour ${i} of ${paleta.length / 3}`);
        rgba.push(paleta[3 * i], paleta[3 * i + 1], paleta[3 * i + 2], 255);
      } else {
        rgba.push(...linha.subarray(1 + 3 * x, 4 + 3 * x), 255);
      }
    }
  }
  return { largura, altura, bits, tipo, rgba };
}

// A picture of `largura` × `altura` pixels whose colour is cor(p), p the pixel's index.
function imagem(largura, altura, cor) {
  return Array.from({ length: largura * altura }, (_, p) => [...cor(p), 255]).flat();
}

test('writes every picture back as its pixels, in the fewest bits its colours allow', () => {
  const casos = [
    // name, width, height, colour of pixel p, bits a pixel, colour type (3 palette, 2 RGB)
    ['one black pixel', 1, 1, () => [0, 0, 0], 1, 3],
    ['the house\'s two colours, rows not a whole byte', 13, 3, (p) => (p % 5 ? [0, 0, 0] : [200, 200, 0]), 1, 3],
    ['three colours', 9, 2, (p) => [[0, 0, 0], [200, 200, 0], [224, 64, 160]][p % 3], 2, 3],
    ['five colours', 7, 3, (p) => [p % 5, 0, 0], 4, 3],
    ['17 colours', 17, 2, (p) => [0, p % 17, 255], 8, 3],
    ['256 colours, as many as a palette holds', 256, 1, (p) => [p, p, p], 8, 3],
    ['257 colours: RGB', 257, 1, (p) => [p & 255, p >> 8, 7], 8, 2],
  ];
  for (const [nome, largura, altura, cor, bits, tipo] of casos) {
    const rgba = imagem(largura, altura, cor);
    const lido = lerpng(codificarpng(largura, altura, rgba, deflateSync));
    assert.deepEqual([lido.largura, lido.altura, lido.bits, lido.tipo], [largura, altura, bits, tipo], nome);
    assert.deepEqual(lido.rgba, rgba, nome);
  }
});

test('ignores alpha, and the same picture is the same bytes', () => {
  const opaca = imagem(4, 4, (p) => (p === 5 ? [200, 200, 0] : [0, 0, 0]));
  const transparente = opaca.map((v, i) => (i % 4 === 3 ? 0 : v));
  const png = codificarpng(4, 4, opaca, deflateSync);
  assert.deepEqual(codificarpng(4, 4, transparente, deflateSync), png);
  assert.deepEqual(lerpng(png).rgba, opaca);
});
