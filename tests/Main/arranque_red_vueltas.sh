#!/usr/bin/env bash
# Two instances of the whole program, headless, on copies of the demo data, play the demo mission
# in lockstep over 127.0.0.1: the host started with "-playername Ana -host", the client with
# "-playername Berta -ip 127.0.0.1", both with the developer run's game ("-PruebaRedJuego 2"), the
# turn dump and the world check ("-VolcadoRed"). Checked:
# - 3,000 turns with the orders of the host's order file (the spy walks): every turn's check words
#   are equal in both dumps (scripts/compara_volcados_red.py), the orders run at one turn on both
#   and are written alike as text in both dumps, and a second pair plays the same turns with the
#   same words;
# - 400 turns with the commando throwing a grenade and his Molotov cocktail (a burst, a fire that
#   burns out): every turn's check words are equal in both dumps;
# - the game the host saved at turn 1,500, loaded by a fresh pair ("-PruebaRedCarga"), ends on the
#   check words of the unbroken run at turn 3,000;
# - a pause, a save, a load and a restart asked by the host act at one turn on both peers, and a
#   creature the client alone moves ("DESVIA") is reported as a desynchronisation by both, and the
#   compare names it;
# - the demo mission won under the host's orders ends at one turn on both peers, and both pass on to
#   the score window with the same score;
# - killing one process shows "COLO" on the other, which then leaves the game.
# Nothing comes from the sanitizers.
#   arranque_red_vueltas.sh <brandolar2> <demo data folder> <scripts folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
compara="$(realpath "$3")/compara_volcados_red.py"
cd "$tmp" || falla "no folder $tmp"

puerto=$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export BRDL_RED_PUERTO=$puerto BRDL_RED_BUSQUEDA=127.0.0.1 BRDL_RED_ESCUCHA=127.0.0.1

# A fresh copy of the demo for each peer (its own OUTPUT, settings and runtime folder).
copias() {
    for q in a c; do
        prepara_copia_demo
        rm -rf "$tmp/juego_$q"
        mv "$tmp/juego" "$tmp/juego_$q"
        printf 'DirIns=%s/\nDirCd=%s/\n' "$tmp/juego_$q" "$tmp/juego_$q" >"$tmp/ajustes_$q"
        mkdir -p -m 700 "$tmp/run_$q"
    done
}

# One peer in the background: its name (a or c), the run's name, then its options.
par() {
    local q=$1 nombre=$2
    shift 2
    BRDL_CONFIG="$tmp/ajustes_$q" XDG_RUNTIME_DIR="$tmp/run_$q" timeout 600 "$juego" -Headless -NoLimitedFps \
        -PruebaRed 100000000 -PruebaRedJuego 2 -VolcadoRed 1 "$@" >"$tmp/out_$nombre$q" 2>"$tmp/err_$nombre$q" &
    ultimo=$!
    procesos+=("$ultimo")
}

# A whole game: the run's name, the turns, the host's options and the client's (one word each).
partida() {
    local nombre=$1 vueltas=$2 opciones_a=$3 opciones_c=$4
    # shellcheck disable=SC2086
    par a "$nombre" -playername Ana -host -PruebaRedVueltas "$vueltas" $opciones_a
    local anfitrion=$ultimo
    sleep 1
    # shellcheck disable=SC2086
    par c "$nombre" -playername Berta -ip 127.0.0.1 -PruebaRedVueltas "$vueltas" $opciones_c
    local cliente=$ultimo
    wait "$cliente" || falla "$nombre: the client ended with $?"
    wait "$anfitrion" || falla "$nombre: the host ended with $?"
    cp "$tmp/juego_a/OUTPUT/INFDBR_S.TXT" "$tmp/volcado_${nombre}a.txt" || falla "$nombre: no host dump"
    cp "$tmp/juego_c/OUTPUT/INFDBR.TXT" "$tmp/volcado_${nombre}c.txt" || falla "$nombre: no client dump"
}

# The check words of a game's turn $2 (as the dumps number it) from either peer's dump (the
# first peer to end leaves the other a few turns short), and the cushion it ran with.
palabras() { cat "$tmp/volcado_$1a.txt" "$tmp/volcado_$1c.txt" | grep -a "^CRC $2 " | head -1 | cut -d' ' -f3-4 | tr -d '\r'; }
colchon() { grep -a -m1 '^CRC ' "$1" | cut -d' ' -f2; }
lineas() { grep -a "$2" "$1" | tr -d '\r'; }

# The unbroken game: 3,000 turns, the spy walking under the host's orders, a save at turn 1,500.
copias
printf '80 ORDEN ESPIA V_VETE_A_PUNTO 1280 900\r\n140 ORDEN ESPIA V_VETE_A_PUNTO 1140 760\r\n' \
    >"$tmp/juego_a/OUTPUT/ORDENES.TXT"
