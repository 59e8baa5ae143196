// WebKitGTK's MiniBrowser (WebKit, JavaScriptCore), driven by Debian's WebKitWebDriver
// over the W3C WebDriver protocol, on a display of its own (Xvfb). The protocol watches
// nothing, so: every http request goes to the test's proxy (MiniBrowser's --proxy); a
// download goes to MiniBrowser's folder for them, the home folder the test gives it;
// and the console is read from a second MiniBrowser, without the driver, that writes it
// out (in the driver's mode it writes nothing). The device pixel ratio is the
// display's, 1. It cannot tap: the driver sends a touch pointer's actions as a mouse's.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';

const espera = (ms) => new Promise((pronto) => setTimeout(pronto, ms));

// The protocol's codes of the keys the checks press that have no character of their own.
const TECLAS = { ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Home: '\uE011',
                 End: '\uE010', PageUp: '\uE00E', PageDown: '\uE00F', Enter: '\uE007', Escape: '\uE00C', Shift: '\uE008' };

// MiniBrowser comes in the library's package, in a folder of the machine's
// architecture: dpkg says where.
function caminhominibrowser() {
  const arquivos = execFileSync('dpkg', ['-L', 'libwebkit2gtk-4.1-0'], { encoding: 'utf8' });
  const caminho = arquivos.split('\n').find((a) => a.endsWith('/MiniBrowser'));
  if (!caminho) throw new Error('libwebkit2gtk-4.1-0 has no MiniBrowser');
  return caminho;
}

async function portalivre() {
  const servidor = createServer();
  await new Promise((pronto) => servidor.listen(0, '127.0.0.1', pronto));
  const { port } = servidor.address();
  await new Promise((pronto) => servidor.close(pronto));
  return port;
}

// A display of its own: Xvfb picks a free number and writes it on descriptor 3.
async function iniciarxvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let erro = '';
  xvfb.stderr.on('data', (d) => (erro += d));
  const numero = await new Promise((pronto, falhou) => {
    xvfb.stdio[3].once('data', (d) => pronto(String(d).trim()));
    xvfb.once('exit', (codigo) => falhou(new Error(`Xvfb exited with ${codigo}: ${erro}`)));
  });
  return { xvfb, display: `:${numero}` };
}

// The driver's commands, on `porta`: comando(METHOD, PATH, BODY) -> its value; a
// command the driver refuses throws, with the driver's error.
function comandos(porta) {
  const base = `http://127.0.0.1:${porta}`;
  return async function comando(metodo, caminho, corpo) {
    const resposta = await fetch(base + caminho, {
      method: metodo,
      headers: { 'Content-Type': 'application/json' },
      body: corpo === undefined ? undefined : JSON.stringify(corpo),
    });
    const { value } = await resposta.json();
    if (!resposta.ok) throw new Error(`WebKitWebDriver ${caminho}: ${value.error}: ${value.message}`);
    return value;
  };
}

// A session of MiniBrowser, `binario`, started with `argumentos`, once the driver
// listens: it takes a moment.
async function abrirsessao(comando, binario, argumentos) {
  for (let vez = 0; ; vez++) {
    try {
      return await comando('POST', '/session', {
        capabilities: { alwaysMatch: { browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: binario, args: ['--automation', ...argumentos] } } },
      });
    } catch (e) {
      if (vez === 50) throw e;
      await espera(100);
    }
  }
}

// The window's size, less what MiniBrowser shows above the page: returns that height.
async function dimensionar({ comando, id, avaliar }, largura, altura) {
  await comando('POST', `${id}/window/rect`, { width: largura, height: altura });
  const borda = await avaliar(() => window.outerHeight - window.innerHeight);
  await comando('POST', `${id}/window/rect`, { width: largura, height: altura + borda });
  return borda;
}

// A key pressed on the element `seletor`: focus, then the key, through the protocol's
// own keyboard (its actions), held with Shift where it is named 'Shift+ArrowDown'.
async function teclar({ comando, id, avaliar }, seletor, tecla) {
  await avaliar((s) => document.querySelector(s).focus(), seletor);
  const valores = tecla.split(/\+(?=.)/).map((t) => TECLAS[t] || t);
  await comando('POST', `${id}/actions`, { actions: [{ type: 'key', id: 'teclado', actions: [
    ...valores.map((value) => ({ type: 'keyDown', value })),
    ...valores.reverse().map((value) => ({ type: 'keyUp', value }))] }] });
  await comando('DELETE', `${id}/actions`);
}

// A pointer pressed at the first point, moved through the rest, and let go.
async function ponteiro({ comando, id }, tipo, pontos) {
  const mover = ([x, y]) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 });
  await comando('POST', `${id}/actions`, { actions: [{ type: 'pointer', id: tipo, parameters: { pointerType: tipo },
    actions: [mover(pontos[0]), { type: 'pointerDown', button: 0 }, ...pontos.slice(1).map(mover),
              { type: 'pointerUp', button: 0 }] }] });
  await comando('DELETE', `${id}/actions`);
}

