#!/usr/bin/env bash
# The garage door of the east meadow in the whole program, headless: "-Warp DEMO" with a recorded
# order input ("-PruebaOrdenes") and the places after every tick ("-PruebaSigue"; the door's line
# also gives its motion, 0 up, 1 down, 2 rising, 3 lowering, its roll offset in rows and whether it
# counts as open):
#  - "PuertaGaraje" stands down, at row 10 and shut, until the mission raises it (event 227) at
#    tick $sube;
#  - it rolls one row a tick, counts as open once past row 20, and is turned mid-roll by the event
#    that lowers it (226) at tick $baja: it rolls back down one row a tick to row 10 and stands
#    down and shut;
#  - raised again at tick $resube, it rolls all the way up to row 50 and stands up and open.
# The frame of the half-open door (row 30 of 10 to 50), the view scrolled
# onto it by a recording, equals the stored picture (referencias/garaje_medio.bmp.gz).
# Twice on a fresh copy of the demo data: the same lines and final world checksum in both, equal
# to the stored reference (referencias/garaje.txt). The game saved while the door rises, loaded in
# a fresh program, prints the same lines from then on and ends on the same world checksum. Nothing
# may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the reference
# instead of comparing: read it before committing.
#   arranque_garaje.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

final=140
sube=10
baja=35
resube=70
# The game is saved while the door rises.
giro=30

# The entries due after tick $1 (a loaded game gets only those after its save).
ordenes() {
    {
        printf '# The garage door raised, lowered mid-roll and raised again.\r\n'
        [[ $1 -lt $sube ]] && printf '%d EVENTO PuertaGaraje 227\r\n' $sube
        [[ $1 -lt $baja ]] && printf '%d EVENTO PuertaGaraje 226\r\n' $baja
        [[ $1 -lt $resube ]] && printf '%d EVENTO PuertaGaraje 227\r\n' $resube
    } >"$instalacion/OUTPUT/GARAJE.TXT"
}
lineas() { grep -E '^Prueba: sigue ' "$tmp/out$1"; }
# "<tick> <motion> <offset> <open>" of the door after every tick.
garaje() {
    awk '$2 == "sigue" && $4 == "PuertaGaraje" {
        for (i = 5; i < NF; ++i) if ($i == "garaje") { print $3, $(i + 1), $(i + 3), $(i + 5); break }
    }' "$tmp/garaje$1.txt"
}

for vez in 1 2; do
    prepara_copia_demo
    ordenes 0
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\GARAJE.TXT' -PruebaSigue PuertaGaraje \
        $([[ $vez == 1 ]] && echo -PruebaGrabaTicks $giro)
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    { lineas $vez; linea $vez $final; } >"$tmp/garaje$vez.txt"
    if [[ $vez == 1 ]]; then
        cp "$instalacion/OUTPUT/PRUEBA_$giro.SAV" "$tmp/partida.sav" || falla "the game was not saved at tick $giro"
    fi
done
cmp -s "$tmp/garaje1.txt" "$tmp/garaje2.txt" ||
    falla "two runs differ: $(diff "$tmp/garaje1.txt" "$tmp/garaje2.txt" | head -5)"
[[ -n "$(garaje 1)" ]] || falla "no line of the garage door: $(tail -3 "$tmp/out1")"

# 1. Down and shut until it is raised.
garaje 1 | awk -v t=$sube '$1 < t && ($2 != 1 || $3 != 10 || $4 != 0) { exit 1 }' ||
    falla "the door does not stand down at row 10 and shut before tick $sube: $(garaje 1 | head -1)"
# 2. One row a tick, up while rising and down while lowering, within rows 10 to 50.
garaje 1 | awk 'NR > 1 && ($3 - antes > 1 || antes - $3 > 1) { exit 1 }
                $2 == 2 && NR > 1 && $3 < antes { exit 1 } $2 == 3 && NR > 1 && $3 > antes { exit 1 }
                $3 < 10 || $3 > 50 { exit 1 } { antes = $3 }' ||
    falla "the door does not roll one row a tick between rows 10 and 50"
