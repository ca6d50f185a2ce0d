#!/usr/bin/env bash
# The demo mission's squad ordered as a group through the in-game interface, in the whole program,
# headless: "-Warp DEMO" with a recorded input (640 x 480) played into it. Once the spy's scripted
# entrance is over (the recording waits 85 frames), a band dragged with the
# right button around the commando, the spy, the thief and the dog selects the four of them; a click
# on the road beyond the bridge sends them across it in formation; the arrow key Up scrolls the view
# on; a second click sends them further along the road, and a right click stops them on the way.
# When the whole squad is on the bridge the mission raises the ford's event, which shows the
# mission's clock: 1 minute 30 (the demo's time at every difficulty), counting down. Twice
# on a fresh copy of the demo data, and once more without the right click:
#  - the four characters' places after every tick ("-PruebaSigue"), the clock's time after every
#    tick it runs and the world checksum of the last tick equal the stored reference, and both
#    runs reach the same; the frame of the last tick (the clock shown over the top right panels)
#    equals the stored reference picture, both runs draw it alike, and the clock's box differs
#    from the first frame's, drawn before the clock was shown;
#  - the four start walking on the same tick and stop beyond the bridge on the corners of a
#    square of side 40;
#  - the clock starts on the tick all four stand on the bridge, at 1:30.0, and loses a tenth every
#    three ticks until the end;
#  - the run without the right click goes the same way until the click's tick, and then walks on
#    to a second square further along the road, while the right click stops the four within a few
#    ticks, short of it.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_formacion.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=375
escuadra=(COMANDO ESPIA RATERO BRUNDO)

# The recording: its header names the demo mission; then the input, frame by frame. On the first
# screen (view 0, seen from above) the squad stands between (240, 200) and (330, 300), north of the
# river, and the band is dragged from (225, 90) to (345, 324); the road crosses the river on the
# bridge at x 350 to 410, and once the view has been scrolled up (2, the up arrow) for 10 frames
# (380, 24) lies on the road just beyond it. Holding a mouse
# button is told apart from its presses ("SMOB", 4 the right button): the right button's release
# stops a group only while the button reads as held. $1 = 0 leaves the right click out.
prepara_copia() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        clic() { printf 'MMOV %s %s 0\r\nWAIT 2 0\r\nBOT1 %s %s 0\r\nB1RE %s %s 0\r\n' "$1" "$2" "$1" "$2" "$1" "$2"; }
        printf 'WAIT 85 0\r\n'
        printf 'MMOV 225 90 0\r\nWAIT 2 0\r\nSMOB 4\r\nBOT2 225 90 0\r\nWAIT 2 0\r\nMMOV 280 210 0\r\nWAIT 2 0\r\n'
        printf 'MMOV 345 324 0\r\nWAIT 2 0\r\nB2RE 345 324 0\r\nWAIT 1 0\r\nSMOB 0\r\nWAIT 4 0\r\n'
        printf 'WAIT 10 2\r\n'
        clic 380 24
        # Up held for 30 frames: the view scrolls north over the far bank; (380, 287) lies on the
        # road there.
        printf 'WAIT 30 2\r\nWAIT 120 0\r\n'
        clic 380 287
        printf 'WAIT 30 0\r\n'
        if [[ "$1" == 1 ]]; then
            printf 'MMOV 200 300 0\r\nWAIT 2 0\r\nSMOB 4\r\nBOT2 200 300 0\r\nWAIT 4 0\r\nB2RE 200 300 0\r\nWAIT 1 0\r\nSMOB 0\r\n'
        fi
        printf 'WAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/FORMACION.ROL"
}

