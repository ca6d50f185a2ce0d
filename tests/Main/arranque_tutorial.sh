#!/usr/bin/env bash
# The demo tutorial mission in the whole program, headless: on a copy of the demo data whose mission
# names the order file "DEMO_TUTORIAL.ORD" as its tutorial ("TUTORIAL"; the demo data's
# "DEMO_TUTORIAL.MIS" put in place of "DEMO.MIS"), "-Warp DEMO" with a recorded input (640 x 480)
# enters the tutorial screen. Five ticks in, the orders put a red cross on the meadow west of the
# squad's start and a text, and give the player the control: the recording selects the spy with a
# right click and walks him to the cross with a click (as the alarm run does). The orders wait for
# him within 50 units of the cross, take the control back, take the cross and the text away, send
# "TUTORIAL_HECHO" to the timeline, and end ten ticks later: the mission screen follows. Frames
# taken with the screenshot key: 1 the cross, the text and the label "Tutorial" while the player
# has the control (frame 40), 2 the spy by the cross with the control taken back (frame 200),
# 3 the mission screen (frame 260). They equal the stored reference pictures
# (referencias/tutorial_*.bmp.gz); two runs draw them alike; the first frame differs from the
# second, and the second from the third. The program's output says when the control was given and
# taken back, and that the mission screen came.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_tutorial.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

prepara_tutorial() {
    prepara_copia_demo
    mkdir -p "$instalacion/DATA/MISIONES/DEMO"
    cp "$demo/DATA/MISIONES/DEMO/DEMO_TUTORIAL.MIS" "$instalacion/DATA/MISIONES/DEMO/DEMO.MIS" ||
        falla "the demo data has no DEMO_TUTORIAL.MIS"
    grep -q "TUTORIAL DEMO_TUTORIAL.ORD" "$instalacion/DATA/MISIONES/DEMO/DEMO.MIS" || falla "the copy's mission names no tutorial"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 10 0\r\nMMOV 265 255 0\r\nWAIT 2 0\r\nBOT2 265 255 0\r\nB2RE 265 255 0\r\n'
        printf 'WAIT 20 0\r\nMMOV 130 234 0\r\nWAIT 2 0\r\nBOT1 130 234 0\r\nB1RE 130 234 0\r\nWAIT 5 0\r\n'
        foto
        printf 'WAIT 160 0\r\n'
        foto
        printf 'WAIT 60 0\r\n'
        foto
        printf 'WAIT 10 0\r\n'
    } >"$instalacion/OUTPUT/TUTORIAL.ROL"
}

for vez in 1 2; do
    prepara_tutorial
    corre tutorial$vez -Warp DEMO -Rolling TUTORIAL.ROL -PruebaSigue ESPIA
    for n in 1 2 3; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/tutorial${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
done
for vez in 1 2; do
    grep -q '^Tutorial: the player has the control' "$tmp/errtutorial$vez" || falla "run $vez: the control was never given"
    grep -q "^Tutorial: the player's control is taken back" "$tmp/errtutorial$vez" ||
        falla "run $vez: the control was never taken back"
done
# The spy's last place, within 50 units of the cross at (1280, 900).
sitio=$(grep '^Prueba: sigue .* ESPIA ' "$tmp/outtutorial1" | tail -1 | awk '{print $5, $6}')
[[ -n "$sitio" ]] || falla "the spy was not followed"
awk -v s="$sitio" 'BEGIN { split(s, p, " "); exit !((p[1] - 1280)^2 + (p[2] - 900)^2 < 2500) }' ||
    falla "the spy ended at $sitio, not by the cross"
for n in 1 2 3; do
    cmp -s "$tmp/tutorial${n}_1.bmp" "$tmp/tutorial${n}_2.bmp" || falla "two runs drew frame $n differently"
done
cmp -s "$tmp/tutorial1_1.bmp" "$tmp/tutorial2_1.bmp" && falla "the frame with the control is the frame without it"
cmp -s "$tmp/tutorial2_1.bmp" "$tmp/tutorial3_1.bmp" && falla "the mission's frame is the tutorial's"
compara_marco "$tmp/tutorial1_1.bmp" "$referencias/tutorial_control.bmp.gz" "the frame with the control"
compara_marco "$tmp/tutorial2_1.bmp" "$referencias/tutorial_llegada.bmp.gz" "the frame at the cross"
compara_marco "$tmp/tutorial3_1.bmp" "$referencias/tutorial_mision.bmp.gz" "the mission's frame"
echo "tutorial: the control given, the spy at the cross, the control taken back, the mission came"
sin_sanitizer
