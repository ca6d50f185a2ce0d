#!/usr/bin/env bash
# The hinged ramp south of the river and the quay's springboard in the whole program, headless:
# "-Warp DEMO" with a recorded order input ("-PruebaOrdenes"), the commando, the spy and the ramp
# followed after every tick ("-PruebaSigue"; the ramp's line with its state and its free edge's two
# heights):
#  - the ramp "Rampa" starts raised (state 0), its free edge level with the rock platform (80);
#  - at tick 5 its switch lowers it (event 227): it moves (state 3) for 60 ticks (it has no
#    animation), its free edge going down to the grass (0) at a steady step, and then lies lowered
#    (state 1);
#  - at tick 80 the spy is sent running to the top of the platform (1190, 1425), which only the
#    lowered ramp reaches: he walks up the ramp (at heights between the grass and the platform,
#    between the ramp's free edge and its hinge) and ends standing on the platform at its height;
#  - from the first tick the commando goes to the springboard on the quay ("Trampolin", order
#    V_USA_TRAMPOLIN), jumps off it and dives into the river south of the quay: he ends swimming
#    on the water's surface, south of the quay's edge;
#  - the lines equal the stored reference (referencias/rampa.txt), and two runs print the same
#    lines and end on the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_rampa.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=300
seguidos=COMANDO,ESPIA,Rampa

prepara_copia() {
    prepara_copia_demo
    printf '%s\r\n' '# The commando dives from the springboard; the ramp comes down and the spy goes up it.' \
        '1 ORDEN COMANDO V_USA_TRAMPOLIN Trampolin' '5 EVENTO Rampa 227' \
        '80 ORDEN ESPIA V_VETE_A_PUNTO 1190 1425 CORRIENDO' >"$instalacion/OUTPUT/RAMPA.TXT"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\RAMPA.TXT' -PruebaSigue "$seguidos"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    grep -E '^Prueba: sigue ' "$tmp/out$vez" >"$tmp/rampa$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/rampa$vez.txt"
done
cmp -s "$tmp/rampa1.txt" "$tmp/rampa2.txt" ||
    falla "two runs differ: $(diff "$tmp/rampa1.txt" "$tmp/rampa2.txt" | head -5)"
a="$tmp/rampa1.txt"
sigue() { grep "^Prueba: sigue [0-9]* $1 " "$a"; }

# The ramp's state as it changes: "TICK STATE" at the first tick and at each change.
cambios() { sigue Rampa | awk '{ if (NR == 1 || $13 != u) print $3, $13; u = $13 }'; }
[[ "$(cambios | awk '{print $2}' | xargs)" == "0 3 1" ]] ||
    falla "the ramp is not raised, lowering and then lowered: $(cambios | xargs)"
baja=$(cambios | awk '$2 == 3 {print $1}')
bajada=$(cambios | awk '$2 == 1 {print $1}')
# Its first step is taken in the tick of the event, its 60th in that of the change to lowered.
((bajada - baja == 59)) || falla "the ramp lowers from tick $baja to $bajada, not over 60 ticks"
# Raised its free edge is at the platform's height, lowered at the grass's, and on the way down it
# falls at one step a tick.
sigue Rampa | awk -v b="$baja" -v f="$bajada" '
    $3 < b && ($15 != 80 || $16 != 80) { print "raised at", $15, $16; exit 1 }
    $3 >= f && ($15 != 0 || $16 != 0) { print "lowered at", $15, $16; exit 1 }
    $3 >= b && $3 < f { z = 80 - 80 / 60 * ($3 - b + 1); if ((z - $15) ^ 2 > 0.01) { print "at", $3, $15, "not", z; exit 1 } }' ||
    falla "the ramp's free edge does not move as it should: $(sigue Rampa | awk -v b="$baja" '$3 == b + 10')"

# The spy goes up the ramp onto the platform.
subida=$(sigue ESPIA | awk '$5 > 1210 && $5 < 1290 && $6 > 1400 && $6 < 1450 && $7 > 5 && $7 < 75 {print $3; exit}')
[[ -n "$subida" ]] || falla "the spy never walks on the ramp"
((subida > bajada)) || falla "the spy is on the ramp at tick $subida, before it is down at $bajada"
read -r x y z <<<"$(sigue ESPIA | tail -1 | awk '{print $5, $6, $7}')"
awk -v x="$x" -v y="$y" -v z="$z" 'BEGIN { exit !(x > 1170 && x < 1210 && y > 1400 && y < 1450 && (z - 80) ^ 2 < 0.01) }' ||
    falla "the spy ends at ($x, $y, $z), not on the platform"

# The commando dives from the springboard into the river: from walking (physical state 1) he
# leaves the board in a jump (23), falls head first (8) and ends swimming (5) on the river's
# surface south of the quay's edge, each once.
[[ "$(sigue COMANDO | awk '{ if (NR == 1 || $11 != u) print $11; u = $11 }' | xargs)" == "1 23 8 5" ]] ||
    falla "the commando does not walk, jump and swim: $(sigue COMANDO | awk '{ if (NR == 1 || $11 != u) print $3, $11; u = $11 }' | xargs)"
read -r x y z <<<"$(sigue COMANDO | tail -1 | awk '{print $5, $6, $7}')"
awk -v y="$y" -v z="$z" 'BEGIN { exit !(y > 1095 && (z + 45) ^ 2 < 0.01) }' ||
    falla "the commando ends at ($x, $y, $z), not in the river south of the quay"

compara_texto "$a" "$referencias/rampa.txt" "the ramp's, the spy's and the commando's lines"
sin_sanitizer
echo "PASS"
