#!/usr/bin/env bash
# Two tutorial lessons following through the desk in the whole program, headless, driven by a
# recorded input: "-Warp DEMO -Rolling LECCIONES.ROL" with "-PruebaTutorial" (the first time the
# front end shows its main menu, the tutorial list comes in its place: no menu button leads there).
# The recording (640 x 480) opens the in-game menu with Escape and presses its exit button; the
# front end comes with its opening videos, which three presses of Space pass over, and the tutorial
# list follows. A click on its first row and Enter show the first lesson's desk, without the hand;
# Enter plays the desk's closing zoom and the first lesson, the demo data's "RY01.ROL", on the demo
# mission, in the place of the recording, which goes on when the lesson ends: the second lesson's
# desk comes with the hand holding the grey sheet, after its opening zoom. Enter sets the hand
# going; its last frame plays the closing zoom and the second lesson ("RY02.ROL"); after it the
# third lesson's desk comes, with the hand. Frames taken with the screenshot key (after the run's
# own frame of the mission's start): 1 the tutorial list; 2 the first desk; 3 the second desk with
# the hand; 4 the third desk with the hand.
# The frames equal the stored reference pictures (referencias/lecciones_*.bmp.gz), two runs print
# the same lines and draw the same frames, and nothing comes from the sanitizers on standard error.
# BRDL_REGENERA_REFERENCIAS=1 writes the references instead of comparing: look at them first.
#   arranque_lecciones.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

nombres=(lista escritorio mano siguiente)

clic() { printf 'MMOV %s %s 0\r\nWAIT 2 0\r\nBOT1 %s %s 0\r\nB1RE %s %s 0\r\n' "$1" "$2" "$1" "$2" "$1" "$2"; }
enter() { printf 'KYDN 13 0 0\r\nKYUP 13 0 0\r\n'; }

prepara() {
    prepara_copia_demo
    cp "$demo"/OUTPUT/RY0[12].ROL "$instalacion/OUTPUT/" || falla "the demo data has no lesson recordings"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 10 0\r\nKYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 10 0\r\n'
        clic 320 134
        printf 'WAIT 10 0\r\n'
        for _ in 1 2 3; do printf 'KYDN 32 0 0\r\nKYUP 32 0 0\r\nWAIT 5 0\r\n'; done
        printf 'WAIT 10 0\r\n'
        foto
        clic 250 116
        printf 'WAIT 2 0\r\n'
        enter
        printf 'WAIT 5 0\r\n'
        foto
        enter
        printf 'WAIT 150 0\r\n'
        foto
        enter
        printf 'WAIT 200 0\r\n'
        foto
        printf 'WAIT 10 0\r\n'
    } >"$instalacion/OUTPUT/LECCIONES.ROL"
}

for vez in 1 2; do
    prepara
    corre lecciones$vez -Warp DEMO -Rolling LECCIONES.ROL -PruebaTutorial
    # The run's own first frame, of the mission's start, comes before the recording's.
    for n in 1 2 3 4; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 1)).BMP" "$tmp/lecciones${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
done
for f in out err; do
    cmp -s "$tmp/${f}lecciones1" "$tmp/${f}lecciones2" ||
        falla "two runs printed differently: $(diff "$tmp/${f}lecciones1" "$tmp/${f}lecciones2" | head -5)"
done
for n in 1 2 3 4; do
    cmp -s "$tmp/lecciones${n}_1.bmp" "$tmp/lecciones${n}_2.bmp" || falla "two runs drew frame $n differently"
done
for a in 1 2 3; do
    cmp -s "$tmp/lecciones${a}_1.bmp" "$tmp/lecciones$((a + 1))_1.bmp" && falla "frame $a is frame $((a + 1))"
done
for n in 1 2 3 4; do
    compara_marco "$tmp/lecciones${n}_1.bmp" "$referencias/lecciones_${nombres[n - 1]}.bmp.gz" "the ${nombres[n - 1]} frame"
done
echo "lessons: the list, the first desk, the first lesson, the desk with the hand, the second lesson, the third desk"
sin_sanitizer
echo PASS
