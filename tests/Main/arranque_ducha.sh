#!/usr/bin/env bash
# The building's shower in the whole program, headless: "-Warp DEMO" with a recording (640 x 480)
# that selects the commando (key 1) and takes frames, and a recorded order input
# ("-PruebaOrdenes"). The commando walks onto the building's door threshold, whose transfer takes
# him inside, and on to the west room, beside the shower (30, 60, 90 in the interior's own
# coordinates); the main viewer follows him in.
#  - the frame taken with him beside it shows the spray; two runs take the same frame, equal to
#    the stored picture (referencias/ducha.bmp.gz);
#  - the frames of ten ticks apart differ: the spray moves while the interior is shown.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at the picture before committing.
#   arranque_ducha.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=430

prepara_copia() {
    prepara_copia_demo
    printf '%s\r\n' '1 ORDEN Comando V_VETE_A_PUNTO 1835 1765' '360 ORDEN Comando V_VETE_A_PUNTO 50 80' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 10 0\r\nKYDN 49 0 0\r\nKYUP 49 0 0\r\n'
        printf 'WAIT 400 0\r\n'
        foto
        printf 'WAIT 10 0\r\n'
        foto
        printf 'WAIT 2000 0\r\n'
    } >"$instalacion/OUTPUT/DUCHA.ROL"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling DUCHA.ROL -Prueba $final -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    # The first capture is the mission's opening frame (the selection's), the last the run's end.
    for n in 1 2; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 1)).BMP" "$tmp/foto${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
done
for n in 1 2; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done
[[ "$(checksum 1 $final)" == "$(checksum 2 $final)" ]] || falla "two runs end on different world checksums"
! cmp -s "$tmp/foto1_1.bmp" "$tmp/foto2_1.bmp" || falla "the spray stands still: two frames ten ticks apart are alike"

compara_marco "$tmp/foto1_1.bmp" "$referencias/ducha.bmp.gz" "the frame beside the shower"
sin_sanitizer
echo "PASS"
