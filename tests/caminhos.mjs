// Checks that every path and file name the Markdown documents write in `code spans`
// names a file or folder that is there, as tests/ligacoes.mjs does for their links.
//
// A span is taken as a path when it has no space, quote or pattern in it and either
// holds a / or ends in one of EXTENSOES (`docs/figura.svg`, `raster/`, `quadro.mjs`); a
// #part or ?query after it is dropped (`index.html#pi=true`). Left alone, as not files
// of the tree: an address with a scheme, an absolute path or one from ~ (the user's
// system: `/usr/share/doc/casa`, `/dev/full`, `~/.local`), a placeholder (`<name>.mjs`,
// `variantes/*.svg`), and a bare extension (`.deb`, `.tar.gz`). A path with a / is found
// from the top of the folder checked, or as a program built from the source of that
// name and .cpp (`bench/minimo`); a bare name anywhere under it, for a document names a
// file of a part (`quadro.mjs`) where the part is plain from the text. What a
// build or the release makes is not in the tree, and is allowed only as such: under
// build/ or dist/, a release's file (casa-1.0.0-..., casa_1.0.0_...), or one of the few
// names of SAIDAS.
//
// A package holds the documents but not the source, and one part of the release (the
// page's .zip) is not in another (the .tar.gz): with --pacote only paths with a / are
// checked, each in the package's folder.
//
//   node tests/caminhos.mjs [--pacote] FOLDER [DOCUMENT...]
//
// DOCUMENTs are relative to FOLDER; without them, every Markdown document under it.
// Prints each path that names nothing and exits 1; prints what it checked and exits 0
// otherwise.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const FORA = new Set(['.git', 'node_modules', 'build', 'dist']);

export const EXTENSOES = ['.md', '.cpp', '.hpp', '.h', '.js', '.mjs', '.json', '.cmake', '.txt', '.in', '.sh',
                          '.svg', '.png', '.ppm', '.html', '.css', '.wasm', '.1', '.gz', '.zip', '.deb', '.tgz'];

// Files a build or a user's own command writes, that documents name bare: the picture
// (casa.ppm, and casa.png, a PNG made from it), the WebAssembly program and the page's
// scripts that the build makes, one holding it, the other the explorer.
export const SAIDAS = new Set(['casa.ppm', 'casa.png', 'casa.wasm', 'programa.js', 'explorador.js']);

// The files and folders under `pasta`, outside FORA, as paths from it, and their names.
function arvore(pasta) {
  const caminhos = new Set();
  const nomes = new Set();
  const percorrer = (relativa) => {
    for (const entrada of readdirSync(path.join(pasta, relativa), { withFileTypes: true })) {
      if (FORA.has(entrada.name)) continue;
      const caminho = relativa === '' ? entrada.name : `${relativa}/${entrada.name}`;
      caminhos.add(caminho);
      nomes.add(entrada.name);
      if (entrada.isDirectory()) percorrer(caminho);
    }
  };
  percorrer('');
  return { caminhos, nomes };
}

// The code spans of a Markdown text, outside fenced and indented blocks, which hold
// commands, not names.
export function spans(texto) {
  const semBlocos = texto.replace(/^```[\s\S]*?^```/gm, '').replace(/^(?: {4}|\t).*$/gm, '');
  return [...semBlocos.matchAll(/`([^`\n]+)`/g)].map((m) => m[1]);
}

// The path a span names, without its #part or ?query, or null where it names none.
export function caminho(span) {
  if (/[\s"'<>*{}$…]|\.\.\./.test(span)) return null;
  if (/^[a-z][a-z0-9+.-]*:/i.test(span) || /^[/~]/.test(span)) return null;
  const nome = span.replace(/[#?].*$/, '');
  if (nome === '' || /^\.[a-z0-9.]+$/i.test(nome)) return null;
  if (nome.includes('/') || EXTENSOES.some((e) => nome.endsWith(e))) return nome;
  return null;
}

// Whether `nome` is what a build or the release makes.
function saida(nome) {
  return /^(build|dist)\//.test(nome) || /^casa[-_][0-9]+\.[0-9]+\.[0-9]+/.test(nome) || SAIDAS.has(nome);
}

// { documentos, contados, faltam } of the documents under `pasta` (or those named).
export function verificar(pasta, { pacote = false, documentos: nomeados = [] } = {}) {
  const { caminhos, nomes } = arvore(pasta);
  const lidos = nomeados.length > 0 ? nomeados : [...caminhos].filter((c) => c.endsWith('.md')).sort();
  const faltam = [];
  let contados = 0;
  for (const documento of lidos) {
    for (const span of spans(readFileSync(path.join(pasta, documento), 'utf8'))) {
      const nome = caminho(span);
      if (nome === null || saida(nome)) continue;
      const comBarra = nome.includes('/');
      if (pacote && !comBarra) continue;
      contados++;
      const achado = comBarra ? caminhos.has(nome.replace(/\/$/, '')) || caminhos.has(`${nome}.cpp`) : nomes.has(nome);
      if (!achado) faltam.push(`${documento}: ${span}`);
    }
  }
  return { documentos: lidos.length, contados, faltam };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const argumentos = process.argv.slice(2);
  const pacote = argumentos[0] === '--pacote';
  if (pacote) argumentos.shift();
  const pasta = path.resolve(argumentos.shift() || '.');
  const { documentos, contados, faltam } = verificar(pasta, { pacote, documentos: argumentos });
  if (documentos === 0) {
    console.error(`paths: no Markdown document in ${pasta}`);
    process.exit(1);
  }
  for (const f of faltam) console.error(`paths: ${f} names nothing in ${pasta}`);
  if (faltam.length > 0) process.exit(1);
  console.log(`paths: ${contados} paths and file names in ${documentos} documents, each there`);
}
