#!/usr/bin/env bash
# The screens beside the game in the whole program, headless: "-Warp DEMO" with a recorded input
# played into it (640 x 480), on a fresh copy of the demo data:
#  - the pause key (Pause) shows the pause picture; a frame is taken and Z leaves it. The program
#    reports the world checksum when the pause is entered and when the mission screen is back
#    (after its first tick); a run without the pause reaches that same tick with the same world;
#  - at tick 30 the map document is made from its item macro and shows its special object
#    ("-PruebaEspecial"): the special-object screen comes, a frame is taken, Escape goes back;
#  - the commando is selected (key 1) and his face, the selected character's portrait, is pressed
#    with the right button: the interface sends his backpack order, asks for the inventory screen,
#    it comes, and Escape goes back to the mission screen.
# The frames of the pause and of the special object's picture equal the stored references (the
# pause frame shows the game as it stood). Nothing may come from the sanitizers on standard error.
# BRDL_REGENERA_REFERENCIAS=1 writes the references (gzip-compressed BMP pictures) instead of
# comparing: look at them before committing.
#   arranque_pantallas.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=90

# The recording, frame by frame: Pause (19) after 10 frames; a frame taken (the release of Print
# Screen, 44) 5 frames later, Z (90) 5 frames after that; 30 frames on, on the special object's
# screen, a frame taken and Escape (27); 30 frames on, key 1 (49) selects the commando and 5 frames
# later a right click on the centre of the selected character's face (at -232 -160 from the bottom
# right corner, 64 x 80); 30 frames on, on the inventory screen, Escape. The run without the pause
# plays no input.
prepara_copia() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 10 0\r\nKYDN 19 0 0\r\nKYUP 19 0 0\r\nWAIT 5 0\r\nKYUP 44 0 0\r\nWAIT 5 0\r\nKYDN 90 0 0\r\nKYUP 90 0 0\r\n'
        printf 'WAIT 30 0\r\nKYUP 44 0 0\r\nWAIT 3 0\r\nKYDN 27 0 0\r\nKYUP 27 0 0\r\n'
        printf 'WAIT 30 0\r\nKYDN 49 0 0\r\nKYUP 49 0 0\r\nWAIT 5 0\r\n'
        printf 'MMOV 440 360 0\r\nWAIT 2 0\r\nBOT2 440 360 0\r\nB2RE 440 360 0\r\n'
        printf 'WAIT 30 0\r\nKYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/PANTALLAS.ROL"
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 600 0\r\n' >"$instalacion/OUTPUT/QUIETO.ROL"
}

# The kinds of the screens in the order the checksum lines report them, and those lines' ticks
# and worlds.
pantallas() { grep -o 'pantalla [0-9]*' "$tmp/out$1" | cut -d' ' -f2 | xargs; }
lineas() { grep '^Prueba: tick [0-9]* pantalla' "$tmp/out$1"; }

prepara_copia
corre 1 -Warp DEMO -Rolling PANTALLAS.ROL -Prueba $ticks -PruebaEspecial DOCSCOLDITZ_MAP:30
[[ -n "$(checksum 1 $ticks)" ]] || falla "the run did not reach tick $ticks: $(tail -5 "$tmp/out1")"
[[ "$(pantallas 1)" == "13 1 18 1 7 1 1" ]] ||
    falla "the screens were not visited in order: $(pantallas 1) (pause, special object, inventory)"

# The pause: the tick and world on coming back are those of a run that was never paused.
entrada=$(lineas 1 | sed -n 1p)
vuelta=$(lineas 1 | sed -n 2p)
tick=$(echo "$vuelta" | cut -d' ' -f3)
[[ "$(echo "$entrada" | cut -d' ' -f3)" -lt "$tick" ]] || falla "the pause was not entered before tick $tick"
cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/foto2.bmp" || falla "no frame of the pause was taken"
cp "$instalacion/OUTPUT/CAPTURAS/CP000003.BMP" "$tmp/foto3.bmp" || falla "no frame of the special object was taken"
prepara_copia
corre 2 -Warp DEMO -Rolling QUIETO.ROL -Prueba "$tick"
[[ "$(checksum 2 "$tick")" == "${vuelta##* mundo }" ]] ||
    falla "the game moved during the pause: \"$vuelta\", without the pause \"$(linea 2 "$tick")\""

compara_marco "$tmp/foto2.bmp" "$referencias/pantallas_pausa.bmp.gz" "the pause frame"
compara_marco "$tmp/foto3.bmp" "$referencias/pantallas_objeto_especial.bmp.gz" "the special object's frame"

sin_sanitizer
echo "1 passed, 0 failed"
