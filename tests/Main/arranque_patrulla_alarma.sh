#!/usr/bin/env bash
# The demo's river patrol from its route to the door guard's alarm in the whole program, headless:
# "-Warp DEMO" with a recorded input (640 x 480) and a recorded order input. The squad keeps out of
# the patrol's sight: the spy walks round the bridge sentry's view into the door guard's round, as
# in the alarm run (arranque_alarma.sh); once the patrol stands in its scenic pose, facing away from
# the meadow, the commando walks round the south of the sentry's view and waits on the grass north
# of the pose, more than 200 units from the squad and east of x 1000 (the grass west of it lies in
# the guard post's zone, where a member of the squad raises the mission's alarm). The recording
# scrolls the view west along the north bank, puts the interface in look mode (key O) and, as
# the squad turns from the river to walk on (tick 90), clicks with Control held on the sergeant, which shows his vision cone;
# once the alarm's camera script has taken the view to the meadow, it scrolls back west. Frames are
# taken with the screenshot key. "-PruebaSentidos" prints the patrol's state and the door guard's
# senses after every tick, "-PruebaSigue" the places of the squad, the commando and the spy. Twice on
# a fresh copy of the demo data:
#  - the route "ORILLA": the sergeant goes to a point (state 42) with his two soldiers following in
#    two rows, one behind the other; waits (43), faces the river (44), goes on (42), links to the
#    route "CORRO" (50), goes to its point (42) and leads the squad into the scenic pose (76), where
#    the three stand at the pose's three places (77) and never turn suspicious;
#  - the door guard watches the spy for the seeing delay, attacks him with his rifle (activity 1) and raises the alarm; within
#    three ticks the patrol hears it (stimulus 33) and leaves its pose for the state that goes to
#    look at a noise (16, then 17 and 18); on its way north it meets the commando, takes him for an
#    enemy (stimulus 6), raises its own alarm (state 4) and turns alert (5), which sets its
#    soldiers' alert flag;
#  - the sergeant's states, the door guard's senses and everyone's places after every tick and the
#    world checksum of the last tick equal the stored reference (referencias/patrulla_alarma.txt),
#    and both runs print the same;
#  - the frames of the posing squad's calm cone and of the alert cone equal the stored reference
#    pictures, both runs draw them alike, the calm cone differs from the frame taken before the
#    click, and a point of the cone is green while calm and warm (the alert look) once the patrol is
#    alert;
#  - the game saved in the middle of the route (tick 53, while the squad waits at its first point;
#    a run with the orders alone) and loaded in a fresh program goes on to the same states and
#    places as the run that saved it and ends on the same world checksum; the run that saved it
#    prints the same states and places as the recorded runs (the view, the clicks and the frames
#    change nothing of what happens; the world checksum, which counts the view, differs);
#  - saved while the squad walks in two rows and the spy walks his first order (tick 130), and
#    while he walks his second (tick 160), and loaded, the game goes on with the same states and
#    places and the same world checksum after every tick. The loaded run's order file holds only
#    the entries after the save: the run that saved had sent the others, and an entry already due
#    is sent on the loaded game's first tick (sent again, the spy's order starts his walk anew
#    from where he stands, and his path comes out a hundredth of a unit off). Saved again on each
#    of its first four ticks, the loaded game gives the files the uninterrupted game saved on them.
# The run ends before the mission is lost, 100 ticks after the alarm (tick 588 here): its end
# screen would cover the view and end a recorded run.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_patrulla_alarma.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=580
grabado=53
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0
sentidos=$soldados,Guardia1
seguidos=$soldados,COMANDO,ESPIA
# Where the sergeant stands as he turns from the river once the view has been scrolled.
sargento_x=255
sargento_y=255
# A point of the posing sergeant's cone (the second frame) and one of his cone while he walks
# north to the alarm (the third).
calma_x=30
calma_y=280
alerta_x=60
alerta_y=300

