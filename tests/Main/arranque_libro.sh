#!/usr/bin/env bash
# The information book and the collection book in the whole program, headless: "-Warp DEMO" with a
# recorded input played into it (640 x 480), on a fresh copy of the demo data:
#  - the help key (F2) opens the book at its index "MENUPRIN" (screen 15); a frame is taken;
#  - the mission button goes to the demo's objectives; a frame is taken;
#  - a click on the bridge's objective (the one the player knows at the start) opens its
#    explanatory page, a page of the mission's own page file; a frame is taken;
#  - Escape leaves the book for the mission screen; the interface's collection button opens the
#    collection book (screen 19) on its first page; a frame is taken; Right turns to its second
#    page; Escape goes back to the mission;
#  - M (the map button's key) shows the notebook map in the top right corner: the map of the
#    exterior with the blue frame of what the main viewer shows, the guards' red dots and the
#    squad dog's yellow one; F10 ("FLASHEAR_OBJETOS") is held over the next frames (the key bits
#    of the recording's WAIT lines), so the squad's three men, in the world's flashing list, show
#    as grey dots; a frame is taken; F10 is let go; a click on the map north of the bridge puts the
#    main viewer there (the frame moves with it); a frame is taken.
# The world does not move while the books are shown: the mission screen comes back on the tick
# after the one the book was entered on. The six frames equal stored references.
# A second run shows the path arrow: the ford's objective is made known at the first tick (the
# mission event VADO, "-PruebaOrdenes"); the thief's key (8) selects the thief; F2 and the mission
# button open the objectives; a click on the ford's objective opens its notebook page (its target
# is the escape point by the roads, 2300 1500); Escape goes back to the objectives, Escape again
# leaves the book; the "CAMINO" button (shown now that the book marks a spot, 32 x 32, 136 from the
# right edge, 4 from the top) puts the arrow 30 units short of the escape point, facing it, and
# turns the main view to it; a frame is taken; it equals its stored reference.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_libro.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
referencias="$(realpath "$3")"
cd "$tmp"
ticks=60

# The recording, frame by frame: F2 (113) after 10 frames; a frame taken (Print Screen's release,
# 44) 5 frames later; a click on the mission button (its corner at 366 165, 24 x 24); a frame; a
# click on the bridge's objective (the index line 1 of the left page: 44 65, the text from x 64);
# a frame; Escape (27); a click on the interface's collection button (32 x 32, 56 from the right
# edge, 4 from the top); a frame; Right (39); Escape; M (77); F10 held (its key bit, 32768) for
# 5 frames and a frame taken; a click on the notebook map (the window 216 x 228 ends at the right
# edge, 80 from the top; the map 12, 20 inside it: its pixel 85, 123 is the world point 1360,
# 1104, north of the bridge); a frame.
prepara_copia() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 10 0\r\nKYDN 113 0 0\r\nKYUP 113 0 0\r\nWAIT 5 0\r\nKYUP 44 0 0\r\nWAIT 3 0\r\n'
        printf 'MMOV 378 177 0\r\nWAIT 2 0\r\nBOT1 378 177 0\r\nB1RE 378 177 0\r\nWAIT 3 0\r\nKYUP 44 0 0\r\nWAIT 3 0\r\n'
        printf 'MMOV 90 60 0\r\nWAIT 2 0\r\nBOT1 90 60 0\r\nB1RE 90 60 0\r\nWAIT 3 0\r\nKYUP 44 0 0\r\nWAIT 3 0\r\n'
        printf 'KYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 5 0\r\n'
        printf 'MMOV 600 20 0\r\nWAIT 2 0\r\nBOT1 600 20 0\r\nB1RE 600 20 0\r\nWAIT 3 0\r\nKYUP 44 0 0\r\nWAIT 3 0\r\n'
        printf 'KYDN 39 0 0\r\nKYUP 39 0 0\r\nWAIT 3 0\r\nKYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 3 0\r\n'
        printf 'KYDN 77 0 0\r\nKYUP 77 0 0\r\nWAIT 5 32768\r\nKYUP 44 0 0\r\nWAIT 3 0\r\n'
        printf 'MMOV 521 223 0\r\nWAIT 2 0\r\nBOT1 521 223 0\r\nB1RE 521 223 0\r\nWAIT 5 0\r\nKYUP 44 0 0\r\nWAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/LIBRO.ROL"
}

