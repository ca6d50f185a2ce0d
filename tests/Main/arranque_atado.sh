#!/usr/bin/env bash
# A door guard knocked out and tied, freed by his comrade, searches the places round the guard post,
# in the whole program, headless, on the normal difficulty (a profile file chooses it, so that the
# second guard, who waits 300 ticks by the guard post before his round, is in the mission):
# "-Warp DEMO" with a recorded order input ("-PruebaOrdenes") that knocks the door guard out at the
# west end of his round (event 146, as a blow does, tick 180) and ties him while he lies (147, tick
# 186); the squad crouches where the mission puts it, below the sight of the second guard, who, a
# grenadier, would otherwise see them from his round and fire, and the blast would call the door
# guard off his search. "-PruebaFases" prints what the two guards do after every tick,
# "-PruebaSentidos" what their senses hold, "-PruebaSigue" where they stand:
#  - the door guard falls stunned (state 9), then lies tied (state 11) and calls out ("AL09");
#  - the second guard, waiting by the guard post, sees his comrade down (stimulus 32, naming him)
#    and goes to free him (activity 4), and frees him (its phase 23);
#  - the door guard gets up, looks round and, with nothing in sight, searches the mission's three
#    search points round the guard post, nearest first from where he stands (activity 31: walking
#    to each, phase 103, and looking round it for 100 ticks, phase 104): (840, 460), then
#    (930, 600), then (1030, 460); then he is back at his post (state 8);
#  - no alarm zone is ever made;
#  - two runs print the same lines and reach the same world checksum, equal to the stored reference
#    (referencias/atado_recorrido.txt).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_atado.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=760
guardias=Guardia1,Guardia2

prepara_copia() {
    prepara_copia_demo
    # The profiles file with no profile and the normal difficulty (1): the magic "0REP", the next
    # id, the difficulty and the profile count, 32-bit little-endian words.
    printf '0REP\001\000\000\000\001\000\000\000\000\000\000\000' >"$instalacion/OUTPUT/PERFILES.DAT"
    printf '%s\r\n' '# The squad crouches out of the second guard'"'"'s sight.' \
        '1 ORDEN ESPIA V_AGACHATE' '1 ORDEN COMANDO V_AGACHATE' '1 ORDEN RATERO V_AGACHATE' \
        '# The door guard knocked out at the west end of his round, and tied while he lies.' \
        '180 EVENTO Guardia1 146' '186 EVENTO Guardia1 147' >"$instalacion/OUTPUT/ORDENES.TXT"
}
argumentos=(-Warp DEMO -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaFases "$guardias" -PruebaSentidos "$guardias"
    -PruebaSigue "$guardias")

# 1. Twice the same run, equal to the reference.
for vez in 1 2; do
    prepara_copia
    corre "$vez" -Prueba "$ticks" "${argumentos[@]}"
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep -E '^Prueba: (fases|sentidos|sigue|voz|ruido) ' "$tmp/out$vez"; linea "$vez" "$ticks"; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
compara_texto "$tmp/registro1.txt" "$referencias/atado_recorrido.txt" "the run"

# "TICK ESTADO ACTIVIDAD FASE" of a guard.
fases() { grep "^Prueba: fases [0-9]* $1 " "$tmp/out1" | awk '{print $3, $6, $8, $10}'; }
# "TICK FRENTE ZONAS ESTADO ACTIVIDAD OBJETIVO" of a guard's senses.
sentidos() { grep "^Prueba: sentidos [0-9]* $1 frente " "$tmp/out1" | awk '{print $3, $6, $16, $18, $20, $22}'; }
# "X Y" of a guard at a tick.
en() { grep "^Prueba: sigue $2 $1 " "$tmp/out1" | awk '{print $5, $6}'; }
fases Guardia1 >"$tmp/guardia1.txt"
fases Guardia2 >"$tmp/guardia2.txt"
sentidos Guardia2 >"$tmp/sentidos2.txt"

# 2. Stunned, then tied, and his call while tied.
[[ "$(awk '$1 == 180 {print $2}' "$tmp/guardia1.txt")" == 9 ]] || falla "the door guard is not stunned at tick 180"
atado=$(awk '$2 == 11 {print $1; exit}' "$tmp/guardia1.txt")
[[ "$atado" == 186 ]] || falla "the door guard is not tied at tick 186: ${atado:-never}"
grep -q '^Prueba: voz [0-9]* Guardia1 AL09$' "$tmp/out1" || falla "the tied guard never called out"
# 3. The second guard sees him down, goes to him and frees him.
visto=$(awk '$2 == 32 && $5 == 4 && $6 == "Guardia1" {print $1; exit}' "$tmp/sentidos2.txt")
[[ -n "$visto" ]] || falla "the second guard never went to free his comrade"
libera=$(awk -v t="$visto" '$1 >= t && $3 == 4 && $4 == 23 {print $1; exit}' "$tmp/guardia2.txt")
[[ -n "$libera" ]] || falla "the second guard never freed his comrade"
# 4. Up again, the door guard searches the three points round the guard post, nearest first.
levantado=$(awk -v t="$atado" '$1 > t && $2 != 11 {print $1; exit}' "$tmp/guardia1.txt")
[[ -n "$levantado" ]] || falla "the door guard never got up"
[[ "$(awk -v t="$levantado" '$1 == t {print $2, $3}' "$tmp/guardia1.txt")" == "2 31" ]] ||
    falla "the door guard did not start searching when he got up: $(awk -v t="$levantado" '$1 == t' "$tmp/guardia1.txt")"
mapfile -t miradas < <(awk '$3 == 31 && $4 == 104 && previa != 104 {print $1} {previa = $4}' "$tmp/guardia1.txt")
(( ${#miradas[@]} == 3 )) || falla "the door guard looked round at ${#miradas[@]} points, not 3"
esperados=("840 460" "930 600" "1030 460")
for i in 0 1 2; do
    read -r x y < <(en Guardia1 "${miradas[$i]}")
    read -r px py <<<"${esperados[$i]}"
    awk -v a="$x" -v b="$y" -v c="$px" -v d="$py" 'BEGIN {exit !((a - c) ^ 2 + (b - d) ^ 2 < 15 ^ 2)}' ||
        falla "point $((i + 1)) of the search is at ($x, $y), not by ($px, $py)"
    (( $(awk -v t="${miradas[$i]}" '$1 >= t && !($2 == 2 && $3 == 31 && $4 == 104) {print $1; exit}' "$tmp/guardia1.txt") - miradas[i] == 100 )) ||
        falla "the door guard did not look round point $((i + 1)) for 100 ticks"
done
vuelta=$(awk -v t="${miradas[2]}" '$1 > t && $2 == 8 {print $1; exit}' "$tmp/guardia1.txt")
[[ -n "$vuelta" ]] || falla "the door guard is not back at his post after the search"
# 5. No alarm at any time.
[[ -z "$(awk '$3 != 0' "$tmp/sentidos2.txt")" ]] || falla "an alarm zone was made: $(awk '$3 != 0' "$tmp/sentidos2.txt" | head -1)"
sin_sanitizer
echo "stunned at 180, tied at $atado, seen by his comrade at $visto, freed at $libera, up at $levantado," \
    "looking round the search points at ${miradas[*]}, back at his post at $vuelta"
echo "1 passed, 0 failed"
