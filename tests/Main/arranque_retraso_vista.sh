#!/usr/bin/env bash
# The seeing delay of an enemy soldier in the whole program, headless, by day: "-Warp DEMO", the
# spy walking round below the bridge sentry's reach, along the river's north bank, and north to
# stand still south-west of the gate's guard (Guardia1), who is not alert, where his beat later
# turns his view to him (a recorded order input); the guard's senses ("-PruebaSentidos") and what his vision lists ("-PruebaVistos") after
# every tick. The mission is played at the level of profile 0: the default profile's easy
# level, then the same profile set to normal and to hard (the current difficulty word of
# "OUTPUT\PERFILES.DAT"). On each level:
#  - once the guard, turning on his beat, first lists the spy, the front stimulus is the held-back
#    enemy (kind 10) while the delay counts up from 0, one a tick, with no alert until it reaches
#    50, 25 or 12 ticks (easy, normal, hard); on the next tick the stimulus of his senses' pass is
#    a seen enemy (kind 4);
#  - two runs print the same senses and seen lists and reach the same world checksum, equal to the
#    stored reference (referencias/retraso_vista_<level>.txt).
# An alert soldier (the bridge sentry at his post) attacks at his first held-back sighting, with no
# delay: hence the guard. The spy stands still long before the guard turns to him: a squad member
# seen on the move while the delay counts for him alerts the soldier at once. The rest of the squad
# walks to the bank too: on normal and hard the grenadier's round would see them where they start
# and alert the guard.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_retraso_vista.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=620
centinela=Guardia1

# The demo data, with the spy's walk south to the river's bank, west along it beyond the bridge
# sentry's reach, and north to where the guard's beat turns his view to him; the profiles file of
# the first run, its level set, if given.
prepara_copia() {
    prepara_copia_demo
    printf '%s\r\n' '# The spy walks round below the bridge sentry to stand west of the gate'"'"'s guard.' \
        '1 ORDEN ESPIA V_VETE_A_PUNTO 1415 960' '60 ORDEN ESPIA V_VETE_A_PUNTO 700 960' \
        '360 ORDEN ESPIA V_VETE_A_PUNTO 650 650' \
        '# The others leave where they start for the bank, out of the way of the grenadier'"'"'s round.' \
        '1 ORDEN COMANDO V_VETE_A_PUNTO 1470 960' '1 ORDEN RATERO V_VETE_A_PUNTO 1380 990' \
        '1 ORDEN BRUNDO V_VETE_A_PUNTO 1430 990' '60 ORDEN COMANDO V_VETE_A_PUNTO 1100 960' \
        '60 ORDEN RATERO V_VETE_A_PUNTO 1050 990' '60 ORDEN BRUNDO V_VETE_A_PUNTO 1150 990' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
    if [[ -n "${1:-}" ]]; then
        cp "$tmp/perfiles.dat" "$instalacion/OUTPUT/PERFILES.DAT"
        # The file's third little-endian word is the current difficulty.
        printf "\\x$(printf %02x "$1")\\x00\\x00\\x00" |
            dd of="$instalacion/OUTPUT/PERFILES.DAT" bs=1 seek=8 conv=notrunc status=none
    fi
}

# The sentry's lines of run n: "TICK FRONT CANDIDATE RETRASO ALERTA OBJETIVO SEEN..."
lineas() {
    join <(grep "^Prueba: sentidos [0-9]* $centinela " "$tmp/out$1" | awk '{print $3, $6, $10, $12, $14, $22}' | sort -k1,1) \
        <(grep "^Prueba: vistos [0-9]* $centinela " "$tmp/out$1" | awk '{$1=$2=$4=""; print}' | sort -k1,1) |
        sort -n
}

nombres=(facil normal dificil)
retrasos=(50 25 12)
for nivel in 0 1 2; do
    for vez in 1 2; do
        n=$((nivel * 2 + vez))
        if [[ $nivel == 0 ]]; then prepara_copia; else prepara_copia "$nivel"; fi
        corre "$n" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$centinela" \
            -PruebaVistos "$centinela"
        [[ -n "$(checksum "$n" "$ticks")" ]] || falla "run $n did not reach tick $ticks: $(tail -5 "$tmp/out$n")"
        [[ $n == 1 ]] && cp "$instalacion/OUTPUT/PERFILES.DAT" "$tmp/perfiles.dat"
        { grep -E "^Prueba: (sentidos|vistos) " "$tmp/out$n"; linea "$n" "$ticks"; } >"$tmp/vista$n.txt"
    done
    a=$((nivel * 2 + 1))
    cmp -s "$tmp/vista$a.txt" "$tmp/vista$((a + 1)).txt" ||
        falla "two runs on ${nombres[$nivel]} differ: $(diff "$tmp/vista$a.txt" "$tmp/vista$((a + 1)).txt" | head -5)"
    referencia="$referencias/retraso_vista_${nombres[$nivel]}.txt"
    if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
        cp "$tmp/vista$a.txt" "$referencia"
    else
        cmp -s "$referencia" "$tmp/vista$a.txt" ||
            falla "the senses on ${nombres[$nivel]} differ from $referencia: $(diff "$referencia" "$tmp/vista$a.txt" | head -5)"
    fi

    # The delay, read off the run.
    lineas "$a" >"$tmp/lineas$a"
    d=${retrasos[$nivel]}
    primero=$(awk '/ ESPIA\// {print $1; exit}' "$tmp/lineas$a")
    [[ -n "$primero" ]] || falla "on ${nombres[$nivel]} the sentry never lists the spy"
    [[ "$(awk -v t="$primero" '$1 == t {print $2, $6}' "$tmp/lineas$a")" == "10 ESPIA" ]] ||
        falla "on ${nombres[$nivel]} the spy first listed at tick $primero is not the held-back enemy in front"
    enemigo=$(awk '$3 == 4 {print $1; exit}' "$tmp/lineas$a")
    [[ -n "$enemigo" ]] || falla "on ${nombres[$nivel]} the sentry's stimulus never becomes a seen enemy"
    cuenta=$(awk -v t="$primero" -v e="$enemigo" \
        '$1 >= t && $1 < e && $2 == 10 && $4 == $1 - t && ($5 == 0 || $1 == e - 1)' "$tmp/lineas$a" | wc -l)
    [[ $((enemigo - primero)) == $((d + 1)) && $cuenta == $((d + 1)) ]] ||
        falla "on ${nombres[$nivel]} the spy is first listed at tick $primero and the enemy seen at $enemigo, with $cuenta ticks of a clean count: not a delay of $d ticks"
    echo "${nombres[$nivel]}: the spy first listed at tick $primero, the delay counted to $d at tick $((primero + d)), the stimulus a seen enemy (kind 4) at tick $enemigo"
done
sin_sanitizer
echo "PASS"
