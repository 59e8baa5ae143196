// Runs a WASI (preview 1) program under Node.js's own WASI, with this process's standard
// input, output and error as its own: what it writes goes straight to the descriptors,
// so a pipe, a file or a full device is what the program itself sees.
// The one WASI host of the project: emuladores/wasi (and so the WebAssembly tests and
// the page's build) requires it here, and the npm package carries a copy beside its
// launcher, npm/casa.js.
'use strict';

const fs = require('node:fs');

// Node.js warns on standard error that its WASI is experimental, the first time it is
// loaded; that line is not the program's, and standard error is only for the program's
// messages. Every other warning is still printed.
function carregarwasi() {
  const emitir = process.emitWarning;
  process.emitWarning = function (aviso, ...resto) {
    const tipo = typeof resto[0] === 'object' ? resto[0].type : resto[0];
    if (tipo === 'ExperimentalWarning' && /^WASI\b/.test(String(aviso))) return;
    emitir.call(process, aviso, ...resto);
  };
  try {
    return require('node:wasi').WASI;
  } finally {
    process.emitWarning = emitir;
  }
}

// Runs the program in the file `caminho` with `argumentos` (its name first) and returns
// its exit status. `opcoes.env` and `opcoes.preopens` are given to it as they are: by
// default, no environment and no folder.
function executar(caminho, argumentos, opcoes = {}) {
  const WASI = carregarwasi();
  const wasi = new WASI({
    version: 'preview1',
    args: argumentos,
    env: opcoes.env || {},
    preopens: opcoes.preopens || {},
    returnOnExit: true,
  });
  const modulo = new WebAssembly.Module(fs.readFileSync(caminho));
  const instancia = new WebAssembly.Instance(modulo, wasi.getImportObject());
  return wasi.start(instancia);
}

module.exports = { executar };
