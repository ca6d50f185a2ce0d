#!/usr/bin/env bash
# A character's figure at a window in the whole program, headless: "-Warp DEMO" with a recorded
# order input ("-PruebaOrdenes") and the commando's places after every tick ("-PruebaSigue"). The
# commando walks to the pole north of the building, climbs it and rides the cable that sags from
# its top hand over hand to the building's upper window, where he leans in. While he leans in, his
# scenery dummy (the soldier figure of his definition) stands at the window's far side, in the
# world's draw set; once he stops leaning in it leaves that set. The counts printed beside the
# checksum ("Prueba: cuentas ... figuras F") give the dummies in the draw set:
#  - twice on a fresh copy of the demo data, up to tick 560 (the commando leaning in since tick 450
#    or so): the same "sigue" lines, checksum and counts in both, equal to the stored reference
#    (referencias/figura_ventana.txt); the commando at the window's end of the cable, his figure
#    in the draw set; the game saved at that tick;
#  - the saved game loaded in a fresh program has, at once, the checksum it was saved with and the
#    figure in the draw set again (the set is rebuilt from the dummies' shown flags);
#  - ordered at tick 600 to stop leaning in, by tick 680 his figure has left the draw set, and he
#    still hangs from the cable.
# The building stands beyond the part of the exterior a viewer can scroll to, so no frame shows
# the figure: the drawn-dummy count of the same line stays 0 here. Nothing may come from the
# sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the reference instead of
# comparing: read it before committing.
#   arranque_figura_ventana.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

asomado=560
final=680

# The recorded orders; with "deja" also the order that ends the lean.
prepara_copia() {
    prepara_copia_demo
    {
        printf '# Up the pole north of the building, over its top onto the cable, and along it to\r\n'
        printf '# the upper window at its far end, where he leans in.\r\n'
        printf '1 ORDEN Comando V_USA_POSTE_CON_CABLE PosteCable\r\n'
        printf '360 ORDEN Comando V_ASOMATE_A_TRANSFER_EN_CABLE VentanaCable\r\n'
        [[ "${1:-}" == deja ]] && printf '600 ORDEN Comando V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_CABLE\r\n'
    } >"$instalacion/OUTPUT/ORDENES.TXT"
}

cuentas() { grep "^Prueba: cuentas tick $2 " "$tmp/out$1" | head -1; }
cuenta() { cuentas "$1" "$2" | sed -n "s/.* $3 \([0-9]*\).*/\1/p"; }
# The commando's last "sigue" line of a run: "<x> <y> <z> <scenario> <physical state>".
ultima() { grep '^Prueba: sigue [0-9]* Comando ' "$tmp/out$1" | tail -1 | awk '{print $5, $6, $7, $9, $11}'; }

# 1. Twice up to the lean, saving the game at its last tick.
for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Prueba $asomado -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue Comando \
        -PruebaGraba $asomado
    [[ -n "$(checksum $vez $asomado)" && -n "$(cuentas $vez $asomado)" ]] ||
        falla "run $vez did not reach tick $asomado: $(tail -5 "$tmp/out$vez")"
    { grep '^Prueba: sigue ' "$tmp/out$vez"; linea $vez $asomado; cuentas $vez $asomado; } >"$tmp/registro$vez.txt"
    [[ $vez == 1 ]] && { cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/PRUEBA.SAV" || falla "the game was not saved"; }
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
compara_texto "$tmp/registro1.txt" "$referencias/figura_ventana.txt" "the run up to the lean"
ultima 1 | awk '{exit !($2 > 1620 && $3 > 40 && $5 == 3)}' ||
    falla "the commando is not on the cable at the window: $(ultima 1)"
[[ "$(cuenta 1 $asomado figuras)" -ge 1 ]] || falla "the commando's figure is not in the draw set: $(cuentas 1 $asomado)"

# 2. The saved game in a fresh program: its world as saved, the figure in the draw set again.
prepara_copia
cp "$tmp/PRUEBA.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 3 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $asomado
[[ "$(checksum 3 $asomado)" == "$(checksum 1 $asomado)" ]] ||
    falla "the loaded game has the checksum $(checksum 3 $asomado), not $(checksum 1 $asomado)"
[[ "$(cuenta 3 $asomado figuras)" -ge 1 ]] || falla "the loaded game lost the figure: $(cuentas 3 $asomado)"

# 3. The lean ended: the figure has left the draw set; the commando still hangs from the cable.
prepara_copia deja
corre 4 -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue Comando
[[ -n "$(cuentas 4 $final)" ]] || falla "run 4 did not reach tick $final: $(tail -5 "$tmp/out4")"
[[ "$(cuenta 4 $final figuras)" == 0 ]] || falla "the figure stayed in the draw set: $(cuentas 4 $final)"
ultima 4 | awk '{exit !($2 > 1500 && $3 > 40 && $5 == 3)}' || falla "the commando left the cable: $(ultima 4)"

sin_sanitizer
echo "3 passed, 0 failed"
