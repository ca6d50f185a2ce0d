#!/usr/bin/env bash
# A mine planted by the commando and set off by the door guard in the whole program, headless:
# "-Warp DEMO" with a recording (640 x 480) that only scrolls the view and takes frames ("-Rolling")
# and a recorded order input ("-PruebaOrdenes"):
#  - the stack of three mines lying with the explosive items (`Minas`, at (1375, 740)) is put in the
#    commando's backpack (a MOCHILA line); he walks west round the bridge sentry's view and
#    north-west to the meadow south-east of the guard post (1045, 600), out of the door guard's
#    sight;
#  - while the guard waits at the east end of his round (1000, 480), facing north-east, the commando
#    plants one mine of his stack on the road at (982, 480), just east of the guard post's zone (a
#    squad member inside it raises the alarm): he stands where the placing search puts him, the
#    mine's radius and his own from the spot (1006, 526), and the drop animation lays a new mine
#    (`13ANIM1300000`) there, armed and his own, the rest of the stack still in his backpack;
#  - the guard sets off west on his round and goes round the mine, an obstacle in his way, but
#    starts too close to it to clear it: he brushes it and sets it off, a mine blast (kind 0)
#    strikes him and he dies; the blast on the guard post's road is heard there (the mission's
#    noise reaction raises the alarm, whose event script takes the main camera to the meadow by the
#    crate in that tick) and by the bridge sentry, who takes the noise (stimulus 26) and sets off
#    towards it (activity 22); the run ends before he comes in sight of the commando;
#  - the places of the commando, the guard and the mine after every tick ("-PruebaSigue"), the
#    guard's and the commando's health ("-PruebaVida"), what the two soldiers sense, say and make
#    heard and the explosions ("-PruebaSentidos"), and the commando's backpack at the end equal the
#    stored reference (referencias/minas.txt.gz); two runs print the same lines, end on the same
#    world checksum and take the same frames;
#  - the frame of the guard waiting at the end of his round with the commando south of him after
#    planting (a planted mine is not drawn: dropping it marks it revealed, not visible) and the
#    frame of the blast (its flames round the struck guard, in the lower left corner of the view
#    the alarm's camera took) equal their stored pictures;
#  - the game saved with the mine laid and armed, before the guard sets off (tick 320), loaded in
#    a fresh program, prints the same lines from then on and ends on the same world checksum: the
#    loaded mine stands again as an obstacle in the guard's way, and he goes round it and brushes it
#    as in the game that went on.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_minas.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=345
guardada=320
mina=13ANIM1300000
seguidos=COMANDO,Guardia1,$mina
soldados=Guardia1,CentinelaPuente

