#!/usr/bin/env bash
# The inventory in the whole program, headless: "-Warp DEMO" with a recorded input played into it
# (640 x 480), on a fresh copy of the demo data:
#  - the spy is selected (key 6) and his face, the selected character's portrait, is pressed with
#    the right button: the inventory screen comes with his backpack (a pistol, its magazine, a
#    first-aid kit and a stack of three, in that order along the top row; a sniper rifle and a second
#    magazine below) and the portraits of the
#    squad members within reach (the spy's first);
#  - the magazine is carried onto the pistol (an enemy's, with limited shots) and let go there: it
#    merges into the pistol, which takes its shots, and goes; the click on its old cell, now
#    empty, carries nothing;
#  - the exchange button is pressed and the thief's portrait chosen: the thief's backpack opens
#    beside the spy's, his portrait lit; the first-aid kit is carried into a free cell of the
#    thief's backpack and handed to him;
#  - a Shift-click on the stack splits one kit off it, which is carried; let go over the thief's
#    backpack it joins the kit he was handed;
#  - (the block at the end of the recording) the spy's second magazine, below the first, is
#    carried onto the pistol too and merges into it;
#  - Escape goes back to the mission screen.
# A frame is taken after each step and equals its stored reference; the dump of the backpacks shows
# the doses. The world does not tick while
# the inventory is shown: the program's line for coming back is one tick after the one for
# entering, as for a screen shown for a single frame; two runs report the same lines. The game
# saved after the visit and loaded in a fresh program holds the same two backpacks, which equal the
# stored dump ("-PruebaMochilas"). Nothing may come from the sanitizers on standard error.
# BRDL_REGENERA_REFERENCIAS=1 writes the references (gzip-compressed BMP pictures and the dump)
# instead of comparing: look at them before committing.
#   arranque_inventario.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=60
grabado=55
mochilas=ESPIA,RATERO

# The recording, frame by frame: after 30 frames key 6 (54) selects the spy; 5 frames later a right
# click on the centre of the selected character's face (440, 360); 10 frames on, on the inventory
# screen, the moves. A cell (c, r) of the spy's backpack has its centre at (42 + 50 c, 188 + 50 r),
# of the thief's at (342 + 50 c, 188 + 50 r); the exchange button is at (73, 115) and the thief's
# portrait, the third, at (175, 30). Each click comes 3 frames after the pointer's move and is
# followed by as many. A frame is taken with the release of Print Screen (44).
graba() {
    clic() { printf 'MMOV %s %s 0\r\nWAIT 3 0\r\nBOT1 %s %s %s\r\nB1RE %s %s %s\r\nWAIT 3 0\r\n' \
        "$1" "$2" "$1" "$2" "${3:-0}" "$1" "$2" "${3:-0}"; }
    foto() { printf 'KYUP 44 0 0\r\nWAIT 3 0\r\n'; }
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
    printf 'WAIT 30 0\r\nKYDN 54 0 0\r\nKYUP 54 0 0\r\nWAIT 5 0\r\n'
    printf 'MMOV 440 360 0\r\nWAIT 2 0\r\nBOT2 440 360 0\r\nB2RE 440 360 0\r\nWAIT 10 0\r\n'
    foto
    # The magazine (1, 0) onto the pistol (0, 0); the pistol, carried on, into (1, 0).
    clic 92 188
    clic 42 188
    clic 92 188
    foto
    # The thief as partner; the first-aid kit (2, 0) into his free cell (3, 0).
    clic 73 115
    clic 175 30
    clic 142 188
    clic 492 188
    foto
    # One kit split off the stack (3, 0), Shift held (modifier 1); then let go over the thief's (3, 1).
    clic 192 188 1
    foto
    clic 492 238
    foto
    # ---- The merge of the spy's second magazine (1, 1) into the pistol (0, 0): a block of its own.
    clic 92 238
    clic 42 188
    foto
    # ---- End of the merge block.
    printf 'KYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 600 0\r\n'
}

prepara_copia() {
    prepara_copia_demo
    graba >"$instalacion/OUTPUT/INVENTARIO.ROL"
}

# The kinds of the screens in the order the checksum lines report them, and those lines; the dump
# of the backpacks printed with a run's last checksum line.
pantallas() { grep -o 'pantalla [0-9]*' "$tmp/out$1" | cut -d' ' -f2 | xargs; }
lineas() { grep '^Prueba: tick [0-9]* pantalla' "$tmp/out$1"; }
volcado() { sed -n "/^Prueba: tick $ticks /,\$p" "$tmp/out$1" | grep '^Prueba: mochila '; }

prepara_copia
corre 1 -Warp DEMO -Rolling INVENTARIO.ROL -Prueba $ticks -PruebaGraba $grabado -PruebaMochilas $mochilas
[[ -n "$(checksum 1 $ticks)" ]] || falla "the run did not reach tick $ticks: $(tail -5 "$tmp/out1")"
[[ "$(pantallas 1)" == "7 1 1 1" ]] ||
    falla "the screens were not visited in order: $(pantallas 1) (inventory, mission, the save, the end)"
entrada=$(lineas 1 | sed -n 1p | cut -d' ' -f3)
vuelta=$(lineas 1 | sed -n 2p | cut -d' ' -f3)
[[ "$vuelta" -eq $((entrada + 1)) ]] || falla "the world ticked while the inventory was shown: $(lineas 1)"
((vuelta < grabado)) || falla "the game is saved at tick $grabado, before the inventory closed at $vuelta"
# The frames: the backpack opened, the first magazine merged, the thief's kit handed, the kit split
# off, joined to the thief's (his count of doses goes up), the second magazine merged.
nombres=(abierto cargador pareja dividido juntos fusion)
for n in "${!nombres[@]}"; do
    cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 2)).BMP" "$tmp/foto$n.bmp" || falla "frame $((n + 1)) was not taken"
done
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/PRUEBA.SAV" || falla "the game was not saved at tick $grabado"
volcado 1 >"$tmp/mochilas1.txt"

# A second run of the recording: the same lines and backpacks.
prepara_copia
corre 2 -Warp DEMO -Rolling INVENTARIO.ROL -Prueba $ticks -PruebaGraba $grabado -PruebaMochilas $mochilas
[[ "$(lineas 2)" == "$(lineas 1)" ]] || falla "two runs differ: $(lineas 1) / $(lineas 2)"
volcado 2 | cmp -s - "$tmp/mochilas1.txt" || falla "two runs leave other backpacks"

# The saved game loaded in a fresh program.
prepara_copia
cp "$tmp/PRUEBA.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 3 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $ticks -PruebaMochilas $mochilas
[[ -n "$(checksum 3 $ticks)" ]] || falla "the loaded game did not reach tick $ticks: $(tail -5 "$tmp/out3")"
volcado 3 >"$tmp/mochilas3.txt"
cmp -s "$tmp/mochilas3.txt" "$tmp/mochilas1.txt" ||
    falla "the loaded backpacks differ: $(diff "$tmp/mochilas1.txt" "$tmp/mochilas3.txt" | head -5)"
compara_texto "$tmp/mochilas3.txt" "$referencias/inventario_mochilas.txt" "the saved backpacks"

for n in "${!nombres[@]}"; do
    compara_marco "$tmp/foto$n.bmp" "$referencias/inventario_${nombres[$n]}.bmp.gz" "the frame '${nombres[$n]}'"
done

sin_sanitizer
echo "1 passed, 0 failed"
