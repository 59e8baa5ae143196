// The time from navigation to the picture on the screen, against a page that shows it as
// a PNG file, and the time to the browser's proof.
import { copyFileSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { contexto, pastaPagina, pastaSaida, TELAS, verificar } from './comum.mjs';
import { intervalorazao, mediana } from './estatistica.mjs';

// From navigation to the picture on the screen, against a page that shows the same
// picture as a PNG file (docs/casa.png) with the same stylesheet: the medians of CARGAS
// loads of each, one after the other, from 127.0.0.1 and from a file. A picture file is
// what a reader would otherwise look at, and the aim is to show the picture no later
// than that file is shown (1.0 ×); docs/speed.md says where each engine stands and
// why. The time beyond the PNG page's is held to LIMITE_ALEM_MS, so that a page that gets
// slower fails: less than a page that runs the program before it shows its picture is
// beyond the PNG page.
const LIMITE_ALEM_MS = 100;
// One load differs from the next by tens of ms, so the ratio of two medians of nine is
// printed with its 95 % interval, and CASA_CARGAS, for a developer, sets more loads, for
// a narrower one.
const CARGAS = Number(process.env.CASA_CARGAS || 9);
if (!Number.isInteger(CARGAS) || CARGAS < 3) {
  console.error(`CASA_CARGAS: ${process.env.CASA_CARGAS}: a whole number of loads, at least 3`);
  process.exit(2);
}
const PNG_CASA = readFileSync(path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../docs/casa.png'));
// The PNG page, and casa's page, as the time is taken: each with a script first in its
// head, from its own folder, the same on both pages. It marks casa:visto as the first
// frame whose picture, #quadro, is loaded and decoded begins, and casa:pintado once that
// frame is done: its style, layout, the page's own callbacks in it (a ResizeObserver's)
// and its paint all run on the main thread before the next task. So by casa:pintado the
// main thread has painted the picture (the compositor shows it after, on a thread of its
// own), and what the page does in its first frame counts, as it does for whoever waits
// for the picture. The next task is the earlier of two queued from the frame, a message
// and a timer, for engines order them differently: WebKit may run the message well after
// the timer, once programa.js, which comes after the paint, has begun (docs/speed.md
// has the figures). A task the page queues from the frame may still run first and count:
// the time may hold a little more than the frame, never less of it.
const VIGIA_QUADRO = `(function vigiar() {
  const q = document.getElementById('quadro');
  if (!(q && q.complete && q.naturalWidth > 0)) {
    requestAnimationFrame(vigiar);
    return;
  }
  performance.mark('casa:visto');
  const pintado = () => {
    if (performance.getEntriesByName('casa:pintado').length === 0) performance.mark('casa:pintado');
  };
  const canal = new MessageChannel();
  canal.port1.onmessage = pintado;
  canal.port2.postMessage(null);
  setTimeout(pintado, 0);
})();
`;
// The page's stylesheet, which is in the page, as a file of the PNG page's.
const ESTILO = /<style>([\s\S]*?)<\/style>/.exec(readFileSync(path.join(pastaPagina, 'index.html'), 'utf8'))[1];
const vigiado = (html) => html.replace('<head>', '<head>\n<script src="vigia-quadro.js"></script>');
const PAGINA_PNG = vigiado(`<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>casa — the upside-down house</title>
<link rel="stylesheet" href="estilo.css">
</head>
<body>
<main>
  <h1>casa</h1>
  <figure id="figura"><div class="moldura"><img id="quadro" src="casa.png" width="256" height="256" alt="The picture casa draws"></div></figure>
</main>
</body>
</html>
`);
export const VERSOES = {
  png: { html: () => PAGINA_PNG, arquivos: { 'casa.png': PNG_CASA, 'vigia-quadro.js': VIGIA_QUADRO, 'estilo.css': ESTILO } },
  'time-watched': { html: vigiado, arquivos: { 'vigia-quadro.js': VIGIA_QUADRO } },
};

// The same two pages as files, each in a folder of its own: the PNG page, and casa's
// page watched. Made once.
let pastas = null;
function pastasdetempo() {
  if (pastas) return pastas;
  const png = path.join(pastaSaida, 'pagina-png');
  mkdirSync(png, { recursive: true });
  writeFileSync(path.join(png, 'index.html'), PAGINA_PNG);
  writeFileSync(path.join(png, 'vigia-quadro.js'), VIGIA_QUADRO);
  writeFileSync(path.join(png, 'casa.png'), PNG_CASA);
  writeFileSync(path.join(png, 'estilo.css'), ESTILO);
  const vigiada = path.join(pastaSaida, 'pagina-vigiada');
  mkdirSync(vigiada, { recursive: true });
  for (const nome of readdirSync(pastaPagina)) copyFileSync(path.join(pastaPagina, nome), path.join(vigiada, nome));
  writeFileSync(path.join(vigiada, 'index.html'), vigiado(readFileSync(path.join(pastaPagina, 'index.html'), 'utf8')));
  writeFileSync(path.join(vigiada, 'vigia-quadro.js'), VIGIA_QUADRO);
  pastas = { png, vigiada };
  return pastas;
}

// The picture on the screen, from navigation: the marks casa:visto and casa:pintado,
// which the watch sets on both pages; and for casa's page, the browser's proof done: the
// mark casa:prova.
async function marcaquadro(motor, endereco, marcas = ['casa:visto', 'casa:pintado']) {
  const aba = await motor.abrir(endereco, TELAS[0]);
  let quando = null;
  for (let vez = 0; vez < 300 && quando === null; vez++) {
    quando = await aba.avaliar((nomes) => {
      const vistas = nomes.map((n) => performance.getEntriesByName(n)[0]);
      return vistas.every(Boolean) ? vistas.map((m) => m.startTime) : null;
    }, marcas);
    if (quando === null) await new Promise((pronto) => setTimeout(pronto, 20));
  }
  await aba.fechar();
  return quando;
}

// The page against the PNG page, CARGAS loads of each, one after the other, from
// 127.0.0.1 and from a file: the medians, their ratio and its interval, printed, and the
// difference held to LIMITE_ALEM_MS; and the time to the browser's proof, printed.
export async function conferirtempo(motor) {
  const linhas = [];
  const { png: pastaPng, vigiada: pastaVigiada } = pastasdetempo();
  for (const [nome, casa, png] of [['http', `${contexto.servidor.endereco}time-watched/index.html`, `${contexto.servidor.endereco}png/index.html`],
                                   ['file', `${pathToFileURL(pastaVigiada).href}/index.html`,
                                    `${pathToFileURL(pastaPng).href}/index.html`]]) {
    const tempos = { casa: [], png: [], casaInicio: [], pngInicio: [], prova: [] };
    for (let carga = 0; carga < CARGAS; carga++) {
      const [inicio, quadro, prova] = await marcaquadro(motor, casa, ['casa:visto', 'casa:pintado', 'casa:prova']) ||
                                      [null, null, null];
      tempos.casaInicio.push(inicio);
      tempos.casa.push(quadro);
      tempos.prova.push(prova);
      const [inicioPng, quadroPng] = await marcaquadro(motor, png) || [null, null];
      tempos.pngInicio.push(inicioPng);
      tempos.png.push(quadroPng);
    }
    if (!verificar(tempos.casa.every((t) => t !== null) && tempos.png.every((t) => t !== null),
                   `${motor.nome}, ${nome}: a load never showed its picture, or never ended its proof`)) continue;
    const razao = mediana(tempos.casa) / mediana(tempos.png);
    const alem = mediana(tempos.casa) - mediana(tempos.png);
    const [baixo, alto] = intervalorazao(tempos.casa, tempos.png);
    linhas.push(`${nome} ${mediana(tempos.casa).toFixed(1)} ms against ${mediana(tempos.png).toFixed(1)} ms, ` +
                `${razao.toFixed(2)} × (95 % interval ${baixo.toFixed(2)} to ${alto.toFixed(2)} ×; its frame begun ` +
                `at ${mediana(tempos.casaInicio).toFixed(1)} ms, the PNG page's at ` +
                `${mediana(tempos.pngInicio).toFixed(1)} ms); the browser's proof at ` +
                `${mediana(tempos.prova).toFixed(1)} ms`);
    verificar(alem <= LIMITE_ALEM_MS, `${motor.nome}, ${nome}: the picture is on the screen ${alem.toFixed(0)} ms after ` +
              `the PNG page's, above ${LIMITE_ALEM_MS} ms (each: ${tempos.casa.map((t) => t.toFixed(0))}; ` +
              `the PNG page: ${tempos.png.map((t) => t.toFixed(0))})`);
  }
  console.log(`${motor.nome}: from navigation to the picture on the screen, against a PNG of it (medians of ${CARGAS} ` +
              `alternated loads of each): ${linhas.join('; ')}`);
}
