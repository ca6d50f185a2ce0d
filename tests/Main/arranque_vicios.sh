#!/usr/bin/env bash
# The thief lures two guards with a cigarette and a drugged bottle in the whole program, headless,
# on the normal difficulty (a profiles file chooses it, so that the second guard, who waits 300
# ticks by the guard post before his round, is in the mission): "-Warp DEMO" with a recorded order
# input ("-PruebaOrdenes"); the developer run's test cigarettes and bottles behind the tobacco and
# bottle behaviours ("-PruebaVicios": the demo's pack of cigarettes "Tabaco" and its bottle
# "BotellaNarcotizada", drugged, are in the thief's backpack from the first tick; the demo's enemy
# soldiers carry no backpack, so the second guard and the bridge sentry are given one to pick an
# item up into). "-PruebaFases" prints what the two guards do after every tick, "-PruebaSigue"
# where the thief, the guards and the items stand:
#  - at once the thief, by the north end of the bridge, throws the drugged bottle onto the road
#    west of the guard post, in front of the second guard and out of the door guard's view; then
#    one cigarette of his pack onto the grass in front of the bridge sentry, north-west of his
#    post; the squad then steps a little south and crouches, out of every guard's sight;
#  - the second guard goes for the bottle (activity 36: walk 123, wait 124, pick up 125), drinks it
#    (126) and, drugged, falls stunned (state 9);
#  - the bridge sentry goes for the cigarette (activity 27: walk 88, wait 89, pick up 90) and, once
#    back in his routine, smokes it (91) to the end, back in his routine (state 8) as the run ends;
#  - nobody attacks the squad nor raises the alarm;
#  - the lines equal the stored reference (referencias/vicios.txt.gz, gzipped), and two runs print
#    the same lines and end on the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_vicios.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=880
guardias=Guardia2,CentinelaPuente
# The cigarette split off the pack, as the token generator names it.
cigarro=13OCABAT1300000
seguidos=RATERO,$guardias,BotellaNarcotizada,$cigarro

prepara_copia() {
    prepara_copia_demo
    # The profiles file with no profile and the normal difficulty (1): the magic "0REP", the next
    # id, the difficulty and the profile count, 32-bit little-endian words.
    printf '0REP\001\000\000\000\001\000\000\000\000\000\000\000' >"$instalacion/OUTPUT/PERFILES.DAT"
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/VICIOS.TXT"
# The drugged bottle in front of the second guard, then a cigarette in front of the bridge sentry,
# north-west of his post; then the squad a little south, beyond his sight from there, where it
# crouches (the second guard's search of the points round the guard post looks that way).
5 ORDEN RATERO V_PON_BOTELLA_NARCOTIZADA_EN_POSICION 860 500
80 ORDEN RATERO V_LANZARTABACO 1470 450
150 ORDEN ESPIA V_VETE_A_PUNTO 1415 960
150 ORDEN BRUNDO V_VETE_A_PUNTO 1445 950
150 ORDEN COMANDO V_VETE_A_PUNTO 1480 960
150 ORDEN RATERO V_VETE_A_PUNTO 1400 935
250 ORDEN ESPIA V_AGACHATE
250 ORDEN BRUNDO V_AGACHATE
250 ORDEN COMANDO V_AGACHATE
250 ORDEN RATERO V_AGACHATE
FIN
}
historia() { grep -E '^Prueba: (fases|sigue|fin) ' "$tmp/out$1" | grep -v '^Prueba: sigue [0-9]* [A-Za-z_0-9]* ausente$'; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Prueba $final -PruebaOrdenes 'OUTPUT\VICIOS.TXT' \
        -PruebaVicios Tabaco@RATERO,BotellaNarcotizada:NARCOTIZADA@RATERO,Guardia2:MOCHILA,CentinelaPuente:MOCHILA \
        -PruebaFases "$guardias" -PruebaSigue "$seguidos"
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    historia $vez >"$tmp/historia$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/historia$vez.txt"
done
cmp -s "$tmp/historia1.txt" "$tmp/historia2.txt" ||
    falla "two runs differ: $(diff "$tmp/historia1.txt" "$tmp/historia2.txt" | head -5)"

# A guard's "tick state activity phase" after each tick, one line per change.
fases() { awk -v s="$1" '$2 == "fases" && $4 == s { print $3, $6, $8, $10 }' "$tmp/historia1.txt" | uniq -f1; }
# The phases the guard went through in the activity, in order, each once.
recorrido() { awk -v a="$2" '$3 == a { print $4 }' <<<"$(fases "$1")" | uniq | xargs; }

bebe=$(recorrido Guardia2 36)
[[ "$bebe" == "123 124 125"* && "$bebe" == *"126" ]] ||
    falla "the second guard does not walk to the bottle, wait, pick it up and drink it: $bebe"
# The first change after he starts drinking.
bebido=$(awk '$3 == 36 && $4 == 126 { print $1; exit }' <<<"$(fases Guardia2)")
despues=$(awk -v t="$bebido" '$1 > t { print $2; exit }' <<<"$(fases Guardia2)")
[[ "$despues" == 9 ]] || falla "the second guard does not fall stunned after drinking: state $despues"

fuma=$(recorrido CentinelaPuente 27 | tr ' ' '\n' | uniq | xargs)
[[ "$fuma" == "88 89 90 91" ]] ||
    falla "the bridge sentry does not walk to the cigarette, wait, pick it up and smoke it: $fuma"

ultimo=$(fases CentinelaPuente | tail -1)
[[ "$(awk '{ print $2, $4 }' <<<"$ultimo")" == "8 91" ]] ||
    falla "the bridge sentry has not smoked to the end and gone back to his routine: $ultimo"

for g in Guardia2 CentinelaPuente; do
    if awk '$3 == 1 || $3 == 37 || $3 == 39 || $3 == 40 { found = 1 } END { exit !found }' <<<"$(fases $g)"; then
        falla "$g attacks or raises the alarm: $(awk '$3 == 1 || $3 == 37 || $3 == 39 || $3 == 40' <<<"$(fases $g)" | head -1)"
    fi
done
grep -q '^Prueba: fin .*ALARMA_DADA' "$tmp/historia1.txt" && falla "the alarm is raised"

compara_texto_gz "$tmp/historia1.txt" "$referencias/vicios.txt.gz" "the guards, the bottle and the cigarette"
sin_sanitizer
echo "PASS"
