// What every script of the page takes from the page itself: the pictures' side, in
// pixels, and an element by its id.

// The side of the program's picture and of the What if picture, in picture pixels.
export const LADO = 256;

export const porid = (id) => document.getElementById(id);

// A count or a distance, as a number or as the model writes it, with its noun: "1 pixel",
// "2 pixels", "1.4142135623730951 pixels".
export const contagem = (n, nome) => `${n} ${nome}${String(n) === '1' ? '' : 's'}`;
