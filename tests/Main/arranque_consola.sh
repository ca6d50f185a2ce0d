#!/usr/bin/env bash
# The console-style interface in the whole program, headless: "-Warp DEMO" with the console variant
# of the global parameters (PARGLOBALCONSOLA.DAT in the place of PARGLOBAL.DAT: "INTERFAZ_CONSOLAS"
# on), at 1024 x 768 (the options' MODOVIDEO 2), with a recorded pad: the recording's "PADS" lines
# hold the pad's states, and the player makes its button presses and releases again. After the
# spy's scripted entrance, button 9 held opens the squad list (the faces' selector panel at the top)
# and right twice moves its cursor to the spy; its release selects him. The stick walks him east,
# then runs him; button 2 opens his context menu, which holds nothing there, button 0 his item menu
# (empty: none of his items has a row he may use) and button 1 aims nothing. The stick runs him
# south across the meadow and east to the building's west wall, where he stops facing the unlocked
# door "PuertaOeste": button 2 offers two rows for the doors there, the first (using the nearest
# door) chosen; its release sends it, and he walks through into the interior. The squad list again,
# left once: the commando; button 0 held opens his item menu (three rows), right three times moves
# to the grenade, whose release arms it; button 1 held starts the targeting at a free point in
# front of him, the stick pushed up moves it south, and the release throws the grenade there: it
# flies and bursts on the grass, a grenade explosion (kind 4) that strikes nobody. The stick walks
# him towards the dog, button 2 offers one action over him (carrying the dog) and its release sends
# it: the commando picks the dog up. Button 10 held gives the camera: button 4 zooms in, the stick
# pushed right turns to the next camera view; its release gives the commando back.
# Twice on a fresh copy of the demo data:
#  - the pad control's orders as it sends them and its state after each tick it changed
#    ("-PruebaConsola"), the places of the spy, the commando and the dog after every tick from
#    tick 80 ("-PruebaSigue") and the explosions ("-PruebaSentidos") equal the stored reference,
#    with the same world checksum both runs;
#  - the frames of the squad list (the faces' row at the top of the 1024 x 768 screen, the cursor on
#    the spy's cell), of the spy's context menu at the doors (two cells, the cursor on the first)
#    and of the commando's context menu (one cell over him; the main viewer's camera button in the
#    bottom-left corner is the console library's picture "CamaraV") equal the stored reference
#    pictures, and both runs draw them alike.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_consola.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=600

# The pad's states: key bits (bit n = button n: 0 to 3 the face buttons, 4 up, 5 down, 6 left,
# 7 right, 9 and 10 the two further buttons), then the stick's x and y (-127..128, y downwards).
pad() { printf 'PADS %s %s %s\r\n' "$1" "${2:-0}" "${3:-0}"; }
espera() { printf 'WAIT %s 0\r\n' "$1"; }
foto() { printf 'KYDN 44 0 0\r\nKYUP 44 0 0\r\n'; }

