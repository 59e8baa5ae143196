// The story of a pixel: the reader points at a pixel of the program's picture or of the
// What if picture, with a mouse, a pen or a finger, or moves a cursor over it with the
// keyboard, and a panel below that picture tells, in the model's own sentences, which
// samples of which edge wrote it and with what numbers, marking on the picture the pixel
// and, faintly, the other pixels those edges wrote. Declarations only: montar.mjs puts
// them into explorador.js's own scope, which calls criarhistoria once the model runs.
//
//   criarhistoria(modelo, aoescolher) -> { ir(pixel, onde), atualizar(), pixel(), onde() }
//
// `modelo` is the explorer module's exports; `aoescolher()` is told once the cursor
// rests on a pixel the reader chose, and when the reader leaves (Escape); pixel() and
// onde() say which pixel, in which picture, or null. A pixel is [row, column]; `onde` is
// 'programa' (the program's picture) or 'variante' (What if's).

function criarhistoria(modelo, aoescolher) {
  const LADO_HISTORIA = 256;
  const porId = (id) => document.getElementById(id);
  const decodificar = new TextDecoder();
  // How to point, which each picture names as its description; the page holds it only
  // where this script runs, and says without it that it needs JavaScript.
  const dica = document.createElement('p');
  dica.id = 'dica-historia';
  dica.textContent = 'Point at a pixel of either picture, or move to one with the Tab key and then with the arrow ' +
    'keys (Shift: 16 at a time; Escape leaves), and the model tells its story below that picture: which samples ' +
    'of which edge wrote it, or which came nearest, and with what numbers.';
  document.querySelector('#explorador .legenda').after(dica);
  const QUADROS = {
    programa: { quadro: porId('quadro'), depois: porId('imagem'), nome: 'the program\'s picture' },
    variante: { quadro: porId('quadro-variante'), depois: porId('dica-historia'), nome: 'the What if picture' },
  };
  // The arrow keys' steps, in rows and columns.
  const PASSOS = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
  const PASSO_LONGO = 16;

  let escolhido = null;
  let onde = null;
  let ultima = null;

  // The panel: a heading naming the pixel, the model's sentences, and its numbers. It
  // changes as the cursor moves; a screen reader hears the story from a live region of
  // its own once the cursor rests, not each pixel the cursor passes over.
  const painel = document.createElement('section');
  painel.id = 'historia';
  painel.className = 'historia';
  painel.hidden = true;
  painel.setAttribute('aria-labelledby', 'titulo-historia');
  const voz = document.createElement('p');
  voz.id = 'voz-historia';
  voz.className = 'so-leitor';
  voz.setAttribute('aria-live', 'polite');
  // The panel's styles come with it, not with the page's first paint; what is drawn over
  // the pictures is styled in the page, as added here, once the explorer starts, its rules
  // lengthened the time Lighthouse finds a slow phone blocked (docs/speed.md). The panel
  // changes at each step of the cursor: laid out and painted by itself, its table's
  // columns set by its first row, not measured from what each story says. The live
  // region is heard, not seen.
  const estilo = new CSSStyleSheet();
  estilo.replaceSync(`
    .historia { margin: 1rem 0; padding-left: 0.75rem; border-left: 2px solid var(--casa); contain: layout paint; }
    .historia table { table-layout: fixed; width: 100%; }
    .historia th { width: 9.5em; }
    .historia td { text-align: left; overflow-wrap: anywhere; }
    .so-leitor { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); white-space: nowrap; }`);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, estilo];
  const REPOUSO_MS = 300;
  let falar = 0;
  const titulo = document.createElement('h3');
  titulo.id = 'titulo-historia';
  const frases = document.createElement('div');
  frases.id = 'frases-historia';
  const tabela = document.createElement('table');
  tabela.id = 'numeros-historia';
  painel.append(titulo, frases, tabela);
  document.querySelector('#explorador .legenda').after(voz);

  // Over each picture, two canvases that the page's script puts on the screen's pixels
  // with the picture (quadro.js moves every child of a frame): the marks, a canvas pixel
  // a picture pixel, enlarged as the picture is; and the cursor's ring, a canvas only as
  // large as the ring, a canvas pixel a screen pixel, moved to its pixel by a
  // translation in screen pixels, so that a step of the cursor paints a few screen
  // pixels, lays nothing out and has nothing enlarged.
  for (const [nome, q] of Object.entries(QUADROS)) {
    const sobre = document.createElement('canvas');
    sobre.className = 'sobreposicao';
    sobre.setAttribute('aria-hidden', 'true');
    sobre.width = sobre.height = LADO_HISTORIA;
    const anel = document.createElement('canvas');
    anel.className = 'sobreposicao anel';
    anel.setAttribute('aria-hidden', 'true');
    anel.hidden = true;
    q.quadro.parentElement.append(sobre, anel);
    q.sobre = sobre;
    q.anel = anel;
    q.marcas = new ImageData(LADO_HISTORIA, LADO_HISTORIA);
    q.rastro = null;
    q.quadro.tabIndex = 0;
    q.quadro.setAttribute('aria-describedby', 'dica-historia');
    q.quadro.addEventListener('keydown', (evento) => teclar(evento, nome));
    escutarponteiro(q.quadro, nome);
    window.casaAcompanharQuadro(q.quadro.parentElement);
  }

  // The picture's pixel under a point of the window.
  function pixelem(nome, x, y) {
    const caixa = QUADROS[nome].quadro.getBoundingClientRect();
    const dentro = (v, inicio, lado) =>
      Math.min(LADO_HISTORIA - 1, Math.max(0, Math.floor(((v - inicio) / lado) * LADO_HISTORIA)));
    return [dentro(y, caixa.top, caixa.height), dentro(x, caixa.left, caixa.width)];
  }

  // A mouse or a pen points as it is pressed and as it is dragged; a finger, as it taps
  // (a finger dragged scrolls the page, as anywhere else). A drag asks for one story a
  // frame, the last point's. The click that ends a press is not a point of its own: the
  // panel may have moved the picture under the pointer since the press.
  function escutarponteiro(quadro, nome) {
    let arrastando = false;
    let pressionado = false;
    let pendente = null;
    // The point is made a pixel in the frame, where the page is laid out already: in the
    // event it would lay out again what the last story changed.
    const apontar = (evento) => {
      const pedido = pendente === null;
      pendente = [evento.clientX, evento.clientY];
      if (pedido) {
        requestAnimationFrame(() => {
          const [x, y] = pendente;
          pendente = null;
          escolher(pixelem(nome, x, y), nome);
        });
      }
    };
    quadro.addEventListener('pointerdown', (evento) => {
      if (evento.pointerType === 'touch' || evento.button !== 0) return;
      arrastando = true;
      pressionado = true;
      quadro.setPointerCapture(evento.pointerId);
      apontar(evento);
    });
    quadro.addEventListener('pointermove', (evento) => {
      if (arrastando) apontar(evento);
    });
    for (const fim of ['pointerup', 'pointercancel']) quadro.addEventListener(fim, () => (arrastando = false));
    quadro.addEventListener('click', (evento) => {
      if (!pressionado) apontar(evento);
      pressionado = false;
    });
    quadro.addEventListener('dragstart', (evento) => evento.preventDefault());
  }

  // The arrow keys move the cursor a pixel, with Shift PASSO_LONGO, and stop at the
  // picture's edges; with no pixel chosen, the first puts it on the top left one, and
  // with one, in either picture, it goes on from that one. Escape leaves it.
  function teclar(evento, nome) {
    if (evento.key === 'Escape') {
      if (escolhido !== null) {
        evento.preventDefault();
        sair();
      }
      return;
    }
    const passo = PASSOS[evento.key];
    if (!passo || evento.altKey || evento.ctrlKey || evento.metaKey) return;
    evento.preventDefault();
    const vezes = evento.shiftKey ? PASSO_LONGO : 1;
    const limite = (v) => Math.min(LADO_HISTORIA - 1, Math.max(0, v));
    const pixel = escolhido === null ? [0, 0]
      : [limite(escolhido[0] + passo[0] * vezes), limite(escolhido[1] + passo[1] * vezes)];
    escolher(pixel, nome);
  }

  // The address follows the cursor once it rests, with the live region: a browser may
  // refuse a page that replaces its address at every step (WebKit allows 100 in 30 s).
  function escolher(pixel, nome) {
    if (escolhido !== null && pixel[0] === escolhido[0] && pixel[1] === escolhido[1] && nome === onde) return;
    ir(pixel, nome);
    clearTimeout(falar);
    falar = setTimeout(() => {
      dizer();
      aoescolher();
    }, REPOUSO_MS);
  }

  // Once the cursor rests, the panel is as tall as its story again: it kept its tallest
  // height only while the cursor moved.
  function dizer() {
    if (ultima === null) return;
    voz.textContent = `${titulo.textContent}. ${ultima.frases.join(' ')}`;
    ajustaraltura(false);
  }

  function sair() {
    deixar();
    aoescolher();
  }

  function deixar() {
    escolhido = null;
    ultima = null;
    onde = null;
    limpar();
    painel.hidden = true;
    painel.style.minHeight = '';
    clearTimeout(falar);
    voz.textContent = '';
  }

  function limpar() {
    for (const q of Object.values(QUADROS)) {
      q.anel.hidden = true;
      if (q.rastro !== null) {
        q.sobre.getContext('2d').clearRect(0, 0, LADO_HISTORIA, LADO_HISTORIA);
        q.rastro = null;
      }
    }
  }

  // Screen pixels a picture pixel and a CSS pixel, as the page's script last found them
  // for the frame: reading the stylesheet's would lay the page out at each step.
  const medidasde = (q) => window.casaMedidas(q.quadro.parentElement);

  const mesmorastro = (a, b) =>
    a !== null && a.length === b.length && a.every(([l, c], i) => l === b[i][0] && c === b[i][1]);

  // The cursor, a ring of dark then light screen pixels around the pixel's square, and
  // the other pixels of its edges lightened.
  function marcar(historia) {
    for (const [nome, q] of Object.entries(QUADROS)) {
      if (nome !== onde) {
        q.anel.hidden = true;
        if (q.rastro !== null) q.sobre.getContext('2d').clearRect(0, 0, LADO_HISTORIA, LADO_HISTORIA);
        q.rastro = null;
      }
    }
    const q = QUADROS[onde];
    // The marks, drawn again only where they changed: along an edge they do not.
    if (!mesmorastro(q.rastro, historia.rastro)) {
      const pontos = new Uint32Array(q.marcas.data.buffer);
      pontos.fill(0);
      // White at 45%, as the canvas's bytes hold it (red first, alpha last).
      const claro = new Uint32Array(new Uint8ClampedArray([255, 255, 255, 115]).buffer)[0];
      for (const [linha, coluna] of historia.rastro) pontos[linha * LADO_HISTORIA + coluna] = claro;
      q.sobre.getContext('2d').putImageData(q.marcas, 0, 0);
      q.rastro = historia.rastro;
    }
    // The ring: `largura` dark screen pixels around the square, then as many light ones,
    // on a canvas of `lado` picture pixels around the pixel.
    const { vezes: k, razao } = medidasde(q);
    const largura = Math.max(1, Math.round(razao));
    const margem = Math.ceil((2 * largura) / k);
    const lado = (2 * margem + 1) * k;
    const anel = q.anel;
    if (anel.dataset.medida !== `${k} ${largura}`) {
      anel.dataset.medida = `${k} ${largura}`;
      anel.width = anel.height = lado;
      anel.style.width = anel.style.height = `${lado}px`;
      const pintura = anel.getContext('2d');
      const x = margem * k;
      const contorno = (cor, fora) => {
        pintura.fillStyle = cor;
        pintura.fillRect(x - fora, x - fora, k + 2 * fora, largura);
        pintura.fillRect(x - fora, x + k + fora - largura, k + 2 * fora, largura);
        pintura.fillRect(x - fora, x - fora, largura, k + 2 * fora);
        pintura.fillRect(x + k + fora - largura, x - fora, largura, k + 2 * fora);
      };
      contorno('#fff', 2 * largura);
      contorno('#000', largura);
    }
    anel.dataset.desloca = `translate(${(historia.coluna - margem) * k}px, ${(historia.linha - margem) * k}px)`;
    window.casaTransformar(anel);
    anel.hidden = false;
  }

  const celula = (tipo, texto) => {
    const c = document.createElement(tipo);
    c.textContent = texto;
    if (tipo === 'th') c.scope = 'row';
    return c;
  };

  // The numbers, one column an edge (or the nearest one, for a black pixel).
  function numeros(historia) {
    const linhas = historia.arestas.length > 0
      ? [['Edge', (a) => `corner ${a.de} to corner ${a.ate}`],
        ['Samples that land', (a) => `${a.quantas} of ${a.amostras}: ${a.primeira} to ${a.ultima}`],
        ['The first one\'s t', (a) => a.t],
        ['t as counted', (a) => a.tcontado],
        ['Its point', (a) => `row ${a.linhaponto}, column ${a.colunaponto}`],
        ['Made whole', (a) => `row ${a.linhainteira}, column ${a.colunainteira}`],
        ['Address', (a) => `${a.endereco}`],
        ['Falls on', (a) => `row ${a.cailinha}, column ${a.caicoluna}`]]
      : [['Nearest edge', (p) => `corner ${p.de} to corner ${p.ate}`],
        ['Its sample', (p) => `${p.amostra}`],
        ['Lands on', (p) => `row ${p.linha}, column ${p.coluna}`],
        ['Distance', (p) => `${p.distancia} pixels`]];
    const colunas = historia.arestas.length > 0 ? historia.arestas : historia.proxima ? [historia.proxima] : [];
    const legenda = document.createElement('caption');
    legenda.textContent = 'Its numbers';
    const corpo = document.createElement('tbody');
    for (const [rotulo, valor] of colunas.length > 0 ? linhas : []) {
      const linha = document.createElement('tr');
      linha.append(celula('th', rotulo), ...colunas.map((a) => celula('td', valor(a))));
      corpo.append(linha);
    }
    tabela.replaceChildren(legenda, corpo);
    tabela.hidden = colunas.length === 0;
  }

  // Tells the story of `pixel` in the picture `nome`, under that picture.
  function ir(pixel, nome) {
    const inicio = performance.now();
    escolhido = pixel;
    const mudou = onde !== nome;
    onde = nome;
    const tamanho = modelo.historia(pixel[0], pixel[1], nome === 'programa' ? 1 : 0);
    if (tamanho === 0) return;
    const historia = JSON.parse(decodificar.decode(new Uint8Array(modelo.memory.buffer, modelo.texto(), tamanho)));
    titulo.textContent = `Row ${historia.linha}, column ${historia.coluna}, in ${QUADROS[nome].nome}`;
    frases.replaceChildren(...historia.frases.map((f) => celula('p', f)));
    numeros(historia);
    painel.dataset.pixel = `${historia.linha},${historia.coluna}`;
    painel.dataset.onde = nome;
    if (mudou || painel.hidden) {
      QUADROS[nome].depois.after(painel);
      painel.hidden = false;
      painel.style.minHeight = '';
      // What stands below the panel moved: its pictures back onto the screen's pixels.
      window.casaAcompanharQuadro(QUADROS.variante.quadro.parentElement);
    }
    ultima = historia;
    marcar(historia);
    clearTimeout(falar);
    falar = setTimeout(dizer, REPOUSO_MS);
    // How long the story took, for the page test: moving the cursor must make no long task.
    performance.measure('casa:historia', { start: inicio });
  }

  // The choices changed: the same pixel's story in What if's new picture.
  function atualizar() {
    if (escolhido !== null && onde === 'variante') ir(escolhido, onde);
  }

  // While the cursor moves, the panel keeps the height of the longest story it has told,
  // so that what stands below it, the What if picture among it, does not move at each
  // step; at rest it is as tall as its story again. When it leaves one picture for the
  // other, the browser keeps the picture that has the focus where it stands by scrolling
  // as far as the panel was tall, and Firefox then keeps that scroll's fraction of a
  // pixel in every later one, and paints a picture that stands between CSS pixels a
  // screen pixel off: its height is made a whole number of CSS pixels that is a whole
  // number of screen pixels too (at a ratio of 2.625, 8 CSS pixels make 21).
  function ajustaraltura(manter) {
    const razao = window.casaRazao();
    let passo = 1;
    while (passo < 64 && Math.abs(passo * razao - Math.round(passo * razao)) > 1e-6) passo++;
    if (passo === 64) passo = 1;
    if (!manter) painel.style.minHeight = '';
    const alto = Math.ceil(painel.getBoundingClientRect().height / passo - 1e-3) * passo;
    if (alto !== parseFloat(painel.style.minHeight || 0)) painel.style.minHeight = `${alto}px`;
  }
  // Its height is read once laid out, not in the step's own task.
  new ResizeObserver(() => {
    if (!painel.hidden) ajustaraltura(true);
  }).observe(painel);

  // The first story makes the model's code and the canvases ready, which takes a slow
  // phone a moment: done once the page is idle, not at the reader's first step.
  (window.requestIdleCallback || setTimeout)(() => {
    for (const q of Object.values(QUADROS)) {
      q.sobre.getContext('2d');
      q.anel.getContext('2d');
    }
    const tamanho = modelo.historia(128, 171, 1);
    JSON.parse(decodificar.decode(new Uint8Array(modelo.memory.buffer, modelo.texto(), tamanho)));
  });

  // A new size of squares (a zoom, another screen): the marks drawn again, in the next
  // frame, once the stylesheet has the screen's new ratio.
  window.addEventListener('resize', () => requestAnimationFrame(() => {
    if (!painel.hidden) ajustaraltura(false);
    if (ultima !== null) marcar(ultima);
  }));
  // Another screen's ratio (a zoom, a window moved) may change the squares with no
  // resize: the ring is drawn anew when the page's script finds them changed.
  window.casaAoAjustar = () => {
    if (ultima === null) return;
    const { vezes, razao } = medidasde(QUADROS[onde]);
    if (QUADROS[onde].anel.dataset.medida !== `${vezes} ${Math.max(1, Math.round(razao))}`) marcar(ultima);
  };

  return {
    ir: (pixel, nome) => (pixel === null ? deixar() : ir(pixel, nome)),
    atualizar,
    pixel: () => escolhido,
    onde: () => onde,
  };
}
