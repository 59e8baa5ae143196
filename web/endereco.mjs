// The explorer's address (#pi=true&angle=179): the choices it names, read from whatever
// text the sender of a link wrote, and written back as the shortest address of a state;
// the pixel whose story is told, pixel=ROW,COLUMN; and the sample of the drawing watched,
// sample=N. Made of the model's table of choices, so that tests/endereco_teste.mjs holds
// it to the table that `casa-modelo tabela` prints.
//
//   criarendereco(escolhas, totalde) -> { lerendereco, escreverendereco }
//   lerendereco(hash) -> { estado: { valores }, pixel: [row, column] or null,
//                          amostra: a sample's number or null, ignorados: [words] }
//   escreverendereco(estado, pixel, amostra) -> 'pi=true&angle=179&pixel=158,45&sample=30000'
//     (no '#'; '' for the program's choices, no pixel and no sample)
//
// totalde(estado) is the number of samples of the drawing with that state's choices, which
// a sample must be below; asked only of an address that names one.
//
// A state holds, for each row of `escolhas` in its order, the choice as a whole number: a
// switch's 0 (the program's word) or 1, a number's own value.
import { LADO } from './pagina.mjs';

// An address longer than this is not read at all: no choice needs a tenth of it.
const ENDERECO_MAXIMO = 512;
// What of an ignored part is shown back, at most.
const MOSTRADO_MAXIMO = 24;

const CHAVE_PIXEL = 'pixel';
const CHAVE_AMOSTRA = 'sample';

function curto(texto) {
  return texto.length > MOSTRADO_MAXIMO ? `${texto.slice(0, MOSTRADO_MAXIMO)}…` : texto;
}

// A choice's value as the address writes it, read: its number, or -1 where the text is
// not one of its values. A number is written in decimal digits, no more of them than its
// maximum has.
function lervalor(escolha, texto) {
  if (escolha.palavras) return escolha.palavras.indexOf(texto);
  const digitos = `${escolha.maximo}`.length;
  if (!new RegExp(`^[0-9]{1,${digitos}}$`).test(texto)) return -1;
  const n = Number(texto);
  return n >= escolha.minimo && n <= escolha.maximo ? n : -1;
}

function escrevervalor(escolha, valor) {
  return escolha.palavras ? escolha.palavras[valor] : `${valor}`;
}

// A part of the address with its escapes decoded, or null where they decode to no text.
function decodificado(texto) {
  try {
    return decodeURIComponent(texto);
  } catch (e) {
    return null;
  }
}

// What a choice's values are, in words, for a part of the address that is none of them.
function valoresde(escolha) {
  return escolha.palavras ? `${escolha.nome} is ${escolha.palavras.join(' or ')}`
    : `${escolha.nome} is a whole number from ${escolha.minimo} to ${escolha.maximo}`;
}

// A pixel as the address writes it, ROW,COLUMN, read: [row, column], or null where the
// text is not two whole numbers from 0 to 255 in at most three digits each.
function lerpixel(texto) {
  const par = /^([0-9]{1,3}),([0-9]{1,3})$/.exec(texto);
  if (!par) return null;
  const [linha, coluna] = [Number(par[1]), Number(par[2])];
  return linha < LADO && coluna < LADO ? [linha, coluna] : null;
}

export function criarendereco(escolhas, totalde = () => 0) {
  const programa = escolhas.map((e) => e.programa);

  // The choices an address names, the pixel, and what of it was ignored, in words. Never
  // throws. A part that cannot be read leaves its choice as the program's; where a key
  // comes twice, the last one counts; a pixel or a sample that cannot be read, or a
  // second one, is left out, as if the address did not hold it. A sample is held to the
  // drawing of the choices the whole address names, wherever it stands among them.
  function lerendereco(hash) {
    const estado = { valores: programa.slice() };
    let pixel = null;
    let amostra = null;
    const ignorados = [];
    const texto = hash.replace(/^#/, '');
    if (texto.length > ENDERECO_MAXIMO) {
      ignorados.push(`an address of ${texto.length} characters, too long to be a choice`);
      return { estado, pixel, amostra, ignorados };
    }
    const partesamostra = [];
    for (const parte of texto.split('&')) {
      if (parte === '') continue;
      const igual = parte.indexOf('=');
      const chave = decodificado(igual < 0 ? parte : parte.slice(0, igual));
      if (chave === null) {
        ignorados.push(`“${curto(parte)}” (not readable)`);
        continue;
      }
      const valor = decodificado(igual < 0 ? '' : parte.slice(igual + 1));
      if (chave === CHAVE_PIXEL) {
        const lido = valor === null ? null : lerpixel(valor);
        if (lido === null) {
          ignorados.push(`“${curto(parte)}” (a pixel is ROW,COLUMN, each a whole number from 0 to ${LADO - 1})`);
        } else if (pixel !== null) {
          ignorados.push(`“${curto(parte)}” (a second pixel)`);
        } else {
          pixel = lido;
        }
        continue;
      }
      if (chave === CHAVE_AMOSTRA) {
        // Read once the choices are all read, and told of in the address's order.
        partesamostra.push({ parte, valor, lugar: ignorados.length });
        ignorados.push(null);
        continue;
      }
      const i = escolhas.findIndex((e) => e.nome === chave);
      if (i < 0) {
        ignorados.push(`“${curto(parte)}” (not a choice)`);
        continue;
      }
      // A value that cannot be read is refused as its choice's, as one that is none of its
      // values is: the choice is the program's, whatever came before it.
      const lido = valor === null ? -1 : lervalor(escolhas[i], valor);
      estado.valores[i] = lido < 0 ? programa[i] : lido;
      if (lido < 0) ignorados.push(`“${curto(parte)}” (${valor === null ? 'not readable' : valoresde(escolhas[i])})`);
    }
    // As a pixel: one that cannot be read is left out, and the first that can stands.
    if (partesamostra.length > 0) {
      const ultima = totalde(estado) - 1;
      // No more digits than the last sample's number has, as a choice's number is read.
      const inteira = new RegExp(`^[0-9]{1,${`${ultima}`.length}}$`);
      for (const { parte, valor, lugar } of partesamostra) {
        if (valor === null || !inteira.test(valor) || Number(valor) > ultima) {
          ignorados[lugar] = `“${curto(parte)}” (a sample is a whole number from 0 to ${ultima}` +
                             `${estado.valores.every((v, i) => v === programa[i]) ? '' : ' with these choices'})`;
        } else if (amostra !== null) {
          ignorados[lugar] = `“${curto(parte)}” (a second sample)`;
        } else {
          amostra = Number(valor);
        }
      }
    }
    return { estado, pixel, amostra, ignorados: ignorados.filter((i) => i !== null) };
  }

  // The address of a state, with its pixel and its sample if any: only what differs from
  // the program's.
  function escreverendereco(estado, pixel = null, amostra = null) {
    const partes = [];
    escolhas.forEach((e, i) => {
      if (estado.valores[i] !== e.programa) partes.push(`${e.nome}=${escrevervalor(e, estado.valores[i])}`);
    });
    if (pixel) partes.push(`${CHAVE_PIXEL}=${pixel[0]},${pixel[1]}`);
    if (amostra !== null) partes.push(`${CHAVE_AMOSTRA}=${amostra}`);
    return partes.join('&');
  }

  return { lerendereco, escreverendereco };
}
