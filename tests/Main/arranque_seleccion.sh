#!/usr/bin/env bash
# The demo mission played with the keyboard and the mouse through the in-game interface, in the
# whole program, headless, with a recording played with "-Rolling" (640 x 480): the commando's key
# (1) selects him and centres the main view on him; a click on the floor beside him walks him
# there; a double click further on runs him. Twice on a fresh copy of the demo data:
#  - the commando's place after every tick ("-PruebaSigue") equals the stored reference, and both
#    runs reach the same world checksum;
#  - the frame of the last tick (the selected commando's face and his panel shown) equals the
#    stored reference picture, and both runs draw it alike.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_seleccion.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
referencias="$(realpath "$3")"
cd "$tmp"
ticks=200

# The recording: the key 1 (49) after 10 frames; a click up and right of the centre, where the
# view put the commando; 60 frames later a double click down and left of the centre.
prepara_copia() {
    prepara_copia_demo
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 10 0\r\nKYDN 49 0 0\r\nKYUP 49 0 0\r\nWAIT 5 0\r\nMMOV 360 200 0\r\nWAIT 2 0\r\nBOT1 360 200 0\r\nB1RE 360 200 0\r\nWAIT 60 0\r\nMMOV 260 150 0\r\nWAIT 2 0\r\nBOT1 260 150 0\r\nB1RE 260 150 0\r\nWAIT 1 0\r\nB1DC 260 150 0\r\nB1RE 260 150 0\r\nWAIT 600 0\r\n' \
        >"$instalacion/OUTPUT/SELECCION.ROL"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Rolling SELECCION.ROL -Prueba $ticks -PruebaSigue Comando
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep '^Prueba: sigue ' "$tmp/out$vez"; linea $vez $ticks; } >"$tmp/recorrido$vez.txt"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/final$vez.bmp" || falla "no frame of tick $ticks"
done
cmp -s "$tmp/recorrido1.txt" "$tmp/recorrido2.txt" ||
    falla "two runs differ: $(diff "$tmp/recorrido1.txt" "$tmp/recorrido2.txt" | head -5)"
cmp -s "$tmp/final1.bmp" "$tmp/final2.bmp" || falla "the last frames of two runs differ"

# He stood still until the click, and moved after it.
primero=$(grep '^Prueba: sigue ' "$tmp/recorrido1.txt" | head -1 | awk '{print $5, $6}')
ultimo=$(grep '^Prueba: sigue ' "$tmp/recorrido1.txt" | tail -1 | awk '{print $5, $6}')
[[ "$primero" != "$ultimo" ]] || falla "the commando did not move: $primero"

if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    cp "$tmp/recorrido1.txt" "$referencias/seleccion_recorrido.txt"
    gzip -9 -n -c "$tmp/final1.bmp" >"$referencias/seleccion_final.bmp.gz"
else
    cmp -s "$referencias/seleccion_recorrido.txt" "$tmp/recorrido1.txt" ||
        falla "the run differs from the reference: $(diff "$referencias/seleccion_recorrido.txt" "$tmp/recorrido1.txt" | head -5)"
    gzip -dc "$referencias/seleccion_final.bmp.gz" | cmp -s - "$tmp/final1.bmp" ||
        falla "the last frame differs from the reference"
fi

sin_sanitizer
echo "3 passed, 0 failed"
