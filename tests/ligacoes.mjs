// Checks that every relative link of the Markdown documents in a folder names a file
// that is there: links and pictures, [text](target) and ![text](target), and reference
// definitions, [name]: target. Addresses with a scheme (https:, mailto:) are not
// files, and are left alone; a #part, within the page or after a Markdown file, must name
// one of its headings, as Markdown hosts make their anchors (lower case, spaces to
// hyphens, other punctuation dropped). Build folders, node_modules and .git are not documents.
//
//   node tests/ligacoes.mjs FOLDER
//
// Prints each broken link and exits 1; prints what it checked and exits 0 otherwise.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const FORA = new Set(['.git', 'node_modules', 'build', 'dist']);

function documentos(pasta) {
  const achados = [];
  for (const entrada of readdirSync(pasta, { withFileTypes: true })) {
    const caminho = path.join(pasta, entrada.name);
    if (entrada.isDirectory() && !FORA.has(entrada.name)) achados.push(...documentos(caminho));
    else if (entrada.isFile() && entrada.name.endsWith('.md')) achados.push(caminho);
  }
  return achados;
}

// The targets of a Markdown text's links, outside code: fenced blocks, indented blocks
// and `code spans` hold examples, not links.
function alvos(texto) {
  const semCodigo = texto
    .replace(/^```[\s\S]*?^```/gm, '')
    .replace(/^(?: {4}|\t).*$/gm, '')
    .replace(/`[^`\n]*`/g, '');
  const achados = [];
  for (const m of semCodigo.matchAll(/\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\)/g)) achados.push(m[1]);
  for (const m of semCodigo.matchAll(/^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s|$)/gm)) achados.push(m[1]);
  return achados;
}

// The anchors of a Markdown text's headings.
function ancoras(texto) {
  const vistas = new Map();
  const achadas = new Set();
  for (const m of texto.replace(/^```[\s\S]*?^```/gm, '').matchAll(/^#{1,6}\s+(.+?)\s*#*\s*$/gm)) {
    const base = m[1].toLowerCase().replace(/[^\p{L}\p{N}\s_-]/gu, '').trim().replace(/\s/g, '-');
    const vezes = vistas.get(base) || 0;
    vistas.set(base, vezes + 1);
    achadas.add(vezes === 0 ? base : `${base}-${vezes}`);
  }
  return achadas;
}

// { documentos, contadas, quebradas } of the Markdown documents under `pasta`.
export function verificar(pasta) {
  const quebradas = [];
  let contadas = 0;
  const lidos = documentos(pasta);
  for (const documento of lidos) {
    for (const alvo of alvos(readFileSync(documento, 'utf8'))) {
      if (/^[a-z][a-z0-9+.-]*:/i.test(alvo)) continue;
      contadas++;
      const [parte, ancora] = alvo.split('#');
      const arquivo = parte === '' ? documento : path.resolve(path.dirname(documento), decodeURIComponent(parte));
      if (!existsSync(arquivo)) {
        quebradas.push(`${path.relative(pasta, documento)}: ${alvo}`);
      } else if (ancora !== undefined && arquivo.endsWith('.md') &&
                 !ancoras(readFileSync(arquivo, 'utf8')).has(decodeURIComponent(ancora))) {
        quebradas.push(`${path.relative(pasta, documento)}: ${alvo} (no such heading)`);
      }
    }
  }
  return { documentos: lidos.length, contadas, quebradas };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const pasta = path.resolve(process.argv[2] || '.');
  const { documentos: lidos, contadas, quebradas } = verificar(pasta);
  if (lidos === 0) {
    console.error(`links: no Markdown document in ${pasta}`);
    process.exit(1);
  }
  for (const q of quebradas) console.error(`links: ${q} names no file`);
  if (quebradas.length > 0) process.exit(1);
  console.log(`links: ${contadas} relative links in ${lidos} documents, each to a file that is there`);
}