prepara_copia() {
    prepara_copia_demo
    {
        printf '# The commando takes the mines, walks round to the guard post and plants one on the round.\r\n'
        printf '1 MOCHILA COMANDO Minas\r\n'
        printf '80 ORDEN COMANDO V_VETE_A_PUNTO 1280 900\r\n'
        printf '140 ORDEN COMANDO V_VETE_A_PUNTO 1140 760\r\n'
        printf '200 ORDEN COMANDO V_VETE_A_PUNTO 1045 600\r\n'
        printf '285 ORDEN COMANDO V_PON_MINA_EN_POSICION 982 480\r\n'
    } >"$instalacion/OUTPUT/MINAS.TXT"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        # Down and left (held keys 4 and 8) to the guard post; the frames before and in the blast.
        printf 'WAIT 5 0\r\nWAIT 30 12\r\nWAIT 285 0\r\n'
        foto
        printf 'WAIT 10 0\r\n'
        foto
        printf 'WAIT 5000 0\r\n'
    } >"$instalacion/OUTPUT/MINAS.ROL"
}
argumentos=(-PruebaSigue "$seguidos" -PruebaVida Guardia1,COMANDO -PruebaSentidos "$soldados" -PruebaMochilas COMANDO)
# The lines after every tick, and the backpack printed with the last tick's checksum (a save prints
# it too).
historia() {
    grep -E '^Prueba: (sigue|vida|sentidos|voz|ruido|anuncio|explosion) ' "$tmp/out$1"
    awk -v f="$final" '$2 == "tick" { ultimo = $3 == f } $2 == "mochila" && ultimo' "$tmp/out$1"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling MINAS.ROL -Prueba $final -PruebaOrdenes 'OUTPUT\MINAS.TXT' "${argumentos[@]}" \
        $([[ $vez == 1 ]] && echo -PruebaGrabaTicks $guardada)
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    historia $vez >"$tmp/historia$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/historia$vez.txt"
    for n in 1 2; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 1)).BMP" "$tmp/foto${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
    [[ $vez != 1 ]] || cp "$instalacion/OUTPUT/PRUEBA_$guardada.SAV" "$tmp/partida.sav" ||
        falla "the game was not saved at tick $guardada"
done
cmp -s "$tmp/historia1.txt" "$tmp/historia2.txt" ||
    falla "two runs differ: $(diff "$tmp/historia1.txt" "$tmp/historia2.txt" | head -5)"
for n in 1 2; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done

# The mine is laid armed where it was ordered, and only the guard walking his round sets it off.
puesta=$(awk -v m=$mina '$2 == "sigue" && $4 == m && $5 != "ausente" { print $3, $5, $6; exit }' "$tmp/historia1.txt")
read -r tickPuesta xPuesta yPuesta <<<"$puesta"
[[ -n "$puesta" && "$xPuesta $yPuesta" == "982.00 480.00" ]] || falla "no mine laid at (982, 480): ${puesta:-none}"
explosion=$(awk '$2 == "explosion" && $4 == "982.00" && $5 == "480.00" && $7 == 0 { print $3; exit }' "$tmp/historia1.txt")
[[ -n "$explosion" ]] || falla "the mine does not go off"
((explosion > tickPuesta)) || falla "the mine goes off at tick $explosion"
((tickPuesta < guardada && guardada < explosion)) ||
    falla "the game is not saved between the mine laid (tick $tickPuesta) and its blast (tick $explosion)"
awk -v t=$explosion '$2 == "explosion" && $3 == t' "$tmp/historia1.txt" | grep -q ' golpeados .*Guardia1' ||
    falla "the blast does not strike the guard"
! awk '$2 == "explosion"' "$tmp/historia1.txt" | grep -q ' golpeados .*COMANDO' || falla "the blast strikes the commando"
[[ "$(awk '$2 == "vida" && $4 == "Guardia1" { v = $5 } END { print v }' "$tmp/historia1.txt")" == 0 ]] ||
    falla "the guard outlives the blast"
oido=$(awk -v t=$explosion '$2 == "sentidos" && $4 == "CentinelaPuente" && $3 >= t && $6 == 26 { print $3; exit }' \
    "$tmp/historia1.txt")
[[ -n "$oido" ]] || falla "the bridge sentry does not hear the blast"
grep -q "^Prueba: mochila COMANDO Minas " "$tmp/historia1.txt" || falla "the stack of mines left the commando's backpack"

# The game saved with the mine armed on the road, loaded in a fresh program: the same lines from
# then on and the same checksum (the orders were all given before the save).
prepara_copia
cp "$tmp/partida.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre carga -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba $final "${argumentos[@]}"
[[ -n "$(checksum carga $final)" ]] || falla "the loaded game did not reach tick $final: $(tail -3 "$tmp/outcarga")"
despues() { historia "$1" | awk -v g=$guardada '$2 == "mochila" || $3 > g'; }
diff <(despues 1) <(despues carga) >/dev/null ||
    falla "the loaded game goes on otherwise: $(diff <(despues 1) <(despues carga) | head -3 | xargs)"
[[ "$(checksum carga $final)" == "$(checksum 1 $final)" ]] ||
    falla "the loaded game ends on world checksum $(checksum carga $final), the game that went on on $(checksum 1 $final)"

compara_texto_gz "$tmp/historia1.txt" "$referencias/minas.txt.gz" "the commando, the guard and the mine"
compara_marco "$tmp/foto1_1.bmp" "$referencias/minas_puesta.bmp.gz" "frame 1"
compara_marco "$tmp/foto2_1.bmp" "$referencias/minas_explosion.bmp.gz" "frame 2"
sin_sanitizer
echo "PASS"
