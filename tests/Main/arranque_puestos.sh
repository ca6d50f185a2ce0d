#!/usr/bin/env bash
# Soldiers at their posts and on their script's orders in the whole program, headless: "-Warp DEMO"
# with a recorded order input ("-PruebaOrdenes"), each soldier's state, activity, order, invasion
# route and their phases printed after every tick ("-PruebaFases") with his place ("-PruebaSigue"):
#  - the lookout of the snow corner ("VigiaNieve") watches through his binoculars from the first
#    tick for good (order 3);
#  - on the mission event "VNTN" (tick 5) the window watcher ("Observador") walks from behind the
#    houses south of the fence to the outer side of the building's east window (order 1), takes up
#    his place at it (order 11), watches through his binoculars for a while (order 3) and idles
#    (order 20) before he waits;
#  - on "INVD" (tick 5) the two invaders, the second 40 ticks after the first, follow the invasion
#    map (state 5) from behind the houses south of the fence to "HUECO_SUR" before the gap under
#    the wire, whose edge names the fence "AlambradaHueco": the fence's cutting place comes from
#    the wire fences' behaviour, which the game does not have yet, so each stops there, pauses
#    (phase 5) and turns back along the map, and neither passes the wire;
#  - the lines equal the stored reference (referencias/puestos.txt), and two runs print the same
#    lines and end on the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_puestos.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=900
soldados=VigiaNieve,Observador,Invasor1,Invasor2

prepara_copia() {
    prepara_copia_demo
    printf '# The window watcher and the invaders are sent off.\r\n5 MISION VNTN\r\n5 MISION INVD\r\n' \
        >"$instalacion/OUTPUT/PUESTOS.TXT"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\PUESTOS.TXT' -PruebaFases "$soldados" \
        -PruebaSigue "$soldados"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    grep -E '^Prueba: (fases|sigue) ' "$tmp/out$vez" >"$tmp/puestos$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/puestos$vez.txt"
done
cmp -s "$tmp/puestos1.txt" "$tmp/puestos2.txt" ||
    falla "two runs differ: $(diff "$tmp/puestos1.txt" "$tmp/puestos2.txt" | head -5)"

fases() { grep "^Prueba: fases [0-9]* $1 " "$tmp/puestos1.txt"; }
# The order kinds a soldier went through, each once in the order they came.
ordenes() { fases "$1" | awk '$6 == 3 { print $12 }' | uniq | xargs; }

[[ "$(fases VigiaNieve | awk '!($6 == 3 && $12 == 3)' | wc -l)" == 0 ]] ||
    falla "the lookout is not at his binoculars every tick: $(fases VigiaNieve | awk '!($6 == 3 && $12 == 3)' | head -1)"
[[ "$(ordenes Observador)" == "1 11 3 20 2" ]] ||
    falla "the window watcher does not walk, stand at the window, watch and idle: $(ordenes Observador)"
# Where a soldier stands at a tick: "X Y".
lugar() { grep "^Prueba: sigue $2 $1 " "$tmp/puestos1.txt" | awk '{print $5, $6}'; }
for invasor in Invasor1 Invasor2; do
    [[ "$(fases $invasor | awk '$3 > 50 && $6 != 5' | wc -l)" == 0 ]] ||
        falla "$invasor leaves the invasion route: $(fases $invasor | awk '$3 > 50 && $6 != 5' | head -1)"
    pausa=$(fases $invasor | awk '$16 == "2:5" {print $3; exit}')
    [[ -n "$pausa" ]] || falla "$invasor never pauses on his route"
    read -r x y <<<"$(lugar $invasor "$pausa")"
    awk -v x="$x" -v y="$y" 'BEGIN { exit !((x - 2515) ^ 2 + (y - 1605) ^ 2 < 4) }' ||
        falla "$invasor first pauses at ($x, $y), not at the fence"
    [[ -z "$(grep "^Prueba: sigue [0-9]* $invasor " "$tmp/puestos1.txt" | awk '$6 < 1578')" ]] ||
        falla "$invasor passes the wire: $(grep "^Prueba: sigue [0-9]* $invasor " "$tmp/puestos1.txt" | awk '$6 < 1578' | head -1)"
done

compara_texto "$tmp/puestos1.txt" "$referencias/puestos.txt" "the soldiers' states"
sin_sanitizer
echo "PASS"
