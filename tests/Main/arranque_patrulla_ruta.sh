#!/usr/bin/env bash
# The demo's river patrol walking its route in the whole program, headless: "-Warp DEMO" with a
# recorded input (640 x 480) and a recorded order input. The recording scrolls the view west along
# the river's north bank, puts the interface in look mode (key O) and, as the squad turns from the
# river to walk on (tick 90), clicks with Control held on the sergeant, which shows his vision cone; the commando is
# ordered at tick 130 to walk over the bridge and west along the river's south bank, where he stops
# at (1122, 1351), across the water from the posing squad. Frames are taken with the screenshot
# key. "-PruebaSentidos" prints the patrol's state after every tick and "-PruebaSigue"
# its soldiers' places. Twice on a fresh copy of the demo data:
#  - the squad's states and places after every tick and the world checksum of the last tick equal
#    the stored reference (referencias/patrulla_ruta.txt), and both runs reach the same;
#  - the route "ORILLA": the sergeant goes to a point (state 42) with his two soldiers following in
#    two rows, one behind the other; waits (43), faces the river (44), goes on (42) and links to
#    the route "CORRO" (50), goes to its point (42) and leads the squad into the scenic pose (76,
#    77);
#  - in its pose it catches sight of the commando across the river, far off: it turns suspicious
#    (state 7, stimulus 46), and when the suspicion's 50 ticks run out it raises its alarm (state 4) and
#    turns alert (which sets its soldiers' alert flag, whose cone colours the vision tests show;
#    here the alarm's camera script takes the view away at once). The scenic pose the route leads
#    to is shown by the patrol's tests in code;
#  - the frame of the sergeant's cone equals the stored reference picture, both runs draw it
#    alike, and it differs from the frame taken before the click;
#  - while the suspicion counts down, the cone blinks: three more frames, nine ticks into the
#    50-tick countdown (the warning look, bluish), at 24 (the usual look, back from 30 ticks
#    before the alarm) and at 30 (the warning look again): the first two equal stored reference
#    pictures, a point of the cone shows the same warning colour in the first and the third and
#    another, less blue, colour in the second;
#  - the game saved in the middle of the route (tick 120, while the squad waits; a run with the
#    orders alone) and loaded in a fresh program goes on to the same states and places and ends
#    on the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_patrulla_ruta.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=520
grabado=120
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0
# Where the sergeant stands as he turns from the river once the view has been scrolled, and a point
# inside his cone then.
sargento_x=${BRDL_SARGENTO_X:-255}
sargento_y=${BRDL_SARGENTO_Y:-255}
cono_x=${BRDL_CONO_X:-100}
cono_y=${BRDL_CONO_Y:-180}
# A point inside the cone in the three frames of the suspicion.
sospecha_x=30
sospecha_y=220

prepara_copia() {
    prepara_copia_demo
    {
        # The sergeant's cone shown as the squad turns from the river to walk on.
        graba_sargento $sargento_x $sargento_y
        foto
        # The suspicion's blink.
        printf 'WAIT 252 0\r\n'
        foto
        printf 'WAIT 15 0\r\n'
        foto
        printf 'WAIT 6 0\r\n'
        foto
        printf 'WAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/RUTA.ROL"
    printf '# The commando walks over the bridge and west along the south bank, across the river from the\r\n# posing squad.\r\n130 ORDEN COMANDO V_VETE_A_PUNTO 1122 1351\r\n' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
}
patrulla() { grep -E "^Prueba: (sentidos|sigue) [0-9]+ PATRULLA_RIO" "$tmp/out$1"; }
# The sergeant's state after each tick, one line per change: "tick state".
estados() {
    grep "^Prueba: sentidos [0-9]* PATRULLA_RIO_S " "$tmp/out$1" | awk '{print $3, $8}' | uniq -f1
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling RUTA.ROL -Prueba $final -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
        -PruebaSentidos "$soldados" -PruebaSigue "$soldados"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    { patrulla $vez; linea $vez $final; } >"$tmp/patrulla$vez.txt"
    # The program's own first frame is CP000001; the recording's are the next five.
    for n in 1 2 3 4 5; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 1)).BMP" "$tmp/foto${n}_$vez.bmp" ||
            falla "run $vez took no frame $n"
    done
done
cmp -s "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" ||
    falla "two runs differ: $(diff "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" | head -5)"
for n in 1 2 3 4 5; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done

# The story: the route's steps in order and the pose, then the suspicion and the alarm.
esperado="42 43 44 42 50 42 76 77 7 4 5"
[[ "$(estados 1 | awk '{print $2}' | head -11 | xargs)" == "$esperado" ]] ||
    falla "the patrol's states are not those of its route, pose, suspicion and alarm ($esperado): $(estados 1 | xargs)"
