#!/usr/bin/env bash
# A character's figure at a window in the whole program, headless: "-Warp DEMO" with a recorded
# order input ("-PruebaOrdenes") and the commando's places after every tick ("-PruebaSigue"). The
# commando walks to the pole north of the building, climbs it and rides the cable that sags from
# its top hand over hand to the building's upper window, where he leans in. While he leans in, his
# scenery dummy (the soldier figure of his definition) stands at the window's far side, in the
# world's draw set; once he stops leaning in it leaves that set. The counts printed beside the
# checksum ("Prueba: cuentas ... figuras F") give the dummies in the draw set:
#  - twice on a fresh copy of the demo data, up to tick 560 (the commando leaning in since tick 450
#    or so), with a recording (640 x 480) played into the main viewer: the same "sigue" lines,
#    checksum and counts in both, equal to the stored reference (referencias/figura_ventana.txt);
#    the commando at the window's end of the cable, his figure in the draw set; the game saved at
#    that tick. The mission opens on the exterior's default camera view, the whole map seen from
#    straight above; the recording scrolls it right and up until the building shows. The frame of tick
#    560 is alike in both runs and equal to the stored picture (figura_ventana.bmp.gz): his
#    leaning figure drawn over the building's roof, beside him on the cable; the drawn-dummy
#    count of that tick's counts line is at least 1;
#  - the saved game loaded in a fresh program has, at once, the checksum it was saved with and the
#    figure in the draw set again (the set is rebuilt from the dummies' shown flags);
#  - ordered at tick 600 to stop leaning in, by tick 680 his figure has left the draw set, and he
#    still hangs from the cable.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: read the text and look at the picture before committing.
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
    # The view onto the building (held keys of a "WAIT" line: 2 the up arrow, 16 the right arrow):
    # scrolled right and up, the top held past the map's north edge, where the view stops.
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 5 0\r\nWAIT 4 0\r\nWAIT 5 0\r\n'
        printf 'WAIT 30 16\r\nWAIT 20 0\r\nWAIT 65 2\r\nWAIT 1000 0\r\n'
    } >"$instalacion/OUTPUT/VENTANA.ROL"
}

cuentas() { grep "^Prueba: cuentas tick $2 " "$tmp/out$1" | head -1; }
cuenta() { cuentas "$1" "$2" | sed -n "s/.* $3 \([0-9]*\).*/\1/p"; }
# The commando's last "sigue" line of a run: "<x> <y> <z> <scenario> <physical state>".
ultima() { grep '^Prueba: sigue [0-9]* Comando ' "$tmp/out$1" | tail -1 | awk '{print $5, $6, $7, $9, $11}'; }

# 1. Twice up to the lean, saving the game at its last tick.
for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling VENTANA.ROL -Prueba $asomado -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
        -PruebaSigue Comando -PruebaGraba $asomado
    [[ -n "$(checksum $vez $asomado)" && -n "$(cuentas $vez $asomado)" ]] ||
        falla "run $vez did not reach tick $asomado: $(tail -5 "$tmp/out$vez")"
    { grep '^Prueba: sigue ' "$tmp/out$vez"; linea $vez $asomado; cuentas $vez $asomado; } >"$tmp/registro$vez.txt"
    [[ $vez == 1 ]] && { cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/PRUEBA.SAV" || falla "the game was not saved"; }
    # The first frame drawn, then the frame of the last tick.
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/foto$vez.bmp" || falla "run $vez took no frame of tick $asomado"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
cmp -s "$tmp/foto1.bmp" "$tmp/foto2.bmp" || falla "the frames of tick $asomado differ between two runs"
compara_marco "$tmp/foto1.bmp" "$referencias/figura_ventana.bmp.gz" "the frame of tick $asomado"
compara_texto "$tmp/registro1.txt" "$referencias/figura_ventana.txt" "the run up to the lean"
ultima 1 | awk '{exit !($2 > 1620 && $3 > 40 && $5 == 3)}' ||
    falla "the commando is not on the cable at the window: $(ultima 1)"
[[ "$(cuenta 1 $asomado figuras)" -ge 1 ]] || falla "the commando's figure is not in the draw set: $(cuentas 1 $asomado)"
[[ "$(cuenta 1 $asomado dummies)" -ge 1 ]] || falla "the commando's figure is not drawn: $(cuentas 1 $asomado)"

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
