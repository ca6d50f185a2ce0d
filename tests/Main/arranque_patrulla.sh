#!/usr/bin/env bash
# The demo's river patrol in the whole program, headless: "-Warp DEMO" with a recorded input (640 x
# 480). The recording "ALARMA" selects the spy (ESPIA) with a right click, scrolls the view to the
# guard post and runs him along the road through it, which raises the mission's alarm.
# "-PruebaSentidos" prints, after every tick, the patrol's state as each of its soldiers sees it:
#  - the patrol "PATRULLA_RIO" is made by class name when the mission loads, with its sergeant
#    "PATRULLA_RIO_S" and its soldiers "PATRULLA_RIO_0_0" and "PATRULLA_RIO_1_0", from the first
#    tick, and it starts on the first step of its route (state 42, going to a point);
#  - two runs print the same lines and reach the same world checksum;
#  - the game saved at tick 100 (by then the squad, having seen a character of the player's squad
#    come near, pursues), loaded in a fresh program and saved again at once, gives the same bytes (but for one more load counted)
#    and the same world checksum, and the loaded patrol goes on alike; the game saved after the
#    mission's alarm loads to the world it was saved with and saves again at once to the same bytes (but for one more load counted);
#  - saved after tick 202 or 204 and loaded, the game goes on with the same world checksum after
#    every later tick as the game that was not interrupted, and after each saves the same bytes as
#    the game loaded after the alarm, which plays alike: neither plays a recording, and a viewer
#    opened while a recording plays fades its background in (the drama inset of tick 219 does so
#    in the uninterrupted game only), which the viewer's saved drawing flags keep.
# (The door guard does not shout in this recording: he chases the spy instead. The patrol's
# answer to a heard alarm is shown by its tests in code.)
# Nothing may come from the sanitizers on standard error.
#   arranque_patrulla.sh <brandolar2> <demo data folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
cd "$tmp"
final=250
grabado=200
cargados="202 204"
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0

