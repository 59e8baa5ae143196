// The explorer's address (#pi=true&angle=179): the choices it names, read from whatever
// text the sender of a link wrote, and written back as the shortest address of a state.
// Declarations only, with no use of the page: montar.mjs puts them into explorador.js's
// own scope after ESCOLHAS, the model's table of choices, and tests/endereco_teste.mjs
// runs them under Node.js with the table that `casa-modelo tabela` prints.
//
//   lerendereco(hash) -> { estado: { valores }, ignorados: [words] }
//   escreverendereco(estado) -> 'pi=true&angle=179' (no '#'; '' for the program's)
//
// A state holds, for each row of ESCOLHAS in its order, the choice as a whole number: a
// switch's 0 (the program's word) or 1, a number's own value.

// An address longer than this is not read at all: no choice needs a tenth of it.
const ENDERECO_MAXIMO = 512;
// What of an ignored part is shown back, at most.
const MOSTRADO_MAXIMO = 24;

const PROGRAMA = { valores: ESCOLHAS.map((e) => e.programa) };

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

// The choices an address names, and what of it was ignored, in words. Never throws. A
// part that cannot be read leaves its choice as the program's; where a key comes twice,
// the last one counts.
function lerendereco(hash) {
  const estado = { valores: PROGRAMA.valores.slice() };
  const ignorados = [];
  const texto = hash.replace(/^#/, '');
  if (texto.length > ENDERECO_MAXIMO) {
    ignorados.push(`an address of ${texto.length} characters, too long to be a choice`);
    return { estado, ignorados };
  }
  for (const parte of texto.split('&')) {
    if (parte === '') continue;
    const igual = parte.indexOf('=');
    const chave = decodificado(igual < 0 ? parte : parte.slice(0, igual));
    if (chave === null) {
      ignorados.push(`“${curto(parte)}” (not readable)`);
      continue;
    }
    const i = ESCOLHAS.findIndex((e) => e.nome === chave);
    if (i < 0) {
      ignorados.push(`“${curto(parte)}” (not a choice)`);
      continue;
    }
    // A value that cannot be read is refused as its choice's, as one that is none of its
    // values is: the choice is the program's, whatever came before it.
    const valor = decodificado(igual < 0 ? '' : parte.slice(igual + 1));
    const lido = valor === null ? -1 : lervalor(ESCOLHAS[i], valor);
    estado.valores[i] = lido < 0 ? PROGRAMA.valores[i] : lido;
    if (lido < 0) ignorados.push(`“${curto(parte)}” (${valor === null ? 'not readable' : valoresde(ESCOLHAS[i])})`);
  }
  return { estado, ignorados };
}

// The address of a state: only what differs from the program's.
function escreverendereco(estado) {
  const partes = [];
  ESCOLHAS.forEach((e, i) => {
    if (estado.valores[i] !== e.programa) partes.push(`${e.nome}=${escrevervalor(e, estado.valores[i])}`);
  });
  return partes.join('&');
}
