#!/usr/bin/env bash
# The demo's river patrol drawn by the decoy three times in the whole program, headless: "-Warp
# DEMO" with a recorded input that only waits ("-Rolling"; while a recording plays, a first
# pick-up of an item kind does not open the book at its page, which would stop the mission's
# clock) and a recorded order input ("-PruebaOrdenes"); the patrol's state, stimulus and each
# soldier's order printed after every tick ("-PruebaSentidos"), and the places of the patrol, the
# commando and the decoy ("-PruebaSigue"):
#  - the squad keeps out of the patrol's sight: the spy, once his entrance is over, and the thief
#    and the dog, once the patrol stands in its scenic pose facing away from the meadow, run east;
#  - the commando picks up the decoy and its remote (south of the bridge sentry's view), puts the
#    decoy down on the grass north of the posing patrol, within its hearing, runs off round the
#    south of the sentry's view to the squad east of him and switches it on from there; twice
#    more, once the squad stands in its pose again, he walks back the same way, picks the decoy
#    up, lays it at another place, walks off and switches it on (walking: running near the patrol
#    is heard);
#  - each time, in the tick it is switched on, the patrol takes the decoy up (state 28, stimulus
#    44): the sergeant runs to it, waits (29), searches (30) and deals with it (31), and the patrol
#    goes back to its walk (8). The first two times he leaves it (order 16), the third he kicks it
#    (order 26); until the end the patrol never turns suspicious nor raises its alarm (states 7
#    and 4), so no cone blinks;
#  - the lines equal the stored reference (referencias/patrulla_senuelo.txt.gz, gzipped), and two
#    runs print the same lines and end on the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_patrulla_senuelo.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=3550
# The ticks the decoy is switched on.
encendidos=(560 1860 3270)
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0
seguidos=$soldados,COMANDO,Senuelo

