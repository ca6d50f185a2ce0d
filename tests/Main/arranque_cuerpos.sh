#!/usr/bin/env bash
# Close combat, a body and the river's bank in the whole program, headless: "-Warp DEMO" with a
# recorded order input ("-PruebaOrdenes") and the positions of the characters it moves after every
# tick ("-PruebaSigue"):
#  - the commando walks from where the mission puts him round behind the bridge sentry, who holds
#    his post facing south, and breaks his neck from behind, unseen (the action refuses a character
#    who was seen: the road north of the post is then out of every other soldier's sight); he
#    takes up the body, carries it south-east round the first house of the second row to the
#    river's north bank and throws it into the deep water, where it lies dead and out of sight; the
#    bank there is out of every soldier's sight;
#  - the thief walks east onto the sand of the north bank, buries himself there and later digs
#    himself out and walks up onto the grass;
#  - the commando then walks to the box on the grass by the second house of the second row, takes
#    it up, carries it west along the houses and puts it down.
# Twice on a fresh copy of the demo data: the same "sigue" lines and final world checksum in both,
# equal to the stored reference (referencias/cuerpos_recorrido.txt). The sand where the thief digs
# in is soft ground, and the story's steps are checked on the lines: the body carried with the
# commando, thrown into the water and one German fewer alive at the end than at the start; the
# thief still on the sand while buried and up on the grass at the end; the box carried with the
# commando and put down away from its place. Nothing may come from the sanitizers on standard
# error. BRDL_REGENERA_REFERENCIAS=1 writes the reference instead of comparing: read it before
# committing.
#   arranque_cuerpos.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
referencias="$(realpath "$3")"
cd "$tmp"

ticks=900
seguidos=COMANDO,CentinelaPuente,RATERO,CajaMunicion

ordenes() {
    cat <<'FIN' | sed 's/$/\r/' >"$instalacion/OUTPUT/ORDENES.TXT"
# The commando walks to the road north of the bridge sentry's post, then breaks his neck from
# behind, takes up the body and throws it into the river from its north bank east of the bridge.
1 ORDEN COMANDO V_VETE_A_PUNTO 1650 470
150 ORDEN COMANDO V_ROMPE_CUELLO CentinelaPuente
240 ORDEN COMANDO V_COGE_CADAVER CentinelaPuente
300 ORDEN COMANDO V_TIRA_MUERTO_A_POS 1980 920
# The thief buries himself in the sand of the north bank, digs out and walks up onto the grass.
200 ORDEN RATERO V_ENTIERRATE 1780 811
700 ORDEN RATERO V_SAL_DEL_HOYO
760 ORDEN RATERO V_VETE_A_PUNTO 1720 700
# The commando carries the box on the grass by the second house of the second row west along the
# houses and puts it down.
480 ORDEN COMANDO V_TRANSPORTA_OBJETO CajaMunicion
620 ORDEN COMANDO V_VETE_A_PUNTO 1760 730
740 ORDEN COMANDO V_DEJA_DE_IR
FIN
}

# The Germans alive when the mission starts, and the floor where the thief digs in: soft ground
# (the polygon flag 0x100), where one may be buried.
prepara_copia_demo
corre 0 -Warp DEMO -Prueba 1 -PruebaSuelos EXTERIOR:1780:811
alemanes_inicio=$(grep '^Prueba: lista todos_los_alemanes vivos ' "$tmp/out0" | awk '{print $5}')
[[ -n "$alemanes_inicio" ]] || falla "the mission lists no Germans at its start"
arena=$(grep '^Prueba: suelo EXTERIOR:1780:811 flags ' "$tmp/out0" | awk '{print $5}')
[[ "$arena" =~ ^[0-9A-F]{8}$ ]] && (( (16#$arena & 0x100) != 0 )) || falla "the bank's sand is no soft ground: flags $arena"

for vez in 1 2; do
    prepara_copia_demo
    ordenes
    corre "$vez" -Warp DEMO -Prueba "$ticks" -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSigue "$seguidos"
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep '^Prueba: sigue ' "$tmp/out$vez"; linea "$vez" "$ticks"; } >"$tmp/cuerpos$vez.txt"
done
cmp -s "$tmp/cuerpos1.txt" "$tmp/cuerpos2.txt" ||
    falla "two runs differ: $(diff "$tmp/cuerpos1.txt" "$tmp/cuerpos2.txt" | head -5)"
compara_texto "$tmp/cuerpos1.txt" "$referencias/cuerpos_recorrido.txt" "the run"

# "<x> <y> <z> <state>" of a bicho at a tick.
en() { grep "^Prueba: sigue $2 $1 " "$tmp/cuerpos1.txt" | awk '{print $5, $6, $7, $11}'; }
# Whether the awk condition holds at some tick, with the fields of two bichos: x, y, z, f (state)
# of the first and u, v, w of the second.
alguna() {
    paste <(grep "^Prueba: sigue [0-9]* $1 " "$tmp/cuerpos1.txt") <(grep "^Prueba: sigue [0-9]* $2 " "$tmp/cuerpos1.txt") |
        awk '{x = $5; y = $6; z = $7; f = $11; u = $16; v = $17; w = $18; if ('"$3"') h = 1} END {exit !h}'
}
final() { en "$1" "$ticks"; }
cumple() { final "$1" | awk '{x = $1; y = $2; z = $3; f = $4; exit !('"$2"')}'; }

# 1. The body: carried (it goes where the commando goes while he is carrying, state 27), then in
# the river's water east of the bridge, and the sentry is dead.
alguna COMANDO CentinelaPuente 'f == 27 && x == u && y == v && x > 1700' ||
    falla "the commando never carried the sentry's body: $(final CentinelaPuente)"
cumple CentinelaPuente 'x > 1950 && y > 900 && z < -40' || falla "the body is not in the river: $(final CentinelaPuente)"
alemanes_fin=$(grep '^Prueba: lista todos_los_alemanes vivos ' "$tmp/out1" | tail -1 | awk '{print $5}')
[[ "$alemanes_fin" == $((alemanes_inicio - 1)) ]] ||
    falla "the Germans alive went from $alemanes_inicio to $alemanes_fin, not one fewer"

# 2. The thief: on the sand of the bank (below the grass, at 0) all the while he is buried, and up
# on the grass at the end.
for t in 400 550 690; do
    en RATERO "$t" | awk '{exit !($1 == 1780 && $2 == 811 && $3 < -5)}' ||
        falla "the thief is not in the sand at tick $t: $(en RATERO "$t")"
done
cumple RATERO 'z == 0 && y < 750' || falla "the thief did not come up onto the grass: $(final RATERO)"

# 3. The box: carried with the commando (state 27 after the body was thrown), put down away from
# where it stood.
alguna COMANDO CajaMunicion 'f == 27 && x == u && y == v' || falla "the commando never carried the box: $(final CajaMunicion)"
cumple CajaMunicion 'x < 1800' || falla "the box was not carried away: $(final CajaMunicion)"
cumple COMANDO 'f == 1' || falla "the commando still carries something at the end: $(final COMANDO)"

sin_sanitizer
echo "1 passed, 0 failed"