// The link `seletor` clicked, and the file it downloads. MiniBrowser names the file
// after the link's download attribute, in its home folder; it is whole when its size has
// stayed the same for a moment.
async function baixar({ comando, id, lar }, seletor) {
  const destino = path.join(lar, 'casa.ppm');
  rmSync(destino, { force: true });
  const elemento = await comando('POST', `${id}/element`, { using: 'css selector', value: seletor });
  await comando('POST', `${id}/element/${Object.values(elemento)[0]}/click`, {});
  let antes = -1;
  for (let vez = 0; vez < 100; vez++) {
    const tamanho = existsSync(destino) ? statSync(destino).size : 0;
    if (tamanho > 0 && tamanho === antes) return { nome: path.basename(destino), bytes: readFileSync(destino) };
    antes = tamanho;
    await espera(100);
  }
  return { nome: null, bytes: Buffer.alloc(0) };
}

// The page at `endereco` in the session's window, of the size asked for, and what the
// checks can do with it.
async function abrirpagina(sessao, endereco, { largura, altura }) {
  const { comando, id, avaliar } = sessao;
  const borda = await dimensionar(sessao, largura, altura);
  await comando('POST', `${id}/url`, { url: endereco });
  return {
    avaliar,
    // A script of the test's, run in the page as the driver runs its own, which the
    // page's policy does not hold.
    injetar: (codigo) => comando('POST', `${id}/execute/sync`, { script: `${codigo}\nreturn true;`, args: [] }),
    async janela(j) {
      if (j.razao !== 1) throw new Error(`WebKitGTK's driver cannot set a device pixel ratio of ${j.razao}`);
      await comando('POST', `${id}/window/rect`, { width: j.largura, height: j.altura + borda });
    },
    capturar: async () => Buffer.from(await comando('GET', `${id}/screenshot`), 'base64'),
    teclar: (seletor, tecla) => teclar(sessao, seletor, tecla),
    // The mouse, at points of the window in CSS pixels, through the protocol's pointer.
    apontar: (x, y) => ponteiro(sessao, 'mouse', [[x, y]]),
    arrastar: (pontos) => ponteiro(sessao, 'mouse', pontos),
    baixar: (seletor) => baixar(sessao, seletor),
    problemas: () => [],
    pedidos: () => [],
    fechar: () => comando('POST', `${id}/url`, { url: 'about:blank' }),
  };
}

// The page's console, from a MiniBrowser of its own that writes it out, for `segundos`
// after it starts: every error and uncaught exception, as "CONSOLE ERROR" and "CONSOLE
// JS ERROR" lines.
async function lerconsole(binario, argumentos, ambiente, endereco, segundos) {
  const outro = spawn(binario, ['--enable-write-console-messages-to-stdout=true', ...argumentos, endereco],
                      { env: ambiente, stdio: ['ignore', 'pipe', 'pipe'] });
  // The setting says standard output; WebKitGTK writes them on standard error.
  let saida = '';
  outro.stdout.on('data', (d) => (saida += d));
  outro.stderr.on('data', (d) => (saida += d));
  await espera(1000 * segundos);
  outro.kill();
  await new Promise((pronto) => outro.once('exit', pronto));
  return saida.split('\n').filter((linha) => / CONSOLE (JS )?ERROR /.test(linha));
}

export async function iniciar({ proxy }) {
  const binario = caminhominibrowser();
  const { xvfb, display } = await iniciarxvfb();
  const lar = mkdtempSync(path.join(tmpdir(), 'casa-webkit-'));
  const ambiente = { ...process.env, DISPLAY: display, HOME: lar, XDG_CONFIG_HOME: path.join(lar, '.config') };
  const porta = await portalivre();
  const driver = spawn('WebKitWebDriver', [`--port=${porta}`], { env: ambiente, stdio: 'ignore' });
  const comando = comandos(porta);
  const argumentos = [`--proxy=http://${proxy}`];
  const { sessionId, capabilities } = await abrirsessao(comando, binario, argumentos);
  const id = `/session/${sessionId}`;
  const avaliar = (funcao, argumento) =>
    comando('POST', `${id}/execute/sync`, { script: `return (${funcao})(arguments[0]);`, args: [argumento] });
  const sessao = { comando, id, avaliar, lar };

  return {
    nome: 'webkit',
    versao: `WebKitGTK ${capabilities.browserVersion} (MiniBrowser)`,
    pode: { razao: false, pedidos: false, axe: false },
    abrir: (endereco, tamanho) => abrirpagina(sessao, endereco, tamanho),
    console: (endereco, segundos) => lerconsole(binario, argumentos, ambiente, endereco, segundos),
    async encerrar() {
      await comando('DELETE', id).catch(() => {});
      driver.kill();
      xvfb.kill();
      rmSync(lar, { recursive: true, force: true });
    },
  };
}
