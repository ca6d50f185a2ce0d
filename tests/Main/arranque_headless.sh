#!/usr/bin/env bash
# The whole program, headless: the first instance runs its loop; a second one is refused at once
# with exit code 0; SIGTERM ends the first through the window's close path, with exit code 0 and
# nothing from the sanitizers on standard error.
#   arranque_headless.sh <brandolar2> <install folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
escribe_ajustes "$(realpath "$2")"
sin_pantalla
cd "$tmp"

arranca err1 -Headless
primero=$ultimo
if ! espera_cerrojo "$primero"; then
    kill -0 "$primero" 2>/dev/null || falla "the first instance ended on its own"
    falla "the first instance never took the lock"
fi

timeout 20 "$juego" -Headless 2>"$tmp/err2"
codigo=$?
[[ $codigo -eq 0 ]] || falla "the second instance exited with $codigo"
kill -0 "$primero" 2>/dev/null || falla "the first instance ended with the second"

termina "$primero" "the first instance"
sin_sanitizer
echo "1 passed, 0 failed"
