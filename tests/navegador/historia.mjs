// The story of a pixel: pointed at with the mouse, a tap and the keyboard, in the
// program's picture and in What if's, held sentence for sentence to the model built
// natively (casa-modelo historia), with its numbers' address and wrap; the cursor and the
// marks in whole screen pixels on the picture's grid at each screen; the story following
// a What if switch; an address with a pixel, and broken ones; axe with the story shown;
// and no long task while the cursor moves.
import { spawnSync } from 'node:child_process';
import { PNG } from 'pngjs';
import { abrir, ALTURA, contexto, falhas, guardartela, LARGURA, mostrarquadro, pintado, pixelsNativos, TELAS,
         verificar } from './comum.mjs';
import { modelo, MODELO } from './explorador.mjs';
import { conferiracessibilidade } from './quadro.mjs';

// The model's story of a pixel, natively: its sentences, one a line.
const historias = new Map();
function historianativa([linha, coluna], escolhas = []) {
  const chave = [`${linha},${coluna}`, ...escolhas].join(' ');
  if (!historias.has(chave)) {
    const feito = spawnSync(MODELO, ['historia', `${linha},${coluna}`, ...escolhas], { encoding: 'utf8' });
    if (feito.status !== 0) throw new Error(`${MODELO} historia ${chave}: ${feito.stderr || feito.error}`);
    historias.set(chave, feito.stdout.replace(/\n$/, '').split('\n'));
  }
  return historias.get(chave);
}

const aceso = ([linha, coluna]) => pixelsNativos[4 * (linha * LARGURA + coluna)] !== 0;
// Pixels of the program's picture, each with what it is, which the test holds to the
// native picture before it relies on it.
const PIXELS = [
  { nome: 'a corner, the roof\'s left end (corner 1), two edges', pixel: [128, 191], aceso: true, arestas: 2 },
  { nome: 'the floor where the right wall meets it, two edges', pixel: [1, 83], aceso: true, arestas: 2 },
  { nome: 'the roof\'s slope', pixel: [160, 159], aceso: true, arestas: 1 },
  { nome: 'black, inside the house', pixel: [64, 128], aceso: false },
  { nome: 'black, next to the floor\'s end', pixel: [1, 82], aceso: false, vizinho: [1, 83] },
];
for (const p of PIXELS) {
  if (aceso(p.pixel) !== p.aceso || (p.vizinho && !aceso(p.vizinho))) {
    throw new Error(`the native picture's pixel ${p.pixel} is not ${p.nome}`);
  }
}

