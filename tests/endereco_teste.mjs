// The explorer's address (web/endereco.mjs), on its own, under Node.js, made of the
// model's table of choices as the page makes it: what each address shows, what of it is
// ignored and said, and the address each state is written as.
//
//   CASA_MODELO=build/testes/modelo/ferramenta/casa-modelo node --test tests/endereco_teste.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { criarendereco } from '../web/endereco.mjs';

// The table as the model gives it, of which the page makes its reader.
const TABELA = JSON.parse(execFileSync(process.env.CASA_MODELO, ['tabela'], { encoding: 'utf8' }));
// The samples of a state's drawing, as the model counts them: each edge's, by t's precision.
const modelo = (...escolhas) => JSON.parse(execFileSync(process.env.CASA_MODELO, ['json', ...escolhas], { encoding: 'utf8' }));
const AMOSTRAS = [modelo(), modelo('t=double')].map((m) => m.amostras * m.arestas.length);
const T = TABELA.escolhas.findIndex((e) => e.nome === 't');
const { lerendereco: ler, escreverendereco: escrever } =
  criarendereco(TABELA.escolhas, (estado) => AMOSTRAS[estado.valores[T]]);
const estado = (trocadas, angulo = 180) => ({ valores: [...trocadas, angulo] });
const PROGRAMA = estado([0, 0, 0, 0]);

test('reads the choices an address names, each switched or the program\'s', () => {
  const casos = [
    ['no address', '', PROGRAMA],
    ['a bare #', '#', PROGRAMA],
    ['π', '#pi=true', estado([1, 0, 0, 0])],
    ['every choice switched, in another order', '#address=clipped&t=double&rounding=floor&pi=true', estado([1, 1, 1, 1])],
    ['the program\'s values, named', '#pi=3.14&rounding=truncate&t=single&address=flat&angle=180', PROGRAMA],
    ['empty parts', '#&&pi=true&&', estado([1, 0, 0, 0])],
    ['written with escapes', '#%70i=%74rue&angle=%31%37%39', estado([1, 0, 0, 0], 179)],
    ['a key twice: the last one counts', '#pi=true&pi=3.14', PROGRAMA],
    ['a key twice, the other way', '#pi=3.14&pi=true', estado([1, 0, 0, 0])],
  ];
  for (const [nome, hash, esperado] of casos) {
    const lido = ler(hash);
    assert.deepEqual(lido.estado, esperado, nome);
    assert.deepEqual(lido.ignorados, [], nome);
  }
});

test('the angle is a whole number from 0 to 359, at its edges', () => {
  const casos = [
    ['0', 0],
    ['00', 0],
    ['000', 0],
    ['1', 1],
    ['179', 179],
    ['359', 359],
    ['360', null],
    ['0360', null],
    ['-1', null],
    ['1.5', null],
    ['1e2', null],
    [' 90', null],
    ['90 ', null],
    ['0x10', null],
    ['', null],
    ['٣', null],
  ];
  for (const [valor, angulo] of casos) {
    const lido = ler(`#angle=${encodeURIComponent(valor)}`);
    assert.deepEqual(lido.estado, estado([0, 0, 0, 0], angulo === null ? 180 : angulo), `angle=${valor}`);
    assert.equal(lido.ignorados.length, angulo === null ? 1 : 0, `angle=${valor}: ${lido.ignorados}`);
    if (angulo === null) assert.match(lido.ignorados[0], /\(angle is a whole number from 0 to 359\)$/);
  }
});

