#!/usr/bin/env bash
# The whole program, headless, on a copy of the demo data whose output folder is empty, asked to
# play the demo mission ("-Warp DEMO"):
#  - the first start writes "OUTPUT\PERFILES.DAT" with the default profile, id 0, the next id 1,
#    and the demo mission playable at normal (the first mission of the list, playable at every
#    level); the game plays the mission and runs on until it is told to end;
#  - a second start on an emptied output folder writes the same bytes;
#  - a start on a file whose header counts 0x7FFFFFFF profiles and that holds two whole ones keeps
#    both: the file written holds them (and the default profile added after them), the file as it
#    was is kept beside as "PERFILES.DAT.ILEGIBLE", and the diagnostic output says what was wrong.
# Nothing may come from the sanitizers on standard error.
#   arranque_perfiles.sh <brandolar2> <demo data folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
copia_demo "$2"
escribe_ajustes "$instalacion"
perfiles="$instalacion/OUTPUT/PERFILES.DAT"
cd "$tmp"

# The signed 32-bit little-endian value at a byte offset of a file.
entero() { od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '; }

# One start on an empty output folder, ended once the profiles are written and the loop runs.
arranque() {
    rm -rf "$instalacion/OUTPUT"
    mkdir "$instalacion/OUTPUT"
    arranca "$1" -Headless -Warp DEMO
    local p=$ultimo
    for _ in $(seq 400); do
        [[ -s "$perfiles" ]] && break
        kill -0 "$p" 2>/dev/null || falla "$1: the game ended during start-up"
        sleep 0.05
    done
    [[ -s "$perfiles" ]] || falla "$1: PERFILES.DAT never appeared"
    sleep 1
    kill -0 "$p" 2>/dev/null || falla "$1: the game did not go on running"
    termina "$p" "$1"
}

# 1. The first start.
arranque err1
[[ "$(head -c 4 "$perfiles")" == "0REP" ]] || falla "PERFILES.DAT does not start with 0REP"
[[ "$(entero "$perfiles" 4)" == 1 ]] || falla "the next id is not 1"
[[ "$(entero "$perfiles" 12)" == 1 ]] || falla "the file does not hold one profile"
[[ "$(entero "$perfiles" 16)" == 0 ]] || falla "the profile's id is not 0"
largo=$(entero "$perfiles" 20)
resultado=$((24 + largo + 16))
[[ "$(entero "$perfiles" "$resultado")" -ge 1 ]] || falla "the profile has no mission result"
# The first result: the rows of "DEMO" in both code tables (after the campaign's fixed rows), and
# the status at normal.
[[ "$(entero "$perfiles" $((resultado + 4)))" == 21 ]] || falla "the result's mission is not DEMO"
[[ "$(entero "$perfiles" $((resultado + 8)))" == 17 ]] || falla "the result's folder is not DEMO"
[[ "$(entero "$perfiles" $((resultado + 4 + 176 + 4)))" == 1 ]] || falla "DEMO is not playable at normal"
cp "$perfiles" "$tmp/primero.dat"

# 2. The second start writes the same file.
arranque err2
cmp -s "$tmp/primero.dat" "$perfiles" || falla "the second start wrote another PERFILES.DAT"

# 3. A count far above the profiles present: the two whole profiles are kept.
# The default profile's record, then a second one with id 1 and a name of its own, as long.
registro() { tail -c +17 "$tmp/primero.dat"; }
nombre=$(entero "$tmp/primero.dat" 20)
{
    printf '0REP\x02\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\x7f'
    registro
    printf '\x01\x00\x00\x00'
    registro | head -c 8 | tail -c 4
    printf "%${nombre}s" "" | tr ' ' 'B'
    registro | tail -c +$((9 + nombre))
} >"$tmp/dos.dat"
rm -rf "$instalacion/OUTPUT"
mkdir "$instalacion/OUTPUT"
cp "$tmp/dos.dat" "$perfiles"
arranca err3 -Headless -Warp DEMO
p=$ultimo
for _ in $(seq 400); do
    [[ "$(entero "$perfiles" 12)" == 3 ]] && break
    kill -0 "$p" 2>/dev/null || falla "count 0x7FFFFFFF: the game ended during start-up"
    sleep 0.05
done
sleep 1
kill -0 "$p" 2>/dev/null || falla "count 0x7FFFFFFF: the game did not go on running"
termina "$p" "count 0x7FFFFFFF"
[[ "$(entero "$perfiles" 12)" == 3 ]] || falla "count 0x7FFFFFFF: the file does not hold the two profiles and the default"
[[ "$(entero "$perfiles" 16)" == 0 ]] || falla "count 0x7FFFFFFF: the first profile is not first"
cmp -s <(head -c $((16 + $(registro | wc -c))) "$perfiles" | tail -c +17 | head -c $((8 + nombre))) \
    <(registro | head -c $((8 + nombre))) || falla "count 0x7FFFFFFF: the first profile was not kept"
grep -q "$(printf "%${nombre}s" "" | tr ' ' 'B')" "$perfiles" || falla "count 0x7FFFFFFF: the second profile was not kept"
cmp -s "$tmp/dos.dat" "$instalacion/OUTPUT/PERFILES.DAT.ILEGIBLE" || falla "count 0x7FFFFFFF: the file as it was is not kept beside"
grep -q "counts 2147483647 profiles and holds 2" "$tmp/err3" || falla "count 0x7FFFFFFF: the diagnostic output does not say what was wrong"
grep -q "kept as OUTPUT.PERFILES.DAT.ILEGIBLE" "$tmp/err3" || falla "count 0x7FFFFFFF: the diagnostic output does not name the copy"

sin_sanitizer
echo "3 passed, 0 failed"
