// The page in full, from 127.0.0.1 and from its folder: every pixel of the built picture,
// its squares on the screen, what the page says of it and of the browser's run, the
// download, the figure, accessibility; with JavaScript off; and at the sizes of common
// screens.
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { abrir, ALTURA, bytesNativos, conferirfigura, conferirquadrados, contexto, falhas, guardartela, LARGURA,
         pastaSaida, pixelsNativos, somaNativa, TELAS, verificar } from './comum.mjs';
import { modelo } from './explorador.mjs';

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
// WebKit's driver runs axe as the page's own script, which the policy forbids: the page
// without its policy, for axe.
export const VERSOES = {
  'without-policy': { html: (html) => html.replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\n/, '') },
};

// The page from `base`, in full: the browser's run, the built picture's pixels and
// squares, the figure, what the page says, the download and accessibility.
export async function conferir(motor, nomeEndereco) {
  const base = contexto.enderecos[nomeEndereco];
  const rotulo = `${motor.nome}, ${nomeEndereco}`;
  const aba = await abrir(motor, rotulo, base, base + 'index.html');
  const texto = (id) => aba.avaliar((i) => document.getElementById(i).textContent.trim().replace(/\s+/g, ' '), id);
  const prova = await texto('prova');
  if (!await conferirprova(aba, rotulo, prova)) {
    await guardartela(aba, `${motor.nome}-${nomeEndereco}`);
    await aba.conferirpedidos();
    await aba.fechar();
    return;
  }
  const erradas = await conferirpixels(aba, rotulo);
  const k = await conferirampliacao(aba, rotulo);
  const letra = await conferirfiguraabaixo(aba, rotulo, `${motor.nome}-${nomeEndereco}-figura`);
  await aba.avaliar(() => window.scrollTo(0, 0));
  const { soma, tamanho, tempo } = await conferirdizeres(aba, rotulo, texto, prova);
  await conferirdownload(aba, rotulo, `baixado-${motor.nome}-${nomeEndereco}.ppm`);
  if (motor.pode.axe) await conferiracessibilidade(aba, rotulo);
  await guardartela(aba, `${motor.nome}-${nomeEndereco}`);
  await aba.conferirpedidos();
  await aba.fechar();
  const acessivel = await conferiracessibilidadesempolitica(motor, rotulo, nomeEndereco);
  console.log(`${rotulo}: ${erradas === 0 ? 'every' : 'NOT every'} pixel of the built picture is the native picture's, ` +
              `each a ${k} × ${k} square on the screen; SHA-256 ${soma.slice(0, 12)}…; ${tamanho}; ` +
              `the browser's run ${tempo}, the same bytes; ` +
              `download casa.ppm, the same bytes; the figure's text ${letra.toFixed(1)} px and more; ${acessivel}`);
}

// The browser's run wrote the same bytes as the built picture's: the page's state says
// so. False where it does not, and nothing else of the page is worth checking.
async function conferirprova(aba, rotulo, prova) {
  return verificar(await aba.avaliar(() => document.getElementById('prova').dataset.estado) === 'igual',
                   `${rotulo}: the page says "${prova}"`);
}

// Every pixel of the built picture, against the native picture: the picture as the
// engine decoded it, drawn on a canvas of the test's; enlarged unsmoothed, and said in
// words too, for a reader that cannot see it. Returns how many pixels differ.
async function conferirpixels(aba, rotulo) {
  const quadro = await aba.avaliar(() => {
    const q = document.getElementById('quadro');
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [q.naturalWidth, q.naturalHeight];
    const contexto = canvas.getContext('2d');
    contexto.drawImage(q, 0, 0);
    return { largura: q.naturalWidth, altura: q.naturalHeight, nitido: getComputedStyle(q).imageRendering,
             pixels: Array.from(contexto.getImageData(0, 0, canvas.width, canvas.height).data),
             papel: q.tagName, nome: q.alt };
  });
  verificar(quadro.largura === LARGURA && quadro.altura === ALTURA,
            `${rotulo}: the picture is ${quadro.largura} × ${quadro.altura}`);
  let erradas = 0;
  for (let p = 0; p < LARGURA * ALTURA && quadro.pixels.length === pixelsNativos.length; p++) {
    const a = quadro.pixels.slice(4 * p, 4 * p + 4).join(',');
    const b = Array.from(pixelsNativos.slice(4 * p, 4 * p + 4)).join(',');
    if (a !== b && ++erradas <= 5) {
      falhas.push(`${rotulo}: pixel (${Math.floor(p / LARGURA)}, ${p % LARGURA}) is ${a}, not ${b}`);
    }
  }
  verificar(quadro.pixels.length === pixelsNativos.length, `${rotulo}: ${quadro.pixels.length / 4} pixels`);
  verificar(erradas === 0, `${rotulo}: ${erradas} pixels differ from the native picture`);
  verificar(quadro.nitido === 'pixelated', `${rotulo}: the picture is enlarged with ${quadro.nitido}`);
  verificar(quadro.papel === 'IMG' && /house/.test(quadro.nome) && /upside down/.test(quadro.nome),
            `${rotulo}: the picture says "${quadro.nome}" (${quadro.papel})`);
  return erradas;
}

