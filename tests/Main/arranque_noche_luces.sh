#!/usr/bin/env bash
# The night mission's own lights in the whole program, headless: "-Warp DEMO_NOCHE", on the grass
# north of the squad's start, a lamp (FarolaNoche, lit at the start), an alarm beacon (FaroNoche,
# dark) and the switch wired to both (InterruptorNoche, on at the start), and a searchlight
# (FocoNoche) whose spot runs a short straight route from (1340, 540) to (1460, 540) and back.
# The commando, ordered about by a recorded order input ("-PruebaOrdenes"), walks to the switch
# and throws it off. What the lights and the switch do ("-PruebaSigue") after every tick:
#  - the switch and the lamp are on until the commando throws the switch; from then on both are
#    off, and the beacon stays dark;
#  - the searchlight's spot runs its route from its west end east and, once at its east end,
#    back west, never leaving the route's line;
#  - two runs print the same lines and reach the same world checksum, equal to the stored
#    reference (referencias/noche_luces.txt).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_noche_luces.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=300
sigue=COMANDO,InterruptorNoche,FarolaNoche,FaroNoche,FocoNoche

for vez in 1 2; do
    prepara_copia_demo
    printf '%s\r\n' '# To the switch north of the start, thrown off.' '5 ORDEN Comando V_USA_INTERRUPTOR InterruptorNoche' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
    corre $vez -Warp DEMO_NOCHE -Prueba $ticks -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$sigue"
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep -E "^Prueba: sigue " "$tmp/out$vez"; linea $vez $ticks; } >"$tmp/luces$vez.txt"
done
cmp -s "$tmp/luces1.txt" "$tmp/luces2.txt" || falla "two runs differ: $(diff "$tmp/luces1.txt" "$tmp/luces2.txt" | head -5)"
compara_texto "$tmp/luces1.txt" "$referencias/noche_luces.txt" "the lights run"

# Per tick: the switch's position, the lamp's, the beacon's, and the spot's x and y.
awk '$1 == "Prueba:" && $2 == "sigue" {
        for (i = 5; i <= NF; ++i) {
            if ($i == "interruptor") s[$3] = $(i + 1)
            if ($i == "bombilla") l[$3] = $(i + 1)
            if ($i == "faro") b[$3] = $(i + 1)
            if ($i == "punto") { x[$3] = $(i + 1); y[$3] = $(i + 2) }
        }
    }
    END { for (t = 1; t in s; ++t) printf "%d %s %s %s %s %s\n", t, s[t], l[t], b[t], x[t], y[t] }' \
    "$tmp/luces1.txt" >"$tmp/tabla.txt"
# The tick the switch went off; before it the switch and the lamp are on, from it both are off, to
# the end; the beacon is dark throughout.
apagado=$(awk '$2 == 0 {print $1; exit}' "$tmp/tabla.txt")
[[ -n "$apagado" ]] || falla "the commando never threw the switch: $(tail -3 "$tmp/tabla.txt")"
antes=$(awk -v a="$apagado" '$1 < a && ($2 != 1 || $3 != 1)' "$tmp/tabla.txt" | head -3)
despues=$(awk -v a="$apagado" '$1 >= a && ($2 != 0 || $3 != 0)' "$tmp/tabla.txt" | head -3)
faro=$(awk '$4 != 0' "$tmp/tabla.txt" | head -3)
[[ -z "$antes" && -z "$despues" && -z "$faro" ]] ||
    falla "the switch and the lamp did not go off together at tick $apagado: $antes $despues $faro"
# The spot on its route's line, between its ends; it reaches the east end and comes back west.
fuera=$(awk '$6 < 539.9 || $6 > 540.1 || $5 < 1339.9 || $5 > 1460.1' "$tmp/tabla.txt" | head -3)
[[ -z "$fuera" ]] || falla "the searchlight's spot left its route: $fuera"
este=$(awk '$5 > 1459 {print $1; exit}' "$tmp/tabla.txt")
[[ -n "$este" ]] || falla "the searchlight's spot never reached its route's east end: $(tail -1 "$tmp/tabla.txt")"
vuelta=$(awk -v e="$este" '$1 > e && $5 < 1450' "$tmp/tabla.txt" | head -1)
[[ -n "$vuelta" ]] || falla "the searchlight's spot did not come back from the east end (tick $este)"
echo "the switch thrown off at tick $apagado, the lamp with it; the spot at the east end at tick $este, back: $vuelta"

sin_sanitizer
echo "PASS"
