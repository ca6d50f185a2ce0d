#!/usr/bin/env bash
# The first pick-up of a kind of item in the whole program, headless: "-Warp DEMO" with a recorded
# order input ("-PruebaOrdenes") and no recording to play. The commando walks to the mine detector
# (`DetectorMinas`) and picks it up; the first detector met opens the in-game manual at its page,
# and the information windows take the screen (kind 15) while the mission waits. With no player to
# close them, the run closes them at once and the mission goes on:
#  - the run reaches its last tick within its time limit, the windows' screen shown on the tick of
#    the pick-up and the mission screen back by the next one;
#  - the detector is in the commando's backpack at the end, and the ticks after the pick-up come
#    one after another (the run ends before the bridge sentry, who sees the commando there, fires);
#  - two runs print the same lines and end on the same world checksum.
# Nothing may come from the sanitizers on standard error.
#   arranque_detector.sh <brandolar2> <demo data folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$1" "$2" "$(dirname "${BASH_SOURCE[0]}")/referencias"
final=100
plazo=120

for vez in 1 2; do
    prepara_copia_demo
    printf '5 ORDEN COMANDO V_COGE_BICHO DetectorMinas\r\n' >"$instalacion/OUTPUT/DETECTOR.TXT"
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\DETECTOR.TXT' -PruebaSigue COMANDO \
        -PruebaMochilas COMANDO
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    grep -E '^Prueba: (tick|sigue|mochila) ' "$tmp/out$vez" >"$tmp/historia$vez.txt"
done
cmp -s "$tmp/historia1.txt" "$tmp/historia2.txt" ||
    falla "two runs differ: $(diff "$tmp/historia1.txt" "$tmp/historia2.txt" | head -5)"

# The windows' screen comes on the pick-up and the mission screen is back by the next tick, and
# every tick is followed.
abre=$(awk '$2 == "tick" && $4 == "pantalla" && $5 == 15 { print $3; exit }' "$tmp/historia1.txt")
[[ -n "$abre" ]] || falla "the first detector opens no information windows"
cierra=$(awk -v t="$abre" '$2 == "tick" && $3 >= t && $5 == 1 { print $3; exit }' "$tmp/historia1.txt")
[[ -n "$cierra" ]] && ((cierra <= abre + 1)) ||
    falla "the information windows opened at tick $abre are left at tick ${cierra:-none}"
seguidos=$(awk '$2 == "sigue" && $4 == "COMANDO" { n++ } END { print n + 0 }' "$tmp/historia1.txt")
((seguidos == final)) || falla "the commando is followed on $seguidos ticks, not $final"
grep -qE '^Prueba: mochila COMANDO DetectorMinas ' "$tmp/historia1.txt" ||
    falla "the detector is not in the commando's backpack: $(grep '^Prueba: mochila' "$tmp/historia1.txt" | head -3 | xargs)"
sin_sanitizer
echo "PASS"
