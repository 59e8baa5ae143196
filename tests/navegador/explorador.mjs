// What if: the explorer, driven by the keyboard, by a link and by the back button, held
// pixel for pixel, count for count and sentence for sentence to the model built natively
// (casa-modelo json); and links whose address is broken, which must show the program's
// choices, say what was ignored and take nothing of it as markup.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { abrir, ALTURA, contexto, falhas, guardartela, LARGURA, mediana, verificar } from './comum.mjs';

// The "What if" explorer is held to the model built natively: casa-modelo, of the native
// build (CASA_MODELO names another), prints its house for any choices as JSON, with the
// canvas's marks, and the table of choices the page is built from.
export const MODELO = process.env.CASA_MODELO ||
  path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/testes/modelo/ferramenta/casa-modelo');
function casamodelo(argumentos) {
  const feito = spawnSync(MODELO, argumentos, { encoding: 'utf8', maxBuffer: 1 << 22 });
  if (feito.status !== 0) throw new Error(`${MODELO} ${argumentos.join(' ')}: ${feito.stderr || feito.error}`);
  return JSON.parse(feito.stdout);
}
// The choices as the page's address names them, in its order, each with its program's
// value as the address writes it.
const ESCOLHAS = casamodelo(['tabela']).escolhas.map((e) => ({
  ...e, noPrograma: e.palavras ? e.palavras[e.programa] : `${e.programa}`,
}));
// A state is written as the address writes it, { pi: 'true', angle: '179' }; a choice it
// leaves out is the program's. Its address: what differs from the program's.
const valorem = (estado, e) => (e.nome in estado ? estado[e.nome] : e.noPrograma);
const enderecode = (estado) => ESCOLHAS.filter((e) => valorem(estado, e) !== e.noPrograma)
  .map((e) => `${e.nome}=${estado[e.nome]}`).join('&');
const modelos = new Map();
// The model's house for a state: its counts, corners and sentences, and the variant
// marked against the program's picture as RGBA, as the explorer's canvas must show it.
export function modelo(estado) {
  const chave = enderecode(estado);
  if (!modelos.has(chave)) {
    const m = casamodelo(['json', ...(chave ? chave.split('&') : [])]);
    m.marcas = new Uint8Array(Buffer.from(m.marcas, 'hex'));
    if (m.marcas.length !== 4 * LARGURA * ALTURA) throw new Error(`${MODELO} ${chave}: ${m.marcas.length} bytes of marks`);
    m.soma = createHash('sha256').update(m.marcas).digest('hex');
    modelos.set(chave, m);
  }
  return modelos.get(chave);
}

// The explorer as it stands, against the model's house for `estado`: the canvas pixel
// for pixel, the counts, the turned corners, the sentences, the switches and the angle,
// and the page's address (`endereco`, unless null). Says whether all held.
async function conferirvariante(aba, rotulo, estado, endereco = enderecode(estado)) {
  const m = modelo(estado);
  // The canvas's pixels by their SHA-256 (the page's address is secure: a file, or
  // 127.0.0.1), and whole only where they differ: a drawing is some 260,000 numbers for
  // the driver to carry.
  const visto = await aba.avaliar(async ({ esperada, escolhas }) => {
    const $ = (id) => document.getElementById(id);
    const q = $('quadro-variante');
    const dados = q.getContext('2d').getImageData(0, 0, q.width, q.height).data;
    const soma = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', dados)),
                            (b) => b.toString(16).padStart(2, '0')).join('');
    return {
      pixels: soma === esperada ? null : Array.from(dados),
      coloridos: $('coloridos').textContent, diferentes: $('diferentes').textContent,
      amostras: $('amostras').textContent,
      cantos: Array.from($('cantos').tBodies[0].rows, (r) => [Number(r.cells[1].textContent), Number(r.cells[2].textContent)]),
      frases: Array.from(document.querySelectorAll('#frases li'), (li) => li.textContent),
      semFrases: !$('sem-frases').hidden,
      // Each control as the address would write it; a slider's value as shown beside it too.
      controles: escolhas.map((e) => {
        const controle = $(`escolha-${e.nome}`);
        if (e.palavras) return e.palavras[Number(controle.checked)];
        const mostrado = $(`valor-${e.nome}`).textContent;
        return mostrado === controle.value ? controle.value : `${controle.value} (shown ${mostrado})`;
      }),
      endereco: location.hash.replace(/^#/, ''), desligado: $('escolhas').disabled,
    };
  }, { esperada: m.soma, escolhas: ESCOLHAS });
  const antes = falhas.length;
  const nome = `${rotulo}, ${enderecode(estado) || 'the program\'s choices'}`;
  let erradas = 0;
  visto.pixels ||= m.marcas;
  for (let p = 0; p < m.marcas.length && visto.pixels.length === m.marcas.length; p += 4) {
    if (visto.pixels[p] !== m.marcas[p] || visto.pixels[p + 1] !== m.marcas[p + 1] ||
        visto.pixels[p + 2] !== m.marcas[p + 2] || visto.pixels[p + 3] !== 255) {
      if (++erradas <= 3) {
        falhas.push(`${nome}: What if pixel (${Math.floor(p / 4 / LARGURA)}, ${(p / 4) % LARGURA}) is ` +
                    `${visto.pixels.slice(p, p + 4).join(',')}, not ${Array.from(m.marcas.slice(p, p + 4)).join(',')}`);
      }
    }
  }
  verificar(visto.pixels.length === m.marcas.length && erradas === 0,
            `${nome}: ${erradas} of the What if canvas's ${visto.pixels.length / 4} pixels are not the model's`);
  verificar(!visto.desligado, `${nome}: the explorer's choices are disabled`);
  verificar(visto.coloridos === `${m.coloridos}` && visto.diferentes === `${m.diferentes}` &&
            visto.amostras === `${m.amostras}`,
            `${nome}: the explorer counts ${visto.coloridos} coloured, ${visto.diferentes} differing, ` +
            `${visto.amostras} samples; the model ${m.coloridos}, ${m.diferentes}, ${m.amostras}`);
  verificar(JSON.stringify(visto.cantos) === JSON.stringify(m.cantos),
            `${nome}: the explorer's corners are ${JSON.stringify(visto.cantos)}, the model's ${JSON.stringify(m.cantos)}`);
  verificar(JSON.stringify(visto.frases) === JSON.stringify(m.frases) && visto.semFrases === (m.frases.length === 0),
            `${nome}: the explorer says ${JSON.stringify(visto.frases)}, the model ${JSON.stringify(m.frases)}`);
  const controles = ESCOLHAS.map((e) => valorem(estado, e));
  verificar(JSON.stringify(visto.controles) === JSON.stringify(controles),
            `${nome}: the controls say ${visto.controles.join(', ')}, not ${controles.join(', ')}`);
  if (endereco !== null) {
    verificar(visto.endereco === endereco, `${nome}: the address says "${visto.endereco}", not "${endereco}"`);
  }
  return falhas.length === antes;
}

