#!/usr/bin/env bash
# Clicks of the context cursor in the whole program, headless: "-Warp DEMO" with a recorded input
# (640 x 480) whose clicks the selected character's context action turns into orders, beside a
# recorded order input ("-PruebaOrdenes") that only brings the characters where the clicks find
# their targets. The context key (space) is held from the first frames (bit 256 of the
# recording's "WAIT" lines), so that the backpack panel takes the context action as its current
# one. "-PruebaCursor" prints what the click will send, just before it, and "-PruebaSigue" follows
# the characters and the body:
#  - "cuerpo": the spy selected (key 5), a click on the barrel sends the order to hide there: he
#    walks to it and hides; the commando, selected again (key 1) and ordered to, breaks the bridge
#    sentry's neck; the view is scrolled south (held down arrow) until the post shows; a click on
#    the dead sentry sends the order to carry the body: he takes it up (he carries a body, and
#    the body is where he is);
#  - "escala": the commando, ordered to, goes up the pole's cable in through the upper window of
#    the exterior's copy of the building; a click on the ladder's access point on the ground
#    floor below sends the order to use it: he walks down the stairs and across the west room to
#    it and gets onto the ladder;
#  - "ventana": the commando, come in through the upper window as in "escala", is offered, with
#    the context key held, the jumps of the upper floor's two windows that have a way down outside
#    (onto the drainpipe, and out of the window he came in by); then, the key let go, the examine
#    button of his backpack panel makes the examine action his panel's current one ("-PruebaPanel"),
#    and a click on the window he came in by sends the order to look through it: he walks to the
#    window and leans out of it (his panel then imposes the window's action, 59);
#  - "fachada": the commando, with no order, the view turned to the third camera view (Control and
#    the right arrow twice), which looks at the building at 45 degrees, and scrolled up until the
#    building shows; a click on its north facade's wall sends the order to climb it: he walks
#    round the river by the bridge to the foot of the wall and climbs onto the facade.
# Each twice on a fresh copy of the demo data: the "cursor", "sigue" and "panel" lines and the
# final world checksums alike in both and equal to the stored reference (referencias/cursor_clics.txt).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_cursor_clics.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=900
# The barrel on the first view, the dead sentry in the view scrolled south, and the ladder's access
# point with the view following the commando onto the building's upper floor.
muerto_x=458 muerto_y=400 clic_muerto=300
barril_x=30 barril_y=240 clic_barril=60
acceso_x=257 acceso_y=222 clic_acceso=600
# The examine button of the backpack panel (bottom edge of a 640 x 480 screen), and the upper
# floor's windows by the drainpipe and by the cable, in the view that follows the commando there.
examinar_x=406 examinar_y=458 clic_examinar=560
canalon_x=348 canalon_y=230 cable_x=320 cable_y=255 mira_ventanas=555 clic_mirar=568
# The building's north facade in the view at 45 degrees.
fachada_x=500 fachada_y=232 clic_fachada=70

# A click at (x, y) with the context key held (or with the keys given third), after the pointer
# has rested there.
clic() {
    local t=${3:-256}
    printf 'MMOV %s %s %s\r\nWAIT 2 %s\r\nBOT1 %s %s %s\r\nB1RE %s %s %s\r\nWAIT 2 %s\r\n' \
        "$1" "$2" "$t" "$t" "$1" "$2" "$t" "$1" "$2" "$t" "$t"
}

