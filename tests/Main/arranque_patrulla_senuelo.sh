#!/usr/bin/env bash
# The demo's river patrol drawn by the decoy in the whole program, headless: "-Warp DEMO" with a
# recorded input that only waits ("-Rolling"; while a recording plays, a first pick-up of an item
# kind does not open the book at its page, which would stop the mission's clock) and a recorded
# order input ("-PruebaOrdenes"); the patrol's state, stimulus and each soldier's order printed
# after every tick ("-PruebaSentidos"), the places of the patrol, the squad, the decoy and its
# remote too ("-PruebaSigue"):
#  - the squad keeps out of the patrol's sight: the spy, once his entrance is over, and the thief
#    and the dog, once the patrol stands in its scenic pose facing away from the meadow, run east;
#  - the commando picks up the decoy and its remote, puts the decoy down on the grass north of the
#    posing patrol, within its hearing, runs off north-east and switches it on from there;
#  - in that tick the patrol takes the decoy up (state 28, stimulus 44); the sergeant runs to it,
#    waits (29), searches (30) and leaves it (31, order 16), and the patrol goes back to its walk
#    (8); until the end it never turns suspicious nor raises its alarm (states 7 and 4);
#  - the lines equal the stored reference (referencias/patrulla_senuelo.txt), and two runs print
#    the same lines and end on the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_patrulla_senuelo.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
referencias="$(realpath "$3")"
cd "$tmp"
final=730
encendido=480
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0
seguidos=$soldados,COMANDO,ESPIA,RATERO,BRUNDO,Senuelo,ActivadorSenuelo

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
        printf '360 ORDEN COMANDO V_VETE_A_PUNTO 1600 650 CORRIENDO\r\n'
        printf '%d ORDEN COMANDO V_ACTIVA_SENUELO\r\n' $encendido
    } >"$instalacion/OUTPUT/SENUELO.TXT"
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 1000 0\r\n' >"$instalacion/OUTPUT/SENUELO.ROL"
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
[[ "$(sargento $((encendido - 1)))" == *" alerta 0 "* ]] || falla "the patrol is alert before the decoy: $(sargento $((encendido - 1)))"
[[ "$(sigue $((encendido - 1)) ActivadorSenuelo)" == "$(sigue $((encendido - 1)) COMANDO)" ]] ||
    falla "the commando does not carry the remote"
[[ "$(sigue $final Senuelo)" == "1120.00 900.00" ]] || falla "the decoy is not where it was laid: $(sigue $final Senuelo)"
[[ "$(sargento $encendido)" == *" estado 28 "*" estimulo 44 "* ]] ||
    falla "the patrol does not take the decoy up in the tick it is switched on: $(sargento $encendido)"
reaccion=$(awk -v a=$encendido '$1 >= a { print $2 }' <<<"$estados" | head -5 | xargs)
[[ "$reaccion" == "28 29 30 31 8" ]] || falla "the decoy reaction is not run to, wait, search, leave, walk: $reaccion"
deja=$(awk '$2 == 31 { print $1; exit }' <<<"$estados")
[[ "$(sargento "$deja")" == *" orden 16" ]] || falla "the sergeant does not leave the decoy: $(sargento "$deja")"
if awk '$2 == 7 || $2 == 4 { found = 1 } END { exit !found }' <<<"$estados"; then
    falla "the patrol turns suspicious or raises its alarm: $(awk '$2 == 7 || $2 == 4' <<<"$estados" | head -1)"
fi

compara_texto "$tmp/historia1.txt" "$referencias/patrulla_senuelo.txt" "the patrol and the decoy"
sin_sanitizer
echo "PASS"
