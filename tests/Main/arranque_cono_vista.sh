#!/usr/bin/env bash
# What the player sees of a soldier's vision in the whole program, headless: "-Warp DEMO" with a
# recorded input (640 x 480) played into it. The view is scrolled down to the bridge sentry
# (CentinelaPuente), the look button's key (O) puts the interface in look mode, and a click with
# Control held on the sentry shows his vision cone, on the grass west of him. The commando is then
# ordered ("-PruebaOrdenes") to run up the road past the door guard: the sentry sees him run by
# and, alert at his post, fires at him until he falls on the grass west of the road; his cone has
# turned to the alert colours, and he stays alerted, looking round (south-east of him, then
# north-west). Last, a click with Control held on the road by the sentry places the witness marker
# there; the sentry, who sees its spot, is its witness and the cone shown is his. Frames are taken
# with the screenshot key. Twice on a fresh copy of the demo data:
#  - the frames of the calm cone, of the alerted cone and of the marker's witness equal the stored
#    reference pictures, both runs draw them alike and end on the same world checksum;
#  - the cone is drawn and changes colour: on the floor in front of the sentry the calm frame
#    differs from the frame of the same view taken before the click; where the alerted sentry looks
#    the alerted frame differs from both; once the marker is placed the witness's cone is drawn
#    where he looks then.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references (gzip-compressed BMP pictures) instead of comparing: look at them before committing.
#   arranque_cono_vista.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=190

# The recording (comun_arranque.sh): scrolled down until the sentry shows, he stands at
# (460, 347) and the road beside him runs through (380, 332), where the marker goes.
prepara_copia() {
    prepara_copia_demo
    graba_cono DEMO 380 332
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling CONO.ROL -Prueba $ticks -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    for n in 2 3 4 5; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/foto${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
done
[[ "$(checksum 2 $ticks)" == "$(checksum 1 $ticks)" ]] || falla "the checksums at tick $ticks differ between two runs"
for n in 2 3 4 5; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done

# The cone: calm on the grass in front of the sentry at (300, 380); alerted on the grass south-east
# of him at (480, 380), where he looks when the third frame is taken, outside the calm cone; the
# witness's on the grass north-west of him at (330, 200), where he looks when the marker is placed.
sin=$(pixel "$tmp/foto2_1.bmp" 300 380)
calma=$(pixel "$tmp/foto3_1.bmp" 300 380)
[[ "$calma" != "$sin" ]] || falla "the sentry's cone is not drawn"
sin=$(pixel "$tmp/foto2_1.bmp" 480 380)
antes=$(pixel "$tmp/foto3_1.bmp" 480 380)
alerta=$(pixel "$tmp/foto4_1.bmp" 480 380)
[[ "$alerta" != "$sin" && "$alerta" != "$antes" && "$alerta" != "$calma" ]] || falla "the alerted sentry's cone is not drawn in other colours"
sin=$(pixel "$tmp/foto2_1.bmp" 330 200)
testigo=$(pixel "$tmp/foto5_1.bmp" 330 200)
[[ "$testigo" != "$sin" ]] || falla "no witness's cone is drawn once the marker is placed"

for par in "3 cono_vista_centinela" "4 cono_vista_alerta" "5 cono_vista_testigo"; do
    read -r n nombre <<<"$par"
    compara_marco "$tmp/foto${n}_1.bmp" "$referencias/$nombre.bmp.gz" "frame $n"
done

sin_sanitizer
echo "PASS"