partida uno 3000 "-PruebaOrdenes OUTPUT\\ORDENES.TXT -PruebaRedPide 1500:GRABA" ""
acuerdo=$(python3 "$compara" "$tmp/volcado_unoa.txt" "$tmp/volcado_unoc.txt") || falla "the peers differ: $acuerdo"
vistas=$(echo "$acuerdo" | sed -n 's/^the \([0-9]*\) turns.*/\1/p')
[[ ${vistas:-0} -ge 2990 ]] || falla "only ${vistas:-0} turns in both dumps"
ordenes_a=$(grep -a -B1 '^ORDENES [0-9]* [1-9]' "$tmp/volcado_unoa.txt" | grep -a '^VUELTA' | tr -d '\r')
ordenes_c=$(grep -a -B1 '^ORDENES [0-9]* [1-9]' "$tmp/volcado_unoc.txt" | grep -a '^VUELTA' | tr -d '\r')
[[ $(echo "$ordenes_a" | grep -c VUELTA) -eq 2 ]] || falla "the host's two orders ran in turns: $ordenes_a"
[[ "$ordenes_a" == "$ordenes_c" ]] || falla "the orders ran in turns $ordenes_a on the host, $ordenes_c on the client"
# Each order is written as text: the spy's two walks, alike in both dumps.
texto_a=$(lineas "$tmp/volcado_unoa.txt" '^ORDEN ')
[[ $(echo "$texto_a" | grep -c '^ORDEN [0-9]* ESPIA V_VETE_A_PUNTO correr 0 jugador [0-9]* : ') -eq 2 ]] ||
    falla "the dump does not tell the spy's two orders: $texto_a"
[[ "$texto_a" == "$(lineas "$tmp/volcado_unoc.txt" '^ORDEN ')" ]] || falla "the orders' text differs between the dumps"
c=$(colchon "$tmp/volcado_unoa.txt")
final=$(palabras uno $((c + 2999)))
[[ -n "$final" ]] || falla "no check words of turn 3000"
grabada=$(lineas "$tmp/volcado_unoa.txt" '^MENSAJE [0-9]* SALVAR_PARTIDA' | cut -d' ' -f2)
[[ -n "$grabada" ]] || falla "the game was not saved"
[[ "$(lineas "$tmp/volcado_unoc.txt" '^MENSAJE [0-9]* SALVAR_PARTIDA' | cut -d' ' -f2)" == "$grabada" ]] ||
    falla "the save was not at turn $grabada on the client"
cp "$tmp/juego_a/OUTPUT/"QSR*.SAV "$tmp/" || falla "no network quick save"

# A second pair plays the same game alike.
ls "$tmp"/QSR*.SAV >/dev/null
copias
printf '80 ORDEN ESPIA V_VETE_A_PUNTO 1280 900\r\n140 ORDEN ESPIA V_VETE_A_PUNTO 1140 760\r\n' \
    >"$tmp/juego_a/OUTPUT/ORDENES.TXT"
partida dos 3000 "-PruebaOrdenes OUTPUT\\ORDENES.TXT -PruebaRedPide 1500:GRABA" ""
cmp -s <(lineas "$tmp/volcado_unoa.txt" '^CRC' | head -2990) <(lineas "$tmp/volcado_dosa.txt" '^CRC' | head -2990) ||
    falla "the second game's check words differ from the first's"

# A short pair with explosives in play: the commando throws a grenade, which bursts on the meadow,
# and his Molotov cocktail, whose fire burns and burns out; every turn's check words agree.
copias
printf '20 ORDEN COMANDO V_LANZA_GRANADA 1290 972\r\n120 ORDEN COMANDO V_LANZA_MOLOTOV 1380 1080\r\n' \
    >"$tmp/juego_a/OUTPUT/ORDENES.TXT"
partida explosivos 400 "-PruebaOrdenes OUTPUT\\ORDENES.TXT" ""
acuerdo=$(python3 "$compara" "$tmp/volcado_explosivosa.txt" "$tmp/volcado_explosivosc.txt") ||
    falla "the peers differ with the explosives in play: $acuerdo"
vistas=$(echo "$acuerdo" | sed -n 's/^the \([0-9]*\) turns.*/\1/p')
[[ ${vistas:-0} -ge 390 ]] || falla "only ${vistas:-0} turns with the explosives in both dumps"
[[ $(grep -a -c '^ORDENES [0-9]* [1-9]' "$tmp/volcado_explosivosa.txt") -eq 2 ]] ||
    falla "the commando's two orders did not run on the host"

