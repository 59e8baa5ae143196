// Debian's Firefox ESR (Gecko, SpiderMonkey), headless, driven by puppeteer-core over
// WebDriver BiDi. It watches the console and uncaught exceptions, and sets any device
// pixel ratio on an open page. Its network events tell of http requests but not of
// files (file://): the test's proxy and the page's own list of what it loaded do. A
// download goes where Firefox's preferences send it, a folder of the test's.
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { vigiar } from './vigia.mjs';

export async function iniciar({ proxy }) {
  const baixados = mkdtempSync(path.join(tmpdir(), 'casa-firefox-'));
  const [host, porta] = proxy.split(':');
  const navegador = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: {
      'browser.download.dir': baixados,
      'browser.download.folderList': 2,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      // Every request but the page's own goes to the test's proxy, loopback too.
      'network.proxy.type': 1,
      'network.proxy.http': host,
      'network.proxy.http_port': Number(porta),
      'network.proxy.ssl': host,
      'network.proxy.ssl_port': Number(porta),
      'network.proxy.no_proxies_on': '',
      'network.proxy.allow_hijacking_localhost': true,
      // Scrollbars over the page, as on phones, not beside it, which would narrow the
      // page at the screens of phones the checks set.
      'ui.useOverlayScrollbars': 1,
    },
  });

  async function abrir(endereco, { largura, altura, razao }) {
    const pagina = await navegador.newPage();
    const vigia = vigiar(pagina);
    const janela = (j) => pagina.setViewport({ width: j.largura, height: j.altura, deviceScaleFactor: j.razao });
    await janela({ largura, altura, razao });
    await pagina.goto(endereco);
    return {
      ...vigia,
      janela,
      // A finger's tap, through WebDriver BiDi's touch pointer.
      tocar: (x, y) => pagina.touchscreen.tap(x, y),
      capturar: async () => Buffer.from(await pagina.screenshot({ type: 'png' })),
      async baixar(seletor) {
        for (const nome of readdirSync(baixados)) rmSync(path.join(baixados, nome), { force: true });
        await pagina.click(seletor);
        // Firefox writes a .part file and renames it when the download is whole.
        for (let espera = 0; espera < 100; espera++) {
          const prontos = readdirSync(baixados).filter((n) => !n.endsWith('.part'));
          if (prontos.length === 1 && readdirSync(baixados).length === 1 && statSync(path.join(baixados, prontos[0])).size > 0) {
            return { nome: prontos[0], bytes: readFileSync(path.join(baixados, prontos[0])) };
          }
          await new Promise((pronto) => setTimeout(pronto, 100));
        }
        return { nome: null, bytes: Buffer.alloc(0) };
      },
      fechar: () => pagina.close(),
    };
  }

  return {
    nome: 'firefox',
    versao: `Firefox ${(await navegador.version()).replace(/^firefox\//, '')}`,
    pode: { razao: true, pedidos: 'http', axe: true, tocar: true },
    abrir,
    async encerrar() {
      await navegador.close();
      rmSync(baixados, { recursive: true, force: true });
    },
  };
}