// The picture's squares on the screen, at least 2 × 2 screen pixels on the first
// screen. Returns their side.
async function conferirampliacao(aba, rotulo) {
  const k = await conferirquadrados(aba, rotulo);
  verificar(k >= 2, `${rotulo}: at ${TELAS[0].largura} px the picture is shown at ${k} × its size`);
  return k;
}

// The figure below the picture, whose layout and paint are long tasks on a phone, is
// not loaded with the page, run and explorer done, while it is below the screen; then
// it is checked as it loads on the screen (conferirfigura). Where it was asked for, the
// failure says when, and by what, with the window's size, so that it tells how it came.
// Returns the figure's smallest text, in CSS pixels.
async function conferirfiguraabaixo(aba, rotulo, nomeTela) {
  const desenho = await aba.avaliar(() => {
    const img = document.querySelector('#porque img');
    const pedido = performance.getEntriesByType('resource').find((e) => e.name.endsWith('/figura.svg'));
    return { abaixo: img.getBoundingClientRect().top - window.innerHeight, endereco: img.hasAttribute('src'),
             pedido: pedido ? `asked for at ${pedido.startTime.toFixed(0)} ms by ${pedido.initiatorType || 'the engine'}` : null,
             janela: `${window.innerWidth} × ${window.innerHeight}` };
  });
  const carregado = desenho.endereco || desenho.pedido !== null;
  verificar(desenho.abaixo > 0 && !carregado,
            `${rotulo}: the figure, ${desenho.abaixo.toFixed(0)} px below the screen, ` +
            (carregado ? `was loaded with the page (${[desenho.endereco ? 'its address set' : null, desenho.pedido]
              .filter(Boolean).join(', ')}; the window ${desenho.janela} CSS px)` : 'is on it (the test needs it below)'));
  return conferirfigura(aba, rotulo, nomeTela);
}

// What the page says of the built picture, its SHA-256 and size, and of the browser's
// run. Returns those, and the run's time as the page says it.
async function conferirdizeres(aba, rotulo, texto, prova) {
  const soma = await texto('soma');
  verificar(soma === somaNativa, `${rotulo}: the page shows SHA-256 ${soma}`);
  const tamanho = await aba.avaliar(() => document.querySelector('#dados dd').textContent);
  verificar(tamanho === `${bytesNativos.length.toLocaleString('en')} bytes, ${LARGURA} × ${ALTURA} pixels`,
            `${rotulo}: the page shows the size "${tamanho}"`);
  const provaEsperada = new RegExp(`^Your browser ran casa in \\d+\\.\\d ms: ${bytesNativos.length.toLocaleString('en')} ` +
                                   'bytes, the same as the picture above, and the same SHA-256\\.$');
  verificar(provaEsperada.test(prova), `${rotulo}: the page says "${prova}"`);
  return { soma, tamanho, tempo: /in ([\d.]+ ms)/.exec(prova)?.[1] };
}

// The download: exactly the program's bytes, named casa.ppm; kept as `nomeArquivo`.
async function conferirdownload(aba, rotulo, nomeArquivo) {
  const baixado = await aba.baixar('#baixar');
  writeFileSync(path.join(pastaSaida, nomeArquivo), baixado.bytes);
  verificar(baixado.nome === 'casa.ppm', `${rotulo}: the download is named ${baixado.nome}`);
  verificar(Buffer.compare(baixado.bytes, bytesNativos) === 0,
            `${rotulo}: the downloaded casa.ppm (${baixado.bytes.length} bytes) is not the native picture`);
}

// Where the driver cannot run axe in the page itself: WebKit's driver runs axe as the
// page's own script, which the page's policy holds (axe compiles its messages with new
// Function), so axe checks the same page served without its policy, the one meta
// element that differs, once, from 127.0.0.1. Returns what was checked, in words.
async function conferiracessibilidadesempolitica(motor, rotulo, nomeEndereco) {
  if (motor.pode.axe) return 'axe: no accessibility violation';
  if (nomeEndereco !== 'http') return 'axe: checked from 127.0.0.1';
  const base = `${contexto.servidor.endereco}without-policy/`;
  const sem = await abrir(motor, `${rotulo}, without its policy, for axe`, base, base + 'index.html');
  await conferiracessibilidade(sem, rotulo);
  await sem.conferirpedidos();
  await sem.fechar();
  return 'axe: no accessibility violation (the page served without its policy)';
}

