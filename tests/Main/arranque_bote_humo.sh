#!/usr/bin/env bash
# A smoke canister that hides the squad from the bridge sentry, in the whole program, headless:
# "-Warp DEMO" with a recorded input that only waits and takes frames ("-Rolling") and a recorded
# order input ("-PruebaOrdenes"). The sentry (CentinelaPuente, at his post (1610, 560), looking
# west) does not see the squad on the meadow south-west of him, below the edge of his sight.
#  - at once the commando sets a canister down at his feet (1470, 900) and sends it rolling north
#    towards (1470, 620): it rolls, slowing, to about (1470, 680) and smokes there; its smoke lies
#    along its way, a wall between the sentry and the meadow west of it, until it clears;
#  - once it has stopped the spy walks to (1360, 740), well inside the sentry's sight and behind the
#    smoke; without the canister the sentry sees him on his way (a run of its own checks that);
#    with it he sees nobody while the smoke stands, and sees the spy on the tick the smoke clears
#    and the canister is gone. The run ends two ticks after that, before anything the sentry does
#    about it;
#  - the places of the commando, the spy and the canister and what the sentry sees after every tick
#    ("-PruebaSigue", "-PruebaVistos") equal the stored reference (referencias/bote_humo.txt.gz,
#    gzipped), and two runs print the same lines, take the same frames and end on the same world
#    checksum;
#  - the frames taken with the canister rolling and with its smoke standing equal the stored
#    pictures, and differ from each other;
#  - the game saved with the canister rolling (tick 50), loaded in a fresh program, prints the same
#    lines from then on and ends on the same world checksum: the saved puffs draw from the stream
#    the world's save keeps, their drifts come from their ids, and the river's particle hoses, which
#    no save keeps and a load makes anew, draw from a stream of their own.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_bote_humo.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=272
grabado=50
bote=BOTE_DE_HUMO00000
seguidos=COMANDO,ESPIA,$bote

