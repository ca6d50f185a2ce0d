#!/usr/bin/env bash
# The jeep and the otter driven in the whole program, headless: "-Warp DEMO" with a recorded order
# input ("-PruebaOrdenes") whose MOTOR lines drive them as their drivers would, and the places of
# both after every tick ("-PruebaSigue", whose "fst" is the physical state: 1 on land, 5 swimming):
#  - the jeep turns east from where the mission puts it and drives along the first row of houses
#    to (1380, 120), then down to the crossing of the two roads (1530, 430), with the world's
#    run-over control placing its warning zones as it goes;
#  - the otter is ridden south by hand from the grass of the river's north bank: it walks into the
#    river, swims across it and climbs out onto the far bank, changing medium twice (land, water,
#    land), and stands there once let go.
# Twice on a fresh copy of the demo data: the same "sigue" lines and final world checksum in both,
# equal to the stored reference (referencias/atropello_recorrido.txt). The game saved in the
# middle (tick 60, the otter swimming and the jeep on its way) and loaded in a fresh program goes on
# to the same lines and ends on the same world checksum. Nothing may come from the sanitizers on
# standard error. BRDL_REGENERA_REFERENCIAS=1 writes the reference instead of comparing: read it
# before committing.
#   arranque_atropello.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=240
grabado=60
seguidos=Jeep,Nutria

# The drives; the loaded game is given those still to come after its tick (the otter's ride, held
# tick by tick, goes on in it from its own line).
ordenes() {
    cat <<'FIN' | awk -v desde="$1" '/^#/ || $1 > desde || $3 == "Nutria"' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The jeep along the houses, then down to the crossing of the roads.
1 MOTOR Jeep 1380 120 5.7
150 MOTOR Jeep 1530 430 5.7
# The otter ridden south across the river for 110 ticks at 3 a tick, then let go.
1 MOTOR Nutria ADELANTE 110 3
FIN
}
sigue() { grep '^Prueba: sigue ' "$tmp/out$1"; }

for vez in 1 2; do
    prepara_copia_demo
    ordenes -1
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos"
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { sigue "$vez"; linea "$vez" "$ticks"; } >"$tmp/atropello$vez.txt"
done
cmp -s "$tmp/atropello1.txt" "$tmp/atropello2.txt" ||
    falla "two runs differ: $(diff "$tmp/atropello1.txt" "$tmp/atropello2.txt" | head -5)"
compara_texto "$tmp/atropello1.txt" "$referencias/atropello_recorrido.txt" "the run"

# "<x> <y> <z> <state>" of a bicho at a tick.
en() { grep "^Prueba: sigue $2 $1 " "$tmp/atropello1.txt" | awk '{print $5, $6, $7, $11}'; }
cumple() { en "$1" "$2" | awk '{x = $1; y = $2; z = $3; f = $4; exit !('"$3"')}'; }

# 1. The jeep: at the end of the houses, then at the crossing, where it stands.
cumple Jeep 148 'x > 1370 && x < 1390 && y > 112 && y < 128' || falla "the jeep is not at (1380, 120): $(en Jeep 148)"
cumple Jeep "$ticks" '(x - 1530) ^ 2 + (y - 430) ^ 2 < 400' || falla "the jeep is not at the crossing: $(en Jeep "$ticks")"

# 2. The otter: its physical states in order, one line a change (land, water, land), in the water
# at the river's surface, and at the end on the far bank.
medios=$(grep '^Prueba: sigue [0-9]* Nutria ' "$tmp/atropello1.txt" | awk '{print $11}' | uniq | xargs)
[[ "$medios" == "1 5 1" ]] || falla "the otter's media are '$medios', not land, water, land (1 5 1)"
grep '^Prueba: sigue [0-9]* Nutria ' "$tmp/atropello1.txt" | awk '$11 == 5 && $7 != -45 {exit 1}' ||
    falla "the otter swims off the river's surface"
cumple Nutria "$ticks" 'f == 1 && y > 1400 && z == 0' || falla "the otter is not on the far bank: $(en Nutria "$ticks")"

# 3. Saved at tick 60 and loaded in a fresh program: the same lines after it, the same world.
prepara_copia_demo
ordenes -1
corre 3 -Warp DEMO -Prueba "$ticks" -PruebaGraba "$grabado" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/atropello.sav" || falla "the game was not saved at tick $grabado"
prepara_copia_demo
cp "$tmp/atropello.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
ordenes "$grabado"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos"
[[ -n "$(checksum 3 "$ticks")" && "$(checksum 4 "$ticks")" == "$(checksum 3 "$ticks")" ]] ||
    falla "the game loaded at tick $grabado ends on $(checksum 4 "$ticks"), not $(checksum 3 "$ticks")"
despues() { sigue "$1" | awk '$3 > '"$grabado"; }
diff <(despues 3) <(despues 4) >/dev/null ||
    falla "the loaded game goes on otherwise: $(diff <(despues 3) <(despues 4) | head -3)"
diff <(despues 1) <(despues 3) >/dev/null || falla "the run that saved differs from the first one"

sin_sanitizer
echo "1 passed, 0 failed"
