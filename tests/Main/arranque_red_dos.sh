#!/usr/bin/env bash
# Two instances of the whole program, headless, on copies of the demo data, play the demo's mission
# for two (DEMO_RED, the second network mission: "-PruebaRedMision 1") in lockstep over 127.0.0.1,
# the host started with "-playername Ana -host", the client with "-playername Berta -ip
# 127.0.0.1", both with the developer run's game ("-PruebaRedJuego 2"), the turn dump and the
# world check ("-VolcadoRed"). The mission opens on its briefing, which in a network game is the
# network briefing: the turns step it on both peers and the world waits under it. Checked:
# - both peers are in the network briefing from the first turn; the host asks to leave it at its turn 60
#   ("SALIRBRIEFING"), the request goes through the host and the briefing ends at one turn on both
#   peers, a cushion or more after it was asked;
# - 600 turns in all: every turn's check words are equal in both dumps
#   (scripts/compara_volcados_red.py), the world's words do not move while the briefing holds it
#   and do after it;
# - a second pair plays the same turns with the same words.
# Nothing comes from the sanitizers.
#   arranque_red_dos.sh <brandolar2> <demo data folder> <scripts folder>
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
    BRDL_CONFIG="$tmp/ajustes_$q" XDG_RUNTIME_DIR="$tmp/run_$q" timeout 300 "$juego" -Headless -NoLimitedFps \
        -PruebaRed 100000000 -PruebaRedJuego 2 -VolcadoRed 1 -PruebaRedVueltas 600 "$@" \
        >"$tmp/out_$nombre$q" 2>"$tmp/err_$nombre$q" &
    ultimo=$!
    procesos+=("$ultimo")
}

# A whole game of the mission for two: the run's name.
partida() {
    local nombre=$1
    par a "$nombre" -playername Ana -host -PruebaRedMision 1 -PruebaRedPide 60:SALIRBRIEFING
    local anfitrion=$ultimo
    sleep 1
    par c "$nombre" -playername Berta -ip 127.0.0.1
    local cliente=$ultimo
    wait "$cliente" || falla "$nombre: the client ended with $?"
    wait "$anfitrion" || falla "$nombre: the host ended with $?"
    cp "$tmp/juego_a/OUTPUT/INFDBR_S.TXT" "$tmp/volcado_${nombre}a.txt" || falla "$nombre: no host dump"
    cp "$tmp/juego_c/OUTPUT/INFDBR.TXT" "$tmp/volcado_${nombre}c.txt" || falla "$nombre: no client dump"
}

lineas() { grep -a "$2" "$1" | tr -d '\r'; }

copias
partida uno
for q in a c; do
    grep -q '^Red: empieza DEMO_RED$' "$tmp/out_uno$q" || falla "peer $q did not start the mission for two"
done
inicio_a=$(sed -n 's/^Red: briefing empieza en la vuelta \([0-9]*\)$/\1/p' "$tmp/out_unoa")
inicio_c=$(sed -n 's/^Red: briefing empieza en la vuelta \([0-9]*\)$/\1/p' "$tmp/out_unoc")
# The peers print what they see once per frame, so a print may come a turn late; the turn the
# request acted at is the dump's.
[[ -n "$inicio_a" && -n "$inicio_c" && $inicio_a -le 1 && $inicio_c -le 1 ]] ||
    falla "the peers did not open on the network briefing at its first turn: '$inicio_a' on the host, '$inicio_c' on the client"
fin_a=$(sed -n 's/^Red: briefing termina en la vuelta \([0-9]*\)$/\1/p' "$tmp/out_unoa")
fin_c=$(sed -n 's/^Red: briefing termina en la vuelta \([0-9]*\)$/\1/p' "$tmp/out_unoc")
[[ -n "$fin_a" && -n "$fin_c" && $((fin_a - fin_c)) -le 1 && $((fin_c - fin_a)) -le 1 ]] ||
    falla "the briefing ended at turn '$fin_a' on the host, '$fin_c' on the client"
[[ $fin_a -gt 60 && $fin_c -gt 60 ]] || falla "the briefing ended at turns $fin_a and $fin_c, before it was asked to"
salida_a=$(lineas "$tmp/volcado_unoa.txt" '^MENSAJE [0-9]* SALIR_DE_BRIEFING')
[[ -n "$salida_a" ]] || falla "no SALIR_DE_BRIEFING acted on the host"
[[ "$salida_a" == "$(lineas "$tmp/volcado_unoc.txt" '^MENSAJE [0-9]* SALIR_DE_BRIEFING')" ]] ||
    falla "SALIR_DE_BRIEFING acted at other turns on the client"
acuerdo=$(python3 "$compara" "$tmp/volcado_unoa.txt" "$tmp/volcado_unoc.txt") || falla "the peers differ: $acuerdo"
vistas=$(echo "$acuerdo" | sed -n 's/^the \([0-9]*\) turns.*/\1/p')
[[ ${vistas:-0} -ge 590 ]] || falla "only ${vistas:-0} turns in both dumps"
# The world is held under the briefing and runs after it.
bajo=$(lineas "$tmp/volcado_unoa.txt" '^CRC' | head -50 | cut -d' ' -f3-4 | sort -u | wc -l)
[[ $bajo -eq 1 ]] || falla "the world moved under the briefing: $bajo different check words in 50 turns"
despues=$(lineas "$tmp/volcado_unoa.txt" '^CRC' | tail -100 | cut -d' ' -f3-4 | sort -u | wc -l)
[[ $despues -gt 1 ]] || falla "the world did not run after the briefing"

# A second pair plays the same game alike.
copias
partida dos
cmp -s <(lineas "$tmp/volcado_unoa.txt" '^CRC' | head -590) <(lineas "$tmp/volcado_dosa.txt" '^CRC' | head -590) ||
    falla "the second game's check words differ from the first's"

sin_sanitizer
echo "OK"
