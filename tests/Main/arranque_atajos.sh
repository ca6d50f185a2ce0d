#!/usr/bin/env bash
# The scenario shortcut window in the whole program, headless: "-Warp DEMO" with "-PruebaAtajos",
# which after its tick makes the mission's shortcut data anew (the demo has no renders: white
# thumbnails with the scenarios' names) and shows the window, printing after every tick in which
# it changed the thumbnails, whether the window is shown and the active viewer's scenario:
#  - the frame a few ticks later shows the grid of thumbnails over the whole screen;
#  - with a recording that clicks on the second thumbnail, the next update shows that scenario in
#    the active viewer and hides the window; the last frame shows that scenario.
# Each run twice: the same lines and the same frame, equal to the stored references
# (referencias/atajos.txt, atajos.bmp.gz, atajos_clic.txt, atajos_clic.bmp.gz). Nothing may come
# from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the references instead
# of comparing: read the text and look at the pictures before committing.
#   arranque_atajos.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

muestra=40
visto=50
clic=120

# A click on the second thumbnail (the cells of 640 x 480 at the default reduction are 152 x 112)
# once the window is shown; then nothing more.
graba_clic() {
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 90 0\r\nMMOV 200 50 0\r\nWAIT 2 0\r\n'
    printf 'BOT1 200 50 0\r\nWAIT 1 0\r\nB1RE 200 50 0\r\nWAIT 2000 0\r\n'
}

atajos() { grep '^Prueba: atajos ' "$tmp/out$1"; }

# 1. The window shown.
for vez in 1 2; do
    prepara_copia_demo
    corre v$vez -Warp DEMO -Prueba $visto -PruebaAtajos $muestra
    [[ -n "$(checksum v$vez $visto)" ]] || falla "run v$vez did not reach tick $visto: $(tail -5 "$tmp/outv$vez")"
    atajos v$vez >"$tmp/visto$vez.txt"
    [[ -f "$instalacion/OUTPUT/DATA/MISIONES/DEMO/DEMO.ATE" ]] || falla "run v$vez wrote no shortcut file"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/visto$vez.bmp" || falla "run v$vez took no frame of tick $visto"
done
cmp -s "$tmp/visto1.txt" "$tmp/visto2.txt" ||
    falla "two runs differ: $(diff "$tmp/visto1.txt" "$tmp/visto2.txt" | head -5)"
cmp -s "$tmp/visto1.bmp" "$tmp/visto2.bmp" || falla "the frames of tick $visto differ between two runs"
compara_texto "$tmp/visto1.txt" "$referencias/atajos.txt" "the shortcut window's lines"
compara_marco "$tmp/visto1.bmp" "$referencias/atajos.bmp.gz" "the frame of the shortcut window"
head -1 "$tmp/visto1.txt" | awk -v t=$muestra '$3 == t && $5 > 1 && $7 == 1 {ok = 1} END {exit !ok}' ||
    falla "the window was not shown at tick $muestra with the scenarios' thumbnails: $(cat "$tmp/visto1.txt")"

# 2. A click on the second thumbnail.
for vez in 1 2; do
    prepara_copia_demo
    graba_clic >"$instalacion/OUTPUT/CLIC.ROL"
    corre c$vez -Warp DEMO -Rolling CLIC.ROL -Prueba $clic -PruebaAtajos $muestra
    [[ -n "$(checksum c$vez $clic)" ]] || falla "run c$vez did not reach tick $clic: $(tail -5 "$tmp/outc$vez")"
    atajos c$vez >"$tmp/clic$vez.txt"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/clic$vez.bmp" || falla "run c$vez took no frame of tick $clic"
done
cmp -s "$tmp/clic1.txt" "$tmp/clic2.txt" || falla "two runs with the click differ: $(diff "$tmp/clic1.txt" "$tmp/clic2.txt" | head -5)"
cmp -s "$tmp/clic1.bmp" "$tmp/clic2.bmp" || falla "the frames of tick $clic differ between two runs"
compara_texto "$tmp/clic1.txt" "$referencias/atajos_clic.txt" "the lines of the click"
compara_marco "$tmp/clic1.bmp" "$referencias/atajos_clic.bmp.gz" "the frame after the click"
tail -1 "$tmp/clic1.txt" | awk '$7 == 0 && $9 == 1 {ok = 1} END {exit !ok}' ||
    falla "the click did not show the second scenario and hide the window: $(cat "$tmp/clic1.txt")"

sin_sanitizer
echo "2 passed, 0 failed"
