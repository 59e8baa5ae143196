// The screen's pixels to a CSS pixel, given to the stylesheet as --razao, which sizes
// each picture's frame and squares from it: only a script can tell it.

// razao() -> the ratio now, written to --razao where it changed (a zoom, another screen).
export function razao() {
  const valor = window.devicePixelRatio || 1;
  const estilo = document.documentElement.style;
  if (estilo.getPropertyValue('--razao') !== String(valor)) estilo.setProperty('--razao', String(valor));
  return valor;
}
