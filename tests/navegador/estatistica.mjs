// The figures the page test prints from its loads: a median, and how far the ratio of two
// medians can be trusted. No browser and nothing of the test's own: its unit test runs
// them alone.

// The middle value; of an even number of values, the upper of the two in the middle.
export const mediana = (valores) => valores.slice().sort((a, b) => a - b)[Math.floor(valores.length / 2)];

// The 95 % interval of mediana(a) / mediana(b), by resampling: each of REAMOSTRAS times,
// a and b are each drawn anew, as many values as they have, with replacement, and the
// ratio of the two medians taken; the interval leaves out the lowest and the highest
// 2.5 % of those ratios. The draws start from the same number each time, so that the
// same loads print the same interval.
// Like the median, it is not moved by one load: one slow load among nine moves neither
// end.
const REAMOSTRAS = 2000;
export function intervalorazao(a, b) {
  let estado = 1;
  // Park and Miller's minimal standard generator: enough for choosing loads, and the
  // same everywhere.
  const sorteio = () => (estado = (estado * 48271) % 2147483647) / 2147483647;
  const reamostra = (valores) => valores.map(() => valores[Math.floor(sorteio() * valores.length)]);
  const razoes = Array.from({ length: REAMOSTRAS }, () => mediana(reamostra(a)) / mediana(reamostra(b)))
    .sort((x, y) => x - y);
  const fora = Math.round(REAMOSTRAS * 0.025);
  return [razoes[fora], razoes[REAMOSTRAS - 1 - fora]];
}
