#!/usr/bin/env bash
# The demo's river patrol reacting in the whole program, headless: "-Warp DEMO" with a recorded
# order input ("-PruebaOrdenes"), the patrol's state, stimulus and each soldier's order and place
# printed after every tick ("-PruebaSentidos", "-PruebaSigue"):
#  - the squad, calm, walks its route (states 42 to 50) until the event;
#  - at the start of tick 128 the patrol is told to search where the squad stands (event 186): in
#    that tick it takes the search up (stimulus 45, state 84, an alert state, its alert flag set
#    the tick after), every soldier halts (order 16) and the sergeant searches (order 10); the
#    search holds until a more urgent stimulus (an enemy seen, kind 6) raises the alarm (state 4);
#  - the lines equal the stored reference (referencias/patrulla_reacciones.txt), and two runs print
#    the same lines and end on the same world checksum;
#  - a recorded input (640 x 480) scrolls the view west along the river's north bank to the squad
#    and takes two frames with the screenshot key: while the sergeant searches, the searching
#    sign ("?") shows over his head; twenty ticks later it has gone. Both equal stored reference
#    pictures and both runs draw them alike.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_patrulla_reacciones.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=400
aviso=128
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0

# Where the searching sign shows over the sergeant's head in the first frame.
signo_x=189
signo_y=248

prepara_copia() {
    prepara_copia_demo
    printf '# The search where the squad stands, told to the river patrol.\r\n%d EVENTO PATRULLA_RIO 186\r\n' \
        $aviso >"$instalacion/OUTPUT/BUSCA.TXT"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        foto() { printf 'KYDN 44 0 0\r\nKYUP 44 0 0\r\n'; }
        # Scrolled west (held key 8) and up (2) until the patrol shows; a frame a few ticks into
        # the search and one after the sign's ten ticks.
        printf 'WAIT 5 0\r\nWAIT 22 8\r\nWAIT 15 2\r\nWAIT 36 0\r\nMMOV 600 200 0\r\nWAIT 53 0\r\n'
        foto
        printf 'WAIT 20 0\r\n'
        foto
        printf 'WAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/BUSCA.ROL"
}
patrulla() { grep -E '^Prueba: (sentidos|sigue) [0-9]+ PATRULLA_RIO' "$tmp/out$1"; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling BUSCA.ROL -Prueba $final -PruebaOrdenes 'OUTPUT\BUSCA.TXT' \
        -PruebaSentidos "$soldados" -PruebaSigue "$soldados"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    patrulla $vez >"$tmp/patrulla$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/patrulla$vez.txt"
    # The program's own first frame is CP000001; the recording's are the next two.
    for n in 1 2; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 1)).BMP" "$tmp/foto${n}_$vez.bmp" ||
            falla "run $vez took no frame $n"
    done
done
cmp -s "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" ||
    falla "two runs differ: $(diff "$tmp/patrulla1.txt" "$tmp/patrulla2.txt" | head -5)"
for n in 1 2; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done

sargento() { grep "^Prueba: sentidos $1 PATRULLA_RIO_S " "$tmp/patrulla1.txt"; }
soldado() { grep "^Prueba: sentidos $1 PATRULLA_RIO_1_0 " "$tmp/patrulla1.txt"; }
antes=$((aviso - 1))
ruta=$(awk -v a=$antes '$2 == "sentidos" && $3 <= a && $4 == "PATRULLA_RIO_S" { print $8 }' "$tmp/patrulla1.txt" | uniq | xargs)
[[ "$ruta" == "42 43 44 42 50 42" ]] || falla "the calm squad does not walk its route before the event: $ruta"
[[ "$(sargento $antes)" == *" alerta 0 "* ]] || falla "the squad is alert before the event: $(sargento $antes)"
[[ "$(sargento $aviso)" == *" estado 84 alerta 0 estimulo 45 "*" orden 10" ]] ||
    falla "the sergeant does not search in the tick of the event: $(sargento $aviso)"
[[ "$(sargento $((aviso + 1)))" == *" estado 84 alerta 1 "* ]] ||
    falla "the searching squad is not alert the tick after the event: $(sargento $((aviso + 1)))"
[[ "$(soldado $aviso)" == *" estado 84 "*" orden 16" ]] ||
    falla "the soldiers do not halt in the tick of the event: $(soldado $aviso)"
fin=$(awk -v a=$aviso '$2 == "sentidos" && $3 > a && $4 == "PATRULLA_RIO_S" && !/ estado 84 / { print $3; exit }' "$tmp/patrulla1.txt")
[[ -n "$fin" && "$(sargento "$fin")" == *" estado 4 "*" estimulo 6 "* ]] ||
    falla "the search does not hold until the alarm: $(sargento "${fin:-$final}")"

compara_texto "$tmp/patrulla1.txt" "$referencias/patrulla_reacciones.txt" "the patrol"

# The searching sign: white over the sergeant's head while he searches, gone once its time is out.
[[ "$(pixel "$tmp/foto1_1.bmp" $signo_x $signo_y)" == f8fcf8 ]] ||
    falla "no searching sign over the sergeant's head: $(pixel "$tmp/foto1_1.bmp" $signo_x $signo_y)"
[[ "$(pixel "$tmp/foto2_1.bmp" $signo_x $signo_y)" != f8fcf8 ]] || falla "the searching sign outlives its time"
compara_marco "$tmp/foto1_1.bmp" "$referencias/patrulla_reacciones_signo.bmp.gz" "the searching sign's frame"
compara_marco "$tmp/foto2_1.bmp" "$referencias/patrulla_reacciones_sin_signo.bmp.gz" "the frame after the sign"
sin_sanitizer
echo "PASS"
