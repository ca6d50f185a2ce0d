#!/usr/bin/env bash
# The commando's weapon handler in the whole program, headless: "-Warp DEMO" with a recorded order
# input (the commando walks up in front of the bridge sentry, draws the pistol and fires at him,
# then holsters as soon as the shot's reload is over, before the wounded sentry's own shot, which
# kills him a tick after the holster), "-PruebaManejador" and "-PruebaSigue", to tick 400, at each
# difficulty (the profiles file says 0, 1 or 2):
#  - the commando holds the pistol from the start (the first firearm he carries); the firing
#    order draws it, the shot follows (operation 4, drawn) and its reload, the difficulty's (15,
#    20 or 30 ticks), ends it (phase 3);
#  - the shot goes out in the tick it starts as the pistol's action at a creature, aimed at the
#    sentry ("envios accion 2>CentinelaPuente" on the handler's line), and nothing else is sent;
#  - the holster order puts it back (operation 1, then nothing in hand);
#  - at each difficulty two runs print the same handler lines and the same positions after every
#    tick, equal to the stored reference (referencias/armas_jugador.txt, armas_jugador_normal.txt
#    and armas_jugador_dificil.txt), and reach the same world checksum;
#  - in a further run the sub-machine gun's order at the sentry chooses it and fires its burst: the
#    firing operation runs while the eight shots go, one a tick, each the burst's action toward a
#    point ("accion 34>-") when its line of fire is clear (at most eight), and the handler is then left with no operation (0, phase 0) and the gun
#    in hand;
#  - that game saved in the middle of the burst and loaded in a fresh program goes on to print the
#    same handler lines and positions after every tick and reaches the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: read them before committing.
#   arranque_armas_jugador.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=400
# The reload of the pistol's shot at each difficulty, as the demo's global parameters give it.
recargas=(15 20 30)
sufijos=("" _normal _dificil)
# $1: the difficulty written in the profiles file (no profile): the magic "0REP", the next id, the
# difficulty and the profile count, 32-bit little-endian words.
prepara_copia() {
    prepara_copia_demo
    printf "0REP\001\000\000\000\00$1\000\000\000\000\000\000\000" >"$instalacion/OUTPUT/PERFILES.DAT"
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The commando walks up south of the bridge sentry, within a pistol's reach.
1 ORDEN COMANDO V_VETE_A_PUNTO 1560 700
# He draws the pistol and fires at the sentry, then holsters once the longest reload (30 ticks)
# is over; the sentry, wounded, aims and fires back 35 ticks after the shot.
120 ORDEN COMANDO V_DISPARA_PISTOLA_A_BICHO CentinelaPuente
150 ORDEN COMANDO V_ENFUNDA_ARMA
FIN
}
registro() {
    grep -E '^Prueba: (manejador|sigue) ' "$tmp/out$1"
}

for dificultad in 0 1 2; do
    for vez in 1 2; do
        n=$dificultad.$vez
        prepara_copia "$dificultad"
        corre "$n" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaManejador COMANDO \
            -PruebaSigue COMANDO,CentinelaPuente
        [[ -n "$(checksum "$n" "$ticks")" ]] || falla "run $n did not reach tick $ticks: $(tail -5 "$tmp/out$n")"
        { registro "$n"; linea "$n" "$ticks"; } >"$tmp/registro$n.txt"
    done
    cmp -s "$tmp/registro$dificultad.1.txt" "$tmp/registro$dificultad.2.txt" ||
        falla "two runs at difficulty $dificultad differ: $(diff "$tmp/registro$dificultad.1.txt" "$tmp/registro$dificultad.2.txt" | head -5)"
    r="$tmp/registro$dificultad.1.txt"
    m() { awk -v b=COMANDO '$2 == "manejador" && $4 == b' "$r"; }

    # The pistol in hand from the start.
    m | awk '$3 < 120 && $10 != 1 { exit 1 }' ||
        falla "difficulty $dificultad: the commando did not hold the pistol before the order"
    # Drawn and fired (the commando's figure has no draw animation of its own, so the draw ends in
    # the tick it starts and the shot follows at once), its reload run, done.
    tiro=$(m | awk '$3 >= 120 && $6 == 4 && $14 == 1 { print $3; exit }')
    [[ -n "$tiro" ]] || falla "difficulty $dificultad: the commando never drew and fired the pistol"
    fin=$(m | awk -v t="$tiro" '$3 > t && $3 < 150 && $6 == 4 && $8 == 3 { print $3; exit }')
    [[ -n "$fin" ]] || falla "difficulty $dificultad: the pistol's shot did not end before the holster order"
    # The shot's reload is the difficulty's: the handler's update in the tick of the shot counts
    # its first tick, and the phase reads 3 in the tick its last one runs out.
    envios=$(m | awk '/ envios /' | sed 's/.* envios //' | tr '\n' ';')
    [[ "$envios" == "accion 2>CentinelaPuente;" ]] ||
        falla "difficulty $dificultad: the handler sent \"$envios\", not the pistol's one action at the sentry"
    m | awk -v t="$tiro" '$3 == t' | grep -q ' envios ' ||
        falla "difficulty $dificultad: the pistol's shot was not sent in the tick it started ($tiro)"
    ((fin - tiro + 1 == recargas[dificultad])) ||
        falla "difficulty $dificultad: the pistol's reload ran $((fin - tiro + 1)) ticks, not ${recargas[dificultad]}"
    # Holstered: the holster runs (operation 1), and then nothing is in hand or drawn.
    m | awk '$3 >= 150 && $6 == 1 && $8 == 1 { h = 1 } h && $6 != 1 && $10 == 0 && $14 == 0 { ok = 1 }
             END { exit !ok }' || falla "difficulty $dificultad: the pistol was not holstered"
    compara_texto "$r" "$referencias/armas_jugador${sufijos[dificultad]}.txt" "the run at difficulty $dificultad"
