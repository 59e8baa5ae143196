// The web page as Lighthouse and the W3C's Nu HTML Checker see it:
//
//   node tests/farol/farol.mjs PAGE_FOLDER OUTPUT_FOLDER [lighthouse | nu]
//
// (tests/farol/abrir installs them first, at the versions of the lock file, and runs
// this.) The page's folder is served as it is, by a plain static server on 127.0.0.1,
// and Lighthouse drives Debian's Chromium (CHROME_PATH, /usr/bin/chromium by default),
// which asks no other host for anything. Lighthouse's mobile and desktop runs print
// their four scores and the metrics; each run fails below MINIMOS. The Nu HTML Checker,
// run with the machine's Java, must find no error in index.html, the stylesheet and the
// SVG files. Lighthouse's reports go into OUTPUT_FOLDER. Both run, or the one named: CI
// runs Lighthouse, which times the page, on a machine with nothing else to do, and the
// checker, which does not, beside its other work.
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { iniciarservidor } from '../navegador/servidor.mjs';

const [pastaPagina, pastaSaida] = process.argv.slice(2, 4).map((p) => path.resolve(p));
const quais = process.argv[4] ? [process.argv[4]] : ['lighthouse', 'nu'];
if (!pastaSaida || process.argv.length > 5 || !quais.every((q) => ['lighthouse', 'nu'].includes(q))) {
  console.error('usage: node tests/farol/farol.mjs PAGE_FOLDER OUTPUT_FOLDER [lighthouse | nu]');
  process.exit(2);
}
mkdirSync(pastaSaida, { recursive: true });
const aqui = path.dirname(fileURLToPath(import.meta.url));
const nomes = (caminhos) => caminhos.map((c) => path.basename(c)).join(', ');
const falhas = [];

// The lowest score each category may have, out of 100, in every run. Performance moves a
// little from run to run with what else the machine does, hence 95; the others are the
// page's own and do not.
const MINIMOS = { performance: 95, accessibility: 100, 'best-practices': 100, seo: 100 };
const METRICAS = {
  'first-contentful-paint': 'first contentful paint',
  'largest-contentful-paint': 'largest contentful paint',
  'total-blocking-time': 'total blocking time',
  'cumulative-layout-shift': 'layout shift',
};
// Chromium as the page tests start it, offline: no request but to 127.0.0.1 resolves.
// (Lighthouse splits its --chrome-flags at spaces, but for those within quotes.)
const BANDEIRAS = ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-sync',
                   '--disable-background-networking', '--disable-component-update',
                   '--host-resolver-rules="MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"'];

// A category's score, as Lighthouse weighs its audits. SEO leaves out robots.txt: the
// page is a folder of files, served anywhere or opened from a disk, with no site's
// robots.txt of its own (and its policy lets it fetch nothing, so Lighthouse cannot read
// one from it).
const FORA = { seo: ['robots-txt'] };
function notade(lhr, id) {
  const referencias = lhr.categories[id].auditRefs
    .filter((r) => r.weight > 0 && !(FORA[id] || []).includes(r.id) && lhr.audits[r.id].score !== null);
  const peso = referencias.reduce((soma, r) => soma + r.weight, 0);
  return referencias.reduce((soma, r) => soma + r.weight * lhr.audits[r.id].score, 0) / peso;
}

