#!/usr/bin/env bash
# The sniper on the building and the rifleman at the bridge in the whole program, headless, on the
# hard difficulty (the profiles file says 2; Guardia3 and the dog are there too): "-Warp DEMO" with
# a recorded order input (the thief runs over the bridge and south-west to the grass west of the
# road, in front of the sniper and away from Guardia3's round; the spy then walks east along the
# river's north bank), to tick 900. The soldiers fire their own weapons, each shot making the
# shooter's noise "DISP" and "PING" where it strikes:
#  - the sniper on the building's roof, in his special stance since his script started, aims at
#    the thief (activity 25, state 17) and fires at him 125 ticks after he took aim: the sniper
#    rifle's hit takes the thief's whole health on the next tick;
#  - the rifleman at the bridge's south end, not in combat yet, glimpses the spy across the river
#    and attacks him at once (activity 1): he turns to him, warns him (state 7) while his head icon
#    counts the aiming time down from 19 to 0, then fires at him (state 5), and his shot takes the
#    spy's whole health;
#  - two runs print the same soldiers' states, noises and the squad members' health after every
#    tick, equal to the stored reference (referencias/francotirador_armas.txt), and reach the same
#    world checksum;
#  - a frame of tick 340 shows the icon, at 10, over the rifleman's head (francotirador_aviso.bmp.gz).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: read the text and look at the picture before committing.
#   arranque_francotirador.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=900
soldados=FusileroPuente,Francotirador,Guardia3
prepara_copia() {
    prepara_copia_demo
    # The profiles file with no profile and the hard difficulty (2): the magic "0REP", the next id,
    # the difficulty and the profile count, 32-bit little-endian words.
    printf '0REP\001\000\000\000\002\000\000\000\000\000\000\000' >"$instalacion/OUTPUT/PERFILES.DAT"
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The thief runs over the bridge and south-west, in front of the sniper, away from Guardia3's round.
10 ORDEN RATERO V_VETE_A_PUNTO 1050 1620 CORRIENDO
# The spy walks east along the river's north bank, into the rifleman's view.
100 ORDEN ESPIA V_VETE_A_PUNTO 1680 760
FIN
}
# Each soldier's state, activity and target, the soldiers' activity state and head icon, the
# noises and voices they made, and the squad members' health, after every tick.
registro() {
    grep -E '^Prueba: (sentidos|fases|ruido|voz|vida) ' "$tmp/out$1" |
        awk '$2 == "fases" { print $1, $2, $3, $4, "fase", $10, "icono", $20; next }
             $2 != "sentidos" { print; next }
             { for (i = 5; i <= NF; i++) if ($i == "estado" || $i == "actividad" || $i == "objetivo") s = s " " $i " " $(i + 1);
               print $1, $2, $3, $4 s; s = "" }'
}

for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$soldados" \
        -PruebaFases "$soldados" -PruebaVida ESPIA,RATERO
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { registro "$vez"; linea "$vez" "$ticks"; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
r="$tmp/registro1.txt"

# The rifleman attacks the spy at once (no watching first), warns him while his icon counts 19 to
# 0, and only then fires.
[[ -z "$(awk '$2 == "sentidos" && $4 == "FusileroPuente" && $8 == 33' "$r")" ]] ||
    falla "the rifleman watched the spy as a suspect instead of attacking him"
aviso=$(awk '$2 == "fases" && $4 == "FusileroPuente" && $6 == 7 { print $3; exit }' "$r")
[[ -n "$aviso" ]] || falla "the rifleman never warned"
grep -q "^Prueba: sentidos $aviso FusileroPuente estado 2 actividad 1 objetivo ESPIA\$" "$r" ||
    falla "the rifleman's warning at tick $aviso was not his firearm attack on the spy"
# (The spotted sign, icon 21, may still show on the warning's first tick.)
iconos=$(awk '$2 == "fases" && $4 == "FusileroPuente" && $6 == 7 && $8 <= 20 { print $8 }' "$r" | uniq | tr '\n' ' ')
[[ "$iconos" == "19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0 " ]] ||
    falla "the warning icon did not count 19 to 0: $iconos"
primero=$(awk '$2 == "ruido" && $4 == "FusileroPuente" && $5 == "DISP" { print $3; exit }' "$r")
[[ -n "$primero" && "$primero" -gt "$aviso" ]] || falla "the rifleman did not fire at the spy after his warning"
grep -q "^Prueba: sentidos $primero FusileroPuente estado 2 actividad 1 objetivo ESPIA\$" "$r" ||
    falla "the rifleman's first shot was not at the spy"
grep -q "^Prueba: vida $((primero + 1)) ESPIA 0\$" "$r" || falla "the rifleman's shot did not take the spy's health"
[[ -z "$(awk -v p="$primero" '$2 == "fases" && $4 == "FusileroPuente" && $3 > p && $6 == 7' "$r")" ]] ||
    falla "the rifleman, in combat since his first shot, warned again"

# The sniper aims at the thief (he enters state 17 of activity 25) and fires 125 ticks later; his
# one shot takes the thief's health.
apunta=$(awk '$2 == "fases" && $4 == "Francotirador" && $6 == 17 { print $3; exit }' "$r")
[[ -n "$apunta" ]] || falla "the sniper never took aim (activity 25, state 17)"
grep -q "^Prueba: sentidos $apunta Francotirador estado 2 actividad 25 objetivo RATERO\$" "$r" ||
    falla "the sniper's aim at tick $apunta was not at the thief"
mapfile -t tiros < <(awk '$2 == "ruido" && $4 == "Francotirador" && $5 == "DISP" { print $3 }' "$r")
[[ ${#tiros[@]} -eq 1 ]] || falla "the sniper fired ${#tiros[@]} times, not once"
[[ $((tiros[0] - apunta)) -eq 125 ]] || falla "the shot came $((tiros[0] - apunta)) ticks after taking aim, not 125"
grep -q "^Prueba: vida $((tiros[0] + 1)) RATERO 0\$" "$r" || falla "the sniper's shot did not take the thief's health"
compara_texto "$r" "$referencias/francotirador_armas.txt" "the run"

# The warning's head icon in a frame: the same run to tick 340 (the icon at 10), with a recording
# (640 x 480) played into the main viewer that scrolls the mission's first view (the bridge) a
# little (held key 2, the up arrow) so that the rifleman's head shows: above it the number picture
# of 10, two tall bars. The frame is equal to the stored picture (francotirador_aviso.bmp.gz).
marco=340
prepara_copia
printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 5 0\r\nWAIT 12 2\r\nWAIT 1000 0\r\n' \
    >"$instalacion/OUTPUT/AVISO.ROL"
# Only the spy walks: a played mission whose squad member has fallen (the thief, shot by the
# sniper) ends before the warning.
grep -v RATERO "$instalacion/OUTPUT/ORDENES.TXT" >"$instalacion/OUTPUT/AVISO.TXT"
corre 3 -Warp DEMO -Rolling AVISO.ROL -Prueba "$marco" -PruebaOrdenes 'OUTPUT\AVISO.TXT' \
    -PruebaFases FusileroPuente
grep -q "^Prueba: fases $marco FusileroPuente estado 2 actividad 1 fase 7 .* icono 10 " "$tmp/out3" ||
    falla "the rifleman's icon at tick $marco is not 10: $(grep "^Prueba: fases $marco " "$tmp/out3")"
cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/aviso.bmp" || falla "no frame of tick $marco"
compara_marco "$tmp/aviso.bmp" "$referencias/francotirador_aviso.bmp.gz" "the frame of tick $marco"
sin_sanitizer
echo "PASS"