# 3. Open exactly past half way: open above row 20, shut below it.
garaje 1 | awk '($3 > 20 && $4 != 1) || ($3 < 20 && $4 != 0) { exit 1 }' ||
    falla "the door's open flag does not switch at row 20"
# 4. Turned mid-roll (an event acts on the tick it is due): rising just before tick $baja,
# lowering from a row above 20 after it, back down at row 10 before tick $resube.
[[ "$(garaje 1 | awk -v t=$((baja - 1)) '$1 == t { print $2 }')" == 2 ]] || falla "the door is not rising at tick $((baja - 1))"
garaje 1 | awk -v t=$((baja + 1)) '$1 == t && $2 == 3 && $3 > 20 { h = 1 } END { exit !h }' ||
    falla "the door is not turned mid-roll at tick $baja: $(garaje 1 | awk -v t=$((baja + 1)) '$1 == t')"
[[ "$(garaje 1 | awk -v t=$((resube - 1)) '$1 == t { print $2, $3, $4 }')" == "1 10 0" ]] ||
    falla "the door is not down and shut again at tick $((resube - 1))"
# 5. Raised again, it ends up at row 50 and open.
[[ "$(garaje 1 | awk -v t=$final '$1 == t { print $2, $3, $4 }')" == "0 50 1" ]] ||
    falla "the door does not end up and open: $(garaje 1 | tail -1)"

# 6. The game saved while the door rises, loaded in a fresh program: the same lines from then on,
# the same world checksum.
prepara_copia_demo
ordenes $giro
cp "$tmp/partida.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre carga -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaOrdenes 'OUTPUT\GARAJE.TXT' -PruebaSigue PuertaGaraje
[[ -n "$(checksum carga $final)" ]] || falla "the loaded game did not reach tick $final: $(tail -3 "$tmp/outcarga")"
despues() { awk -v g=$giro '$3 > g' "$1"; }
{ lineas carga; linea carga $final; } >"$tmp/garajecarga.txt"
diff <(despues "$tmp/garaje1.txt") <(despues "$tmp/garajecarga.txt") >/dev/null ||
    falla "the loaded game goes on otherwise: $(diff <(despues "$tmp/garaje1.txt") <(despues "$tmp/garajecarga.txt") | head -3 | xargs)"

compara_texto "$tmp/garaje1.txt" "$referencias/garaje.txt" "the garage door's roll"

# 7. The half-open door seen: the view scrolled right and up onto the east meadow (held keys of a
# "WAIT" line: 16 the right arrow, 2 the up arrow), the frame taken at tick $foto, 19 ticks after
# the door was raised.
subeFoto=92
foto=111
prepara_copia_demo
printf '%d EVENTO PuertaGaraje 227\r\n' $subeFoto >"$instalacion/OUTPUT/GARAJE.TXT"
{
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
    printf 'WAIT 106 16\r\nWAIT 5 2\r\n'
    foto
    printf 'WAIT 5000 0\r\n'
} >"$instalacion/OUTPUT/GARAJE.ROL"
corre foto -Warp DEMO -Rolling GARAJE.ROL -Prueba $((foto + 10)) -PruebaOrdenes 'OUTPUT\GARAJE.TXT' -PruebaSigue PuertaGaraje
[[ "$(awk -v t=$foto '$2 == "sigue" && $3 == t && $4 == "PuertaGaraje" { print $13, $15 }' "$tmp/outfoto")" == "2 30" ]] ||
    falla "the door is not rising at row 30 at tick $foto: $(grep "^Prueba: sigue $foto " "$tmp/outfoto")"
cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/medio.bmp" || falla "no frame of the half-open door"
compara_marco "$tmp/medio.bmp" "$referencias/garaje_medio.bmp.gz" "the frame of the half-open door"

sin_sanitizer
echo "PASS"
