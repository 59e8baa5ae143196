# What CI's scripts and packaging/release share, sourced by each: a stage's heading, a
# failure, the version, the processors table read by its columns' names, and the checks
# that more than one script makes of a program. emuladores/ takes nothing from here.
# Needs bash 4.3 or later.
# shellcheck shell=bash

# The checkout this file belongs to.
RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The version, from the one place that gives it: the project() line of CMakeLists.txt.
VERSAO=$(sed -n 's/^project(casa VERSION \([0-9.]*\) .*/\1/p' "$RAIZ/CMakeLists.txt")
[ -n "$VERSAO" ] || { echo "comum.sh: no version in CMakeLists.txt" >&2; exit 1; }

# processador: the processor time, user and system, in hundredths of a second, that this
# shell and every program it has waited for have used so far: "USER SYSTEM", from the
# kernel's own count (/proc/PID/stat, fields 14 to 17). In $(...) as well, as $$ is still
# this shell there.
HERTZ=$(getconf CLK_TCK)
# processador [PID]: the same for another shell of this script's (in a subshell, BASHPID).
# shellcheck disable=SC2120  # .ci/run's background subshell passes its own.
processador() {
  local campos
  read -ra campos < "/proc/${1:-$$}/stat"
  echo "$(((campos[13] + campos[15]) * 100 / HERTZ)) $(((campos[14] + campos[16]) * 100 / HERTZ))"
}

# etapa TEXT: a stage's heading, with how long the script had been running when it began,
# and the processor time it had used by then, user and system.
etapa() {
  local uso
  read -ra uso <<< "$(processador)"
  printf '\n== %s  [%d s; processor %d s + %d s]\n' "$*" "$SECONDS" $((uso[0] / 100)) $((uso[1] / 100))
}

# esperarpacotes ROUND: where .ci/run is still installing packages in the background (it
# names their folder CASA_PACOTES), waits until that round is in, and fails if it failed.
esperarpacotes() {
  [ -n "${CASA_PACOTES:-}" ] || return 0
  local comeco=$SECONDS estado
  while [ ! -e "$CASA_PACOTES/$1.fim" ]; do sleep 1; done
  read -r estado _ < "$CASA_PACOTES/$1.fim"
  [ "$estado" -eq 0 ] || { tail -40 "$CASA_PACOTES/$1.log"; falha "the packages of round '$1' did not install"; }
  echo "the packages of round '$1' are in: waited $((SECONDS - comeco)) s for them"
}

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