# One character's places in a run from tick 80, once the spy's scripted entrance at the mission's
# start is over: "TICK X Y" lines.
lugares() { grep "^Prueba: sigue [0-9]* $2 " "$1" | awk '$3 >= 80 {print $3, $5, $6}'; }
# The first tick at which a places file shows a move.
primer_paso() { awk 'NR > 1 && ($2 != x || $3 != y) { print $1; exit } { x = $2; y = $3 }' "$1"; }
# The last tick at which a places file shows a move.
ultimo_paso() { awk 'NR > 1 && ($2 != x || $3 != y) { t = $1 } { x = $2; y = $3 } END { print t }' "$1"; }
# The places where a character stood for ten ticks or more after having moved, in order.
paradas() {
    awk '{ if ($2 == x && $3 == y) { quieto++; if (quieto == 10 && movido) print $2, $3 } else { if (NR > 1) movido = 1; quieto = 0 }
           x = $2; y = $3 }' "$1"
}
# Whether four "X Y" places are the corners of a square of side 40 with sides along the axes.
cuadrado() {
    printf '%s\n' "$@" | awk '{ x[$1]++; y[$2]++; p[$1 " " $2]++ }
        END { n = 0; for (i in x) { n++; xs[n] = i } m = 0; for (j in y) { m++; ys[m] = j }
              q = 0; for (k in p) q++
              d1 = xs[1] - xs[2]; d2 = ys[1] - ys[2]
              exit !(n == 2 && m == 2 && q == 4 && (d1 == 40 || d1 == -40) && (d2 == 40 || d2 == -40)) }'
}
# The clock's time in tenths after each tick it ran: "TICK TENTHS" lines.
reloj() { grep "^Prueba: cuenta atras " "$1" | awk '{print $4, $5 * 600 + $6 * 10 + $7}'; }
# The bytes of the box (x 520 to 635, y 8 to 31) of a 640 x 480 24-bit picture, row by row.
caja_reloj() {
    for y in $(seq 8 31); do
        tail -c +$((54 + (479 - y) * 1920 + 520 * 3 + 1)) "$1" | head -c $((116 * 3))
    done
}

for vez in 1 2 3; do
    prepara_copia $((vez < 3 ? 1 : 0))
    corre $vez -Warp DEMO -Rolling FORMACION.ROL -Prueba $ticks -PruebaSigue COMANDO,ESPIA,RATERO,BRUNDO
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    [[ "$(linea $vez $ticks)" == *"pantalla 1 "* ]] || falla "run $vez left the mission screen: $(linea $vez $ticks)"
    { grep -E '^Prueba: (sigue|cuenta atras) ' "$tmp/out$vez"; linea $vez $ticks; } >"$tmp/recorrido$vez.txt"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000001.BMP" "$tmp/inicio$vez.bmp" || falla "no first frame"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/final$vez.bmp" || falla "no frame of tick $ticks"
done
cmp -s "$tmp/recorrido1.txt" "$tmp/recorrido2.txt" ||
    falla "two runs differ: $(diff "$tmp/recorrido1.txt" "$tmp/recorrido2.txt" | head -5)"
[[ "$(checksum 1 $ticks)" == "$(checksum 2 $ticks)" ]] || falla "two runs reach different checksums"
cmp -s "$tmp/final1.bmp" "$tmp/final2.bmp" || falla "the last frames of two runs differ"
cmp -s <(caja_reloj "$tmp/inicio1.bmp") <(caja_reloj "$tmp/final1.bmp") &&
    falla "nothing is drawn in the clock's box of the last frame"

