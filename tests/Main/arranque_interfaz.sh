#!/usr/bin/env bash
# The demo mission's in-game interface in the whole program, headless: "-Warp DEMO" with a recorded
# input played into it, in which after 10 frames the key of the map button (M) is pressed once,
# after 20 more the key of the 1024 x 768 video mode (F8). Twice on a fresh copy of the demo data:
#  - the frame drawn first (640 x 480: the control terminal with its mode buttons over the main
#    viewer) and the frame of tick 80 (1024 x 768: the terminal re-anchored to the new screen's
#    edges, the map button pressed, since the recorded press fired it once) equal the stored
#    reference pictures, and both runs draw the same frames and reach the same world checksum;
#  - the game saved at tick 60 ("-PruebaGraba"), loaded in a fresh program ("-PruebaCarga") and
#    saved again at once, holds the same interface block ("SUPR" to "SUPR") both times; loaded on
#    the options the first run left, the same file.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references (gzip-compressed BMP pictures) instead of comparing: look at them before committing.
#   arranque_interfaz.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

# The recording: made on the demo mission at 640 x 480 with its control terminal shown; M (77)
# pressed and released after 10 frames, F8 (119) after 20 more.
prepara_copia() {
    prepara_copia_demo
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 10 0\r\nKYDN 77 0 0\r\nKYUP 77 0 0\r\nWAIT 20 0\r\nKYDN 119 0 0\r\nKYUP 119 0 0\r\nWAIT 600 0\r\n' \
        >"$instalacion/OUTPUT/INTERFAZ.ROL"
}

# The interface block of a saved game: from the byte before its first "SUPR" tag to the end of its
# closing one.
bloque() {
    local desde hasta
    desde=$(grep -obUa 'SUPR' "$1" | head -1 | cut -d: -f1)
    hasta=$(grep -obUa 'SUPR' "$1" | tail -1 | cut -d: -f1)
    [[ -n "$desde" && -n "$hasta" && "$hasta" -gt "$desde" ]] || return 1
    tail -c +"$desde" "$1" | head -c $((hasta + 4 - desde + 1))
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling INTERFAZ.ROL -Prueba 80 -PruebaGraba 60
    [[ -n "$(checksum $vez 80)" ]] || falla "run $vez did not reach tick 80: $(cat "$tmp/out$vez")"
    cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/PRUEBA$vez.SAV" || falla "the game was not saved at tick 60"
    cp "$instalacion/OUTPUT/BRDL2.CFG" "$tmp/opciones$vez.cfg"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000001.BMP" "$tmp/inicio$vez.bmp" || falla "no frame of the start"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/final$vez.bmp" || falla "no frame of tick 80"
done
[[ "$(checksum 2 80)" == "$(checksum 1 80)" ]] || falla "the checksums at tick 80 differ between two runs"
for marco in inicio final; do
    cmp -s "$tmp/${marco}1.bmp" "$tmp/${marco}2.bmp" || falla "the $marco frames of two runs differ"
done
[[ "$(od -An -tu4 -j18 -N8 "$tmp/inicio1.bmp" | xargs)" == "640 480" ]] || falla "the first frame is not 640 x 480"
[[ "$(od -An -tu4 -j18 -N8 "$tmp/final1.bmp" | xargs)" == "1024 768" ]] || falla "the frame of tick 80 is not 1024 x 768"

for marco in inicio final; do
    compara_marco "$tmp/${marco}1.bmp" "$referencias/interfaz_$marco.bmp.gz" "the $marco frame"
done

# The saved game loaded and saved again at once: the same interface block. (Not the whole file:
# the video mode the recording chose is an option, not a part of the save, so the loaded program
# on a fresh copy's options lays its viewers out at 640 x 480, and their saved places differ.)
prepara_copia
cp "$tmp/PRUEBA1.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 3 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -PruebaGraba 60 -Prueba 60
[[ -n "$(checksum 3 60)" ]] || falla "the loaded game was not saved at tick 60: $(cat "$tmp/out3")"
bloque "$tmp/PRUEBA1.SAV" >"$tmp/supr1" || falla "the saved game has no interface block"
bloque "$instalacion/OUTPUT/PRUEBA.SAV" >"$tmp/supr3" || falla "the game saved after the load has no interface block"
cmp -s "$tmp/supr1" "$tmp/supr3" || falla "the interface block differs once loaded and saved again"
# Loaded by a program on the options the first run left (its screen mode, 1024 x 768): the whole
# file, the viewers' places and frames with it.
prepara_copia
cp "$tmp/opciones1.cfg" "$instalacion/OUTPUT/BRDL2.CFG"
cp "$tmp/PRUEBA1.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -PruebaGraba 60 -Prueba 60
cargada_una_vez "$tmp/PRUEBA1.SAV" "$instalacion/OUTPUT/PRUEBA.SAV" ||
    falla "the game loaded on the first run's options and saved again differs by more than one more load: $(cmp -l "$tmp/PRUEBA1.SAV" "$instalacion/OUTPUT/PRUEBA.SAV" 2>/dev/null | head -5 | xargs)"

sin_sanitizer
echo "3 passed, 0 failed"
