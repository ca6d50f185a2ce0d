#!/usr/bin/env bash
# The demo's river patrol marching in its rows and surrounding a point in the whole program,
# headless: "-Warp DEMO" with a recorded order input and no recorded input. The spy lies down in
# the meadow at once (standing there, she is in sight of the squad, which would grow suspicious of
# her); the squad walks its route "ORILLA" to the river (states 42, 43, 44) until, at tick 78, the
# patrol is commanded (the order file's PATRULLA line) to march running north across the meadow
# to the road, where it forms its column (78, 79) and stands (80); at tick 290 it is commanded to
# march west along the road, walking, and at tick 480 to surround a point on the road ahead of it.
# "-PruebaSentidos" prints the squad's states, stimuli and orders after every tick,
# "-PruebaSigue" its soldiers' places. Twice on a fresh copy of the demo data:
#  - the squad's lines after every tick and the world checksum of the last tick equal the stored
#    reference (referencias/patrulla_formacion.txt), and both runs reach the same;
#  - the sergeant's states tell the story: the route's first three steps, each march's walk,
#    columns and stand, and the surrounding, with no suspicion or alarm among them;
#  - along the road the two rows follow the sergeant one behind the other, and the first row closes
#    up on him at the catch-up speed: faster than his 3.5 a tick, at most 1.18 times that; once he
#    stands, the rows stand 45 and 90 behind him;
#  - the surrounding: the sergeant on the point, each soldier 60 to 72 from it on the half circle
#    on the side the sergeant came from, one on either side of the road's line;
#  - the game saved in the middle of the walk along the road (tick 340; a run to the same end) and
#    loaded in a fresh program saves again at once to the same bytes (but for one more load counted), goes on to the same states
#    and places and ends on the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_patrulla_formacion.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=560
grabado=340
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0
punto_x=740
punto_y=440