# The arrow's run: the thief's key (56) after 10 frames; F2; the mission button; a click on the
# ford's objective (index line 2 of the left page: 44 80, the text from x 64); Escape twice; a
# click on "CAMINO"; a frame after 10 more.
prepara_flecha() {
    prepara_copia_demo
    printf '1 MISION VADO\n' >"$instalacion/OUTPUT/VADO.TXT"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 10 0\r\nKYDN 56 0 0\r\nKYUP 56 0 0\r\nWAIT 5 0\r\nKYDN 113 0 0\r\nKYUP 113 0 0\r\nWAIT 5 0\r\n'
        printf 'MMOV 378 177 0\r\nWAIT 2 0\r\nBOT1 378 177 0\r\nB1RE 378 177 0\r\nWAIT 3 0\r\n'
        printf 'MMOV 90 75 0\r\nWAIT 2 0\r\nBOT1 90 75 0\r\nB1RE 90 75 0\r\nWAIT 3 0\r\n'
        printf 'KYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 3 0\r\nKYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 5 0\r\n'
        printf 'MMOV 520 20 0\r\nWAIT 2 0\r\nBOT1 520 20 0\r\nB1RE 520 20 0\r\nWAIT 10 0\r\nKYUP 44 0 0\r\nWAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/FLECHA.ROL"
}

pantallas() { grep -o 'pantalla [0-9]*' "$tmp/out$1" | cut -d' ' -f2 | xargs; }

prepara_copia
corre 1 -Warp DEMO -Rolling LIBRO.ROL -Prueba $ticks
[[ -n "$(checksum 1 $ticks)" ]] || falla "the run did not reach tick $ticks: $(tail -5 "$tmp/out1")"
[[ "$(pantallas 1)" == "15 1 19 1 1" ]] ||
    falla "the screens were not visited in order: $(pantallas 1) (the book, the collection book)"
marcos=(indice objetivos explicacion coleccion libreta libreta_arrastre)
for i in 0 1 2 3 4 5; do
    cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((i + 2)).BMP" "$tmp/${marcos[$i]}.bmp" ||
        falla "no frame of the ${marcos[$i]} page was taken"
done

# The world stood still while the books were shown: each return to the mission screen comes on
# the tick after the one the book was entered on, though many frames went by.
ticks_pantallas=($(grep -o '^Prueba: tick [0-9]* pantalla' "$tmp/out1" | cut -d' ' -f3 | xargs))
for i in 0 2; do
    [[ $((ticks_pantallas[i] + 1)) -eq ${ticks_pantallas[i + 1]} ]] ||
        falla "the game moved behind the books: ticks ${ticks_pantallas[*]}"
done

for marco in "${marcos[@]}"; do
    compara_marco "$tmp/$marco.bmp" "$referencias/libro_$marco.bmp.gz" "the $marco frame"
done

prepara_flecha
corre 2 -Warp DEMO -Rolling FLECHA.ROL -Prueba $ticks -PruebaOrdenes 'OUTPUT\VADO.TXT'
[[ -n "$(checksum 2 $ticks)" ]] || falla "the arrow's run did not reach tick $ticks: $(tail -5 "$tmp/out2")"
[[ "$(pantallas 2)" == "15 1 1" ]] || falla "the arrow's run did not visit the book and come back: $(pantallas 2)"
cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/flecha.bmp" || falla "no frame of the arrow was taken"
compara_marco "$tmp/flecha.bmp" "$referencias/libro_flecha.bmp.gz" "the arrow's frame"

sin_sanitizer
echo "1 passed, 0 failed"
