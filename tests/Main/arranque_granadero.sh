#!/usr/bin/env bash
# The grenadier in the building in the whole program, headless, on the hard difficulty (the
# profiles file says 2, the only one the grenadier is on): "-Warp DEMO" with a recorded order input,
# to tick 480 (a soldier is a grenadier while he holds a weapon: the grenadier holds his pistol).
# The spy and the thief run west on the meadow and south over the river's shallows to the grass
# near (925, 1340), out of the sniper's sight, then south-east to the open ground in front of the
# building; the thief, the faster, waits
# there west of what the doorway shows, and the spy runs on into the view, 40 units from the
# thief, about 300 from the grenadier:
#  - the grenadier, who has seen nobody before, sees the spy with a comrade near and far enough
#    (the senses' far-group sighting, kind 3) and starts his throw at him (activity 10, state 43):
#    he shouts "AL07" and the blast is announced to the world at once, at the spy's place;
#  - the throw point follows the spy while the throw animation runs; when it ends the grenade
#    enters the world's grenade queue at the spy's place of that tick, with a fuse of 10, and, his
#    one grenade thrown, the grenadier is back in his routine: his grenadier flag is gone, he never
#    throws again and no later sighting of his is the far-group one;
#  - the fuse counts down 10 to 1 at that point, nothing flying in between, and 10 ticks after the
#    throw the grenade leaves the queue and a grenade explosion (kind 4) is in the world there, its
#    noise "EXPL" made by the grenadier; it strikes the spy;
#  - two runs print the same lines after every tick (the grenadier's senses and activity state,
#    the spy's and the thief's places, the announced blasts, the explosions, the grenades on their
#    way, the voices and noises), equal to the stored reference (referencias/granadero.txt), and
#    reach the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: read the text before committing.
#   arranque_granadero.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

ticks=480
prepara_copia() {
    prepara_copia_demo
    # The profiles file with no profile and the hard difficulty (2): the magic "0REP", the next id,
    # the difficulty and the profile count, 32-bit little-endian words.
    printf '0REP\001\000\000\000\002\000\000\000\000\000\000\000' >"$instalacion/OUTPUT/PERFILES.DAT"
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The spy and the thief run west on the meadow, then south over the river's shallows to the grass
# near (925, 1340), out of the sniper's long sight over the grass south-west of the bridge (seen
# on the straight way there over the bridge, the thief is shot).
10 ORDEN ESPIA V_VETE_A_PUNTO 800 1150 CORRIENDO
10 ORDEN RATERO V_VETE_A_PUNTO 820 1190 CORRIENDO
130 ORDEN ESPIA V_VETE_A_PUNTO 925 1340 CORRIENDO
130 ORDEN RATERO V_VETE_A_PUNTO 945 1360 CORRIENDO
# The thief, the faster runner, waits on the open ground in front of the building, west of what
# the doorway lets the grenadier see; the spy runs past him into the view.
260 ORDEN ESPIA V_VETE_A_PUNTO 1740 2030 CORRIENDO
260 ORDEN RATERO V_VETE_A_PUNTO 1650 2030 CORRIENDO
FIN
}
# What the run prints after every tick, but for the other soldiers' lines.
registro() {
    grep -E '^Prueba: (sentidos|fases|sigue|anuncio|explosion|granada|voz|ruido) ' "$tmp/out$1" |
        grep -vE '^Prueba: (voz|ruido) [0-9]+ (ESPIA|RATERO) '
}

