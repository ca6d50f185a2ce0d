#!/usr/bin/env bash
# The commando's weapon handler in the whole program, headless: "-Warp DEMO" with a recorded order
# input (the commando walks up in front of the bridge sentry, draws the pistol and fires at him,
# then holsters), "-PruebaManejador" and "-PruebaSigue", to tick 400:
#  - the commando holds the pistol from the start (the first firearm he carries); the firing
#    order draws it, the shot follows (operation 4, drawn) and its reload ends it (phase 3);
#  - the holster order puts it back (operation 1, then nothing in hand);
#  - two runs print the same handler lines and the same positions after every tick, equal to the
#    stored reference (referencias/armas_jugador.txt), and reach the same world checksum;
#  - in a third run the sub-machine gun's order at the sentry chooses it and fires its burst: the
#    firing operation runs while the eight shots go, one a tick, and the handler is then left with
#    no operation (0, phase 0) and the gun in hand.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_armas_jugador.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=400
prepara_copia() {
    prepara_copia_demo
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The commando walks up south of the bridge sentry, within a pistol's reach.
1 ORDEN COMANDO V_VETE_A_PUNTO 1560 700
# He draws the pistol and fires at the sentry, then holsters.
120 ORDEN COMANDO V_DISPARA_PISTOLA_A_BICHO CentinelaPuente
200 ORDEN COMANDO V_ENFUNDA_ARMA
FIN
}
registro() {
    grep -E '^Prueba: (manejador|sigue) ' "$tmp/out$1"
}

for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaManejador COMANDO \
        -PruebaSigue COMANDO,CentinelaPuente
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { registro "$vez"; linea "$vez" "$ticks"; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
r="$tmp/registro1.txt"
m() { awk -v b=COMANDO '$2 == "manejador" && $4 == b' "$r"; }

# The pistol in hand from the start.
m | awk '$3 < 120 && $10 != 1 { exit 1 }' || falla "the commando did not hold the pistol before the order"
# Drawn and fired (the commando's figure has no draw animation of its own, so the draw ends in the
# tick it starts and the shot follows at once), its reload run, done.
tiro=$(m | awk '$3 >= 120 && $6 == 4 && $14 == 1 { print $3; exit }')
[[ -n "$tiro" ]] || falla "the commando never drew and fired the pistol"
m | awk -v t="$tiro" '$3 > t && $3 < 200 && $6 == 4 && $8 == 3 { ok = 1 } END { exit !ok }' ||
    falla "the pistol's shot did not end before the holster order"
# Holstered: the holster runs (operation 1), and then nothing is in hand or drawn.
m | awk '$3 >= 200 && $6 == 1 && $8 == 1 { h = 1 } h && $6 != 1 && $10 == 0 && $14 == 0 { ok = 1 }
         END { exit !ok }' || falla "the pistol was not holstered"
compara_texto "$r" "$referencias/armas_jugador.txt" "the run"

# The burst alone.
prepara_copia
printf '1 ORDEN COMANDO V_VETE_A_PUNTO 1560 700\r\n120 ORDEN COMANDO V_DISPARA_METRALLETA_A_BICHO CentinelaPuente\r\n' \
    >"$instalacion/OUTPUT/ORDENES.TXT"
corre 3 -Warp DEMO -Prueba 200 -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaManejador COMANDO
rafaga=$(awk '$2 == "manejador" && $3 >= 120 && $10 == 4 && $6 == 4' "$tmp/out3" | wc -l)
[[ "$rafaga" -ge 1 && "$rafaga" -le 8 ]] || falla "the burst's firing operation ran $rafaga ticks"
awk '$2 == "manejador" && $3 == 200' "$tmp/out3" | grep -q "operacion 0 fase 0 mano 4 pedida 4 desenfundada 1 " ||
    falla "the burst did not end with the gun in hand and no operation: $(grep "manejador 200 " "$tmp/out3")"
sin_sanitizer
echo "PASS"
