#!/usr/bin/env bash
# The spy knocks the door guard out in the whole program, headless, on the normal difficulty (a
# profile file chooses it, so that the second guard, who waits 300 ticks by the guard post before
# his round, is in the mission): "-Warp DEMO" with a recorded order input ("-PruebaOrdenes").
# "-PruebaFases" prints what the two guards do after every tick, "-PruebaSentidos" what their
# senses hold, "-PruebaSigue" where the spy and the two guards stand:
#  - the spy walks round the bridge sentry's view (south and west of it) to the south-east of the
#    door guard's round, out of both guards' sight, and, while the door guard waits at the east end
#    of his round facing north-east, walks up to him and knocks him out with his bare hands (the
#    stun action, order "V_ATONTA"): the guard falls stunned (state 9);
#  - the spy runs back the way he came, and is shot down on the way (below);
#  - the second guard, still waiting by the guard post, sees his comrade lying (stimulus 32, which
#    alerts him) and goes to free him (activity 4); on the way he sees the spy (stimulus 4),
#    fires at him (activity 1: two hits, the second kills the running spy) and
#    raises the alarm: an alarm zone covers him, the guard post's
#    siren sounds ("ALRM") and the mission is lost 100 ticks later (result 1, "ALARMA_DADA");
#  - the second guard then frees his comrade (activity 4, phase 23: the animation and the event that
#    wakes a stunned soldier);
#  - the door guard wakes (his stun's look-round phase, the icon 23), chases the spy for a while
#    and returns to his post: his round in front of the guard post (state 8, on the road y = 480
#    between x = 900 and 1000, where his slanting walk back stops within a unit of it) at the end of
#    the run;
#  - two runs print the same lines and reach the same world checksum, equal to the stored reference
#    (referencias/aturdido_recorrido.txt).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read it before committing.
#   arranque_aturdido.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=1000
guardias=Guardia1,Guardia2

prepara_copia() {
    prepara_copia_demo
    # The profiles file with no profile and the normal difficulty (1): the magic "0REP", the next
    # id, the difficulty and the profile count, 32-bit little-endian words.
    printf '0REP\001\000\000\000\001\000\000\000\000\000\000\000' >"$instalacion/OUTPUT/PERFILES.DAT"
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The spy walks west, north-west and north round the bridge sentry's view to the south-east of
# the door guard's round, knocks him out while he waits at its east end and runs back.
80 ORDEN ESPIA V_VETE_A_PUNTO 1280 900
140 ORDEN ESPIA V_VETE_A_PUNTO 1140 760
200 ORDEN ESPIA V_VETE_A_PUNTO 1045 515
280 ORDEN ESPIA V_ATONTA Guardia1
312 ORDEN ESPIA V_VETE_A_PUNTO 1140 760 CORRIENDO
400 ORDEN ESPIA V_VETE_A_PUNTO 1280 900 CORRIENDO
FIN
}
argumentos=(-Warp DEMO -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaFases "$guardias" -PruebaSentidos "$guardias"
    -PruebaSigue "ESPIA,$guardias")

# 1. Twice the same run, equal to the reference.
for vez in 1 2; do
    prepara_copia
    corre "$vez" -Prueba "$ticks" "${argumentos[@]}"
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep -E '^Prueba: (fases|sigue|fin) ' "$tmp/out$vez"; linea "$vez" "$ticks"; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
compara_texto "$tmp/registro1.txt" "$referencias/aturdido_recorrido.txt" "the run"

# "TICK ESTADO ACTIVIDAD FASE ICONO" of a guard.
fases() { grep "^Prueba: fases [0-9]* $1 " "$tmp/out1" | awk '{print $3, $6, $8, $10, $20}'; }
# "TICK FRENTE ZONAS ACTIVIDAD OBJETIVO" of a guard's senses.
sentidos() { grep "^Prueba: sentidos [0-9]* $1 frente " "$tmp/out1" | awk '{print $3, $6, $16, $20, $22}'; }
# "X Y" of a bicho at a tick.
en() { grep "^Prueba: sigue $2 $1 " "$tmp/out1" | awk '{print $5, $6}'; }
fases Guardia1 >"$tmp/guardia1.txt"
fases Guardia2 >"$tmp/guardia2.txt"
sentidos Guardia2 >"$tmp/sentidos2.txt"

