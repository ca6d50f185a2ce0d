#!/usr/bin/env bash
# The thief knocks on a wall and the bridge sentry comes to see, in the whole program, headless, on
# the easy difficulty: "-Warp DEMO" with a recorded order input ("-PruebaOrdenes"). The rest of the
# squad walks a little south and crouches there, out of the sentry's sight; the thief walks to the
# south wall of the house east of the sentry's post, behind his back, knocks on it loudly and runs
# off round the house's east side right after. "-PruebaFases" prints what the sentry does after
# every tick, "-PruebaSentidos" what his senses hold and what the thief made heard, "-PruebaSigue"
# where both stand:
#  - the thief knocks once ("PUFU", the loud knock, heard within 200; the sentry stands
#    180 from it);
#  - the sentry, in his routine (state 8) until then, signs up for it with the world's attention
#    register and is granted it two ticks after the knock: the knock (stimulus 34) fronts his queue
#    and he turns to look at it (activity 16, phase 61);
#  - the knock alerts whoever hears it, so he does not shrug it off: he walks toward it (phase 62)
#    until it is in sight round the house's corner, waits there (phase 63) for the demo's wait at a
#    knock (150 ticks, so 151 ticks in that phase), looks round (64) and goes back to his routine
#    and his post;
#  - nothing else draws him: his queue holds only the knock, he never sees the squad, and no alarm
#    zone is made;
#  - two runs print the same lines and reach the same world checksum, equal to the stored reference
#    (referencias/golpe_recorrido.txt).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_golpe.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=600
espera_golpe=150

prepara_copia() {
    prepara_copia_demo
    printf '%s\r\n' '# The squad out of the way, the thief knocking behind the bridge sentry and running off.' \
        '5 ORDEN ESPIA V_VETE_A_PUNTO 1415 960' '5 ORDEN BRUNDO V_VETE_A_PUNTO 1445 950' \
        '5 ORDEN COMANDO V_VETE_A_PUNTO 1480 960' '20 ORDEN RATERO V_GOLPEA_FUERTE_PARED 1760 660' \
        '100 ORDEN ESPIA V_AGACHATE' '100 ORDEN BRUNDO V_AGACHATE' '100 ORDEN COMANDO V_AGACHATE' \
        '157 ORDEN RATERO V_VETE_A_PUNTO 1850 540 CORRIENDO' >"$instalacion/OUTPUT/ORDENES.TXT"
}
argumentos=(-Warp DEMO -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaFases CentinelaPuente
    -PruebaSentidos CentinelaPuente,RATERO -PruebaSigue CentinelaPuente,RATERO)

# 1. Twice the same run, equal to the reference.
for vez in 1 2; do
    prepara_copia
    corre "$vez" -Prueba "$ticks" "${argumentos[@]}"
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep -E '^Prueba: (fases|sentidos|sigue|voz|ruido) ' "$tmp/out$vez"; linea "$vez" "$ticks"; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
compara_texto "$tmp/registro1.txt" "$referencias/golpe_recorrido.txt" "the run"

# "TICK ESTADO ACTIVIDAD FASE" of the sentry.
grep "^Prueba: fases [0-9]* CentinelaPuente " "$tmp/out1" | awk '{print $3, $6, $8, $10}' >"$tmp/fases.txt"
# "TICK FRENTE ZONAS ESTADO ACTIVIDAD OBJETIVO" of his senses.
grep "^Prueba: sentidos [0-9]* CentinelaPuente frente " "$tmp/out1" | awk '{print $3, $6, $16, $18, $20, $22}' \
    >"$tmp/sentidos.txt"
