#!/usr/bin/env bash
# The whole program, headless, on a copy of the demo data named in settings of its own:
#  - it starts, writes the missing options file "OUTPUT\BRDL2.CFG" and runs its loop (which it only
#    reaches once both packs are mounted and the string table is loaded);
#  - with ESPECIAL set in the options a second instance runs beside the first;
#  - without "DATA2.PCK" the retry box (answered Cancel headless) ends start-up at once: the
#    program says that start-up failed and ends with exit code 3.
# Nothing may come from the sanitizers on standard error.
#   arranque_datos.sh <brandolar2> <demo data folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
copia_demo "$2"
rm -f "$instalacion/OUTPUT/BRDL2.CFG"
escribe_ajustes "$instalacion"
opciones="$instalacion/OUTPUT/BRDL2.CFG"
cd "$tmp"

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

# 1. The options file is written when missing, and the loop runs.
arranca err1 -Headless
primero=$ultimo
espera_bucle "$primero" "$opciones" "first start"
termina "$primero" "first start"

# 2. With the special mode on, a second instance runs too.
grep -q '^\s*\.ROLLING_EN_VENTANA' "$opciones" || falla "the options file has no ROLLING_EN_VENTANA line"
sed -i 's/^\(\s*\)\.ROLLING_EN_VENTANA/\1.ESPECIAL 1\n\1.ROLLING_EN_VENTANA/' "$opciones"
arranca err2 -Headless
primero=$ultimo
espera_cerrojo "$primero" || falla "the first instance never took the lock"
arranca err3 -Headless
segundo=$ultimo
sleep 2
kill -0 "$segundo" 2>/dev/null || falla "with ESPECIAL the second instance did not keep running"
termina "$segundo" "second instance"
termina "$primero" "first instance"

# 3. Without the second pack start-up stops at the (headless) retry box and the program ends.
rm -f "$instalacion/DATA2.PCK"
timeout 20 "$juego" -Headless 2>"$tmp/err4"
codigo=$?
[[ $codigo -eq 3 ]] || falla "without DATA2.PCK the program exited with $codigo, not 3"
grep -q "DATA2.PCK" "$tmp/err4" || falla "without DATA2.PCK no retry box was reported"
grep -q "start-up failed" "$tmp/err4" || falla "without DATA2.PCK the failed start-up was not said"

sin_sanitizer
echo "3 passed, 0 failed"
