#!/usr/bin/env bash
# A soldier's machine-gun burst and its bullet impacts from end to end in the whole program,
# headless: "-Warp DEMO" with a recorded order input (the spy crosses the bridge, walks south down
# the road and in at the building's door, whose transfer takes him into the interior, where the
# sentry `Centinela` holds the ground floor with the machine gun), to tick 520, printing after
# every tick where the spy and the sentry stand ("-PruebaSigue"), their health ("-PruebaVida"), the
# world's bullet impacts ("-PruebaImpactos") and the sentry's and the door guard's senses and the
# noises they made ("-PruebaSentidos"):
#  - the sentry sees the spy come in and fires at him (activity 1): his burst of seven shots sweeps
#    across the spy and leaves an impact of the enemy's class (1) a tick at its point of the sweep,
#    each armed, striking on the walk after it appeared and staying in the world for its ticks;
#    the last shot's point lies off the interior's floor, where a shot leaves none, so the burst
#    leaves six;
#  - the spy's health drops as the impacts by him strike, to 0 before the burst ends, and he stays
#    where he fell;
#  - two runs print the same lines, equal to the stored reference (referencias/rafaga.txt), and
#    reach the same world checksum;
#  - the game saved in the middle of the burst (impacts armed and struck, shots still to come),
#    loaded in a fresh program, prints the same lines after it and ends on the same checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_rafaga.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=520
grabado=462
prepara_copia() {
    prepara_copia_demo
    # The profiles file with no profile and the easy difficulty (0): the magic "0REP", the next id,
    # the difficulty and the profile count, 32-bit little-endian words.
    printf '0REP\001\000\000\000\000\000\000\000\000\000\000\000' >"$instalacion/OUTPUT/PERFILES.DAT"
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# Over the bridge and down the road, then in at the building's door, in front of the sentry.
1 ORDEN ESPIA V_VETE_A_PUNTO 1400 1600
290 ORDEN ESPIA V_VETE_A_PUNTO 1835 1765
FIN
}
opciones=(-PruebaSigue ESPIA,Centinela -PruebaVida ESPIA,Centinela -PruebaImpactos -PruebaSentidos Centinela,Guardia1)
# The lines after every tick: places and health, the impacts, each soldier's stimulus, alert,
# state, activity and target, the noises and voices.
registro() {
    grep -E '^Prueba: (sigue|vida|impactos?|sentidos|ruido|voz) ' "$tmp/out$1" |
        awk '$2 != "sentidos" { print; next }
             { for (i = 5; i <= NF; i++) if ($i == "frente" || $i == "estado" || $i == "actividad" || $i == "objetivo" || $i == "alerta") s = s " " $i " " $(i + 1);
               print $1, $2, $3, $4 s; s = "" }'
}

for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaGraba "$grabado" "${opciones[@]}"
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { registro "$vez"; linea "$vez" "$ticks"; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/rafaga.sav" || falla "the game was not saved after tick $grabado"
r="$tmp/registro1.txt"

# The burst: the impacts of the sentry's class, one more a tick, each struck on the tick after it
# appeared.
primero=$(awk '$2 == "impacto" && $8 == "Centinela" { print $3; exit }' "$r")
[[ -n "$primero" ]] || falla "the sentry left no impact"
grep -q "^Prueba: sentidos $((primero - 1)) Centinela .*actividad 1 objetivo ESPIA\$" "$r" ||
    falla "the sentry was not firing at the spy when his first impact appeared at tick $primero"
cuenta() { awk -v t="$1" '$2 == "impacto" && $3 == t && $8 == "Centinela" && $6 == 1' "$r" | wc -l; }
for n in 1 2 3 4 5 6; do
    [[ "$(cuenta $((primero + n - 1)))" == "$n" ]] ||
        falla "tick $((primero + n - 1)) of the burst holds $(cuenta $((primero + n - 1))) impacts, not $n"
done
[[ "$(cuenta $((primero + 6)))" == 6 && "$(cuenta $((primero + 8)))" == 6 ]] ||
    falla "the burst's last shot left an impact, or one came after the burst"
golpes() { awk -v t="$1" '$2 == "impacto" && $3 == t { printf "%s%s", $17, $19 }' "$r"; }
[[ "$(golpes $((primero + 1)))" == "1201" ]] ||
    falla "on the burst's second tick the impacts are (struck, count) $(golpes $((primero + 1))), not 12 01"
# The spy's health: down to 0 within the burst, from the impacts that strike by him.
vidas=$(awk '$2 == "vida" && $4 == "ESPIA" { printf "%d:%d ", $3, $5 }' "$r")
caida=$(awk '$2 == "vida" && $4 == "ESPIA" && $5 == 0 { print $3; exit }' "$r")
[[ -n "$caida" && "$caida" -gt "$primero" && "$caida" -lt $((primero + 8)) && "$vidas" == "1:100 "* ]] ||
    falla "the spy's health did not go from 100 to 0 during the burst from tick $primero: $vidas"
sitio() { awk -v t="$1" '$2 == "sigue" && $3 == t && $4 == "ESPIA" { print $5, $6, $9 }' "$r"; }
[[ "$(sitio "$caida")" == "$(sitio "$ticks")" ]] || falla "the spy moved after he fell"
(( grabado > primero && grabado < primero + 6 )) || falla "the save at $grabado is not in the middle of the burst"
compara_texto "$r" "$referencias/rafaga.txt" "the run"

# Saved in the middle of the burst and loaded in a fresh program: the same lines after it, and the
# same end.
prepara_copia
cp "$tmp/rafaga.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 3 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba "$ticks" "${opciones[@]}"
{ registro 3; linea 3 "$ticks"; } | awk -v g="$grabado" '$3 > g' >"$tmp/cargada.txt"
awk -v g="$grabado" '$3 > g' "$r" >"$tmp/seguida.txt"
[[ -s "$tmp/seguida.txt" ]] || falla "nothing after tick $grabado"
cmp -s "$tmp/seguida.txt" "$tmp/cargada.txt" ||
    falla "the loaded game goes on otherwise: $(diff "$tmp/seguida.txt" "$tmp/cargada.txt" | head -5)"
sin_sanitizer
echo "PASS"
