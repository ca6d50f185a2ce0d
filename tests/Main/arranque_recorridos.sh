#!/usr/bin/env bash
# The demo mission's characters ordered about in the whole program, headless: "-Warp DEMO" with a
# recorded order input ("-PruebaOrdenes", the files in recorridos/) and the positions of the
# characters it moves after every tick ("-PruebaSigue"). Each recorded run, twice on a fresh copy
# of the demo data: the same "sigue" lines and final world checksum in both, equal to the stored
# reference (referencias/recorrido_<name>.txt), and the run reaching its goal:
#  - rio: the commando walks from where the mission puts him onto the ford's north bank, along to
#    the bank east of it and into the deep river, where he swims; he dives into the scenario under
#    the river, swims under water toward the far bank and comes up by it;
#  - planta_alta: the commando walks onto the building's door threshold, whose automatic transfer
#    takes him inside, and up the stairs onto the upper floor;
#  - saltos: the commando walks over the bridge and up the rock by the river, climbing its ledge
#    onto the top, and runs from there to the river's bank below, jumping down the cliff;
#  - carril: the rail vehicle's driver is seated in the vehicle and drives its patrol, with the
#    mission event its route waits for, out to the second edge and back to the first.
#  - fachada: the commando walks to the building's north facade and climbs it from the street,
#    then along and up it toward its east corner.
#  - ventana_fachada: the commando climbs the building's east facade below its window, leans in
#    at the window and slips through it onto the upper floor.
#  - cable: the commando walks to the pole north of the building, climbs it, rides the cable from
#    its top hand over hand to the building's upper window and climbs in;
#  - cable_rio: up the same pole, he rides back over it onto the cable linked there, out over the
#    river, lets go and dives into the deep water.
#  - techo: the commando climbs the building's east facade, along and up it, round its south-east
#    corner onto the south facade by order, and off that facade over its top onto the roof terrace.
#  - escala: in by the pole's cable onto the upper floor of the exterior's copy of the building,
#    the commando is sent by one order to the ladder's access point on the ground floor below: he
#    walks down the stairs, across the west room to the access point and onto the ladder there,
#    where he holds still; ordered up, he climbs it and gets off at its top onto the upper floor;
#    then one order takes him onto the ladder beside its top, down it and off at its foot, and one
#    more from there onto it, up it and off at its top again.
# A recorded input with a malformed line, or with an entry the mission cannot take, ends the
# program with exit code 5 and says which line on standard error. Nothing may come from the
# sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the references instead of
# comparing: look at them before committing. An optional fifth argument, a comma-separated list of
# run names ("malas" for the bad inputs), runs only those, so that ctest can share them out.
#   arranque_recorridos.sh <brandolar2> <demo data folder> <recorded runs folder> <references folder> [runs]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
recorridos="$(realpath "$3")"
referencias="$(realpath "$4")"
seleccion="${5:-}"
hechos=0
cd "$tmp"

# Whether the run <name> is among those asked for (all of them when none was named).
toca() { [[ -z "$seleccion" || ",$seleccion," == *",$1,"* ]]; }

# recorrido <name> <ticks> <bichos>: the recorded run <name>.txt, twice, for <ticks> ticks,
# following the bichos (comma-separated); its "sigue" lines and final checksum in $tmp/<name>.txt.
recorrido() {
    local nombre=$1 ticks=$2 bichos=$3 vez
    for vez in 1 2; do
        prepara_copia_demo
        cp "$recorridos/$nombre.txt" "$instalacion/OUTPUT/ORDENES.TXT"
        corre "$nombre$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$bichos"
        [[ -n "$(checksum "$nombre$vez" "$ticks")" ]] ||
            falla "the run $nombre did not reach tick $ticks: $(tail -5 "$tmp/out$nombre$vez")"
        { grep '^Prueba: sigue ' "$tmp/out$nombre$vez"; linea "$nombre$vez" "$ticks"; } >"$tmp/$nombre$vez.txt"
    done
    cmp -s "$tmp/${nombre}1.txt" "$tmp/${nombre}2.txt" ||
        falla "two runs of $nombre differ: $(diff "$tmp/${nombre}1.txt" "$tmp/${nombre}2.txt" | head -5)"
    mv "$tmp/${nombre}1.txt" "$tmp/$nombre.txt"
    local referencia="$referencias/recorrido_$nombre.txt"
    if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
        cp "$tmp/$nombre.txt" "$referencia"
    else
        cmp -s "$referencia" "$tmp/$nombre.txt" ||
            falla "the run $nombre differs from $referencia: $(diff "$referencia" "$tmp/$nombre.txt" | head -5)"
    fi
}

