#!/usr/bin/env bash
# The context cursor in the whole program, headless: "-Warp DEMO" with a recorded input (640 x 480)
# and a recorded order input ("-PruebaOrdenes") played into it. The context key (space) is held
# from the first frames (bit 256 of the recording's "WAIT" lines), so that the selected
# character's backpack panel takes the context action as its current one and the views' picks keep
# what that action takes. "-PruebaCursor" prints, after the ticks it is given, what the context
# action offers the selected character at screen points ("-PruebaPanel" shows the panel's current
# action 3), and "-PruebaSigue" follows the spy and the commando:
#  - tick 30, the commando selected (key 1), and tick 60, the spy selected in the same recording
#    (key 5), over the first view (view 0, seen from above) of the meadow north of the river:
#    the bush south of the squad and the barrel west of it (hiding places: "Esconde" and the order
#    to hide), the safe, the radio, the switch, a first-aid kit, the thief (a squad member), the
#    river patrol's rifleman on the bank, seen from behind as he walks west (the sergeant ahead
#    of him is off the view's west edge), the deep river (the commando swims; the spy, who cannot,
#    is offered a walk) and open ground (a walk);
#  - the view scrolled over the building with the arrow keys: at tick 130 the spy, and at tick 218
#    the commando (key 1 brings the view to him; it is scrolled there again), over the access of
#    the building's ladder, the upper floor's window on the east facade and the one by the
#    drainpipe (the spy, who has no way out of a window, is offered neither; the commando is not
#    offered the first, which is left only from its facade, and is offered the jump out of the
#    second onto the drainpipe), and a point just inside the east wall south of them:
#    this view looks straight down, so no wall shows a face to point at and the pick there is the
#    roof (a walk onto it), never a facade to climb;
#  - the third camera view (Control and the right arrow twice), which looks at the building at
#    45 degrees from the meadow, so that its north facade turns its face to the viewer: at tick 232 the
#    commando, over that facade's wall and over the roof in front of it (the facade, 300 high,
#    rises over the roof drawn 40 high), is offered to climb it (his crampons climb its stone), and
#    over the ground a walk; then the spy (key 5: the view comes to him, and is scrolled up until
#    the building shows again), who cannot climb, is offered a walk at tick 276 over the same
#    facade; the view turned on to the first one (the cycle has three views) before the rest;
#  - the commando, ordered to, walks to the bridge sentry's post and breaks his neck from behind;
#    the spy selected again (the view comes back to him) and the view scrolled down until the
#    post shows: at tick 327 (the spy) and 344 (the commando, key 1 again) the points are the dead
#    sentry, the barrel, the deep river east of the bridge and open ground;
#  - the spy selected again (key 5), a click on the barrel sends the order to hide there: he walks
#    to it and hides, and from then on the context action offers him the way out.
# Twice on a fresh copy of the demo data: the "cursor", "panel" and "sigue" lines and the final
# world checksum alike in both and equal to the stored reference (referencias/cursor_recorrido.txt).
# The offered cursors and orders are the context action's rules for what the running game's bichos
# publish. Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1
# writes the reference instead of comparing: read it before committing.
#   arranque_cursor.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=585
# The first view's points: the bush, the barrel, the safe, the radio, the switch, the first-aid
# kit, the thief, the patrol's rifleman on the bank, the deep river, open ground east of the squad.
primeros="190:130 30:240 170:180 210:160 290:180 330:280 250:215 77:110 330:83 600:366"
# Over the building: the access of its ladder (the ladder itself has no picture to point at), the
# window on the east facade, the window by the drainpipe, and the roof just inside the east wall
# south of them (seen straight from above, the climbable walls are edges with nothing to pick).
edificio="248:300 328:263 328:313 337:330"
# The building seen at 45 degrees, with the commando: its north facade's wall, the facade over the
# roof, the ground north of it; with the spy, the facade's wall and the facade over the roof.
inclinada="250:270 180:200 250:400"
inclinada_espia="510:140 470:100"
# The view scrolled down: the dead sentry, the barrel, the deep river east of the bridge, open
# ground.
segundos="488:382 67:41 506:90 600:234"
# The barrel in the scrolled view, clicked with the spy selected.
barril_x=67
barril_y=41
# Frames of scrolling: back over the building with the commando, and south from the spy.
derecha2=21
arriba2=51
abajo=14
lista=""
for p in $primeros; do lista+="30:$p,60:$p,"; done
for p in $edificio; do lista+="130:$p,218:$p,"; done
for p in $inclinada; do lista+="232:$p,"; done
for p in $inclinada_espia; do lista+="276:$p,"; done
for p in $segundos; do lista+="327:$p,344:$p,"; done
lista+="395:600:234,565:600:234"

