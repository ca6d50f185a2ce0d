#!/usr/bin/env bash
# The grappling hook and the portable ladder in the whole program, headless: "-Warp DEMO" with a
# recording (640 x 480) that selects the commando (key 1), selects him again when he is at the
# wall (which brings the view to him and has it follow him) and takes a frame, and a recorded order
# input ("-PruebaOrdenes"). The commando is handed the demo's hook and portable ladder (taken into
# his backpack as a pick-up takes them), walks to the plateau's west side and throws the hook at
# its wall, named by the ground's edge at its foot as the pointer names it ("-PruebaSigue" prints
# where he, the hook and the ladder are):
#  - he stands 12 out from the wall, the hook lands 0.01 in front of its foot and hooks on the
#    rock's top edge; told to use it, he climbs the rope (physical state 41) the 80 units up and
#    steps onto the plateau 10 in from its edge;
#  - on top, told to set the ladder against the plateau's east side (a point on the ground below
#    it), he walks to 10 in from the east edge and sets it there: the ladder stands 0.01 out from
#    the east wall's foot;
#  - told to use the ladder he set up, he gets on it from the top (physical state 2) and climbs
#    down to its foot, 12 out from the east wall, on the ground;
#  - the frame taken while he is on the rope equals the stored picture (referencias/escalas.bmp.gz);
#  - two runs print the same lines, equal to the stored reference (referencias/escalas_recorrido.txt),
#    and end on the same world checksum;
#  - the game saved while he is on the rope and loaded in a fresh program goes on to the same lines
#    and ends on the same checksum (these two runs play the orders without the recording).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: read and look at them before committing.
#   arranque_escalas.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=700
grabado=480

# The orders, all of them or (for a game loaded at tick $1) only those still to come.
ordenes() {
    printf '%s\r\n' '# The hook and the ladder handed over, the hook thrown and climbed, the ladder set up.' \
        '1 MOCHILA Comando GanchoSuelo' '1 MOCHILA Comando EscalaPortatil' \
        '5 ORDEN Comando V_CUELGA_GARFIO_DE_PARED 2250 200' '450 ORDEN Comando V_USA_GARFIO GanchoSuelo' \
        '540 ORDEN Comando V_DEJA_ESCALA 2370 200' '620 ORDEN Comando V_USA_ESCALA EscalaPortatil' |
        awk -v desde="${1:-0}" '/^#/ || $1 > desde' >"$instalacion/OUTPUT/ORDENES.TXT"
}

prepara_copia() {
    prepara_copia_demo
    ordenes
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 10 0\r\nKYDN 49 0 0\r\nKYUP 49 0 0\r\n'
        printf 'WAIT 440 0\r\nKYDN 49 0 0\r\nKYUP 49 0 0\r\nWAIT 38 0\r\n'
        foto
        printf 'WAIT 2000 0\r\n'
    } >"$instalacion/OUTPUT/ESCALAS.ROL"
}
argumentos=(-Warp DEMO -Rolling ESCALAS.ROL -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
    -PruebaSigue Comando,GanchoSuelo,EscalaPortatil)

# 1. Twice the same run, equal to the reference, and the frame on the rope.
for vez in 1 2; do
    prepara_copia
    corre "$vez" -Prueba "$ticks" "${argumentos[@]}"
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    grep -E '^Prueba: sigue ' "$tmp/out$vez" >"$tmp/registro$vez.txt"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/foto_$vez.bmp" || falla "run $vez took no frame"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
cmp -s "$tmp/foto_1.bmp" "$tmp/foto_2.bmp" || falla "the frame differs between two runs"
[[ "$(checksum 1 "$ticks")" == "$(checksum 2 "$ticks")" ]] ||
    falla "two runs end on different world checksums: $(checksum 1 "$ticks"), $(checksum 2 "$ticks")"
compara_texto "$tmp/registro1.txt" "$referencias/escalas_recorrido.txt" "the run"
compara_marco "$tmp/foto_1.bmp" "$referencias/escalas.bmp.gz" "the frame on the rope"

# "X Y Z STATE" of a bicho at a tick.
en() { grep "^Prueba: sigue $2 $1 " "$tmp/out1" | awk '{print $5, $6, $7, $11}'; }
# The first tick from $2 on at which the bicho's line matches the awk condition $3.
cuando() {
    grep "^Prueba: sigue [0-9]* $1 " "$tmp/out1" | awk -v desde="$2" "\$3 >= desde && ($3) {print \$3; exit}"
}