# A fresh pair loads the game saved at turn $grabada and plays on to turn 3,000.
copias
for q in a c; do cp "$tmp"/QSR*.SAV "$tmp/juego_$q/OUTPUT/"; done
resto=$((3000 - grabada))
partida carga "$resto" "-PruebaRedCarga 1" "-PruebaRedCarga 1"
cargada=$(palabras carga $((c + resto - 1)))
[[ "$cargada" == "$final" ]] || falla "the loaded game ends on $cargada, the unbroken one on $final"

# Pause, save, load and restart from the host, and a creature moved on the client alone.
copias
partida pedidos 600 "-PruebaRedPide 100:PAUSA,200:GRABA,300:CARGA,400:RESTART" "-PruebaRedPide 500:DESVIA:ESPIA"
for tipo in PAUSAR_JUEGO SALVAR_PARTIDA CARGAR_PARTIDA RESTART_MISION; do
    en_a=$(lineas "$tmp/volcado_pedidosa.txt" "^MENSAJE [0-9]* $tipo")
    [[ -n "$en_a" ]] || falla "no $tipo acted on the host"
    [[ "$en_a" == "$(lineas "$tmp/volcado_pedidosc.txt" "^MENSAJE [0-9]* $tipo")" ]] ||
        falla "$tipo acted at other turns on the client"
done
grep -q 'desincronizado' "$tmp/out_pedidosa" || falla "the host did not see the moved creature"
grep -q 'desincronizado' "$tmp/out_pedidosc" || falla "the client did not see the moved creature"
informe=$(python3 "$compara" "$tmp/volcado_pedidosa.txt" "$tmp/volcado_pedidosc.txt") && falla "the compare saw no difference"
echo "$informe" | grep -q '^differing object at turn .* ESPIA (' || falla "the compare did not name the spy: $informe"
desvio=$(lineas "$tmp/volcado_pedidosa.txt" '^DESINCRONIZACION' | cut -d' ' -f2)
echo "$informe" | grep -q "^first differing turn: $desvio " || falla "the compare's turn is not $desvio: $informe"

# The demo mission won under the host's orders (the commando onto the building's roof terrace, the
# spy onto the road): every peer ends at one turn with the mission-complete window, passes on to
# the score window and shows the same score.
copias
{
    printf '1 ORDEN COMANDO V_TREPA_PARED 2 1935 1750\r\n100 ORDEN ESPIA V_VETE_A_PUNTO 1530 860\r\n'
    printf '600 ORDEN COMANDO V_MUEVETE_POR_PARED 2 1932 1755 150\r\n'
    printf '800 ORDEN COMANDO V_MUEVETE_POR_PARED 3 1790 1782 200\r\n'
    printf '1100 ORDEN COMANDO V_SAL_DE_FACHADA 3 1790 1782 300\r\n'
} >"$tmp/juego_a/OUTPUT/ORDENES.TXT"
partida gana 3000 "-PruebaOrdenes OUTPUT\\ORDENES.TXT" ""
for q in a c; do
    grep -q '^Red: fin mision 3 en la vuelta [0-9]*$' "$tmp/out_gana$q" || falla "peer $q did not win: $(tail -3 "$tmp/out_gana$q")"
    grep -q '^Red: puntuacion ' "$tmp/out_gana$q" || falla "peer $q did not reach the score: $(tail -3 "$tmp/out_gana$q")"
done
[[ "$(grep '^Red: fin mision' "$tmp/out_ganaa")" == "$(grep '^Red: fin mision' "$tmp/out_ganac")" ]] ||
    falla "the peers ended at other turns: $(grep -h '^Red: fin mision' "$tmp"/out_gana?)"
[[ "$(grep '^Red: puntuacion' "$tmp/out_ganaa")" == "$(grep '^Red: puntuacion' "$tmp/out_ganac")" ]] ||
    falla "the peers' scores differ: $(grep -h '^Red: puntuacion' "$tmp"/out_gana?)"

# Killing the client: the host shows "COLO" and leaves the game.
copias
par a colo -playername Ana -host -PruebaRedVueltas 100000
anfitrion=$ultimo
sleep 1
par c colo -playername Berta -ip 127.0.0.1 -PruebaRedVueltas 100000
cliente=$ultimo
for ((i = 0; i < 60; ++i)); do
    grep -q '^Red: empieza DEMO' "$tmp/out_coloc" 2>/dev/null && break
    sleep 0.5
done
sleep 2
# The game itself, not the timeout around it.
kill -KILL "$(pgrep -P "$cliente")"
wait "$cliente" 2>/dev/null
wait "$anfitrion" || falla "the host ended with $? after the client was killed"
grep -q '^Red: COLO' "$tmp/out_coloa" || falla "the host did not show COLO: $(cat "$tmp/out_coloa")"
rm -f "$tmp/err_coloc"

sin_sanitizer
echo "OK"
