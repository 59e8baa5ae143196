// The page's first script, in its head, run before anything is laid out: the stylesheet
// sizes each picture's frame and squares from --razao, the screen's pixels to a CSS
// pixel, which only a script can tell. quadro.js calls casaRazao again whenever the
// ratio may have changed (a zoom, another screen).
'use strict';

window.casaRazao = function () {
  const razao = window.devicePixelRatio || 1;
  const estilo = document.documentElement.style;
  if (estilo.getPropertyValue('--razao') !== String(razao)) estilo.setProperty('--razao', String(razao));
  return razao;
};
window.casaRazao();