// Each choice switched by the keyboard, alone and together, and the angle moved; then
// back one step with the browser's history.
const PASSOS = [
  { teclas: [['#escolha-pi', ' ']], estado: { pi: 'true' } },
  { teclas: [['#escolha-rounding', ' ']], estado: { pi: 'true', rounding: 'floor' } },
  { teclas: [['#escolha-pi', ' ']], estado: { rounding: 'floor' } },
  { teclas: [['#escolha-rounding', ' '], ['#escolha-t', ' ']], estado: { t: 'double' } },
  { teclas: [['#escolha-t', ' '], ['#escolha-address', ' ']], estado: { address: 'clipped' } },
  { teclas: [['#escolha-address', ' '], ['#escolha-angle', 'ArrowLeft']], estado: { angle: '179' } },
  { teclas: [['#escolha-angle', 'ArrowRight'], ['#escolha-angle', 'ArrowRight']], estado: { angle: '181' } },
  { teclas: [['#escolha-angle', 'Home']], estado: { angle: '0' } },
  { teclas: [['#escolha-pi', ' '], ['#escolha-rounding', ' '], ['#escolha-t', ' '], ['#escolha-address', ' ']],
    estado: { pi: 'true', rounding: 'floor', t: 'double', address: 'clipped', angle: '0' } },
];
const VOLTA = { pi: 'true', rounding: 'floor', t: 'double', angle: '0' };
// A link to one variant.
const LIGACAO = { pi: 'true', angle: '179' };
const temposVariante = {};


