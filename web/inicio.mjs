// The page's script at the end of its body, in the first paint: it puts each picture on
// the screen's pixels in whole squares, offers that to the scripts loaded after it
// (canal.mjs), defers the figure, says that the browser is about to run casa, and loads
// programa.js, which runs it, once the picture is on the screen. With JavaScript off the
// picture is shown all the same, in whole squares where the screen's ratio is whole.
//
// The marks casa:quadro (the built picture decoded, on the screen) and casa:prova (the
// browser's run done, in programa.js) say when.
import { oferecer } from './canal.mjs';
import { adiarfigura } from './figura.mjs';
import { porid } from './pagina.mjs';
import { criartela } from './quadro.mjs';
import { carregarscript } from './script.mjs';

const tela = criartela();
oferecer(tela);
adiarfigura();
tela.acompanhar(porid('moldura'));
porid('quadro').decode().then(() => performance.mark('casa:quadro'), () => {});
const prova = porid('prova');
prova.textContent = 'Your browser is running casa, to check the picture above…';
prova.dataset.estado = 'rodando';
// The program and what runs it, once the picture is on the screen: the frame after the
// first.
requestAnimationFrame(() => setTimeout(() => carregarscript('programa.js', () => {
  prova.textContent = 'Your browser could not check the picture above: programa.js, which runs casa, did not load.';
  prova.dataset.estado = 'erro';
})));