// Accessibility, by axe, put into the page by the driver: every violation it finds is a
// failure.
export async function conferiracessibilidade(aba, rotulo) {
  const violacoes = await aba.injetar(axe)
    // Without preload, axe reads no file of the page's itself, which the policy forbids.
    .then(() => aba.avaliar(() => axe.run(document, { resultTypes: ['violations'], preload: false })
      .then((r) => r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(' ')})`))))
    .catch((e) => [`axe could not run: ${e.message}`]);
  for (const violacao of violacoes) falhas.push(`${rotulo}: accessibility: ${violacao}`);
}

// JavaScript off: the built picture in whole squares, the figure, the built casa.ppm to
// download, and a line saying that this browser did not run casa.
export async function conferirsemscript(motor) {
  const rotulo = `${motor.nome}, JavaScript off`;
  const rotulos = [];
  for (const [nome, base] of Object.entries(contexto.enderecos)) {
    const aba = await motor.abrir(`${base}index.html`, TELAS[0], { semScript: true });
    aba.semScript = true;
    const visto = await aba.avaliar(() => {
      const q = document.getElementById('quadro');
      const linhas = Array.from(document.querySelectorAll('main p'), (p) => p.textContent);
      return { imagem: q.complete && q.naturalWidth > 0, prova: document.getElementById('prova').textContent,
               historia: linhas.filter((t) => /pixel/.test(t) && /needs JavaScript/.test(t)).length,
               desenho: linhas.filter((t) => /watching casa draw/.test(t) && /needs JavaScript/.test(t)).length,
               baixar: document.getElementById('baixar').getAttribute('href'),
               scripts: performance.getEntriesByType('resource').filter((e) => e.name.endsWith('.js')).length };
    });
    verificar(visto.imagem, `${rotulo}, ${nome}: no picture`);
    verificar(/has not run casa/.test(visto.prova), `${rotulo}, ${nome}: the page says "${visto.prova}"`);
    verificar(visto.scripts === 0, `${rotulo}, ${nome}: ${visto.scripts} scripts loaded`);
    verificar(visto.historia === 1, `${rotulo}, ${nome}: ${visto.historia} lines say that pointing at a pixel needs JavaScript`);
    verificar(visto.desenho === 1, `${rotulo}, ${nome}: ${visto.desenho} lines say that watching casa draw needs JavaScript`);
    const k = await conferirquadrados(aba, `${rotulo}, ${nome}`);
    const letra = await conferirfigura(aba, `${rotulo}, ${nome}`, `${motor.nome}-sem-script-${nome}-figura`);
    await aba.avaliar(() => window.scrollTo(0, 0));
    await guardartela(aba, `${motor.nome}-sem-script-${nome}`);
    const baixado = await aba.baixar('#baixar');
    verificar(baixado.nome === 'casa.ppm' && Buffer.compare(baixado.bytes, bytesNativos) === 0,
              `${rotulo}, ${nome}: the download is ${baixado.nome}, ${baixado.bytes.length} bytes, not the native picture`);
    await aba.fechar();
    rotulos.push(`${nome}: ${k} × ${k} squares, the figure's text ${letra.toFixed(1)} px and more, casa.ppm the native bytes`);
  }
  console.log(`${rotulo}: the built picture, the figure and casa.ppm; the page says the browser did not run casa; ` +
              `${rotulos.join('; ')}`);
}

// Every size of TELAS whose ratio the driver can set, each set on the page opened at the
// first, as resizing the window or zooming does: the squares, and the figure.
export async function conferirtelas(motor) {
  const aba = await abrir(motor, `${motor.nome}, screens`, contexto.enderecos.http, contexto.enderecos.http + 'index.html');
  const vistos = [];
  for (const tela of TELAS.filter((t) => motor.pode.razao || t.razao === 1)) {
    const nome = `${tela.largura}x${tela.razao}`;
    const rotulo = `${motor.nome}, ${tela.largura} px at ratio ${tela.razao}`;
    await aba.janela(tela);
    // A window may not be made as narrow as a phone (MiniBrowser's, 447 CSS px at least).
    const largura = await aba.avaliar(() => window.innerWidth);
    if (largura !== tela.largura) {
      vistos.push(`${nome}: not set, the window stays ${largura} px wide`);
      continue;
    }
    const k = await conferirquadrados(aba, rotulo);
    await guardartela(aba, `${motor.nome}-tela-${nome}`);
    const letra = await conferirfigura(aba, rotulo, `${motor.nome}-tela-${nome}-figura`);
    // The explorer's picture, in the same squares.
    const kExplorador = await conferirquadrados(aba, `${rotulo}, What if`,
                                                { quadro: 'quadro-variante', pixels: modelo({}).marcas });
    verificar(kExplorador === k, `${rotulo}: the What if picture's squares are ${kExplorador}, the program's ${k}`);
    await guardartela(aba, `${motor.nome}-tela-${nome}-explorador`);
    vistos.push(`${nome}: ${k}, ${letra.toFixed(1)} px`);
  }
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${motor.nome}: whole squares, the program's and What if's, and the figure whole, at each screen (CSS px x ratio: screen px ` +
              `a picture pixel, the figure's smallest text): ${vistos.join('; ')}`);
}

