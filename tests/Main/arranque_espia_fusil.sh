#!/usr/bin/env bash
# The spy's sniper rifle in the whole program, headless: "-Warp DEMO" with a recorded order input
# (the spy crosses the bridge, walks south down the road and in at the building's door, whose
# transfer takes him into the interior, and up the stairs to the upper floor; there he draws the
# sniper rifle and fires it at the sentry on the ground floor below), "-PruebaManejador" and
# "-PruebaSigue", to tick 800. The sentry, the machine gunner who would see the spy come in at the
# door and shoot him down there, is knocked out and tied by the order input just before (the
# events a blow and a rope send), and lies tied when he is shot:
#  - the rifle is drawn (state 2) and then ready (state 7); the firing order turns him to the
#    sentry (state 3) and fires (state 6): the shot goes through the action geometry, kills the
#    sentry (one guard fewer alive at the end) and spends one of the rifle's five rounds, which
#    is always counted; then the rifle is ready again;
#  - the window order puts the scope into the upper floor's window (`VentanaAlta`, in the
#    interior, whose far side is the street east of the building): he turns to it (state 0) and
#    the scope is in (state 1, window 1);
#  - the weapon handler keeps the pistol, the first firearm the spy carries, in hand and holstered
#    all along: the rifle's action does not go through it;
#  - two runs print the same handler, rifle and position lines after every tick, equal to the
#    stored reference (referencias/espia_fusil.txt), and reach the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_espia_fusil.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=800
disparo=720
ventana=760
prepara_copia() {
    prepara_copia_demo
    # The profiles file with no profile and the easy difficulty (0): the magic "0REP", the next id,
    # the difficulty and the profile count, 32-bit little-endian words.
    printf '0REP\001\000\000\000\000\000\000\000\000\000\000\000' >"$instalacion/OUTPUT/PERFILES.DAT"
    cat <<FIN | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# Over the bridge and down the road, then in at the door (the interior's own coordinates from
# there) and up the stairs to the upper floor, over the sentry's post.
1 ORDEN ESPIA V_VETE_A_PUNTO 1400 1600
290 ORDEN ESPIA V_VETE_A_PUNTO 1835 1765
# The machine gunner inside, who would see him come in at the door and shoot him, is knocked out
# and tied just before (as a blow and a rope would).
440 EVENTO Centinela 146
446 EVENTO Centinela 147
500 ORDEN ESPIA V_VETE_A_PUNTO 120 90
660 ORDEN ESPIA V_DESENFUNDA_RIFLE
$disparo ORDEN ESPIA V_DISPARA_RIFLE_A_BICHO Centinela
# Then the scope into the upper floor's window.
$ventana ORDEN ESPIA V_METE_MIRA_EN_VENTANA VentanaAlta
FIN
}
registro() {
    grep -E '^Prueba: (manejador|fusil|sigue|lista) ' "$tmp/out$1"
}

for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaManejador ESPIA \
        -PruebaSigue ESPIA,Centinela
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { registro "$vez"; linea "$vez" "$ticks"; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
r="$tmp/registro1.txt"
f() { awk '$2 == "fusil" && $4 == "ESPIA"' "$r"; }

# On the upper floor of the interior before the rifle is drawn.
grep -q "^Prueba: sigue 659 ESPIA 120.00 90.00 100.00 escena 2 " "$r" ||
    falla "the spy is not on the upper floor: $(grep '^Prueba: sigue 659 ESPIA' "$r")"
# Holstered, five rounds, until the order; drawn, then ready, before the shot.
f | awk '$3 > 1 && $3 < 660 && ($6 != 11 || $10 != 5) { exit 1 }' || falla "the rifle was not holstered with five rounds"
estados=$(f | awk -v d="$disparo" '$3 >= 660 && $3 < d { print $6 }' | uniq | tr '\n' ' ')
[[ "$estados" == "2 7 " ]] || falla "the rifle was not drawn and then ready: $estados"
# Turned, fired, ready again; one round spent, and only one.
estados=$(f | awk -v d="$disparo" -v v="$ventana" '$3 >= d && $3 < v { print $6 }' | uniq | tr '\n' ' ')
[[ "$estados" == "3 6 7 " ]] || falla "the rifle did not turn, fire and stand ready: $estados"
# Turned to the window, the scope in it, and there at the end.
estados=$(f | awk -v v="$ventana" '$3 >= v { print $6 "/" $8 }' | uniq | tr '\n' ' ')
[[ "$estados" == "0/0 1/1 " ]] || falla "the scope did not go into the upper floor's window: $estados"
balas=$(f | awk '$3 > 1 { print $10 }' | uniq | tr '\n' ' ')
[[ "$balas" == "5 4 " ]] || falla "the rifle's rounds went $balas, not 5 then 4"
# The sentry is dead: one guard alive of two.
grep -q '^Prueba: lista guardias vivos 1$' "$r" || falla "the sentry was not killed: $(grep 'lista guardias' "$r")"
# The handler: the pistol in hand and holstered, no operation, all along.
[[ -z "$(awk '$2 == "manejador" && $3 > 1 && !/operacion 0 fase 0 mano 1 pedida 1 desenfundada 0 /' "$r")" ]] ||
    falla "the spy's weapon handler moved"
compara_texto "$r" "$referencias/espia_fusil.txt" "the run"
sin_sanitizer
echo "PASS"
