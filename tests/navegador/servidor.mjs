// The page's files on 127.0.0.1, and the browsers' proxy for every other address: a
// request for anything but a file of the page's folder is answered 403 and kept in
// `fora`, where the test looks for it. So nothing a browser asks for leaves the machine,
// and every such request is seen, whatever the engine's driver can watch.
//
// Besides the page itself, at /, the server has a few versions of it, each in a folder of
// its own (/VERSION/), with its index.html changed by a function of the test, files of
// its own in place of the page's, or another page's folder: the page as a browser
// without WebAssembly, or with another program, sees it. A version's file may also be
// answered late, as a slow network answers it.
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// iniciarservidor(PAGE_FOLDER, { VERSION: { html(text) -> text, arquivos: { NAME: text }, pasta,
//                                           atrasos: { NAME: milliseconds } } })
// -> { endereco, proxy, fora, fechar() }
export async function iniciarservidor(pasta, versoes = {}) {
  const fora = [];
  let endereco = null;

  function responder(pedido, resposta) {
    // A proxy's request names the whole address; the page's own, only the path.
    const url = new URL(pedido.url, endereco);
    if (pedido.method === 'CONNECT' || url.origin !== new URL(endereco).origin) {
      fora.push(pedido.method === 'CONNECT' ? `https://${pedido.url}/` : url.href);
      resposta.writeHead(403).end();
      return;
    }
    const partes = decodeURIComponent(url.pathname).split('/').slice(1);
    const versao = partes.length === 2 ? versoes[partes[0]] : undefined;
    const nome = (partes.length === 2 && versao ? partes[1] : partes.join('/')) || 'index.html';
    let conteudo = null;
    if (versao && versao.arquivos && nome in versao.arquivos) {
      conteudo = Buffer.from(versao.arquivos[nome]);
    } else if ((partes.length === 1 || versao) && !nome.includes('/') && nome !== '..') {
      try {
        conteudo = readFileSync(path.join((versao && versao.pasta) || pasta, nome));
      } catch {
        conteudo = null;
      }
    }
    if (conteudo === null) {
      fora.push(url.href);
      resposta.writeHead(404).end();
      return;
    }
    if (versao && versao.html && nome === 'index.html') conteudo = Buffer.from(versao.html(conteudo.toString()));
    const atraso = (versao && versao.atrasos && versao.atrasos[nome]) || 0;
    setTimeout(() => {
      resposta.writeHead(200, { 'Content-Type': TIPOS[path.extname(nome)] || 'application/octet-stream' });
      resposta.end(conteudo);
    }, atraso);
  }

  const servidor = createServer(responder);
  // A proxy is also asked to open tunnels, for https.
  servidor.on('connect', (pedido, soquete) => {
    fora.push(`https://${pedido.url}/`);
    soquete.end('HTTP/1.1 403 Forbidden\r\n\r\n');
  });
  await new Promise((pronto) => servidor.listen(0, '127.0.0.1', pronto));
  const { port } = servidor.address();
  endereco = `http://127.0.0.1:${port}/`;
  return {
    endereco,
    proxy: `127.0.0.1:${port}`,
    fora,
    fechar: () => new Promise((pronto) => {
      servidor.closeAllConnections();
      servidor.close(pronto);
    }),
  };
}
