#!/usr/bin/env bash
# The run-over warning and the otter's crossing in the whole program, headless: "-Warp DEMO" with a
# recorded order input ("-PruebaOrdenes") whose MOTOR lines drive the jeep and the otter as their
# drivers would, the places of both and of the guard at the guard post after every tick
# ("-PruebaSigue", whose "fst" is the physical state: 1 on land, 5 swimming) and the guard's
# state ("-PruebaSentidos": 8 on his round, 14 going to a point):
#  - the jeep turns east from where the mission puts it and drives along the first row of houses
#    to (1380, 120), down to the crossing of the two roads (1530, 430), then west along the
#    east-west road, at 4 a tick, at the guard walking his round along its southern edge; the
#    world's run-over control warns him from the jeep's front zone with the point to run to, his
#    own behaviour runs him there (state 14), the jeep passes him without running him over (4 a
#    tick is too slow for that) and he goes back to his round (state 8);
#  - the otter is ridden south by hand from the grass of the river's north bank: it walks into the
#    river, swims across it and climbs out onto the far bank, changing medium twice (land, water,
#    land), and stands there once let go;
#  - the squad crouches where the mission puts it, out of the sight of the bridge sentry, who steps
#    aside from the jeep at the crossing: no shot is fired and the guard keeps to his round until
#    the jeep comes.
# Twice on a fresh copy of the demo data: the same lines and final world checksum in both, equal to
# the stored reference (referencias/atropello_recorrido.txt). The game saved just after the warning
# (tick 360, the guard running aside) and loaded in a fresh program goes on to the same lines and
# ends on the same world checksum. Nothing may come from the sanitizers on standard error.
# BRDL_REGENERA_REFERENCIAS=1 writes the reference instead of comparing: read it before
# committing.
#   arranque_atropello.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=500
grabado=360
seguidos=Jeep,Nutria,Guardia1

# The drives; the loaded game is given those still to come after its tick, and a ride by hand
# still held then (it is held tick by tick from its own line).
ordenes() {
    cat <<'FIN' | awk -v desde="$1" '/^#/ || $1 > desde || ($4 == "ADELANTE" && $1 + $5 > desde)' |
# The squad crouches where it stands: the bridge sentry, stepping aside from the jeep by the roads'
# crossing, looks their way, and would see them standing and shoot (the shots would bring the guard
# off his round before the jeep comes).
1 ORDEN ESPIA V_AGACHATE
1 ORDEN COMANDO V_AGACHATE
1 ORDEN RATERO V_AGACHATE
# The jeep along the houses, down to the crossing of the roads, then west along the road past the
# guard post at 4 a tick.
1 MOTOR Jeep 1380 120 5.7
150 MOTOR Jeep 1530 430 5.7
230 MOTOR Jeep 1300 470 4
300 MOTOR Jeep 600 470 4
# The otter ridden south across the river for 110 ticks at 3 a tick, then let go.
1 MOTOR Nutria ADELANTE 110 3
FIN
        sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
}
sigue() { grep -E '^Prueba: (sigue|sentidos) ' "$tmp/out$1"; }

for vez in 1 2; do
    prepara_copia_demo
    ordenes -1
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos" -PruebaSentidos Guardia1
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { sigue "$vez"; linea "$vez" "$ticks"; } >"$tmp/atropello$vez.txt"
done
cmp -s "$tmp/atropello1.txt" "$tmp/atropello2.txt" ||
    falla "two runs differ: $(diff "$tmp/atropello1.txt" "$tmp/atropello2.txt" | head -5)"
compara_texto "$tmp/atropello1.txt" "$referencias/atropello_recorrido.txt" "the run"

# "<x> <y> <z> <state>" of a bicho at a tick.
en() { grep "^Prueba: sigue $2 $1 " "$tmp/atropello1.txt" | awk '{print $5, $6, $7, $11}'; }
cumple() { en "$1" "$2" | awk '{x = $1; y = $2; z = $3; f = $4; exit !('"$3"')}'; }

