#!/usr/bin/env bash
# The soldiers' own weapons in the whole program, headless: "-Warp DEMO" with a recorded order
# input (the spy walks up in front of the bridge sentry, the thief in front of the door guard's
# round), to tick 390. The soldiers carry the weapons their uniforms give (the riflemen a rifle),
# and a soldier who sees a squad member attacks him with it (activity 1), his shots paced by the
# firing timer and made by his weapon slot's shot object:
#  - each shot makes the shooter's noise "DISP" and, at the one it hits, "PING", both heard as the
#    shooter's; it is made while the shooter attacks with his firearm;
#  - a rifle's hit takes the whole health of the one it strikes: the bridge sentry's first shot,
#    at the spy, leaves him at 0 on the tick after it; the first guard's first shot, at the thief,
#    does the same to him; the sentry then fires at the others he sees;
#  - two runs print the same soldiers' states, noises and squad members' health after every tick,
#    equal to the stored reference (referencias/disparo_armas.txt), and reach the same world
#    checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_disparo.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

soldados=CentinelaPuente,Guardia1,Centinela,PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0
prepara_copia() {
    prepara_copia_demo
    printf '# The spy walks north to stand in front of the bridge sentry, the thief north-west to the road\r\n# in front of the door guard'"'"'s round.\r\n100 ORDEN ESPIA V_VETE_A_PUNTO 1450 600\r\n100 ORDEN RATERO V_VETE_A_PUNTO 1150 520\r\n' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
}
# Each soldier's state, activity and target (a patrol soldier: its patrol's state, its own and its
# order's kind), the noises and voices the soldiers made, and the squad members' health, after
# every tick.
registro() {
    grep -E '^Prueba: (sentidos|ruido|voz|vida) ' "$tmp/out$1" |
        awk '$2 != "sentidos" { print; next }
             { for (i = 5; i <= NF; i++) if ($i == "estado" || $i == "actividad" || $i == "objetivo" || $i == "soldado" || $i == "orden") s = s " " $i " " $(i + 1);
               print $1, $2, $3, $4 s; s = "" }'
}

for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba 390 -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$soldados" \
        -PruebaVida ESPIA,RATERO,COMANDO
    [[ -n "$(checksum "$vez" 390)" ]] || falla "run $vez did not reach tick 390: $(tail -5 "$tmp/out$vez")"
    { registro "$vez"; linea "$vez" 390; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
r="$tmp/registro1.txt"
grep -q '^Prueba: vida 1 ESPIA 100$' "$r" && grep -q '^Prueba: vida 1 RATERO 100$' "$r" ||
    falla "the spy and the thief did not start with their whole health"
# Every shot leaves while its shooter attacks with his firearm, and hits.
[[ -n "$(awk '$2 == "ruido" && $5 == "DISP"' "$r")" ]] || falla "no soldier fired"
while read -r tick quien; do
    grep -q "^Prueba: sentidos $tick $quien .*actividad 1 " "$r" || falla "$quien fired at tick $tick outside the firearm attack"
    grep -q "^Prueba: ruido $tick $quien PING\$" "$r" || falla "the shot of $quien at tick $tick made no PING where it went"
done < <(awk '$2 == "ruido" && $5 == "DISP" { print $3, $4 }' "$r")
# The bridge sentry's first shot goes to the spy and the first guard's to the thief, and each takes
# its target's whole health on the next tick; no one else shoots either.
for tiro in CentinelaPuente:ESPIA Guardia1:RATERO; do
    quien=${tiro%:*} blanco=${tiro#*:}
    disparo=$(awk -v q="$quien" '$2 == "ruido" && $4 == q && $5 == "DISP" { print $3; exit }' "$r")
    [[ -n "$disparo" ]] || falla "$quien never fired"
    grep -q "^Prueba: sentidos $disparo $quien .*actividad 1 objetivo $blanco\$" "$r" ||
        falla "the first shot of $quien, at tick $disparo, was not at $blanco"
    grep -q "^Prueba: vida $((disparo + 1)) $blanco 0\$" "$r" || falla "the shot at tick $disparo did not take the health of $blanco"
    [[ "$(awk -v b="$blanco" '$2 == "vida" && $4 == b' "$r" | wc -l)" -eq 2 ]] ||
        falla "the health of $blanco changed more than once"
done
compara_texto "$r" "$referencias/disparo_armas.txt" "the run"
sin_sanitizer
echo "PASS"
