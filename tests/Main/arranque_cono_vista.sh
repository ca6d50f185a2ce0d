#!/usr/bin/env bash
# What the player sees of a soldier's vision in the whole program, headless: "-Warp DEMO" with a
# recorded input (640 x 480) played into it. The view is scrolled down to the bridge sentry
# (CentinelaPuente), the look button's key (O) puts the interface in look mode, and a click with
# Control held on the sentry shows his vision cone; later a click with Control held on the road
# in front of him places the witness marker there, and the cone shown is the marker's witness's.
# Frames are taken with the screenshot key. Twice on a fresh copy of the demo data:
#  - the frame with the sentry's cone and the frame after the marker was placed equal the stored
#    reference pictures, and both runs draw them alike and end on the same world checksum;
#  - the cone is drawn: the frame with it differs, over the floor in front of the sentry, from
#    the frame of the same view taken just before the click; once the marker is placed the
#    sentry, who sees its spot, is its witness and his cone is drawn again.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references (gzip-compressed BMP pictures) instead of comparing: look at them before committing.
#   arranque_cono_vista.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
referencias="$(realpath "$3")"
cd "$tmp"
ticks=150

# The recording: its header names the demo mission; then the input, frame by frame. The held keys
# of a frame are the bits of a "WAIT" line: 4 the down arrow, 32 Control. Scrolled down as far as
# the view goes, the sentry stands at (458, 355) and the road in front of him runs through
# (378, 307). Frames: 2 the view before the click, 3 the sentry's cone, 4 the marker's witness.
prepara_copia() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        foto() { printf 'KYDN 44 0 0\r\nKYUP 44 0 0\r\n'; }
        clic_control() { printf 'MMOV %s %s 0\r\nWAIT 2 32\r\nBOT1 %s %s 32\r\nB1RE %s %s 32\r\nWAIT 2 0\r\n' "$1" "$2" "$1" "$2" "$1" "$2"; }
        printf 'WAIT 10 0\r\nWAIT 20 4\r\nWAIT 5 0\r\nKYDN 79 0 0\r\nKYUP 79 0 0\r\nWAIT 3 0\r\n'
        printf 'MMOV 600 200 0\r\nWAIT 2 0\r\n'
        foto
        printf 'WAIT 2 0\r\n'
        clic_control 458 355
        printf 'MMOV 600 200 0\r\nWAIT 10 0\r\n'
        foto
        printf 'WAIT 10 0\r\n'
        clic_control 378 307
        printf 'MMOV 600 200 0\r\nWAIT 30 0\r\n'
        foto
        printf 'WAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/CONO.ROL"
}

# The number of bytes two frames differ in.
diferencia() { cmp -l "$1" "$2" | wc -l; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling CONO.ROL -Prueba $ticks
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    for n in 2 3 4; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/foto${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
done
[[ "$(checksum 2 $ticks)" == "$(checksum 1 $ticks)" ]] || falla "the checksums at tick $ticks differ between two runs"
for n in 2 3 4; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done

# The cone: the frame with it differs from the view before the click in a wide area; once the
# marker is placed the sentry's cone is drawn again, as he is its witness.
(($(diferencia "$tmp/foto2_1.bmp" "$tmp/foto3_1.bmp") > 30000)) || falla "the sentry's cone is not drawn"
(($(diferencia "$tmp/foto2_1.bmp" "$tmp/foto4_1.bmp") > 30000)) || falla "no witness's cone is drawn once the marker is placed"

for par in "3 cono_vista_centinela" "4 cono_vista_testigo"; do
    read -r n nombre <<<"$par"
    referencia="$referencias/$nombre.bmp.gz"
    if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
        gzip -9 -n -c "$tmp/foto${n}_1.bmp" >"$referencia"
    else
        gzip -dc "$referencia" | cmp -s - "$tmp/foto${n}_1.bmp" || falla "frame $n differs from $referencia"
    fi
done

sin_sanitizer
echo "PASS"