prepara_copia() {
    prepara_copia_demo
    cp "$instalacion/DATA/PARGLOBALCONSOLA.DAT" "$instalacion/DATA/PARGLOBAL.DAT"
    printf '[\r\n  .CARGADINAMICA 0\r\n  .ROLLING_EN_VENTANA 1\r\n  .SONIDOS [ .MUSICAJUEGO 0 ]\r\n  .DRUSK [ .FRAMEADO_ADAPTATIVO 0 ]\r\n  .MODOVIDEO 2\r\n]\r\n' \
        >"$instalacion/OUTPUT/BRDL2.CFG"
    {
        printf 'DEMO\r\nDEMO\r\n1024 768\r\n0 0 0 1 0\r\n1 0\r\n'
        espera 90
        # The squad list: right to the commando, right to the spy; released, the spy drives.
        pad 512; espera 3; pad 640; espera 2; pad 512; espera 2; pad 640; espera 2; pad 512; espera 3
        foto; espera 2
        pad 0; espera 3
        # Walking east, then running.
        pad 0 64 0; espera 10; pad 0 128 0; espera 6; pad 0; espera 5
        # His context menu, his item menu, the aim button.
        pad 4; espera 4; pad 0; espera 3
        pad 1; espera 4; pad 0; espera 3
        pad 2; espera 2; pad 0; espera 3
        # South across the meadow, then east to the west wall's doors.
        pad 0 -52 -117; espera 18; pad 0 0 -128; espera 96; pad 0 89 -92; espera 28
        pad 0 128 0; espera 6; pad 0 64 0; espera 3; pad 0; espera 8
        # His context menu at the doors: the first row; its release sends it.
        pad 4; espera 3; foto; espera 2; pad 0; espera 60
        # The squad list again, left to the commando.
        pad 512; espera 3; pad 576; espera 2; pad 512; espera 3; pad 0; espera 3
        # His item menu: right three times to the grenade; released, it is armed.
        pad 1; espera 3; pad 129; espera 2; pad 1; espera 2; pad 129; espera 2; pad 1; espera 2
        pad 129; espera 2; pad 1; espera 2; pad 0; espera 3
        # The targeting: the free point moved south; the release throws.
        pad 2; espera 3; pad 2 0 -128; espera 5; pad 2; espera 3; pad 0; espera 60
        # He walks towards the dog.
        pad 0 -64 64; espera 8; pad 0; espera 3
        # His context menu: the dog; its release sends the order.
        pad 4; espera 3; foto; espera 2; pad 0; espera 20
        # The camera: zoom in, the next view, back to the commando.
        pad 1024; espera 3; pad 1040; espera 3; pad 1024; espera 20
        pad 1024 128 0; espera 3; pad 1024; espera 10; pad 0
        espera 600
    } >"$instalacion/OUTPUT/CONSOLA.ROL"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling CONSOLA.ROL -Prueba $ticks -PruebaConsola -PruebaSigue ESPIA,COMANDO,BRUNDO \
        -PruebaSentidos COMANDO
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    {
        grep '^Prueba: consola ' "$tmp/out$vez"
        grep '^Prueba: sigue ' "$tmp/out$vez" | awk '$3 >= 80'
        grep '^Prueba: explosion ' "$tmp/out$vez"
        linea $vez $ticks
    } >"$tmp/consola$vez.txt"
    for n in 2 3 4; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/marco${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
done
cmp -s "$tmp/consola1.txt" "$tmp/consola2.txt" || falla "two runs differ: $(diff "$tmp/consola1.txt" "$tmp/consola2.txt" | head -5)"
for n in 2 3 4; do
    cmp -s "$tmp/marco${n}_1.bmp" "$tmp/marco${n}_2.bmp" || falla "two runs drew frame $n differently"
    [[ "$(od -An -tu4 -j18 -N8 "$tmp/marco${n}_1.bmp" | xargs)" == "1024 768" ]] || falla "frame $n is not 1024 x 768"
done

# The story: the squad list, the spy driven and walking east, his empty menus, the door row sent
# and the spy through the door, the commando's grenade armed, aimed, thrown and burst, his one
# context action sent, the camera's zoom-and-turn sub-mode.
historia="$tmp/consola1.txt"
grep -q 'consola [0-9]* modo 3 ' "$historia" || falla "the squad list never opened"
grep -q 'orden ESPIA V_AVANZA_SEGUN_PAD correr 0 ' "$historia" || falla "the spy was not walked"
grep -q 'orden ESPIA V_AVANZA_SEGUN_PAD correr 1 ' "$historia" || falla "the spy was not run"
grep -q 'modo 4 camara 0 conduce 0 clave 0 acciones -1/0 ' "$historia" || falla "the spy's context menu did not open empty"
grep -q 'modo 5 camara 0 conduce 0 clave 0 acciones -1/0 objetos -1/0 ' "$historia" ||
    falla "the spy's item menu did not open empty"
primero=$(awk '$2 == "consola" && $4 == "modo" && $5 == 6 { print $3; exit }' "$historia")
armada=$(awk '$2 == "consola" && $11 == 38 { print $3; exit }' "$historia")
[[ -n "$primero" && -n "$armada" && "$primero" -gt "$armada" ]] ||
    falla "targeting started with nothing armed (at $primero, the grenade armed at $armada)"
grep -q 'modo 4 camara 0 conduce 0 clave 0 acciones 0/2 ' "$historia" || falla "the spy's context menu at the doors did not offer two rows"
grep -q 'orden ESPIA V_USA_TRANSFER correr 0 PuertaOeste$' "$historia" || falla "the spy was not sent through the door"
awk '$2 == "sigue" && $4 == "ESPIA" && $9 == 2 { f = 1 } END { exit !f }' "$historia" ||
    falla "the spy did not come out in the interior"
grep -q 'modo 5 camara 0 conduce 0 clave 0 acciones -1/0 objetos 2/3 ' "$historia" ||
    falla "the commando's item menu did not reach the grenade"
grep -q 'modo 6 camara 0 conduce 0 clave 38 .* objetivo 2$' "$historia" || falla "the grenade's free aim did not start"
lanza=$(awk '$2 == "consola" && $5 == "COMANDO" && $6 == "V_LANZA_GRANADA" { print $3, $9, $10; exit }' "$historia")
[[ -n "$lanza" ]] || falla "the commando did not throw the grenade"
read -r tickLanza xLanza yLanza <<<"$lanza"
estallido=$(awk -v x="$xLanza" -v y="$yLanza" '$2 == "explosion" && $4 == x && $5 == y && $7 == 4 { print $3; exit }' "$historia")
[[ -n "$estallido" && "$estallido" -gt "$tickLanza" ]] || falla "no grenade burst where it was thrown ($xLanza, $yLanza)"
grep -q 'modo 4 camara 0 conduce 0 clave 38 acciones 0/1 ' "$historia" || falla "the commando's context menu did not offer one action"
grep -q 'orden COMANDO V_COGE_BICHO correr 0 BRUNDO$' "$historia" || falla "the commando was not told to take the dog"
grep -q 'modo 2 camara 1 ' "$historia" || falla "the camera's zoom-and-turn sub-mode never came"
desde=$(awk '$4 == "ESPIA" && $3 == 100 { print $5 }' "$historia")
hasta=$(awk '$4 == "ESPIA" && $3 == 160 { print $5 }' "$historia")
awk -v a="$desde" -v b="$hasta" 'BEGIN { exit !(b - a > 60) }' || falla "the spy did not go east: $desde to $hasta"
perro=$(awk '$4 == "BRUNDO" && $3 == 600 { print $5, $6 }' "$historia")
comando=$(awk '$4 == "COMANDO" && $3 == 600 { print $5, $6 }' "$historia")
[[ -n "$perro" && "$perro" == "$comando" ]] || falla "the dog is not with the commando: $perro / $comando"

# The cursor's frame stands on the spy's cell, the second of four 78-pixel cells centred on the
# screen's top (from x 356): one of the cursor's two pictures, yellow or white, as the 16-bit
# screen keeps them.
marco="$(pixel "$tmp/marco2_1.bmp" 435 20)"
[[ "$marco" == "f8fcf8" || "$marco" == "28d0f8" ]] || falla "no cursor on the spy's face: $marco"

compara_texto "$tmp/consola1.txt" "$referencias/consola_recorrido.txt" "the pad control's orders and the places"
compara_marco "$tmp/marco2_1.bmp" "$referencias/consola_equipo.bmp.gz" "the squad list's frame"
compara_marco "$tmp/marco3_1.bmp" "$referencias/consola_puerta.bmp.gz" "the door menu's frame"
compara_marco "$tmp/marco4_1.bmp" "$referencias/consola_contexto.bmp.gz" "the context menu's frame"

sin_sanitizer
echo "4 passed, 0 failed"