// The panel as the page shows it, or null where it is hidden.
function lerpainel(aba) {
  return aba.avaliar(() => {
    const p = document.getElementById('historia');
    if (!p || p.hidden) return null;
    const quadro = p.dataset.onde === 'programa' ? 'imagem' : 'dica-historia';
    return {
      pixel: p.dataset.pixel, onde: p.dataset.onde, titulo: p.querySelector('h3').textContent,
      frases: Array.from(p.querySelectorAll('#frases-historia p'), (f) => f.textContent),
      numeros: Object.fromEntries(Array.from(p.querySelectorAll('#numeros-historia tr'),
                                             (r) => [r.cells[0].textContent, Array.from(r.cells).slice(1).map((c) => c.textContent)])),
      vivo: document.getElementById('voz-historia').getAttribute('aria-live'),
      voz: document.getElementById('voz-historia').textContent,
      embaixo: p.previousElementSibling && p.previousElementSibling.id === quadro,
      endereco: location.hash.replace(/^#/, ''), filhos: p.querySelectorAll('#frases-historia p *').length,
    };
  });
}

// The panel once it tells `pixel`'s story in `onde` and the live region has said it (a
// moment after the cursor rests), or as it stands after 2 s.
async function esperarpainel(aba, pixel, onde) {
  let painel = null;
  for (let vez = 0; vez < 50; vez++) {
    painel = await lerpainel(aba);
    if (painel && painel.pixel === `${pixel[0]},${pixel[1]}` && painel.onde === onde &&
        painel.voz.startsWith(painel.titulo)) break;
    await new Promise((pronto) => setTimeout(pronto, 40));
  }
  return painel;
}

// The story shown against the model's: its pixel and picture, the model's sentences, the
// panel under the picture and a live region saying its title and sentences, and its
// numbers: each edge's address from its whole row
// and column, falling on the pixel itself; or, for a black pixel, the nearest edge.
function conferirpainel(painel, rotulo, pixel, onde, frases, { endereco, arestas } = {}) {
  const [linha, coluna] = pixel;
  if (!verificar(painel !== null && painel.pixel === `${linha},${coluna}` && painel.onde === onde,
                 `${rotulo}: the panel tells ${painel ? `${painel.pixel} in ${painel.onde}` : 'nothing'}, ` +
                 `not ${linha},${coluna} in ${onde}`)) return false;
  const antes = falhas.length;
  verificar(JSON.stringify(painel.frases) === JSON.stringify(frases),
            `${rotulo}: the page says ${JSON.stringify(painel.frases)}, the model ${JSON.stringify(frases)}`);
  verificar(painel.filhos === 0, `${rotulo}: the story's sentences hold markup`);
  verificar(painel.embaixo && painel.titulo.startsWith(`Row ${linha}, column ${coluna}, `),
            `${rotulo}: the panel "${painel.titulo}" is not under its picture`);
  verificar(painel.vivo === 'polite' && painel.voz === `${painel.titulo}. ${frases.join(' ')}`,
            `${rotulo}: the live region (aria-live ${painel.vivo}) says "${painel.voz}"`);
  const n = painel.numeros;
  if (n['Address']) {
    verificar(arestas === undefined || n['Address'].length === arestas,
              `${rotulo}: the numbers tell ${n['Address'].length} edges, not ${arestas}`);
    n['Address'].forEach((texto, i) => {
      const inteiro = /^row (\d+), column (\d+)$/.exec(n['Made whole'][i]);
      const cai = /^row (\d+), column (\d+)$/.exec(n['Falls on'][i]);
      const a = Number(texto);
      verificar(inteiro && Number(inteiro[1]) * 256 + Number(inteiro[2]) === a &&
                cai && Number(cai[1]) === Math.floor(a / 256) && Number(cai[2]) === a % 256 &&
                Number(cai[1]) === linha && Number(cai[2]) === coluna,
                `${rotulo}: edge ${i + 1}'s numbers: made whole ${n['Made whole'][i]}, address ${texto}, ` +
                `falls on ${n['Falls on'][i]}`);
    });
  } else {
    verificar(n['Nearest edge'] && n['Nearest edge'].length === 1, `${rotulo}: a black pixel's numbers name no nearest edge`);
    const distancia = /^(\d+(?:\.\d+)?) pixels?$/.exec(n['Distance']?.[0] ?? '');
    verificar(distancia && (distancia[1] === '1') === !n['Distance'][0].endsWith('s'),
              `${rotulo}: the distance reads "${n['Distance']}"`);
  }
  if (endereco !== undefined) verificar(painel.endereco === endereco, `${rotulo}: the address is "${painel.endereco}", not "${endereco}"`);
  return falhas.length === antes;
}

// A point of the window inside a pixel of the picture, in whole CSS pixels where the
// pixel holds one: Firefox's and WebKit's drivers round a point to whole CSS pixels, and
// a pixel's centre, where a square is one CSS pixel wide, rounds into the next one.
function dentro(inicio, lado, i) {
  const [de, ate] = [inicio + (i * lado) / LARGURA, inicio + ((i + 1) * lado) / LARGURA];
  const inteiro = Math.ceil(de);
  return inteiro < ate ? inteiro : (de + ate) / 2;
}
const centro = (caixa, [linha, coluna]) => [dentro(caixa.x, caixa.lado, coluna), dentro(caixa.y, caixa.lado, linha)];

// The keys that take the cursor from where the first key puts it, the top left pixel, to
// `pixel`: 16 at a time with Shift, then one at a time.
function teclaspara([linha, coluna]) {
  const passos = (n, tecla) => [...Array(Math.floor(n / 16)).fill(`Shift+${tecla}`), ...Array(n % 16).fill(tecla)];
  return ['ArrowDown', ...passos(linha, 'ArrowDown'), ...passos(coluna, 'ArrowRight')];
}

// On the page built with a wrong picture, once the browser's own picture, a canvas, has
// taken the built one's place: it has the focus and the description the built one had,
// and pointed at by the mouse, then by the keyboard after Escape, it tells the model's
// story of the roof's slope, under it. Returns what it saw, in words.
export async function conferirhistoriatrocada(aba, rotulo) {
  const quadro = await aba.avaliar(() => {
    const q = document.getElementById('quadro');
    return { tipo: q.tagName, tab: q.tabIndex, descrita: q.getAttribute('aria-describedby') };
  });
  verificar(quadro.tipo === 'CANVAS' && quadro.tab === 0 && quadro.descrita === 'dica-historia',
            `${rotulo}: the browser's picture is a ${quadro.tipo} with tabIndex ${quadro.tab}, described by ${quadro.descrita}`);
  const { pixel, arestas } = PIXELS[2];
  const frases = historianativa(pixel);
  const caixa = await mostrarquadro(aba, 'quadro');
  await aba.apontar(...centro(caixa, pixel));
  const rato = conferirpainel(await esperarpainel(aba, pixel, 'programa'), `${rotulo}, the mouse`, pixel, 'programa',
                              frases, { arestas });
  await aba.teclar('#quadro', 'Escape');
  for (const tecla of teclaspara(pixel)) await aba.teclar('#quadro', tecla);
  const teclado = conferirpainel(await esperarpainel(aba, pixel, 'programa'), `${rotulo}, the keyboard`, pixel,
                                 'programa', frases, { arestas });
  await aba.teclar('#quadro', 'Escape');
  return `pixel ${pixel.join(',')}'s story told in the browser's picture by the mouse (${rato ? 'the model\'s' : 'wrong'}) ` +
         `and the keyboard (${teclado ? 'the model\'s' : 'wrong'})`;
}

// Each pixel of PIXELS in the program's picture, by the mouse, by a tap where the driver
// can, and by the keyboard from the picture's focus after Escape; then one in What if's
// picture, before and after a switch.
export async function conferirhistoria(motor, nomeEndereco) {
  const base = contexto.enderecos[nomeEndereco];
  const rotulo = `${motor.nome}, ${nomeEndereco}, a pixel's story`;
  const aba = await abrir(motor, rotulo, base, base + 'index.html');
  const modos = [];
  let certos = 0;
  // What kind of pointer the page saw last: a tap that a driver sends as a mouse tests
  // nothing of a finger's path (WebKitGTK's driver does so, and is given no tap).
  await aba.avaliar(() => document.getElementById('quadro').addEventListener('pointerdown', (e) => {
    document.getElementById('quadro').dataset.ponteiro = e.pointerType;
  }));
  const ponteiro = () => aba.avaliar(() => document.getElementById('quadro').dataset.ponteiro);
  for (const p of PIXELS) {
    const frases = historianativa(p.pixel);
    const endereco = `pixel=${p.pixel.join(',')}`;
    let caixa = await mostrarquadro(aba, 'quadro');
    await aba.apontar(...centro(caixa, p.pixel));
    if (conferirpainel(await esperarpainel(aba, p.pixel, 'programa'), `${rotulo}, ${p.nome}, the mouse`, p.pixel,
                       'programa', frases, { endereco, arestas: p.arestas })) certos++;
    const rato = await ponteiro();
    verificar(rato === 'mouse', `${rotulo}, ${p.nome}: the mouse came as a ${rato} pointer`);
    if (aba.tocar && motor.pode.tocar) {
      await aba.teclar('#quadro', 'Escape');
      caixa = await mostrarquadro(aba, 'quadro');
      await aba.tocar(...centro(caixa, p.pixel));
      if (conferirpainel(await esperarpainel(aba, p.pixel, 'programa'), `${rotulo}, ${p.nome}, a tap`, p.pixel,
                         'programa', frases, { endereco, arestas: p.arestas })) certos++;
      const dedo = await ponteiro();
      verificar(dedo === 'touch', `${rotulo}, ${p.nome}: the tap came as a ${dedo} pointer`);
    }
    // Escape leaves: no panel, no pixel in the address.
    await aba.teclar('#quadro', 'Escape');
    const saiu = await aba.avaliar(() => ({ painel: document.getElementById('historia')?.hidden === false, endereco: location.hash }));
    verificar(!saiu.painel && !/pixel=\d/.test(saiu.endereco),
              `${rotulo}, ${p.nome}: after Escape the panel is ${saiu.painel ? 'shown' : 'hidden'}, the address "${saiu.endereco}"`);
    for (const tecla of teclaspara(p.pixel)) await aba.teclar('#quadro', tecla);
    if (conferirpainel(await esperarpainel(aba, p.pixel, 'programa'), `${rotulo}, ${p.nome}, the keyboard`, p.pixel,
                       'programa', frases, { endereco, arestas: p.arestas })) certos++;
  }
  modos.push('the mouse', ...(motor.pode.tocar ? ['a tap'] : []), 'the keyboard');

  // What if's picture: a pixel of the roof's slope, by the keyboard, then π switched by
  // the keyboard: the same pixel's story in the new picture, which is not the old one.
  const alvo = PIXELS[2].pixel;
  await mostrarquadro(aba, 'quadro-variante');
  await aba.teclar('#quadro-variante', 'Escape');
  for (const tecla of teclaspara(alvo)) await aba.teclar('#quadro-variante', tecla);
  const antes = historianativa(alvo);
  if (conferirpainel(await esperarpainel(aba, alvo, 'variante'), `${rotulo}, What if`, alvo, 'variante', antes,
                     { endereco: `pixel=${alvo.join(',')}` })) certos++;
  await aba.teclar('#escolha-pi', ' ');
  const depois = historianativa(alvo, ['pi=true']);
  verificar(JSON.stringify(depois) !== JSON.stringify(antes), `${rotulo}: the model tells ${alvo} alike with π switched`);
  let painel = null;
  for (let vez = 0; vez < 50; vez++) {
    painel = await lerpainel(aba);
    if (painel && JSON.stringify(painel.frases) === JSON.stringify(depois) && painel.voz.endsWith(depois.join(' '))) break;
    await new Promise((pronto) => setTimeout(pronto, 40));
  }
  if (conferirpainel(painel, `${rotulo}, What if after π switched`, alvo, 'variante', depois,
                     { endereco: `pi=true&pixel=${alvo.join(',')}` })) certos++;
  await aba.avaliar(() => document.getElementById('historia')?.scrollIntoView({ block: 'center' }));
  await pintado(aba);
  await guardartela(aba, `${motor.nome}-${nomeEndereco}-historia`);
  if (motor.pode.axe) await conferiracessibilidade(aba, `${rotulo}, the story shown`);
  // The same pixel in the program's picture, π still switched in What if: its story is the
  // program's, and the address keeps the choice without the pixel, which it would open in
  // What if's picture, another story.
  const caixa = await mostrarquadro(aba, 'quadro');
  await aba.apontar(...centro(caixa, alvo));
  if (conferirpainel(await esperarpainel(aba, alvo, 'programa'), `${rotulo}, the program's picture with π switched`,
                     alvo, 'programa', antes, { endereco: 'pi=true' })) certos++;
  // π switched back, then again: the story stays the program's, the address keeping the
  // pixel only at the program's choices.
  for (const endereco of [`pixel=${alvo.join(',')}`, 'pi=true']) {
    await aba.teclar('#escolha-pi', ' ');
    for (let vez = 0; vez < 50 && (await aba.avaliar(() => location.hash)) !== `#${endereco}`; vez++) {
      await new Promise((pronto) => setTimeout(pronto, 40));
    }
    await pintado(aba);
    if (conferirpainel(await lerpainel(aba), `${rotulo}, the program's picture, π switched to ${endereco}`, alvo,
                       'programa', antes, { endereco })) certos++;
  }
  await aba.conferirpedidos();
  await aba.fechar();

  // An address with a pixel opens its story, in What if's picture, with its choices.
  const ligacao = [158, 45];
  const ligada = await abrir(motor, `${rotulo}, a link`, base, `${base}index.html#angle=179&pixel=158,45`);
  if (conferirpainel(await esperarpainel(ligada, ligacao, 'variante'), `${rotulo}, the link #angle=179&pixel=158,45`,
                     ligacao, 'variante', historianativa(ligacao, ['angle=179']), { endereco: 'angle=179&pixel=158,45' })) certos++;
  await ligada.conferirpedidos();
  await ligada.fechar();
  const todos = PIXELS.length * modos.length + 6;
  console.log(`${rotulo}: ${certos} of ${todos} stories the model's (casa-modelo historia), sentence for sentence, ` +
              `with their address and wrap: ${PIXELS.length} pixels by ${modos.join(', ')}; What if's picture, ` +
              'before and after π switched; the program\'s picture with π switched three times, the pixel kept out of the ' +
              'address where What if is not the program\'s; ' +
              'a link (#angle=179&pixel=158,45)');
}

// Addresses whose pixel is broken: one plain line, and the page as without it.
const PIXELS_QUEBRADOS = [
  { endereco: 'pixel=256,0', diz: /“pixel=256,0” \(a pixel is ROW,COLUMN, each a whole number from 0 to 255\)/ },
  { endereco: 'pixel=12', diz: /“pixel=12” \(a pixel is ROW,COLUMN/ },
  { endereco: 'pixel=192,128&pixel=3,4', pixel: [192, 128], diz: /“pixel=3,4” \(a second pixel\)/ },
  // An engine may keep the address's markup escaped (%3Cb%3E): shown back either way, as text.
  { endereco: 'pixel=1,<b>2</b>', diz: /“pixel=1,(<b>2<\/b>|%3Cb%3E2%3C\/b%3E)” \(a pixel is ROW,COLUMN/ },
];

export async function conferirpixelsquebrados(motor, nomeEndereco) {
  const base = contexto.enderecos[nomeEndereco];
  const vistos = [];
  for (const caso of PIXELS_QUEBRADOS) {
    const rotulo = `${motor.nome}, ${nomeEndereco}, the link #${caso.endereco}`;
    const aba = await abrir(motor, rotulo, base, `${base}index.html#${caso.endereco}`);
    const visto = await aba.avaliar(() => {
      const aviso = document.getElementById('ignorado');
      return { aviso: aviso.textContent, visivel: aviso.getClientRects().length > 0, filhos: aviso.children.length,
               marcacao: document.querySelectorAll('main b').length };
    });
    verificar(visto.visivel && caso.diz.test(visto.aviso) && visto.aviso.split('\n').length === 1,
              `${rotulo}: the page says "${visto.aviso}"`);
    verificar(visto.filhos === 0 && visto.marcacao === 0, `${rotulo}: markup from the address is in the page`);
    const painel = caso.pixel ? await esperarpainel(aba, caso.pixel, 'variante') : await lerpainel(aba);
    if (caso.pixel) {
      conferirpainel(painel, rotulo, caso.pixel, 'variante', historianativa(caso.pixel));
    } else {
      verificar(painel === null, `${rotulo}: the page tells the story of ${painel && painel.pixel}`);
    }
    await aba.conferirpedidos();
    await aba.fechar();
    vistos.push(`#${caso.endereco}`);
  }
  console.log(`${motor.nome}, ${nomeEndereco}: broken pixels in the address, each refused in one plain line, the page ` +
              `as without it: ${vistos.join(', ')}`);
}

// At each screen whose ratio the driver can set, a pixel pointed at with the mouse, in
// the program's picture and in What if's: on the screenshot, its own square untouched,
// a ring of dark then light screen pixels around it, each as wide as a CSS pixel's
// screen pixels, and every other square of the picture uniform, either its colour or
// lightened where a lit pixel of the story's edges stands.
export async function conferircursor(motor) {
  const aba = await abrir(motor, `${motor.nome}, the cursor`, contexto.enderecos.http, contexto.enderecos.http + 'index.html');
  const vistos = [];
  for (const tela of TELAS.filter((t) => motor.pode.razao || t.razao === 1)) {
    await aba.janela(tela);
    // The page scales its pictures for a new screen as it lays out the next frame: a box
    // read before then is the last screen's, and a point taken from it another pixel.
    await pintado(aba);
    if (await aba.avaliar(() => window.innerWidth) !== tela.largura) continue;
    for (const [id, onde, pixels, pixel] of [['quadro', 'programa', pixelsNativos, PIXELS[2].pixel],
      ['quadro-variante', 'variante', modelo({}).marcas, PIXELS[3].pixel]]) {
      const rotulo = `${motor.nome}, ${tela.largura} px at ratio ${tela.razao}, the cursor on ${id}`;
      const caixa = await mostrarquadro(aba, id);
      await aba.apontar(...centro(caixa, pixel));
      await esperarpainel(aba, pixel, onde);
      // The panel may have moved the picture, which the page puts back on the screen's
      // pixels before the next paint: where it stands once painted.
      await pintado(aba);
      const agora = await mostrarquadro(aba, id);
      await pintado(aba);
      const k = conferiranel(PNG.sync.read(await aba.capturar()), agora, pixel, pixels, rotulo);
      if (tela === TELAS[3] || tela === TELAS[0]) await guardartela(aba, `${motor.nome}-cursor-${id}-${tela.largura}x${tela.razao}`);
      vistos.push(`${tela.largura}x${tela.razao}: ${k}`);
    }
  }
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${motor.nome}: the cursor and the story's marks whole screen pixels on the picture's grid, both pictures, ` +
              `at each screen (CSS px x ratio: screen px a picture pixel): ${vistos.join('; ')}`);
}

function conferiranel(tela, caixa, [linha, coluna], pixels, rotulo) {
  const k = Math.max(1, Math.floor((caixa.coluna * caixa.razao) / LARGURA + 1e-9));
  const largura = Math.max(1, Math.round(caixa.razao));
  const [x0, y0] = [caixa.x * caixa.razao, caixa.y * caixa.razao];
  const inteiro = (v) => Math.abs(v - Math.round(v)) < 0.1;
  if (!verificar(inteiro(x0) && inteiro(y0) && Math.abs(caixa.lado * caixa.razao - k * LARGURA) < 0.1,
                 `${rotulo}: the picture starts at (${x0}, ${y0}), ${caixa.lado * caixa.razao} screen px wide, not ${k} × 256`)) return k;
  const [x, y] = [Math.round(x0), Math.round(y0)];
  const cor = (sx, sy) => {
    const t = 4 * (sy * tela.width + sx);
    return [tela.data[t], tela.data[t + 1], tela.data[t + 2]];
  };
  const igual = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
  // The ring: distance d screen pixels outside the pixel's square, 1..largura dark,
  // largura+1..2·largura light.
  const [px, py] = [x + coluna * k, y + linha * k];
  let erradas = 0;
  for (let sy = py - 2 * largura; sy < py + k + 2 * largura; sy++) {
    for (let sx = px - 2 * largura; sx < px + k + 2 * largura; sx++) {
      const d = Math.max(px - sx, sx - (px + k - 1), py - sy, sy - (py + k - 1));
      if (d <= 0) continue;
      if (!igual(cor(sx, sy), d <= largura ? [0, 0, 0] : [255, 255, 255]) && ++erradas <= 3) {
        falhas.push(`${rotulo}: screen pixel (${sx}, ${sy}), ${d} outside the cursor's square, is ${cor(sx, sy)}`);
      }
    }
  }
  verificar(erradas === 0, `${rotulo}: ${erradas} screen pixels of the cursor's ring are not its colours`);
  // Every other square: uniform, its colour or lightened where the picture has colour.
  let tocados = 0;
  let quebrados = 0;
  const perto = (l, c) => Math.abs(l - linha) * k <= 2 * largura + k && Math.abs(c - coluna) * k <= 2 * largura + k;
  for (let l = 0; l < ALTURA; l++) {
    for (let c = 0; c < LARGURA; c++) {
      if (perto(l, c)) continue;
      const p = 4 * (l * LARGURA + c);
      const esperada = [pixels[p], pixels[p + 1], pixels[p + 2]];
      const primeira = cor(x + c * k, y + l * k);
      let uniforme = true;
      for (let dy = 0; dy < k && uniforme; dy++) for (let dx = 0; dx < k && uniforme; dx++) uniforme = igual(cor(x + c * k + dx, y + l * k + dy), primeira);
      const claro = !igual(primeira, esperada) && !igual(esperada, [0, 0, 0]) && primeira.every((v, i) => v >= esperada[i]);
      if (!uniforme || (!igual(primeira, esperada) && !claro)) {
        if (++quebrados <= 3) falhas.push(`${rotulo}: picture pixel (${l}, ${c}) is ${primeira} on the screen, uniform: ${uniforme}, its colour ${esperada}`);
      } else if (claro) {
        tocados++;
      }
    }
  }
  verificar(quebrados === 0, `${rotulo}: ${quebrados} squares of the picture are neither whole nor its colour or lightened`);
  verificar(tocados > 0, `${rotulo}: no pixel of the story's edges is marked`);
  return k;
}