# 2. The blow: the door guard stunned, with the spy beside him.
golpe=$(awk '$2 == 9 {print $1; exit}' "$tmp/guardia1.txt")
[[ -n "$golpe" ]] || falla "the door guard was never stunned"
(( golpe > 280 )) || falla "the door guard was stunned at tick $golpe, before the spy's order"
read -r ex ey < <(en ESPIA "$golpe")
read -r gx gy < <(en Guardia1 "$golpe")
awk -v a="$ex" -v b="$ey" -v c="$gx" -v d="$gy" 'BEGIN {exit !((a - c) ^ 2 + (b - d) ^ 2 < 40 ^ 2)}' ||
    falla "the spy ($ex, $ey) is not beside the door guard ($gx, $gy) when he falls"
[[ -z "$(awk -v t="$golpe" '$1 < t && $3 != 0' "$tmp/guardia1.txt")" ]] ||
    falla "the door guard noticed something before the blow: $(awk -v t="$golpe" '$1 < t && $3 != 0' "$tmp/guardia1.txt" | head -1)"
[[ -z "$(awk -v t="$golpe" '$1 < t && $3 != 0' "$tmp/guardia2.txt")" ]] ||
    falla "the second guard noticed something before the blow"

# 3. The second guard finds him: his lying comrade (stimulus 32) sends him to free him.
visto=$(awk -v t="$golpe" '$1 > t && $2 == 32 && $4 == 4 && $5 == "Guardia1" {print $1; exit}' "$tmp/sentidos2.txt")
[[ -n "$visto" ]] || falla "the second guard never went to free the door guard"
# 4. He sees the spy, fires at him and raises the alarm; the mission is lost.
ataque=$(awk -v t="$visto" '$1 > t && $2 == 4 && $4 == 1 && $5 == "ESPIA" {print $1; exit}' "$tmp/sentidos2.txt")
[[ -n "$ataque" ]] || falla "the second guard never attacked the spy"
zona=$(awk -v t="$ataque" '$1 >= t && $3 >= 1 {print $1; exit}' "$tmp/sentidos2.txt")
[[ -n "$zona" ]] || falla "no alarm zone covered the second guard after his attack"
fin=$(grep '^Prueba: fin ' "$tmp/out1" | head -1)
[[ "$fin" =~ ^Prueba:\ fin\ tick\ ([0-9]+)\ resultado\ 1\ flags\ ALARMA_DADA\ alarmas\ ALRM\  ]] ||
    falla "the alarm did not end the mission: $fin"
(( BASH_REMATCH[1] == zona + 100 )) || falla "the mission was lost at tick ${BASH_REMATCH[1]}, not 100 ticks after the alarm ($zona)"
# 5. He frees him: activity 4 in its freeing phase (23).
libera=$(awk -v t="$zona" '$1 > t && $3 == 4 && $4 == 23 {print $1; exit}' "$tmp/guardia2.txt")
[[ -n "$libera" ]] || falla "the second guard never freed the door guard"
# 6. The door guard wakes after that (the look-round icon 23 of his stun) and is back at his post,
# on his round, at the end.
despierta=$(awk -v t="$libera" '$1 >= t && $2 == 9 && $5 == 23 {print $1; exit}' "$tmp/guardia1.txt")
[[ -n "$despierta" ]] || falla "the door guard did not wake after he was freed"
[[ "$(awk -v t="$ticks" '$1 == t {print $2}' "$tmp/guardia1.txt")" == 8 ]] ||
    falla "the door guard is not back at his post at the end: $(tail -1 "$tmp/guardia1.txt")"
en Guardia1 "$ticks" | awk '{exit !($2 > 479 && $2 < 481 && $1 >= 900 && $1 <= 1000)}' ||
    falla "the door guard is not on his round at the end: $(en Guardia1 "$ticks")"
sin_sanitizer
echo "stunned at tick $golpe, found at $visto, the spy attacked at $ataque and the alarm at $zona, freed at $libera," \
    "awake at $despierta; $fin"
echo "1 passed, 0 failed"
