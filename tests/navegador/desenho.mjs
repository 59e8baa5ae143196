// Watch it draw: a sample named by the address, held to the model: its sentences, sentence
// for sentence those of the model built natively (casa-modelo amostra), the count of
// pixels lit so far and the picture written so far, pixel for pixel the pixels that the
// samples up to it landed on, as the model's module itself gives them; where a sample
// is carried past the edge, the plane shows where it lands; the slider by the keyboard,
// the buttons, play and pause, a What if switch that keeps the sample or says where it
// cannot; the story's sample numbers and the sample's pixel leading to each other;
// broken samples in the address refused; axe with it shown; its views in whole screen
// pixels; and no long task while the slider is dragged end to end.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { abrir, contexto, guardartela, pastaPagina, pintado, TELAS, verificar } from './comum.mjs';
import { MODELO } from './explorador.mjs';
import { conferiracessibilidade } from './quadro.mjs';

// The model's module as the page holds it (explorador.js carries it as base64), run here by
// the test's own reading of its exports: every sample's pixel, -1 where dropped; the
// pixels lit once it had written; each edge's first sample.
const bytesModulo = (() => {
  const texto = readFileSync(path.join(pastaPagina, 'explorador.js'), 'utf8');
  const achados = [...texto.matchAll(/"(AGFzbQ[A-Za-z0-9+/]*={0,2})"/g)];
  if (achados.length !== 1) throw new Error(`explorador.js holds ${achados.length} WebAssembly modules`);
  return Buffer.from(achados[0][1], 'base64');
})();
const instancia = new WebAssembly.Instance(new WebAssembly.Module(bytesModulo), {});
instancia.exports._initialize();
const m = instancia.exports;
const lido = (n) => JSON.parse(Buffer.from(m.memory.buffer, m.texto(), n).toString('utf8'));
const TABELA = lido(m.tabela()).escolhas;
const cronologias = new Map();
// The drawing in time for choices written as the address writes them ['angle=0'].
function cronologia(escolhas) {
  const chave = escolhas.join('&');
  if (!cronologias.has(chave)) {
    TABELA.forEach((e, i) => m.escolher(i, e.programa));
    for (const escolha of escolhas) {
      const [nome, valor] = escolha.split('=');
      const i = TABELA.findIndex((e) => e.nome === nome);
      m.escolher(i, TABELA[i].palavras ? TABELA[i].palavras.indexOf(valor) : Number(valor));
    }
    const total = m.cronologia(0);
    const ler = (onde, n) => new Int32Array(m.memory.buffer, onde, n).slice();
    const inicios = [];
    for (const valor of new Int32Array(m.memory.buffer, m.inicios())) {
      inicios.push(valor);
      if (valor === total) break;
    }
    cronologias.set(chave, { total, pousos: ler(m.pousos(), total), acesos: ler(m.acesos(), total), inicios });
  }
  return cronologias.get(chave);
}

// Sample n in the model's words, natively.
function amostranativa(n, escolhas = []) {
  const feito = spawnSync(MODELO, ['amostra', `${n}`, ...escolhas], { encoding: 'utf8' });
  if (feito.status !== 0) throw new Error(`${MODELO} amostra ${n} ${escolhas.join(' ')}: ${feito.stderr || feito.error}`);
  return feito.stdout.replace(/\n$/, '').split('\n');
}

// The samples the address names, those of the model's own table of samples
// (tests/cronologia_teste.cpp): each edge's first, one in the middle of the roof whose
// write is carried past the right edge and one row down, the last; the first dropped at
// angle 179 (the left wall's foot, turned, lies above row 0) and one at angle 0 (the floor
// lies on row 256, past the last pixel); clipped, the first, dropped with the whole house;
// and the last of a drawing of 10001 samples an edge.
const CASOS = [
  ...[0, 10000, 20000, 30000, 40000, 50000].map((n) => ({ amostra: n, escolhas: [] })),
  { amostra: 5001, escolhas: [], leva: true },
  { amostra: 59999, escolhas: [] },
  { amostra: 39921, escolhas: ['angle=179'], caiu: true },
  { amostra: 55000, escolhas: ['angle=0'], caiu: true },
  { amostra: 0, escolhas: ['address=clipped'], caiu: true },
  { amostra: 60005, escolhas: ['t=double'] },
];
for (const caso of CASOS) {
  const t = cronologia(caso.escolhas);
  if ((t.pousos[caso.amostra] < 0) !== Boolean(caso.caiu)) {
    throw new Error(`sample ${caso.amostra} with ${caso.escolhas} is ${caso.caiu ? 'not ' : ''}dropped in the model`);
  }
  // The module's drawing in time ends with the pixels the native model's picture lights.
  const nativo = spawnSync(MODELO, ['json', ...caso.escolhas], { encoding: 'utf8' });
  const coloridos = JSON.parse(nativo.stdout).coloridos;
  if (t.acesos[t.total - 1] !== coloridos) {
    throw new Error(`with ${caso.escolhas}, the module's drawing in time lights ${t.acesos[t.total - 1]} pixels, ` +
                    `the native model's picture ${coloridos}`);
  }
}

