# What the launchers of the tests' Node.js tools share (tests/navegador/abrir,
# tests/farol/abrir), sourced by each.
# shellcheck shell=bash

# Node.js trusts only its own list of certificate authorities: the system's are added,
# so that npm reaches its registry where the network presents a certificate signed by an
# authority of the system's own.
if [ -z "${NODE_EXTRA_CA_CERTS:-}" ] && [ -r /etc/ssl/certs/ca-certificates.crt ]; then
  export NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt
fi

# instalarnpm FOLDER: the packages of FOLDER's lock file, at its versions, installed by npm
# ci where FOLDER/node_modules does not hold them already. CI runs each launcher more than
# once, and npm ci removes node_modules and installs it all again each time; a copy of
# the manifest and the lock file that installed it, kept in node_modules, says what it
# holds (a manifest changed without its lock is then still npm ci's to refuse).
instalarnpm() {
  local selo=$1/node_modules/.casa-instalado
  cat "$1/package.json" "$1/package-lock.json" | cmp -s - "$selo" && return 0
  npm ci --prefix "$1" --no-audit --no-fund --loglevel=error > /dev/null
  cat "$1/package.json" "$1/package-lock.json" > "$selo"
}
