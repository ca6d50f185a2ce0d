#!/usr/bin/env bash
# Looking through binoculars in the whole program, headless: "-Warp DEMO" with a recorded input
# (640 x 480, nothing but waiting) and a recorded order ("-PruebaOrdenes"): at tick 110 the spy is
# told to look at the bridge sentry through his binoculars. He turns, takes them out and looks: the
# inset view shows the sentry under the binocular overlay (black around the two eyepieces) with
# the information window under it (the sentry's rank, weapon and alert state and his life bar).
#  - The frame of tick 220 equals the stored reference picture; the inset's top-left corner is
#    the overlay's black, and the same run without the order draws neither;
#  - two runs with the order reach the same world checksum and the same frame.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_prismaticos.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=220

prepara_copia() {
    prepara_copia_demo
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 1000 0\r\n' >"$instalacion/OUTPUT/PRISMATICOS.ROL"
    printf '# The spy looks at the bridge sentry.\n110 ORDEN ESPIA V_MIRA_CON_PRISMATICOS CentinelaPuente\n' \
        >"$instalacion/OUTPUT/MIRA.TXT"
    printf '# Nobody looks.\n' >"$instalacion/OUTPUT/NADA.TXT"
}

# The last frame a run took.
ultimo_marco() { find "$instalacion/OUTPUT/CAPTURAS" -name 'CP*.BMP' | sort | tail -1; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling PRISMATICOS.ROL -Prueba $ticks -PruebaOrdenes 'OUTPUT\MIRA.TXT'
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    marco="$(ultimo_marco)"
    [[ -n "$marco" ]] || falla "run $vez took no frame"
    cp "$marco" "$tmp/mira$vez.bmp"
done
[[ "$(checksum 1 $ticks)" == "$(checksum 2 $ticks)" ]] || falla "two runs differ: $(linea 1 $ticks) / $(linea 2 $ticks)"
cmp -s "$tmp/mira1.bmp" "$tmp/mira2.bmp" || falla "two runs drew different frames"

prepara_copia
corre 3 -Warp DEMO -Rolling PRISMATICOS.ROL -Prueba $ticks -PruebaOrdenes 'OUTPUT\NADA.TXT'
marco="$(ultimo_marco)"
[[ -n "$marco" ]] || falla "the run without the order took no frame"
cp "$marco" "$tmp/nada.bmp"
cmp -s "$tmp/mira1.bmp" "$tmp/nada.bmp" && falla "looking through the binoculars drew nothing"

# The inset stands at (2, 45) within its border of 2: its first drawn pixel is the overlay's black.
[[ "$(pixel "$tmp/mira1.bmp" 6 49)" == "000000" ]] ||
    falla "no binocular overlay at the inset's corner: $(pixel "$tmp/mira1.bmp" 6 49)"

compara_marco "$tmp/mira1.bmp" "$referencias/prismaticos.bmp.gz" "the binocular view's frame"

sin_sanitizer
echo "3 passed, 0 failed"
