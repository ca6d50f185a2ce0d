#!/usr/bin/env bash
# The whole program, headless, on a copy of the demo data named in settings of its own:
#  - it starts, writes the missing options file "OUTPUT\BRDL2.CFG" and runs its loop (which it only
#    reaches once both packs are mounted and the string table is loaded);
#  - with ESPECIAL set in the options a second instance runs beside the first;
#  - without "DATA2.PCK" the retry box (answered Cancel headless) ends start-up at once, exit 0.
# Nothing may come from the sanitizers on standard error.
#   arranque_datos.sh <brandolar2> <demo data folder>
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
rm -f "$instalacion/OUTPUT/BRDL2.CFG"
printf 'DirIns=%s/\nDirCd=%s/\n' "$instalacion" "$instalacion" >"$BRDL_CONFIG"
opciones="$instalacion/OUTPUT/BRDL2.CFG"
cd "$tmp"

# Starts the game in the background; its process id goes to $ultimo.
arranca() { "$juego" -Headless 2>"$tmp/$1" & ultimo=$!; procesos+=("$ultimo"); }

# Waits until the file exists while the process runs; then the process must still run a second
# later (a failed start-up ends at once, with no loop).
espera_bucle() {
    local p=$1 fichero=$2
    for _ in $(seq 200); do
        [[ -e "$fichero" ]] && break
        kill -0 "$p" 2>/dev/null || falla "$3: the game ended during start-up"
        sleep 0.05
    done
    [[ -e "$fichero" ]] || falla "$3: $fichero never appeared"
    sleep 1
    kill -0 "$p" 2>/dev/null || falla "$3: the game did not reach its loop"
}

termina() {
    local p=$1
    kill -TERM "$p"
    for _ in $(seq 200); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$p" 2>/dev/null && falla "$2: still running 10 s after SIGTERM"
    wait "$p"
    local codigo=$?
    [[ $codigo -eq 0 ]] || falla "$2: exit code $codigo after SIGTERM"
}

# 1. The options file is written when missing, and the loop runs.
arranca err1
primero=$ultimo
espera_bucle "$primero" "$opciones" "first start"
termina "$primero" "first start"

# 2. With the special mode on, a second instance runs too.
grep -q '^\s*\.ROLLING_EN_VENTANA' "$opciones" || falla "the options file has no ROLLING_EN_VENTANA line"
sed -i 's/^\(\s*\)\.ROLLING_EN_VENTANA/\1.ESPECIAL 1\n\1.ROLLING_EN_VENTANA/' "$opciones"
arranca err2
primero=$ultimo
for _ in $(seq 200); do
    [[ "$(cat "$tmp/run/"*.lock 2>/dev/null)" == "$primero" ]] && break
    sleep 0.05
done
[[ "$(cat "$tmp/run/"*.lock 2>/dev/null)" == "$primero" ]] || falla "the first instance never took the lock"
arranca err3
segundo=$ultimo
sleep 2
kill -0 "$segundo" 2>/dev/null || falla "with ESPECIAL the second instance did not keep running"
termina "$segundo" "second instance"
termina "$primero" "first instance"

# 3. Without the second pack start-up stops at the (headless) retry box and the program ends.
rm -f "$instalacion/DATA2.PCK"
timeout 20 "$juego" -Headless 2>"$tmp/err4"
codigo=$?
[[ $codigo -eq 0 ]] || falla "without DATA2.PCK the program exited with $codigo"
grep -q "DATA2.PCK" "$tmp/err4" || falla "without DATA2.PCK no retry box was reported"

if grep -qE "Sanitizer|runtime error:" "$tmp"/err*; then falla "sanitizer output on standard error"; fi
echo "3 passed, 0 failed"
