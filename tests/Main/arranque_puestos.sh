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
#    the wire, whose edge names the barbed wire "AlambradaHueco" (followed too, with its busy and
#    cut flags): its cutting place is along the wire to the west (2050, 1600) and its waiting
#    positions are on the near side, (2470, 1625) and (2560, 1625);
#  - the first invader reaches the wire, marks it busy (event 156 with 1) and runs to its cutting
#    place; the second arrives while it is busy, runs to the last free waiting position and waits
#    there (phase 4);
#  - the first cuts it on the cutting animation's "CORTA_ALAMBRADA" mark, before the animation
#    ends, and releases it at its end (156 with 0); the waiting one walks on as soon as it is cut;
#  - both then reach the far side of the wire (north of it), neither before the cut;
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
seguidos=$soldados,AlambradaHueco

prepara_copia() {
    prepara_copia_demo
    printf '# The window watcher and the invaders are sent off.\r\n5 MISION VNTN\r\n5 MISION INVD\r\n' \
        >"$instalacion/OUTPUT/PUESTOS.TXT"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\PUESTOS.TXT' -PruebaFases "$soldados" \
        -PruebaSigue "$seguidos"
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
a="$tmp/puestos1.txt"
for invasor in Invasor1 Invasor2; do
    [[ "$(fases $invasor | awk '$3 > 50 && $6 != 5' | wc -l)" == 0 ]] ||
        falla "$invasor leaves the invasion route: $(fases $invasor | awk '$3 > 50 && $6 != 5' | head -1)"
done
# The wire's flags as they change: "TICK ocupada O rota R" at the first tick and at each change.
cambios() { grep '^Prueba: sigue [0-9]* AlambradaHueco ' "$a" | awk '{ e = $14 " " $16; if (e != u) print $3, $14, $16; u = e }'; }
[[ "$(cambios | awk '{print $2 $3}' | xargs)" == "00 10 11 01" ]] ||
    falla "the wire is not made busy, cut and released once each: $(cambios | xargs)"
ocupada=$(cambios | awk '$2 == 1 && $3 == 0 {print $1; exit}')
cortada=$(cambios | awk '$2 == 1 && $3 == 1 {print $1; exit}')
libre=$(cambios | awk '$2 == 0 && $3 == 1 {print $1; exit}')
fase() { grep "^Prueba: fases $2 $1 " "$a" | awk '{print $16}'; }
# The first invader goes to cut it and cuts it: in phase 3 from the busy mark to the release.
[[ "$(fase Invasor1 "$ocupada")" == "2:3" && "$(fase Invasor1 $((libre - 1)))" == "2:3" ]] ||
    falla "Invasor1 is not at the wire from tick $ocupada to $libre: $(fase Invasor1 "$ocupada") $(fase Invasor1 $((libre - 1)))"
# The cut comes at the mark, while the animation still plays.
((cortada > ocupada && cortada < libre)) || falla "the wire is cut at $cortada, not between $ocupada and $libre"
# The second waits at the last free waiting position while it is busy, and walks on once it is cut.
espera=$(grep "^Prueba: fases [0-9]* Invasor2 " "$a" | awk '$16 == "2:4" {print $3}' | xargs)
[[ -n "$espera" ]] || falla "Invasor2 never waits at the wire"
primera=${espera%% *}
ultima=${espera##* }
((primera > ocupada && ultima <= cortada)) ||
    falla "Invasor2 waits from tick $primera to $ultima, not from after $ocupada to the cut at $cortada"
read -r x y <<<"$(lugar Invasor2 "$ultima")"
awk -v x="$x" -v y="$y" 'BEGIN { exit !((x - 2560) ^ 2 + (y - 1625) ^ 2 < 4) }' ||
    falla "Invasor2 waits at ($x, $y), not at the waiting position (2560, 1625)"
[[ "$(fase Invasor2 $((ultima + 1)))" == "2:1" ]] ||
    falla "Invasor2 does not walk on after the cut: $(fase Invasor2 $((ultima + 1)))"
for invasor in Invasor1 Invasor2; do
    mas_alla=$(grep "^Prueba: sigue [0-9]* $invasor " "$a" | awk '$6 < 1578 {print $3; exit}')
    [[ -n "$mas_alla" ]] || falla "$invasor never passes the wire"
    ((mas_alla > cortada)) || falla "$invasor is beyond the wire at tick $mas_alla, before the cut at $cortada"
done

compara_texto "$a" "$referencias/puestos.txt" "the soldiers' states"
sin_sanitizer
echo "PASS"