const espera = (ms) => new Promise((pronto) => setTimeout(pronto, ms));

// The section as it stands: the sample shown, its sentences, the count, what the live
// region says, the address, the notice, and the picture so far, read from its canvas.
function lerdesenho(aba) {
  return aba.avaliar(() => {
    const $ = (id) => document.getElementById(id);
    if (!$('amostra-desenho')) return null;
    const q = $('quadro-desenho');
    const dados = q.getContext('2d').getImageData(0, 0, q.width, q.height).data;
    const acesos = [];
    for (let p = 0; p < dados.length / 4; p++) if (dados[4 * p] || dados[4 * p + 1] || dados[4 * p + 2]) acesos.push(p);
    return {
      numero: $('numero-desenho').textContent, valor: $('amostra-desenho').value, maximo: $('amostra-desenho').max,
      frases: Array.from(document.querySelectorAll('#frases-desenho p'), (p) => p.textContent),
      contados: $('acesos-desenho').textContent, voz: $('voz-desenho').textContent, aviso: $('aviso-desenho').textContent,
      ignorado: $('ignorado').hidden ? '' : $('ignorado').textContent, endereco: location.hash.replace(/^#/, ''),
      acesos, pixel: $('pixel-desenho').closest('p').hidden ? null : $('pixel-desenho').getAttribute('href'),
      anel: !document.querySelector('#desenho .sobreposicao').hidden,
    };
  });
}

// The section once it shows sample n and the live region has said what it shows (it says
// it once the sample rests), or as it stands after 3 s.
async function esperardesenho(aba, n) {
  let visto = null;
  for (let vez = 0; vez < 75; vez++) {
    visto = await lerdesenho(aba);
    if (visto && visto.numero === `${n}` && visto.voz === `Sample ${n}. ${visto.frases.join(' ')}`) break;
    await espera(40);
  }
  return visto;
}

// The section against the model at sample n of the drawing with `escolhas`: the sentences,
// the count, the live region, the slider, the picture so far pixel for pixel, the ring
// on the sample's pixel, and the address. Says whether all held.
function conferirdesenho(visto, rotulo, n, escolhas, endereco) {
  if (!verificar(visto !== null && visto.numero === `${n}`,
                 `${rotulo}: the section shows sample ${visto ? visto.numero : 'nothing'}, not ${n}`)) return false;
  const t = cronologia(escolhas);
  const frases = amostranativa(n, escolhas);
  let certo = verificar(JSON.stringify(visto.frases) === JSON.stringify(frases),
                        `${rotulo}: the page says ${JSON.stringify(visto.frases)}, the model ${JSON.stringify(frases)}`);
  const contagem = `${t.acesos[n]} pixel${t.acesos[n] === 1 ? '' : 's'} lit so far, of the drawing's ${t.acesos[t.total - 1]}.`;
  certo = verificar(visto.contados === contagem, `${rotulo}: the count says "${visto.contados}", not "${contagem}"`) && certo;
  certo = verificar(visto.voz === `Sample ${n}. ${frases.join(' ')}`, `${rotulo}: the live region says "${visto.voz}"`) && certo;
  certo = verificar(visto.valor === `${n}` && visto.maximo === `${t.total - 1}`,
                    `${rotulo}: the slider is at ${visto.valor} of 0 to ${visto.maximo}, not ${n} of 0 to ${t.total - 1}`) && certo;
  // The picture so far: the pixels samples 0 to n landed on, and none other.
  const esperados = new Set();
  for (let s = 0; s <= n; s++) if (t.pousos[s] >= 0) esperados.add(t.pousos[s]);
  const vistos = new Set(visto.acesos);
  const faltam = [...esperados].filter((p) => !vistos.has(p));
  const sobram = visto.acesos.filter((p) => !esperados.has(p));
  const nome = (p) => `(${Math.floor(p / 256)}, ${p % 256})`;
  certo = verificar(faltam.length === 0 && sobram.length === 0 && vistos.size === t.acesos[n],
                    `${rotulo}: the picture so far has ${vistos.size} pixels lit, the model ${esperados.size}; missing ` +
                    `${faltam.slice(0, 3).map(nome).join(' ')}, more ${sobram.slice(0, 3).map(nome).join(' ')}`) && certo;
  const caiu = t.pousos[n];
  certo = verificar(visto.anel === caiu >= 0 && (caiu < 0) === (visto.pixel === null),
                    `${rotulo}: the sample ${caiu < 0 ? 'is dropped' : `lands on ${nome(caiu)}`}, and the page ` +
                    `${visto.anel ? 'rings' : 'rings no'} pixel, links ${visto.pixel}`) && certo;
  if (caiu >= 0) {
    const pixel = `pixel=${Math.floor(caiu / 256)},${caiu % 256}`;
    certo = verificar(visto.pixel.includes(pixel), `${rotulo}: the sample's pixel leads to ${visto.pixel}, not ${pixel}`) && certo;
  }
  if (endereco !== undefined) {
    certo = verificar(visto.endereco === endereco, `${rotulo}: the address is "${visto.endereco}", not "${endereco}"`) && certo;
  }
  return certo;
}

// The plane at a sample carried elsewhere by the address: its pixel where it lands filled
// in the landing colour, and a line of it from the pixel aimed at; read from the canvas,
// placed by its origin and its screen pixels a picture pixel.
async function conferirpouso(aba, rotulo, n, escolhas) {
  const t = cronologia(escolhas);
  const ponto = lido(m.amostra(n, 0));
  const [lc, cc] = [Math.floor(t.pousos[n] / 256), t.pousos[n] % 256];
  const visto = await aba.avaliar(({ alvos }) => {
    const p = document.getElementById('plano-desenho');
    const [r0, c0] = p.dataset.origem.split(',').map(Number);
    const k = Number(p.dataset.k);
    const dados = p.getContext('2d').getImageData(0, 0, p.width, p.height);
    // Each point's 3 × 3 screen pixels, as [r, g, b].
    return alvos.map(([l, c]) => {
      const [x, y] = [Math.floor((c - c0) * k), Math.floor((l - r0) * k)];
      const cores = [];
      for (let dy = -1; dy <= 1; dy++) {
        for (let dx = -1; dx <= 1; dx++) {
          const i = 4 * ((y + dy) * dados.width + x + dx);
          cores.push([dados.data[i], dados.data[i + 1], dados.data[i + 2]]);
        }
      }
      return cores;
    });
  }, { alvos: [[lc + 0.5, cc + 0.5], [(lc + ponto.linhainteira + 1) / 2, (cc + ponto.colunainteira + 1) / 2]] });
  // The landing colour, or the line's edge, smoothed onto the black: its hue, cyan.
  const pouso = ([r, g, b]) => r > 90 && r < 170 && g > 200 && b > 200;
  const matiz = ([r, g, b]) => g > 100 && Math.abs(g - b) < 8 && Math.abs(2 * r - g) < 12;
  return verificar(visto[0].every(pouso) && visto[1].some(matiz),
                   `${rotulo}: the plane does not show the write landing on (${lc}, ${cc}) and its line from ` +
                   `(${ponto.linhainteira}, ${ponto.colunainteira}): ${JSON.stringify(visto)}`);
}

// The views on the screen: each starts on a screen pixel and is a whole number of screen
// pixels a picture pixel.
async function conferirtela(aba, rotulo) {
  const visto = await aba.avaliar(() => ['quadro-desenho', 'plano-desenho'].map((id) => {
    const e = document.getElementById(id);
    const caixa = e.getBoundingClientRect();
    const r = devicePixelRatio;
    const unidades = id === 'quadro-desenho' ? 256 : e.width / Number(e.dataset.k);
    return { id, x: (caixa.left + scrollX) * r, y: (caixa.top + scrollY) * r, k: (caixa.width * r) / unidades };
  }));
  const inteiro = (v) => Math.abs(v - Math.round(v)) < 0.05;
  for (const v of visto) {
    verificar(inteiro(v.x) && inteiro(v.y) && inteiro(v.k) && v.k >= 0.95,
              `${rotulo}: #${v.id} starts at screen pixel (${v.x}, ${v.y}), ${v.k} screen pixels a picture pixel`);
  }
  return visto.map((v) => Math.round(v.k)).join(' and ');
}

async function irpara(aba, endereco) {
  await aba.avaliar((e) => {
    location.hash = e;
  }, endereco);
}

// A button of the section pressed by the keyboard.
const apertar = (aba, nome) => aba.teclar(`#${nome}-desenho`, 'Enter');

export async function conferirdesenhos(motor) {
  const base = contexto.enderecos.http;
  const rotulo = `${motor.nome}, watch it draw`;
  const aba = await abrir(motor, rotulo, base, `${base}index.html#sample=0`);
  const feitos = [];
  // Each sample of the table from its address: the first opened, the rest followed as a
  // link is.
  for (const caso of CASOS) {
    const endereco = [...caso.escolhas, `sample=${caso.amostra}`].join('&');
    if (caso !== CASOS[0]) await irpara(aba, endereco);
    const nome = `${rotulo}, #${endereco}`;
    if (conferirdesenho(await esperardesenho(aba, caso.amostra), nome, caso.amostra, caso.escolhas, endereco)) {
      feitos.push(`#${endereco}`);
    }
    if (caso.leva) await conferirpouso(aba, nome, caso.amostra, caso.escolhas);
  }
  if (motor.pode.axe) await conferiracessibilidade(aba, `${rotulo}, a sample shown`);

  // The slider by the keyboard, from sample 5001: its arrows, Page Up and Down, Home, End.
  const t = cronologia([]);
  await irpara(aba, 'sample=5001');
  await esperardesenho(aba, 5001);
  const teclas = [];
  for (const [tecla, esperado] of [['ArrowRight', (n) => n === 5002], ['ArrowLeft', (n) => n === 5001],
    ['PageUp', (n) => n > 5001], ['PageDown', (n) => n === 5001], ['End', (n) => n === t.total - 1], ['Home', (n) => n === 0]]) {
    await aba.teclar('#amostra-desenho', tecla);
    const valor = Number(await aba.avaliar(() => document.getElementById('amostra-desenho').value));
    const visto = await esperardesenho(aba, valor);
    if (verificar(esperado(valor), `${rotulo}: ${tecla} took the slider to ${valor}`) &&
        conferirdesenho(visto, `${rotulo}, ${tecla}`, valor, [], `sample=${valor}`)) teclas.push(`${tecla} ${valor}`);
  }

  // The buttons, by the keyboard, from 5001: each goes where the model's arrays say.
  await irpara(aba, 'sample=5001');
  await esperardesenho(aba, 5001);
  const novo = (n) => t.acesos[n] > (n > 0 ? t.acesos[n - 1] : 0);
  const proximonovo = (n) => {
    let s = n + 1;
    while (!novo(s)) s++;
    return s;
  };
  const anteriornovo = (n) => {
    let s = n - 1;
    while (!novo(s)) s--;
    return s;
  };
  const botoes = [];
  let n = 5001;
  for (const [botao, ir] of [['depois', (a) => a + 1], ['antes', (a) => a - 1], ['novodepois', proximonovo],
    ['novodepois', proximonovo], ['novoantes', anteriornovo], ['arestadepois', () => t.inicios[1]],
    ['arestadepois', () => t.inicios[2]], ['arestaantes', () => t.inicios[1]]]) {
    const alvo = ir(n);
    await apertar(aba, botao);
    if (conferirdesenho(await esperardesenho(aba, alvo), `${rotulo}, the button ${botao} from ${n}`, alvo, [], `sample=${alvo}`)) {
      botoes.push(`${botao} ${n} to ${alvo}`);
    }
    n = alvo;
  }

  // Play: nothing moves before it is pressed; pressed, it moves on; paused, it rests and
  // says where.
  await espera(500);
  const parado = await lerdesenho(aba);
  verificar(parado.numero === `${n}`, `${rotulo}: the drawing moved on its own from ${n} to ${parado.numero}`);
  await apertar(aba, 'tocar');
  await espera(400);
  await apertar(aba, 'tocar');
  const tocado = Number((await lerdesenho(aba)).numero);
  verificar(tocado > n, `${rotulo}: play moved from ${n} to ${tocado}`);
  conferirdesenho(await esperardesenho(aba, tocado), `${rotulo}, paused`, tocado, [], `sample=${tocado}`);
  await espera(500);
  verificar((await lerdesenho(aba)).numero === `${tocado}`, `${rotulo}: paused at ${tocado}, it moved on`);

  // A What if switch: the sample kept where the new drawing has it; where it has not
  // (60005 with t in double precision, back to single), the last one, and said.
  await irpara(aba, 'sample=30000');
  await esperardesenho(aba, 30000);
  await aba.teclar('#escolha-angle', 'ArrowLeft');
  conferirdesenho(await esperardesenho(aba, 30000), `${rotulo}, angle switched to 179`, 30000, ['angle=179'],
                  'angle=179&sample=30000');
  await guardartela(aba, `${motor.nome}-desenho-angle-179`);
  await irpara(aba, 't=double&sample=60005');
  await esperardesenho(aba, 60005);
  await aba.teclar('#escolha-t', ' ');
  const dito = await esperardesenho(aba, 59999);
  conferirdesenho(dito, `${rotulo}, t switched back to single at 60005`, 59999, [], 'sample=59999');
  verificar(/Sample 60005 is past this drawing's last, 59999/.test(dito?.aviso), `${rotulo}: after t switched, the page says "${dito?.aviso}"`);

  // A drag of the angle that rests midway, longer than the sample waits before it is said,
  // writes no address of its own: What if writes the drag's end, and the back button goes
  // to where the reader was before the drag.
  await irpara(aba, 'sample=30000');
  await esperardesenho(aba, 30000);
  const angulo = (valor, fim) => aba.avaliar(({ valor, fim }) => {
    const e = document.getElementById('escolha-angle');
    e.value = `${valor}`;
    e.dispatchEvent(new Event('input', { bubbles: true }));
    if (fim) e.dispatchEvent(new Event('change', { bubbles: true }));
  }, { valor, fim });
  await angulo(170, false);
  await espera(800);
  await angulo(160, true);
  await espera(200);
  const arrastado = await aba.avaliar(() => location.hash);
  await aba.avaliar(() => history.back());
  let voltou = null;
  for (let vez = 0; vez < 50 && voltou !== '#sample=30000'; vez++) {
    await espera(40);
    voltou = await aba.avaliar(() => location.hash);
  }
  verificar(arrastado === '#angle=160&sample=30000' && voltou === '#sample=30000',
            `${rotulo}: a drag of the angle from 180 to 160, resting at 170, left "${arrastado}", and back went to "${voltou}"`);
  await esperardesenho(aba, 30000);

  // The story's sample numbers lead to their sample, and the sample's pixel to its story.
  await irpara(aba, 'pixel=160,159&sample=0');
  await esperardesenho(aba, 0);
  let enlaces = [];
  for (let vez = 0; vez < 50 && enlaces.length < 2; vez++) {
    enlaces = await aba.avaliar(() => Array.from(document.querySelectorAll('#numeros-historia a'), (a) => [a.textContent, a.getAttribute('href')]));
    await espera(40);
  }
  verificar(JSON.stringify(enlaces) === JSON.stringify([['5001', '#pixel=160,159&sample=5001'], ['5079', '#pixel=160,159&sample=5079']]),
            `${rotulo}: the story of (160, 159) links its samples as ${JSON.stringify(enlaces)}`);
  await aba.avaliar(() => document.querySelector('#numeros-historia a').click());
  const levado = await esperardesenho(aba, 5001);
  const historia = levado && conferirdesenho(levado, `${rotulo}, from the story's sample 5001`, 5001, [], 'pixel=160,159&sample=5001');
  await irpara(aba, 'sample=10000');
  await esperardesenho(aba, 10000);
  await aba.avaliar(() => document.getElementById('pixel-desenho').click());
  let contada = null;
  for (let vez = 0; vez < 50 && contada !== '191,384'; vez++) {
    contada = await aba.avaliar(() => document.getElementById('historia')?.dataset.pixel ?? null);
    await espera(40);
  }
  const alvo = cronologia([]).pousos[10000];
  verificar(contada === `${Math.floor(alvo / 256)},${alvo % 256}`,
            `${rotulo}: the sample 10000's pixel led to the story of ${contada}`);
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${rotulo}: ${feitos.length} of ${CASOS.length} samples from the address the model's, sentence for sentence, ` +
              `count and picture so far pixel for pixel: ${feitos.join(', ')}; the plane shows 5001 carried to its row ` +
              `and column; the slider's keys: ${teclas.join(', ')}; the buttons: ${botoes.join(', ')}; play to ${tocado} ` +
              `and pause; a What if switch, kept at 30000 and said at 60005; the story's samples ` +
              `${historia ? 'lead' : 'do NOT lead'} to them, and a sample's pixel to its story`);
}

// Addresses whose sample is broken: one plain line, and the section as without it.
const QUEBRADOS = [
  { endereco: 'sample=-1', diz: /“sample=-1” \(a sample is a whole number from 0 to 59999\)/ },
  { endereco: 'sample=1.5', diz: /“sample=1\.5” \(a sample is a whole number from 0 to 59999\)/ },
  { endereco: 'sample=60000', diz: /“sample=60000” \(a sample is a whole number from 0 to 59999\)/ },
  { endereco: 'sample=abc', diz: /“sample=abc” \(a sample is a whole number from 0 to 59999\)/ },
  { endereco: 'sample=5&sample=6', amostra: 5, diz: /“sample=6” \(a second sample\)/ },
  { endereco: 'sample=60005&t=double', amostra: 60005, escolhas: ['t=double'], diz: null },
  { endereco: 'angle=179&sample=60005', diz: /“sample=60005” \(a sample is a whole number from 0 to 59999 with these choices\)/ },
];

export async function conferirdesenhosquebrados(motor) {
  const base = contexto.enderecos.http;
  const vistos = [];
  for (const caso of QUEBRADOS) {
    const rotulo = `${motor.nome}, the link #${caso.endereco}`;
    const aba = await abrir(motor, rotulo, base, `${base}index.html#${caso.endereco}`);
    await espera(400);
    const visto = caso.amostra === undefined ? await lerdesenho(aba) : await esperardesenho(aba, caso.amostra);
    const aviso = await aba.avaliar(() => {
      const a = document.getElementById('ignorado');
      return { texto: a.textContent, visivel: a.getClientRects().length > 0 };
    });
    if (caso.diz) {
      verificar(aviso.visivel && caso.diz.test(aviso.texto) && aviso.texto.split('\n').length === 1,
                `${rotulo}: the page says "${aviso.texto}"`);
    } else {
      verificar(!aviso.visivel, `${rotulo}: the page refuses it: "${aviso.texto}"`);
    }
    if (caso.amostra === undefined) {
      verificar(visto === null, `${rotulo}: the section shows sample ${visto && visto.numero}`);
    } else {
      conferirdesenho(visto, rotulo, caso.amostra, caso.escolhas || []);
    }
    await aba.conferirpedidos();
    await aba.fechar();
    vistos.push(`#${caso.endereco}`);
  }
  console.log(`${motor.nome}: samples in the address, each broken one refused in one plain line and the section as ` +
              `without it, the others shown: ${vistos.join(', ')}`);
}

// Play where the system asks for less motion (where the driver can ask as it does):
// the page says what play does then, and play jumps a quarter of an edge a second,
// showing no sample between two jumps; where the engine does not ask, it shows every
// frame's sample, which a jump of a quarter of an edge is not.
export async function conferirmenosmovimento(motor) {
  if (!motor.pode.menosMovimento) return;
  const base = contexto.enderecos.http;
  const rotulo = `${motor.nome}, watch it draw with less motion`;
  const t = cronologia([]);
  const salto = Math.ceil((t.inicios[1] - t.inicios[0]) / 4);
  let certo = true;
  for (const menosMovimento of [true, false]) {
    const nome = `${rotulo}${menosMovimento ? '' : ' not'} asked for`;
    const aba = await abrir(motor, nome, base, `${base}index.html#sample=0`, TELAS[0], { menosMovimento });
    const inicio = await esperardesenho(aba, 0);
    const visto = inicio ? `sample ${inicio.numero}` : 'nothing';
    if (!verificar(inicio && inicio.numero === '0', `${nome}: the section shows ${visto}`)) {
      certo = false;
      await aba.fechar();
      continue;
    }
    const dito = await aba.avaliar(() => {
      // Every sample the section shows from here on, in order.
      window.casaMostrados = [];
      const numero = document.getElementById('numero-desenho');
      new MutationObserver(() => casaMostrados.push(Number(numero.textContent)))
        .observe(numero, { childList: true, characterData: true, subtree: true });
      return !document.getElementById('menos-desenho').hidden;
    });
    certo = verificar(dito === menosMovimento,
                      `${nome}: the page ${dito ? 'says' : 'does not say'} what play does with less motion`) && certo;
    // Three jumps' time, so that two come however late a busy machine runs the timer.
    await apertar(aba, 'tocar');
    await espera(3500);
    await apertar(aba, 'tocar');
    const mostrados = (await aba.avaliar(() => casaMostrados)).filter((n, i, todos) => n !== 0 && n !== todos[i - 1]);
    const saltos = mostrados.every((n, i) => n === (i + 1) * salto);
    certo = verificar(mostrados.length >= 2 && saltos === menosMovimento,
              `${nome}: play showed ${mostrados.length} samples, ${mostrados.slice(0, 6).join(', ')}` +
              `${mostrados.length > 6 ? ', ...' : ''}, ${saltos ? '' : 'not '}jumps of ${salto}`) && certo;
    await aba.conferirpedidos();
    await aba.fechar();
  }
  if (certo) {
    console.log(`${motor.nome}: with less motion asked for, play said so and jumped ${salto} samples a second; ` +
                'without, it moved smoothly');
  }
}

// Screenshots, a phone and a desktop where the driver sets the ratio (the desktop alone
// where it does not): a sample aimed past the edge and its landing, the slider at the end,
// a What if state; and the views in whole screen pixels at each.
export async function conferirtelasdesenho(motor) {
  const base = contexto.enderecos.http;
  const vistos = [];
  // A wide window, 1600 CSS pixels: the two views side by side, past the text's column,
  // the picture as large as under it.
  const largo = { largura: 1600, altura: 900, razao: 1, lado: true };
  for (const janela of motor.pode.razao ? [TELAS[0], TELAS[3], largo] : [TELAS[0], largo]) {
    const enderecos = [['pouso', 'sample=5001', 5001], ['fim', 'sample=59999', 59999],
      ['angle-179', 'angle=179&sample=30000', 30000]];
    for (const [nome, endereco, n] of janela.lado ? enderecos.slice(0, 1) : enderecos) {
      const rotulo = `${motor.nome}, watch it draw at ${janela.largura}x${janela.razao}, #${endereco}`;
      const aba = await abrir(motor, rotulo, base, `${base}index.html#${endereco}`, janela);
      await esperardesenho(aba, n);
      await aba.avaliar(() => document.getElementById('desenho').scrollIntoView({ block: 'start' }));
      await pintado(aba);
      const k = await conferirtela(aba, rotulo);
      // Side by side: the plane right of the picture, both in the window, none past it.
      const lado = await aba.avaliar(() => {
        const [q, p] = ['quadro-desenho', 'plano-desenho'].map((id) => document.getElementById(id).getBoundingClientRect());
        return { lado: p.left >= q.right && Math.abs(p.top - q.top) < 8, dentro: p.right <= document.documentElement.clientWidth,
                 rola: document.documentElement.scrollWidth > document.documentElement.clientWidth };
      });
      verificar(lado.lado === Boolean(janela.lado) && lado.dentro && !lado.rola,
                `${rotulo}: the views are ${lado.lado ? '' : 'not '}side by side, ${lado.dentro ? 'within' : 'past'} ` +
                `the window${lado.rola ? ', and the page scrolls sideways' : ''}`);
      await guardartela(aba, `${motor.nome}-desenho-${nome}-${janela.largura}x${janela.razao}`);
      await aba.conferirpedidos();
      await aba.fechar();
      vistos.push(`${janela.largura}x${janela.razao} #${endereco}: ${k}${janela.lado ? ', side by side' : ''}`);
    }
  }
  console.log(`${motor.nome}: watch it draw's views on the screen's pixels (screen px a picture pixel, the picture ` +
              `so far and the plane): ${vistos.join('; ')}`);
}

// The slider dragged end to end by the mouse: each step shown, the last the slider's end,
// and, where the engine reports them (Chromium), no long task, with the processor slowed 4
// times as Lighthouse's mobile runs slow it too. Slowed, a frame of this 2-core machine's
// now and then waits on the compositor's commit, whatever the page does (a trace showed
// one of 51 ms, 39 ms of it the commit): a slowed drag with a long task is dragged once
// more, the same way, and that one must have none. A page whose steps are slow fails
// both.
export async function conferirarrasto(motor) {
  const rotulo = `${motor.nome}, dragging the sample`;
  const aba = await abrir(motor, rotulo, contexto.enderecos.http, `${contexto.enderecos.http}index.html#sample=0`);
  await esperardesenho(aba, 0);
  const figuras = [];
  const t = cronologia([]);
  // From `ida` to `volta`, 0 the slider's start and 1 its end; its long tasks.
  async function arrastar(vezes, ida, volta, nome) {
    if (aba.lentidao) await aba.lentidao(vezes);
    const caixa = await aba.avaliar(() => {
      const e = document.getElementById('amostra-desenho');
      e.scrollIntoView({ block: 'center' });
      window.casaLongasDesenho = [];
      if (PerformanceObserver.supportedEntryTypes.includes('longtask') && !window.casaObservado) {
        window.casaObservado = true;
        new PerformanceObserver((lista) => casaLongasDesenho.push(...lista.getEntries().map((e) => e.duration)))
          .observe({ type: 'longtask' });
      }
      const c = e.getBoundingClientRect();
      return { x: c.left, y: c.top + c.height / 2, largura: c.width };
    });
    const pontos = Array.from({ length: 60 }, (_, i) => [caixa.x + 2 + (caixa.largura - 4) * (ida + (volta - ida) * (i / 59)), caixa.y]);
    await aba.arrastar(pontos);
    const fim = Number(await aba.avaliar(() => document.getElementById('amostra-desenho').value));
    const visto = await esperardesenho(aba, fim);
    verificar(fim === (volta === 1 ? t.total - 1 : 0), `${rotulo} at ${nome}: the drag ended at sample ${fim}`);
    conferirdesenho(visto, `${rotulo} at ${nome}`, fim, [], `sample=${fim}`);
    const longas = await aba.avaliar(() => window.casaLongasDesenho);
    figuras.push(`${nome}: to ${fim}` + (motor.pode.tarefas
      ? `, ${longas.length} long tasks` + (longas.length ? ` (${longas.map((d) => d.toFixed(0)).join(', ')} ms)` : '') : ''));
    return longas;
  }
  const longas = await arrastar(1, 0, 1, '1x');
  verificar(longas.length === 0, `${rotulo} at 1x: long tasks of ${longas.map((d) => d.toFixed(0)).join(', ')} ms`);
  if (motor.pode.tarefas) {
    let lentas = await arrastar(4, 1, 0, '4x');
    const denovo = lentas.length > 0;
    if (denovo) {
      // The same way again, from the end: the key takes it there, untimed and at full
      // speed, its frame painted before the drag's long tasks are gathered.
      await aba.lentidao(1);
      await aba.teclar('#amostra-desenho', 'End');
      const ultima = await esperardesenho(aba, t.total - 1);
      verificar(ultima?.numero === `${t.total - 1}`, `${rotulo}: End took the slider to ${ultima?.numero}`);
      lentas = await arrastar(4, 1, 0, '4x, once more');
    }
    verificar(lentas.length === 0, `${rotulo} at 4x${denovo ? ', twice' : ''}: long tasks of ` +
              `${lentas.map((d) => d.toFixed(0)).join(', ')} ms`);
  }
  if (aba.lentidao) await aba.lentidao(1);
  await aba.conferirpedidos();
  await aba.fechar();
  console.log(`${rotulo} (60 points, end to end): ${figuras.join('; ')}`);
}