done

# The burst alone, on the easy difficulty; then saved in its middle and loaded in a fresh program.
fin_rafaga=200
prepara_rafaga() {
    prepara_copia 0
    printf '1 ORDEN COMANDO V_VETE_A_PUNTO 1560 700\r\n120 ORDEN COMANDO V_DISPARA_METRALLETA_A_BICHO CentinelaPuente\r\n' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
}
prepara_rafaga
corre rafaga -Warp DEMO -Prueba "$fin_rafaga" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaManejador COMANDO \
    -PruebaSigue COMANDO,CentinelaPuente
rafaga=$(awk '$2 == "manejador" && $3 >= 120 && $10 == 4 && $6 == 4' "$tmp/outrafaga" | wc -l)
[[ "$rafaga" -ge 1 && "$rafaga" -le 8 ]] || falla "the burst's firing operation ran $rafaga ticks"
envios=$(awk '$2 == "manejador" && / envios /' "$tmp/outrafaga" | sed 's/.* envios //' | sort | uniq -c | awk '{$1 = $1} 1')
[[ "$envios" =~ ^[1-8]\ accion\ 34\>-$ ]] || falla "the burst did not send at most eight shots, one a tick: $envios"
awk '$2 == "manejador" && $3 == 200' "$tmp/outrafaga" | grep -q "operacion 0 fase 0 mano 4 pedida 4 desenfundada 1 " ||
    falla "the burst did not end with the gun in hand and no operation: $(grep "manejador 200 " "$tmp/outrafaga")"

# Saved after the third tick of the burst's firing operation.
inicio=$(awk '$2 == "manejador" && $3 >= 120 && $10 == 4 && $6 == 4 { print $3; exit }' "$tmp/outrafaga")
[[ -n "$inicio" ]] || falla "the burst's firing operation never ran"
graba=$((inicio + 2))
prepara_rafaga
corre rafaga_graba -Warp DEMO -Prueba "$fin_rafaga" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaManejador COMANDO \
    -PruebaSigue COMANDO,CentinelaPuente -PruebaGrabaTicks "$graba"
cp "$instalacion/OUTPUT/PRUEBA_$graba.SAV" "$tmp/rafaga.sav" || falla "the burst was not saved after tick $graba"
cmp -s <(registro rafaga) <(registro rafaga_graba) || falla "saving the game changed the burst's run"
grep -q "^Prueba: manejador $graba COMANDO operacion 4 fase 1 mano 4 " "$tmp/outrafaga" ||
    falla "the game was not saved in the middle of the burst: $(grep "manejador $graba " "$tmp/outrafaga")"
cp "$instalacion/OUTPUT/BRDL2.CFG" "$tmp/rafaga.cfg"
prepara_rafaga
cp "$tmp/rafaga.cfg" "$instalacion/OUTPUT/BRDL2.CFG"
cp "$tmp/rafaga.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
# The orders were all sent before the save.
corre rafaga_carga -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba "$fin_rafaga" -PruebaManejador COMANDO \
    -PruebaSigue COMANDO,CentinelaPuente
despues() { registro "$1" | awk -v t="$graba" '$3 > t'; }
[[ -n "$(despues rafaga_carga)" ]] || falla "the loaded game printed nothing after tick $graba: $(tail -3 "$tmp/outrafaga_carga")"
cmp -s <(despues rafaga) <(despues rafaga_carga) ||
    falla "the game loaded in the middle of the burst goes on otherwise: $(diff <(despues rafaga) <(despues rafaga_carga) | head -5)"
[[ -n "$(checksum rafaga "$fin_rafaga")" && "$(checksum rafaga_carga "$fin_rafaga")" == "$(checksum rafaga "$fin_rafaga")" ]] ||
    falla "the game loaded in the middle of the burst ends with the world $(checksum rafaga_carga "$fin_rafaga"), not $(checksum rafaga "$fin_rafaga")"
sin_sanitizer
echo "PASS"