prepara_copia() {
    prepara_copia_demo
    if [[ $1 == fachada ]]; then
        printf '%s\r\n' '# No order: the click sends him.'
    elif [[ $1 == cuerpo ]]; then
        printf '%s\r\n' '# The commando walks to the road north of the bridge sentry, then breaks his neck from behind.' \
            '1 ORDEN COMANDO V_VETE_A_PUNTO 1650 470' '150 ORDEN COMANDO V_ROMPE_CUELLO CentinelaPuente'
    else
        printf '%s\r\n' '# The commando up the pole, along its cable and in through the upper window.' \
            '1 ORDEN Comando V_USA_POSTE_CON_CABLE PosteCable' \
            '360 ORDEN Comando V_CUELATE_POR_TRANSFER_DESDE_CABLE VentanaCable'
    fi >"$instalacion/OUTPUT/ORDENES.TXT"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 10 0\r\n'
        # The commando, the context key held, the pointer moved.
        printf 'KYDN 49 0 0\r\nKYUP 49 0 0\r\nWAIT 3 0\r\nMMOV 320 300 0\r\nWAIT 2 256\r\nMMOV 322 300 256\r\n'
        if [[ $1 == cuerpo ]]; then
            # The spy (key 5) sent to the barrel on the first view, then the commando again (key
            # 1), until the sentry is down, then the view scrolled south (4 the down arrow).
            printf 'KYDN 53 0 256\r\nKYUP 53 0 256\r\nWAIT %s 256\r\n' $((clic_barril - 2 - 15))
            clic $barril_x $barril_y
            printf 'MMOV 322 300 256\r\nWAIT 5 256\r\nKYDN 49 0 256\r\nKYUP 49 0 256\r\nWAIT 170 256\r\n'
            printf 'WAIT 16 260\r\nWAIT %s 256\r\n' $((clic_muerto - 2 - clic_barril - 2 - 5 - 170 - 16))
            clic $muerto_x $muerto_y
        elif [[ $1 == escala ]]; then
            printf 'WAIT %s 256\r\n' $((clic_acceso - 2 - 17))
            clic $acceso_x $acceso_y
        elif [[ $1 == fachada ]]; then
            # The third camera view (32 Control held: twice the next view), then the view scrolled
            # up (2 the up arrow).
            printf 'WAIT 5 256\r\nWAIT 2 288\r\nKYDN 39 0 288\r\nKYUP 39 0 288\r\nWAIT 2 288\r\n'
            printf 'KYDN 39 0 288\r\nKYUP 39 0 288\r\nWAIT 2 288\r\nWAIT 3 256\r\n'
            printf 'WAIT 20 258\r\nWAIT %s 256\r\n' $((clic_fachada - 2 - 17 - 5 - 2 - 2 - 5 - 20))
            clic $fachada_x $fachada_y
        else
            # The context key let go before the examine button is pressed, so that the panel takes
            # the examine action as its current one.
            printf 'WAIT %s 256\r\nWAIT 2 0\r\n' $((clic_examinar - 2 - 17 - 2))
            clic $examinar_x $examinar_y 0
            printf 'WAIT %s 0\r\n' $((clic_mirar - 2 - clic_examinar - 2))
            clic $cable_x $cable_y 0
            printf 'MMOV 600 100 0\r\nWAIT 2000 0\r\n'
            return
        fi
        printf 'MMOV 600 100 256\r\nWAIT 2000 256\r\n'
    } >"$instalacion/OUTPUT/CLICS.ROL"
}

for caso in cuerpo escala ventana fachada; do
    panel=()
    if [[ $caso == cuerpo ]]; then
        sigue=COMANDO,ESPIA,CentinelaPuente
        puntos="$((clic_muerto - 3)):$muerto_x:$muerto_y,$((clic_barril - 3)):$barril_x:$barril_y"
    elif [[ $caso == escala ]]; then
        sigue=COMANDO
        puntos="$((clic_acceso - 3)):$acceso_x:$acceso_y"
    elif [[ $caso == fachada ]]; then
        sigue=COMANDO
        puntos="$((clic_fachada - 3)):$fachada_x:$fachada_y"
    else
        sigue=COMANDO
        puntos="$mira_ventanas:$canalon_x:$canalon_y,$mira_ventanas:$cable_x:$cable_y"
        panel=(-PruebaPanel)
    fi
    for vez in 1 2; do
        prepara_copia $caso
        corre $caso$vez -Warp DEMO -Rolling CLICS.ROL -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
            -PruebaCursor "$puntos" -PruebaSigue "$sigue" "${panel[@]}"
        [[ -n "$(checksum $caso$vez "$ticks")" ]] ||
            falla "run $caso$vez did not reach tick $ticks: $(tail -5 "$tmp/out$caso$vez")"
        { grep -E '^Prueba: (cursor|sigue|panel) ' "$tmp/out$caso$vez"; linea $caso$vez "$ticks"; } >"$tmp/$caso$vez.txt"
    done
    cmp -s "$tmp/${caso}1.txt" "$tmp/${caso}2.txt" ||
        falla "two runs of $caso differ: $(diff "$tmp/${caso}1.txt" "$tmp/${caso}2.txt" | head -5)"
done

