// The link check on small trees of its own: what it must find broken, and what it must
// leave alone.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { verificar } from './ligacoes.mjs';

// A folder with these files ({ 'a/b.md': text }), checked, then removed.
function arvore(arquivos) {
  const pasta = mkdtempSync(path.join(tmpdir(), 'casa-ligacoes-'));
  try {
    for (const [nome, texto] of Object.entries(arquivos)) {
      mkdirSync(path.dirname(path.join(pasta, nome)), { recursive: true });
      writeFileSync(path.join(pasta, nome), texto);
    }
    return verificar(pasta);
  } finally {
    rmSync(pasta, { recursive: true, force: true });
  }
}

test('finds the links and pictures that name no file, relative to their document', () => {
  const r = arvore({
    'README.md': '![a](docs/a.svg) [guide](docs/guia.md) [gone](docs/fora.md) ![x](falta.png)\n',
    'docs/a.svg': '<svg/>',
    'docs/guia.md': 'Back to the [README](../README.md); [itself](guia.md); [wrong](docs/guia.md).\n',
  });
  assert.deepEqual(r.quebradas.sort(), ['README.md: docs/fora.md', 'README.md: falta.png', 'docs/guia.md: docs/guia.md']);
  assert.equal(r.contadas, 7);
  assert.equal(r.documentos, 2);
});

test('checks reference definitions', () => {
  const r = arvore({
    'a.md': '[one][u] [two][d]\n\n[u]: b.md\n[d]: <c.md> "a title"\n',
    'b.md': '',
  });
  assert.deepEqual(r.quebradas, ['a.md: c.md']);
});

test('holds a #part to a heading of the page it names', () => {
  const r = arvore({
    'a.md': '# Top\n\n## Where it is proven\n\n## What if: the choices\n\n## Top\n\n' +
            '[1](#top) [2](#where-it-is-proven) [3](#what-if-the-choices) [4](#top-1) [5](#nowhere) ' +
            '[6](b.md#windows) [7](b.md#linux) [8](pic.svg#x)\n',
    'b.md': '```\n# not a heading\n```\n\n### Windows\n',
    'pic.svg': '<svg/>',
  });
  assert.deepEqual(r.quebradas.sort(), ['a.md: #nowhere (no such heading)', 'a.md: b.md#linux (no such heading)']);
});

test('leaves alone addresses with a scheme, and code', () => {
  const r = arvore({
    'a.md': [
      '[site](https://example.org/x.md) [mail](mailto:a@b.c)',
      'In code: `[no](none.md)`.',
      '',
      '    [indented](none.md)',
      '',
      '```',
      '[fenced](none.md)',
      '```',
      '',
    ].join('\n'),
  });
  assert.deepEqual(r.quebradas, []);
  assert.equal(r.contadas, 0);
});

test('does not read build folders, node_modules or .git', () => {
  const r = arvore({
    'a.md': '',
    'node_modules/p/README.md': '[x](none.md)',
    'build/b.md': '[x](none.md)',
    '.git/c.md': '[x](none.md)',
  });
  assert.deepEqual(r.quebradas, []);
  assert.equal(r.documentos, 1);
});
