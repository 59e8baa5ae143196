// The explorer's address reader and writer (web/endereco.mjs) held to properties on
// generated addresses, beside tests/endereco_teste.mjs's table of cases: any text is read
// without a throw, into choices in their ranges, a pixel in the picture or none and a
// sample of the state's drawing or none; an address made of parts of known meaning reads
// as those parts say; and every state, with a pixel and a sample or without, reads back
// from its address.
//
//   CASA_MODELO=build/testes/modelo/ferramenta/casa-modelo node --test tests/propriedades/endereco_teste.mjs
//
// after `npm ci` in tests/propriedades/ (the test propriedades_instalar does it).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import fc from 'fast-check';
import { criarendereco } from '../../web/endereco.mjs';
import { afirmar } from './comum.mjs';

// The table as the model gives it, of which the page makes its reader.
const ESCOLHAS = JSON.parse(execFileSync(process.env.CASA_MODELO, ['tabela'], { encoding: 'utf8' })).escolhas;
// The samples of a state's drawing, as the model counts them: each edge's, by t's precision.
const modelo = (...escolhas) => JSON.parse(execFileSync(process.env.CASA_MODELO, ['json', ...escolhas], { encoding: 'utf8' }));
const AMOSTRAS = [modelo(), modelo('t=double')].map((m) => m.amostras * m.arestas.length);
const T = ESCOLHAS.findIndex((e) => e.nome === 't');
const totalde = (valores) => AMOSTRAS[valores[T]];
const { lerendereco: ler, escreverendereco } = criarendereco(ESCOLHAS, (estado) => totalde(estado.valores));
const escrever = (valores, pixel = null, amostra = null) => escreverendereco({ valores }, pixel, amostra);

const NOMES = ESCOLHAS.map((e) => e.nome);
const PROGRAMA = ESCOLHAS.map((e) => e.programa);
const PALAVRAS = ESCOLHAS.flatMap((e) => e.palavras ?? []);
// The longest address read; a longer one is refused whole.
const MAXIMO = 512;
const digitos = (e) => `${e.maximo}`.length;
const DIGITO = fc.constantFrom(...'0123456789');
// A choice's value, its ends and the program's most of all.
const valorde = (e) => fc.oneof(fc.constantFrom(e.minimo, e.maximo, e.programa), fc.integer({ min: e.minimo, max: e.maximo }));

// Some of a text's characters written as percent escapes, lower or upper case, as
// `modos` says for each: '' plain, 'a' or 'A' escaped.
const MODOS = fc.array(fc.constantFrom('', 'a', 'A'), { maxLength: 12 });
function escapar(texto, modos) {
  return [...texto].map((c, k) => {
    const hex = c.charCodeAt(0).toString(16).padStart(2, '0');
    return modos[k] === 'a' ? `%${hex}` : modos[k] === 'A' ? `%${hex.toUpperCase()}` : c;
  }).join('');
}

// What of a choice's value is none of its values, each as written after the '='.
function foradosvalores(e) {
  // Something that is no digit, put anywhere into a value of its own.
  const comlixo = (texto) => fc.record({
    lixo: fc.constantFrom('x', ' ', '.', '=', '-', '+', ',', '٣', '\u00a0', '%20', '%3D', '%26', '%23'),
    onde: fc.nat(texto.length),
  }).map(({ lixo, onde }) => texto.slice(0, onde) + lixo + texto.slice(onde));
  const qualquer = fc.string({ maxLength: 12 }).map(encodeURIComponent);
  if (e.palavras) {
    return fc.oneof(
      fc.constantFrom('', ...PALAVRAS, ...e.palavras.map((p) => p.toUpperCase())),
      fc.constantFrom(...e.palavras).chain(comlixo),
      qualquer,
    ).filter((v) => !e.palavras.includes(decodeURIComponent(v)));
  }
  const alternativas = [
    fc.constant(''),
    // Above the maximum, in as many digits as it has: one past it most of all.
    fc.oneof(fc.constant(e.maximo + 1), fc.integer({ min: e.maximo + 1, max: 10 ** digitos(e) - 1 })).map(String),
    // More digits than the maximum has, zeros before it too, and long runs.
    fc.tuple(fc.integer({ min: digitos(e) + 1, max: 700 }), DIGITO, fc.string({ unit: DIGITO, maxLength: 4 }))
      .map(([n, d, resto]) => d.repeat(n) + resto),
    // A value of its own with something that is no digit in it.
    valorde(e).map(String).chain(comlixo),
    qualquer.filter((v) => /[^0-9]/.test(decodeURIComponent(v))),
  ];
  if (e.minimo > 0) alternativas.push(fc.oneof(fc.constant(e.minimo - 1), fc.integer({ min: 0, max: e.minimo - 1 })).map(String));
  return fc.oneof(...alternativas);
}

