# What packaging/release and CI's scripts share, sourced by each: the checkout's root,
# the version, a failure, and the processors table read by its columns' names. It takes
# nothing from .ci/, which takes from it. Needs bash 4.3 or later.
# shellcheck shell=bash

# The checkout this file belongs to.
RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The version, from the one place that gives it: the project() line of CMakeLists.txt.
VERSAO=$(sed -n 's/^project(casa VERSION \([0-9.]*\) .*/\1/p' "$RAIZ/CMakeLists.txt")
[ -n "$VERSAO" ] || { echo "comum/comum.sh: no version in CMakeLists.txt" >&2; exit 1; }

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