test('ignores what is not a choice, says so in words, and shows the program\'s choice instead', () => {
  const casos = [
    ['an unknown key', '#cor=azul&pi=true', estado([1, 0, 0, 0]), ['“cor=azul” (not a choice)']],
    ['a key without a value', '#pi', PROGRAMA, ['“pi” (pi is 3.14 or true)']],
    ['an empty value', '#rounding=', PROGRAMA, ['“rounding=” (rounding is truncate or floor)']],
    ['a value of another key', '#t=floor', PROGRAMA, ['“t=floor” (t is single or double)']],
    ['a value in capitals', '#address=CLIPPED', PROGRAMA, ['“address=CLIPPED” (address is flat or clipped)']],
    ['a bad value after a good one', '#pi=true&pi=yes', PROGRAMA, ['“pi=yes” (pi is 3.14 or true)']],
    ['an escape that reads as nothing', '#angle=%E0%A4%A', PROGRAMA, ['“angle=%E0%A4%A” (not readable)']],
    ['a value that cannot be read after a good one', '#rounding=floor&rounding=%', PROGRAMA, ['“rounding=%” (not readable)']],
    ['a name that cannot be read names no choice', '#pi=true&p%FFi=3.14', estado([1, 0, 0, 0]), ['“p%FFi=3.14” (not readable)']],
    ['markup, as text', '#pi=<b>true</b>', PROGRAMA, ['“pi=<b>true</b>” (pi is 3.14 or true)']],
    ['a long part, shortened', `#${'x'.repeat(40)}`, PROGRAMA, [`“${'x'.repeat(24)}…” (not a choice)`]],
    ['one of each', '#a&angle=400&t=double', estado([0, 0, 1, 0]),
     ['“a” (not a choice)', '“angle=400” (angle is a whole number from 0 to 359)']],
  ];
  for (const [nome, hash, esperado, ignorados] of casos) {
    const lido = ler(hash);
    assert.deepEqual(lido.estado, esperado, nome);
    assert.deepEqual(lido.ignorados, ignorados, nome);
  }
});

test('an address longer than 512 characters is not read at all', () => {
  const longo = `#pi=true&angle=90&${'x'.repeat(512)}`;
  const lido = ler(longo);
  assert.deepEqual(lido.estado, PROGRAMA);
  assert.deepEqual(lido.ignorados, [`an address of ${longo.length - 1} characters, too long to be a choice`]);
  // At 512, still read.
  const justo = `#pi=true&${'&'.repeat(512 - 'pi=true&'.length)}`;
  assert.equal(justo.length - 1, 512);
  assert.deepEqual(ler(justo), { estado: estado([1, 0, 0, 0]), pixel: null, amostra: null, ignorados: [] });
});

test('writes each state as its shortest address, which reads back as the same state', () => {
  const casos = [
    [PROGRAMA, ''],
    [estado([1, 0, 0, 0]), 'pi=true'],
    [estado([0, 0, 0, 0], 179), 'angle=179'],
    [estado([0, 0, 0, 0], 0), 'angle=0'],
    [estado([1, 1, 1, 1], 359), 'pi=true&rounding=floor&t=double&address=clipped&angle=359'],
  ];
  for (const [s, endereco] of casos) assert.equal(escrever(s), endereco);
  // Every state of the switches, at a few angles.
  for (let bits = 0; bits < 16; bits++) {
    for (const angulo of [0, 1, 179, 180, 181, 359]) {
      const s = estado([0, 1, 2, 3].map((i) => (bits >> i) & 1), angulo);
      assert.deepEqual(ler(`#${escrever(s)}`), { estado: s, pixel: null, amostra: null, ignorados: [] }, JSON.stringify(s));
    }
  }
});

test('every row of the table: each of its values read back, and one past each end ignored', () => {
  assert.deepEqual(TABELA.escolhas.map((e) => e.nome), ['pi', 'rounding', 't', 'address', 'angle']);
  TABELA.escolhas.forEach((e, i) => {
    for (let v = e.minimo; v <= e.maximo; v++) {
      const s = { valores: TABELA.escolhas.map((o) => o.programa) };
      s.valores[i] = v;
      const endereco = escrever(s);
      assert.equal(endereco === '', v === e.programa, `${e.nome} at ${v}: "${endereco}"`);
      assert.deepEqual(ler(`#${endereco}`), { estado: s, pixel: null, amostra: null, ignorados: [] }, `${e.nome} at ${v}`);
    }
    const fora = e.palavras ? [`${e.palavras[1]}x`, `${e.maximo + 1}`] : [`${e.minimo - 1}`, `${e.maximo + 1}`];
    for (const texto of fora) {
      assert.equal(ler(`#${e.nome}=${texto}`).ignorados.length, 1, `${e.nome}=${texto}`);
    }
  });
});

