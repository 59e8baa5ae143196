// The story's panel: a heading naming the pixel, the model's sentences, and a table of
// its numbers, under the picture pointed at; and a live region of its own, which a
// screen reader hears once the cursor rests, not at each pixel the cursor passes over.
// While the cursor moves the panel keeps the height of the longest story it has told, so
// that what stands below it, the What if picture among it, does not move at each step;
// at rest it is as tall as its story again.
//
//   criarpainel(apos, levar) -> {
//     contar(historia, titulo, depois): the story shown, the panel after `depois`;
//       returns true where the panel was moved there or shown, which moves what stands
//       below it;
//     dizer(): the live region says the story shown, and the panel is as tall as it;
//     reajustar(): its height made whole again, at a new ratio of the screen;
//     fechar(): nothing shown or said;
//     elemento: the panel;
//   }
// The live region goes after `apos`. The samples of each edge are links where
// levar(aresta, indice) gives an address for them (the sample watched), else text.
import { contagem } from '../pagina.mjs';
import { razao } from '../razao.mjs';

// Its styles come with it, not with the page's first paint, which they would only
// lengthen. Its table's columns are set by its first row, not measured from what each
// story says; the panel is laid out and painted by itself, as it changes at each step of
// the cursor. The live region is heard, not seen.
const ESTILO = `
  .historia { margin: 1rem 0; padding-left: 0.75rem; border-left: 2px solid var(--casa); contain: layout paint; }
  .historia table { table-layout: fixed; width: 100%; }
  .historia th { width: 9.5em; }
  .historia td { text-align: left; overflow-wrap: anywhere; }
  .so-leitor { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); white-space: nowrap; }`;

// The numbers, one column an edge (or the nearest one, for a black pixel).
const LINHAS_ACESA = [
  ['Edge', (a) => `corner ${a.de} to corner ${a.ate}`],
  ['Samples that land', (a, levar) => [`${a.quantas} of ${a.amostras}: `, levar(a, a.primeira), ' to ',
                                       levar(a, a.ultima)]],
  ['The first one\'s t', (a) => a.t],
  ['t as counted', (a) => a.tcontado],
  ['Its point', (a) => `row ${a.linhaponto}, column ${a.colunaponto}`],
  ['Made whole', (a) => `row ${a.linhainteira}, column ${a.colunainteira}`],
  ['Address', (a) => `${a.endereco}`],
  ['Falls on', (a) => `row ${a.cailinha}, column ${a.caicoluna}`],
];
const LINHAS_APAGADA = [
  ['Nearest edge', (p) => `corner ${p.de} to corner ${p.ate}`],
  ['Its sample', (p) => `${p.amostra}`],
  ['Lands on', (p) => `row ${p.linha}, column ${p.coluna}`],
  ['Distance', (p) => contagem(p.distancia, 'pixel')],
];

const celula = (tipo, texto) => {
  const c = document.createElement(tipo);
  if (Array.isArray(texto)) c.append(...texto);
  else c.textContent = texto;
  if (tipo === 'th') c.scope = 'row';
  return c;
};

export function criarpainel(apos, levar = () => null) {
  // A sample of an edge, a link to it where it has an address.
  const amostra = (a, indice) => {
    const endereco = levar(a, indice);
    if (endereco === null) return `${indice}`;
    const enlace = document.createElement('a');
    enlace.href = endereco;
    enlace.textContent = `${indice}`;
    return enlace;
  };
  const estilo = new CSSStyleSheet();
  estilo.replaceSync(ESTILO);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, estilo];

  const painel = document.createElement('section');
  painel.id = 'historia';
  painel.className = 'historia';
  painel.hidden = true;
  painel.setAttribute('aria-labelledby', 'titulo-historia');
  const titulo = document.createElement('h3');
  titulo.id = 'titulo-historia';
  const frases = document.createElement('div');
  frases.id = 'frases-historia';
  const tabela = document.createElement('table');
  tabela.id = 'numeros-historia';
  painel.append(titulo, frases, tabela);
  const fala = document.createElement('p');
  fala.id = 'voz-historia';
  fala.className = 'so-leitor';
  fala.setAttribute('aria-live', 'polite');
  apos.after(fala);
  let contada = null;

  function numeros(historia) {
    const colunas = historia.arestas.length > 0 ? historia.arestas : historia.proxima ? [historia.proxima] : [];
    const legenda = document.createElement('caption');
    legenda.textContent = 'Its numbers';
    const corpo = document.createElement('tbody');
    for (const [rotulo, valor] of historia.arestas.length > 0 ? LINHAS_ACESA : LINHAS_APAGADA) {
      if (colunas.length === 0) break;
      const linha = document.createElement('tr');
      linha.append(celula('th', rotulo), ...colunas.map((a) => celula('td', valor(a, amostra))));
      corpo.append(linha);
    }
    tabela.replaceChildren(legenda, corpo);
    tabela.hidden = colunas.length === 0;
  }

  // When the panel leaves one picture for the other, the browser keeps the picture that
  // has the focus where it stands by scrolling as far as the panel was tall, and an
  // engine may keep a fraction of a pixel of that scroll in every later one, painting
  // a picture between screen pixels: the panel's height is a whole number of CSS pixels
  // that is a whole number of screen pixels too (at a ratio of 2.625, 8 CSS pixels make
  // 21).
  function ajustaraltura(manter) {
    const r = razao();
    let passo = 1;
    while (passo < 64 && Math.abs(passo * r - Math.round(passo * r)) > 1e-6) passo++;
    if (passo === 64) passo = 1;
    if (!manter) painel.style.minHeight = '';
    const alto = Math.ceil(painel.getBoundingClientRect().height / passo - 1e-3) * passo;
    if (alto !== parseFloat(painel.style.minHeight || 0)) painel.style.minHeight = `${alto}px`;
  }
  // Its height is read once laid out, not in the step's own task.
  new ResizeObserver(() => {
    if (!painel.hidden) ajustaraltura(true);
  }).observe(painel);

  return {
    elemento: painel,
    contar(historia, texto, depois) {
      titulo.textContent = texto;
      frases.replaceChildren(...historia.frases.map((f) => celula('p', f)));
      numeros(historia);
      painel.dataset.pixel = `${historia.linha},${historia.coluna}`;
      contada = historia;
      if (painel.hidden || painel.previousElementSibling !== depois) {
        depois.after(painel);
        painel.hidden = false;
        painel.style.minHeight = '';
        return true;
      }
      return false;
    },
    dizer() {
      if (contada === null) return;
      fala.textContent = `${titulo.textContent}. ${contada.frases.join(' ')}`;
      ajustaraltura(false);
    },
    reajustar() {
      if (!painel.hidden) ajustaraltura(false);
    },
    fechar() {
      contada = null;
      painel.hidden = true;
      painel.style.minHeight = '';
      fala.textContent = '';
    },
  };
}
