#!/usr/bin/env bash
# The demo mission played with the keyboard and the mouse through the in-game interface, in the
# whole program, headless: "-Warp DEMO" with a recorded input (640 x 480) played into it. A right
# click on the spy (ESPIA) selects him; a click on the ground walks him there; a double click
# further on runs him. The thief's key (8) selects the thief (RATERO); his panel's record button,
# two clicks on the ground and the record button again record two orders without sending them; his
# play button plays them back, one after the other. The spy is sent only once his scripted entrance
# at the mission's start is over (he crouches and creeps a few steps east, up to tick 70 or so).
# Every place is south of the squad's start, out of the bridge sentry's sight: a character he saw
# would be shot.
# Twice on a fresh copy of the demo data:
#  - the two characters' places after every tick ("-PruebaSigue") equal the stored reference, and
#    both runs reach the same world checksum; the spy walks, then runs; the thief stands still
#    until the play button, then stops at the first recorded place and goes on to the second;
#  - the frame of the last tick (the thief selected: his panel shown) equals the stored reference
#    picture, and both runs draw it alike;
#  - the game saved at tick 270 (the thief walking to the first place, the second order still
#    queued), the same file in both runs, and loaded in a fresh program saves again at once the
#    same file, with the same interface block ("SUPR" to "SUPR", the queued order in it), and goes
#    on as the first run did: the thief reaches the same places at the same ticks.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_seleccion.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=400
grabado=270

# The recording: its header names the demo mission; then the input, frame by frame. The spy stands
# at (265, 255) on the first screen (view 0, seen from above) when the recording selects him, and
# is sent 75 frames later; the thief's panel has its record button at (534, 458) and its play
# button at (534, 426).
prepara_copia() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        clic() { printf 'MMOV %s %s 0\r\nWAIT 2 0\r\nBOT%s %s %s 0\r\nB%sRE %s %s 0\r\n' "$2" "$3" "$1" "$2" "$3" "$1" "$2" "$3"; }
        printf 'WAIT 10 0\r\n'
        clic 2 265 255
        printf 'WAIT 75 0\r\n'
        clic 1 200 200
        printf 'WAIT 60 0\r\n'
        clic 1 300 130
        printf 'WAIT 1 0\r\nB1DC 300 130 0\r\nB1RE 300 130 0\r\nWAIT 40 0\r\nKYDN 56 0 0\r\nKYUP 56 0 0\r\nWAIT 5 0\r\n'
        clic 1 534 458
        printf 'WAIT 3 0\r\n'
        clic 1 400 230
        printf 'WAIT 3 0\r\n'
        clic 1 380 110
        printf 'WAIT 5 0\r\n'
        clic 1 534 458
        printf 'WAIT 5 0\r\n'
        clic 1 534 426
        printf 'WAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/SELECCION.ROL"
}

# The interface block of a saved game: from the byte before its first "SUPR" tag to the end of its
# closing one.
bloque() {
    local desde hasta
    desde=$(grep -obUa 'SUPR' "$1" | head -1 | cut -d: -f1)
    hasta=$(grep -obUa 'SUPR' "$1" | tail -1 | cut -d: -f1)
    [[ -n "$desde" && -n "$hasta" && "$hasta" -gt "$desde" ]] || return 1
    tail -c +"$desde" "$1" | head -c $((hasta + 4 - desde + 1))
}

# One character's places in a run: "TICK X Y" lines.
lugares() { grep "^Prueba: sigue [0-9]* $2 " "$1" | awk '{print $3, $5, $6}'; }
# The largest step between two ticks from tick $2 to tick $3 of a places file.
paso_maximo() {
    awk -v desde="$2" -v hasta="$3" 'NR > 1 && $1 > desde && $1 <= hasta {
        d = sqrt(($2 - x) ^ 2 + ($3 - y) ^ 2); if (d > m) m = d } { x = $2; y = $3 } END { printf "%.2f\n", m }' "$1"
}
# The places where a character stood for ten ticks or more after having moved, in order.
paradas() {
    awk '{ if ($2 == x && $3 == y) { quieto++; if (quieto == 10 && movido) print $2, $3 } else { if (NR > 1) movido = 1; quieto = 0 }
           x = $2; y = $3 }' "$1"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling SELECCION.ROL -Prueba $ticks -PruebaGraba $grabado \
        -PruebaSigue ESPIA,RATERO
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep '^Prueba: sigue ' "$tmp/out$vez"; linea $vez $ticks; } >"$tmp/recorrido$vez.txt"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/final$vez.bmp" || falla "no frame of tick $ticks"
    cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/PRUEBA$vez.SAV" || falla "the game was not saved at tick $grabado"
done
cmp -s "$tmp/recorrido1.txt" "$tmp/recorrido2.txt" ||
    falla "two runs differ: $(diff "$tmp/recorrido1.txt" "$tmp/recorrido2.txt" | head -5)"
