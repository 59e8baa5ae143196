// "Watch it draw": the house drawn with What if's choices, sample by sample in the order
// the program draws it, up to the sample the reader chose with a slider, the buttons or
// play; what that sample is, in the model's sentences; the pixels lit so far; and what
// it did, in two pictures (vistas.mjs). The section's heading and a line are made with the
// explorer; the rest, and the drawing in time, which the model makes (cronologia), only
// when the reader comes near it or an address names a sample: a page nobody scrolls to
// the end of pays nothing for it.
//
//   criardesenho(modelo, tela, { cor, antes, guardar, endereco }) -> {
//     mostrar(): the section shown, watched for the reader coming near;
//     atualizar(desenho): What if drew another state (desenho is what it came to): the
//       sample kept where the new drawing has it, or said where it cannot be;
//     seguir(amostra): the address names a sample (or null): shown, and scrolled to;
//     amostra(): the sample the address keeps, or null before the reader chose one;
//     numerode(de, ate, indice): the number in the whole drawing of sample `indice` of
//       the edge from corner `de` to corner `ate`, in What if's drawing;
//   }
// `cor` is the house's colour; the section goes after `antes`; guardar() is told when the
// sample rests on one the reader chose, for the address; endereco(amostra, pixel) is the
// address ('#...') of What if's state with that sample and pixel.
import { contagem, LADO, porid } from '../pagina.mjs';
import { CORES, criarvistas } from './vistas.mjs';

// How long the slider rests before the live region and the address follow it.
const REPOUSO_MS = 300;
// Play, smooth: samples a second (a drawing of 60000 in 12 s). With reduced motion asked
// for, it moves in jumps of a quarter of an edge, one a second, and nothing moves between.
const VELOCIDADE = 5000;
const SALTO_MS = 1000;
const SALTOS_POR_ARESTA = 4;

const ESTILO = `
  #desenho .vistas { display: flex; flex-direction: column; gap: 1rem; align-items: flex-start; margin: 1rem 0 0.5rem; }
  #desenho .vistas.lado { flex-direction: row; width: max-content; }
  #desenho .plano { max-width: 100%; }
  #desenho .plano.rola { overflow-x: auto; }
  #desenho .moldura { outline: 1px solid var(--borda); outline-offset: 2px; }
  #desenho .plano .moldura { overflow: hidden; }
  #desenho canvas { outline: none; }
  #desenho .botoes { display: flex; flex-wrap: wrap; gap: 0.5rem; margin: 0.75rem 0; }
  #desenho button { min-height: 2.75rem; padding: 0.25rem 0.75rem; font: inherit; color: var(--texto);
                    background: var(--painel); border: 1px solid var(--borda); border-radius: 0.25rem; }
  #desenho button[aria-disabled="true"] { color: var(--apagado); border-style: dashed; }
  #desenho button:focus-visible, #desenho .plano:focus-visible { outline: 2px solid var(--casa); outline-offset: 2px; }
  #frases-desenho p { margin: 0.5rem 0; overflow-wrap: anywhere; }
  #desenho .legenda i { display: inline-block; width: 0.9rem; height: 0.9rem; vertical-align: -0.1rem; }
  #voz-desenho { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); white-space: nowrap; }`;

// The plane's legend, in the colours vistas.mjs draws with (null: the house's).
const LEGENDA = [
  [CORES.area, 'the picture\'s area'], [CORES.borda, 'its right edge'], [CORES.aresta, 'the edges'],
  [null, 'the edge being drawn'], [CORES.pena, 'the pen, and the pixel it aims at'], [CORES.pouso, 'where it lands'],
  [CORES.caiu, 'a write dropped'],
];

// How many of the rising numbers in `lista` are at most n.
function quantos(lista, n) {
  let [de, ate] = [0, lista.length];
  while (de < ate) {
    const meio = (de + ate) >> 1;
    if (lista[meio] <= n) de = meio + 1;
    else ate = meio;
  }
  return de;
}

// Text and attributes changed only where they differ: a step of a drag then lays out and
// restyles only what it moved.
const escrever = (e, texto) => {
  if (e.textContent !== texto) e.textContent = texto;
};
const marcar = (e, nome, valor) => {
  if (e.getAttribute(nome) !== valor) e.setAttribute(nome, valor);
};

const elemento = (tipo, propriedades = {}, ...filhos) => {
  const e = document.createElement(tipo);
  Object.assign(e, propriedades);
  e.append(...filhos);
  return e;
};

