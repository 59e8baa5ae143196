// Nothing moves once laid out: the page watched frame by frame from the first, with a
// frame painted before its script on purpose.
import { abrir, contexto, verificar } from './comum.mjs';

// Each frame, from the first, where what stands below the picture's top is on the page,
// the size of the picture's frame, whether the picture is there, decoded, and whether
// the page's script has run (it sets #prova's state): a script put first into the
// page's head, from its own folder (the policy allows it). An element counts only once
// the engine has parsed past it (an element after it is there): until then what it
// holds may still come and change its box, with nothing painted moving (a heading's
// margin collapses through the top of a section that holds nothing yet).
const VIGIA_LAYOUT = `window.casaPosicoes = [];
(function vigiar() {
  const lido = (id) => {
    const e = document.getElementById(id);
    let n = e;
    while (n && !n.nextElementSibling) n = n.parentElement;
    return n ? e : null;
  };
  const onde = (id) => { const e = lido(id); return e ? e.getBoundingClientRect().top + scrollY : null; };
  const quadro = document.getElementById('quadro');
  const moldura = lido('moldura');
  const prova = document.getElementById('prova');
  casaPosicoes.push({ moldura: onde('moldura'), dados: onde('dados'), prova: onde('prova'), porque: onde('porque'),
                      imagem: !!quadro && quadro.complete && quadro.naturalWidth > 0,
                      lado: moldura ? moldura.getBoundingClientRect().width : null,
                      script: !!prova && prova.dataset.estado !== 'parado' });
  if (!performance.getEntriesByName('casa:explorador').length) requestAnimationFrame(vigiar);
})();
`;
// Two scripts of the test's, each answered PAUSA_MS late: one inside the section below
// the picture, before its heading, and one just before the page's own script, at the end
// of its body. The engine paints what it has parsed while it waits, as it does wherever
// parsing the page takes long, and those frames must be the page as it ends.
const PAUSA_MS = 400;
export const VERSOES = {
  'layout-watched': {
    html: (html) => html.replace('<head>', '<head>\n<script src="vigia-layout.js"></script>')
      .replace('<h2 id="titulo-porque">', '<script src="pausa-porque.js"></script>\n$&')
      .replace('<script id="codigo">', '<script src="pausa.js"></script>\n$&'),
    arquivos: { 'vigia-layout.js': VIGIA_LAYOUT, 'pausa-porque.js': '', 'pausa.js': '' },
    atrasos: { 'pausa-porque.js': PAUSA_MS, 'pausa.js': PAUSA_MS },
  },
};

// Nothing moves once drawn: each frame from the first, where the picture's frame, what
// is said of it and the section below it stood, against where they stand at the end;
// and, where the engine reports them (Chromium), the layout shifts it counted. At the
// first screen, and, where the driver sets the ratio, at one whose ratio is not whole.
// The picture is a data: address, which WebKit decodes away from the page's thread: on a
// machine whose every processor is busy, its first frame may come before it. Where the
// picture's absence is all that is wrong, the page is loaded again, up to
// CARGAS_LAYOUT times in all, and how many it took is said; what moves fails at once.
const CARGAS_LAYOUT = 3;
export async function conferirestabilidade(motor, janela) {
  const rotulo = `${motor.nome}, layout, ${janela.largura}x${janela.razao}`;
  for (let carga = 1; ; carga++) {
    const visto = await verlayout(motor, janela, rotulo);
    if (visto.movidos.length === 0 && visto.sem.length > 0 && carga < CARGAS_LAYOUT) continue;
    verificar(visto.movidos.length === 0,
              `${rotulo}: not as it ends, from the first frame on: ${[...new Set(visto.movidos)].slice(0, 5).join('; ')}`);
    verificar(visto.sem.length === 0, `${rotulo}: the picture not there in frames ${visto.sem.join(', ')} of ` +
              `${visto.corpo}, in each of ${carga} loads`);
    if (visto.deslocamento !== null) {
      verificar(visto.deslocamento === 0, `${rotulo}: cumulative layout shift ${visto.deslocamento}`);
    }
    console.log(`${rotulo}: the picture ${visto.sem.length === 0 ? 'there' : 'NOT there'} in the first frame` +
                `${carga > 1 ? ` of load ${carga} (not in the first frames of the ${carga - 1} before)` : ''}; ` +
                `its frame, what is said of it and the section below ${visto.movidos.length === 0 ? 'stood still' : 'MOVED'} ` +
                `over ${visto.corpo} frames from the first, ${visto.semScript} of them before the page's script ran` +
                (visto.deslocamento === null ? '' : `; cumulative layout shift ${visto.deslocamento}`));
    return;
  }
}

// One load of the watched page: what moved, the frames without the picture, and how
// many frames there were from the first with the body, and before the page's script.
async function verlayout(motor, janela, rotulo) {
  const base = `${contexto.servidor.endereco}layout-watched/`;
  const aba = await abrir(motor, rotulo, base, `${base}index.html`, janela);
  const visto = await aba.avaliar(() => new Promise((pronto) => {
    const onde = (id) => document.getElementById(id).getBoundingClientRect().top + scrollY;
    const fim = { moldura: onde('moldura'), dados: onde('dados'), prova: onde('prova'), porque: onde('porque'),
                  lado: document.getElementById('moldura').getBoundingClientRect().width };
    const resultado = { fim, quadros: window.casaPosicoes, deslocamento: null };
    if (!('PerformanceObserver' in window) ||
        !(PerformanceObserver.supportedEntryTypes || []).includes('layout-shift')) {
      pronto(resultado);
      return;
    }
    let soma = 0;
    new PerformanceObserver((lista) => {
      for (const e of lista.getEntries()) if (!e.hadRecentInput) soma += e.value;
    }).observe({ type: 'layout-shift', buffered: true });
    setTimeout(() => pronto({ ...resultado, deslocamento: soma }), 200);
  }));
  await aba.conferirpedidos();
  await aba.fechar();
  // From the first frame that has the picture's place, before which nothing of the body
  // was laid out: the picture decoded, its frame at its final size, and nothing where
  // it will not stay, in the frames painted before the page's script ran as in those
  // after. Without such a frame, the pause did not show what it is for. An engine may
  // paint a page it has parsed only in part: what it has not parsed yet is not there,
  // and moves nothing when it comes.
  if (process.env.CASA_QUADROS) console.log(JSON.stringify(visto.quadros), JSON.stringify(visto.fim));
  const corpo = visto.quadros.slice(Math.max(visto.quadros.findIndex((q) => q.moldura !== null), 0));
  const semScript = corpo.filter((q) => !q.script).length;
  verificar(semScript > 0, `${rotulo}: no frame was painted before the page's script ran, in ${PAUSA_MS} ms`);
  const movidos = corpo.length === 0 ? ['no frame'] : [];
  const sem = [];
  corpo.forEach((quadro, n) => {
    if (!quadro.imagem) sem.push(n + 1);
    for (const [id, valor] of Object.entries(visto.fim)) {
      if (quadro[id] === null || Math.abs(quadro[id] - valor) <= 0.5) continue;
      movidos.push(id === 'lado' ? `the frame ${quadro[id].toFixed(1)} px wide, then ${valor.toFixed(1)}`
                                 : `#${id} at ${quadro[id].toFixed(1)}, then ${valor.toFixed(1)}`);
    }
  });
  return { movidos, sem, corpo: corpo.length, semScript, deslocamento: visto.deslocamento };
}

