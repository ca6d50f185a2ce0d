#!/usr/bin/env bash
# The demo's river patrol reacting in the whole program, headless: "-Warp DEMO" with a recorded
# order input ("-PruebaOrdenes"), the patrol's state, stimulus and each soldier's order and place
# printed after every tick ("-PruebaSentidos", "-PruebaSigue"):
#  - on its second tick the squad, calm, sees a character far off: it turns suspicious (stimulus
#    46, state 7); its soldiers' orders being over before the countdown, it calms down and
#    regroups (state 8, the stimulus cleared to 52);
#  - at the start of tick 150 a soldier of the squad is told to search where the squad stands
#    (event 186), which he passes on to his patrol: in that tick it takes the search up (stimulus
#    45, state 84, an alert state), every soldier halts (order 16) and the sergeant searches
#    (order 10); the search holds until a more urgent stimulus (an enemy seen, kind 6) raises the
#    alarm (state 4);
#  - the lines equal the stored reference (referencias/patrulla_reacciones.txt), and two runs print
#    the same lines and end on the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_patrulla_reacciones.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
referencias="$(realpath "$3")"
cd "$tmp"
final=400
aviso=150
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0

prepara_copia() {
    prepara_copia_demo
    printf '# The search where the squad stands, told to a soldier of the river patrol.\r\n%d EVENTO PATRULLA_RIO_1_0 186\r\n' \
        $aviso >"$instalacion/OUTPUT/BUSCA.TXT"
}
patrulla() { grep -E '^Prueba: (sentidos|sigue) [0-9]+ PATRULLA_RIO' "$tmp/out$1"; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\BUSCA.TXT' -PruebaSentidos "$soldados" \
        -PruebaSigue "$soldados"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    patrulla $vez >"$tmp/patrulla$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/patrulla$vez.txt"
done
cmp -s "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" ||
    falla "two runs differ: $(diff "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" | head -5)"

sargento() { grep "^Prueba: sentidos $1 PATRULLA_RIO_S " "$tmp/patrulla1.txt"; }
soldado() { grep "^Prueba: sentidos $1 PATRULLA_RIO_1_0 " "$tmp/patrulla1.txt"; }
[[ "$(sargento 2)" == *" estado 7 alerta 0 estimulo 46 "* ]] ||
    falla "the calm squad does not turn suspicious on its second tick: $(sargento 2)"
calma=$(awk '$2 == "sentidos" && $3 > 2 && $4 == "PATRULLA_RIO_S" && !/ estado 7 / { print $3; exit }' "$tmp/patrulla1.txt")
[[ -n "$calma" && "$(sargento "$calma")" == *" estado 8 alerta 0 estimulo 52 "* ]] ||
    falla "the suspicion does not end with a regroup: $(sargento "${calma:-$final}")"
antes=$((aviso - 1))
[[ "$(sargento $antes)" != *" estado 84 "* ]] || falla "the squad searches before the event: $(sargento $antes)"
[[ "$(sargento $aviso)" == *" estado 84 alerta 1 estimulo 45 "*" orden 10" ]] ||
    falla "the sergeant does not search in the tick of the event: $(sargento $aviso)"
[[ "$(soldado $aviso)" == *" estado 84 "*" orden 16" ]] ||
    falla "the soldiers do not halt in the tick of the event: $(soldado $aviso)"
fin=$(awk -v a=$aviso '$2 == "sentidos" && $3 > a && $4 == "PATRULLA_RIO_S" && !/ estado 84 / { print $3; exit }' "$tmp/patrulla1.txt")
[[ -n "$fin" && "$(sargento "$fin")" == *" estado 4 "*" estimulo 6 "* ]] ||
    falla "the search does not hold until the alarm: $(sargento "${fin:-$final}")"

referencia="$referencias/patrulla_reacciones.txt"
if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    cp "$tmp/patrulla1.txt" "$referencia"
else
    cmp -s "$tmp/patrulla1.txt" "$referencia" ||
        falla "the patrol differs from $referencia: $(diff "$referencia" "$tmp/patrulla1.txt" | head -5)"
fi
sin_sanitizer
echo "PASS"
