// The ring that marks one pixel of an enlarged picture, the story's and the drawing's:
// dark then light, each line as wide as a CSS pixel's screen pixels. It is a canvas of
// its own in the picture's frame, only as large as the ring, a canvas pixel a screen
// pixel, moved onto its pixel by a translation in screen pixels (quadro.mjs), so that a
// step of the cursor or of the slider paints a few screen pixels, lays nothing out and
// has nothing enlarged.
//
//   criaranel(moldura, tela) -> {
//     mostrar(linha, coluna, k, razao): the ring around that pixel, for squares of k
//       screen pixels on a screen of `razao` screen pixels a CSS pixel; painted again
//       only where those changed;
//     esconder(): no ring;
//     pintado(k, razao): whether the ring is painted for those already;
//     preparar(): its canvas made ready beforehand;
//   }

export function criaranel(moldura, tela) {
  const anel = document.createElement('canvas');
  anel.className = 'sobreposicao';
  anel.setAttribute('aria-hidden', 'true');
  anel.hidden = true;
  anel.dataset.desloca = '';
  moldura.append(anel);
  let pintado = '';
  // Each line as wide as a CSS pixel's screen pixels, one at least; what it is painted
  // for, the squares' size and that width.
  const largurade = (razao) => Math.max(1, Math.round(razao));
  const medida = (k, razao) => `${k} ${largurade(razao)}`;

  function mostrar(linha, coluna, k, razao) {
    const largura = largurade(razao);
    // `margem` picture pixels around the pixel's square hold the two lines.
    const margem = Math.ceil((2 * largura) / k);
    if (pintado !== medida(k, razao)) {
      pintado = medida(k, razao);
      const lado = (2 * margem + 1) * k;
      anel.width = anel.height = lado;
      anel.style.width = anel.style.height = `${lado}px`;
      const pintura = anel.getContext('2d');
      const x = margem * k;
      for (const [tinta, fora] of [['#fff', 2 * largura], ['#000', largura]]) {
        pintura.fillStyle = tinta;
        pintura.fillRect(x - fora, x - fora, k + 2 * fora, k + 2 * fora);
      }
      pintura.clearRect(x, x, k, k);
    }
    anel.dataset.desloca = `translate(${(coluna - margem) * k}px, ${(linha - margem) * k}px)`;
    tela.transformar(anel);
    anel.hidden = false;
  }

  return {
    mostrar,
    esconder: () => {
      anel.hidden = true;
    },
    pintado: (k, razao) => pintado === medida(k, razao),
    preparar: () => anel.getContext('2d'),
  };
}
