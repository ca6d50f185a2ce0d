#!/usr/bin/env bash
# The jeep runs a soldier over in the whole program and the commando throws the body into the
# river, headless: "-Warp DEMO" with a recorded order input ("-PruebaOrdenes": MOTOR lines drive
# the jeep as its driver would, ORDEN lines the commando), the places after every tick
# ("-PruebaSigue") and the bridge sentry's state ("-PruebaSentidos": 8 at his post, 14 going to a
# point, 4 fallen dead):
#  - the jeep drives along the first row of houses, down to the crossing of the roads and on south
#    along the road's eastern edge at 5.7 a tick, at the bridge sentry by it; warned from the jeep's
#    front zone, he runs aside (state 14), too little and too late: the jeep, fast enough to run a
#    character over, knocks him down and he lies dead (state 4), one German fewer alive;
#  - the commando walks from where the mission puts him to the body, takes it up, carries it
#    east to the river's north bank (out of every soldier's sight) and throws it into the deep
#    water, where it lies dead on the surface.
# Twice on a fresh copy of the demo data: the same lines and final world checksum in both, equal to
# the stored reference (referencias/derribo_recorrido.txt). Nothing may come from the sanitizers
# on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the reference instead of comparing: read it
# before committing.
#   arranque_derribo.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=700
seguidos=Jeep,CentinelaPuente,COMANDO

ordenes() {
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The jeep along the houses, down to the crossing of the roads, then south along the road's
# eastern edge past the bridge sentry's post.
1 MOTOR Jeep 1380 120 5.7
150 MOTOR Jeep 1530 430 5.7
230 MOTOR Jeep 1600 480 5.7
250 MOTOR Jeep 1600 800 5.7
# The commando takes up the body and throws it into the river from its north bank east of the
# bridge.
330 ORDEN COMANDO V_COGE_CADAVER CentinelaPuente
480 ORDEN COMANDO V_TIRA_MUERTO_A_POS 1980 920
FIN
}
lineas() { grep -E '^Prueba: (sigue|sentidos) ' "$tmp/out$1"; }

# The Germans alive when the mission starts.
prepara_copia_demo
corre 0 -Warp DEMO -Prueba 1
alemanes_inicio=$(grep '^Prueba: lista todos_los_alemanes vivos ' "$tmp/out0" | awk '{print $5}')
[[ -n "$alemanes_inicio" ]] || falla "the mission lists no Germans at its start"

for vez in 1 2; do
    prepara_copia_demo
    ordenes
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos" \
        -PruebaSentidos CentinelaPuente
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { lineas "$vez"; linea "$vez" "$ticks"; } >"$tmp/derribo$vez.txt"
done
cmp -s "$tmp/derribo1.txt" "$tmp/derribo2.txt" ||
    falla "two runs differ: $(diff "$tmp/derribo1.txt" "$tmp/derribo2.txt" | head -5)"
compara_texto "$tmp/derribo1.txt" "$referencias/derribo_recorrido.txt" "the run"

# "<x> <y> <z> <state>" of a bicho at a tick.
en() { grep "^Prueba: sigue $2 $1 " "$tmp/derribo1.txt" | awk '{print $5, $6, $7, $11}'; }
cumple() { en "$1" "$2" | awk '{x = $1; y = $2; z = $3; f = $4; exit !('"$3"')}'; }
# Whether the awk condition holds at some tick, with the fields of two bichos: x, y, z, f (state)
# of the first and u, v, w of the second.
alguna() {
    paste <(grep "^Prueba: sigue [0-9]* $1 " "$tmp/derribo1.txt") <(grep "^Prueba: sigue [0-9]* $2 " "$tmp/derribo1.txt") |
        awk '{x = $5; y = $6; z = $7; f = $11; u = $16; v = $17; w = $18; if ('"$3"') h = 1} END {exit !h}'
}

# 1. The sentry: at his post (8), warned (14), then fallen dead (4) as the jeep passes him, and
# lying dead to the end.
estados=$(grep '^Prueba: sentidos [0-9]* CentinelaPuente ' "$tmp/derribo1.txt" | awk '{print $3, $18}' | uniq -f1)
[[ "$(echo "$estados" | awk '{print $2}' | tail -1)" == 4 ]] || falla "the sentry does not lie dead: $(echo "$estados" | xargs)"
echo "$estados" | awk '$2 == 14 {h = 1} END {exit !h}' || falla "the sentry was never warned: $(echo "$estados" | xargs)"
muerte=$(echo "$estados" | awk '$2 == 4 {print $1; exit}')
(( muerte < 330 )) || falla "the sentry fell at tick $muerte, not as the jeep passed"
alguna Jeep CentinelaPuente '(x - u) ^ 2 + (y - v) ^ 2 < 52 ^ 2' || falla "the jeep never reached the sentry"
alemanes_fin=$(grep '^Prueba: lista todos_los_alemanes vivos ' "$tmp/out1" | tail -1 | awk '{print $5}')
[[ "$alemanes_fin" == $((alemanes_inicio - 1)) ]] ||
    falla "the Germans alive went from $alemanes_inicio to $alemanes_fin, not one fewer"

# 2. The body: carried (it goes where the commando goes while he carries, state 27), then in the
# river's deep water at its surface.
alguna COMANDO CentinelaPuente 'f == 27 && x == u && y == v && x > 1700' ||
    falla "the commando never carried the sentry's body: $(en CentinelaPuente "$ticks")"
cumple CentinelaPuente "$ticks" 'x > 1950 && y > 900 && z < -40' ||
    falla "the body is not in the river: $(en CentinelaPuente "$ticks")"
cumple COMANDO "$ticks" 'f == 1' || falla "the commando still carries something at the end: $(en COMANDO "$ticks")"

sin_sanitizer
echo "1 passed, 0 failed"
