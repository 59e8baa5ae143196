#!/usr/bin/env node
// casa for Node.js: runs casa.wasm, the program built for WebAssembly (WASI), which
// writes the picture to standard output as the native program does. Its exit status
// and its messages on standard error are the program's own.
'use strict';

const path = require('node:path');
const { executar } = require('./wasi_node.js');

try {
  process.exitCode = executar(path.join(__dirname, 'casa.wasm'), ['casa', ...process.argv.slice(2)]);
} catch (erro) {
  // Only where Node.js cannot run the program at all: too old, or the file damaged.
  process.stderr.write(`casa: cannot run casa.wasm under Node.js ${process.version}: ${erro.message}\n`);
  process.exitCode = 1;
}
