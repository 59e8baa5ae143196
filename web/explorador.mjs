// The page's "What if" explorer, explorador.js, loaded by programa.js once the program's
// picture is on the screen, so that it never delays it: each choice the picture depends
// on, switched by the reader, and the house that the model of the program draws then,
// marked against the program's own picture, with its counts, its turned corners and the
// model's sentence for each switched choice; and the story of any pixel of either
// picture (historia/); and the drawing of the chosen house watched sample by sample
// (desenho/). The choices live in the page's address (#pi=true&angle=179), so that a link
// shows one variant and the back button goes back through them; the pixel whose story is
// told too (&pixel=158,45), and the sample watched (&sample=30000), replaced as they move.
//
// The model is explorador.wasm, whose bytes the build hands this script as base64; its
// table of choices gives each choice's controls in the page (a switch escolha-NAME, or a
// slider escolha-NAME showing its value in valor-NAME), which the build made from the
// same table.
import MODULO from 'casa:explorador';
import { decodificarbase64 } from './base64.mjs';
import { pedir } from './canal.mjs';
import { criardesenho } from './desenho/desenho.mjs';
import { criarendereco } from './endereco.mjs';
import { criarligacao } from './historia/ligacao.mjs';
import { criarhistoria } from './historia/historia.mjs';
import { criarmodelo } from './modelo.mjs';
import { LADO, porid } from './pagina.mjs';

// The next task: the page's main thread is let go between the steps of the start, so
// that none of them makes a long task of the rest.
const depois = () => new Promise((pronto) => setTimeout(pronto, 0));
// The next frame, once painted.
const pintado = () => new Promise((pronto) => requestAnimationFrame(() => setTimeout(pronto, 0)));
const mesmo = (a, b) => a.valores.every((v, i) => v === b.valores[i]);