# The last "sigue" line of a bicho in a run: "<x> <y> <z> <scenario> <physical state>".
final() { grep "^Prueba: sigue [0-9]* $2 " "$tmp/$1.txt" | tail -1 | awk '{print $5, $6, $7, $9, $11}'; }
# Whether the awk condition holds of the final line's fields x, y, z, e (scenario) and f (state).
cumple() { final "$1" "$2" | awk '{x = $1; y = $2; z = $3; e = $4; f = $5; exit !('"$3"')}'; }
# Whether the awk condition holds of some "sigue" line of a bicho in a run.
alguna() { grep "^Prueba: sigue [0-9]* $2 " "$tmp/$1.txt" | awk '{x = $5; y = $6; z = $7; e = $9; f = $11; if ('"$3"') h = 1} END {exit !h}'; }

# 1. Across the river: swimming (state 5) in the exterior (scenario 0), under water (6) in the
# scenario under the river (4), and up again in the exterior by the far bank. The order to climb
# out onto the grass south of the river is sent, but no route leads out of the deep river onto its
# banks while the ford is closed (deep water gives onto land only through shallow water, and the
# sandbar is the river's only shallow water): he stays swimming by the far bank, which is checked.
if toca rio; then
    recorrido rio 1000 Comando
    alguna rio Comando 'e == 0 && f == 5 && y < 1360' || falla "the commando never swam: $(final rio Comando)"
    alguna rio Comando 'e == 4 && f == 6 && z < -100' || falla "the commando never dived under the river: $(final rio Comando)"
    cumple rio Comando 'e == 0 && y > 1400 && y < 1480 && (f == 5 || f == 11)' ||
        falla "the commando did not come up by the far bank: $(final rio Comando)"
    hechos=$((hechos + 1))
fi

# 2. Into the building and up: in the interior (scenario 2) on the upper floor, 100 up.
if toca planta_alta; then
    recorrido planta_alta 520 Comando
    cumple planta_alta Comando 'e == 2 && z > 99.5 && z < 100.5' ||
        falla "the commando did not end on the upper floor: $(final planta_alta Comando)"
    hechos=$((hechos + 1))
fi

# 3. The rail patrol: out to the middle of the second edge (2700) and back a quarter along the
# first (2200).
if toca carril; then
    recorrido carril 300 Vagoneta,Maquinista
    alguna carril Vagoneta 'x > 2690' || falla "the rail vehicle never reached the second edge: $(final carril Vagoneta)"
    cumple carril Vagoneta 'x > 2190 && x < 2210' || falla "the rail vehicle did not drive back: $(final carril Vagoneta)"
    hechos=$((hechos + 1))
fi

# 4. Up the rock and down its cliff: on the top (200 up) after climbing its ledge, in the air off
# the cliff (physical state 8), and standing on the bank below it at the end.
if toca saltos; then
    recorrido saltos 760 Comando
    alguna saltos Comando 'z > 199.5 && y < 1330' || falla "the commando never stood on the rock's top: $(final saltos Comando)"
    alguna saltos Comando 'f == 8 && y < 1275' || falla "the commando never jumped off the cliff: $(final saltos Comando)"
    cumple saltos Comando 'e == 0 && z == 0 && y > 1240 && y < 1260' ||
        falla "the commando did not land on the bank below the cliff: $(final saltos Comando)"
    hechos=$((hechos + 1))
fi

# 5. On the building's north facade: on it (physical state 37) in front of it, first low by the
# street, at the end 120 up by its east corner.
if toca fachada; then
    recorrido fachada 800 Comando
    alguna fachada Comando 'f == 37 && z < 30 && y < 1650' || falla "the commando never took hold of the north facade: $(final fachada Comando)"
    cumple fachada Comando 'f == 37 && y < 1650 && x > 1898 && z > 118' ||
        falla "the commando did not end up the north facade by its corner: $(final fachada Comando)"
    hechos=$((hechos + 1))
fi

# 6. Through the window of the building's east facade: on that facade (physical state 37) by the
# street, then leaning in at the window, and at the end inside on the upper floor (100 up), off
# the facade.
if toca ventana_fachada; then
    recorrido ventana_fachada 1100 Comando
    alguna ventana_fachada Comando 'f == 37 && z < 30' || falla "the commando never took hold of the east facade: $(final ventana_fachada Comando)"
    cumple ventana_fachada Comando 'f != 37 && z > 99 && x < 1930' ||
        falla "the commando did not slip in through the window: $(final ventana_fachada Comando)"
    hechos=$((hechos + 1))
fi

# 7. Up the pole (physical state 20), along the cable (3) as it sags toward the window, and at the
# end standing in the upper floor (100 up) behind the window, off the cable.
if toca cable; then
    recorrido cable 480 Comando
    alguna cable Comando 'f == 20 && z > 50' || falla "the commando never climbed the pole: $(final cable Comando)"
    alguna cable Comando 'f == 3 && y > 1600' || falla "the commando never rode the cable: $(final cable Comando)"
    cumple cable Comando 'f == 1 && z > 99.5 && z < 100.5 && y > 1650' ||
        falla "the commando did not climb in at the window: $(final cable Comando)"
    hechos=$((hechos + 1))
