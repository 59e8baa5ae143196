// Opens casa's web page in each browser engine and holds what it shows to the native
// picture:
//
//   node tests/navegador/pagina.mjs PAGE_FOLDER NATIVE.ppm OUTPUT_FOLDER [--release]
//                                   [--trocada WRONG_PAGE_FOLDER]
//
// (tests/navegador/abrir installs the drivers first, and runs this.) CASA_NAVEGADORES
// names the engines, of motores/: by default chromium,firefox,webkit, all Debian's.
// --release, for a page as users get it, leaves out the screens, the time, the layout
// and the broken links, which are the page's code's, checked where the page is built.
// --trocada names the page built with one pixel of its picture changed on purpose.
//
// In each engine the page is opened from 127.0.0.1 and from its folder (file://), and
// held from both to the same checks (the story's and the broken pixels', from 127.0.0.1
// alone, prove nothing more from a file): every pixel of the built picture is the native picture's; on
// the screen, each is a whole square of screen pixels, as large as the column allows;
// the size and SHA-256 shown; the browser's own run, which must say it wrote the same
// bytes; the download's name and bytes; no request outside the page's folder, no
// console error, no uncaught exception; axe finds no accessibility violation. The page's
// first paint needs at most 12,000 bytes, and shows the picture from the first frame on. Then:
// without WebAssembly, without workers, with a damaged program and with one that fails,
// the page must say so in words and keep the built picture; with JavaScript off, it
// shows the picture and the figure, offers casa.ppm and says the browser did not run
// casa; and the page built with a wrong picture must show the browser's picture in its
// place, mark the pixel that differs and say so. The "What if" explorer, driven by
// the keyboard, by a link and by the back button, is held pixel for pixel, count for
// count and sentence for sentence to the model built natively (casa-modelo json), and
// links whose address is broken must show the program's choices and say what was
// ignored, taking nothing of it as markup. A pixel pointed at, in either picture, by the
// mouse, a tap and the keyboard, must tell the model's story of it (casa-modelo historia),
// follow a What if switch, open from an address and refuse a broken one, with its cursor
// in whole screen pixels and no long task while it moves. Watching the drawing, a sample
// named by the address must show the model's sentences (casa-modelo amostra), its count
// and the picture written so far, pixel for pixel the model's, follow the slider, its
// buttons, play and a What if switch, and refuse a broken sample, with no long task while
// the slider is dragged. The squares, and the figure below
// them, are checked at the sizes of common screens and at the ratios the driver can
// set, each set on the open page as a zoom or a new screen would. Nothing may move once
// laid out: where the picture's frame and what stands below it are, frame by frame from
// the first, and in Chromium the layout shift it counts. And the time from navigation
// to the picture painted, against a page that shows it as a PNG file, is printed and held
// to a limit beyond the PNG page's, with the time to the browser's proof beside it. Where
// a driver cannot watch something, motores/ says how else it is checked. Screenshots go
// into OUTPUT_FOLDER.
//
// This file runs the parts, each a module with the versions of the page it serves:
// quadro.mjs (the page in full, JavaScript off, the screens), explorador.mjs (What if
// and the broken links), historia.mjs (a pixel's story), desenho.mjs (watching the
// drawing), falhas.mjs (the failures and
// the wrong picture), layout.mjs
// (nothing moves), tempo.mjs (the time against the PNG page); comum.mjs holds what they
// share, servidor.mjs serves them and motores/ drives the engines.
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { bytesNativos, contexto, falhas, liberacao, pastaPagina, pastaSaida, pastaTrocada, TELAS, usarservidor,
         verificar } from './comum.mjs';
import {
  conferirarrasto, conferirdesenhos, conferirdesenhosquebrados, conferirmenosmovimento, conferirtelasdesenho,
} from './desenho.mjs';
import { conferirexplorador, conferirligacoesquebradas, relatartempos } from './explorador.mjs';
import { conferirerro, conferirtrocada, FALHAS, VERSOES as versoesFalhas } from './falhas.mjs';
import { conferircursor, conferirhistoria, conferirpixelsquebrados, conferirtarefas } from './historia.mjs';
import { conferirestabilidade, VERSOES as versoesLayout } from './layout.mjs';
import { conferir, conferirsemscript, conferirtelas, VERSOES as versoesQuadro } from './quadro.mjs';
import { iniciarservidor } from './servidor.mjs';
import { conferirtempo, VERSOES as versoesTempo } from './tempo.mjs';

const navegadores = (process.env.CASA_NAVEGADORES || 'chromium,firefox,webkit').split(',');
// CASA_VERIFICACOES, for a developer at work on one part of the page, names the families
// of checks to run (pagina, explorador, ligacoes, historia, desenho, falhas, trocada,
// semscript, telas, estabilidade, tarefas, tempo): by default, all.
const verificacoes = process.env.CASA_VERIFICACOES ? process.env.CASA_VERIFICACOES.split(',') : null;
const quer = (familia) => verificacoes === null || verificacoes.includes(familia);

