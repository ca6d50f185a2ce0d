#!/usr/bin/env bash
# The spy's sniper rifle at a soldier's window figure in the whole program, headless: "-Warp DEMO"
# with a recorded order input, "-PruebaManejador", "-PruebaSigue" and "-PruebaFases", to tick 800,
# at each difficulty (the profiles file says 0, 1 or 2). On the mission event "VNTN" the window
# watcher ("Observador") goes to the building's east window and takes up his place at it; leaning
# in there, his figure (the soldier figure of his definition) stands at the window's far side, on
# the street east of the building. The spy crosses the bridge, goes in at the building's door and
# up to the interior's upper floor, draws the sniper rifle, puts its scope into the upper floor's
# window (`VentanaAlta`, whose far side is that street) and fires at the watcher's figure:
#  - the watcher is at his window (physical state 19) before the shot;
#  - the rifle is drawn (state 2), ready (7), turned to the window (0) and its scope in it (1,
#    window 1); the dummy order fires at once through the window (state 6, the window kept) and
#    the scope is back in the window (1) when the shot ends;
#  - the shot spends one of the rifle's five rounds, and only one;
#  - the watcher, struck through his figure, falls (soldier state 4) after the shot and not before;
#  - the weapon handler keeps the pistol, the first firearm the spy carries, in hand and holstered
#    with nothing sent all along: the rifle's action does not go through it;
#  - at each difficulty two runs print the same handler, rifle, position and soldier lines after
#    every tick, equal to the stored reference (referencias/espia_dummy.txt,
#    espia_dummy_normal.txt and espia_dummy_dificil.txt), and reach the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: read them before committing.
#   arranque_espia_dummy.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=800
ventana=700
disparo=760
sufijos=("" _normal _dificil)
# $1: the difficulty written in the profiles file (no profile): the magic "0REP", the next id, the
# difficulty and the profile count, 32-bit little-endian words.
prepara_copia() {
    prepara_copia_demo
    printf "0REP\001\000\000\000\00$1\000\000\000\000\000\000\000" >"$instalacion/OUTPUT/PERFILES.DAT"
    cat <<FIN | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The window watcher is sent to the building's east window.
5 MISION VNTN
# Over the bridge and down the road, then in at the door (the interior's own coordinates from
# there) and up the stairs to the upper floor.
1 ORDEN ESPIA V_VETE_A_PUNTO 1400 1600
290 ORDEN ESPIA V_VETE_A_PUNTO 1835 1765
# The machine gunner inside, who would see him come in at the door and shoot him, is knocked out
# and tied just before (as a blow and a rope would).
440 EVENTO Centinela 146
446 EVENTO Centinela 147
500 ORDEN ESPIA V_VETE_A_PUNTO 120 90
660 ORDEN ESPIA V_DESENFUNDA_RIFLE
# The scope into the upper floor's window, then the shot at the watcher's figure beyond it.
$ventana ORDEN ESPIA V_METE_MIRA_EN_VENTANA VentanaAlta
$disparo ORDEN ESPIA V_DISPARA_RIFLE_A_DUMMY Observador
FIN
    # On the hard difficulty the bridge sentry and the soldiers that difficulty adds (the bridge
    # rifleman, the sniper, the grenadier and the guard by the fence), who would fire at the spy as
    # he goes by, are knocked out and tied at the start.
    if [[ "$1" == 2 ]]; then
        for s in CentinelaPuente FusileroPuente Francotirador Granadero Guardia3; do
            printf '%s\r\n' "2 EVENTO $s 146" "4 EVENTO $s 147"
        done >>"$instalacion/OUTPUT/ORDENES.TXT"
    fi
}
registro() {
    grep -E '^Prueba: (manejador|fusil|sigue|fases) ' "$tmp/out$1"
}

for dificultad in 0 1 2; do
    for vez in 1 2; do
        n=$dificultad.$vez
        prepara_copia "$dificultad"
        corre "$n" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaManejador ESPIA \
            -PruebaSigue ESPIA,Observador -PruebaFases Observador
        [[ -n "$(checksum "$n" "$ticks")" ]] || falla "run $n did not reach tick $ticks: $(tail -5 "$tmp/out$n")"
        { registro "$n"; linea "$n" "$ticks"; } >"$tmp/registro$n.txt"
    done
    cmp -s "$tmp/registro$dificultad.1.txt" "$tmp/registro$dificultad.2.txt" ||
        falla "two runs at difficulty $dificultad differ: $(diff "$tmp/registro$dificultad.1.txt" "$tmp/registro$dificultad.2.txt" | head -5)"
    r="$tmp/registro$dificultad.1.txt"
    d="difficulty $dificultad"
    f() { awk '$2 == "fusil" && $4 == "ESPIA"' "$r"; }

    grep -q "^Prueba: sigue $((disparo - 1)) Observador .* fst 19$" "$r" ||
        falla "$d: the watcher is not at his window: $(grep "^Prueba: sigue $((disparo - 1)) Observador" "$r")"
    grep -q "^Prueba: sigue $((disparo - 1)) ESPIA 120.00 90.00 100.00 escena 2 " "$r" ||
        falla "$d: the spy is not on the upper floor: $(grep "^Prueba: sigue $((disparo - 1)) ESPIA" "$r")"
    # Drawn, ready, turned to the window and the scope in it; fired through it and back in it.
    estados=$(f | awk '$3 >= 660 { print $6 "/" $8 }' | uniq | tr '\n' ' ')
    [[ "$estados" == "2/0 7/0 0/0 1/1 6/1 1/1 " ]] || falla "$d: the rifle went $estados"
    f | awk -v t="$disparo" '$3 == t && $6 == 6 { ok = 1 } END { exit !ok }' ||
        falla "$d: the dummy order did not fire at once: $(f | awk -v t="$disparo" '$3 == t')"
    balas=$(f | awk '$3 > 1 { print $10 }' | uniq | tr '\n' ' ')
    [[ "$balas" == "5 4 " ]] || falla "$d: the rifle's rounds went $balas, not 5 then 4"
    # The watcher falls after the shot, not before.
    caida=$(awk '$2 == "fases" && $4 == "Observador" && $6 == 4 { print $3; exit }' "$r")
    [[ -n "$caida" && "$caida" -gt "$disparo" ]] || falla "$d: the watcher did not fall after the shot: ${caida:-never}"
    # The handler: the pistol in hand and holstered, no operation and nothing sent, all along.
    [[ -z "$(awk '$2 == "manejador" && $3 > 1 && (!/operacion 0 fase 0 mano 1 pedida 1 desenfundada 0 / || / envios /)' "$r")" ]] ||
        falla "$d: the spy's weapon handler moved"
    compara_texto "$r" "$referencias/espia_dummy${sufijos[dificultad]}.txt" "the run at difficulty $dificultad"
done
sin_sanitizer
echo "PASS"
