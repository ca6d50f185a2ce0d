#!/usr/bin/env bash
# The backpack panel of a selected character in the whole program, headless: "-Warp DEMO" with a
# recording (640 x 480) that selects the commando (key 1) and a recorded order input
# ("-PruebaOrdenes"), the current panel printed after every tick in which it changed
# ("-PruebaPanel": its character, the cursor action it chose, his scenario and the active
# viewer's):
#  - the commando climbs the building's east facade below its window and leans in there: while he
#    leans at the window his panel's cursor action is the window's, not the walk of the facade;
#    he slips in onto the upper floor and the walk comes back;
#  - the commando walks onto the building's door threshold, whose transfer takes him inside (the
#    interior's scenario), and up the stairs: the active viewer shows the interior from the tick
#    he enters it, and the frame of the run's last tick shows him on the stairs.
#  - the thief, ordered to stick to the guard by the house and then to steal (without a
#    recording's selection), opens the inventory screen on his backpack; Escape goes back.
# Each run twice: the same lines and the same last frame, equal to the stored references
# (referencias/panel_ventana.txt, panel_interior.txt, panel_interior.bmp.gz, panel_robo.bmp.gz). Nothing may come from the
# sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the references instead of
# comparing: read the text and look at the picture before committing.
#   arranque_panel_ventana.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ventana=950
robo=240
interior=420

# The commando selected after 10 frames; then nothing more.
graba() { printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 10 0\r\nKYDN 49 0 0\r\nKYUP 49 0 0\r\nWAIT 2000 0\r\n'; }

prepara_copia() {
    prepara_copia_demo
    graba >"$instalacion/OUTPUT/COMANDO.ROL"
    if [[ $1 == ventana ]]; then
        printf '%s\r\n' '1 ORDEN Comando V_TREPA_PARED 2 1935 1680' \
            '700 ORDEN Comando V_ASOMATE_A_TRANSFER_EN_PARED C_VentanaMirador' \
            '900 ORDEN Comando V_CUELATE_POR_TRANSFER_ASOMADO_EN_PARED C_VentanaMirador'
    elif [[ $1 == interior ]]; then
        printf '%s\r\n' '1 ORDEN Comando V_VETE_A_PUNTO 1835 1765' '360 ORDEN Comando V_VETE_A_PUNTO 140 60'
    else
        # The frame of the inventory screen (Print Screen, 44) after 250 frames, then Escape.
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 250 0\r\nKYUP 44 0 0\r\nWAIT 5 0\r\nKYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 2000 0\r\n' \
            >"$instalacion/OUTPUT/COMANDO.ROL"
        printf '%s\r\n' '1 ORDEN RATERO V_PEGATE_A_BICHO Guardia1' '200 ORDEN RATERO V_ROBA'
    fi >"$instalacion/OUTPUT/ORDENES.TXT"
}

paneles() { grep '^Prueba: panel ' "$tmp/out$1"; }

# 1. At the window.
for vez in 1 2; do
    prepara_copia ventana
    corre v$vez -Warp DEMO -Rolling COMANDO.ROL -Prueba $ventana -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaPanel
    [[ -n "$(checksum v$vez $ventana)" ]] || falla "run v$vez did not reach tick $ventana: $(tail -5 "$tmp/outv$vez")"
    paneles v$vez >"$tmp/ventana$vez.txt"
done
cmp -s "$tmp/ventana1.txt" "$tmp/ventana2.txt" ||
    falla "two runs at the window differ: $(diff "$tmp/ventana1.txt" "$tmp/ventana2.txt" | head -5)"
compara_texto "$tmp/ventana1.txt" "$referencias/panel_ventana.txt" "the panel at the window"
grep -q '^Prueba: panel [0-9]* COMANDO accion ' "$tmp/ventana1.txt" || falla "the commando's panel was never current"
awk '$3 >= 700 && $3 < 900 && $5 == "accion" && ($6 == 29 || $6 == 5 || $6 == 59) {hay = 1} END {exit !hay}' \
    "$tmp/ventana1.txt" || falla "at the window the panel never took the window's action: $(cat "$tmp/ventana1.txt")"
tail -1 "$tmp/ventana1.txt" | grep -q ' accion 1 ' || falla "inside, the walk did not come back: $(tail -1 "$tmp/ventana1.txt")"

# 2. Into the building.
for vez in 1 2; do
    prepara_copia interior
    corre i$vez -Warp DEMO -Rolling COMANDO.ROL -Prueba $interior -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaPanel
    [[ -n "$(checksum i$vez $interior)" ]] || falla "run i$vez did not reach tick $interior: $(tail -5 "$tmp/outi$vez")"
    paneles i$vez >"$tmp/interior$vez.txt"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/interior$vez.bmp" || falla "run i$vez took no frame of tick $interior"
done
cmp -s "$tmp/interior1.txt" "$tmp/interior2.txt" ||
    falla "two runs into the building differ: $(diff "$tmp/interior1.txt" "$tmp/interior2.txt" | head -5)"
cmp -s "$tmp/interior1.bmp" "$tmp/interior2.bmp" || falla "the frames of tick $interior differ between two runs"
compara_texto "$tmp/interior1.txt" "$referencias/panel_interior.txt" "the panel into the building"
compara_marco "$tmp/interior1.bmp" "$referencias/panel_interior.bmp.gz" "the frame of tick $interior"
# Inside, the viewer shows his scenario: the last line has him out of the exterior, seen there.
tail -1 "$tmp/interior1.txt" | awk '$4 == "COMANDO" && $8 != 0 && $10 == $8 {ok = 1} END {exit !ok}' ||
    falla "the viewer did not follow him inside: $(cat "$tmp/interior1.txt")"

# 3. The theft: the inventory screen (kind 7) comes with the steal order, Escape goes back.
for vez in 1 2; do
    prepara_copia robo
    corre r$vez -Warp DEMO -Rolling COMANDO.ROL -Prueba $robo -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
    [[ -n "$(checksum r$vez $robo)" ]] || falla "run r$vez did not reach tick $robo: $(tail -5 "$tmp/outr$vez")"
    grep '^Prueba: tick [0-9]* pantalla' "$tmp/outr$vez" >"$tmp/robo$vez.txt"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/robo$vez.bmp" || falla "run r$vez took no frame of the inventory"
done
cmp -s "$tmp/robo1.txt" "$tmp/robo2.txt" || falla "two theft runs differ: $(diff "$tmp/robo1.txt" "$tmp/robo2.txt" | head -5)"
cmp -s "$tmp/robo1.bmp" "$tmp/robo2.bmp" || falla "the frames of the inventory differ between two runs"
[[ "$(grep -o 'pantalla [0-9]*' "$tmp/robo1.txt" | cut -d' ' -f2 | xargs)" == "7 1 1" ]] ||
    falla "the theft did not open the inventory screen and come back: $(cat "$tmp/robo1.txt")"
compara_marco "$tmp/robo1.bmp" "$referencias/panel_robo.bmp.gz" "the frame of the theft's inventory"

sin_sanitizer
echo "3 passed, 0 failed"
