#!/usr/bin/env bash
# The whole program, headless, asked on its command line to play one recording ("-Rolling"):
#  - a recording in the output folder plays, the playback ends (its mission cannot be played, so
#    it ends at once and the game returns to the menus) and the headless run ends by itself with
#    exit code 0;
#  - a name that climbs out of the output folder plays nothing: the game keeps running until it is
#    told to end.
# Nothing may come from the sanitizers on standard error.
#   arranque_rolling.sh <brandolar2> <demo data folder>
set -u
juego="$(realpath "$1")"
demo="$(realpath "$2")"

tmp="$(mktemp -d)"
procesos=()
limpia() {
    for p in "${procesos[@]}"; do kill -0 "$p" 2>/dev/null && kill -KILL "$p" 2>/dev/null; done
    rm -rf "$tmp"
}
trap limpia EXIT
falla() {
    echo "FAIL: $*"
    for f in "$tmp"/err*; do [[ -s "$f" ]] && { echo "--- $(basename "$f")"; cat "$f"; }; done
    exit 1
}

mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run"
export BRDL_CONFIG="$tmp/ajustes.cfg"
export BRDL_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
instalacion="$tmp/juego"
cp -r "$demo" "$instalacion"
printf 'DirIns=%s/\nDirCd=%s/\n' "$instalacion" "$instalacion" >"$BRDL_CONFIG"
cd "$tmp"

# A short recording: the header (mission folder and file, display, developer switches, interface
# flags), then a few frames of held keys.
printf 'MISIONES\\M01\r\nM01.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\nWAIT 0 0\r\nWAIT 1 0\r\nWAIT 2 0\r\n' \
    >"$instalacion/OUTPUT/X.ROL"

# 1. The recording plays and the run ends by itself.
timeout 30 "$juego" -Headless -Rolling X.ROL 2>"$tmp/err1"
codigo=$?
[[ $codigo -ne 124 ]] || falla "-Rolling X.ROL still ran after 30 s"
[[ $codigo -eq 0 ]] || falla "-Rolling X.ROL exited with $codigo"

# 2. A name outside the output folder is not opened, so nothing plays and nothing ends the run.
cp "$instalacion/OUTPUT/X.ROL" "$tmp/FUERA.ROL"
"$juego" -Headless -Rolling ../../FUERA.ROL 2>"$tmp/err2" &
p=$!
procesos+=("$p")
sleep 3
kill -0 "$p" 2>/dev/null || falla "a recording outside the output folder was played"
kill -TERM "$p"
for _ in $(seq 200); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
kill -0 "$p" 2>/dev/null && falla "still running 10 s after SIGTERM"
wait "$p"
codigo=$?
[[ $codigo -eq 0 ]] || falla "exit code $codigo after SIGTERM"

if grep -qE "Sanitizer|runtime error:" "$tmp"/err*; then falla "sanitizer output on standard error"; fi
echo "2 passed, 0 failed"