# 1. The jeep: at the end of the houses, at the crossing, then at the end of its drive west.
cumple Jeep 148 'x > 1370 && x < 1390 && y > 112 && y < 128' || falla "the jeep is not at (1380, 120): $(en Jeep 148)"
cumple Jeep 228 '(x - 1530) ^ 2 + (y - 430) ^ 2 < 400' || falla "the jeep is not at the crossing: $(en Jeep 228)"
cumple Jeep "$ticks" 'x < 610 && y > 460 && y < 480' || falla "the jeep did not drive west past the guard: $(en Jeep "$ticks")"

# 2. The guard: on his round (8), warned as the jeep comes (14) while it is still east of him,
# aside from its way (at least 30 from its line) when it passes him, and back on his round (8).
estados=$(grep '^Prueba: sentidos [0-9]* Guardia1 ' "$tmp/atropello1.txt" | awk '{print $3, $18}' | uniq -f1)
[[ "$(echo "$estados" | awk '{print $2}' | xargs)" == "8 14 8" ]] ||
    falla "the guard's states are not his round, the run aside and his round again (8 14 8): $(echo "$estados" | xargs)"
aviso=$(echo "$estados" | awk '$2 == 14 {print $1}')
paso=$(paste <(grep '^Prueba: sigue [0-9]* Jeep ' "$tmp/atropello1.txt") <(grep '^Prueba: sigue [0-9]* Guardia1 ' "$tmp/atropello1.txt") |
    awk '$3 > 300 && $5 < $16 {print $3; exit}')
[[ -n "$paso" ]] && (( aviso < paso )) || falla "the guard was warned at tick $aviso, not before the jeep passed him (tick $paso)"
read -r jy gy < <(echo "$(en Jeep "$paso" | awk '{print $2}') $(en Guardia1 "$paso" | awk '{print $2}')")
awk -v a="$jy" -v b="$gy" 'BEGIN { exit !(b - a >= 30) }' || falla "the guard is not aside when the jeep passes: jeep at y $jy, guard at y $gy"
grep '^Prueba: sigue [0-9]* Guardia1 ' "$tmp/atropello1.txt" | awk '$11 != 1 {exit 1}' || falla "the guard was knocked off his feet"

# 3. The otter: its physical states in order, one line a change (land, water, land), in the water
# at the river's surface, and at the end on the far bank.
medios=$(grep '^Prueba: sigue [0-9]* Nutria ' "$tmp/atropello1.txt" | awk '{print $11}' | uniq | xargs)
[[ "$medios" == "1 5 1" ]] || falla "the otter's media are '$medios', not land, water, land (1 5 1)"
grep '^Prueba: sigue [0-9]* Nutria ' "$tmp/atropello1.txt" | awk '$11 == 5 && $7 != -45 {exit 1}' ||
    falla "the otter swims off the river's surface"
cumple Nutria "$ticks" 'f == 1 && y > 1400 && z == 0' || falla "the otter is not on the far bank: $(en Nutria "$ticks")"

# 4. Saved at tick 360 and loaded in a fresh program: the same lines after it, the same world.
prepara_copia_demo
ordenes -1
corre 3 -Warp DEMO -Prueba "$ticks" -PruebaGraba "$grabado" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos" -PruebaSentidos Guardia1
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/atropello.sav" || falla "the game was not saved at tick $grabado"
prepara_copia_demo
cp "$tmp/atropello.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
ordenes "$grabado"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos" -PruebaSentidos Guardia1
[[ -n "$(checksum 3 "$ticks")" && "$(checksum 4 "$ticks")" == "$(checksum 3 "$ticks")" ]] ||
    falla "the game loaded at tick $grabado ends on $(checksum 4 "$ticks"), not $(checksum 3 "$ticks")"
despues() { sigue "$1" | awk '$3 > '"$grabado"; }
diff <(despues 3) <(despues 4) >/dev/null ||
    falla "the loaded game goes on otherwise: $(diff <(despues 3) <(despues 4) | head -3)"
diff <(despues 1) <(despues 3) >/dev/null || falla "the run that saved differs from the first one"

sin_sanitizer
echo "1 passed, 0 failed"
