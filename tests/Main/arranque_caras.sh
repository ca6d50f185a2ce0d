#!/usr/bin/env bash
# The squad's portraits and a stored selection group in the whole program, headless: "-Warp DEMO"
# with a recorded input (640 x 480) played into it and a recorded hurt ("-PruebaOrdenes": an impact
# of 40 on the thief at tick 20, which leaves him wounded, between a third and two thirds of his
# life). The thief's key (8) selects him at once, and a click on his selected face shows the face
# row (the portraits of the squad, whose drawing gives each face its appearance). After tick 110 (the spy's entrance is over) a band
# dragged with the right button around the squad selects it, Control+1 stores it as group 1, the
# thief's key selects him alone, Alt+1 recalls the group and a click on the road beyond the bridge
# orders it there.
#  - The frame of tick 60 (the thief selected and wounded: his 3D portrait and his face in the row
#    drawn with the wounded appearance) equals the stored reference picture, and the same frame
#    drawn without the hurt differs from it;
#  - twice on a fresh copy of the demo data, to tick 300: the places of the commando, the thief and
#    the dog after every tick ("-PruebaSigue") and the last tick's world checksum equal the stored
#    reference, and both runs reach the same; the three stand still until the click that follows
#    the recall and all of them walk after it: the recalled group, not the thief alone, answers
#    the order.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_caras.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=300
marco=60
seguidos=(COMANDO RATERO BRUNDO)

# The recording: its header names the demo mission; then the input, frame by frame. Held keys are
# the "WAIT" lines' bits: Control 32, Alt 128. The selected face stands at (408, 400) to (472, 480).
# On the first screen (view 0, seen from above) the squad stands between (240, 200) and (330, 300);
# the band is dragged from (225, 90) to (345, 324). The view is then scrolled up (2, the up arrow)
# for 10 frames, so that (380, 36) lies on the road beyond the bridge.
prepara_copia() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        tecla() { printf 'KYDN %s 0 0\r\nKYUP %s 0 0\r\n' "$1" "$1"; }
        printf 'WAIT 10 0\r\n'
        tecla 56
        printf 'WAIT 5 0\r\nMMOV 440 440 0\r\nWAIT 2 0\r\nBOT1 440 440 0\r\nB1RE 440 440 0\r\nWAIT 93 0\r\n'
        printf 'MMOV 225 90 0\r\nWAIT 2 0\r\nSMOB 4\r\nBOT2 225 90 0\r\nWAIT 2 0\r\nMMOV 280 210 0\r\nWAIT 2 0\r\n'
        printf 'MMOV 345 324 0\r\nWAIT 2 0\r\nB2RE 345 324 0\r\nWAIT 1 0\r\nSMOB 0\r\nWAIT 4 0\r\n'
        printf 'WAIT 2 32\r\n'
        tecla 49
        printf 'WAIT 2 32\r\nWAIT 4 0\r\n'
        tecla 56
        printf 'WAIT 4 0\r\nWAIT 2 128\r\n'
        tecla 49
        printf 'WAIT 2 128\r\nWAIT 4 0\r\n'
        printf 'WAIT 10 2\r\nMMOV 380 36 0\r\nWAIT 2 0\r\nBOT1 380 36 0\r\nB1RE 380 36 0\r\n'
        printf 'WAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/CARAS.ROL"
    printf '# The thief is hurt: 40 of his 80.\n20 EVENTO RATERO 5 40\n' >"$instalacion/OUTPUT/HERIDA.TXT"
    printf '# Nobody is hurt.\n' >"$instalacion/OUTPUT/SIN_HERIDA.TXT"
}

# One character's places in a run: "TICK X Y" lines.
lugares() { grep "^Prueba: sigue [0-9]* $2 " "$1" | awk '{print $3, $5, $6}'; }
# The first tick at which a places file shows a move.
primer_paso() { awk 'NR > 1 && ($2 != x || $3 != y) { print $1; exit } { x = $2; y = $3 }' "$1"; }

# The frame of tick $marco, wounded and not.
prepara_copia
corre 1 -Warp DEMO -Rolling CARAS.ROL -Prueba $marco -PruebaOrdenes 'OUTPUT\HERIDA.TXT'
cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/herido.bmp" || falla "no frame of tick $marco"
prepara_copia
corre 2 -Warp DEMO -Rolling CARAS.ROL -Prueba $marco -PruebaOrdenes 'OUTPUT\SIN_HERIDA.TXT'
cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/sano.bmp" || falla "no frame of tick $marco without the hurt"
cmp -s "$tmp/herido.bmp" "$tmp/sano.bmp" && falla "the wounded thief's frame is drawn as the unhurt one"

# The group, twice.
for vez in 3 4; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling CARAS.ROL -Prueba $ticks -PruebaOrdenes 'OUTPUT\HERIDA.TXT' \
        -PruebaSigue "$(IFS=,; echo "${seguidos[*]}")"
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep '^Prueba: sigue ' "$tmp/out$vez"; linea $vez $ticks; } >"$tmp/recorrido$vez.txt"
done
cmp -s "$tmp/recorrido3.txt" "$tmp/recorrido4.txt" ||
    falla "two runs differ: $(diff "$tmp/recorrido3.txt" "$tmp/recorrido4.txt" | head -5)"

# Every member stands while the group is made and recalled (the band comes after tick 120) and
# walks after the order.
for b in "${seguidos[@]}"; do
    lugares "$tmp/out3" "$b" >"$tmp/$b.txt"
    paso=$(primer_paso "$tmp/$b.txt")
    [[ -n "$paso" ]] || falla "$b never walked: the recalled group did not answer the order"
    ((paso >= 120)) || falla "$b walked at tick $paso, before the recalled group's order"
done

if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    cp "$tmp/recorrido3.txt" "$referencias/caras_recorrido.txt"
else
    cmp -s "$referencias/caras_recorrido.txt" "$tmp/recorrido3.txt" ||
        falla "the run differs from the reference: $(diff "$referencias/caras_recorrido.txt" "$tmp/recorrido3.txt" | head -5)"
fi
compara_marco "$tmp/herido.bmp" "$referencias/caras_herido.bmp.gz" "the wounded thief's frame"

sin_sanitizer
echo "3 passed, 0 failed"
