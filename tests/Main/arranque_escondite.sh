#!/usr/bin/env bash
# Hiding places in the whole program, headless: "-Warp DEMO" with a recorded order input
# ("-PruebaOrdenes") and the positions of the characters it moves after every tick ("-PruebaSigue"):
#  - the thief walks west over the meadow to the barrel and hides in it (order "V_ESCONDETE"); he
#    stays where he went in, unseen, while the river patrol walks its route and takes up its poses
#    further west; then he comes out (order "V_SAL_DEL_ESCONDITE") and walks back east;
#  - the spy, once his crouched start is over, walks to the bush south of the squad, crouches (the
#    bush is entered crouched) and hides behind it, and later comes out where he went in.
# The order to hide is refused by a place that publishes no hiding-place record, so the walks to the
# barrel and the bush and the spy's crouch there show that both are hiding places. No alarm is
# raised: nobody sees either of them.
# Twice on a fresh copy of the demo data: the same "sigue" lines and final world checksum in both,
# equal to the stored reference (referencias/escondite_recorrido.txt). Then saved while both are
# hidden, the game loaded in a fresh program goes on to the same lines and the same checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_escondite.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=520
grabado=260
seguidos=RATERO,ESPIA,Barril,Arbusto,PATRULLA_RIO_S

# The orders, all of them or (for a game loaded at tick $1) only those still to come: the order
# input sends every entry due by the loaded game's first tick, and a second order to hide, sent to
# a character already hidden, is refused and brings him out.
ordenes() {
    cat <<'FIN' | awk -v desde="${1:-0}" '/^#/ || $1 > desde' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The thief hides in the barrel west of the squad, comes out and walks back east.
1 ORDEN RATERO V_ESCONDETE Barril
320 ORDEN RATERO V_SAL_DEL_ESCONDITE
340 ORDEN RATERO V_VETE_A_PUNTO 1300 930
# The spy hides behind the bush south of the squad and comes out again.
150 ORDEN ESPIA V_ESCONDETE Arbusto
440 ORDEN ESPIA V_SAL_DEL_ESCONDITE
FIN
}

for vez in 1 2; do
    prepara_copia_demo
    ordenes
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos"
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep '^Prueba: sigue ' "$tmp/out$vez"; linea "$vez" "$ticks"; } >"$tmp/escondite$vez.txt"
done
cmp -s "$tmp/escondite1.txt" "$tmp/escondite2.txt" ||
    falla "two runs differ: $(diff "$tmp/escondite1.txt" "$tmp/escondite2.txt" | head -5)"
compara_texto "$tmp/escondite1.txt" "$referencias/escondite_recorrido.txt" "the run"
! grep -q '^Prueba: fin ' "$tmp/out1" || falla "the mission ended: $(grep '^Prueba: fin ' "$tmp/out1")"

# "<x> <y> <z> <state>" of a bicho at a tick.
en() { grep "^Prueba: sigue $2 $1 " "$tmp/escondite1.txt" | awk '{print $5, $6, $7, $11}'; }
# Whether the awk condition holds at every tick from $2 to $3 for bicho $1 (x, y, z, f: state).
siempre() {
    grep "^Prueba: sigue [0-9]* $1 " "$tmp/escondite1.txt" |
        awk -v a="$2" -v b="$3" '$3 >= a && $3 <= b {x = $5; y = $6; z = $7; f = $11; n++; if (!('"$4"')) m = 1}
            END {exit m || n != b - a + 1}'
}

# 1. The thief: at the barrel's side (1180, 900) from the moment he hid until he came out, then
# walking east, well away from it at the end.
siempre RATERO 100 320 '(x - 1180) ^ 2 + (y - 900) ^ 2 < 40 ^ 2' ||
    falla "the thief did not stay at the barrel: $(en RATERO 100) ... $(en RATERO 320)"
en RATERO "$ticks" | awk '{exit !($1 > 1280)}' || falla "the thief did not walk off after coming out: $(en RATERO "$ticks")"
# 2. The spy: crouched at the bush (1340, 1010) while hidden.
siempre ESPIA 240 440 '(x - 1340) ^ 2 + (y - 1010) ^ 2 < 40 ^ 2 && f == 11' ||
    falla "the spy did not crouch and stay at the bush: $(en ESPIA 240) ... $(en ESPIA 440)"
# 3. The places themselves stay where they are.
for lugar in Barril Arbusto; do
    sitios=$(grep "^Prueba: sigue [0-9]* $lugar " "$tmp/escondite1.txt" | awk '{print $5, $6}' | sort -u | wc -l)
    [[ "$sitios" == 1 ]] || falla "$lugar moved or is missing ($sitios places)"
done

# Saved while both are hidden, loaded in a fresh program: the same lines after the save and the same
# checksum at the end.
prepara_copia_demo
ordenes
corre 3 -Warp DEMO -Prueba "$ticks" -PruebaGraba "$grabado" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/escondite.sav" || falla "the game was not saved at tick $grabado"
prepara_copia_demo
ordenes "$grabado"
cp "$tmp/escondite.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos"
[[ -n "$(checksum 3 "$ticks")" && "$(checksum 4 "$ticks")" == "$(checksum 3 "$ticks")" ]] ||
    falla "the game loaded at tick $grabado ends on $(checksum 4 "$ticks"), not $(checksum 3 "$ticks")"
despues() { grep '^Prueba: sigue ' "$tmp/out$1" | awk '$3 > '"$grabado"; }
diff <(despues 3) <(despues 4) >/dev/null ||
    falla "the loaded game goes on differently: $(diff <(despues 3) <(despues 4) | head -3)"

sin_sanitizer
echo "1 passed, 0 failed"
