// The page's side of the browser's own run (programa.js, loaded once the built picture is
// on the screen): starts the worker, made of the function `trabalho`'s text, gives it
// casa.wasm and the built picture, and says what came back, in #prova. The same bytes:
// the download becomes those this browser wrote. Other bytes: the browser's picture
// takes the built one's place, a second picture marks where they differ, and the page
// says so; a wrong engine is never hidden behind the picture it was meant to check.
// What could not be checked is said in one line, and the built picture stays. Then the
// "What if" explorer is loaded.

// The pixels that differ, in a colour of their own, on the browser's picture dimmed to a
// quarter, so that even one of them stands out.
const MARCA = [224, 64, 160];
const ESMAECIDO = 4;
const $ = (id) => document.getElementById(id);
const prova = $('prova');

function dizer(estado, texto) {
  prova.textContent = texto;
  prova.dataset.estado = estado;
  performance.mark('casa:prova');
}

function carregarexplorador() {
  const script = document.createElement('script');
  script.src = 'explorador.js';
  document.body.append(script);
}

function baixar(bytes) {
  $('baixar').href = URL.createObjectURL(new Blob([bytes], { type: 'image/x-portable-pixmap' }));
}

// A canvas of `rgba`, named for a reader who cannot see it.
function quadro(id, largura, altura, rgba, nome) {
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
  return r.soma === $('soma').textContent ? ', and the same SHA-256' : `, SHA-256 ${r.soma}`;
}

function mostrardiferenca(r) {
  baixar(r.bytes);
  if (r.erro) {
    // No picture to show in the built one's place: it is not shown either.
    $('imagem').hidden = true;
    dizer('diferente', `Your browser ran casa in ${tempo(r)}, and it wrote ${tamanho(r)} that are not the ` +
          `picture casa wrote when this page was built, nor a picture: ${r.erro}. The download is what it wrote.`);
    return;
  }
  $('quadro').replaceWith(quadro('quadro', r.largura, r.altura, r.rgba,
                                 'The picture casa wrote in your browser, which differs from the one built with this page.'));
  $('legenda').textContent = 'The picture casa wrote in your browser, not the one built with this page';
  const marcadas = new Uint8ClampedArray(r.rgba.length);
  for (let p = 0; p < r.marcas.length; p++) {
    if (r.marcas[p]) {
      marcadas.set(MARCA, 4 * p);
    } else {
      for (let c = 0; c < 3; c++) marcadas[4 * p + c] = Math.floor(r.rgba[4 * p + c] / ESMAECIDO);
    }
    marcadas[4 * p + 3] = 255;
  }
  const pixels = (n) => `${n} pixel${n === 1 ? '' : 's'}`;
  // The first few, in words: where each is, and its colour in each picture.
  const exemplos = r.exemplos.map((e) => `row ${e.linha}, column ${e.coluna}: ${e.construida.join(', ')} ` +
                                          `built, ${e.aqui.join(', ')} here`).join('; ');
  const diferencas = document.createElement('figure');
  diferencas.id = 'diferencas';
  const moldura = document.createElement('div');
  moldura.className = 'moldura';
  moldura.append(quadro('quadro-diferencas', r.largura, r.altura, marcadas,
                        `Your browser's picture, dimmed, with the ${pixels(r.quantas)} that differ from the built ` +
                        `one marked: ${exemplos}.`));
  const legenda = document.createElement('figcaption');
  legenda.textContent = `Where they differ: the ${pixels(r.quantas)} of your browser's picture that ` +
                        `${r.quantas === 1 ? 'is' : 'are'} not the built one's, in rgb(${MARCA.join(', ')}) on the ` +
                        `picture dimmed (${exemplos}${r.exemplos.length < r.quantas ? '; …' : ''}).`;
  diferencas.append(moldura, legenda);
  $('imagem').after(diferencas);
  casaAcompanharQuadro(moldura);
  dizer('diferente', `Your browser ran casa in ${tempo(r)}, and it wrote other bytes than the picture casa wrote ` +
        `when this page was built: ${tamanho(r)}${soma(r)}, ${pixels(r.quantas)} not the same. The picture above is ` +
        `your browser's, the pixels that differ are marked below it, and the download is what it wrote.`);
}

function mostrar(r) {
  if (r.tipo === 'igual') {
    baixar(r.bytes);
    dizer('igual', `Your browser ran casa in ${tempo(r)}: ${tamanho(r)}, the same as the picture above${soma(r)}.`);
  } else if (r.tipo === 'diferente') {
    mostrardiferenca(r);
  } else {
    dizer('erro', `Your browser could not check the picture above: ${r.mensagem}`);
  }
}

function iniciar() {
  if (typeof WebAssembly !== 'object') {
    mostrar({ tipo: 'erro', mensagem: 'this browser cannot run WebAssembly, so it cannot run casa. ' +
                                      'Any current Firefox, Chrome, Edge or Safari can.' });
    return;
  }
  if (typeof Worker !== 'function') {
    mostrar({ tipo: 'erro', mensagem: 'this browser cannot run casa away from the page (it has no Worker). ' +
                                      'Any current Firefox, Chrome, Edge or Safari can.' });
    return;
  }
  let trabalhador;
  try {
    const codigo = URL.createObjectURL(new Blob([`(${trabalho})();`], { type: 'text/javascript' }));
    trabalhador = new Worker(codigo);
  } catch (e) {
    mostrar({ tipo: 'erro', mensagem: `casa's worker could not start: ${e.message}` });
    return;
  }
  const fim = new Promise((pronto) => {
    trabalhador.onmessage = ({ data }) => pronto(data);
    trabalhador.onerror = (e) => {
      e.preventDefault();
      pronto({ tipo: 'erro', mensagem: `casa's worker stopped: ${e.message || 'no message'}` });
    };
  });
  trabalhador.postMessage({ programa: PROGRAMA, construida: CONSTRUIDA });
  fim.then((r) => {
    trabalhador.terminate();
    mostrar(r);
  });
}

// The explorer in a task after this one's.
try {
  iniciar();
} finally {
  setTimeout(carregarexplorador, 0);
}
