#!/usr/bin/env bash
# A grenade at the fuel store and a Molotov fire in the whole program, headless: "-Warp DEMO" with
# a recording (640 x 480) that only scrolls the view and takes frames ("-Rolling") and a recorded
# order input ("-PruebaOrdenes"). The commando stays on the grass by the bridge (1470, 900); the
# view, scrolled down and left (held keys 4 and 8, then 8) to the row of houses, stays there:
#  - at tick 150 he throws one of his two grenades at the yard of the fuel store, the first house
#    of the first row (175, 395); it flies a tick for every 30 units and bursts there, a grenade
#    explosion (kind 4): the blast breaks the house's south wall, fires its explosion detector
#    (`DepositoCombustible`), whose steps burn the roof on the background ("CASA_QUEMADA") and
#    make the yard unwalkable ("DEPO": "-PruebaSuelos" prints the yard's floor flags at the end,
#    the walkable bit 0x1 gone);
#  - the frame after the blast shows the burnt roof and the scorch in the yard (frame 1);
#  - at tick 250 he throws his Molotov cocktail at the road by the third house (500, 420): where
#    it lands a fire burns (`13VOTOLOMNOISOLPXE1300000`) for its 125 burning ticks, its flames
#    drawn over the map (frames 2 and 3, sixty ticks apart), and then it has burnt out and is gone;
#  - the three frames equal their stored pictures; the places of the commando and of the fire and
#    the explosions after every tick ("-PruebaSigue", the explosions of "-PruebaSentidos") equal the
#    stored reference (referencias/granada.txt), and two runs print the same lines, take the same
#    frames and end on the same world checksum;
#  - the game saved with the grenade in flight (tick 180) and the game saved with the fire burning
#    (tick 350), each loaded in a fresh program, print
#    the same lines from then on, end on the same world checksum and with the yard unwalkable;
#  - a loaded game keeps its view (the save holds the viewer's place): the game saved before the
#    blast draws at the last tick the frame the game that went on draws then, byte for byte; the one
#    saved after it shows the fuel store as that frame does, the breach in its south wall and the
#    ruin's dark blocks in its yard (the part of the frame from under the yard's scorch mark to the
#    foot of the yard: a ground mark is the view's own drawing, which a save does not keep).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_granada.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=480
enVuelo=180
ardiendo=350
fuego=13VOTOLOMNOISOLPXE1300000
seguidos=COMANDO,$fuego
patio=EXTERIOR:175:385
# The fuel store on the frames (x from 120 to 229, y from 115 to 389): the lower stones of the
# breach, the house and its yard.
deposito="120 230 115 390"

