// A PNG of a picture, as small as a picture of few colours allows: its colours as a
// palette, each pixel the fewest bits that name one (1, 2, 4 or 8), or, past 256 colours,
// 8-bit RGB. No colour space is named, so a browser shows the values as they are.
//
// codificarpng(largura, altura, rgba, deflate) -> bytes. rgba is 4 bytes a pixel, alpha
// ignored; deflate(bytes, { level }) is zlib's (node:zlib's deflateSync).

const TABELA_CRC = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = TABELA_CRC[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// One chunk: its length, its type and data, and the CRC of those two.
function pedaco(tipo, dados) {
  const corpo = Buffer.concat([Buffer.from(tipo, 'latin1'), Buffer.from(dados)]);
  const tamanho = Buffer.alloc(4);
  tamanho.writeUInt32BE(dados.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(corpo));
  return Buffer.concat([tamanho, corpo, crc]);
}

export function codificarpng(largura, altura, rgba, deflate) {
  const pixels = largura * altura;
  // The palette, in the order the colours first appear.
  const indices = new Map();
  const indice = new Uint32Array(pixels);
  for (let p = 0; p < pixels; p++) {
    const cor = (rgba[4 * p] << 16) | (rgba[4 * p + 1] << 8) | rgba[4 * p + 2];
    if (!indices.has(cor)) indices.set(cor, indices.size);
    indice[p] = indices.get(cor);
  }
  const paleta = indices.size <= 256;
  const bits = !paleta ? 8 : indices.size <= 2 ? 1 : indices.size <= 4 ? 2 : indices.size <= 16 ? 4 : 8;
  // Each row: filter 0 (none), then its pixels, packed from the high bit.
  const bytesLinha = paleta ? Math.ceil((largura * bits) / 8) : 3 * largura;
  const linhas = Buffer.alloc(altura * (1 + bytesLinha));
  for (let y = 0; y < altura; y++) {
    const inicio = y * (1 + bytesLinha) + 1;
    for (let x = 0; x < largura; x++) {
      const p = y * largura + x;
      if (paleta) {
        const bit = x * bits;
        linhas[inicio + (bit >> 3)] |= indice[p] << (8 - bits - (bit & 7));
      } else {
        for (let c = 0; c < 3; c++) linhas[inicio + 3 * x + c] = rgba[4 * p + c];
      }
    }
  }
  const cabecalho = Buffer.alloc(13);
  cabecalho.writeUInt32BE(largura, 0);
  cabecalho.writeUInt32BE(altura, 4);
  cabecalho[8] = bits;
  cabecalho[9] = paleta ? 3 : 2;
  const partes = [Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), pedaco('IHDR', cabecalho)];
  if (paleta) {
    partes.push(pedaco('PLTE', Buffer.from([...indices.keys()].flatMap((c) => [c >> 16, (c >> 8) & 255, c & 255]))));
  }
  partes.push(pedaco('IDAT', deflate(linhas, { level: 9 })), pedaco('IEND', Buffer.alloc(0)));
  return Buffer.concat(partes);
}
