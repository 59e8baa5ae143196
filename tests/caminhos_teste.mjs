// The path check on small trees of its own: which spans it takes for paths, what it
// must find missing, and what it must leave alone.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { caminho, verificar } from './caminhos.mjs';

// A folder with these files ({ 'a/b.md': text }), checked with `opcoes`, then removed.
function arvore(arquivos, opcoes) {
  const pasta = mkdtempSync(path.join(tmpdir(), 'casa-caminhos-'));
  try {
    for (const [nome, texto] of Object.entries(arquivos)) {
      mkdirSync(path.dirname(path.join(pasta, nome)), { recursive: true });
      writeFileSync(path.join(pasta, nome), texto);
    }
    return verificar(pasta, opcoes);
  } finally {
    rmSync(pasta, { recursive: true, force: true });
  }
}

test('takes for a path a span with a / or a known extension, without its #part', () => {
  const casos = [
    ['docs/figura.svg', 'docs/figura.svg'],
    ['raster/', 'raster/'],
    ['.ci/run', '.ci/run'],
    ['quadro.js', 'quadro.js'],
    ['casa.1', 'casa.1'],
    ['index.html#pi=true&angle=179', 'index.html'],
    ['CMakeLists.txt', 'CMakeLists.txt'],
    // Not paths: words, commands, options, addresses, the user's system, placeholders,
    // bare extensions.
    ['CASA_CARGAS', null],
    ['cmake --workflow --preset testes', null],
    ['-ffp-contract=off', null],
    ['https://example.org/a.md', null],
    ['file://', null],
    ['/usr/share/doc/casa', null],
    ['~/.local', null],
    ['tests/navegador/motores/<name>.mjs', null],
    ['variantes/*.svg', null],
    ['.tar.gz', null],
    ['#angle=400', null],
    ['Z:\\dev\\full', null],
  ];
  for (const [span, esperado] of casos) assert.equal(caminho(span), esperado, span);
});

test('finds the paths that name nothing, from the top, and bare names anywhere', () => {
  const r = arvore({
    'README.md': 'See `docs/a.svg`, `docs/` and `docs/b.svg`; the script `quadro.js` and `falta.js`.\n',
    'docs/a.svg': '<svg/>',
    'docs/guia.md': 'Here `a.svg` is found by its name, but `guia/a.svg` is not a path from the top.\n',
    'web/quadro.js': '',
  });
  assert.deepEqual(r.faltam.sort(), ['README.md: docs/b.svg', 'README.md: falta.js', 'docs/guia.md: guia/a.svg']);
  assert.equal(r.contados, 7);
  assert.equal(r.documentos, 2);
});

test('allows what a build or the release makes, and a program by its source', () => {
  const r = arvore({
    'a.md': 'Run `build/testes/casa`, get `dist/SHA256SUMS` and `casa-1.0.0-web/index.html`, ' +
            '`casa_1.0.0_amd64.deb`, write `casa.ppm`; run `bench/minimo` and `bench/sumido`.\n',
    'bench/minimo.cpp': '',
  });
  assert.deepEqual(r.faltam, ['a.md: bench/sumido']);
});

test('leaves alone code blocks, fenced and indented', () => {
  const r = arvore({ 'a.md': '```\nnode `none.js`\n```\n\n    `also/none.md`\n' });
  assert.deepEqual(r.faltam, []);
  assert.equal(r.contados, 0);
});

test('in a package, checks the documents named, and only the paths with a /', () => {
  const arquivos = {
    'README.md': 'The figure `docs/figura.svg`, the model `modelo/`, the page `index.html`.\n',
    'docs/figura.svg': '<svg/>',
    'docs/proofs.md': 'The source `raster/imagem.cpp`.\n',
  };
  assert.deepEqual(arvore(arquivos, { pacote: true, documentos: ['README.md'] }).faltam, ['README.md: modelo/']);
  // The same tree as a source tree: every document, and the bare name too.
  assert.deepEqual(arvore(arquivos).faltam.sort(),
                   ['README.md: index.html', 'README.md: modelo/', 'docs/proofs.md: raster/imagem.cpp']);
});
