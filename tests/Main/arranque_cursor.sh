#!/usr/bin/env bash
# The context cursor in the whole program, headless: "-Warp DEMO" with a recorded input (640 x 480)
# played into it, one run for each character: the commando selected (key 1) or the spy (key 5),
# with the context key (space) held and the pointer moved, so that the backpack panel's current
# action is the context action; after tick 30 (the commando) or 60 (the spy), "-PruebaCursor" prints what
# the context action offers the selected character at screen points of the first view over the
# meadow north of the river: the bush south of the squad, the barrel west of it, the safe, the
# radio and the switch on the meadow, a first-aid kit by the spy, the thief, the river patrol's
# soldiers on the bank from behind, the deep river and open ground. Then, with the context key
# held, a click on the open ground east of the squad sends the commando there ("V_VETE_A_PUNTO"),
# and "-PruebaSigue" follows him walking to it.
# Each run twice on a fresh copy of the demo data: the "cursor" and "sigue" lines and the final
# world checksum alike in both, and both characters' lines equal to the stored reference
# (referencias/cursor_recorrido.txt). The offered cursors and orders are the context action's
# rules for what the running game's bichos publish: over the deep river the commando swims and the
# spy, who cannot, is offered a walk; over open ground a walk; over the thief, a squad member, the
# plain cursor (a click there selects him); the bush, the barrel, the safe, the radio, the switch,
# the first-aid kit and the patrol's soldiers are drawn there but no rule takes them for these
# characters ("(no)").
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_cursor.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=300
# The screen points: the bush, the barrel's foot, the safe, the radio, the switch, the first-aid
# kit, the thief, the patrol on the bank, the deep river, open ground east of the squad.
puntos="190:156 30:238 170:180 210:180 290:190 330:270 250:190 50:150 90:150 330:130 600:330"
# One run for each character: the commando selected at frame 10 (key 1) and looked at after tick
# 30, the spy selected at frame 50 (key 5), once his entrance allows it, and looked at after tick
# 60; each with the context key (space) held from then on and the pointer moved, then a click on
# the open ground 40 frames later (the commando) or 120 (the spy, once he stands up).
destino_x=600
destino_y=330
prepara_copia() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT %s 0\r\n' "$2"
        printf 'KYDN %s 0 0\r\nKYUP %s 0 0\r\nWAIT 3 0\r\nKYDN 32 0 0\r\nWAIT 2 0\r\n' "$1" "$1"
        printf 'MMOV 320 300 0\r\nWAIT 2 0\r\nMMOV 322 300 0\r\nWAIT %s 0\r\n' "$3"
        printf 'MMOV %s %s 0\r\nWAIT 2 0\r\nBOT1 %s %s 0\r\nB1RE %s %s 0\r\nWAIT 2 0\r\n' \
            $destino_x $destino_y $destino_x $destino_y $destino_x $destino_y
        printf 'KYUP 32 0 0\r\nWAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/CURSOR.ROL"
}

for quien in COMANDO:49:10:30:40 ESPIA:53:50:60:120; do
    IFS=: read -r nombre tecla espera tick clic <<<"$quien"
    lista=""
    for p in $puntos; do lista+="$tick:$p,"; done
    for vez in 1 2; do
        prepara_copia "$tecla" "$espera" "$clic"
        corre "$nombre$vez" -Warp DEMO -Rolling CURSOR.ROL -Prueba "$ticks" -PruebaCursor "${lista%,}" \
            -PruebaSigue "$nombre"
        [[ -n "$(checksum "$nombre$vez" "$ticks")" ]] ||
            falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$nombre$vez")"
        { grep -E '^Prueba: (cursor|sigue) ' "$tmp/out$nombre$vez"; linea "$nombre$vez" "$ticks"; } >"$tmp/$nombre$vez.txt"
    done
    cmp -s "$tmp/${nombre}1.txt" "$tmp/${nombre}2.txt" ||
        falla "two runs differ: $(diff "$tmp/${nombre}1.txt" "$tmp/${nombre}2.txt" | head -5)"
done
cat "$tmp/COMANDO1.txt" "$tmp/ESPIA1.txt" >"$tmp/cursor1.txt"

# What each character is offered, checked on the lines: "<target> <cursor> <order>" at a point.
ofrece() { grep "^Prueba: cursor $1 $2 $3 $4 " "$tmp/cursor1.txt" | awk '{print $8, $14, $17}'; }
# The deep river: the commando swims (cursor 27 "Nadar", "V_NADA_A_PUNTO"); the spy, who cannot
# swim, is offered the plain cursor and a walk to the point, which his route search refuses.
[[ "$(ofrece 30 330 130 COMANDO)" == "- 27 V_NADA_A_PUNTO" ]] ||
    falla "the commando over the deep river: $(ofrece 30 330 130 COMANDO)"
[[ "$(ofrece 60 330 130 ESPIA)" == "- 1 V_VETE_A_PUNTO" ]] || falla "the spy over the deep river: $(ofrece 60 330 130 ESPIA)"
for t in 30:COMANDO 60:ESPIA; do
    tick=${t%%:*} quien=${t#*:}
    [[ "$(ofrece "$tick" 600 330 "$quien")" == "- 1 V_VETE_A_PUNTO" ]] ||
        falla "$quien over open ground: $(ofrece "$tick" 600 330 "$quien")"
done
# The commando walks to the clicked ground and stops there.
for t in 30:COMANDO; do
    tick=${t%%:*} quien=${t#*:}
    ultimo=$(grep "^Prueba: sigue $ticks $quien " "$tmp/cursor1.txt" | awk '{print $5, $6}')
    destino=$(grep "^Prueba: cursor $tick $destino_x $destino_y $quien " "$tmp/cursor1.txt" | awk '{print $10, $11}')
    awk -v a="$ultimo" -v b="$destino" 'BEGIN { split(a, p, " "); split(b, q, " ");
        exit !((p[1] - q[1]) ^ 2 + (p[2] - q[2]) ^ 2 < 30 ^ 2) }' ||
        falla "$quien did not walk to the clicked ground: at $ultimo, sent to $destino"
done
compara_texto "$tmp/cursor1.txt" "$referencias/cursor_recorrido.txt" "the run"
sin_sanitizer