# "X Y" of a character at a tick.
en() { grep "^Prueba: sigue $2 $1 " "$tmp/out1" | awk '{print $5, $6}'; }
lejos() { awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" 'BEGIN {printf "%.0f", sqrt((a - c) ^ 2 + (b - d) ^ 2)}'; }

# 2. The thief's one loud knock.
mapfile -t golpes < <(grep '^Prueba: ruido [0-9]* RATERO PUFU$' "$tmp/out1" | awk '{print $3}')
(( ${#golpes[@]} == 1 )) || falla "the thief knocked ${#golpes[@]} times, not once"
golpe=${golpes[0]}
read -r rx ry < <(en RATERO "$golpe")
read -r cx cy < <(en CentinelaPuente "$golpe")
distancia=$(lejos "$rx" "$ry" "$cx" "$cy")
(( distancia > 100 && distancia < 200 )) ||
    falla "the knock at ($rx, $ry) is $distancia from the sentry: only the loud knock should reach him"
# 3. Granted two ticks later: the knock fronts his queue and he turns to look at it.
[[ -z "$(awk -v t="$golpe" '$1 <= t && $2 != 8' "$tmp/fases.txt")" ]] ||
    falla "the sentry left his routine before the knock: $(awk -v t="$golpe" '$1 <= t && $2 != 8' "$tmp/fases.txt" | head -1)"
mira=$(awk '$3 == 16 && $4 == 61 {print $1; exit}' "$tmp/fases.txt")
[[ "$mira" == $((golpe + 2)) ]] || falla "the sentry looked at the knock at tick ${mira:-never}, not $((golpe + 2))"
[[ "$(awk -v t="$mira" '$1 == t {print $2}' "$tmp/sentidos.txt")" == 34 ]] ||
    falla "the knock does not front the sentry's queue when he looks at it"
# 4. He walks toward it, waits, looks round and goes back, without shrugging.
anda=$(awk -v t="$mira" '$1 > t && $4 != 61 {print $1, $3, $4; exit}' "$tmp/fases.txt")
[[ "${anda#* }" == "16 62" ]] || falla "after looking the sentry did not walk to the knock: $anda"
anda=${anda%% *}
espera=$(awk -v t="$anda" '$1 > t && $4 != 62 {print $1, $3, $4; exit}' "$tmp/fases.txt")
[[ "${espera#* }" == "16 63" ]] || falla "the sentry's walk did not end in his wait at the knock: $espera"
espera=${espera%% *}
read -r ex ey < <(en CentinelaPuente "$espera")
(( $(lejos "$ex" "$ey" "$cx" "$cy") > 100 )) || falla "the sentry waits at ($ex, $ey), hardly away from his post"
(( $(lejos "$ex" "$ey" "$rx" "$ry") < 100 )) || falla "the sentry waits at ($ex, $ey), not by the knock"
mirada=$(awk -v t="$espera" '$1 > t && $4 != 63 {print $1, $3, $4; exit}' "$tmp/fases.txt")
[[ "${mirada#* }" == "16 64" ]] || falla "the sentry's wait did not end in his look round: $mirada"
mirada=${mirada%% *}
(( mirada - espera == espera_golpe + 1 )) || falla "the sentry waited $((mirada - espera)) ticks at the knock"
vuelta=$(awk -v t="$mirada" '$1 > t && $2 != 2 {print $1, $2; exit}' "$tmp/fases.txt")
[[ "${vuelta#* }" == 8 ]] || falla "the sentry did not go back to his routine after looking round: $vuelta"
vuelta=${vuelta%% *}
[[ -z "$(awk '$2 == 2 && $3 == 42' "$tmp/fases.txt")" ]] || falla "the sentry shrugged the knock off"
[[ "$(en CentinelaPuente "$ticks")" == "1610.00 560.00" ]] || falla "the sentry is not back at his post at the end"
# 5. Nothing else: only the knock in his queue, no alarm.
[[ -z "$(awk '$2 != 0 && $2 != 34' "$tmp/sentidos.txt")" ]] ||
    falla "something else drew the sentry: $(awk '$2 != 0 && $2 != 34' "$tmp/sentidos.txt" | head -1)"
[[ -z "$(awk '$3 != 0' "$tmp/sentidos.txt")" ]] || falla "an alarm zone was made: $(awk '$3 != 0' "$tmp/sentidos.txt" | head -1)"
sin_sanitizer
echo "the knock at $golpe, $distancia from the sentry; he looks at $mira, walks at $anda, waits at $espera by" \
    "($ex, $ey), looks round at $mirada and is back in his routine at $vuelta"
echo "1 passed, 0 failed"