# The spy's walk comes after his entrance (he is the player's again from about tick 70) and after
# the canister has stopped.
prepara_copia() {
    prepara_copia_demo
    {
        printf '# The canister rolled north from the commando, then the spy behind its smoke.\r\n'
        printf '5 ORDEN COMANDO V_USA_BOMBA_HUMO 1470 620\r\n'
        printf '110 ORDEN ESPIA V_VETE_A_PUNTO 1360 740\r\n'
    } >"$instalacion/OUTPUT/HUMO.TXT"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 40 0\r\n'
        foto
        printf 'WAIT 120 0\r\n'
        foto
        printf 'WAIT 5000 0\r\n'
    } >"$instalacion/OUTPUT/HUMO.ROL"
}
historia() { grep -E '^Prueba: (sigue|vistos) ' "$tmp/out$1"; }
# The first tick after which the sentry sees the spy.
visto() { awk '$2 == "vistos" && $4 == "CentinelaPuente" && / ESPIA\// { print $3; exit }' "$tmp/out$1"; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling HUMO.ROL -Prueba $final -PruebaOrdenes 'OUTPUT\HUMO.TXT' \
        -PruebaSigue "$seguidos" -PruebaVistos CentinelaPuente $([[ $vez == 1 ]] && echo -PruebaGraba $grabado)
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    historia $vez >"$tmp/historia$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/historia$vez.txt"
    for n in 1 2; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/foto${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
    [[ $vez == 1 ]] && { cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/rodando.sav" || falla "the game was not saved at tick $grabado"; }
done
cmp -s "$tmp/historia1.txt" "$tmp/historia2.txt" ||
    falla "two runs differ: $(diff "$tmp/historia1.txt" "$tmp/historia2.txt" | head -5)"
for n in 1 2; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done

# The canister rolls north and stops short of the point; it smokes until it clears and goes.
sigue() { grep "^Prueba: sigue $1 $2 " "$tmp/historia1.txt"; }
[[ "$(sigue $grabado $bote)" != *ausente* ]] || falla "no canister rolls at tick $grabado"
parado=$(awk -v b=$bote '$2 == "sigue" && $4 == b && $5 != "ausente" { print $3, $5, $6 }' "$tmp/historia1.txt" |
    uniq -f1 | tail -1)
read -r tickParado x y <<<"$parado"
[[ -n "$parado" && "$x" == 1470.00 ]] && awk -v y="$y" 'BEGIN { exit !(y > 640 && y < 720) }' ||
    falla "the canister does not stop north of the commando: $parado"
fin=$(awk -v b=$bote '$2 == "sigue" && $4 == b && $5 != "ausente" { t = $3 } END { print t }' "$tmp/historia1.txt")
llega=$(awk '$2 == "sigue" && $4 == "ESPIA" && $5 == "1360.52" { print $3; exit }' "$tmp/historia1.txt")
[[ -n "$llega" ]] || falla "the spy never reaches his place behind the smoke: $(sigue $final ESPIA)"
((tickParado < 110 && llega < fin)) || falla "the spy stands behind the smoke from tick $llega, the canister stops at $tickParado and goes after $fin"
# Hidden while the smoke stands, seen once it is gone.
antes=$(awk -v f="$fin" '$2 == "vistos" && $3 <= f && !/bichos dummies *$/' "$tmp/historia1.txt" | head -1)
[[ -z "$antes" ]] || falla "the sentry sees someone through the smoke: $antes"
visto1=$(visto 1)
[[ -n "$visto1" ]] && ((visto1 > fin && visto1 <= fin + 5)) ||
    falla "the sentry sees the spy at tick ${visto1:-never}, not as the smoke clears after tick $fin"

# Without the canister the sentry sees the spy on his way, long before the smoke would clear.
prepara_copia
printf '110 ORDEN ESPIA V_VETE_A_PUNTO 1360 740\r\n' >"$instalacion/OUTPUT/HUMO.TXT"
corre 3 -Warp DEMO -Rolling HUMO.ROL -Prueba 200 -PruebaOrdenes 'OUTPUT\HUMO.TXT' -PruebaVistos CentinelaPuente
visto3=$(visto 3)
[[ -n "$visto3" ]] && ((visto3 < fin)) || falla "without the canister the sentry sees the spy at tick ${visto3:-never}"

# The frames: the canister rolling (tick 40) and its smoke standing (tick 160) differ.
! cmp -s "$tmp/foto1_1.bmp" "$tmp/foto2_1.bmp" || falla "the frames of the rolling canister and of its smoke are alike"

# Saved with the canister rolling and loaded in a fresh program: the same lines from then on and
# the same world checksum at the end. The loaded game gets only the orders after the save: one due
# before its first tick would be given again on it (the throw, refused with no canister left, which
# the commando's throw action would keep as its result).
prepara_copia
cp "$tmp/rodando.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
printf '110 ORDEN ESPIA V_VETE_A_PUNTO 1360 740\r\n' >"$instalacion/OUTPUT/HUMO.TXT"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final -PruebaOrdenes 'OUTPUT\HUMO.TXT' -PruebaSigue "$seguidos" \
    -PruebaVistos CentinelaPuente
[[ -n "$(checksum 4 $final)" ]] || falla "the loaded game did not reach tick $final: $(tail -3 "$tmp/out4")"
despues() { historia "$1" | awk -v g=$grabado '$3 > g'; }
diff <(despues 1) <(despues 4) >/dev/null ||
    falla "the loaded game goes on otherwise: $(diff <(despues 1) <(despues 4) | head -3 | xargs)"
[[ "$(checksum 4 $final)" == "$(checksum 1 $final)" ]] ||
    falla "the loaded game ends on world checksum $(checksum 4 $final), the game that went on on $(checksum 1 $final)"

compara_texto_gz "$tmp/historia1.txt" "$referencias/bote_humo.txt.gz" "the canister, the spy and the sentry"
compara_marco "$tmp/foto1_1.bmp" "$referencias/bote_humo_rodando.bmp.gz" "frame 1"
compara_marco "$tmp/foto2_1.bmp" "$referencias/bote_humo_humo.bmp.gz" "frame 2"
sin_sanitizer
echo "PASS"
