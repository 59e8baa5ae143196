// The Linux processors as the documents give them, held to cmake/processadores, which
// CI and the release go by: docs/proofs.md's table of targets has a row for each, in
// its order, with its "why" as the table says it and the packages it is given; the
// README's table of downloads has a row for each processor that is packaged, with its
// files' names.
//
//   node --test tests/processadores_documentados.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const RAIZ = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const ler = (nome) => readFileSync(path.join(RAIZ, nome), 'utf8');

// The table, each line an object by the names of its "colunas" line; the last column
// takes the rest of the line.
function processadores() {
  const texto = ler('cmake/processadores');
  const colunas = /^# colunas: (.*)$/m.exec(texto)[1].trim().split(/\s+/);
  return texto.split('\n').filter((l) => l.trim() !== '' && !l.startsWith('#')).map((l) => {
    const campos = l.trim().split(/\s+/);
    const linha = {};
    colunas.forEach((c, i) => { linha[c] = i < colunas.length - 1 ? campos[i] : campos.slice(i).join(' '); });
    return linha;
  });
}

// The rows of a Markdown table whose header row begins with `primeira`, as lists of cells.
function tabela(texto, primeira) {
  const linhas = texto.split('\n');
  const inicio = linhas.findIndex((l) => l.startsWith(`| ${primeira} |`));
  assert.ok(inicio >= 0, `no table headed "${primeira}"`);
  const fim = linhas.findIndex((l, i) => i > inicio + 1 && !l.startsWith('|'));
  return linhas.slice(inicio + 2, fim < 0 ? undefined : fim)
    .map((l) => l.replace(/^\|\s*|\s*\|$/g, '').split(/\s*\|\s*/));
}

const PROCESSADORES = processadores();
const VERSAO = /project\(casa VERSION (\S+)/.exec(ler('CMakeLists.txt'))[1];

test('docs/proofs.md gives every processor, in order, with its why and its packages', () => {
  const linhas = tabela(ler('docs/proofs.md'), 'Debian architecture')
    .filter((l) => PROCESSADORES.some((p) => p.arquitetura === l[0]) || /^[a-z0-9]+$/.test(l[0]));
  assert.deepEqual(linhas.map((l) => l[0]), PROCESSADORES.map((p) => p.arquitetura));
  PROCESSADORES.forEach((p, i) => {
    assert.equal(linhas[i][2], p.porque, `${p.arquitetura}: why it is on the list`);
    assert.equal(linhas[i][4], p.pacotes === 'deb+tar' ? '`.deb`, `.tar.gz`' : '', `${p.arquitetura}: its packages`);
  });
});

test('the README offers a download for every packaged processor, and for no other', () => {
  const linhas = tabela(ler('README.md'), '`dpkg --print-architecture`');
  const empacotados = PROCESSADORES.filter((p) => p.pacotes === 'deb+tar').map((p) => p.arquitetura);
  assert.deepEqual(linhas.map((l) => l[0]), empacotados);
  for (const [arquitetura, , , deb, tar] of linhas) {
    assert.equal(deb, `\`casa_${VERSAO}_${arquitetura}.deb\``);
    assert.equal(tar, `\`casa-${VERSAO}-linux-${arquitetura}.tar.gz\``);
  }
});
