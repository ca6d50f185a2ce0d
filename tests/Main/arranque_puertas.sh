#!/usr/bin/env bash
# The hinged doors of the building's west wall in the whole program, headless: "-Warp DEMO" with a
# recorded order input ("-PruebaOrdenes") and the places after every tick ("-PruebaSigue"; a door's
# line also gives its state, 0 shut, 1 open, 2 swinging, 3 being forced, its locks, its ajar mark
# and whether its alarm rings):
#  - the commando runs from where the mission puts him to the lock-pick on the grass (1690, 1730)
#    and takes it up;
#  - at tick 200 he forces the key-locked door "PuertaCerrada" (1725, 1690) with it: the door is
#    forced, it is locked no more and stands ajar, and its alarm ("ALARMAR_AL_FORZAR") rings once,
#    from the tick it is forced, and stops on its own;
#  - then he goes through the unlocked pair "PuertaOeste" and "PuertaOesteDentro", linked by the
#    base's "TRANSFERS_HERMANOS": both leaves swing open together as he steps in, he comes out in
#    the interior, and both swing shut together once he has left them.
# Twice on a fresh copy of the demo data: the same lines and final world checksum in both, equal
# to the stored reference (referencias/puertas.txt). The game saved while the pair swings open,
# loaded in a fresh program, prints the same lines from then on and ends on the same world
# checksum. Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1
# writes the reference instead of comparing: read it before committing.
#   arranque_puertas.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

final=600
# The commando is sent through the pair at tick $paso; the game is saved while its leaves swing.
paso=400
giro=405
seguidos=COMANDO,PuertaCerrada,PuertaOeste,PuertaOesteDentro

# The entries due after tick $1 (a loaded game gets only those after its save).
ordenes() {
    {
        printf '# The lock-pick, the key-locked door forced, then through the pair into the building.\r\n'
        [[ $1 -lt 5 ]] && printf '5 ORDEN COMANDO V_COGE_BICHO Ganzua CORRIENDO\r\n'
        [[ $1 -lt 200 ]] && printf '200 ORDEN COMANDO V_FUERZA_CERRADURA PuertaCerrada\r\n'
        [[ $1 -lt $paso ]] && printf '%d ORDEN COMANDO V_USA_TRANSFER PuertaOeste\r\n' $paso
    } >"$instalacion/OUTPUT/PUERTAS.TXT"
}
lineas() { grep -E '^Prueba: sigue ' "$tmp/out$1"; }
# "<tick> <door state> <padlocked> <key-locked> <ajar> <alarm>" of a door after every tick.
puerta() { awk -v p="$2" '$2 == "sigue" && $4 == p { print $3, $13, $15, $17, $19, $21 }' "$tmp/puertas$1.txt"; }

for vez in 1 2; do
    prepara_copia_demo
    ordenes 0
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\PUERTAS.TXT' -PruebaSigue "$seguidos" \
        $([[ $vez == 1 ]] && echo -PruebaGrabaTicks $giro)
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    { lineas $vez; linea $vez $final; } >"$tmp/puertas$vez.txt"
    if [[ $vez == 1 ]]; then
        cp "$instalacion/OUTPUT/PRUEBA_$giro.SAV" "$tmp/partida.sav" || falla "the game was not saved at tick $giro"
    fi
done
cmp -s "$tmp/puertas1.txt" "$tmp/puertas2.txt" ||
    falla "two runs differ: $(diff "$tmp/puertas1.txt" "$tmp/puertas2.txt" | head -5)"

# 1. The key-locked door: locked, forced (state 3) with the lock-pick from tick 200 on, then no
# longer locked and ajar; its alarm starts ringing the tick it is forced, rings once and has
# stopped by the end.
[[ "$(puerta 1 PuertaCerrada | head -1)" == "1 0 0 1 0 0" ]] ||
    falla "the key-locked door does not start shut and locked: $(puerta 1 PuertaCerrada | head -1)"
forzada=$(puerta 1 PuertaCerrada | awk '$2 == 3 { print $1; exit }')
[[ -n "$forzada" ]] && ((forzada > 200)) || falla "the key-locked door is never forced"
[[ "$(puerta 1 PuertaCerrada | awk -v t=$final '$1 == t { print $3, $4, $5, $6 }')" == "0 0 1 0" ]] ||
    falla "the forced door ends $(puerta 1 PuertaCerrada | tail -1), not unlocked, ajar and quiet"
toques=$(puerta 1 PuertaCerrada | awk '$6 == 1 && antes != 1 { print $1 } { antes = $6 }' | xargs)
[[ "$toques" == "$forzada" ]] || falla "the alarm starts at ticks '$toques', not once at $forzada, as the door is forced"

# 2. The pair: both shut until the commando is sent, both start swinging open on one tick, both
# stand open, and both are shut again from one tick on; he ends in the interior.
for p in PuertaOeste PuertaOesteDentro; do
    puerta 1 $p | awk -v t=$paso '$1 <= t && $2 != 0 { exit 1 }' || falla "$p moves before tick $paso"
    puerta 1 $p | awk '$2 == 1 { h = 1 } END { exit !h }' || falla "$p never stands open"
    [[ "$(puerta 1 $p | awk -v t=$giro '$1 == t { print $2 }')" == 2 ]] || falla "$p is not swinging at tick $giro"
done
abre() { puerta 1 "$1" | awk '$2 != 0 { print $1; exit }'; }
cierra() { puerta 1 "$1" | awk '$2 != 0 { t = 0; next } !t { t = $1 } END { print t }'; }
[[ "$(abre PuertaOeste)" == "$(abre PuertaOesteDentro)" ]] ||
    falla "the pair starts to open at ticks $(abre PuertaOeste) and $(abre PuertaOesteDentro)"
[[ "$(cierra PuertaOeste)" == "$(cierra PuertaOesteDentro)" ]] ||
    falla "the pair is shut from ticks $(cierra PuertaOeste) and $(cierra PuertaOesteDentro)"
((paso < $(cierra PuertaOeste))) || falla "the pair does not close after the commando"
interior=$(awk '$2 == "sigue" && $4 == "PuertaOesteDentro" { print $9; exit }' "$tmp/puertas1.txt")
[[ "$(awk -v t=$final '$2 == "sigue" && $3 == t && $4 == "COMANDO" { print $9 }' "$tmp/puertas1.txt")" == "$interior" ]] ||
    falla "the commando does not end in the interior"

# 3. The game saved while the pair swings, loaded in a fresh program: the same lines from then on,
# the same world checksum.
prepara_copia_demo
ordenes $giro
cp "$tmp/partida.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre carga -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaOrdenes 'OUTPUT\PUERTAS.TXT' -PruebaSigue "$seguidos"
[[ -n "$(checksum carga $final)" ]] || falla "the loaded game did not reach tick $final: $(tail -3 "$tmp/outcarga")"
despues() { awk -v g=$giro '$3 > g' "$1"; }
{ lineas carga; linea carga $final; } >"$tmp/puertascarga.txt"
diff <(despues "$tmp/puertas1.txt") <(despues "$tmp/puertascarga.txt") >/dev/null ||
    falla "the loaded game goes on otherwise: $(diff <(despues "$tmp/puertas1.txt") <(despues "$tmp/puertascarga.txt") | head -3 | xargs)"

compara_texto "$tmp/puertas1.txt" "$referencias/puertas.txt" "the commando and the doors"

sin_sanitizer
echo "PASS"