prepara_copia() {
    prepara_copia_demo
    {
        # The sergeant's cone shown as the squad turns from the river to walk on.
        graba_sargento $sargento_x $sargento_y
        # The squad in its pose (tick 299), the commando on his way behind it.
        printf 'WAIT 200 0\r\n'
        foto
        # The alarm's camera script takes the view to the meadow at tick 488; from tick 519 it is
        # scrolled back west, and the alert cone is taken at tick 544.
        printf 'WAIT 220 0\r\nWAIT 25 8\r\n'
        foto
        printf 'WAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/RUTA.ROL"
    printf '%s\r\n' '# The spy walks west, north-west and north round the bridge sentry'"'"'s view to the road in' \
        '# front of the guard post.' '80 ORDEN ESPIA V_VETE_A_PUNTO 1280 900' '140 ORDEN ESPIA V_VETE_A_PUNTO 1140 760' \
        '210 ORDEN ESPIA V_VETE_A_PUNTO 1150 600' \
        '# Once the patrol poses, the commando walks south-west round the sentry'"'"'s view, then north-west' \
        '# behind the posing squad to the grass north of it, in its way to the guard post.' \
        '180 ORDEN COMANDO V_VETE_A_PUNTO 1250 1000' '280 ORDEN COMANDO V_VETE_A_PUNTO 1100 930' \
        '360 ORDEN COMANDO V_VETE_A_PUNTO 1030 820' >"$instalacion/OUTPUT/ORDENES.TXT"
}
argumentos=(-Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$sentidos"
    -PruebaSigue "$seguidos")
registro() { grep -E "^Prueba: (sentidos|sigue) " "$tmp/out$1"; linea "$1" $final; }
# The sergeant's lines of run n: "TICK STATE ALERT STIMULUS", and one line per change of state.
sargento() { grep "^Prueba: sentidos [0-9]* PATRULLA_RIO_S " "$tmp/out$1" | awk '{print $3, $8, $10, $12}'; }
estados() { sargento "$1" | awk '{print $1, $2}' | uniq -f1; }
# The door guard's lines of run n: "TICK FRONT RETRASO ZONAS ACTIVIDAD OBJETIVO".
guardia() { grep "^Prueba: sentidos [0-9]* Guardia1 frente " "$tmp/out$1" | awk '{print $3, $6, $12, $16, $20, $22}'; }
sitio() { grep "^Prueba: sigue $2 $3 " "$tmp/out$1" | awk '{print $5, $6}'; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Rolling RUTA.ROL "${argumentos[@]}"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    registro $vez >"$tmp/registro$vez.txt"
    # The program's own first frame is CP000001; the recording's are the next three.
    for n in 1 2 3; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 1)).BMP" "$tmp/foto${n}_$vez.bmp" ||
            falla "run $vez took no frame $n"
    done
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
for n in 1 2 3; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done

# 1. The route: its steps in order into the pose, then the alarm heard, the look, the commando met.
esperado="42 43 44 42 50 42 76 77 16 17 18 4 5"
[[ "$(estados 1 | awk '{print $2}' | xargs)" == "$esperado" ]] ||
    falla "the patrol's states are not those of its route, pose, the alarm and its own alarm ($esperado): $(estados 1 | xargs)"
tick_de() { estados 1 | awk -v e="$1" '$2 == e {print $1; exit}'; }
tick_pose=$(tick_de 77)
tick_oye=$(tick_de 16)
# Two rows while walking west: at tick 150 the first soldier is behind the sergeant (east of him)
# and the second behind the first, each more than 20 units further.
read -r xs x0 x1 < <(echo "$(sitio 1 150 PATRULLA_RIO_S | cut -d' ' -f1) $(sitio 1 150 PATRULLA_RIO_0_0 | cut -d' ' -f1)" \
    "$(sitio 1 150 PATRULLA_RIO_1_0 | cut -d' ' -f1)")
awk -v s="$xs" -v a="$x0" -v b="$x1" 'BEGIN { exit !(s != "" && a > s + 20 && b > a + 20) }' ||
    falla "the squad does not walk in two rows at tick 150: $xs $x0 $x1"
# The pose: before the alarm each of the three stands at one of the pose's places.
antes=$((tick_oye - 1))
[[ "$(for s in ${soldados//,/ }; do sitio 1 $antes $s; done | xargs)" == "985.00 1058.03 1010.00 1075.00 1012.00 1045.00" ]] ||
    falla "the squad does not stand at the pose's places at tick $antes: $(for s in ${soldados//,/ }; do sitio 1 $antes $s; done | xargs)"