# $1: the orders of the run; $2 given: only those after the save (a loaded game has sent the
# others already).
prepara_copia() {
    prepara_copia_demo
    {
        printf '# The spy lies down where the squad would see her.\r\n1 ORDEN ESPIA V_TUMBATE\r\n'
        printf '78 PATRULLA PATRULLA_RIO MARCHA 1120 440 CORRIENDO\r\n'
        printf '290 PATRULLA PATRULLA_RIO MARCHA 800 440\r\n'
        printf '480 PATRULLA PATRULLA_RIO RODEA %s %s\r\n' $punto_x $punto_y
    } >"$tmp/ordenes.txt"
    if [[ "${1:-}" == tras ]]; then
        awk -v t=$grabado '$1 !~ /^#/ && $1 + 0 > t' "$tmp/ordenes.txt" >"$instalacion/OUTPUT/ORDENES.TXT"
    else
        cp "$tmp/ordenes.txt" "$instalacion/OUTPUT/ORDENES.TXT"
    fi
}
patrulla() { grep -E "^Prueba: (sentidos|sigue) [0-9]+ PATRULLA_RIO" "$tmp/out$1"; }
# The sergeant's state after each tick, one line per change: "tick state".
estados() {
    grep "^Prueba: sentidos [0-9]* PATRULLA_RIO_S " "$tmp/out$1" | awk '{print $3, $8}' | uniq -f1
}
# "x y" of a squad member at a tick of run 1.
lugar() { grep "^Prueba: sigue $1 $2 " "$tmp/out1" | awk '{print $5, $6}'; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$soldados" \
        -PruebaSigue "$soldados"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    { patrulla $vez; linea $vez $final; } >"$tmp/patrulla$vez.txt"
done
cmp -s "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" ||
    falla "two runs differ: $(diff "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" | head -5)"

# The story: the route's steps, the march to the road (walk, columns, stand), the march along it,
# the surrounding (the squad gathering round the point, then standing).
esperado="1 42|41 43|67 44|78 78|180 79|247 80|290 78|391 79|414 80|480 79|517 80"
[[ "$(estados 1 | paste -sd'|')" == "$esperado" ]] ||
    falla "the patrol's states are not those of its route, marches and surrounding ($esperado): $(estados 1 | paste -sd'|')"

# Along the road (y 400 to 460), walking west: at tick 385 the sergeant leads, the first row
# follows him and the second row follows the first, each more than 20 behind the one ahead.
read -r xs ys < <(lugar 385 PATRULLA_RIO_S)
read -r x0 y0 < <(lugar 385 PATRULLA_RIO_0_0)
read -r x1 y1 < <(lugar 385 PATRULLA_RIO_1_0)
awk -v s="$xs" -v a="$x0" -v b="$x1" -v ys="$ys" -v ya="$y0" -v yb="$y1" \
    'BEGIN { exit !(a > s + 20 && b > a + 20 && ys > 400 && ys < 460 && ya > 400 && ya < 460 && yb > 400 && yb < 460) }' ||
    falla "the squad does not walk the road in two rows at tick 385: $xs $ys, $x0 $y0, $x1 $y1"
# The first row closes up: from tick 340 to 390 the gap shrinks, the row walking faster than the
# sergeant's 3.5 a tick and no faster than 1.18 times that.
read -r s1 _ < <(lugar 340 PATRULLA_RIO_S)
read -r s2 _ < <(lugar 390 PATRULLA_RIO_S)
read -r a1 _ < <(lugar 340 PATRULLA_RIO_0_0)
read -r a2 _ < <(lugar 390 PATRULLA_RIO_0_0)
awk -v s1="$s1" -v s2="$s2" -v a1="$a1" -v a2="$a2" \
    'BEGIN { ps = (s1 - s2) / 50; pa = (a1 - a2) / 50; exit !(ps > 3.4 && ps < 3.6 && pa > 3.6 && pa <= 1.18 * 3.5 && a2 - s2 < a1 - s1 - 20) }' ||
    falla "the first row does not close up at the catch-up speed from tick 340 to 390: sergeant $s1 to $s2, row $a1 to $a2"
# Standing in its columns at the end of the road walk: 45 and 90 behind the sergeant.
read -r xs _ < <(lugar 470 PATRULLA_RIO_S)
read -r x0 _ < <(lugar 470 PATRULLA_RIO_0_0)
read -r x1 _ < <(lugar 470 PATRULLA_RIO_1_0)
awk -v s="$xs" -v a="$x0" -v b="$x1" 'BEGIN { d = a - s; e = b - s; exit !(d > 44 && d < 46 && e > 89 && e < 91) }' ||
    falla "the squad does not stand in its column at tick 470: $xs $x0 $x1"

# The surrounding: the sergeant on the point; his soldiers 60 to 72 from it on his side (east of
# it, where he came from), one on either side of the road's line.
read -r xs ys < <(lugar $final PATRULLA_RIO_S)
read -r x0 y0 < <(lugar $final PATRULLA_RIO_0_0)
read -r x1 y1 < <(lugar $final PATRULLA_RIO_1_0)
awk -v px=$punto_x -v py=$punto_y -v xs="$xs" -v ys="$ys" -v x0="$x0" -v y0="$y0" -v x1="$x1" -v y1="$y1" \
    'function r(x, y) { return sqrt((x - px) ^ 2 + (y - py) ^ 2) }
     BEGIN { exit !(r(xs, ys) < 1 && r(x0, y0) >= 59.5 && r(x0, y0) <= 72.5 && r(x1, y1) >= 59.5 && r(x1, y1) <= 72.5 &&
                    x0 > px && x1 > px && (y0 - py) * (y1 - py) < 0) }' ||
    falla "the squad does not surround ($punto_x, $punto_y): $xs $ys, $x0 $y0, $x1 $y1"

compara_texto "$tmp/patrulla1.txt" "$referencias/patrulla_formacion.txt" "the patrol's lines"

# Saved in the middle of the road walk, loaded in a fresh program and saved again at once: the same
# bytes; the loaded game goes on to the same squad and ends on the same world.
prepara_copia
corre 3 -Warp DEMO -Prueba $final -PruebaGraba $grabado -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
    -PruebaSentidos "$soldados" -PruebaSigue "$soldados"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/marcha.sav" || falla "the game was not saved at tick $grabado"
prepara_copia tras
cp "$tmp/marcha.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaGraba $grabado -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
    -PruebaSentidos "$soldados" -PruebaSigue "$soldados"
cargada_una_vez "$tmp/marcha.sav" "$instalacion/OUTPUT/PRUEBA.SAV" ||
    falla "the game loaded and saved again differs by more than one more load from the one saved first ($(stat -c %s "$tmp/marcha.sav") and $(stat -c %s "$instalacion/OUTPUT/PRUEBA.SAV") bytes): $(cmp -l "$tmp/marcha.sav" "$instalacion/OUTPUT/PRUEBA.SAV" 2>/dev/null | head -5 | xargs)"
[[ -n "$(checksum 3 $final)" && "$(checksum 4 $final)" == "$(checksum 3 $final)" ]] ||
    falla "the game loaded at tick $grabado ends on $(checksum 4 $final), not $(checksum 3 $final)"
[[ "$(checksum 3 $final)" == "$(checksum 1 $final)" ]] ||
    falla "the run that saved ends on $(checksum 3 $final), not $(checksum 1 $final)"
diff <(patrulla 3 | awk '$3 > '$grabado) <(patrulla 4 | awk '$3 > '$grabado) >/dev/null ||
    falla "the loaded patrol differs: $(diff <(patrulla 3 | awk '$3 > '$grabado) <(patrulla 4 | awk '$3 > '$grabado) | head -3)"
sin_sanitizer
echo "PASS"
