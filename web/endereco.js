// The explorer's address (#pi=true&angle=179): the choices it names, read from whatever
// text the sender of a link wrote, and written back as the shortest address of a state.
// Declarations only, with no use of the page: montar.mjs puts them into explorador.js's
// own scope, and tests/endereco_teste.mjs runs them under Node.js.
//
//   lerendereco(hash) -> { estado: { trocadas, angulo }, ignorados: [words] }
//   escreverendereco(estado) -> 'pi=true&angle=179' (no '#'; '' for the program's)

// The choices as the address names them, in the model's order: the program's value
// first, then the switched one. The angle is a whole degree from 0 to 359.
const ESCOLHAS = [
  { chave: 'pi', valores: ['3.14', 'true'], caixa: 'escolha-pi' },
  { chave: 'pixel', valores: ['truncate', 'floor'], caixa: 'escolha-piso' },
  { chave: 't', valores: ['single', 'double'], caixa: 'escolha-dupla' },
  { chave: 'address', valores: ['flat', 'clipped'], caixa: 'escolha-recortado' },
];
const ANGULO = 180;
// An address longer than this is not read at all: no choice needs a tenth of it.
const ENDERECO_MAXIMO = 512;
// What of an ignored part is shown back, at most.
const MOSTRADO_MAXIMO = 24;

// The state: for each of ESCOLHAS 0 (the program's) or 1, and the angle.
const PROGRAMA = { trocadas: [0, 0, 0, 0], angulo: ANGULO };

function curto(texto) {
  return texto.length > MOSTRADO_MAXIMO ? `${texto.slice(0, MOSTRADO_MAXIMO)}…` : texto;
}

// The choices an address names, and what of it was ignored, in words. Never throws. A
// part that cannot be read leaves its choice as the program's; where a key comes twice,
// the last one counts.
function lerendereco(hash) {
  const estado = { trocadas: PROGRAMA.trocadas.slice(), angulo: PROGRAMA.angulo };
  const ignorados = [];
  const texto = hash.replace(/^#/, '');
  if (texto.length > ENDERECO_MAXIMO) {
    ignorados.push(`an address of ${texto.length} characters, too long to be a choice`);
    return { estado, ignorados };
  }
  for (const parte of texto.split('&')) {
    if (parte === '') continue;
    const igual = parte.indexOf('=');
    let chave;
    let valor;
    try {
      chave = decodeURIComponent(igual < 0 ? parte : parte.slice(0, igual));
      valor = decodeURIComponent(igual < 0 ? '' : parte.slice(igual + 1));
    } catch (e) {
      ignorados.push(`“${curto(parte)}” (not readable)`);
      continue;
    }
    const escolha = ESCOLHAS.findIndex((e) => e.chave === chave);
    if (escolha >= 0) {
      const indice = ESCOLHAS[escolha].valores.indexOf(valor);
      estado.trocadas[escolha] = Math.max(indice, 0);
      if (indice < 0) ignorados.push(`“${curto(parte)}” (${chave} is ${ESCOLHAS[escolha].valores.join(' or ')})`);
    } else if (chave === 'angle') {
      const valido = /^\d{1,3}$/.test(valor) && Number(valor) < 360;
      estado.angulo = valido ? Number(valor) : ANGULO;
      if (!valido) ignorados.push(`“${curto(parte)}” (the angle is a whole degree from 0 to 359)`);
    } else {
      ignorados.push(`“${curto(parte)}” (not a choice)`);
    }
  }
  return { estado, ignorados };
}

// The address of a state: only what differs from the program's.
function escreverendereco(estado) {
  const partes = [];
  ESCOLHAS.forEach((e, i) => estado.trocadas[i] && partes.push(`${e.chave}=${e.valores[1]}`));
  if (estado.angulo !== ANGULO) partes.push(`angle=${estado.angulo}`);
  return partes.join('&');
}