[[ -z "$(sargento 1 | awk -v t="$tick_oye" '$1 < t && ($3 != 0 || $4 != 54)')" ]] ||
    falla "the patrol noticed something before the alarm: $(sargento 1 | awk -v t="$tick_oye" '$1 < t && ($3 != 0 || $4 != 54)' | head -1)"

# 2. The door guard's alarm, heard by the patrol within three ticks.
guardia 1 >"$tmp/guardia.txt"
alarma=$(awk '$4 == 1 && $5 == 1 && $6 == "ESPIA" {print $1; exit}' "$tmp/guardia.txt")
[[ -n "$alarma" ]] || falla "the door guard never raised the alarm at the spy"
[[ "$(awk -v t=$((alarma - 1)) '$1 == t {print $2, $4}' "$tmp/guardia.txt")" == "10 0" ]] ||
    falla "the door guard did not watch the spy until the alarm: $(awk -v t=$((alarma - 1)) '$1 == t' "$tmp/guardia.txt")"
(( tick_oye > alarma && tick_oye <= alarma + 3 )) ||
    falla "the patrol left its pose at tick $tick_oye, not within three ticks of the alarm at $alarma"
[[ "$(sargento 1 | awk -v t="$tick_oye" '$1 == t {print $4}')" == 33 ]] ||
    falla "the patrol did not leave its pose for the alarm (stimulus 33): $(sargento 1 | awk -v t="$tick_oye" '$1 == t')"
# 3. Its own alarm at the commando, and the alert.
tick_propia=$(tick_de 4)
[[ "$(sargento 1 | awk -v t="$tick_propia" '$1 == t {print $3, $4}')" == "0 6" ]] ||
    falla "the patrol's own alarm was not at an enemy seen near: $(sargento 1 | awk -v t="$tick_propia" '$1 == t')"
alerta_desde=$(sargento 1 | awk '$3 == 1 {print $1; exit}')
[[ -n "$alerta_desde" && -z "$(sargento 1 | awk -v t="$alerta_desde" '$1 >= t && $3 != 1')" ]] ||
    falla "the patrol did not turn alert and stay alert to the end (from tick ${alerta_desde:-never})"
(( alerta_desde < 544 )) || falla "the patrol turned alert at tick $alerta_desde, after the alert cone's frame"
compara_texto "$tmp/registro1.txt" "$referencias/patrulla_alarma.txt" "the run"