// A command's status and standard error, once it has ended.
function rodar(comando, argumentos, opcoes) {
  return new Promise((pronto) => {
    const filho = spawn(comando, argumentos, { ...opcoes, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    filho.stderr.on('data', (d) => { stderr += d; });
    filho.on('error', (e) => pronto({ status: null, stderr: e.message }));
    filho.on('close', (status) => pronto({ status, stderr }));
  });
}

async function lighthouse() {
  const servidor = await iniciarservidor(pastaPagina);
  try {
    for (const forma of ['mobile', 'desktop']) {
      const relatorio = path.join(pastaSaida, `lighthouse-${forma}.json`);
      // Run beside this process, whose server answers the page's requests meanwhile.
      const feito = await rodar(path.join(aqui, 'node_modules', '.bin', 'lighthouse'), [
        `${servidor.endereco}index.html`, '--quiet', '--output=json', `--output-path=${relatorio}`,
        `--chrome-flags=${BANDEIRAS.join(' ')}`, ...(forma === 'desktop' ? ['--preset=desktop'] : []),
      ], { env: { ...process.env, CHROME_PATH: process.env.CHROME_PATH || '/usr/bin/chromium' } });
      if (feito.status !== 0) {
        falhas.push(`Lighthouse, ${forma}: exited with ${feito.status}: ${feito.stderr.slice(-2000)}`);
        continue;
      }
      const lhr = JSON.parse(readFileSync(relatorio, 'utf8'));
      if (lhr.runtimeError) falhas.push(`Lighthouse, ${forma}: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
      const notas = Object.entries(MINIMOS).map(([id, minimo]) => {
        const nota = Math.round(100 * notade(lhr, id));
        if (nota < minimo) {
          const perdidos = Object.values(lhr.audits)
            .filter((a) => a.score !== null && a.score < 1 && !(FORA[id] || []).includes(a.id) &&
                           lhr.categories[id].auditRefs.some((r) => r.id === a.id && r.weight > 0))
            .map((a) => `${a.id} ${a.score}`);
          falhas.push(`Lighthouse, ${forma}: ${lhr.categories[id].title} ${nota}, below ${minimo} (${perdidos.join(', ')})`);
        }
        return `${lhr.categories[id].title} ${nota}`;
      });
      const metricas = Object.entries(METRICAS).map(([id, nome]) => `${nome} ${lhr.audits[id].displayValue}`);
      console.log(`Lighthouse ${lhr.lighthouseVersion}, ${forma}, ` +
                  `${lhr.environment.hostUserAgent.match(/Chrome\/[\d.]+/)}: ` +
                  `${notas.join(', ')} (robots.txt left out; ${Math.round(100 * lhr.categories.seo.score)} with it); ` +
                  `${metricas.join(', ')}`);
    }
  } finally {
    await servidor.fechar();
  }
  for (const url of servidor.fora) falhas.push(`Lighthouse's Chromium asked for ${url}, outside the page's folder`);
}

// The Nu HTML Checker on the page, its stylesheet (in the page, and checked on its own
// as a file) and its SVG files. Its CSS is older than the stylesheet's: it knows no size
// container, no container unit (cqw, which it takes for a misspelt one, and which the
// stylesheet uses in one custom property alone) and no registered custom property. Those
// three messages, and no other, are dropped; the browsers' test of the page holds what
// they stand for to its meaning, pixel for pixel.
// Regular expressions of ASCII alone: Java reads its arguments in the machine's locale,
// which in CI is none, so the checker's curly quotes are each matched by a dot.
function nu() {
  const CSS_DESCONHECIDO = [
    String.raw`.container-type.: Property .container-type. doesn't exist\.`,
    String.raw`.--coluna.: Unknown dimension\.`,
    String.raw`Unrecognized at-rule .@property.`,
  ];
  const filtro = `.*(${CSS_DESCONHECIDO.join('|')}).*`;
  const vnu = path.join(aqui, 'node_modules', 'vnu-jar', 'build', 'dist', 'vnu.jar');
  const svgs = readdirSync(pastaPagina).filter((n) => n.endsWith('.svg')).map((n) => path.join(pastaPagina, n));
  const estilo = path.join(pastaSaida, 'estilo.css');
  writeFileSync(estilo, /<style>([\s\S]*?)<\/style>/.exec(readFileSync(path.join(pastaPagina, 'index.html'), 'utf8'))[1]);
  for (const [tipo, arquivos] of [['--html', [path.join(pastaPagina, 'index.html')]], ['--css', [estilo]], ['--svg', svgs]]) {
    const feito = spawnSync('java', ['-jar', vnu, tipo, '--format', 'gnu', '--filterpattern', filtro, ...arquivos],
                            { encoding: 'utf8' });
    const erros = `${feito.stdout}${feito.stderr}`.split('\n').filter((l) => / error: /.test(l));
    if (feito.status !== 0 || erros.length > 0) {
      falhas.push(`the Nu HTML Checker on ${nomes(arquivos)}: status ${feito.status}: ${feito.stderr || feito.stdout}`);
    } else {
      console.log(`the Nu HTML Checker: no error in ${nomes(arquivos)}`);
    }
  }
}

if (quais.includes('lighthouse')) await lighthouse();
if (quais.includes('nu')) nu();

if (falhas.length > 0) {
  for (const falha of falhas) console.error(`farol: ${falha}`);
  process.exit(1);
}