# 2. The hook thrown from 12 out, landing at the wall's foot.
lanzado=$(cuando GanchoSuelo 2 '$5 > 2259 && $5 < 2261')
[[ -n "$lanzado" ]] || falla "the hook never landed at the plateau's west wall"
[[ "$(en Comando "$lanzado")" == "2248.00 200.00 0.00 1" ]] ||
    falla "the commando threw the hook from $(en Comando "$lanzado"), not 12 out from the wall"
[[ "$(en GanchoSuelo "$lanzado")" == "2259.99 200.00 0.00 1" ]] ||
    falla "the hook lies at $(en GanchoSuelo "$lanzado"), not in front of the wall's foot"
# 3. Up the rope onto the plateau.
cuerda=$(cuando Comando 450 '$11 == 41')
[[ -n "$cuerda" ]] || falla "the commando never got on the rope"
arriba=$(cuando Comando "$cuerda" '$11 == 1 && $7 == 80')
[[ -n "$arriba" ]] || falla "the commando never reached the plateau's top"
[[ -z "$(grep "^Prueba: sigue [0-9]* Comando " "$tmp/out1" |
    awk -v a="$cuerda" -v b="$arriba" '$3 >= a && $3 < b && $5 != 2248')" ]] ||
    falla "the commando left the rope's line on his way up"
llega=$(cuando Comando "$arriba" '$5 == 2270')
[[ -n "$llega" && "$(en Comando "$llega")" == "2270.00 200.00 80.00 1" ]] ||
    falla "the commando did not step onto the plateau 10 in from its edge"
# 4. The ladder set up from the top against the east side.
puesta=$(cuando EscalaPortatil 540 '$5 > 2360 && $5 < 2361')
[[ -n "$puesta" ]] || falla "the ladder was never set up against the plateau's east side"
[[ "$(en EscalaPortatil "$puesta")" == "2360.01 200.00 0.00 1" ]] ||
    falla "the ladder stands at $(en EscalaPortatil "$puesta"), not in front of the east wall's foot"
[[ "$(en Comando "$puesta")" == "2350.00 200.00 80.00 1" ]] ||
    falla "the commando set the ladder up from $(en Comando "$puesta"), not 10 in from the east edge"
# 5. Down the ladder from the top to its foot.
baja=$(cuando Comando 620 '$11 == 2')
[[ -n "$baja" ]] || falla "the commando never got on the ladder"
abajo=$(cuando Comando "$baja" '$11 == 1')
[[ -n "$abajo" && "$(en Comando "$abajo")" == "2372.00 200.00 0.00 1" ]] ||
    falla "the commando did not climb down to the ladder's foot: $(en Comando "${abajo:-$ticks}")"
[[ -z "$(grep "^Prueba: sigue [0-9]* Comando " "$tmp/out1" |
    awk -v a="$baja" -v b="$abajo" '$3 >= a && $3 < b && $5 != 2372')" ]] ||
    falla "the commando left the ladder's line on his way down"

# 6. Saved on the rope, loaded in a fresh program: the same lines after the save, the same checksum.
prepara_copia_demo
ordenes
seguidos=(-PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue Comando,GanchoSuelo,EscalaPortatil)
corre 3 -Warp DEMO -Prueba "$ticks" -PruebaGraba "$grabado" "${seguidos[@]}"
[[ "$(grep "^Prueba: sigue $grabado Comando " "$tmp/out3" | awk '{print $11}')" == 41 ]] ||
    falla "the commando was not on the rope when the game was saved at tick $grabado"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/escalas.sav" || falla "the game was not saved at tick $grabado"
prepara_copia_demo
ordenes "$grabado"
cp "$tmp/escalas.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba "$ticks" "${seguidos[@]}"
[[ -n "$(checksum 3 "$ticks")" && "$(checksum 4 "$ticks")" == "$(checksum 3 "$ticks")" ]] ||
    falla "the game loaded at tick $grabado ends on $(checksum 4 "$ticks"), not $(checksum 3 "$ticks")"
despues() { grep '^Prueba: sigue ' "$tmp/out$1" | awk '$3 > '"$grabado"; }
diff <(despues 3) <(despues 4) >/dev/null ||
    falla "the loaded game goes on differently: $(diff <(despues 3) <(despues 4) | head -3)"
sin_sanitizer
echo "the hook lands at $lanzado; the commando on the rope at $cuerda, on top at $arriba; the ladder set up at $puesta;" \
    "on the ladder at $baja, at its foot at $abajo"
echo "1 passed, 0 failed"
