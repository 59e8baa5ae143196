// The Windows .zip's README.txt, as packaging/leiame.cmake writes it from README.md: no
// link or picture of it names a file that the .zip does not hold, the text of each is
// kept, every other line is the README's own, and every line ends in CR LF.
// Needs CASA_CMAKE, the cmake that runs the script.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { verificar } from './ligacoes.mjs';

const RAIZ = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
// What the .zip holds beside its README (packaging/CMakeLists.txt).
const NO_ZIP = ['casa.exe', 'LICENSE.txt', 'CHANGELOG.txt'];
const LIGACAO = /!?\[([^\]\n]*)\]\(([^)\n]*)\)/g;

const pasta = mkdtempSync(path.join(tmpdir(), 'casa-leiame-'));
after(() => rmSync(pasta, { recursive: true, force: true }));
execFileSync(process.env.CASA_CMAKE || 'cmake', [`-DENTRADA=${path.join(RAIZ, 'README.md')}`,
  `-DSAIDA=${path.join(pasta, 'README.txt')}`, '-P', path.join(RAIZ, 'packaging', 'leiame.cmake')]);
const original = readFileSync(path.join(RAIZ, 'README.md'), 'utf8');
const escrito = readFileSync(path.join(pasta, 'README.txt'), 'utf8');

// The links of `leiame`, checked as tests/ligacoes.mjs checks the documents', in a folder
// that holds what the .zip holds.
function quebradas(leiame) {
  const zip = mkdtempSync(path.join(pasta, 'zip-'));
  for (const nome of NO_ZIP) writeFileSync(path.join(zip, nome), '');
  writeFileSync(path.join(zip, 'README.md'), leiame);
  return verificar(zip).quebradas;
}

test('the README as it is would link to files the .zip lacks: the check sees them', () => {
  assert.ok(quebradas(original).length > 0);
});

test('README.txt links to nothing the .zip lacks', () => {
  assert.deepEqual(quebradas(escrito.replaceAll('\r\n', '\n')), []);
});

test('every line of README.txt ends in CR LF', () => {
  assert.equal(escrito.split('\n').slice(0, -1).filter((linha) => !linha.endsWith('\r')).length, 0);
  assert.ok(escrito.endsWith('\r\n'));
});

test("every line of the README is there, in order; a link's line keeps its text", () => {
  const antes = original.split('\n');
  const depois = escrito.replaceAll('\r\n', '\n').split('\n');
  // The note under the title is all that is added.
  const nota = depois.length - antes.length;
  assert.ok(nota > 0);
  assert.equal(depois[0], antes[0]);
  assert.match(depois.slice(1, nota + 1).join(' '), /casa's source/);
  for (let i = 1; i < antes.length; i++) {
    const linha = depois[i + nota];
    const ligacoes = [...antes[i].matchAll(LIGACAO)];
    if (ligacoes.length === 0) {
      assert.equal(linha, antes[i], `line ${i + 1}`);
      continue;
    }
    for (const [, texto, alvo] of ligacoes) {
      // A link to a text the .zip holds names it as it is there.
      const nome = alvo === 'CHANGELOG.md' ? 'CHANGELOG.txt' : texto;
      assert.ok(linha.includes(nome), `line ${i + 1} lost "${nome}": ${linha}`);
    }
  }
});