// The pixel whose story the page tells: pixel=ROW,COLUMN. What cannot be a pixel, or a
// second one, is left out with one line, and the rest of the address is read as it
// would be without it.
test('reads the pixel of an address, and refuses a broken or a second one plainly', () => {
  const FORA = '(a pixel is ROW,COLUMN, each a whole number from 0 to 255)';
  const casos = [
    ['the issue\'s example', '#angle=179&pixel=158,45', estado([0, 0, 0, 0], 179), [158, 45], []],
    ['the corners of the picture', '#pixel=0,0', PROGRAMA, [0, 0], []],
    ['the last row and column', '#pixel=255,255', PROGRAMA, [255, 255], []],
    ['leading zeros, in three digits', '#pixel=007,045', PROGRAMA, [7, 45], []],
    ['beside the rounding, either order', '#rounding=floor&pixel=1,2', estado([0, 1, 0, 0]), [1, 2], []],
    ['the pixel first, then the rounding', '#pixel=1,2&rounding=floor', estado([0, 1, 0, 0]), [1, 2], []],
    ['the comma escaped', '#pixel=3%2C4', PROGRAMA, [3, 4], []],
    ['a row past the picture', '#pixel=256,0', PROGRAMA, null, [`“pixel=256,0” ${FORA}`]],
    ['a column past the picture', '#pi=true&pixel=0,256', estado([1, 0, 0, 0]), null, [`“pixel=0,256” ${FORA}`]],
    ['a negative row', '#pixel=-1,0', PROGRAMA, null, [`“pixel=-1,0” ${FORA}`]],
    ['one number', '#pixel=158', PROGRAMA, null, [`“pixel=158” ${FORA}`]],
    ['three numbers', '#pixel=1,2,3', PROGRAMA, null, [`“pixel=1,2,3” ${FORA}`]],
    ['an empty column', '#pixel=1,', PROGRAMA, null, [`“pixel=1,” ${FORA}`]],
    ['an empty row', '#pixel=,1', PROGRAMA, null, [`“pixel=,1” ${FORA}`]],
    ['four digits', '#pixel=0001,1', PROGRAMA, null, [`“pixel=0001,1” ${FORA}`]],
    ['a space', '#pixel=1,%202', PROGRAMA, null, [`“pixel=1,%202” ${FORA}`]],
    ['a fraction', '#pixel=1.5,2', PROGRAMA, null, [`“pixel=1.5,2” ${FORA}`]],
    ['a sign', '#pixel=+1,2', PROGRAMA, null, [`“pixel=+1,2” ${FORA}`]],
    ['markup', '#pixel=1,<b>2</b>', PROGRAMA, null, [`“pixel=1,<b>2</b>” ${FORA}`]],
    ['Arabic-Indic digits', `#pixel=${encodeURIComponent('١,٢')}`, PROGRAMA, null,
     [`“pixel=${encodeURIComponent('١,٢')}” ${FORA}`]],
    ['a second pixel: the first stands', '#pixel=1,2&angle=179&pixel=3,4', estado([0, 0, 0, 0], 179), [1, 2],
     ['“pixel=3,4” (a second pixel)']],
    ['a second pixel after a broken one is the first', '#pixel=300,1&pixel=3,4', PROGRAMA, [3, 4],
     [`“pixel=300,1” ${FORA}`]],
    ['a word', '#pixel=middle', PROGRAMA, null, [`“pixel=middle” ${FORA}`]],
    ['the rounding\'s word, once the pixel\'s key', '#pixel=floor', PROGRAMA, null, [`“pixel=floor” ${FORA}`]],
    ['no value', '#pi=true&pixel', estado([1, 0, 0, 0]), null, [`“pixel” ${FORA}`]],
    ['an escape that reads as no text', '#pixel=1,%E0', PROGRAMA, null, [`“pixel=1,%E0” ${FORA}`]],
    ['the key in capitals is no pixel', '#PIXEL=1,2', PROGRAMA, null, ['“PIXEL=1,2” (not a choice)']],
  ];
  for (const [nome, hash, esperado, pixel, ignorados] of casos) {
    assert.deepEqual(ler(hash), { estado: esperado, pixel, amostra: null, ignorados }, nome);
  }
});