fi

# 8. On the cable linked at the pole over the river, falling off it (8), and at the end swimming
# (5) in the river below it.
if toca cable_rio; then
    recorrido cable_rio 720 Comando
    alguna cable_rio Comando 'f == 3 && y < 1000' || falla "the commando never rode the river cable: $(final cable_rio Comando)"
    alguna cable_rio Comando 'f == 8' || falla "the commando never let go of the cable: $(final cable_rio Comando)"
    cumple cable_rio Comando 'e == 0 && f == 5 && y < 1000 && z < -40' ||
        falla "the commando did not dive into the river: $(final cable_rio Comando)"
    hechos=$((hechos + 1))
fi

# 9. Over the top onto the roof: on the east facade (physical state 37) by the street, then on
# the south facade (in front of it, y 1782) after turning the corner, and at the end standing on
# the roof terrace (300 up, behind the south facade's line), off the facade.
if toca techo; then
    recorrido techo 1500 Comando
    alguna techo Comando 'f == 37 && z < 30 && x > 1925' || falla "the commando never took hold of the east facade: $(final techo Comando)"
    alguna techo Comando 'f == 37 && y > 1781 && x < 1800' || falla "the commando never turned the corner onto the south facade: $(final techo Comando)"
    cumple techo Comando 'f != 37 && z > 299.5 && y < 1760 && x > 1760 && x < 1815' ||
        falla "the commando did not leave over the top onto the roof: $(final techo Comando)"
    hechos=$((hechos + 1))
fi

# 10. Down the stairs by one order and up the ladder by another: standing on the upper floor (100
# up) after the cable, then on the ground floor's west room, then on the ladder (physical state 2)
# at its foot, 12 in front of it, then on it higher up, off it on the upper floor; then, after the
# order to use it from there, off it again on the ground floor before the last order, and at the
# end off it on the upper floor beside its top.
if toca escala; then
    recorrido escala 1050 Comando
    alguna escala Comando 'f == 1 && z > 99.5 && y > 1650' || falla "the commando never got onto the upper floor: $(final escala Comando)"
    alguna escala Comando 'f == 1 && z < 0.5 && x < 1850 && x > 1760 && y > 1690 && y < 1770' ||
        falla "the commando never walked down into the west room: $(final escala Comando)"
    alguna escala Comando 'f == 2 && z < 0.5 && x > 1836 && x < 1839' ||
        falla "the commando never got onto the ladder at its foot: $(final escala Comando)"
    alguna escala Comando 'f == 2 && z > 50' || falla "the commando never climbed the ladder: $(final escala Comando)"
    grep "^Prueba: sigue [0-9]* Comando " "$tmp/escala.txt" | awk '$3 > 780 && $3 < 880 && $11 == 1 && $7 < 0.5 {h = 1} END {exit !h}' ||
        falla "the commando did not go down the ladder and off at its foot by one order"
    cumple escala Comando 'f == 1 && z > 99.5 && z < 100.5 && x > 1856' ||
        falla "the commando did not get off the ladder onto the upper floor: $(final escala Comando)"
    hechos=$((hechos + 1))
fi

# 11. Bad recorded inputs: a malformed line ends the program before the mission plays; an entry
# naming a bicho the mission does not have ends it when its tick comes. Exit code 5, the line said.
if toca malas; then
    prepara_copia_demo
    printf '# bad\r\n10 ORDEN Comando V_VETE_A_PUNTO 1500\r\n' >"$instalacion/OUTPUT/MALA.TXT"
    salida=5 plazo=120 corre 10 -Warp DEMO -Prueba 50 -PruebaOrdenes 'OUTPUT\MALA.TXT'
    grep -q "line 2: V_VETE_A_PUNTO takes a point" "$tmp/err10" || falla "the malformed line was not reported"
    prepara_copia_demo
    printf '3 ORDEN Nadie V_SUMERGETE\n' >"$instalacion/OUTPUT/NADIE.TXT"
    salida=5 plazo=180 corre 11 -Warp DEMO -Prueba 50 -PruebaOrdenes 'OUTPUT\NADIE.TXT'
    grep -q "line 1: the mission has no bicho 'Nadie'" "$tmp/err11" || falla "the unknown bicho was not reported"
    [[ -z "$(linea 11 50)" ]] || falla "the run with an unknown bicho went on to tick 50"
    salida=5 plazo=120 corre 12 -Warp DEMO -Prueba 50 -PruebaOrdenes 'OUTPUT\NO_EXISTE.TXT'
    grep -q "the file cannot be opened" "$tmp/err12" || falla "the missing order file was not reported"
fi

sin_sanitizer
echo "$hechos passed, 0 failed"