cmp -s "$tmp/final1.bmp" "$tmp/final2.bmp" || falla "the last frames of two runs differ"
cmp -s "$tmp/PRUEBA1.SAV" "$tmp/PRUEBA2.SAV" || falla "the games two runs saved at tick $grabado differ"

# What the input did. The spy, from his place at the start and once his entrance is over (tick
# 100): still until sent, a walk (at most 3.5 a tick), then a run (over 4.5 a tick) to a second
# place. The thief: still while his orders are recorded, then
# two walks with a stop between them, at two different places.
lugares "$tmp/out1" ESPIA >"$tmp/espia_todo.txt"
lugares "$tmp/out1" RATERO >"$tmp/ratero.txt"
[[ "$(head -1 "$tmp/espia_todo.txt")" == "1 1415.00 880.00" ]] ||
    falla "the spy did not start at his place: $(head -1 "$tmp/espia_todo.txt")"
awk '$1 >= 100' "$tmp/espia_todo.txt" >"$tmp/espia.txt"
mapfile -t espia < <(paradas "$tmp/espia.txt")
[[ ${#espia[@]} -ge 2 && "${espia[0]}" != "${espia[1]}" ]] || falla "the spy did not go to two places: ${espia[*]}"
primera=$(awk -v p="${espia[0]}" '$2 " " $3 == p {print $1; exit}' "$tmp/espia.txt")
(($(echo "$(paso_maximo "$tmp/espia.txt" 100 "$primera") <= 3.5" | bc))) ||
    falla "the spy's first move was not a walk: $(paso_maximo "$tmp/espia.txt" 100 "$primera") a tick"
(($(echo "$(paso_maximo "$tmp/espia.txt" "$primera" $ticks) > 4.5" | bc))) ||
    falla "the spy's second move was not a run: $(paso_maximo "$tmp/espia.txt" "$primera" $ticks) a tick"
mapfile -t ratero < <(paradas "$tmp/ratero.txt")
[[ ${#ratero[@]} -eq 2 && "${ratero[0]}" != "${ratero[1]}" ]] ||
    falla "the thief did not walk to two recorded places one after the other: ${ratero[*]}"
salida_ratero=$(awk '$2 != 1400.00 || $3 != 925.00 {print $1; exit}' "$tmp/ratero.txt")
llegada_espia=$(awk -v p="${espia[1]}" '$2 " " $3 == p {print $1; exit}' "$tmp/espia.txt")
[[ -n "$salida_ratero" && "$salida_ratero" -gt $((llegada_espia + 20)) ]] ||
    falla "the thief moved at tick $salida_ratero, before his orders were played back"

if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    cp "$tmp/recorrido1.txt" "$referencias/seleccion_recorrido.txt"
    gzip -9 -n -c "$tmp/final1.bmp" >"$referencias/seleccion_final.bmp.gz"
else
    cmp -s "$referencias/seleccion_recorrido.txt" "$tmp/recorrido1.txt" ||
        falla "the run differs from the reference: $(diff "$referencias/seleccion_recorrido.txt" "$tmp/recorrido1.txt" | head -5)"
    gzip -dc "$referencias/seleccion_final.bmp.gz" | cmp -s - "$tmp/final1.bmp" ||
        falla "the last frame differs from the reference"
fi

# The game saved with a queued order, in a fresh program: saved again as soon as it is loaded,
# the same interface block and the same file; played on, the thief's places after the save are the
# first run's.
prepara_copia
cp "$tmp/PRUEBA1.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 3 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -PruebaGraba $grabado -Prueba $grabado
[[ -n "$(checksum 3 $grabado)" ]] || falla "the loaded game was not saved at tick $grabado: $(cat "$tmp/out3")"
bloque "$tmp/PRUEBA1.SAV" >"$tmp/supr1" || falla "the saved game has no interface block"
bloque "$instalacion/OUTPUT/PRUEBA.SAV" >"$tmp/supr3" || falla "the game saved after the load has no interface block"
cmp -s "$tmp/supr1" "$tmp/supr3" || falla "the interface block differs once loaded and saved again"
cargada_una_vez "$tmp/PRUEBA1.SAV" "$instalacion/OUTPUT/PRUEBA.SAV" ||
    falla "the game differs by more than one more load once loaded and saved again"
grep -qa 'RATERO' "$tmp/supr1" || falla "the interface block names no thief"
prepara_copia
cp "$tmp/PRUEBA1.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $ticks -PruebaSigue RATERO
diff <(awk -v t=$grabado '$1 > t' "$tmp/ratero.txt") <(lugares "$tmp/out4" RATERO | awk -v t=$grabado '$1 > t') \
    >"$tmp/ratero_cargado.diff" ||
    falla "once loaded the thief goes elsewhere: $(head -4 "$tmp/ratero_cargado.diff")"

sin_sanitizer
echo "4 passed, 0 failed"
