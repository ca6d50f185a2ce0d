#!/usr/bin/env bash
# The calm rifleman and the sniper on the road east and the rock plateau, in the whole program,
# headless: "-Warp DEMO" with a recorded order input (the spy, then the thief, walk north past the
# bridge sentry's back and east along the road) and "-PruebaArmas" (its timer aims for 20 ticks and
# fires for one), to tick 1300:
#  - the calm rifleman, who may not leave his place, sees the spy coming along the road and fires
#    at him from where he stands (activity 12), through the handler;
#  - the sniper, in his special stance since his script started (the long weapon, weapon kind 8),
#    aims at the thief standing on the road below the plateau (activity 25, state 17) and fires at
#    him 125 ticks after he took aim and every 125 ticks after each shot;
#  - two runs print the same handler calls (with the shooters' activities and states) and the same
#    soldiers' states after every tick, equal to the stored reference
#    (referencias/francotirador_armas.txt), and reach the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_francotirador.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
referencias="$(realpath "$3")"
cd "$tmp"

ticks=1300
soldados=FusileroTranquilo,TiradorMeseta,CentinelaPuente
prepara_copia() {
    prepara_copia_demo
    {
        printf '# The spy walks north by the road, behind the bridge sentry, then east along the road.\r\n'
        printf '100 ORDEN ESPIA V_VETE_A_PUNTO 1450 430\r\n'
        printf '330 ORDEN ESPIA V_VETE_A_PUNTO 2150 440\r\n'
        printf '# The thief follows him, to a spot of the road under the sniper.\r\n'
        printf '140 ORDEN RATERO V_VETE_A_PUNTO 1440 420\r\n'
        printf '420 ORDEN RATERO V_VETE_A_PUNTO 2320 440\r\n'
    } >"$instalacion/OUTPUT/ORDENES.TXT"
    printf '# Aim for 20 ticks, fire for one, then rest.\r\nTEMPORIZADOR 1:20 3:1\r\n' >"$instalacion/OUTPUT/ARMAS.TXT"
}
registro() {
    grep -E '^Prueba: (armas|sentidos) ' "$tmp/out$1" |
        awk '$2 == "armas" { print; next }
             { for (i = 5; i <= NF; i++) if ($i == "estado" || $i == "actividad" || $i == "objetivo") s = s " " $i " " $(i + 1);
               print $1, $2, $3, $4 s; s = "" }'
}

for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaArmas 'OUTPUT\ARMAS.TXT' \
        -PruebaSentidos "$soldados" -PruebaSigue ESPIA,RATERO
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { registro "$vez"; linea "$vez" "$ticks"; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
r="$tmp/registro1.txt"

# The calm rifleman fires at the spy from where he stands.
grep -q '^Prueba: armas [0-9]* DisparaABicho FusileroTranquilo ESPIA ' "$r" || falla "the calm rifleman never fired at the spy"
while read -r tick; do
    grep -q "^Prueba: sentidos $tick FusileroTranquilo estado 2 actividad 12 " "$r" ||
        falla "the calm rifleman fired at tick $tick outside the attack from where he stands"
done < <(awk '$4 == "DisparaABicho" && $5 == "FusileroTranquilo" { print $3 }' "$r")

# The sniper aims at the thief and fires 125 ticks after taking aim, then every 125 ticks.
apunta=$(awk '$4 == "actividad" && $5 == "TiradorMeseta" && $6 == 25 && $8 == 17 { print $3; exit }' "$r")
[[ -n "$apunta" ]] || falla "the sniper never took aim (activity 25, state 17)"
mapfile -t tiros < <(awk '($4 == "DisparaABicho" || $4 == "DisparaAPosicion") && $5 == "TiradorMeseta" { print $3 }' "$r")
[[ ${#tiros[@]} -ge 3 ]] || falla "the sniper fired ${#tiros[@]} times, not 3 or more"
grep -q "^Prueba: armas ${tiros[0]} Dispara[A-Za-z]* TiradorMeseta RATERO \|^Prueba: armas ${tiros[0]} DisparaAPosicion TiradorMeseta " "$r" ||
    falla "the sniper's first shot was not at the thief"
[[ $((tiros[0] - apunta)) -eq 125 ]] || falla "the first shot came $((tiros[0] - apunta)) ticks after taking aim, not 125"
for ((i = 1; i < ${#tiros[@]}; i++)); do
    [[ $((tiros[i] - tiros[i - 1])) -eq 125 ]] ||
        falla "shot $i came $((tiros[i] - tiros[i - 1])) ticks after the one before, not 125"
done
compara_texto "$r" "$referencias/francotirador_armas.txt" "the run"
sin_sanitizer
echo "PASS"