// The pixel's key, and the side of the picture: a row or column is from 0 to LADO - 1.
const PIXEL = 'pixel';
const LADO = 256;
const COORDENADA = fc.oneof(fc.constantFrom(0, LADO - 1, 158, 45), fc.nat(LADO - 1));
const FORADOQUADRO = fc.oneof(fc.constant(LADO), fc.integer({ min: LADO, max: 999 }));
// A pair in the picture as the page writes it, 158,45: with zeros before each number up
// to three digits; the numbers and the comma some of them escaped.
const PARDOQUADRO = fc.record({ linha: COORDENADA, coluna: COORDENADA, zeros: fc.tuple(fc.nat(3), fc.nat(3)) })
  .map(({ linha, coluna, zeros }) => ({
    pixel: [linha, coluna], escrito: `${`${linha}`.padStart(zeros[0], '0')},${`${coluna}`.padStart(zeros[1], '0')}`,
  }));
// What after pixel= is no pair in the picture: a row or column past it, a pair with
// something that is no digit put anywhere into it (a second comma too), more than three
// digits, one number or three, an empty side, the rounding's words, and escapes that read
// as no text.
const FORADOPIXEL = fc.oneof(
  fc.tuple(fc.oneof(COORDENADA, FORADOQUADRO), FORADOQUADRO, fc.boolean())
    .map(([a, b, troca]) => (troca ? `${a},${b}` : `${b},${a}`)),
  fc.record({
    par: PARDOQUADRO,
    lixo: fc.constantFrom('x', ' ', '.', '=', '-', '+', ',', '٣', '\u00a0', '%20', '%3D', '%26', '%23', '%2C'),
    onde: fc.nat(8),
  }).map(({ par, lixo, onde }) => par.escrito.slice(0, onde) + lixo + par.escrito.slice(onde)),
  fc.tuple(fc.integer({ min: 4, max: 12 }), COORDENADA).map(([n, c]) => `${c}`.padStart(n, '0') + `,${c}`),
  fc.constantFrom('', '158', '1,2,3', '1,', ',1', ',', '1.5,2', 'floor', 'truncate', '١,٢', '1,%E0', '%FF,1'),
);

// Escapes that decode to no text: cut short, not hexadecimal, or UTF-8 that is not.
const ILEGIVEL = fc.constantFrom('%', '%2', '%zz', '%E0%A4%A', '%C3', '%FF', '%80', '%ED%A0%80', '%F4%90%80%80', '%C0%AF');