# 4. The cone: calm and green while the squad poses, warm once alert.
sin=$(pixel "$tmp/foto1_1.bmp" $calma_x $calma_y)
calma=$(pixel "$tmp/foto2_1.bmp" $calma_x $calma_y)
[[ "$calma" != "$sin" ]] || falla "the posing sergeant's cone is not drawn ($sin)"
alerta=$(pixel "$tmp/foto3_1.bmp" $alerta_x $alerta_y)
# Pixels are printed blue, green, red.
(( 16#${calma:2:2} > 16#${calma:4:2} + 0x20 )) || falla "the calm cone ($calma) is not green"
(( 16#${alerta:4:2} >= 0xa0 && 16#${alerta:4:2} > 16#${calma:4:2} + 0x40 && 16#${alerta:4:2} > 16#${alerta:0:2} + 0x60 )) ||
    falla "the alert cone ($alerta) is not in the alert look (the calm one is $calma)"
compara_marco "$tmp/foto2_1.bmp" "$referencias/patrulla_alarma_pose.bmp.gz" "the posing squad's frame"
compara_marco "$tmp/foto3_1.bmp" "$referencias/patrulla_alarma_cono.bmp.gz" "the alert cone's frame"
echo "the pose from tick $tick_pose, the door guard's alarm at $alarma, heard at $tick_oye, the patrol's own at $tick_propia, alert from $alerta_desde"

# 5. Saved in the middle of the route (a run with the orders but without the recording, whose view
# and clicks are not saved), loaded in a fresh program: the same squad and the same world.
prepara_copia
corre 3 -PruebaGraba $grabado "${argumentos[@]}"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/ruta.sav" || falla "the game was not saved at tick $grabado"
diff <(grep -E '^Prueba: (sentidos|sigue) ' "$tmp/out3") <(grep -E '^Prueba: (sentidos|sigue) ' "$tmp/out1") >/dev/null ||
    falla "without the recording the run goes differently: $(diff <(grep -E '^Prueba: (sentidos|sigue) ' "$tmp/out3") \
        <(grep -E '^Prueba: (sentidos|sigue) ' "$tmp/out1") | head -3)"
prepara_copia
cp "$tmp/ruta.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$sentidos" \
    -PruebaSigue "$seguidos"
[[ -n "$(checksum 3 $final)" && "$(checksum 4 $final)" == "$(checksum 3 $final)" ]] ||
    falla "the game loaded at tick $grabado ends on $(checksum 4 $final), not $(checksum 3 $final)"
despues() { grep -E '^Prueba: (sentidos|sigue) ' "$tmp/out$1" | awk -v t=$grabado '$3 > t'; }
diff <(despues 3) <(despues 4) >/dev/null ||
    falla "the loaded game goes on differently: $(diff <(despues 3) <(despues 4) | head -3)"
[[ "$(estados 4 | awk '{print $2}' | xargs)" == "43 44 42 50 42 76 77 16 17 18 4 5" ]] ||
    falla "the loaded patrol does not go on along its route, pose and answer the alarm: $(estados 4 | xargs)"
# 6. Saved while the squad and the spy walk, loaded with the orders still to come: the same states,
# places and world after every tick.
prepara_copia
# Saved after every tick from 130 to 300, whose lines carry the world checksum of each tick.
corre 5 -PruebaGrabaTicks 130:300 "${argumentos[@]}"
for t in 130 160; do
    for n in $t $((t + 1)) $((t + 2)) $((t + 3)) $((t + 4)); do
        cp "$instalacion/OUTPUT/PRUEBA_$n.SAV" "$tmp/paseo_$n.sav" || falla "the game was not saved at tick $n"
    done
done
diff <(grep -E '^Prueba: (sentidos|sigue) ' "$tmp/out5") <(grep -E '^Prueba: (sentidos|sigue) ' "$tmp/out3") >/dev/null ||
    falla "the run that saved at ticks 130 and 160 goes differently from the one that saved at $grabado"
# The spy walks at both ticks.
for t in 130 160; do
    [[ "$(sitio 5 $t ESPIA)" != "$(sitio 5 $((t + 1)) ESPIA)" ]] || falla "the spy does not walk at tick $t"
done
mundos() { grep -E '^Prueba: (sentidos|sigue|tick) ' "$tmp/out$1" | awk -v t="$2" '$3 > t'; }
for t in 130 160; do
    prepara_copia
    cp "$tmp/paseo_$t.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
    awk -v t=$t '$1 !~ /^#/ && $1 + 0 > t' "$instalacion/OUTPUT/ORDENES.TXT" >"$tmp/ordenes_$t.txt"
    cp "$tmp/ordenes_$t.txt" "$instalacion/OUTPUT/ORDENES.TXT"
    corre carga$t -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaGrabaTicks $t:300 \
        -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$sentidos" -PruebaSigue "$seguidos"
    [[ "$(mundos carga$t $t | grep -c '^Prueba: tick ')" -ge $((300 - t)) ]] ||
        falla "the game loaded at tick $t did not print the world of every tick to 300"
    diff <(mundos 5 $t) <(mundos carga$t $t) >/dev/null ||
        falla "the game loaded at tick $t goes on differently: $(diff <(mundos 5 $t) <(mundos carga$t $t) | head -3)"
    [[ "$(checksum carga$t $final)" == "$(checksum 5 $final)" ]] ||
        falla "the game loaded at tick $t ends on $(checksum carga$t $final), not $(checksum 5 $final)"
    # Saved again on its first ticks, the loaded game gives the uninterrupted game's files.
    for n in $((t + 1)) $((t + 2)) $((t + 3)) $((t + 4)); do
        cargada_una_vez "$tmp/paseo_$n.sav" "$instalacion/OUTPUT/PRUEBA_$n.SAV" ||
            falla "the game loaded at tick $t and saved at tick $n differs by more than one more load from the uninterrupted game's save: $(cmp -l "$tmp/paseo_$n.sav" "$instalacion/OUTPUT/PRUEBA_$n.SAV" 2>/dev/null | head -5 | xargs)"
    done
done
sin_sanitizer
echo "PASS"
