// The page test's figures from its loads: the median, and the interval of the ratio of
// two medians that it prints beside the ratio.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { intervalorazao, mediana } from './navegador/estatistica.mjs';

// Loads with the spread of a browser's: a fixed sequence of values about a centre.
function cargas(centro, espalhamento, quantas, inicio) {
  let s = inicio;
  return Array.from({ length: quantas }, () => {
    s = (s * 48271) % 2147483647;
    return centro + espalhamento * (s / 2147483647 - 0.5);
  });
}
const largura = ([baixo, alto]) => alto - baixo;

test('the median is the middle value, whatever the order; of an even number, the upper middle', () => {
  for (const [valores, esperada] of [[[3, 1, 2], 2], [[150, 90, 120, 100, 400], 120], [[4, 1, 3, 2], 3], [[7], 7]]) {
    assert.equal(mediana(valores), esperada, `${valores}`);
  }
  const valores = [3, 1, 2];
  mediana(valores);
  assert.deepEqual(valores, [3, 1, 2], 'the loads are left in their order');
});

test('the interval holds the ratio of the medians, and no more than the loads allow', () => {
  const casos = [
    // Every load the same: nothing to be unsure of.
    { a: Array(9).fill(120), b: Array(9).fill(100), dentro: [1.2, 1.2], fora: [1.2, 1.2] },
    // Two pages far apart: the interval lies between the extremes of their ratio.
    { a: [150, 151, 152, 153, 154, 155, 156, 157, 158], b: [100, 101, 102, 103, 104, 105, 106, 107, 108],
      dentro: [154 / 104, 154 / 104], fora: [150 / 108, 158 / 100] },
    // One slow load among nine, a tab that started late: no end of the interval moves.
    { a: [100, 100, 100, 100, 400, 100, 100, 100, 100], b: Array(9).fill(100), dentro: [1, 1], fora: [1, 1] },
    // The same loads, in another order: 1.0 is inside.
    { a: [90, 130, 110, 100, 120], b: [120, 100, 130, 90, 110], dentro: [1, 1], fora: [90 / 130, 130 / 90] },
  ];
  for (const { a, b, dentro, fora } of casos) {
    const [baixo, alto] = intervalorazao(a, b);
    assert.ok(baixo <= dentro[0] && alto >= dentro[1], `${a} / ${b}: [${baixo}, ${alto}] leaves out ${dentro}`);
    assert.ok(baixo >= fora[0] && alto <= fora[1], `${a} / ${b}: [${baixo}, ${alto}] beyond ${fora}`);
  }
});

test('the same loads give the same interval, and more loads a narrower one', () => {
  const a = cargas(120, 60, 9, 7);
  const b = cargas(100, 60, 9, 11);
  assert.deepEqual(intervalorazao(a, b), intervalorazao(a, b));
  const muitas = largura(intervalorazao(cargas(120, 60, 41, 7), cargas(100, 60, 41, 11)));
  assert.ok(muitas < 0.6 * largura(intervalorazao(a, b)), `41 loads: ${muitas}; 9: ${largura(intervalorazao(a, b))}`);
});