// The explorer, once its model runs: what the reader and the address change, shown from
// comecar() on, which draws the first picture. Made in two tasks, the story in the
// second.
async function criarexplorador(modelo, tela) {
  const { escolhas, marcas: cores } = modelo.tabela();
  const { lerendereco, escreverendereco } = criarendereco(escolhas, (estado) => modelo.total(estado.valores));
  // The legend's colours are the model's own.
  for (const amostra of document.querySelectorAll('#explorador [data-marca]')) {
    amostra.style.backgroundColor = `rgb(${cores[Number(amostra.dataset.marca)].join(', ')})`;
  }
  await depois();
  let atual = null;
  let ligacao = null;
  const desenho = criardesenho(modelo, tela, {
    cor: cores[1], antes: porid('explorador'), guardar: () => ligacao.guardar(atual),
    endereco: (amostra, pixel) => `#${escreverendereco(atual, pixel, amostra)}`,
  });
  // The story's sample numbers lead to the sample, where the story is of What if's picture
  // (or of the program's, at its choices, where the two are one).
  const levar = (aresta, indice) => {
    if (narrador.onde() !== 'variante' && escreverendereco(atual) !== '') return null;
    const numero = desenho.numerode(aresta.de, aresta.ate, indice);
    return numero === null ? null : ligacao.endereco(atual, numero);
  };
  const narrador = criarhistoria(modelo, tela, () => ligacao.guardar(atual), levar);
  ligacao = criarligacao(narrador, escreverendereco, desenho.amostra);

  // Draws the state with the model and shows it: the canvas, the counts, the corners and
  // the sentences. `inicio` is when the change that asked for it happened.
  function mostrar(estado, inicio) {
    atual = estado;
    const r = modelo.desenhar(estado.valores);
    const quadro = porid('quadro-variante');
    quadro.getContext('2d').putImageData(new ImageData(r.pixels, LADO, LADO), 0, 0);
    performance.measure('casa:variante', { start: inicio });

    porid('coloridos').textContent = `${r.coloridos}`;
    porid('diferentes').textContent = `${r.diferentes}`;
    porid('amostras').textContent = `${r.amostras}`;
    const linhas = porid('cantos').tBodies[0].rows;
    r.cantos.forEach(([linha, coluna], c) => {
      linhas[c].cells[1].textContent = `${linha}`;
      linhas[c].cells[2].textContent = `${coluna}`;
    });
    porid('frases').replaceChildren(...r.frases.map((f) => {
      const item = document.createElement('li');
      item.textContent = f;
      return item;
    }));
    porid('sem-frases').hidden = r.frases.length > 0;
    desenho.atualizar(r);
    quadro.setAttribute('aria-label', `The house as the model draws it with these choices, marked against the ` +
      `program's picture: ${r.coloridos} coloured pixels, ${r.diferentes} of them or of the program's not in the other.`);

    escolhas.forEach((e, i) => {
      const controle = porid(`escolha-${e.nome}`);
      if (e.palavras) {
        controle.checked = estado.valores[i] === 1;
      } else {
        controle.value = `${estado.valores[i]}`;
        porid(`valor-${e.nome}`).textContent = `${estado.valores[i]}`;
      }
    });
    narrador.atualizar();
  }

  const lercontroles = () => ({
    valores: escolhas.map((e) => {
      const controle = porid(`escolha-${e.nome}`);
      return e.palavras ? Number(controle.checked) : Number(controle.value);
    }),
  });

  // From the address, at the start and whenever it changes (a link, the back button).
  function seguirendereco() {
    const inicio = performance.now();
    const { estado, pixel, amostra, ignorados } = lerendereco(location.hash);
    const aviso = porid('ignorado');
    aviso.textContent = ignorados.length === 0 ? ''
      : `Ignored from the address, and the page shown as without it: ${ignorados.join('; ')}.`;
    aviso.hidden = ignorados.length === 0;
    if (atual === null || !mesmo(estado, atual)) mostrar(estado, inicio);
    ligacao.seguir(pixel);
    desenho.seguir(amostra);
  }

  // A change of a control: drawn at once; the address follows, one step of the history
  // for each change (a slider dragged makes one when it is let go).
  function mudar(evento) {
    const inicio = performance.now();
    const estado = lercontroles();
    if (!mesmo(estado, atual)) mostrar(estado, inicio);
    if (evento.type === 'change') ligacao.mudar(estado);
  }

  return {
    desenho,
    comecar() {
      seguirendereco();
      // A switch changes at once; a slider as it moves, and once more when let go.
      for (const e of escolhas) {
        const controle = porid(`escolha-${e.nome}`);
        controle.addEventListener('change', mudar);
        if (!e.palavras) controle.addEventListener('input', mudar);
      }
      window.addEventListener('hashchange', seguirendereco);
    },
  };
}

// The model is compiled away from the main thread (WebAssembly.compile); it starts,
// draws, and is shown, each in a task of its own.
async function iniciar() {
  const tela = pedir();
  let modelo;
  try {
    const instancia = await WebAssembly.instantiate(await WebAssembly.compile(decodificarbase64(MODULO)), {});
    await depois();
    instancia.exports._initialize();
    modelo = criarmodelo(instancia);
    await depois();
    modelo.preparar();
    await depois();
  } catch (e) {
    // The program's picture stands; only the explorer is missing, and says why.
    porid('ignorado').textContent = `The explorer could not run in this browser: ${e.message}`;
    porid('ignorado').hidden = false;
    porid('explorador').hidden = false;
    porid('escolhas').disabled = true;
    return;
  }
  const explorador = await criarexplorador(modelo, tela);
  // The first drawing, the longest step (V8 compiles the module's functions at their
  // first call), in a task of its own.
  await depois();
  explorador.comecar();
  await depois();
  // Shown, and laid out in a frame of the browser's own, before its picture is put on
  // the screen's pixels.
  porid('explorador').hidden = false;
  explorador.desenho.mostrar();
  await pintado();
  tela.acompanhar(porid('quadro-variante').parentElement);
  performance.mark('casa:explorador');
}

iniciar();