prepara_copia() {
    prepara_copia_demo
    {
        printf '# The squad out of the patrol'"'"'s sight.\r\n'
        printf '72 ORDEN ESPIA V_VETE_A_PUNTO 1740 700 CORRIENDO\r\n'
        printf '175 ORDEN RATERO V_VETE_A_PUNTO 1760 720 CORRIENDO\r\n'
        printf '175 ORDEN BRUNDO V_VETE_A_PUNTO 1780 700 CORRIENDO\r\n'
        printf '# The commando takes the decoy and its remote, lays the decoy and switches it on from afar.\r\n'
        printf '175 ORDEN COMANDO V_COGE_BICHO Senuelo\r\n'
        printf '250 ORDEN COMANDO V_COGE_BICHO ActivadorSenuelo\r\n'
        printf '270 ORDEN COMANDO V_PON_SENUELO 1120 900 CORRIENDO\r\n'
        printf '# Off to the squad east of the bridge sentry, round the south of his view.\r\n'
        printf '360 ORDEN COMANDO V_VETE_A_PUNTO 1470 940 CORRIENDO\r\n'
        printf '430 ORDEN COMANDO V_VETE_A_PUNTO 1740 740 CORRIENDO\r\n'
        printf '%d ORDEN COMANDO V_ACTIVA_SENUELO\r\n' "${encendidos[0]}"
        printf '# Twice more, each time at another place.\r\n'
        printf '1000 ORDEN COMANDO V_VETE_A_PUNTO 1470 940\r\n'
        printf '1180 ORDEN COMANDO V_COGE_BICHO Senuelo\r\n'
        printf '1400 ORDEN COMANDO V_PON_SENUELO 1060 930\r\n'
        printf '1460 ORDEN COMANDO V_VETE_A_PUNTO 1470 940\r\n'
        printf '1660 ORDEN COMANDO V_VETE_A_PUNTO 1740 740\r\n'
        printf '%d ORDEN COMANDO V_ACTIVA_SENUELO\r\n' "${encendidos[1]}"
        printf '2380 ORDEN COMANDO V_VETE_A_PUNTO 1470 940\r\n'
        printf '2560 ORDEN COMANDO V_COGE_BICHO Senuelo\r\n'
        printf '2800 ORDEN COMANDO V_PON_SENUELO 1180 940\r\n'
        printf '2880 ORDEN COMANDO V_VETE_A_PUNTO 1470 940\r\n'
        printf '3040 ORDEN COMANDO V_VETE_A_PUNTO 1740 740\r\n'
        printf '%d ORDEN COMANDO V_ACTIVA_SENUELO\r\n' "${encendidos[2]}"
    } >"$instalacion/OUTPUT/SENUELO.TXT"
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 5000 0\r\n' >"$instalacion/OUTPUT/SENUELO.ROL"
}
historia() { grep -E '^Prueba: (sentidos|sigue) [0-9]+ ' "$tmp/out$1"; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling SENUELO.ROL -Prueba $final -PruebaOrdenes 'OUTPUT\SENUELO.TXT' \
        -PruebaSentidos "$soldados" -PruebaSigue "$seguidos"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    historia $vez >"$tmp/historia$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/historia$vez.txt"
done
cmp -s "$tmp/historia1.txt" "$tmp/historia2.txt" ||
    falla "two runs differ: $(diff "$tmp/historia1.txt" "$tmp/historia2.txt" | head -5)"

sargento() { grep "^Prueba: sentidos $1 PATRULLA_RIO_S " "$tmp/historia1.txt"; }
sigue() { grep "^Prueba: sigue $1 $2 " "$tmp/historia1.txt" | awk '{ print $5, $6 }'; }
# The sergeant's state after each tick, one line per change: "tick state".
estados=$(awk '$2 == "sentidos" && $4 == "PATRULLA_RIO_S" { print $3, $8 }' "$tmp/historia1.txt" | uniq -f1)
primero=${encendidos[0]}
[[ "$(sargento $((primero - 1)))" == *" alerta 0 "* ]] || falla "the patrol is alert before the decoy: $(sargento $((primero - 1)))"
lugares=()
for n in 0 1 2; do
    e=${encendidos[$n]}
    [[ "$(sargento "$e")" == *" estado 28 "*" estimulo 44 "* ]] ||
        falla "decoy $((n + 1)): the patrol does not take it up in the tick it is switched on: $(sargento "$e")"
    reaccion=$(awk -v a="$e" '$1 >= a { print $2 }' <<<"$estados" | head -5 | xargs)
    [[ "$reaccion" == "28 29 30 31 8" ]] ||
        falla "decoy $((n + 1)): the reaction is not run to, wait, search, deal with it, walk: $reaccion"
    trata=$(awk -v a="$e" '$1 >= a && $2 == 31 { print $1; exit }' <<<"$estados")
    orden=16
    [[ $n -eq 2 ]] && orden=26
    [[ "$(sargento "$trata")" == *" orden $orden" ]] ||
        falla "decoy $((n + 1)): the sergeant does not give order $orden: $(sargento "$trata")"
    lugares+=("$(sigue "$e" Senuelo)")
done
[[ "${lugares[0]}" != "${lugares[1]}" && "${lugares[1]}" != "${lugares[2]}" && "${lugares[0]}" != "${lugares[2]}" ]] ||
    falla "the decoy is not laid at three places: ${lugares[*]}"
[[ "$(awk '$2 == 28' <<<"$estados" | wc -l)" -eq 3 ]] || falla "the patrol is drawn other than three times: $estados"
if awk '$2 == 7 || $2 == 4 { found = 1 } END { exit !found }' <<<"$estados"; then
    falla "the patrol turns suspicious or raises its alarm: $(awk '$2 == 7 || $2 == 4' <<<"$estados" | head -1)"
fi

# The reference is long (a tick's lines for each of some 3500 ticks): it is stored gzipped.
compara_texto_gz "$tmp/historia1.txt" "$referencias/patrulla_senuelo.txt.gz" "the patrol and the decoy"
sin_sanitizer
echo "PASS"