prepara_copia() {
    prepara_copia_demo
    printf '%s\r\n' '# The commando walks to the road north of the bridge sentry, then breaks his neck from behind.' \
        '1 ORDEN COMANDO V_VETE_A_PUNTO 1650 470' '150 ORDEN COMANDO V_ROMPE_CUELLO CentinelaPuente' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 10 0\r\n'
        # The commando, the context key held, the pointer moved.
        printf 'KYDN 49 0 0\r\nKYUP 49 0 0\r\nWAIT 3 0\r\nMMOV 320 300 0\r\nWAIT 2 256\r\nMMOV 322 300 256\r\nWAIT 33 256\r\n'
        # The spy.
        printf 'KYDN 53 0 256\r\nKYUP 53 0 256\r\nWAIT 2 256\r\nMMOV 320 300 256\r\nWAIT 14 256\r\n'
        # The view scrolled over the building (18 the up and right arrows, 2 up): the spy there;
        # then the commando (key 1), on his way to the sentry: the view comes to him, and is
        # scrolled again over the building.
        printf 'WAIT 30 274\r\nWAIT 24 258\r\nWAIT 15 256\r\nKYDN 49 0 256\r\nKYUP 49 0 256\r\nWAIT 2 256\r\n'
        printf 'MMOV 322 300 256\r\nWAIT %s 274\r\nWAIT %s 258\r\nWAIT 15 256\r\n' "$derecha2" "$arriba2"
        # The camera view after next (32 Control held, the context key still held: twice the next
        # view), the commando over the building's north facade; the spy (key 5), the view scrolled
        # up over the building; the view turned on to the first one again.
        printf 'WAIT 2 288\r\nKYDN 39 0 288\r\nKYUP 39 0 288\r\nWAIT 2 288\r\nKYDN 39 0 288\r\nKYUP 39 0 288\r\n'
        printf 'WAIT 2 288\r\nWAIT 12 256\r\n'
        printf 'KYDN 53 0 256\r\nKYUP 53 0 256\r\nWAIT 2 256\r\nMMOV 320 300 256\r\nWAIT 8 256\r\nWAIT 20 258\r\nWAIT 10 256\r\n'
        printf 'WAIT 2 288\r\nKYDN 39 0 288\r\nKYUP 39 0 288\r\nWAIT 2 288\r\nWAIT 3 256\r\n'
        # The spy again (key 5): the view comes back to him; scrolled down (12 the down and left
        # arrows, then 4 down) until the bridge sentry's post shows; the commando, then the spy again.
        printf 'KYDN 53 0 256\r\nKYUP 53 0 256\r\nWAIT 2 256\r\nMMOV 320 300 256\r\nWAIT 2 268\r\nWAIT %s 260\r\nWAIT 25 256\r\n' "$abajo"
        printf 'KYDN 49 0 256\r\nKYUP 49 0 256\r\nWAIT 2 256\r\nMMOV 322 300 256\r\nWAIT 15 256\r\n'
        printf 'KYDN 53 0 256\r\nKYUP 53 0 256\r\nWAIT 2 256\r\nMMOV 320 300 256\r\nWAIT 5 256\r\n'
        # A click on the barrel.
        printf 'MMOV %s %s 256\r\nWAIT 2 256\r\nBOT1 %s %s 256\r\nB1RE %s %s 256\r\nWAIT 2 256\r\n' \
            $barril_x $barril_y $barril_x $barril_y $barril_x $barril_y
        printf 'MMOV 600 234 256\r\nWAIT 600 256\r\n'
    } >"$instalacion/OUTPUT/CURSOR.ROL"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling CURSOR.ROL -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
        -PruebaCursor "$lista" -PruebaPanel -PruebaSigue ESPIA,COMANDO
    [[ -n "$(checksum $vez "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep -E '^Prueba: (cursor|panel|sigue) ' "$tmp/out$vez"; linea $vez "$ticks"; } >"$tmp/cursor$vez.txt"
done
cmp -s "$tmp/cursor1.txt" "$tmp/cursor2.txt" ||
    falla "two runs differ: $(diff "$tmp/cursor1.txt" "$tmp/cursor2.txt" | head -5)"

# What a character is offered at a point of a tick: "<target> <cursor> <order>".
ofrece() { grep "^Prueba: cursor $1 $2 $3 $4 " "$tmp/cursor1.txt" | awk '{print $8, $14, $17}'; }
espera() { [[ "$(ofrece "$1" "$2" "$3" "$4")" == "$5" ]] || falla "$6: $(ofrece "$1" "$2" "$3" "$4"), not $5"; }
# The panel's current action is the context action (3) while the context key is held.
grep -q '^Prueba: panel [0-9]* COMANDO accion 3 ' "$tmp/cursor1.txt" ||
    falla "the commando's panel never took the context action: $(grep '^Prueba: panel' "$tmp/cursor1.txt")"
grep -q '^Prueba: panel [0-9]* ESPIA accion 3 ' "$tmp/cursor1.txt" ||
    falla "the spy's panel never took the context action: $(grep '^Prueba: panel' "$tmp/cursor1.txt")"
for t in 30:COMANDO 60:ESPIA; do
    tick=${t%%:*} quien=${t#*:}
    espera "$tick" 190 130 "$quien" "Arbusto 113 V_ESCONDETE" "$quien over the bush"
    espera "$tick" 30 240 "$quien" "Barril 113 V_ESCONDETE" "$quien over the barrel"
    espera "$tick" 600 366 "$quien" "- 1 V_VETE_A_PUNTO" "$quien over open ground"
done
espera 30 330 83 COMANDO "- 27 V_NADA_A_PUNTO" "the commando over the deep river"
espera 60 330 83 ESPIA "- 1 V_VETE_A_PUNTO" "the spy over the deep river"
espera 30 330 280 COMANDO "Botiquin2 16 V_COGE_BICHO" "the commando over the first-aid kit"
espera 60 330 280 ESPIA "Botiquin2 16 V_COGE_BICHO" "the spy over the first-aid kit"
espera 218 328 263 COMANDO "VentanaMirador(no) 1 V_VETE_A_PUNTO" "the commando over the window on the facade"
espera 218 328 313 COMANDO "VentanaCanalon 74 V_SALTA_POR_VENTANA_A_CANALON" "the commando over the window by the drainpipe"
espera 130 328 313 ESPIA "VentanaCanalon(no) 1 V_VETE_A_PUNTO" "the spy over the window by the drainpipe"
espera 218 337 330 COMANDO "- 1 V_VETE_A_PUNTO" "the commando over the roof by the climbable wall"
# Seen at 45 degrees, the north facade is offered to the commando's climb, not to the spy.
espera 232 250 270 COMANDO "- 26 V_TREPA_PARED" "the commando over the north facade's wall"
espera 232 180 200 COMANDO "- 26 V_TREPA_PARED" "the commando over the north facade above the roof"
espera 232 250 400 COMANDO "- 1 V_VETE_A_PUNTO" "the commando over the ground north of the building"
espera 276 510 140 ESPIA "- 1 V_VETE_A_PUNTO" "the spy over the north facade's wall"
espera 218 248 300 COMANDO "ED_EscalaEdificio 71 V_USA_ACCESO_A_ESCALA" "the commando over the access of the building's ladder"
# Hidden in the barrel, the spy is offered the way out.
[[ "$(ofrece 565 600 234 ESPIA | awk '{print $3}')" == V_SAL_DEL_ESCONDITE_CON_ANGULO ]] ||
    falla "the spy is not hidden at the end: $(ofrece 565 600 234 ESPIA)"
ultimo=$(grep "^Prueba: sigue $ticks ESPIA " "$tmp/cursor1.txt" | awk '{print $5, $6}')
awk -v a="$ultimo" 'BEGIN { split(a, p, " "); exit !((p[1] - 1180) ^ 2 + (p[2] - 900) ^ 2 < 40 ^ 2) }' ||
    falla "the spy is not at the barrel: at $ultimo"
compara_texto "$tmp/cursor1.txt" "$referencias/cursor_recorrido.txt" "the run"
sin_sanitizer