// Each kind of part an address may hold: how to make one, and what it must do to the
// reading. `esperado` is what the reading must give so far: the choices' values and the
// parts refused, in order, each with what its line must say (`razao`: 'not readable',
// 'not a choice', or the name of the choice whose values it lists). A new part of the
// address is a row here, with its own values and what it sets.
const PARTES = {
  // A choice at one of its values: its name and value as the page writes them, some of
  // their characters escaped, and a number with zeros before it up to its digits.
  escolha: {
    gerar: fc.oneof(...ESCOLHAS.map((e) => fc.record({
      escolha: fc.constant(e.nome),
      valor: valorde(e),
      zeros: fc.nat(digitos(e)),
      modosnome: MODOS,
      modosvalor: MODOS,
    }).map(({ escolha, valor, zeros, modosnome, modosvalor }) => {
      const escrito = e.palavras ? e.palavras[valor] : `${valor}`.padStart(Math.min(zeros, digitos(e)), '0');
      return { escolha, valor, texto: `${escapar(escolha, modosnome)}=${escapar(escrito, modosvalor)}` };
    }))),
    aplicar(esperado, { escolha, valor }) {
      esperado.valores[NOMES.indexOf(escolha)] = valor;
    },
  },
  // A choice's name with what is none of its values (or no '=' at all): the choice is
  // the program's again.
  fora: {
    gerar: fc.oneof(...ESCOLHAS.map((e) => fc.record({
      escolha: fc.constant(e.nome),
      valor: fc.option(foradosvalores(e)),
      modosnome: MODOS,
    }).map(({ escolha, valor, modosnome }) => ({
      escolha, texto: escapar(escolha, modosnome) + (valor === null ? '' : `=${valor}`),
    })))),
    aplicar(esperado, { escolha, texto }) {
      esperado.valores[NOMES.indexOf(escolha)] = PROGRAMA[NOMES.indexOf(escolha)];
      esperado.recusadas.push({ parte: texto, razao: escolha });
    },
  },
  // A name that is no choice's, with a value or not.
  desconhecida: {
    gerar: fc.record({
      chave: fc.oneof(
        fc.string({ unit: fc.constantFrom(...'abcdefghijklmnopqrstuvwxyz_-.~!*'), maxLength: 10 }),
        fc.constantFrom(...NOMES).map((n) => n.toUpperCase()),
        fc.constantFrom(...NOMES).map((n) => `${n}s`),
      ).filter((k) => !NOMES.includes(k)),
      valor: fc.option(fc.oneof(fc.constantFrom(...PALAVRAS), fc.nat(400).map(String))),
    }).map(({ chave, valor }) => ({ texto: valor === null && chave !== '' ? chave : `${chave}=${valor ?? ''}` })),
    aplicar(esperado, { texto }) {
      esperado.recusadas.push({ parte: texto, razao: 'not a choice' });
    },
  },
  // An escape that reads as no text, in the name or in the value of a choice; a part
  // whose name cannot be read names no choice, one whose value cannot be read is refused
  // as its choice's.
  ilegivel: {
    gerar: fc.record({
      escolha: fc.constantFrom(...NOMES),
      ruim: ILEGIVEL,
      nonome: fc.boolean(),
      valor: fc.constantFrom('', ...PALAVRAS, '90'),
    }).map(({ escolha, ruim, nonome, valor }) => (nonome
      ? { texto: `${escolha}${ruim}=${valor}` }
      : { escolha, texto: `${escolha}=${valor}${ruim}` })),
    aplicar(esperado, { escolha, texto }) {
      if (escolha !== undefined) esperado.valores[NOMES.indexOf(escolha)] = PROGRAMA[NOMES.indexOf(escolha)];
      esperado.recusadas.push({ parte: texto, razao: 'not readable' });
    },
  },
  // The pixel whose story is told, pixel=ROW,COLUMN: the first one read counts; one that
  // is no pair in the picture, a second one, or the key with no value is refused.
  pixel: {
    gerar: fc.oneof(
      fc.record({ par: PARDOQUADRO, modosnome: MODOS, modosvalor: MODOS }).map(({ par, modosnome, modosvalor }) => ({
        pixel: par.pixel, texto: `${escapar(PIXEL, modosnome)}=${escapar(par.escrito, modosvalor)}`,
      })),
      FORADOPIXEL.map((valor) => ({ texto: `${PIXEL}=${valor}` })),
      fc.constant({ texto: PIXEL }),
    ),
    aplicar(esperado, { pixel, texto }) {
      if (pixel === undefined) esperado.recusadas.push({ parte: texto, razao: 'a pixel' });
      else if (esperado.pixel !== null) esperado.recusadas.push({ parte: texto, razao: 'a second pixel' });
      else esperado.pixel = pixel;
    },
  },
  // Nothing between two '&'.
  vazia: {
    gerar: fc.constant({ texto: '' }),
    aplicar() {},
  },
};
const PARTE = fc.oneof(...Object.entries(PARTES).map(([tipo, p]) => p.gerar.map((parte) => ({ tipo, ...parte }))));
const ENDERECO = fc.record({ cerquilha: fc.boolean(), partes: fc.array(PARTE, { maxLength: 12 }) });

