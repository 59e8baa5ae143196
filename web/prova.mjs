// The page's side of the browser's own run, in programa.js, loaded once the built picture
// is on the screen: starts the worker (trabalho.mjs, whose bundle the build hands this
// one as text), gives it casa.wasm and the built picture, and says what came back, in
// #prova. The same bytes: the download becomes those this browser wrote. Other bytes:
// the browser's picture takes the built one's place, a second picture marks where they
// differ, and the page says so; a wrong engine is never hidden behind the picture it was
// meant to check. What could not be checked is said in one line, and the built picture
// stays.
//
//   provar() -> a promise, settled once the answer is shown. The page's squares
//   (quadro.mjs), which put a new picture on the screen's pixels, come from the page's
//   first script (canal.mjs).
import CONSTRUIDA from 'casa:construida';
import PROGRAMA from 'casa:programa';
import TRABALHO from 'casa:trabalho';
import { pedir } from './canal.mjs';
import { contagem, porid } from './pagina.mjs';

// The pixels that differ, in a colour of their own, on the browser's picture dimmed to a
// quarter, so that even one of them stands out.
const MARCA = [224, 64, 160];
const ESMAECIDO = 4;

function dizer(estado, texto) {
  const prova = porid('prova');
  prova.textContent = texto;
  prova.dataset.estado = estado;
  performance.mark('casa:prova');
}

function baixar(bytes) {
  porid('baixar').href = URL.createObjectURL(new Blob([bytes], { type: 'image/x-portable-pixmap' }));
}

// A canvas of `rgba`, named for a reader who cannot see it.
function criarcanvas(id, largura, altura, rgba, nome) {
  const canvas = document.createElement('canvas');
  canvas.id = id;
  canvas.width = largura;
  canvas.height = altura;
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', nome);
  canvas.getContext('2d').putImageData(new ImageData(rgba, largura, altura), 0, 0);
  return canvas;
}

const tempo = (r) => `${r.duracao.toFixed(1)} ms`;
// The thousands' commas by hand: a first call into the browser's Intl (toLocaleString)
// loads its locale data on the page's thread, a long task on a slow phone
// (docs/speed.md).
const milhares = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ',');
const tamanho = (r) => `${milhares(r.bytes.length)} bytes`;
// The SHA-256 of what this browser wrote, where it gives one: said as the same as the
// built picture's, shown above, or written out where it is not.
function soma(r) {
  if (r.soma === null) return ' (no SHA-256 here: this address is not a secure context)';
  return r.soma === porid('soma').textContent ? ', and the same SHA-256' : `, SHA-256 ${r.soma}`;
}

function mostrardiferenca(r, tela) {
  baixar(r.bytes);
  if (r.erro) {
    // No picture to show in the built one's place: it is not shown either.
    porid('imagem').hidden = true;
    dizer('diferente', `Your browser ran casa in ${tempo(r)}, and it wrote ${tamanho(r)} that are not the ` +
          `picture casa wrote when this page was built, nor a picture: ${r.erro}. The download is what it wrote.`);
    return;
  }
  porid('quadro').replaceWith(criarcanvas('quadro', r.largura, r.altura, r.rgba,
                                 'The picture casa wrote in your browser, which differs from the one built with this page.'));
  tela.acompanhar(porid('moldura'));
  porid('legenda').textContent = 'The picture casa wrote in your browser, not the one built with this page';
  const marcadas = new Uint8ClampedArray(r.rgba.length);
  for (let p = 0; p < r.diferem.length; p++) {
    if (r.diferem[p]) {
      marcadas.set(MARCA, 4 * p);
    } else {
      for (let c = 0; c < 3; c++) marcadas[4 * p + c] = Math.floor(r.rgba[4 * p + c] / ESMAECIDO);
    }
    marcadas[4 * p + 3] = 255;
  }
  // The first few, in words: where each is, and its colour in each picture.
  const exemplos = r.exemplos.map((e) => `row ${e.linha}, column ${e.coluna}: ${e.construida.join(', ')} ` +
                                          `built, ${e.aqui.join(', ')} here`).join('; ');
  const diferencas = document.createElement('figure');
  diferencas.id = 'diferencas';
  const moldura = document.createElement('div');
  moldura.className = 'moldura';
  moldura.append(criarcanvas('quadro-diferencas', r.largura, r.altura, marcadas,
                        `Your browser's picture, dimmed, with the ${contagem(r.quantas, 'pixel')} that ` +
                        `${r.quantas === 1 ? 'differs' : 'differ'} from the built ` +
                        `one marked: ${exemplos}.`));
  const legenda = document.createElement('figcaption');
  legenda.textContent = `Where they differ: the ${contagem(r.quantas, 'pixel')} of your browser's picture that ` +
                        `${r.quantas === 1 ? 'is' : 'are'} not the built one's, in rgb(${MARCA.join(', ')}) on the ` +
                        `picture dimmed (${exemplos}${r.exemplos.length < r.quantas ? '; …' : ''}).`;
  diferencas.append(moldura, legenda);
  porid('imagem').after(diferencas);
  tela.acompanhar(moldura);
  dizer('diferente', `Your browser ran casa in ${tempo(r)}, and it wrote other bytes than the picture casa wrote ` +
        `when this page was built: ${tamanho(r)}${soma(r)}, ${contagem(r.quantas, 'pixel')} not the same. The picture above is ` +
        `your browser's, the pixels that differ are marked below it, and the download is what it wrote.`);
}

function mostrar(r, tela) {
  if (r.tipo === 'igual') {
    baixar(r.bytes);
    dizer('igual', `Your browser ran casa in ${tempo(r)}: ${tamanho(r)}, the same as the picture above${soma(r)}.`);
  } else if (r.tipo === 'diferente') {
    mostrardiferenca(r, tela);
  } else {
    dizer('erro', `Your browser could not check the picture above: ${r.mensagem}`);
  }
}

export async function provar() {
  let tela;
  try {
    tela = pedir();
  } catch (e) {
    mostrar({ tipo: 'erro', mensagem: `the page's first script did not run: ${e.message}` });
    return;
  }
  if (typeof WebAssembly !== 'object') {
    mostrar({ tipo: 'erro', mensagem: 'this browser cannot run WebAssembly, so it cannot run casa. ' +
                                      'Any current Firefox, Chrome, Edge or Safari can.' }, tela);
    return;
  }
  if (typeof Worker !== 'function') {
    mostrar({ tipo: 'erro', mensagem: 'this browser cannot run casa away from the page (it has no Worker). ' +
                                      'Any current Firefox, Chrome, Edge or Safari can.' }, tela);
    return;
  }
  let trabalhador;
  try {
    trabalhador = new Worker(URL.createObjectURL(new Blob([TRABALHO], { type: 'text/javascript' })));
  } catch (e) {
    mostrar({ tipo: 'erro', mensagem: `casa's worker could not start: ${e.message}` }, tela);
    return;
  }
  const r = await new Promise((pronto) => {
    trabalhador.onmessage = ({ data }) => pronto(data);
    trabalhador.onerror = (e) => {
      e.preventDefault();
      pronto({ tipo: 'erro', mensagem: `casa's worker stopped: ${e.message || 'no message'}` });
    };
    trabalhador.postMessage({ programa: PROGRAMA, construida: CONSTRUIDA });
  });
  trabalhador.terminate();
  mostrar(r, tela);
}