// The address's hash, once it has become `endereco` (a change reaches it a moment after
// the keys).
async function esperarendereco(aba, endereco) {
  for (let vez = 0; vez < 50; vez++) {
    if (await aba.avaliar(() => location.hash.replace(/^#/, '')) === endereco) return;
    await new Promise((pronto) => setTimeout(pronto, 40));
  }
}

// The explorer from `base`: at the program's choices, then PASSOS by the keyboard, the
// back button, and a link to a variant opened anew.
export async function conferirexplorador(motor, nomeEndereco) {
  const base = contexto.enderecos[nomeEndereco];
  const rotulo = `${motor.nome}, ${nomeEndereco}, What if`;
  const aba = await abrir(motor, rotulo, base, base + 'index.html');
  let certos = await conferirvariante(aba, rotulo, {}) ? 1 : 0;
  for (const passo of PASSOS) {
    for (const [seletor, tecla] of passo.teclas) await aba.teclar(seletor, tecla);
    await esperarendereco(aba, enderecode(passo.estado));
    if (await conferirvariante(aba, `${rotulo}, by the keyboard`, passo.estado)) certos++;
  }
  await aba.avaliar(() => new Promise((pronto) => {
    window.addEventListener('hashchange', () => pronto(), { once: true });
    history.back();
  }));
  if (await conferirvariante(aba, `${rotulo}, after the back button`, VOLTA)) certos++;
  const tempos = await aba.avaliar(() => performance.getEntriesByName('casa:variante').map((e) => e.duration));
  // The first drawing is the page's, at the start; the rest followed a key.
  (temposVariante[motor.nome] ||= []).push(...tempos.slice(1));
  await aba.avaliar(() => document.getElementById('explorador').scrollIntoView());
  await guardartela(aba, `${motor.nome}-${nomeEndereco}-explorador`);
  await aba.conferirpedidos();
  await aba.fechar();

  const ligada = await abrir(motor, `${rotulo}, a link`, base, `${base}index.html#${enderecode(LIGACAO)}`);
  if (await conferirvariante(ligada, `${rotulo}, a link`, LIGACAO)) certos++;
  await ligada.conferirpedidos();
  await ligada.fechar();
  console.log(`${rotulo}: ${certos} of ${PASSOS.length + 3} states pixel for pixel the model's, with its counts, ` +
              `corners and sentences: the program's choices, ${PASSOS.length} by the keyboard, the back button, ` +
              `a link (#${enderecode(LIGACAO)})`);
}

// Links whose address is broken: the program's picture and its choices all the same,
// one plain line saying what was ignored, and nothing of the address taken as markup.
const LIGACOES_QUEBRADAS = [
  { endereco: 'angle=400', diz: /“angle=400” \(angle is a whole number from 0 to 359\)/ },
  { endereco: 'pi=<img src=x onerror=alert(1)>', diz: /\(pi is 3\.14 or true\)/ },
  { endereco: `angle=${'9'.repeat(100000)}`, diz: /an address of 100006 characters, too long/ },
  { endereco: 'angle=abc', diz: /“angle=abc” \(angle is a whole number/, so: 'chromium' },
  { endereco: 'angle=-1', diz: /“angle=-1” \(angle is a whole number/, so: 'chromium' },
  { endereco: 'cor=azul&pi=true', estado: { pi: 'true' }, diz: /“cor=azul” \(not a choice\)/, so: 'chromium' },
  { endereco: 'pi=%3Cb%3Etrue%3C%2Fb%3E', diz: /“pi=%3Cb%3Etrue%3C%2Fb%3E” \(pi is 3\.14 or true\)/, so: 'chromium' },
  { endereco: 'angle=%E0%A4%A', diz: /“angle=%E0%A4%A” \(not readable\)/, so: 'chromium' },
];

export async function conferirligacoesquebradas(motor) {
  const vistas = [];
  for (const ligacao of LIGACOES_QUEBRADAS.filter((l) => !l.so || l.so === motor.nome)) {
    const rotulo = `${motor.nome}, the link #${ligacao.endereco.slice(0, 30)}`;
    const aba = await abrir(motor, rotulo, contexto.enderecos.http, `${contexto.enderecos.http}index.html#${ligacao.endereco}`);
    const visto = await aba.avaliar(() => {
      const aviso = document.getElementById('ignorado');
      const html = document.documentElement.outerHTML;
      return { estado: document.getElementById('prova').dataset.estado, aviso: aviso.textContent,
               avisoVisivel: aviso.getClientRects().length > 0, filhos: aviso.children.length,
               imagens: document.images.length, marcacao: /<img src=x|<b>true/.test(html),
               atributos: document.querySelectorAll('[onerror]').length };
    });
    verificar(visto.estado === 'igual', `${rotulo}: the browser's run does not say it wrote the same bytes`);
    verificar(visto.avisoVisivel && ligacao.diz.test(visto.aviso), `${rotulo}: the page says "${visto.aviso}"`);
    verificar(visto.filhos === 0 && visto.imagens === 2 && !visto.marcacao && visto.atributos === 0,
              `${rotulo}: markup from the address is in the page`);
    await conferirvariante(aba, rotulo, ligacao.estado || {}, null);
    await aba.conferirpedidos();
    await aba.fechar();
    vistas.push(ligacao.endereco.length > 40 ? `#angle=9… (${ligacao.endereco.length} characters)` : `#${ligacao.endereco}`);
  }
  console.log(`${motor.nome}: broken links, each the program's picture and choices, what was ignored said, ` +
              `no markup taken: ${vistas.join(', ')}`);
}


// How long the explorer took, in this engine, from a key to the new picture.
export function relatartempos(motor) {
  const tempos = temposVariante[motor.nome] || [];
  if (tempos.length === 0) return;
  console.log(`${motor.nome}: What if, from a key to the new picture on the canvas: median ${mediana(tempos).toFixed(1)} ms, ` +
              `${Math.min(...tempos).toFixed(1)} to ${Math.max(...tempos).toFixed(1)} ms over ${tempos.length} changes`);
}
