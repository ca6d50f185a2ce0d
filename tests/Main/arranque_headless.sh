#!/usr/bin/env bash
# The whole program, headless: the first instance runs its loop; a second one is refused at once
# with exit code 0; SIGTERM ends the first through the window's close path, with exit code 0 and
# nothing from the sanitizers on standard error.
#   arranque_headless.sh <brandolar2> <install folder>
set -u
juego="$(realpath "$1")"
instalacion="$(realpath "$2")/"

tmp="$(mktemp -d)"
primero=""
limpia() {
    if [[ -n "$primero" ]] && kill -0 "$primero" 2>/dev/null; then kill -KILL "$primero" 2>/dev/null; fi
    rm -rf "$tmp"
}
trap limpia EXIT
falla() {
    echo "FAIL: $*"
    for f in "$tmp"/err*; do [[ -s "$f" ]] && { echo "--- $(basename "$f")"; cat "$f"; }; done
    exit 1
}

# A lock folder and settings of this run's own, so that other runs and a real game do not clash.
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run"
export BRDL_CONFIG="$tmp/ajustes.cfg"
printf 'DirIns=%s\nDirCd=%s\n' "$instalacion" "$instalacion" >"$BRDL_CONFIG"
export BRDL_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$tmp"

"$juego" -Headless 2>"$tmp/err1" &
primero=$!

# The first instance holds the lock once its process id is written into the lock file.
for _ in $(seq 200); do
    [[ "$(cat "$tmp/run/"*.lock 2>/dev/null)" == "$primero" ]] && break
    kill -0 "$primero" 2>/dev/null || falla "the first instance ended on its own"
    sleep 0.05
done
[[ "$(cat "$tmp/run/"*.lock 2>/dev/null)" == "$primero" ]] || falla "the first instance never took the lock"

timeout 20 "$juego" -Headless 2>"$tmp/err2"
codigo=$?
[[ $codigo -eq 0 ]] || falla "the second instance exited with $codigo"
kill -0 "$primero" 2>/dev/null || falla "the first instance ended with the second"

kill -TERM "$primero"
for _ in $(seq 200); do
    kill -0 "$primero" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$primero" 2>/dev/null && falla "the first instance still runs 10 s after SIGTERM"
wait "$primero"
codigo=$?
primero=""
[[ $codigo -eq 0 ]] || falla "the first instance exited with $codigo after SIGTERM"

if grep -qE "Sanitizer|runtime error:" "$tmp"/err*; then falla "sanitizer output on standard error"; fi
echo "1 passed, 0 failed"
