// programa.js, loaded by the page's first script once the built picture is on the
// screen: the browser's own run of casa (prova.mjs), then, in a task after this one's,
// the "What if" explorer (explorador.js).
import { provar } from './prova.mjs';
import { carregarscript } from './script.mjs';

provar();
setTimeout(() => carregarscript('explorador.js'), 0);