test('writes the pixel after the choices, and reads it back', () => {
  const casos = [
    [PROGRAMA, [158, 45], 'pixel=158,45'],
    [estado([0, 0, 0, 0], 179), [158, 45], 'angle=179&pixel=158,45'],
    [estado([0, 1, 0, 0]), [0, 255], 'rounding=floor&pixel=0,255'],
    [estado([1, 1, 1, 1], 0), [255, 0], 'pi=true&rounding=floor&t=double&address=clipped&angle=0&pixel=255,0'],
  ];
  for (const [s, pixel, endereco] of casos) {
    assert.equal(escrever(s, pixel), endereco);
    assert.deepEqual(ler(`#${endereco}`), { estado: s, pixel, amostra: null, ignorados: [] }, endereco);
  }
  for (const linha of [0, 1, 127, 128, 254, 255]) {
    for (const coluna of [0, 45, 255]) {
      assert.deepEqual(ler(`#${escrever(PROGRAMA, [linha, coluna])}`).pixel, [linha, coluna]);
    }
  }
});

test('a sample is a whole number from 0 to the last of the drawing the whole address names', () => {
  assert.deepEqual(AMOSTRAS, [60000, 60006]);
  const casos = [
    ['the first', '#sample=0', PROGRAMA, 0],
    ['the last', '#sample=59999', PROGRAMA, 59999],
    ['leading zeros, up to the last\'s digits', '#sample=05001', PROGRAMA, 5001],
    ['with a choice', '#angle=179&sample=30000', estado([0, 0, 0, 0], 179), 30000],
    ['the last in double precision', '#t=double&sample=60005', estado([0, 0, 1, 0]), 60005],
    ['held to the choices named after it', '#sample=60005&t=double', estado([0, 0, 1, 0]), 60005],
    ['with a pixel', '#pixel=1,2&sample=7', PROGRAMA, 7],
  ];
  for (const [nome, hash, esperado, amostra] of casos) {
    const lido = ler(hash);
    assert.deepEqual(lido.estado, esperado, nome);
    assert.equal(lido.amostra, amostra, nome);
    assert.deepEqual(lido.ignorados, [], nome);
  }
  const recusados = [
    ['past the last', '#sample=60000', '“sample=60000” (a sample is a whole number from 0 to 59999)'],
    ['past the last with these choices', '#angle=179&sample=60005',
      '“sample=60005” (a sample is a whole number from 0 to 59999 with these choices)'],
    ['double precision switched back by a later part', '#t=double&sample=60005&t=single',
      '“sample=60005” (a sample is a whole number from 0 to 59999)'],
    ['before the first', '#sample=-1', '“sample=-1” (a sample is a whole number from 0 to 59999)'],
    ['not whole', '#sample=1.5', '“sample=1.5” (a sample is a whole number from 0 to 59999)'],
    ['an exponent', '#sample=1e3', '“sample=1e3” (a sample is a whole number from 0 to 59999)'],
    ['more digits than the last\'s', '#sample=000001', '“sample=000001” (a sample is a whole number from 0 to 59999)'],
    ['empty', '#sample=', '“sample=” (a sample is a whole number from 0 to 59999)'],
    ['not a number', '#sample=abc', '“sample=abc” (a sample is a whole number from 0 to 59999)'],
  ];
  for (const [nome, hash, linha] of recusados) {
    const lido = ler(hash);
    assert.equal(lido.amostra, null, nome);
    assert.deepEqual(lido.ignorados, [linha], nome);
  }
  // A second sample: the first that can be read stands, as a pixel's does, and the others
  // are said, in the address's order.
  const casosduas = [
    ['#sample=5&pi=x&sample=6', 5, ['“pi=x” (pi is 3.14 or true)', '“sample=6” (a second sample)']],
    ['#sample=abc&sample=5', 5, ['“sample=abc” (a sample is a whole number from 0 to 59999)']],
    ['#sample=60000&sample=5&sample=7', 5,
      ['“sample=60000” (a sample is a whole number from 0 to 59999)', '“sample=7” (a second sample)']],
  ];
  for (const [hash, amostra, ignorados] of casosduas) {
    const lido = ler(hash);
    assert.equal(lido.amostra, amostra, hash);
    assert.deepEqual(lido.ignorados, ignorados, hash);
  }
  // Written after the choices and the pixel, and read back.
  const s = estado([0, 0, 1, 0], 179);
  assert.equal(escrever(s, [1, 2], 60005), 't=double&angle=179&pixel=1,2&sample=60005');
  assert.deepEqual(ler(`#${escrever(s, null, 60005)}`), { estado: s, pixel: null, amostra: 60005, ignorados: [] });
});