ordenes() {
    {
        printf '# A grenade at the fuel store, then a Molotov cocktail by the third house.\r\n'
        [[ $1 -lt 150 ]] && printf '150 ORDEN COMANDO V_LANZA_GRANADA 175 395\r\n'
        [[ $1 -lt 250 ]] && printf '250 ORDEN COMANDO V_LANZA_MOLOTOV 500 420\r\n'
    } >"$instalacion/OUTPUT/GRANADA.TXT"
}
prepara_copia() {
    prepara_copia_demo
    ordenes 0
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        # Down and left (held keys 4 and 8), then left, to the row of houses.
        printf 'WAIT 5 0\r\nWAIT 65 12\r\nWAIT 75 8\r\nWAIT 85 0\r\n'
        foto
        printf 'WAIT 90 0\r\n'
        foto
        printf 'WAIT 60 0\r\n'
        foto
        printf 'WAIT 5000 0\r\n'
    } >"$instalacion/OUTPUT/GRANADA.ROL"
}
# The pixels of a 24-bit frame inside the box x0 x1 y0 y1 (from the top left, ends excluded), as
# hex, to compare two frames' parts.
recorte() {
    python3 - "$1" $2 <<'FIN'
import struct, sys
datos = open(sys.argv[1], "rb").read()
inicio = struct.unpack_from("<I", datos, 10)[0]
ancho, alto = struct.unpack_from("<ii", datos, 18)
x0, x1, y0, y1 = map(int, sys.argv[2:6])
fila = (ancho * 3 + 3) // 4 * 4
for y in range(y0, y1):
    desde = inicio + (alto - 1 - y) * fila
    print(datos[desde + 3 * x0:desde + 3 * x1].hex())
FIN
}
# The lines after every tick, and the yard's floor flags at the end (a save prints them too).
historia() {
    grep -E '^Prueba: (sigue|explosion) ' "$tmp/out$1"
    grep -E '^Prueba: suelo ' "$tmp/out$1" | tail -1
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling GRANADA.ROL -Prueba $final -PruebaOrdenes 'OUTPUT\GRANADA.TXT' \
        -PruebaSigue "$seguidos" -PruebaSentidos CentinelaPuente -PruebaSuelos "$patio" \
        $([[ $vez == 1 ]] && echo -PruebaGrabaTicks "$enVuelo,$ardiendo")
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    historia $vez >"$tmp/historia$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/historia$vez.txt"
    for n in 1 2 3; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 1)).BMP" "$tmp/foto${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
    # The frame of the last tick (frame 4), taken as the run ends.
    cp "$instalacion/OUTPUT/CAPTURAS/CP000005.BMP" "$tmp/foto4_$vez.bmp" || falla "run $vez took no frame of tick $final"
    if [[ $vez == 1 ]]; then
        for g in $enVuelo $ardiendo; do
            cp "$instalacion/OUTPUT/PRUEBA_$g.SAV" "$tmp/partida_$g.sav" || falla "the game was not saved at tick $g"
        done
    fi
done
cmp -s "$tmp/historia1.txt" "$tmp/historia2.txt" ||
    falla "two runs differ: $(diff "$tmp/historia1.txt" "$tmp/historia2.txt" | head -5)"
for n in 1 2 3 4; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done

# The grenade bursts in the yard, the yard ends unwalkable; the fire burns and burns out.
explosion=$(awk '$2 == "explosion" && $4 == "175.00" && $5 == "395.00" && $7 == 4 { print $3; exit }' "$tmp/historia1.txt")
[[ -n "$explosion" ]] || falla "no grenade burst in the fuel store's yard"
((explosion > enVuelo && explosion < enVuelo + 60)) || falla "the grenade bursts at tick $explosion"
flags=$(awk -v p="$patio" '$2 == "suelo" && $3 == p { print $5 }' "$tmp/historia1.txt")
[[ -n "$flags" ]] && (((16#$flags & 1) == 0)) || falla "the yard stays walkable: flags ${flags:-none}"
primero=$(awk -v f=$fuego '$2 == "sigue" && $4 == f && $5 != "ausente" { print $3; exit }' "$tmp/historia1.txt")
ultimo=$(awk -v f=$fuego '$2 == "sigue" && $4 == f && $5 != "ausente" { t = $3 } END { print t }' "$tmp/historia1.txt")
[[ -n "$primero" ]] || falla "no Molotov fire burns"
((primero > 250 && primero < ardiendo && ultimo > ardiendo + 30 && ultimo < final)) ||
    falla "the fire burns from tick $primero to $ultimo"
[[ "$(awk -v f=$fuego '$2 == "sigue" && $4 == f && $3 == '$final' { print $5 }' "$tmp/historia1.txt")" == ausente ]] ||
    falla "the fire has not burnt out by tick $final"
! cmp -s "$tmp/foto1_1.bmp" "$tmp/foto2_1.bmp" || falla "the frames before and with the fire are alike"
! cmp -s "$tmp/foto2_1.bmp" "$tmp/foto3_1.bmp" || falla "the fire's flames stand still"

# Each saved game loaded in a fresh program: the same lines from then on, the same checksum. The
# loaded game gets only the orders after its save: one due before its first tick would be given
# again on it (a throw refused with nothing left to throw, kept as the action's result).
for g in $enVuelo $ardiendo; do
    prepara_copia
    ordenes $g
    cp "$tmp/partida_$g.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
    # A live game draws the developer letters of its switches over the view (the cover mode's "A");
    # a played recording does not: off here, so that the frames compare.
    awk 'NR == 1 { print; printf "  .INVULNERABLEINVISIBLE 0\r\n"; next } 1' "$instalacion/OUTPUT/BRDL2.CFG" >"$tmp/opciones.cfg"
    mv "$tmp/opciones.cfg" "$instalacion/OUTPUT/BRDL2.CFG"
    corre carga$g -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaOrdenes 'OUTPUT\GRANADA.TXT' \
        -PruebaSigue "$seguidos" -PruebaSentidos CentinelaPuente -PruebaSuelos "$patio"
    [[ -n "$(checksum carga$g $final)" ]] || falla "the game loaded at $g did not reach tick $final"
    despues() { historia "$1" | awk -v g=$g '$2 == "suelo" || $3 > g'; }
    diff <(despues 1) <(despues carga$g) >/dev/null ||
        falla "the game loaded at $g goes on otherwise: $(diff <(despues 1) <(despues carga$g) | head -3 | xargs)"
    [[ "$(checksum carga$g $final)" == "$(checksum 1 $final)" ]] ||
        falla "the game loaded at $g ends on world checksum $(checksum carga$g $final), the game that went on on $(checksum 1 $final)"
    # Its first frame is taken on loading, its second at the last tick.
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/carga_$g.bmp" || falla "the game loaded at $g took no frame of tick $final"
    diff <(recorte "$tmp/foto4_1.bmp" "$deposito") <(recorte "$tmp/carga_$g.bmp" "$deposito") >/dev/null ||
        falla "the game loaded at $g shows the fuel store otherwise at tick $final"
    [[ $g != "$enVuelo" ]] || cmp -s "$tmp/foto4_1.bmp" "$tmp/carga_$g.bmp" ||
        falla "the game loaded at $g draws another frame at tick $final"
done

compara_texto "$tmp/historia1.txt" "$referencias/granada.txt" "the commando, the blast and the fire"
compara_marco "$tmp/foto1_1.bmp" "$referencias/granada_ruina.bmp.gz" "frame 1"
compara_marco "$tmp/foto2_1.bmp" "$referencias/granada_fuego.bmp.gz" "frame 2"
compara_marco "$tmp/foto3_1.bmp" "$referencias/granada_brasas.bmp.gz" "frame 3"
sin_sanitizer
echo "PASS"
