// Bytes from base64, as the page's scripts hold casa.wasm, the built picture and the
// explorer's module: with the engine's own decoder where it has one.

export const decodificarbase64 = (texto) => (typeof Uint8Array.fromBase64 === 'function'
  ? Uint8Array.fromBase64(texto)
  : Uint8Array.from(atob(texto), (c) => c.charCodeAt(0)));
