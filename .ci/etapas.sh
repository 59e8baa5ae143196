# What CI's scripts share, and packaging/release does not, sourced by each: a stage's
# heading, the processor time, the wait for what runs in the background (packages still
# being installed, another part of CI), and the checks that more than one script makes
# of a program. It sources comum/comum.sh, what
# they share with the release. Needs bash 5.0 or later (EPOCHSECONDS).
# shellcheck shell=bash
# shellcheck source=../comum/comum.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comum/comum.sh"

# processador: the processor time, user and system, in hundredths of a second, that this
# shell and every program it has waited for have used so far: "USER SYSTEM", from the
# kernel's own count (/proc/PID/stat, fields 14 to 17). In $(...) as well, as $$ is still
# this shell there.
HERTZ=$(getconf CLK_TCK)
# processador [PID]: the same for another shell of this script's (in a subshell, BASHPID).
# shellcheck disable=SC2120  # .ci/run's background subshells pass their own.
processador() {
  local campos
  read -ra campos < "/proc/${1:-$$}/stat"
  echo "$(((campos[13] + campos[15]) * 100 / HERTZ)) $(((campos[14] + campos[16]) * 100 / HERTZ))"
}

# etapa TEXT: a stage's heading, with how long the script had been running when it began,
# and the processor time it had used by then, user and system. Where CASA_TEMPOS names a
# file (.ci/run's), the stage's start is added to it as a line: the part of CI it belongs
# to (CASA_PARTE, or the script's name), the time, the processor time so far, the stage;
# terminar ends the part's last stage there. .ci/run's closing table is made from them.
etapa() {
  local uso
  read -ra uso <<< "$(processador)"
  printf '\n== %s  [%d s; processor %d s + %d s]\n' "$*" "$SECONDS" $((uso[0] / 100)) $((uso[1] / 100))
  anotar "$*" "${uso[@]}"
}
terminar() {
  local uso
  read -ra uso <<< "$(processador)"
  anotar "" "${uso[@]}"
}
# anotar STAGE USER SYSTEM
anotar() {
  [ -n "${CASA_TEMPOS:-}" ] || return 0
  printf '%s\t%s\t%s\t%s\t%s\n' "${CASA_PARTE:-${0##*/}}" "$EPOCHSECONDS" "$2" "$3" "$1" >> "$CASA_TEMPOS"
}

# esperarfundo NAME: where .ci/run has something running in the background under that
# name (it names their folder CASA_FUNDO: a round of packages still installing, another
# part of CI), waits until it is done, and fails if it failed.
esperarfundo() {
  [ -n "${CASA_FUNDO:-}" ] || return 0
  local comeco=$SECONDS estado
  while [ ! -e "$CASA_FUNDO/$1.fim" ]; do sleep 1; done
  read -r estado _ < "$CASA_FUNDO/$1.fim"
  [ "$estado" -eq 0 ] || { tail -40 "$CASA_FUNDO/$1.log"; falha "'$1', in the background, failed"; }
  echo "'$1', in the background, is done: waited $((SECONDS - comeco)) s for it"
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
# runs, so that a program under it cannot tell it from `> /dev/null`; and, of the failed
# closes of standard output, an interrupted one, which Node.js counts as done, and EIO,
# which WASI's C library words its own way ("I/O error").
# The tests write their outputs into the folder they run in: one of its own, as two
# parts of CI may run them at once.
fimafim() {
  local pasta
  pasta=$(mktemp -d)
  (cd "$pasta" && CASA_PROGRAMA=$1 "$RAIZ/build/testes/tests/testes" --gtest_brief=1 \
    --gtest_filter='Programa*-Programa/EscritaQueFalha.*/closed_output:Programa/FechamentoDaSaida.*/interrupted:Programa/FechamentoDaSaida.*/io_error') \
    > "$2" 2>&1 || { cat "$2"; rm -rf "$pasta"; falha "$1 failed the end-to-end tests"; }
  rm -rf "$pasta"
  grep -E '\[  (PASSED|SKIPPED) +\]' "$2"
}
