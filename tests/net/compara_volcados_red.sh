#!/usr/bin/env bash
# The compare of two peers' network dumps, on small dumps written here: agreeing dumps; orders that
# differ at one turn (named, with both peers' orders) while the check words agree; check words that
# differ with the object that tells them apart; turns numbered again after a load; a missing file.
#   compara_volcados_red.sh <scripts folder>
set -u
compara="$1/compara_volcados_red.py"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/compara_volcados.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
falla() {
    echo "FAIL: $*" >&2
    exit 1
}

# A dump of turns 0..3: each turn's number, its orders (the third argument's "T:ORDER" pieces,
# "+" for a blank, by player 7) and its check words (the second argument's turn gets other words).
volcado() {
    local ruta=$1 distinta=${2:--1} ordenes=${3:-}
    : >"$ruta"
    for t in 0 1 2 3; do
        printf 'VUELTA %d\r\nORDENES 7 0\r\n' "$t" >>"$ruta"
        for pieza in $ordenes; do
            [[ "${pieza%%:*}" == "$t" ]] && printf 'ORDEN 7 %s\r\n' "${pieza#*:}" | tr '+' ' ' >>"$ruta"
        done
        if [[ $t == "$distinta" ]]; then
            printf 'CRC %d 0000AAAA 00000001\r\n' $((t + 3)) >>"$ruta"
        else
            printf 'CRC %d 00000000 00000001\r\n' $((t + 3)) >>"$ruta"
        fi
    done
}

# Agreeing dumps, the same orders in both.
volcado "$tmp/a" -1 "1:ESPIA+V_VETE_A_PUNTO+correr+0+jugador+7+:+00+05"
volcado "$tmp/b" -1 "1:ESPIA+V_VETE_A_PUNTO+correr+0+jugador+7+:+00+05"
salida=$(python3 "$compara" "$tmp/a" "$tmp/b") || falla "agreeing dumps: $salida"
[[ "$salida" == "the 4 turns both dumps hold agree" ]] || falla "agreeing dumps: $salida"

# An order given at turn 2 on one peer and at no turn on the other.
volcado "$tmp/a" -1 "2:ESPIA+V_VETE_A_PUNTO+correr+1+jugador+7+:+00"
volcado "$tmp/b" -1 ""
salida=$(python3 "$compara" "$tmp/a" "$tmp/b") && falla "differing orders passed: $salida"
[[ "$salida" == "first turn with differing orders: 2 (7 ESPIA V_VETE_A_PUNTO correr 1 jugador 7 : 00 / none)" ]] ||
    falla "differing orders: $salida"

# Check words differing from turn 4 on, and the object report that tells the spy apart.
volcado "$tmp/a" 1
volcado "$tmp/b"
printf 'OBJETO 4 ESPIA 1 2 3 4\r\nOBJETO 4 GUARDIA 5 6 7 8\r\n' >>"$tmp/a"
printf 'OBJETO 4 ESPIA 1 2 3 9\r\nOBJETO 4 GUARDIA 5 6 7 8\r\n' >>"$tmp/b"
salida=$(python3 "$compara" "$tmp/a" "$tmp/b") && falla "differing words passed: $salida"
echo "$salida" | grep -qx 'first differing turn: 4 (0000AAAA 00000001 / 00000000 00000001)' || falla "words: $salida"
echo "$salida" | grep -qx 'differing object at turn 4: #0 ESPIA (1 2 3 4 / 1 2 3 9)' || falla "object: $salida"

# After a load the turns start again: the second run's turn 1 is told apart from the first's.
volcado "$tmp/a" -1 "1:A"
volcado "$tmp/b" -1 "1:A"
volcado "$tmp/a2" -1 "1:B"
volcado "$tmp/b2" -1 "1:C"
cat "$tmp/a2" >>"$tmp/a"
cat "$tmp/b2" >>"$tmp/b"
salida=$(python3 "$compara" "$tmp/a" "$tmp/b") && falla "a load's differing orders passed: $salida"
[[ "$salida" == "first turn with differing orders: 1 (run 2) (7 B / 7 C)" ]] || falla "after a load: $salida"

# A dump that cannot be read.
python3 "$compara" "$tmp/a" "$tmp/nada" 2>/dev/null
[[ $? -eq 2 ]] || falla "a missing dump did not end with 2"
echo "OK"
