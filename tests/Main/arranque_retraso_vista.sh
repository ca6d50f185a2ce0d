#!/usr/bin/env bash
# The seeing delay of an enemy soldier in the whole program, headless, by day: "-Warp DEMO", the
# spy walking into the bridge sentry's view from where the mission puts him (a recorded order
# input); the sentry's senses ("-PruebaSentidos") and what his vision lists ("-PruebaVistos")
# after every tick. The mission is played at the level of profile 0: the default profile's easy
# level, then the same profile set to normal and to hard (the current difficulty word of
# "OUTPUT\PERFILES.DAT"). On each level:
#  - once the sentry first lists the spy, the front stimulus is the held-back enemy (kind 10)
#    while the delay counts up from 0, one a tick, with no alert, to 50, 25 or 12 ticks (easy,
#    normal, hard); on the next tick the stimulus of his senses' pass is a seen enemy (kind 4):
#    the sentry, who turned to the spy when he first saw him, closes in for the melee hit, which
#    takes each new sighting off his queue as it comes;
#  - two runs print the same senses and seen lists and reach the same world checksum, equal to the
#    stored reference (referencias/retraso_vista_<level>.txt).
# The spy's walk ends just inside the sentry's view: a squad member seen on the move while the
# delay counts for him alerts the soldier at once, so the spy is still when he is first listed.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_retraso_vista.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=140
centinela=CentinelaPuente

# The demo data, with the spy's walk west along the meadow to the edge of the sentry's view; the
# profiles file of the first run, its level set, if given.
prepara_copia() {
    prepara_copia_demo
    printf '# The spy walks west to stand just inside the bridge sentry'"'"'s view.\r\n1 ORDEN ESPIA V_VETE_A_PUNTO 1333 843\r\n' \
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
        '$1 >= t && $1 < e && $2 == 10 && $4 == $1 - t && $5 == 0' "$tmp/lineas$a" | wc -l)
    [[ $((enemigo - primero)) == $((d + 1)) && $cuenta == $((d + 1)) ]] ||
        falla "on ${nombres[$nivel]} the spy is first listed at tick $primero and the enemy seen at $enemigo, with $cuenta ticks of a clean count: not a delay of $d ticks"
    echo "${nombres[$nivel]}: the spy first listed at tick $primero, the delay counted to $d at tick $((primero + d)), the stimulus a seen enemy (kind 4) at tick $enemigo"
done
sin_sanitizer
echo "PASS"
