// What every script of the page takes from the page itself: the pictures' side, in
// pixels, and an element by its id.

// The side of the program's picture and of the What if picture, in picture pixels.
export const LADO = 256;

export const porid = (id) => document.getElementById(id);
