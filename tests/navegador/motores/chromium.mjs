// Debian's Chromium (Blink, V8), headless, driven by playwright-core over the DevTools
// protocol. It watches everything: console, uncaught exceptions, every request (files
// included) and downloads; and it sets any device pixel ratio on an open page.
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { vigiar } from './vigia.mjs';

export async function iniciar({ proxy }) {
  const navegador = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--disable-gpu', '--no-first-run', '--force-color-profile=srgb',
           // Every request but the page's own goes to the test's proxy, loopback too.
           `--proxy-server=http://${proxy}`, '--proxy-bypass-list=<-loopback>'],
  });

  // semScript: the page as a browser with JavaScript turned off sees it; menosMovimento:
  // as a system that asks for less motion has it (prefers-reduced-motion).
  async function abrir(endereco, { largura, altura, razao }, { semScript = false, menosMovimento = false } = {}) {
    const contexto = await navegador.newContext({
      acceptDownloads: true, javaScriptEnabled: !semScript, reducedMotion: menosMovimento ? 'reduce' : 'no-preference',
    });
    const pagina = await contexto.newPage();
    const vigia = vigiar(pagina);
    // The window's size and ratio, set and changed through the protocol itself, as a
    // zoom or another screen changes them.
    const protocolo = await contexto.newCDPSession(pagina);
    const janela = (j) => protocolo.send('Emulation.setDeviceMetricsOverride', {
      width: j.largura, height: j.altura, deviceScaleFactor: j.razao, mobile: false,
    });
    await janela({ largura, altura, razao });
    await pagina.goto(endereco);
    return {
      ...vigia,
      janela,
      // A finger's tap, through the protocol's touch events, which the engine turns into
      // pointer events and a click as it does a screen's.
      async tocar(x, y) {
        await protocolo.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
        await protocolo.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        await protocolo.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await protocolo.send('Emulation.setTouchEmulationEnabled', { enabled: false });
      },
      // A drag through `pontos` (CSS pixels) with the left button held, by the protocol's
      // own mouse events: Playwright's mouse, with a button held, runs scripts of its own
      // in the page at each move, to catch a drag and drop, and a timing of the page's
      // long tasks would count them as the page's.
      async arrastar(pontos) {
        const evento = (type, [x, y], mais) => protocolo.send('Input.dispatchMouseEvent', { type, x, y, ...mais });
        await evento('mouseMoved', pontos[0], { button: 'none', buttons: 0 });
        await evento('mousePressed', pontos[0], { button: 'left', buttons: 1, clickCount: 1 });
        for (const ponto of pontos.slice(1)) await evento('mouseMoved', ponto, { button: 'left', buttons: 1 });
        await evento('mouseReleased', pontos[pontos.length - 1], { button: 'left', buttons: 0, clickCount: 1 });
      },
      // The processor slowed `vezes` times, as Lighthouse's mobile runs slow it (4).
      lentidao: (vezes) => protocolo.send('Emulation.setCPUThrottlingRate', { rate: vezes }),
      // The window at its device resolution.
      async capturar() {
        const { data } = await protocolo.send('Page.captureScreenshot', { format: 'png' });
        return Buffer.from(data, 'base64');
      },
      async baixar(seletor) {
        const [baixado] = await Promise.all([pagina.waitForEvent('download'), pagina.click(seletor)]);
        return { nome: baixado.suggestedFilename(), bytes: readFileSync(await baixado.path()) };
      },
      fechar: () => contexto.close(),
    };
  }

  return {
    nome: 'chromium',
    versao: `Chromium ${navegador.version()}`,
    // What this driver can do, which the checks ask before they rely on it.
    pode: { razao: true, pedidos: true, axe: true, semScript: true, tocar: true, tarefas: true, menosMovimento: true },
    abrir,
    encerrar: () => navegador.close(),
  };
}
