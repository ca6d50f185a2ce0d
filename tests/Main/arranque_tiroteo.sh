#!/usr/bin/env bash
# Soldiers' shots from end to end in the whole program, headless: "-Warp DEMO" with a recorded order
# input (the spy walks up in front of the bridge sentry, the thief in front of the door guard's
# round), to tick 300, printing after every tick where the squad stands ("-PruebaSigue"), its
# health ("-PruebaVida"), and the soldiers' senses and the noises and voices they made
# ("-PruebaSentidos"):
#  - the bridge sentry's first shot goes to the spy, and is heard as his "DISP" and "PING"; the
#    spy's health drops from 100 to 0 on the next tick, and he stays where he fell;
#  - the shot is heard: on the next tick the river patrol's sergeant, resting in his scenic pose,
#    takes a new stimulus and shouts the alarm;
#  - two runs print the same lines, equal to the stored reference (referencias/tiroteo.txt), and
#    reach the same world checksum;
#  - the game saved after tick 200 (between the sentry's shots: the spy down, the sentry about to
#    fire at the commando, who falls on tick 216, and the first guard at the thief), loaded in a
#    fresh program, prints the same lines after it and ends on the same checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_tiroteo.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=300
grabado=200
soldados=CentinelaPuente,Guardia1,PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0
escuadra=ESPIA,RATERO,COMANDO
prepara_copia() {
    prepara_copia_demo
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The spy walks north to stand in front of the bridge sentry, the thief north-west to the road in
# front of the door guard's round.
100 ORDEN ESPIA V_VETE_A_PUNTO 1450 600
100 ORDEN RATERO V_VETE_A_PUNTO 1150 520
FIN
}
opciones=(-PruebaSigue "$escuadra" -PruebaVida "$escuadra" -PruebaSentidos "$soldados")
# The lines after every tick: the squad's places and health, each soldier's stimulus, state,
# activity and target (a patrol soldier: his patrol's state, alert and stimulus), the noises and
# voices.
registro() {
    grep -E '^Prueba: (sigue|vida|sentidos|ruido|voz) ' "$tmp/out$1" |
        awk '$2 != "sentidos" { print; next }
             { for (i = 5; i <= NF; i++) if ($i == "frente" || $i == "estado" || $i == "actividad" || $i == "objetivo" || $i == "alerta" || $i == "estimulo") s = s " " $i " " $(i + 1);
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
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/tiroteo.sav" || falla "the game was not saved after tick $grabado"
r="$tmp/registro1.txt"

# The sentry's first shot: at the spy, heard, and the spy's health gone on the next tick.
disparo=$(awk '$2 == "ruido" && $4 == "CentinelaPuente" && $5 == "DISP" { print $3; exit }' "$r")
[[ -n "$disparo" ]] || falla "the bridge sentry never fired"
grep -q "^Prueba: sentidos $disparo CentinelaPuente .*actividad 1 objetivo ESPIA\$" "$r" ||
    falla "the sentry's first shot, at tick $disparo, was not at the spy"
grep -q "^Prueba: ruido $disparo CentinelaPuente PING\$" "$r" || falla "the shot at tick $disparo made no PING"
[[ "$(awk '$2 == "vida" && $4 == "ESPIA" { printf "%d:%d ", $3, $5 }' "$r")" == "1:100 $((disparo + 1)):0 " ]] ||
    falla "the spy's health did not go from 100 to 0 on the tick after the shot at $disparo"
sitio() { awk -v t="$1" '$2 == "sigue" && $3 == t && $4 == "ESPIA" { print $5, $6 }' "$r"; }
[[ "$(sitio $((disparo + 1)))" == "$(sitio "$ticks")" ]] || falla "the spy moved after he fell"
# The shot is heard: the sergeant's patrol, calm until then, takes a new stimulus on the next tick,
# and he shouts.
estimulo() { awk -v t="$1" '$2 == "sentidos" && $3 == t && $4 == "PATRULLA_RIO_S" { for (i = 5; i < NF; i++) if ($i == "alerta" || $i == "estimulo") printf "%s %s ", $i, $(i + 1) }' "$r"; }
[[ "$(estimulo "$disparo")" == "alerta 0 "* && "$(estimulo "$disparo")" != "$(estimulo $((disparo + 1)))" ]] ||
    falla "the sergeant did not hear the shot at tick $disparo: $(estimulo "$disparo")/ $(estimulo $((disparo + 1)))"
grep -q "^Prueba: voz $((disparo + 1)) PATRULLA_RIO_S " "$r" || falla "the sergeant did not shout after the shot"
compara_texto "$r" "$referencias/tiroteo.txt" "the run"

# Saved between the sentry's shots and loaded in a fresh program: the same lines after it, and the
# same end.
prepara_copia
cp "$tmp/tiroteo.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 3 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba "$ticks" "${opciones[@]}"
{ registro 3; linea 3 "$ticks"; } | awk -v g="$grabado" '$3 > g' >"$tmp/cargada.txt"
awk -v g="$grabado" '$3 > g' "$r" >"$tmp/seguida.txt"
[[ -s "$tmp/seguida.txt" ]] || falla "nothing after tick $grabado"
cmp -s "$tmp/seguida.txt" "$tmp/cargada.txt" ||
    falla "the loaded game goes on otherwise: $(diff "$tmp/seguida.txt" "$tmp/cargada.txt" | head -5)"
sin_sanitizer
echo "PASS"
