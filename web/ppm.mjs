// The page's reader of the plain PPM form ("P3"): the magic P3, the width, the height and
// the maximum value, then three values a pixel, red, green and blue, each a decimal
// with no sign, all separated by whitespace; a comment, from # to the end of its line,
// may stand in the header. Anything else is refused with a message that says where,
// so that a picture is never drawn from something that is not one.
//
// One pass over the bytes, with nothing made per value: the text is the size of the
// picture many times over, and reading it is most of the page's own work.
// lerppm(bytes) -> { largura, altura, rgba }, rgba the pixels as a canvas takes them
// (red, green, blue and an opaque alpha, 8 bits each). Throws an Error when the bytes
// are not a plain PPM of the size they state.
export function lerppm(bytes) {
  const fim = bytes.length;
  let i = 0;

  // Space, tab, line feed, vertical tab, form feed and carriage return.
  const espaco = (c) => c === 32 || (c >= 9 && c <= 13);
  const digito = (c) => c >= 48 && c <= 57;
  const falha = (mensagem) => {
    throw new Error(`not a plain PPM: ${mensagem}`);
  };
  const aqui = () => {
    if (i >= fim) return 'the end of the text';
    const c = bytes[i];
    return `${c > 32 && c < 127 ? `"${String.fromCharCode(c)}"` : `byte ${c}`} at byte ${i}`;
  };

  // The header: each number after whitespace, where comments may also stand.
  function numerocabecalho(qual) {
    const inicio = i;
    for (;;) {
      if (i < fim && espaco(bytes[i])) {
        i++;
      } else if (i < fim && bytes[i] === 35) {
        while (i < fim && bytes[i] !== 10 && bytes[i] !== 13) i++;
      } else {
        break;
      }
    }
    if (i === inicio) falha(`no whitespace before the ${qual}: ${aqui()}`);
    if (!digito(bytes[i])) falha(`the ${qual} is not a decimal: ${aqui()}`);
    let valor = 0;
    while (digito(bytes[i])) {
      valor = valor * 10 + (bytes[i++] - 48);
      if (valor > 65535) falha(`the ${qual} is above 65535`);
    }
    if (valor === 0) falha(`the ${qual} is 0`);
    return valor;
  }

  if (bytes[0] !== 80 || bytes[1] !== 51) falha('it does not start with P3');
  i = 2;
  const largura = numerocabecalho('width');
  const altura = numerocabecalho('height');
  const maximo = numerocabecalho('maximum value');
  const pixels = largura * altura;
  // Each value takes at least a digit and the whitespace before it: a text too short
  // for the stated size is refused before anything is made for it.
  if (fim - i < 6 * pixels) falha(`${fim - i} bytes after the header cannot hold ${pixels} pixels of 3 values`);

  // Every pixel starts black and opaque, so that a black pixel needs no writing.
  const rgba = new Uint8ClampedArray(4 * pixels);
  const opaco = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1 ? 0xff000000 : 0x000000ff;
  new Uint32Array(rgba.buffer).fill(opaco);
  // For a maximum other than 255, each value is scaled to 0..255, rounded.
  const escala = maximo === 255
    ? null
    : Uint8ClampedArray.from({ length: maximo + 1 }, (_, v) => Math.round((v * 255) / maximo));

  for (let p = 0; p < pixels; p++) {
    // The commonest pixel by far, black on a line of its own ("\n0\t0\t0"), in one test.
    if (bytes[i] === 10 && bytes[i + 1] === 48 && bytes[i + 2] === 9 && bytes[i + 3] === 48 &&
        bytes[i + 4] === 9 && bytes[i + 5] === 48 && !(bytes[i + 6] >= 48 && bytes[i + 6] <= 57)) {
      i += 6;
      continue;
    }
    for (let cor = 0; cor < 3; cor++) {
      let c = bytes[i];
      if (!espaco(c)) {
        falha(i >= fim ? `${3 * p + cor} values for ${pixels} pixels of 3`
                       : `no whitespace before value ${3 * p + cor + 1}: ${aqui()}`);
      }
      do c = bytes[++i]; while (espaco(c));
      if (!digito(c)) {
        falha(i >= fim ? `${3 * p + cor} values for ${pixels} pixels of 3`
                       : `value ${3 * p + cor + 1} is not a decimal: ${aqui()}`);
      }
      let valor = c - 48;
      while (digito((c = bytes[++i]))) {
        valor = valor * 10 + (c - 48);
        if (valor > maximo) break;
      }
      if (valor > maximo) falha(`value ${3 * p + cor + 1} is above the maximum ${maximo}`);
      rgba[4 * p + cor] = escala === null ? valor : escala[valor];
    }
  }
  // Whitespace may end the text, and nothing else.
  while (i < fim && espaco(bytes[i])) i++;
  if (i < fim) falha(`more than ${3 * pixels} values for ${pixels} pixels of 3: ${aqui()}`);
  return { largura, altura, rgba };
}