// Holds a reading to what it must be: the values, the pixel, and for each part refused
// one line of the form “PART” (WHY), the part shortened to its first characters and an
// ellipsis where it is long.
function conferir(lido, texto, esperado) {
  assert.deepEqual(Object.keys(lido).sort(), ['amostra', 'estado', 'ignorados', 'pixel']);
  if (texto.replace(/^#/, '').length > MAXIMO) {
    assert.deepEqual(lido.estado.valores, PROGRAMA);
    assert.equal(lido.pixel, null);
    assert.deepEqual(lido.ignorados, [`an address of ${texto.replace(/^#/, '').length} characters, too long to be a choice`]);
    return;
  }
  assert.deepEqual(lido.estado.valores, esperado.valores);
  assert.deepEqual(lido.pixel, esperado.pixel);
  // No part these addresses are made of names a sample.
  assert.equal(lido.amostra, null);
  assert.equal(lido.ignorados.length, esperado.recusadas.length, JSON.stringify(lido.ignorados));
  lido.ignorados.forEach((linha, k) => {
    const { parte, razao } = esperado.recusadas[k];
    const fim = linha.lastIndexOf('” (');
    assert.ok(linha.startsWith('“') && fim > 0 && linha.endsWith(')'), linha);
    const mostrado = linha.slice(1, fim);
    assert.ok(mostrado === parte || (mostrado.endsWith('…') && mostrado.length <= 25 && parte.startsWith(mostrado.slice(0, -1))),
              `${linha} shows ${parte}`);
    const porque = linha.slice(fim + 3, -1);
    if (razao === 'not readable' || razao === 'not a choice' || razao === 'a second pixel') {
      assert.equal(porque, razao, linha);
    } else if (razao === 'a pixel') {
      assert.equal(porque, `a pixel is ROW,COLUMN, each a whole number from 0 to ${LADO - 1}`, linha);
    } else {
      const e = ESCOLHAS[NOMES.indexOf(razao)];
      const valores = e.palavras ?? [`${e.minimo}`, `${e.maximo}`];
      assert.ok(porque.startsWith(`${razao} is `) && valores.every((v) => porque.includes(v)), linha);
    }
  });
}

// What a reading must hold for any text: the state's shape, each value a whole number in
// its choice's range, no pixel or one in the picture, and no more lines than parts.
function valido(texto, lido) {
  assert.deepEqual(Object.keys(lido.estado), ['valores']);
  assert.equal(lido.estado.valores.length, ESCOLHAS.length);
  ESCOLHAS.forEach((e, i) => {
    const v = lido.estado.valores[i];
    assert.ok(Number.isInteger(v) && v >= e.minimo && v <= e.maximo, `${e.nome} is ${v}`);
  });
  assert.ok(lido.pixel === null || (lido.pixel.length === 2 &&
            lido.pixel.every((v) => Number.isInteger(v) && v >= 0 && v < LADO)), `pixel ${lido.pixel}`);
  assert.ok(lido.amostra === null || (Number.isInteger(lido.amostra) && lido.amostra >= 0 &&
            lido.amostra < totalde(lido.estado.valores)), `sample ${lido.amostra}`);
  assert.ok(lido.ignorados.every((linha) => typeof linha === 'string' && linha !== ''));
  assert.ok(lido.ignorados.length <= Math.max(1, texto.split('&').filter((p) => p !== '').length));
}

// Any text: printable ASCII, any Unicode, any UTF-16 code units (halves of a pair too),
// and the grammar's own pieces run together in any order.
const PEDACOS = ['=', '&', '#', '%', '%2', '%3D', '%26', '%FF', '%E0%A4', '%70', '0', '9', '00000000', '360', '-1',
                 ',', '255', '256', PIXEL, `${PIXEL}=`, ...NOMES, ...PALAVRAS];
const TEXTO = fc.oneof(
  fc.string({ maxLength: 80 }),
  fc.string({ unit: 'binary', maxLength: 80 }),
  fc.string({ unit: fc.nat(0xffff).map((c) => String.fromCharCode(c)), maxLength: 80 }),
  fc.array(fc.constantFrom(...PEDACOS), { maxLength: 40 }).map((p) => p.join('')),
  fc.array(fc.constantFrom(...PEDACOS), { maxLength: 400 }).map((p) => p.join('')),
);

test('any text is read without a throw, into choices in their ranges, with a line for each part refused', (t) => {
  afirmar(t, fc.property(TEXTO, (texto) => {
    valido(texto, ler(texto));
    valido(texto, ler(`#${texto}`));
  }), 3000);
});

test('an address of parts of known meaning reads as they say, the last of a choice counting', (t) => {
  afirmar(t, fc.property(ENDERECO, ({ cerquilha, partes }) => {
    const texto = (cerquilha ? '#' : '') + partes.map((p) => p.texto).join('&');
    const esperado = { valores: PROGRAMA.slice(), pixel: null, recusadas: [] };
    for (const parte of partes) PARTES[parte.tipo].aplicar(esperado, parte);
    const lido = ler(texto);
    valido(texto, lido);
    conferir(lido, texto, esperado);
  }), 3000);
});

test('a part after any text does to its reading what it says, and nothing else', (t) => {
  afirmar(t, fc.property(TEXTO, PARTE, (texto, parte) => {
    const antes = ler(texto);
    fc.pre(texto.replace(/^#/, '').length <= MAXIMO);
    const depois = `${texto}&${parte.texto}`;
    const esperado = { valores: antes.estado.valores.slice(), pixel: antes.pixel, recusadas: [] };
    PARTES[parte.tipo].aplicar(esperado, parte);
    const lido = ler(depois);
    valido(depois, lido);
    if (depois.replace(/^#/, '').length > MAXIMO) {
      conferir(lido, depois, esperado);
      return;
    }
    // The text's own lines first, as they were, then the part's.
    assert.deepEqual(lido.ignorados.slice(0, antes.ignorados.length), antes.ignorados);
    conferir({ estado: lido.estado, ignorados: lido.ignorados.slice(antes.ignorados.length), pixel: lido.pixel,
              amostra: lido.amostra },
             depois, esperado);
  }), 2000);
});

const ESTADO = fc.tuple(...ESCOLHAS.map(valorde));

// A sample of a state's drawing, its ends most of all, or none.
const AMOSTRA = fc.option(fc.oneof(fc.constantFrom(0, AMOSTRAS[0] - 1), fc.nat(AMOSTRAS[0] - 1)));

test('every state the page writes, with its pixel and its sample or none, reads back as itself, from its shortest address', (t) => {
  afirmar(t, fc.property(ESTADO, fc.option(fc.tuple(COORDENADA, COORDENADA)), AMOSTRA, (valores, pixel, amostra) => {
    const endereco = escrever(valores, pixel, amostra);
    // Only what differs from the program's is written, then the pixel, and the sample last.
    const trocadas = valores.filter((v, i) => v !== PROGRAMA[i]).length + (pixel === null ? 0 : 1) +
                     (amostra === null ? 0 : 1);
    assert.equal(endereco === '' ? 0 : endereco.split('&').length, trocadas, endereco);
    if (pixel !== null) assert.ok(endereco.includes(`${PIXEL}=${pixel[0]},${pixel[1]}`), endereco);
    if (amostra !== null) assert.ok(endereco.endsWith(`sample=${amostra}`), endereco);
    assert.deepEqual(ler(`#${endereco}`), { estado: { valores }, pixel, amostra, ignorados: [] }, endereco);
    assert.deepEqual(ler(endereco), { estado: { valores }, pixel, amostra, ignorados: [] }, endereco);
  }), 2000);
});
