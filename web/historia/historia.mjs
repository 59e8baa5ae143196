// The story of a pixel: the reader points at a pixel of the program's picture or of the
// What if picture (apontar.mjs), and a panel below that picture (painel.mjs) tells, in
// the model's own sentences, which samples of which edge wrote it and with what numbers,
// while the picture shows the pixel and, faintly, the other pixels those edges wrote
// (marcas.mjs).
//
//   criarhistoria(modelo, tela, aoescolher, levar) -> { ir(pixel, onde), atualizar(), pixel(), onde() }
//
// `modelo` is the explorer's model (modelo.mjs) and `tela` the page's squares
// (quadro.mjs); `aoescolher()` is told once the cursor rests on a pixel the reader chose,
// and when the reader leaves (Escape); levar(aresta, indice) is the address of sample
// `indice` of one of the story's edges, where the page can show it, or null (painel.mjs).
// pixel() and onde() say which pixel, in which
// picture, or null. A pixel is [row, column]; `onde` is 'programa' (the program's
// picture) or 'variante' (What if's). ir(null) leaves.
import { porid } from '../pagina.mjs';
import { apontar } from './apontar.mjs';
import { criarmarcas } from './marcas.mjs';
import { criarpainel } from './painel.mjs';

// How long the cursor rests before the live region and the address follow it: a browser
// may refuse a page that replaces its address at every step (WebKit allows 100 in 30 s).
const REPOUSO_MS = 300;

export function criarhistoria(modelo, tela, aoescolher, levar = () => null) {
  // How to point, which each picture names as its description; the page holds it only
  // where this script runs, and says without it that it needs JavaScript.
  const dica = document.createElement('p');
  dica.id = 'dica-historia';
  dica.textContent = 'Point at a pixel of either picture, or move to one with the Tab key and then with the arrow ' +
    'keys (Shift: 16 at a time; Escape leaves), and the model tells its story below that picture: which samples ' +
    'of which edge wrote it, or which came nearest, and with what numbers.';
  const legenda = document.querySelector('#explorador .legenda');
  legenda.after(dica);

  let escolhido = null;
  let onde = null;
  let ultima = null;
  let falar = 0;

  const QUADROS = {
    programa: { moldura: porid('moldura'), depois: porid('imagem'), nome: 'the program\'s picture' },
    variante: { moldura: porid('quadro-variante').parentElement, depois: dica, nome: 'the What if picture' },
  };

  // The panel and what is drawn over the pictures are made when the reader comes near a
  // picture (a pointer over it, the focus in it), or at the first story, not as the page
  // starts: a page that nobody points at pays nothing for them. Coming near also makes
  // the model's code ready with a first story, which takes a slow phone a moment, so
  // that the reader's first step does not.
  let painel = null;
  function montar() {
    if (painel !== null) return;
    painel = criarpainel(legenda, levar);
    for (const q of Object.values(QUADROS)) q.sobreposicao = criarmarcas(q.moldura, tela);
    // Onto the screen's pixels with the pictures, in the frame's own layout rather than
    // one forced now.
    requestAnimationFrame(() => {
      for (const q of Object.values(QUADROS)) tela.acompanhar(q.moldura);
    });
  }
  let pronto = false;
  function aproximou() {
    if (pronto) return;
    pronto = true;
    montar();
    for (const q of Object.values(QUADROS)) q.sobreposicao.preparar();
    modelo.historia(128, 171, true);
  }

  // Tells the story of `pixel` in the picture `nome`, under that picture.
  function ir(pixel, nome) {
    const inicio = performance.now();
    const historia = modelo.historia(pixel[0], pixel[1], nome === 'programa');
    if (historia === null) return;
    escolhido = pixel;
    onde = nome;
    ultima = historia;
    montar();
    if (painel.contar(historia, `Row ${historia.linha}, column ${historia.coluna}, in ${QUADROS[nome].nome}`,
                      QUADROS[nome].depois)) {
      // What stands below the panel moved: its pictures back onto the screen's pixels.
      tela.acompanhar(QUADROS.variante.moldura);
    }
    painel.elemento.dataset.onde = nome;
    for (const [outro, q] of Object.entries(QUADROS)) if (outro !== nome) q.sobreposicao.limpar();
    QUADROS[nome].sobreposicao.marcar(historia);
    clearTimeout(falar);
    falar = setTimeout(painel.dizer, REPOUSO_MS);
    // How long the step took, in the browser's performance timeline: only the last one is
    // kept there; a tool that wants each one observes them.
    performance.clearMeasures('casa:historia');
    performance.measure('casa:historia', { start: inicio });
  }

  // A pixel the reader chose: told at once; the address follows once the cursor rests.
  function apontou(pixel, nome) {
    if (escolhido !== null && pixel[0] === escolhido[0] && pixel[1] === escolhido[1] && nome === onde) return;
    ir(pixel, nome);
    clearTimeout(falar);
    falar = setTimeout(() => {
      painel.dizer();
      aoescolher();
    }, REPOUSO_MS);
  }

  function deixar() {
    escolhido = null;
    ultima = null;
    onde = null;
    clearTimeout(falar);
    if (painel === null) return;
    for (const q of Object.values(QUADROS)) q.sobreposicao.limpar();
    painel.fechar();
  }

  for (const [nome, q] of Object.entries(QUADROS)) {
    apontar(q.moldura, dica.id, {
      contado: () => escolhido,
      aproximou,
      apontou: (pixel) => apontou(pixel, nome),
      sair() {
        deixar();
        aoescolher();
      },
    });
  }

  // A new size of squares (a zoom, another screen): the marks drawn again, in the next
  // frame, once the stylesheet has the screen's new ratio.
  window.addEventListener('resize', () => requestAnimationFrame(() => {
    if (painel !== null) painel.reajustar();
    if (ultima !== null) QUADROS[onde].sobreposicao.marcar(ultima);
  }));
  // Another screen's ratio (a zoom, a window moved) may change the squares with no
  // resize: the ring is drawn anew when the page's squares find them changed.
  tela.aoajustar(() => {
    if (ultima !== null) QUADROS[onde].sobreposicao.reajustar(ultima);
  });

  return {
    ir: (pixel, nome) => (pixel === null ? deixar() : ir(pixel, nome)),
    // The choices changed: the same pixel's story in What if's new picture.
    atualizar() {
      if (escolhido !== null && onde === 'variante') ir(escolhido, onde);
    },
    pixel: () => escolhido,
    onde: () => onde,
  };
}
