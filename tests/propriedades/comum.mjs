// What the property tests share: every property's generator starts from the same number,
// so that a failure in CI is the same failure, and the same shrunk input, on any machine.
// CASA_SEMENTE, a whole number, starts it from another (to try new inputs; a failure
// prints the number it started from, which reproduces it).
import fc from 'fast-check';

export const SEMENTE = process.env.CASA_SEMENTE ? Number(process.env.CASA_SEMENTE) : 50;
if (!Number.isSafeInteger(SEMENTE)) throw new Error(`CASA_SEMENTE is not a whole number: ${process.env.CASA_SEMENTE}`);

// afirmar(t, PROPERTY, RUNS): the property, RUNS times from SEMENTE; the runs and the
// number they start from are said in the test's output, and a failure says the shrunk
// input and the assertion it broke.
export function afirmar(t, propriedade, vezes) {
  t.diagnostic(`${vezes} runs, starting from ${SEMENTE}`);
  const execucao = fc.check(propriedade, { seed: SEMENTE, numRuns: vezes });
  if (execucao.failed) {
    const quebrada = execucao.errorInstance instanceof Error ? execucao.errorInstance.message : `${execucao.errorInstance}`;
    throw new Error(`${fc.defaultReportMessage(execucao)}\nThe assertion it broke: ${quebrada}`);
  }
}
