#!/usr/bin/env bash
# The sniper on the building and the rifleman at the bridge in the whole program, headless, on the
# hard difficulty (the profiles file says 2; Guardia3 and the dog are there too): "-Warp DEMO" with
# a recorded order input (the thief crosses the bridge and walks south down the road, the spy then
# walks east along the river's north bank) and "-PruebaArmas" (its timer aims for 20 ticks and
# fires for one), to tick 900:
#  - the rifleman at the bridge's south end, not in combat yet, glimpses the spy across the river
#    and attacks him at once (activity 1): he turns to him, warns him (state 7) while his head icon
#    counts the aiming time down from 19 to 0, then fires at him through the handler (state 5);
#  - the sniper on the building's roof, in his special stance since his script started, aims at
#    the thief on the road (activity 25, state 17) and fires at him 125 ticks after he took aim and
#    every 125 ticks after each shot;
#  - two runs print the same handler calls and the same soldiers' states after every tick, equal
#    to the stored reference (referencias/francotirador_armas.txt), and reach the same world
#    checksum;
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
# The thief crosses the bridge behind the rifleman's back and walks south down the road.
100 ORDEN RATERO V_VETE_A_PUNTO 1400 1600
# The spy walks east along the river's north bank, into the rifleman's view.
100 ORDEN ESPIA V_VETE_A_PUNTO 1680 760
FIN
    printf '# Aim for 20 ticks, fire for one, then rest.\r\nTEMPORIZADOR 1:20 3:1\r\n' >"$instalacion/OUTPUT/ARMAS.TXT"
}
# The handler's calls; each soldier's state, activity and target, and the soldiers' activity state
# and head icon, after every tick.
registro() {
    grep -E '^Prueba: (armas|sentidos|fases) ' "$tmp/out$1" |
        awk '$2 == "armas" { print; next }
             $2 == "fases" { print $1, $2, $3, $4, "fase", $10, "icono", $20; next }
             { for (i = 5; i <= NF; i++) if ($i == "estado" || $i == "actividad" || $i == "objetivo") s = s " " $i " " $(i + 1);
               print $1, $2, $3, $4 s; s = "" }'
}

for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaArmas 'OUTPUT\ARMAS.TXT' \
        -PruebaSentidos "$soldados" -PruebaFases "$soldados"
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
primero=$(awk '$4 == "DisparaABicho" && $5 == "FusileroPuente" { print $3; exit }' "$r")
[[ -n "$primero" && "$primero" -gt "$aviso" ]] || falla "the rifleman did not fire at the spy after his warning"
grep -q "^Prueba: armas $primero DisparaABicho FusileroPuente ESPIA " "$r" || falla "the rifleman's first shot was not at the spy"
[[ -z "$(awk -v p="$primero" '$2 == "fases" && $4 == "FusileroPuente" && $3 > p && $6 == 7' "$r")" ]] ||
    falla "the rifleman, in combat since his first shot, warned again"

# The sniper aims at the thief (he enters state 17 of activity 25, the handler writes it when his
# timer steps) and pulls the trigger (his timer starts) 125 ticks later; the next time 125 ticks
# after that; each later time 125 ticks after he found his shooter done with the shot before (the
# tick after the handler's timer went back to idle). Every shot goes to the thief.
apunta=$(awk '$4 == "actividad" && $5 == "Francotirador" && $6 == 25 && $8 == 17 { print $3; exit }' "$r")
[[ -n "$apunta" ]] || falla "the sniper never took aim (activity 25, state 17)"
grep -q "^Prueba: sentidos $apunta Francotirador estado 2 actividad 25 objetivo RATERO\$" "$r" ||
    falla "the sniper's aim at tick $apunta was not at the thief"
mapfile -t tiros < <(awk '$4 == "IniciaTemporizador" && $5 == "Francotirador" { print $3 }' "$r")
mapfile -t fines < <(awk '$4 == "fase" && $5 == "Francotirador" && $6 == 0 { print $3 }' "$r")
[[ ${#tiros[@]} -ge 3 && ${#fines[@]} -ge 2 ]] || falla "the sniper fired ${#tiros[@]} times, not 3 or more"
[[ $((tiros[0] - apunta)) -eq 125 ]] || falla "the first shot came $((tiros[0] - apunta)) ticks after taking aim, not 125"
[[ $((tiros[1] - tiros[0])) -eq 125 ]] || falla "the second shot came $((tiros[1] - tiros[0])) ticks after the first, not 125"
for ((i = 2; i < ${#tiros[@]}; i++)); do
    [[ $((tiros[i] - fines[i - 1] - 1)) -eq 125 ]] ||
        falla "shot $((i + 1)) came $((tiros[i] - fines[i - 1] - 1)) ticks after the shooter was done, not 125"
done
[[ "$(grep -c '^Prueba: armas [0-9]* DisparaABicho Francotirador RATERO ' "$r")" -eq ${#tiros[@]} ]] ||
    falla "not every shot of the sniper went to the thief"
grep -q '^Prueba: armas [0-9]* Dispara[A-Za-z]* Francotirador [^R]' "$r" && falla "the sniper fired at someone else"
compara_texto "$r" "$referencias/francotirador_armas.txt" "the run"

# The warning's head icon in a frame: the same run to tick 340 (the icon at 10), with a recording
# (640 x 480) played into the main viewer that scrolls the mission's first view (the bridge) a
# little (held key 2, the up arrow) so that the rifleman's head shows: above it the number picture
# of 10, two tall bars. The frame is equal to the stored picture (francotirador_aviso.bmp.gz).
marco=340
prepara_copia
printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 5 0\r\nWAIT 12 2\r\nWAIT 1000 0\r\n' \
    >"$instalacion/OUTPUT/AVISO.ROL"
corre 3 -Warp DEMO -Rolling AVISO.ROL -Prueba "$marco" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
    -PruebaArmas 'OUTPUT\ARMAS.TXT' -PruebaFases FusileroPuente
grep -q "^Prueba: fases $marco FusileroPuente estado 2 actividad 1 fase 7 .* icono 10 " "$tmp/out3" ||
    falla "the rifleman's icon at tick $marco is not 10: $(grep "^Prueba: fases $marco " "$tmp/out3")"
cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/aviso.bmp" || falla "no frame of tick $marco"
compara_marco "$tmp/aviso.bmp" "$referencias/francotirador_aviso.bmp.gz" "the frame of tick $marco"
sin_sanitizer
echo "PASS"