export function criardesenho(modelo, tela, { cor, antes, guardar, endereco }) {
  const secao = elemento('section', { id: 'desenho', hidden: true });
  secao.setAttribute('aria-labelledby', 'titulo-desenho');
  const intro = elemento('p', {}, 'casa draws each of the house\'s six edges as a run of samples, each written to ' +
    'the pixel its point is truncated to, through the address of one flat run of pixels. Here is the drawing of What ' +
    'if\'s choices, sample by sample: the picture as written so far, and the plane the turned house lies in.');
  secao.append(elemento('h2', { id: 'titulo-desenho' }, 'Watch it draw'), intro);
  antes.after(secao);

  let montado = null;
  // The drawing in time of What if's state, once made: the model's arrays, the samples
  // that lit a new pixel, and each edge's ends.
  let tempo = null;
  let estadoatual = null;
  let cantos = null;
  let numero = 0;
  let escolhida = false;
  // The picture so far is kept from one sample shown to the next: of the samples that lit
  // a new pixel (tempo.novos), the first `lidos` are lit in it, for the drawing `pintado`.
  // A step lights or puts out only the pixels first lit between the two samples, not all
  // 65,536, so that a drag's frame stays short on a slow processor.
  let pintado = null;
  let lidos = 0;

  // Each edge's corners, numbered from 1, as the model's first sample of it names them:
  // the scene's, the same in every state, asked once.
  let ligacoes = null;
  // The model's drawing in time for What if's state, and what the buttons go by. Each edge
  // runs from its first corner, turned and made a pixel, towards its second: its samples
  // are (end - start) * t + start, t from 0 to short of 1.
  function fazertempo() {
    const t = modelo.cronologia();
    const novos = [];
    t.acesos.forEach((a, n) => {
      if (a > (n > 0 ? t.acesos[n - 1] : 0)) novos.push(n);
    });
    ligacoes ??= Array.from(t.inicios.slice(0, -1), (n) => {
      const m = modelo.amostra(n);
      return [m.de, m.ate];
    });
    const arestas = ligacoes.map(([de, ate]) => ({ cantos: `${de}-${ate}`, de: cantos?.[de - 1], ate: cantos?.[ate - 1] }));
    tempo = { ...t, novos, arestas };
  }

  function montar() {
    if (montado !== null) return;
    const estilo = new CSSStyleSheet();
    estilo.replaceSync(ESTILO);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, estilo];
    const vistas = criarvistas(intro, tela, cor);
    const legenda = elemento('ul', { className: 'legenda' }, ...LEGENDA.map(([tinta, texto]) => {
      const amostra = elemento('i');
      amostra.style.backgroundColor = tinta ?? `rgb(${cor.join(' ')})`;
      amostra.setAttribute('aria-hidden', 'true');
      return elemento('li', {}, amostra, ` ${texto}`);
    }));
    const deslizador = elemento('input', { type: 'range', id: 'amostra-desenho', min: 0, step: 1, value: 0 });
    const mostrado = elemento('output', { id: 'numero-desenho' });
    mostrado.htmlFor = 'amostra-desenho';
    const de = elemento('span', { id: 'total-desenho' });
    const rotulo = elemento('p', {}, elemento('label', { htmlFor: 'amostra-desenho' }, 'Sample'), ' ', mostrado, ' ', de);
    const botao = (id, texto) => elemento('button', { type: 'button', id: `${id}-desenho` }, texto);
    const botoes = {
      tocar: botao('tocar', 'Play'), antes: botao('antes', 'One back'), depois: botao('depois', 'One on'),
      novoantes: botao('novoantes', 'Previous new pixel'), novodepois: botao('novodepois', 'Next new pixel'),
      arestaantes: botao('arestaantes', 'Previous edge'), arestadepois: botao('arestadepois', 'Next edge'),
    };
    const grupo = elemento('div', { className: 'botoes' }, ...Object.values(botoes));
    grupo.setAttribute('role', 'group');
    grupo.setAttribute('aria-label', 'Move through the drawing');
    const reduzido = elemento('p', { id: 'menos-desenho', hidden: true },
                              'Your system asks for less motion: play moves a quarter of an edge at a time, once a second.');
    const aviso = elemento('p', { id: 'aviso-desenho', className: 'aviso' });
    aviso.setAttribute('role', 'status');
    const acesos = elemento('p', { id: 'acesos-desenho' });
    const frases = elemento('div', { id: 'frases-desenho' });
    const historia = elemento('p', {}, elemento('a', { id: 'pixel-desenho' }));
    const voz = elemento('p', { id: 'voz-desenho' });
    voz.setAttribute('aria-live', 'polite');
    secao.append(legenda, rotulo, deslizador, grupo, reduzido, aviso, acesos, frases, historia, voz);
    montado = { vistas, deslizador, mostrado, de, botoes, reduzido, aviso, acesos, frases, historia, voz };
    ligar();
  }

  // The sample shown: the views, the numbers, the sentences, and the buttons that lead
  // nowhere from it marked so. Said, and kept in the address, once it rests (dizer).
  function mostrarnumero(n) {
    numero = n;
    const { vistas, deslizador, mostrado, de, botoes, acesos, frases, historia } = montado;
    const momento = modelo.amostra(n);
    if (momento === null) return;
    if (pintado !== tempo) {
      vistas.apagar();
      [pintado, lidos] = [tempo, 0];
      deslizador.max = `${tempo.total - 1}`;
      escrever(de, `of ${tempo.total} (numbered from 0)`);
    }
    const { novos, pousos } = tempo;
    const ate = quantos(novos, n);
    for (; lidos < ate; lidos++) vistas.acender(pousos[novos[lidos]], true);
    for (; lidos > ate; lidos--) vistas.acender(pousos[novos[lidos - 1]], false);
    vistas.pintar({ momento, arestas: tempo.arestas });
    if (deslizador.value !== `${n}`) deslizador.value = `${n}`;
    escrever(mostrado, `${n}`);
    escrever(acesos, `${contagem(momento.acesos, 'pixel')} lit so far, of the drawing's ${tempo.acesos[tempo.total - 1]}.`);
    const paragrafos = frases.children;
    while (paragrafos.length > momento.frases.length) frases.lastElementChild.remove();
    while (paragrafos.length < momento.frases.length) frases.append(elemento('p'));
    momento.frases.forEach((f, i) => escrever(paragrafos[i], f));
    const enlace = historia.firstChild;
    if (momento.caiu >= 0) {
      const pixel = [Math.floor(momento.caiu / LADO), momento.caiu % LADO];
      escrever(enlace, `The story of row ${pixel[0]}, column ${pixel[1]}`);
      marcar(enlace, 'href', endereco(n, pixel));
      if (historia.hidden) historia.hidden = false;
    } else if (!historia.hidden) {
      historia.hidden = true;
    }
    const alvos = destinos(n);
    for (const [nome, alvo] of Object.entries(alvos)) marcar(botoes[nome], 'aria-disabled', `${alvo === null}`);
    marcar(vistas.quadro, 'aria-label', `The picture as written up to sample ${n}: ${contagem(momento.acesos, 'pixel')} lit.`);
    marcar(vistas.plano, 'aria-label', `The plane the turned house lies in: the pen at row ${momento.linhaponto}, ` +
      `column ${momento.colunaponto}, ` + (momento.caiu < 0 ? 'its write dropped.'
        : `its write landing on row ${Math.floor(momento.caiu / LADO)}, column ${momento.caiu % LADO}.`));
    montado.momento = momento;
  }

  // Where each button leads from sample n, or null.
  function destinos(n) {
    const { novos, inicios, total } = tempo;
    const antesde = (lista) => {
      const i = quantos(lista, n - 1);
      return i > 0 ? lista[i - 1] : null;
    };
    const depoisde = (lista) => {
      const i = quantos(lista, n);
      return i < lista.length && lista[i] < total ? lista[i] : null;
    };
    return {
      antes: n > 0 ? n - 1 : null, depois: n + 1 < total ? n + 1 : null,
      novoantes: antesde(novos), novodepois: depoisde(novos),
      arestaantes: antesde(inicios), arestadepois: depoisde(inicios),
    };
  }

  // What the live region says, once the sample rests, and the address keeps.
  // After What if changed the state, the address is What if's to write (it keeps the
  // sample): the sample is said, not written, or a step of a drag of the angle would take
  // the place of the address the reader came from.
  let repouso = 0;
  function dizer({ escrever = true } = {}) {
    const { voz, momento } = montado;
    voz.textContent = `Sample ${numero}. ${momento.frases.join(' ')}`;
    if (escolhida && escrever) guardar();
  }
  // A sample the reader chose: shown now, said once it rests.
  function escolher(n) {
    escolhida = true;
    montado.aviso.textContent = '';
    if (n !== numero) mostrarnumero(n);
    clearTimeout(repouso);
    if (tocando === null) repouso = setTimeout(dizer, REPOUSO_MS);
  }

  // Play: never on its own; stopped by any other move, and at the last sample.
  let tocando = null;
  const menos = matchMedia('(prefers-reduced-motion: reduce)');
  function parar(dito = {}) {
    if (tocando === null) return;
    if (tocando.quadro) cancelAnimationFrame(tocando.quadro);
    clearInterval(tocando.intervalo);
    tocando = null;
    montado.botoes.tocar.textContent = 'Play';
    clearTimeout(repouso);
    dizer(dito);
  }
  function tocar() {
    if (tocando !== null) {
      parar();
      return;
    }
    escolher(numero + 1 >= tempo.total ? 0 : numero);
    clearTimeout(repouso);
    montado.botoes.tocar.textContent = 'Pause';
    const ultima = () => tempo.total - 1;
    if (menos.matches) {
      const salto = Math.ceil((tempo.inicios[1] - tempo.inicios[0]) / SALTOS_POR_ARESTA);
      tocando = { intervalo: setInterval(() => {
        mostrarnumero(Math.min(ultima(), numero + salto));
        if (numero === ultima()) parar();
      }, SALTO_MS) };
      return;
    }
    let inicio = null;
    const de = numero;
    const passo = (agora) => {
      if (inicio === null) inicio = agora;
      const n = Math.min(ultima(), de + Math.floor(((agora - inicio) * VELOCIDADE) / 1000));
      if (n !== numero) mostrarnumero(n);
      if (n === ultima()) {
        parar();
        return;
      }
      tocando.quadro = requestAnimationFrame(passo);
    };
    tocando = { quadro: requestAnimationFrame(passo) };
  }

  function ligar() {
    const { deslizador, botoes, reduzido } = montado;
    reduzido.hidden = !menos.matches;
    menos.addEventListener('change', () => (reduzido.hidden = !menos.matches));
    // A drag shows one sample a frame, the last one the slider passed.
    let pedido = false;
    deslizador.addEventListener('input', () => {
      parar();
      if (pedido) return;
      pedido = true;
      requestAnimationFrame(() => {
        pedido = false;
        escolher(Number(deslizador.value));
      });
    });
    deslizador.addEventListener('change', () => {
      parar();
      escolher(Number(deslizador.value));
    });
    botoes.tocar.addEventListener('click', tocar);
    for (const nome of ['antes', 'depois', 'novoantes', 'novodepois', 'arestaantes', 'arestadepois']) {
      botoes[nome].addEventListener('click', () => {
        const alvo = destinos(numero)[nome];
        if (alvo === null) return;
        parar();
        escolher(alvo);
      });
    }
    montado.historia.addEventListener('click', () => {
      // The story is told under What if's picture: the reader is taken there.
      requestAnimationFrame(() => porid('quadro-variante').scrollIntoView({ block: 'start' }));
    });
    window.addEventListener('resize', () => requestAnimationFrame(() => montado.vistas.reajustar()));
    tela.aoajustar(() => montado.vistas.reajustar());
  }

  // Made, for What if's state, and shown at `n`.
  function preparar(n) {
    montar();
    if (tempo === null) fazertempo();
    montado.vistas.dispor(cantos);
    mostrarnumero(Math.min(n, tempo.total - 1));
  }

  // A sample the address named before the section was shown, shown with it.
  let pendente = null;
  function ir(n) {
    escolhida = true;
    preparar(n);
    montado.aviso.textContent = '';
    clearTimeout(repouso);
    repouso = setTimeout(dizer, REPOUSO_MS);
    requestAnimationFrame(() => secao.scrollIntoView({ block: 'start' }));
  }

  return {
    mostrar() {
      secao.hidden = false;
      if (pendente !== null) ir(pendente);
      pendente = null;
      const perto = new IntersectionObserver((vistos) => {
        if (!vistos.some((v) => v.isIntersecting)) return;
        perto.disconnect();
        if (montado === null) preparar(numero);
      }, { rootMargin: '0px 0px 50% 0px' });
      perto.observe(secao);
    },
    atualizar(desenho) {
      const mudou = estadoatual !== null;
      estadoatual = desenho;
      cantos = desenho.cantos;
      if (montado === null) {
        tempo = null;
        return;
      }
      parar({ escrever: false });
      const antes = numero;
      fazertempo();
      montado.vistas.dispor(cantos);
      mostrarnumero(Math.min(antes, tempo.total - 1));
      montado.aviso.textContent = !mudou || antes < tempo.total ? ''
        : `Sample ${antes} is past this drawing's last, ${tempo.total - 1}: it shows ${tempo.total - 1} instead.`;
      clearTimeout(repouso);
      // Said where the reader chose a sample or is told where it went, not at every switch
      // of a reader who never came to watch.
      if (escolhida || montado.aviso.textContent !== '') {
        repouso = setTimeout(() => dizer({ escrever: false }), REPOUSO_MS);
      }
    },
    seguir(n) {
      if (n === null || (montado !== null && n === numero && escolhida)) return;
      if (secao.hidden) pendente = n;
      else ir(n);
    },
    amostra: () => (escolhida ? numero : null),
    numerode(de, ate, indice) {
      if (tempo === null) fazertempo();
      const e = tempo.arestas.findIndex((a) => a.cantos === `${de}-${ate}`);
      return e < 0 ? null : tempo.inicios[e] + indice;
    },
  };
}