tick_sospecha=$(estados 1 | awk '$2 == 7 {print $1; exit}')
tick_alarma=$(estados 1 | awk '$2 == 4 {print $1; exit}')
(( tick_alarma - tick_sospecha == 50 )) ||
    falla "the suspicion of tick $tick_sospecha did not turn into the alarm 50 ticks later, but at tick $tick_alarma"
grep -q "^Prueba: sentidos $final PATRULLA_RIO_S .* alerta 1 " "$tmp/out1" ||
    falla "the patrol is not alert at tick $final: $(grep "^Prueba: sentidos $final PATRULLA_RIO_S " "$tmp/out1")"
# Two rows while walking west to the pose: at tick 128 the first soldier is behind the sergeant
# (east of him) and the second behind the first, each more than 20 units further.
x_sigue() { grep "^Prueba: sigue $2 $3 " "$tmp/out$1" | awk '{print $5}'; }
read -r xs x0 x1 < <(echo "$(x_sigue 1 128 PATRULLA_RIO_S) $(x_sigue 1 128 PATRULLA_RIO_0_0) $(x_sigue 1 128 PATRULLA_RIO_1_0)")
awk -v s="$xs" -v a="$x0" -v b="$x1" 'BEGIN { exit !(s != "" && a > s + 20 && b > a + 20) }' ||
    falla "the squad does not walk in two rows at tick 128: $xs $x0 $x1"

# The sergeant's cone: drawn as he turns to walk on.
sin=$(pixel "$tmp/foto1_1.bmp" $cono_x $cono_y)
calma=$(pixel "$tmp/foto2_1.bmp" $cono_x $cono_y)
[[ "$calma" != "$sin" ]] || falla "the sergeant's cone is not drawn ($sin)"

if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    cp "$tmp/patrulla1.txt" "$referencias/patrulla_ruta.txt"
else
    cmp -s "$tmp/patrulla1.txt" "$referencias/patrulla_ruta.txt" ||
        falla "the patrol differs from the reference: $(diff "$referencias/patrulla_ruta.txt" "$tmp/patrulla1.txt" | head -5)"
fi
compara_marco "$tmp/foto2_1.bmp" "$referencias/patrulla_ruta_cono.bmp.gz" "the calm cone's frame"

# The blink: warning, usual, warning at one point of the cone; the warning look is bluer.
aviso1=$(pixel "$tmp/foto3_1.bmp" $sospecha_x $sospecha_y)
usual=$(pixel "$tmp/foto4_1.bmp" $sospecha_x $sospecha_y)
aviso2=$(pixel "$tmp/foto5_1.bmp" $sospecha_x $sospecha_y)
[[ "$aviso1" == "$aviso2" && "$aviso1" != "$usual" ]] ||
    falla "the suspicious cone does not blink: $aviso1, $usual, $aviso2"
(( 16#${aviso1:0:2} > 16#${usual:0:2} )) || falla "the warning look ($aviso1) is not bluer than the usual one ($usual)"
compara_marco "$tmp/foto3_1.bmp" "$referencias/patrulla_ruta_cono_aviso.bmp.gz" "the warning cone's frame"
compara_marco "$tmp/foto4_1.bmp" "$referencias/patrulla_ruta_cono_parpadeo.bmp.gz" "the blink's usual cone frame"

# Saved in the middle of the route (a run with the orders but without the recording, whose view
# and clicks are not saved), loaded in a fresh program: the same squad and the same world.
prepara_copia
corre 3 -Warp DEMO -Prueba $final -PruebaGraba $grabado -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
    -PruebaSentidos "$soldados" -PruebaSigue "$soldados"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/ruta.sav" || falla "the game was not saved at tick $grabado"
prepara_copia
cp "$tmp/ruta.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$soldados" \
    -PruebaSigue "$soldados"
[[ -n "$(checksum 3 $final)" && "$(checksum 4 $final)" == "$(checksum 3 $final)" ]] ||
    falla "the game loaded at tick $grabado ends on $(checksum 4 $final), not $(checksum 3 $final)"
diff <(patrulla 3 | awk '$3 > '$grabado) <(patrulla 4 | awk '$3 > '$grabado) >/dev/null ||
    falla "the loaded patrol differs: $(diff <(patrulla 3 | awk '$3 > '$grabado) <(patrulla 4 | awk '$3 > '$grabado) | head -3)"
sin_sanitizer
echo "PASS"
