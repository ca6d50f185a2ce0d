#!/usr/bin/env bash
# A saved game of the demo mission, loaded in a fresh program and saved again at once, gives the
# bytes it was loaded from, but for its count of saved games loaded, one more: the whole file, not
# only its world block. Headless, "-Warp DEMO"; each
# story runs once and saves after several of its ticks ("-PruebaGrabaTicks"); each save is loaded
# in a fresh program on the options the first run left (with "-PruebaGraba" at its own tick, which
# saves it again before any update).
#  - the spy selected with a right click and run along the road through the guard post (the
#    recording of arranque_patrulla.sh): saved early, with the spy's face just selected and idle,
#    while he walks, and after the mission's alarm he raises;
#  - the control terminal shown and the screen mode changed (the recording of arranque_interfaz.sh):
#    saved after the change, and once the view has stood still long enough for its
#    frame to be moved to an even column;
#  - the soldiers at their posts and on their script's orders (the orders of arranque_puestos.sh):
#    the lookout at his binoculars, the window watcher walking to his window and watching, the
#    invaders on their route;
#  - the river patrol on its route, in its scenic pose and answering the alarm (the orders of
#    arranque_patrulla_alarma.sh), the spy and the commando walking their orders. Saved after its
#    first and third ticks, when soldiers have started an animation after their animators' update
#    (which the next update must not advance yet), and loaded, the game saves after each of its
#    next ticks the files of the uninterrupted game.
# For each save: the file saved again is the one loaded, byte for byte but for the one more saved
# game the loaded mission counts (cargada_una_vez), and its world checksum line is the one the first
# run printed at that tick.
# Nothing may come from the sanitizers on standard error.
#   arranque_graba_recarga.sh <brandolar2> <demo data folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
cd "$tmp" || falla "no folder $tmp"

# The spy stands at (263, 235) on the first screen; after the scroll west and north, (12, 380)
# points at the house north of the guard post, and the way to it runs along the road through it.
prepara_espia() {
    prepara_copia_demo
    {
        graba_espia_alarma
        printf 'WAIT 400 0\r\n'
    } >"$instalacion/OUTPUT/ESPIA.ROL"
}
# The control terminal shown: M pressed after 10 frames, F8 (the 1024 x 768 mode) 20 frames later;
# the view then stands still, and a still view's frame is moved to an even column.
prepara_interfaz() {
    prepara_copia_demo
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 10 0\r\nKYDN 77 0 0\r\nKYUP 77 0 0\r\nWAIT 20 0\r\nKYDN 119 0 0\r\nKYUP 119 0 0\r\nWAIT 600 0\r\n' \
        >"$instalacion/OUTPUT/INTERFAZ.ROL"
}
prepara_puestos() {
    prepara_copia_demo
    printf '5 MISION VNTN\r\n5 MISION INVD\r\n' >"$instalacion/OUTPUT/ORDENES.TXT"
}
prepara_patrulla() {
    prepara_copia_demo
    printf '%s\r\n' '80 ORDEN ESPIA V_VETE_A_PUNTO 1280 900' '140 ORDEN ESPIA V_VETE_A_PUNTO 1140 760' \
        '210 ORDEN ESPIA V_VETE_A_PUNTO 1150 600' '180 ORDEN COMANDO V_VETE_A_PUNTO 1250 1000' \
        '280 ORDEN COMANDO V_VETE_A_PUNTO 1100 930' '360 ORDEN COMANDO V_VETE_A_PUNTO 1030 820' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
}

# One story: its name, the ticks it is saved at, then the arguments of its first run.
historia() {
    local nombre=$1 ticks=$2
    shift 2
    local ultimo=${ticks##*,}
    prepara_$nombre
    corre $nombre -Warp DEMO -Prueba $((ultimo + 1)) -PruebaGrabaTicks "$ticks" "$@"
    for t in ${ticks//,/ }; do
        [[ -n "$(checksum $nombre $t)" ]] || falla "the $nombre run did not reach tick $t: $(tail -3 "$tmp/out$nombre")"
        cp "$instalacion/OUTPUT/PRUEBA_$t.SAV" "$tmp/${nombre}_$t.sav" || falla "the $nombre run was not saved after tick $t"
    done
    # The options as the first run left them (the screen mode a key chose is an option, kept there).
    cp "$instalacion/OUTPUT/BRDL2.CFG" "$tmp/${nombre}.cfg"
    for t in ${ticks//,/ }; do
        prepara_$nombre
        cp "$tmp/${nombre}.cfg" "$instalacion/OUTPUT/BRDL2.CFG"
        cp "$tmp/${nombre}_$t.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
        corre ${nombre}_$t -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $((t + 1)) -PruebaGraba $t
        [[ "$(checksum ${nombre}_$t $t)" == "$(checksum $nombre $t)" ]] ||
            falla "the $nombre game loaded at tick $t has the world $(checksum ${nombre}_$t $t), not $(checksum $nombre $t)"
        cargada_una_vez "$tmp/${nombre}_$t.sav" "$instalacion/OUTPUT/PRUEBA.SAV" ||
            falla "the $nombre game saved at tick $t, loaded and saved again differs by more than one more load ($(stat -c %s "$tmp/${nombre}_$t.sav") and $(stat -c %s "$instalacion/OUTPUT/PRUEBA.SAV") bytes): $(cmp -l "$tmp/${nombre}_$t.sav" "$instalacion/OUTPUT/PRUEBA.SAV" 2>/dev/null | head -8 | xargs)"
        echo "$nombre: tick $t saved again byte for byte but for one more load"
    done
}

# After a story: the game saved after tick $2, loaded, goes on to tick $3 saving after every tick the
# files the first run saved (each tick must be one the story saved).
sigue() {
    local nombre=$1 desde=$2 hasta=$3
    prepara_$nombre
    cp "$tmp/${nombre}.cfg" "$instalacion/OUTPUT/BRDL2.CFG"
    cp "$tmp/${nombre}_$desde.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
    # The orders already sent by the first run are not sent again.
    if [[ -f "$instalacion/OUTPUT/ORDENES.TXT" ]]; then
        awk -v t=$desde '$1 + 0 > t' "$instalacion/OUTPUT/ORDENES.TXT" >"$tmp/ordenes.txt"
        cp "$tmp/ordenes.txt" "$instalacion/OUTPUT/ORDENES.TXT"
    fi
    corre ${nombre}_sigue$desde -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $((hasta + 1)) -PruebaGrabaTicks $desde:$hasta \
        -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
    for ((n = desde + 1; n <= hasta; n++)); do
        cargada_una_vez "$tmp/${nombre}_$n.sav" "$instalacion/OUTPUT/PRUEBA_$n.SAV" ||
            falla "the $nombre game loaded at tick $desde and saved after tick $n differs by more than one more load from the uninterrupted game's save: $(cmp -l "$tmp/${nombre}_$n.sav" "$instalacion/OUTPUT/PRUEBA_$n.SAV" 2>/dev/null | head -5 | xargs)"
    done
    echo "$nombre: loaded at tick $desde, saved after each tick to $hasta as the uninterrupted game"
}

historia espia 14,16,40,100,200 -Rolling ESPIA.ROL -PruebaSentidos Guardia1
historia interfaz 40,60,90 -Rolling INTERFAZ.ROL
historia puestos 6,60,300,600 -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaFases VigiaNieve,Observador,Invasor1,Invasor2
historia patrulla 1,2,3,4,5,6,7,53,130,300,500 -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos PATRULLA_RIO_S
sigue patrulla 1 4
sigue patrulla 3 7
sin_sanitizer
echo "PASS"
