#!/usr/bin/env bash
# The inventory in the whole program, headless: "-Warp DEMO" with a recorded input played into it
# (640 x 480), on a fresh copy of the demo data:
#  - the spy is selected (key 6) and his face, the selected character's portrait, is pressed with
#    the right button: the inventory screen comes with his backpack and the portraits of the squad
#    members within reach (the spy's first);
#  - the exchange button is pressed and the thief's portrait chosen: the thief's backpack opens
#    beside the spy's and his portrait is lit;
#  - Escape goes back to the mission screen.
# A frame is taken after each step and equals its stored reference. The world does not tick while
# the inventory is shown, however many frames it stays: the program's line for coming back is one
# tick after the one for entering, as for a screen shown for a single frame; two runs report the
# same lines. Nothing may come from the sanitizers on standard error.
# BRDL_REGENERA_REFERENCIAS=1 writes the references (gzip-compressed BMP pictures) instead of
# comparing: look at them before committing.
#   arranque_inventario.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
referencias="$(realpath "$3")"
cd "$tmp"
ticks=60

# The recording, frame by frame: after 30 frames key 6 (54) selects the spy; 5 frames later a right
# click on the centre of the selected character's face (440, 360); 10 frames on, on the inventory
# screen, a frame (the release of Print Screen, 44); the exchange button (73, 115), then the
# thief's portrait, the third (175, 30), and a frame; Escape.
prepara_copia() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 30 0\r\nKYDN 54 0 0\r\nKYUP 54 0 0\r\nWAIT 5 0\r\n'
        printf 'MMOV 440 360 0\r\nWAIT 2 0\r\nBOT2 440 360 0\r\nB2RE 440 360 0\r\nWAIT 10 0\r\n'
        printf 'KYUP 44 0 0\r\nWAIT 3 0\r\n'
        printf 'MMOV 73 115 0\r\nWAIT 2 0\r\nBOT1 73 115 0\r\nB1RE 73 115 0\r\nWAIT 3 0\r\n'
        printf 'MMOV 175 30 0\r\nWAIT 2 0\r\nBOT1 175 30 0\r\nB1RE 175 30 0\r\nWAIT 3 0\r\n'
        printf 'KYUP 44 0 0\r\nWAIT 3 0\r\n'
        printf 'KYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/INVENTARIO.ROL"
}

# The kinds of the screens in the order the checksum lines report them, and those lines.
pantallas() { grep -o 'pantalla [0-9]*' "$tmp/out$1" | cut -d' ' -f2 | xargs; }
lineas() { grep '^Prueba: tick [0-9]* pantalla' "$tmp/out$1"; }

prepara_copia
corre 1 -Warp DEMO -Rolling INVENTARIO.ROL -Prueba $ticks
[[ -n "$(checksum 1 $ticks)" ]] || falla "the run did not reach tick $ticks: $(tail -5 "$tmp/out1")"
[[ "$(pantallas 1)" == "7 1 1" ]] || falla "the screens were not visited in order: $(pantallas 1) (inventory, mission)"
entrada=$(lineas 1 | sed -n 1p | cut -d' ' -f3)
vuelta=$(lineas 1 | sed -n 2p | cut -d' ' -f3)
[[ "$vuelta" -eq $((entrada + 1)) ]] || falla "the world ticked while the inventory was shown: $(lineas 1)"
for n in 1 2; do
    cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 1)).BMP" "$tmp/foto$n.bmp" || falla "frame $n was not taken"
done
prepara_copia
corre 2 -Warp DEMO -Rolling INVENTARIO.ROL -Prueba $ticks
[[ "$(lineas 2)" == "$(lineas 1)" ]] || falla "two runs differ: $(lineas 1) / $(lineas 2)"

compara_marco "$tmp/foto1.bmp" "$referencias/inventario_abierto.bmp.gz" "the opened inventory's frame"
compara_marco "$tmp/foto2.bmp" "$referencias/inventario_pareja.bmp.gz" "the frame with the partner"

sin_sanitizer
echo "1 passed, 0 failed"
