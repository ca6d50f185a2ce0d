#!/usr/bin/env bash
# The briefing media and an interlude in the whole program, headless: on a copy of the demo data
# whose mission opens on the media timeline "DEMO_MEDIOS" (the demo data's "DEMO_BRIEFING.MIS" put
# in place of "DEMO.MIS", its opening briefing renamed), "-Warp DEMO" with a recorded input
# (640 x 480) and the developer run's driven clock (one tick's time a turn, so that the video's
# frames come at the same ticks in every run). Frames taken with the screenshot key:
#   1 (frame 20)  the thief speaks: his face (the demo's small head) is shown at (100, 100);
#   2 (frame 66)  the picture over the top of the screen and the video playing in the middle;
#   3 (frame 110) the interlude's window, its two soldiers on the sky, the screen round it black;
#   4 (frame 170) the mission screen once the briefing has ended.
# The video opens and plays to its end (the player says nothing of it on standard error, and the
# timeline goes on past WAITVIDEO to the fades and the interlude).
# The frames equal the stored reference pictures (referencias/briefing_medios_*.bmp.gz), two runs
# draw them alike, and nothing comes from the sanitizers on standard error.
# BRDL_REGENERA_REFERENCIAS=1 writes the references instead of comparing: look at them first.
#   arranque_briefing_medios.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

marcos=(20 66 110 170)
nombres=(cara video interludio mision)

prepara() {
    prepara_copia_demo
    mkdir -p "$instalacion/DATA/MISIONES/DEMO"
    sed 's/INICIAL DEMO_AVANCE/INICIAL DEMO_MEDIOS/' "$demo/DATA/MISIONES/DEMO/DEMO_BRIEFING.MIS" \
        >"$instalacion/DATA/MISIONES/DEMO/DEMO.MIS" || falla "the demo data has no DEMO_BRIEFING.MIS"
    grep -q "INICIAL DEMO_MEDIOS" "$instalacion/DATA/MISIONES/DEMO/DEMO.MIS" || falla "the copy's mission names no media briefing"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        local antes=0
        for m in "${marcos[@]}"; do
            printf 'WAIT %d 0\r\n' $((m - antes - 1))
            foto
            antes=$m
        done
        printf 'WAIT 10 0\r\n'
    } >"$instalacion/OUTPUT/MEDIOS.ROL"
}

for vez in 1 2; do
    prepara
    corre medios$vez -Warp DEMO -Rolling MEDIOS.ROL -Prueba 250
    for n in 1 2 3 4; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/medios${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
done
grep -q "video: .*BRIEFING.POP" "$tmp/errmedios1" && falla "the briefing's video did not play: $(grep video: "$tmp/errmedios1")"
grep -q "Interlude" "$tmp/errmedios1" && falla "the interlude did not load: $(grep Interlude "$tmp/errmedios1")"
for n in 1 2 3 4; do
    cmp -s "$tmp/medios${n}_1.bmp" "$tmp/medios${n}_2.bmp" || falla "two runs drew frame $n differently"
done
for a in 1 2 3; do
    cmp -s "$tmp/medios${a}_1.bmp" "$tmp/medios$((a + 1))_1.bmp" && falla "frame $a is frame $((a + 1))"
done
for n in 1 2 3 4; do
    compara_marco "$tmp/medios${n}_1.bmp" "$referencias/briefing_medios_${nombres[n - 1]}.bmp.gz" "the ${nombres[n - 1]} frame"
done
echo "media briefing: the face, the picture and the video, the interlude and the mission came in turn"
sin_sanitizer
echo PASS
