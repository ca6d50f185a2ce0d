#!/usr/bin/env bash
# A soldier of the demo's river patrol knocked out, tied and freed, in the whole program, headless:
# "-Warp DEMO" with a recorded order input ("-PruebaOrdenes") that, at tick 120, knocks out the
# soldier "PATRULLA_RIO_1_0" (event 146, as a blow does), ties him while he lies (147, tick 140),
# and at tick 400 has his comrade "PATRULLA_RIO_0_0" untie him (148). "-PruebaSentidos" prints,
# after every tick, the patrol's state and each soldier's own state:
#  - knocked out, the soldier leaves his squad's business: stunned (49), then tied (48) until
#    freed;
#  - freed, he gets up, looks round, walks back to his corporal (47) and is taken back: the
#    patrol regroups and patrols again (8, or the states of its route from 42) (the run ends soon
#    after: what the squad meets later is its own story);
#  - two runs print the same lines and reach the same world checksum, equal to the stored
#    reference (referencias/patrulla_recuperacion.txt).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_patrulla_recuperacion.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=570
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0

prepara_copia() {
    prepara_copia_demo
    printf '%s\r\n' '# The rear soldier of the river patrol is knocked out, tied, and freed by his comrade.' \
        '120 EVENTO PATRULLA_RIO_1_0 146' '140 EVENTO PATRULLA_RIO_1_0 147' \
        '400 EVENTO PATRULLA_RIO_1_0 148 PATRULLA_RIO_0_0' >"$instalacion/OUTPUT/ORDENES.TXT"
}
patrulla() { grep '^Prueba: sentidos [0-9]* PATRULLA_RIO' "$tmp/out$1"; }
# The soldier's state after tick $2 in run $1.
estado() { grep "^Prueba: sentidos $2 PATRULLA_RIO_1_0 " "$tmp/patrulla$1.txt" | sed 's/.* soldado \([0-9]*\) .*/\1/'; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$soldados"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    { patrulla $vez; linea $vez $final; } >"$tmp/patrulla$vez.txt"
done
cmp -s "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" ||
    falla "two runs differ: $(diff "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" | head -5)"

[[ "$(estado 1 130)" == 49 ]] || falla "the soldier is not stunned after the blow: $(estado 1 130)"
[[ "$(estado 1 300)" == 48 ]] || falla "the soldier is not tied before he is freed: $(estado 1 300)"
grep -q "^Prueba: sentidos [0-9]* PATRULLA_RIO_1_0 .* soldado 47 " "$tmp/patrulla1.txt" ||
    falla "the freed soldier never walked back to his corporal"
ultima=$(grep "^Prueba: sentidos $final PATRULLA_RIO_S " "$tmp/patrulla1.txt")
[[ "$ultima" =~ " estado "(8|4[2-9]|5[01])" " ]] || falla "the patrol does not patrol again at the end: $ultima"
[[ "$(estado 1 $final)" != 4[6-9] && "$(estado 1 $final)" != 50 ]] ||
    falla "the soldier is still on his own business at the end: $(estado 1 $final)"

compara_texto "$tmp/patrulla1.txt" "$referencias/patrulla_recuperacion.txt" "the run"
sin_sanitizer
echo "PASS"
