# What the project's scripts share, sourced by each (.ci/, packaging/release,
# emuladores/wine): a stage's heading, a failure, the version, the processors table read
# by its columns' names, and the checks that more than one script makes of a program.
# Needs bash 4.3 or later.
# shellcheck shell=bash

# The checkout this file belongs to.
RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The version, from the one place that gives it: the project() line of CMakeLists.txt.
VERSAO=$(sed -n 's/^project(casa VERSION \([0-9.]*\) .*/\1/p' "$RAIZ/CMakeLists.txt")
[ -n "$VERSAO" ] || { echo "comum.sh: no version in CMakeLists.txt" >&2; exit 1; }

# etapa TEXT: a stage's heading, with how long the script had been running when it began.
etapa() { printf '\n== %s  [%d s]\n' "$*" "$SECONDS"; }

# falha TEXT: says what failed, after the script's name, and stops the script.
falha() { printf '%s: %s\n' "${0##*/}" "$*" >&2; exit 1; }

# lerprocessador [FD]: reads the next processor of cmake/processadores from standard
# input, or from the descriptor FD, into the variables that the table's "# colunas:" line
# names (arquitetura, tripleto, qemu, ...; the last takes the rest of the line). False at
# the end of the table.
COLUNAS_PROCESSADORES=()
lerprocessador() {
  local linha campos i ultima
  if [ "${#COLUNAS_PROCESSADORES[@]}" -eq 0 ]; then
    read -ra COLUNAS_PROCESSADORES <<< "$(sed -n 's/^# colunas: //p' "$RAIZ/cmake/processadores")"
  fi
  ultima=$((${#COLUNAS_PROCESSADORES[@]} - 1))
  while IFS= read -r ${1:+-u "$1"} linha; do
    case "$linha" in '' | '#'*) continue ;; esac
    read -ra campos <<< "$linha"
    for ((i = 0; i < ultima; i++)); do
      printf -v "${COLUNAS_PROCESSADORES[i]}" '%s' "${campos[i]}"
    done
    printf -v "${COLUNAS_PROCESSADORES[ultima]}" '%s' "${campos[*]:ultima}"
    return 0
  done
  return 1
}

# comcrlf LF.ppm CRLF.ppm: the picture as Windows' text mode writes it.
comcrlf() { sed 's/$/\r/' "$1" > "$2"; }

# rodarwasm PROGRAM.wasm OUTPUT: runs a WASI program under Node.js, and fails if it
# exits with a status or says anything on standard error.
rodarwasm() {
  local estado=0
  "$RAIZ/emuladores/wasi" "$1" > "$2" 2> "$2.erro" || estado=$?
  [ "$estado" -eq 0 ] || falha "$1 exited with $estado"
  [ ! -s "$2.erro" ] || falha "$1 wrote on standard error: $(cat "$2.erro")"
}

# fimafim PROGRAM LOG: the native end-to-end tests on PROGRAM in casa's place, but for a
# closed standard output, which Node.js replaces with /dev/null before any script of it
# runs, so that a program under it cannot tell it from `> /dev/null`.
fimafim() {
  CASA_PROGRAMA=$1 "$RAIZ/build/testes/tests/testes" --gtest_brief=1 \
    --gtest_filter='Programa*-Programa/EscritaQueFalha.IsReportedWithStatus1/closed_output' \
    > "$2" 2>&1 || { cat "$2"; falha "$1 failed the end-to-end tests"; }
  grep -E '\[  (PASSED|SKIPPED) +\]' "$2"
}
