#!/usr/bin/env bash
# Installs what is missing, checks the style (scripts/estilo.sh: the format of every source, the
# naming rules, boolean queries named Is...), builds the test preset (clang, with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test: the GoogleTest programs, the end-to-end runs
# of the program, the layering check, and each fuzz target once over its seed corpus with its
# dictionary (the targets are libFuzzer programs of the same build, so the tree is compiled once for
# both). Then the tests that start threads, built again under ThreadSanitizer.
# Last, the game as the README's first command builds it.
# Prints the time of each phase as it ends, and all of them at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

fases=()
inicio_total=$EPOCHREALTIME

# fase <name> <command...>: runs the command and notes how long it took.
fase() {
  local nombre=$1 inicio=$EPOCHREALTIME
  shift
  echo "== $nombre"
  "$@"
  local segundos
  segundos=$(awk -v a="$inicio" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
  fases+=("$(printf '%-28s %8s s' "$nombre" "$segundos")")
  echo "== $nombre: $segundos s"
}

# A command whose report is not needed (its errors still show).
sin_salida() { "$@" >/dev/null; }

resumen() {
  local total
  total=$(awk -v a="$inicio_total" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
  echo "== Time of each phase ($(nproc) processors)"
  printf '%s\n' "${fases[@]}"
  printf '%-28s %8s s\n' "total" "$total"
  # The processor time of every command it ran (user and system): on a machine that other work
  # shares it moves much less than the wall time.
  # (The builtin runs in this shell: in a pipe it would count a subshell's children.)
  local tiempos
  tiempos=$(mktemp)
  times >"$tiempos"
  awk 'NR == 2 { n = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); n += p[1] * 60 + p[2] }
                 printf "%-28s %8.1f s\n", "processor time", n }' "$tiempos"
  rm -f "$tiempos"
}
trap resumen EXIT

fase "packages" bash scripts/dependencias.sh --pruebas

export BRDL_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Temporary files of the tests stay in the build folder, away from other runs on the machine.
mkdir -p build/tests/tmp
export TMPDIR="$PWD/build/tests/tmp"

fase "configure" sin_salida cmake --preset tests
# The style checks are the ctest tests Estilo.*: they need the configured tree only, so they run
# first and a file out of style fails the command before the long build.
fase "style" ctest --preset tests -R '^Estilo\.' -j "$(nproc)"
fase "build" cmake --build --preset tests
fase "tests and fuzz seeds" ctest --preset tests -E '^Estilo\.' -j "$(nproc)"

# The tests that run threads, again under ThreadSanitizer.
fase "ThreadSanitizer configure" sin_salida cmake --preset tsan
fase "ThreadSanitizer build" cmake --build --preset tsan
fase "ThreadSanitizer tests" ctest --preset tsan -j "$(nproc)"

# The game itself as the README's first command builds it (g++, optimised, warnings as errors): a
# fault only that compiler sees would otherwise reach a fresh machine unnoticed. Its sources compile
# in batches of twelve (cmake/Brandolar.cmake): the clang build above has compiled each on its own.
fase "game configure" sin_salida cmake --preset game
fase "game build" cmake --build --preset game