for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
        -PruebaSentidos Granadero -PruebaFases Granadero -PruebaSigue ESPIA,RATERO
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { registro "$vez"; linea "$vez" "$ticks"; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
r="$tmp/registro1.txt"

# The throw starts the first tick the grenadier notices anybody: the spy, seen far with a comrade
# near, and he shouts before the throw.
lanza=$(awk '$2 == "fases" && $4 == "Granadero" && $6 == 2 && $8 == 10 { print $3; exit }' "$r")
[[ -n "$lanza" ]] || falla "the grenadier never threw (activity 10)"
grep -q "^Prueba: fases $lanza Granadero estado 2 actividad 10 fase 43 " "$r" ||
    falla "the throw at tick $lanza is not a throw at a target (state 43)"
grep -q "^Prueba: sentidos $lanza Granadero frente 3 .* actividad 10 objetivo ESPIA\$" "$r" ||
    falla "the throw at tick $lanza was not the answer to the spy seen far with a comrade near"
[[ -z "$(awk -v t="$lanza" '$2 == "sentidos" && $3 < t && $6 != 0' "$r")" ]] ||
    falla "the grenadier noticed something before the spy"
[[ "$(grep -c '^Prueba: voz [0-9]* Granadero AL07$' "$r")" -eq 1 ]] &&
    grep -q "^Prueba: voz $lanza Granadero AL07\$" "$r" || falla "the grenadier did not shout AL07 once, at tick $lanza"
# The blast is announced at once where the spy stands.
espia() { awk -v t="$1" '$2 == "sigue" && $3 == t && $4 == "ESPIA" { print $5, $6 }' "$r"; }
read -r ax ay < <(espia "$lanza")
awk -v t="$lanza" -v x="$ax" -v y="$ay" '$2 == "anuncio" && $3 == t && ($5 - x)^2 + ($6 - y)^2 < 1 { f = 1 } END { exit !f }' "$r" ||
    falla "no blast announced at tick $lanza at the spy's place ($ax, $ay)"

# The second guard, a grenadier too on this difficulty, throws his two grenades at the commando
# left by the river's north bank: only what lands on the open ground in front of the building is
# the grenadier's.
delante='$4 > 1600 && $5 > 1800'
# The throw runs until the animation ends; then the grenade is in the queue at the spy's place of
# that tick with a fuse of 10, and the grenadier is back in his routine.
suelta=$(awk -v t="$lanza" '$2 == "granada" && $3 > t && $6 == 10 && '"$delante"' { print $3; exit }' "$r")
[[ -n "$suelta" && "$suelta" -gt "$lanza" ]] || falla "no grenade entered the queue after the throw began"
[[ "$(awk -v a="$lanza" -v b="$suelta" '$2 == "fases" && $4 == "Granadero" && $3 >= a && $3 < b && $10 == 43' "$r" |
    wc -l)" -eq $((suelta - lanza)) ]] || falla "the grenadier left the throw before tick $suelta"
grep -q "^Prueba: fases $suelta Granadero estado 8 " "$r" || falla "the grenadier was not back in his routine at $suelta"
read -r gx gy < <(awk -v t="$suelta" '$2 == "granada" && $3 == t && $6 == 10 && '"$delante"' { print $4, $5; exit }' "$r")
read -r ex ey < <(espia "$suelta")
awk -v a="$gx" -v b="$gy" -v x="$ex" -v y="$ey" 'BEGIN { exit !((a - x)^2 + (b - y)^2 < 1) }' ||
    falla "the grenade went to ($gx, $gy), not to the spy's place ($ex, $ey) at tick $suelta"
# The fuse burns at that point, 10 to 1, one tick each; then the grenade goes off there, with its
# noise, and nothing was on its way before.
mecha=$(awk -v x="$gx" -v y="$gy" '$2 == "granada" && $4 == x && $5 == y { printf "%d:%d ", $3, $6 }' "$r")
esperada=$(for ((i = 0; i < 10; i++)); do printf '%d:%d ' $((suelta + i)) $((10 - i)); done)
[[ "$mecha" == "$esperada" ]] || falla "the fuse did not burn 10 to 1 from tick $suelta: $mecha"
[[ -z "$(awk -v t="$suelta" '$2 == "granada" && $3 < t && '"$delante"'' "$r")" ]] ||
    falla "a grenade was on its way to the building's front before the throw"
explota=$((suelta + 10))
primera=$(awk -v x="$gx" -v y="$gy" '$2 == "explosion" && $4 == x && $5 == y { print $3; exit }' "$r")
[[ "$primera" == "$explota" ]] || falla "the blast came at tick ${primera:-never}, not 10 ticks after the throw ($explota)"
grep -q "^Prueba: explosion $explota $gx $gy tipo 4 " "$r" || falla "the blast at $explota is not a grenade explosion"
grep -q "^Prueba: ruido $explota Granadero EXPL\$" "$r" || falla "the blast at $explota made no EXPL noise"
awk -v x="$gx" -v y="$gy" '$2 == "explosion" && $4 == x && $5 == y && / ESPIA( |$)/ { f = 1 } END { exit !f }' "$r" ||
    falla "the blast did not strike the spy"
# One grenade: thrown, his flag is gone; he announces and throws nothing more, and no later
# sighting of his is the far-group one.
[[ "$(awk '$2 == "anuncio" && $5 > 1600 && $6 > 1800 { print $4 }' "$r" | sort -u | wc -l)" -eq 1 ]] ||
    falla "more than one blast was announced in front of the building"
[[ -z "$(awk -v t="$suelta" '$2 == "sentidos" && $3 >= t && $6 == 3' "$r")" ]] ||
    falla "the grenadier still saw the far group after his last grenade"
[[ -z "$(awk -v t="$suelta" '$2 == "fases" && $3 >= t && $6 == 2 && $8 == 10' "$r")" ]] || falla "the grenadier threw again"
compara_texto "$r" "$referencias/granadero.txt" "the run"
sin_sanitizer
echo "PASS"
