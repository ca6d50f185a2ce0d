#!/usr/bin/env bash
# The whole program, headless: the first instance says in one line on standard output how it runs
# and how to end it, and runs its loop; a second one says that another copy runs and ends at once
# with exit code 4; a "-Warp" mission that does not exist is named with its reason and ends the
# program with exit code 2; SIGTERM ends the first through the window's close path, with exit code
# 0 and nothing from the sanitizers on standard error.
#   arranque_headless.sh <brandolar2> <install folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
instalacion="$(realpath "$2")"
escribe_ajustes "$instalacion"
sin_pantalla
cd "$tmp"

"$juego" -Headless >"$tmp/out1" 2>"$tmp/err1" &
primero=$!
procesos+=("$primero")
if ! espera_cerrojo "$primero"; then
    kill -0 "$primero" 2>/dev/null || falla "the first instance ended on its own"
    falla "the first instance never took the lock"
fi
for _ in $(seq 100); do [[ -s "$tmp/out1" ]] && break; sleep 0.05; done
linea="Brandolar 2: headless, data in $instalacion/, the front end; end it with Ctrl+C or SIGTERM"
[[ "$(cat "$tmp/out1")" == "$linea" ]] || falla "the start line is \"$(cat "$tmp/out1")\", not \"$linea\""

timeout 20 "$juego" -Headless >"$tmp/out2" 2>"$tmp/err2"
codigo=$?
[[ $codigo -eq 4 ]] || falla "the second instance exited with $codigo"
grep -qx "Brandolar 2: another copy is already running; this one ends" "$tmp/err2" ||
    falla "the second instance did not say that another copy runs"
[[ -s "$tmp/out2" ]] && falla "the second instance printed a start line"
kill -0 "$primero" 2>/dev/null || falla "the first instance ended with the second"

termina "$primero" "the first instance"

# A mission that does not exist, named by -Warp: the reason, and the program ends by itself.
timeout 60 "$juego" -Headless -Warp NOESTA >"$tmp/out3" 2>"$tmp/err3"
codigo=$?
[[ $codigo -eq 2 ]] || falla "-Warp NOESTA exited with $codigo"
grep -qF 'Brandolar 2: the mission "NOESTA" named by -Warp cannot be started: there is no mission file DATA\MISIONES\NOESTA\NOESTA.MIS; the program ends' \
    "$tmp/err3" || falla "-Warp NOESTA did not say why"

sin_sanitizer
echo "3 passed, 0 failed"
