// The pixel whose story is told, in the page's address (pixel=ROW,COLUMN, beside the
// What if choices): kept as the cursor rests, and followed from a link or the back
// button. Opened, an address tells its pixel's story in What if's picture, which is the
// program's picture only at the program's choices: a pixel of the program's picture,
// with other choices, would open another story than the one the reader saw, and is left
// out.
//
//   criarligacao(narrador, escreverendereco, amostra) -> {
//     mudar(estado): the address of a change of a control, one step of the history;
//     guardar(estado): the address keeps the pixel told now and the sample watched, in
//       place of those it had, so that moving the cursor or the sample fills no history;
//     endereco(estado, amostra) -> '#...': the address of the pixel told now with another
//       sample;
//     seguir(pixel): the address changed (a link, the back button): the pixel it names
//       told in What if's picture, or the story left where it names none; an address
//       the page wrote itself for a change of a control leaves the story as it is;
//   }
// `narrador` tells the story (historia.mjs); escreverendereco is the address's writer
// (endereco.mjs); amostra() is the sample of the drawing watched, which every address the
// page writes keeps, or null.

export function criarligacao(narrador, escreverendereco, amostra = () => null) {
  // The address the page itself last wrote for a change of a control, until it is followed.
  let escrito = null;
  const enderecoatual = () => location.hash.replace(/^#/, '');

  const pixeldoendereco = (estado) => {
    const pixel = narrador.pixel();
    return pixel !== null && (narrador.onde() === 'variante' || escreverendereco(estado) === '') ? pixel : null;
  };

  return {
    mudar(estado) {
      const endereco = escreverendereco(estado, pixeldoendereco(estado), amostra());
      if (endereco !== enderecoatual()) {
        escrito = endereco;
        location.hash = endereco;
      }
    },
    endereco: (estado, numero) => `#${escreverendereco(estado, pixeldoendereco(estado), numero)}`,
    guardar(estado) {
      const endereco = escreverendereco(estado, pixeldoendereco(estado), amostra());
      history.replaceState(history.state, '', `${location.pathname}${location.search}${endereco ? `#${endereco}` : ''}`);
    },
    seguir(pixel) {
      const proprio = escrito !== null && enderecoatual() === escrito;
      escrito = null;
      if (proprio) return;
      // One already told stays where it is.
      const contado = narrador.pixel();
      if (pixel === null || contado === null || pixel[0] !== contado[0] || pixel[1] !== contado[1]) {
        narrador.ir(pixel, 'variante');
      }
    },
  };
}