# The band and the walk in formation: one click moves the four at once; each crosses the river on
# the bridge (from north of y 940 to south of y 1110 on the road, x 1500 to 1560) and the four
# stop on a square's corners.
primero=""
formacion=()
for b in "${escuadra[@]}"; do
    lugares "$tmp/out1" $b >"$tmp/$b.txt"
    paso=$(primer_paso "$tmp/$b.txt")
    [[ -n "$paso" ]] || falla "$b never moved"
    [[ -z "$primero" || "$paso" == "$primero" ]] || falla "$b started walking at tick $paso, the others at $primero"
    primero=$paso
    mapfile -t p < <(paradas "$tmp/$b.txt")
    [[ ${#p[@]} -eq 2 ]] || falla "$b did not stop twice: ${p[*]}"
    formacion+=("${p[0]}")
    awk -v a="$primero" '$1 == a && $3 < 940 { n++ } END { exit !n }' "$tmp/$b.txt" ||
        falla "$b did not start north of the bridge"
    read -r x y <<<"${p[0]}"
    (($(echo "$y > 1110" | bc))) || falla "$b stopped at $x $y, not beyond the bridge"
    awk '$3 >= 1000 && $3 <= 1050 && ($2 < 1500 || $2 > 1560) { n++ } END { exit n }' "$tmp/$b.txt" ||
        falla "$b crossed the river off the bridge"
done
cuadrado "${formacion[@]}" || falla "the squad did not stop in formation: ${formacion[*]}"

# The clock: it starts on the tick the whole squad stands on the bridge, at 1:30.0, runs every tick
# to the end and loses a tenth every three ticks.
reloj "$tmp/out1" >"$tmp/reloj.txt"
read -r inicio decimas < <(head -1 "$tmp/reloj.txt")
[[ -n "${inicio:-}" ]] || falla "the clock never ran"
[[ "$decimas" == 900 ]] || falla "the clock started at $decimas tenths, not 1:30.0"
[[ $(wc -l <"$tmp/reloj.txt") -eq $((ticks - inicio + 1)) ]] || falla "the clock did not run every tick from $inicio"
awk -v t="$inicio" '{ if ($2 != 900 - int(($1 - t + 1) / 3)) { print; exit 1 } }' "$tmp/reloj.txt" >"$tmp/reloj_mal" ||
    falla "the clock does not lose a tenth every three ticks: $(cat "$tmp/reloj_mal")"
for b in "${escuadra[@]}"; do
    awk -v t="$inicio" '$1 == t && $2 >= 1500 && $2 <= 1560 && $3 >= 920 && $3 <= 1110 { n++ } END { exit !n }' \
        "$tmp/$b.txt" || falla "$b was not on the bridge when the clock started at tick $inicio"
done
grep -q "^Prueba: cuenta atras $((inicio - 1)) " "$tmp/out1" && falla "the clock ran before tick $inicio"

# The right click: the run without it is the same until then, and walks on to a second square;
# with it the four stop within a few ticks of it, short of that square.
diff <(grep '^Prueba: sigue ' "$tmp/out1") <(grep '^Prueba: sigue ' "$tmp/out3") | sed -n 's/^< Prueba: sigue \([0-9]*\) .*/\1/p' |
    head -1 >"$tmp/clic"
clic=$(cat "$tmp/clic")
[[ -n "$clic" ]] || falla "the right click changed nothing"
segunda=()
for b in "${escuadra[@]}"; do
    lugares "$tmp/out3" $b >"$tmp/${b}_sin.txt"
    mapfile -t p < <(paradas "$tmp/${b}_sin.txt")
    [[ ${#p[@]} -eq 2 ]] || falla "without the right click $b did not stop twice: ${p[*]}"
    segunda+=("${p[1]}")
    ultimo=$(ultimo_paso "$tmp/$b.txt")
    ((ultimo <= clic + 5)) || falla "$b walked on until tick $ultimo after the right click at tick $clic"
    read -r x y <<<"$(tail -1 "$tmp/$b.txt" | cut -d' ' -f2-)"
    read -r xs ys <<<"${p[1]}"
    (($(echo "$ys - $y > 20" | bc))) || falla "$b stopped at $x $y, not short of $xs $ys"
done
cuadrado "${segunda[@]}" || falla "without the right click the squad did not stop in formation: ${segunda[*]}"

if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    cp "$tmp/recorrido1.txt" "$referencias/formacion_recorrido.txt"
    gzip -9 -n -c "$tmp/final1.bmp" >"$referencias/formacion_final.bmp.gz"
else
    cmp -s "$referencias/formacion_recorrido.txt" "$tmp/recorrido1.txt" ||
        falla "the run differs from the reference: $(diff "$referencias/formacion_recorrido.txt" "$tmp/recorrido1.txt" | head -5)"
    gzip -dc "$referencias/formacion_final.bmp.gz" | cmp -s - "$tmp/final1.bmp" ||
        falla "the last frame differs from the reference"
fi

sin_sanitizer
echo "5 passed, 0 failed"