# The recording of arranque_fin_mision.sh up to the alarm: the spy stands at (263, 235) on the
# first screen; after the scroll west and north, (12, 380) points at the house north of the guard
# post, and the way to it runs along the road through the post.
prepara_copia() {
    prepara_copia_demo
    {
        graba_espia_alarma
        printf 'WAIT 400 0\r\n'
    } >"$instalacion/OUTPUT/ALARMA.ROL"
}
patrulla() { grep '^Prueba: sentidos [0-9]* PATRULLA_RIO' "$tmp/out$1"; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling ALARMA.ROL -Prueba $final -PruebaGraba $grabado -PruebaSentidos "$soldados" \
        $([[ $vez == 1 ]] && echo -PruebaGrabaTicks $grabado:$final)
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    patrulla $vez >"$tmp/patrulla$vez.txt"
    for t in $([[ $vez == 1 ]] && seq $grabado $final); do
        cp "$instalacion/OUTPUT/PRUEBA_$t.SAV" "$tmp/alarma_$t.sav" || falla "the game was not saved after tick $t"
    done
done
cmp -s "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" ||
    falla "two runs differ: $(diff "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" | head -5)"
[[ "$(checksum 1 $final)" == "$(checksum 2 $final)" ]] || falla "two runs end on other worlds"

# The squad from the first tick: each soldier belongs to the patrol, which patrols.
for s in ${soldados//,/ }; do
    [[ "$(grep -c "^Prueba: sentidos [0-9]* $s patrulla PATRULLA_RIO " "$tmp/patrulla1.txt")" == $final ]] ||
        falla "$s was not a soldier of PATRULLA_RIO after each of the $final ticks: $(grep " $s " "$tmp/patrulla1.txt" | head -2)"
done
grep -q '^Prueba: sentidos 1 PATRULLA_RIO_S patrulla PATRULLA_RIO estado 42 alerta 0 ' "$tmp/patrulla1.txt" ||
    falla "the patrol is not on its route after its first tick: $(head -1 "$tmp/patrulla1.txt")"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/alarma.sav" || falla "the game was not saved at tick $grabado"

# Saved at tick 100, loaded in a fresh program and saved again at once: the same bytes (but for one more load counted) and the same
# world.
prepara_copia_demo
corre 3 -Warp DEMO -Prueba 150 -PruebaGraba 100 -PruebaSentidos "$soldados"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/patrulla.sav" || falla "the game was not saved at tick 100"
prepara_copia_demo
cp "$tmp/patrulla.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba 150 -PruebaGraba 100 -PruebaSentidos "$soldados"
[[ -n "$(checksum 3 100)" && "$(checksum 4 100)" == "$(checksum 3 100)" ]] ||
    falla "the loaded game has the checksum $(checksum 4 100), not $(checksum 3 100)"
cargada_una_vez "$tmp/patrulla.sav" "$instalacion/OUTPUT/PRUEBA.SAV" ||
    falla "the game loaded and saved again differs by more than one more load from the one saved first ($(stat -c %s "$tmp/patrulla.sav") and $(stat -c %s "$instalacion/OUTPUT/PRUEBA.SAV") bytes): $(cmp -l "$tmp/patrulla.sav" "$instalacion/OUTPUT/PRUEBA.SAV" 2>/dev/null | head -5 | xargs)"
grep -q '^Prueba: sentidos 101 PATRULLA_RIO_S patrulla PATRULLA_RIO estado ' "$tmp/out4" ||
    falla "the loaded game has no squad: $(grep 'PATRULLA_RIO_S' "$tmp/out4" | head -2)"
diff <(patrulla 3 | awk '$3 > 100') <(patrulla 4 | awk '$3 > 100') >/dev/null ||
    falla "the loaded patrol differs after tick 100: $(diff <(patrulla 3 | awk '$3 > 100') <(patrulla 4 | awk '$3 > 100') | head -3)"
# Saved after the mission's alarm and loaded: the world it was saved with, saved again at once to
# the same bytes (but for one more load counted).
prepara_copia_demo
cp "$tmp/alarma.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 5 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaGraba $grabado -PruebaSentidos "$soldados" \
    -PruebaGrabaTicks $grabado:$final
[[ -n "$(checksum 2 $grabado)" && "$(checksum 5 $grabado)" == "$(checksum 2 $grabado)" ]] ||
    falla "the game loaded after the alarm has the checksum $(checksum 5 $grabado), not $(checksum 2 $grabado)"
cargada_una_vez "$tmp/alarma.sav" "$instalacion/OUTPUT/PRUEBA.SAV" ||
    falla "the game loaded after the alarm and saved again differs by more than one more load: $(cmp -l "$tmp/alarma.sav" "$instalacion/OUTPUT/PRUEBA.SAV" 2>/dev/null | head -5 | xargs)"
for n in $(seq $grabado $final); do
    cp "$instalacion/OUTPUT/PRUEBA_$n.SAV" "$tmp/cargada_$n.sav" || falla "the game loaded after the alarm was not saved after tick $n"
done
# Saved after each of the ticks from the alarm on and loaded: the loaded game goes on with the
# world of the game that was not interrupted after every tick to the end, and saves what the game
# loaded after the alarm saves, both loaded once. A footstep that
# starts in tick 202 plays past tick 205: its row of the sound table stays started while it
# plays, and the loaded game, which does not keep the sound, must clear the row at the same tick.
mundos() { grep "^Prueba: tick [0-9]* " "$tmp/out$1" | awk -v t=$2 '$3 >= t' | sort -u -k3,3n; }
for t in $cargados; do
    prepara_copia_demo
    cp "$tmp/alarma_$t.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
    corre carga$t -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaGrabaTicks $t:$final
    [[ "$(mundos carga$t $t | wc -l)" == $((final - t + 1)) ]] ||
        falla "the game loaded at tick $t did not report each tick to $final: $(tail -3 "$tmp/outcarga$t")"
    diff <(mundos 1 $t) <(mundos carga$t $t) >/dev/null ||
        falla "the game loaded at tick $t goes on otherwise: $(diff <(mundos 1 $t) <(mundos carga$t $t) | head -3 | xargs)"
    for n in $(seq $t $final); do
        cmp -s "$tmp/cargada_$n.sav" "$instalacion/OUTPUT/PRUEBA_$n.SAV" ||
            falla "the game loaded at tick $t and saved after tick $n differs from the save of the game loaded after the alarm: $(cmp -l "$tmp/cargada_$n.sav" "$instalacion/OUTPUT/PRUEBA_$n.SAV" 2>&1 | head -5 | xargs)"
    done
done
sin_sanitizer
echo "PASS"