# What a click sends: "<target> <order>"; where a bicho is at a tick: "x y z fst".
ofrece() { grep "^Prueba: cursor $2 $3 $4 " "$tmp/${1}1.txt" | awk '{print $8, $17}'; }
donde() { grep "^Prueba: sigue $2 $3 " "$tmp/${1}1.txt" | awk '{print $5, $6, $7, $11}'; }
espera() {
    [[ "$(ofrece "$1" "$2" "$3" "$4")" == "$5" ]] ||
        falla "$6: $(grep "^Prueba: cursor $2 $3 $4 " "$tmp/${1}1.txt"), not $5"
}
cerca() { awk -v a="$1" -v x="$2" -v y="$3" -v r="$4" 'BEGIN { split(a, p, " "); exit !((p[1] - x) ^ 2 + (p[2] - y) ^ 2 < r ^ 2) }'; }

espera cuerpo $((clic_muerto - 3)) $muerto_x $muerto_y "CentinelaPuente V_COGE_CADAVER" "the commando over the dead sentry"
espera cuerpo $((clic_barril - 3)) $barril_x $barril_y "Barril V_ESCONDETE" "the spy over the barrel"
espera escala $((clic_acceso - 3)) $acceso_x $acceso_y "ED_EscalaEdificio V_USA_ACCESO_A_ESCALA" \
    "the commando over the ladder's access point"
espera ventana $mira_ventanas $canalon_x $canalon_y "VentanaCanalon V_SALTA_POR_VENTANA_A_CANALON" \
    "the commando over the window by the drainpipe"
espera ventana $mira_ventanas $cable_x $cable_y "VentanaCable V_SALTA_POR_VENTANA_CON_IMPULSO" \
    "the commando over the window he came in by"
awk '$2 == "panel" && $3 >= '"$clic_examinar"' && $4 == "COMANDO" && $6 == 22 {hay = 1} END {exit !hay}' "$tmp/ventana1.txt" ||
    falla "the examine button did not make the examine action current: $(grep '^Prueba: panel' "$tmp/ventana1.txt")"
# Looking through the window he came in by: at it, leaning out (his panel imposes the window's action).
awk '$2 == "panel" && $3 > '"$clic_mirar"' && $4 == "COMANDO" && $6 == 59 {hay = 1} END {exit !hay}' "$tmp/ventana1.txt" ||
    falla "the commando does not lean out of the window: $(grep '^Prueba: panel' "$tmp/ventana1.txt")"
cerca "$(donde ventana $ticks COMANDO)" 1880 1664 5 || falla "the commando is not at the window: $(donde ventana $ticks COMANDO)"
# Taken up: the commando carries a body (physical state 27) and the body is where he is.
comando=$(donde cuerpo $ticks COMANDO) centinela=$(donde cuerpo $ticks CentinelaPuente)
[[ "$(awk '{print $4}' <<<"$comando")" == 27 ]] || falla "the commando carries no body at the end: $comando"
cerca "$centinela" "$(awk '{print $1}' <<<"$comando")" "$(awk '{print $2}' <<<"$comando")" 1 ||
    falla "the body is not with the commando at the end: $centinela, the commando at $comando"
# The spy hid in the barrel.
cerca "$(donde cuerpo $ticks ESPIA)" 1180 900 40 || falla "the spy is not at the barrel: $(donde cuerpo $ticks ESPIA)"
# On the ladder (physical state 2) at its foot, come there by the stairs from the upper floor.
[[ "$(donde escala $ticks COMANDO | awk '{print $4}')" == 2 ]] ||
    falla "the commando is not on the ladder at the end: $(donde escala $ticks COMANDO)"
cerca "$(donde escala $ticks COMANDO)" 1838 1700 5 || falla "the commando is not at the ladder: $(donde escala $ticks COMANDO)"
# On the north facade (physical state 37), above the foot of the wall he was sent to.
espera fachada $((clic_fachada - 3)) $fachada_x $fachada_y "- V_TREPA_PARED" "the commando over the north facade"
[[ "$(donde fachada $ticks COMANDO | awk '{print $4}')" == 37 ]] ||
    falla "the commando is not on the facade at the end: $(donde fachada $ticks COMANDO)"
cerca "$(donde fachada $ticks COMANDO)" 1823 1650 20 || falla "the commando is not at the facade: $(donde fachada $ticks COMANDO)"
awk '{exit !($3 > 0)}' <<<"$(donde fachada $ticks COMANDO)" || falla "the commando has not climbed: $(donde fachada $ticks COMANDO)"
cat "$tmp/cuerpo1.txt" "$tmp/escala1.txt" "$tmp/ventana1.txt" "$tmp/fachada1.txt" >"$tmp/clics.txt"
compara_texto "$tmp/clics.txt" "$referencias/cursor_clics.txt" "the runs"
sin_sanitizer