// What the first paint waits for, the page with its stylesheet and scripts in it, at
// most: under what the first round trip of a new connection carries (14,336 bytes), with
// room left for what the page shows next.
const PRIMEIRA_PINTURA = 12000;

// Every part's versions of the page, each in a folder of its own on the server.
const servidor = await iniciarservidor(pastaPagina, {
  ...versoesFalhas, ...versoesLayout, ...versoesQuadro, ...versoesTempo,
});
usarservidor(servidor);

// What the first paint needs: the page and its stylesheet, and the built casa.ppm beside
// them, the native picture.
const primeira = statSync(path.join(pastaPagina, 'index.html')).size;
verificar(primeira <= PRIMEIRA_PINTURA,
          `index.html, stylesheet and scripts and all, is ${primeira} bytes, more than the ${PRIMEIRA_PINTURA} the first ` +
          'paint may need');
verificar(Buffer.compare(readFileSync(path.join(pastaPagina, 'casa.ppm')), bytesNativos) === 0,
          'the page\'s casa.ppm is not the native picture');
console.log(`the first paint needs ${primeira.toLocaleString('en')} bytes (index.html, its stylesheet and scripts in it), ` +
            `at most ${PRIMEIRA_PINTURA.toLocaleString('en')}; the page's casa.ppm is the native picture`);

const provados = [];
try {
  for (const nome of navegadores) {
    const { iniciar } = await import(`./motores/${nome}.mjs`);
    const motor = await iniciar({ proxy: servidor.proxy });
    const antes = falhas.length;
    console.log(`\n${motor.versao}`);
    try {
      if (quer('pagina')) for (const endereco of Object.keys(contexto.enderecos)) await conferir(motor, endereco);
      if (quer('explorador')) for (const endereco of Object.keys(contexto.enderecos)) await conferirexplorador(motor, endereco);
      if (!liberacao && quer('ligacoes')) await conferirligacoesquebradas(motor);
      // The story, from http alone: it is the explorer's script, whose start from file://
      // the explorer's checks prove, and asks for nothing the address could refuse.
      if (quer('historia')) {
        await conferirhistoria(motor, 'http');
        if (!liberacao) {
          await conferirpixelsquebrados(motor, 'http');
          await conferircursor(motor);
        }
      }
      // Watching the drawing, from http alone, as the story.
      if (quer('desenho')) {
        await conferirdesenhos(motor);
        if (!liberacao) {
          await conferirdesenhosquebrados(motor);
          await conferirtelasdesenho(motor);
          await conferirmenosmovimento(motor);
        }
      }
      // The long tasks while the cursor or the sample moves are timed, as the time to the
      // picture is.
      if (!liberacao && quer('tarefas')) {
        await conferirtarefas(motor);
        await conferirarrasto(motor);
      }
      if (quer('falhas')) for (const versao of Object.keys(FALHAS)) await conferirerro(motor, versao);
      if (pastaTrocada && quer('trocada')) await conferirtrocada(motor);
      if (motor.pode.semScript && quer('semscript')) await conferirsemscript(motor);
      if (!liberacao && quer('telas')) await conferirtelas(motor);
      if (!liberacao && quer('estabilidade')) {
        for (const janela of motor.pode.razao ? [TELAS[0], TELAS[4]] : [TELAS[0]]) await conferirestabilidade(motor, janela);
      }
      if (!liberacao && quer('tempo')) await conferirtempo(motor);
      // The engine's console, where its driver does not watch it.
      if (motor.console) {
        for (const [endereco, base] of Object.entries(contexto.enderecos)) {
          const linhas = await motor.console(base + 'index.html', 3);
          for (const linha of linhas) falhas.push(`${motor.nome}, ${endereco}: ${linha}`);
          console.log(`${motor.nome}, ${endereco}: ${linhas.length} errors on the console of a MiniBrowser without the driver`);
        }
      }
    } finally {
      await motor.encerrar();
    }
    relatartempos(motor);
    if (falhas.length === antes) provados.push(motor.versao);
    console.log(`${motor.versao}: ${falhas.length === antes ? 'every pixel, every check' : 'FAILED'}`);
  }
} finally {
  await servidor.fechar();
}

if (falhas.length > 0) {
  for (const falha of falhas) console.error(`page: ${falha}`);
  process.exit(1);
}
console.log(`\nthe page, from 127.0.0.1 and from file://, every pixel the native picture's, in: ${provados.join('; ')}` +
            `\nscreenshots in ${pastaSaida}`);