// Moving the cursor, by the keyboard along the floor and by a drag of the mouse across
// the picture: each story's own time, and, where the engine reports them (Chromium),
// the long tasks, with the processor slowed 4 times as Lighthouse's mobile runs slow it.
export async function conferirtarefas(motor) {
  const rotulo = `${motor.nome}, moving the cursor`;
  const aba = await abrir(motor, rotulo, contexto.enderecos.http, contexto.enderecos.http + 'index.html');
  const figuras = [];
  for (const vezes of motor.pode.tarefas ? [1, 4] : [1]) {
    if (aba.lentidao) await aba.lentidao(vezes);
    // The page keeps only its last step's measure in the timeline: each one is observed.
    await aba.avaliar(() => {
      const nova = !window.casaLongas;
      window.casaLongas = [];
      window.casaPassos = [];
      if (nova) {
        new PerformanceObserver((lista) => casaPassos.push(...lista.getEntriesByName('casa:historia').map((e) => e.duration)))
          .observe({ type: 'measure' });
        if (PerformanceObserver.supportedEntryTypes.includes('longtask')) {
          new PerformanceObserver((lista) => casaLongas.push(...lista.getEntries().map((e) => e.duration)))
            .observe({ type: 'longtask' });
        }
      }
    });
    const caixa = await mostrarquadro(aba, 'quadro');
    for (const tecla of ['ArrowDown', ...Array(8).fill('Shift+ArrowDown'), ...Array(12).fill('Shift+ArrowRight'),
      ...Array(20).fill('ArrowRight')]) await aba.teclar('#quadro', tecla);
    const passos = Array.from({ length: 40 }, (_, i) => [60 + 3 * i, 40 + 4 * i]);
    await aba.arrastar(passos.map((pixel) => centro(caixa, pixel)));
    await pintado(aba);
    await new Promise((pronto) => setTimeout(pronto, 200));
    const visto = await aba.avaliar(() => ({
      tempos: casaPassos, longas: casaLongas, guardados: performance.getEntriesByName('casa:historia').length,
    }));
    const maior = Math.max(...visto.tempos);
    verificar(visto.tempos.length >= 41, `${rotulo}: only ${visto.tempos.length} stories told while moving`);
    const fim = (await lerpainel(aba))?.pixel;
    verificar(fim === passos[passos.length - 1].join(','), `${rotulo} at ${vezes}x: the drag left the story at ${fim}`);
    verificar(visto.guardados <= 1, `${rotulo}: the page keeps ${visto.guardados} measures of its steps`);
    verificar(maior < 50, `${rotulo} at ${vezes}x: a story took ${maior.toFixed(1)} ms`);
    verificar(visto.longas.length === 0, `${rotulo} at ${vezes}x: long tasks of ${visto.longas.map((d) => d.toFixed(0)).join(', ')} ms`);
    const ordenados = visto.tempos.slice().sort((a, b) => a - b);
    figuras.push(`${vezes}x: ${visto.tempos.length} stories, median ${ordenados[Math.floor(ordenados.length / 2)].toFixed(1)} ms, ` +
                 `longest ${maior.toFixed(1)} ms` + (motor.pode.tarefas ? `, ${visto.longas.length} long tasks` : ''));
  }
  if (aba.lentidao) await aba.lentidao(1);
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${rotulo} (41 keys, a drag through 40 points): ${figuras.join('; ')}`);
}
