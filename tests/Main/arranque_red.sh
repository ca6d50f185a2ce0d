#!/usr/bin/env bash
# Two instances of the whole program, headless, on the demo data, meet on 127.0.0.1: one started
# with "-playername Ana -host", the other with "-playername Berta -ip 127.0.0.1", each with the
# developer run "-PruebaRed". The client finds the host's session and joins it; both print the same
# table of players with their colours; the client leaves first and the host's table drops it.
# Two rounds print the same lines, and nothing comes from the sanitizers.
#   arranque_red.sh <brandolar2> <demo data folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
copia_demo "$2"
escribe_ajustes "$instalacion"
cd "$tmp" || falla "no folder $tmp"

# A port of this machine that nobody listens on now, for the searches.
puerto=$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export BRDL_RED_PUERTO=$puerto BRDL_RED_BUSQUEDA=127.0.0.1 BRDL_RED_ESCUCHA=127.0.0.1

# One instance: its own runtime folder (each holds its own instance lock) and settings.
instancia() {
    local nombre=$1
    shift
    mkdir -p -m 700 "$tmp/run_$nombre"
    XDG_RUNTIME_DIR="$tmp/run_$nombre" timeout 120 "$juego" -Headless "$@" >"$tmp/out_$nombre" 2>"$tmp/err_$nombre" &
    ultimo=$!
    procesos+=("$ultimo")
}

ronda() {
    local r=$1
    instancia "anfitrion$r" -playername Ana -host -PruebaRed 500
    local anfitrion=$ultimo
    sleep 1
    instancia "cliente$r" -playername Berta -ip 127.0.0.1 -PruebaRed 200
    local cliente=$ultimo
    wait "$cliente" || falla "round $r: the client ended with $?"
    wait "$anfitrion" || falla "round $r: the host ended with $?"
    grep '^Red:' "$tmp/out_anfitrion$r" >"$tmp/anfitrion$r.txt"
    grep '^Red:' "$tmp/out_cliente$r" >"$tmp/cliente$r.txt"
}

ronda 1
printf 'Red: jugadores 1 Ana 0\nRed: jugadores 1 Ana 0 2 Berta 1\nRed: jugadores 1 Ana 0\nRed: fin\n' >"$tmp/esperado_anfitrion.txt"
printf 'Red: jugadores 1 Ana 0 2 Berta 1\nRed: fin\n' >"$tmp/esperado_cliente.txt"
cmp -s "$tmp/esperado_anfitrion.txt" "$tmp/anfitrion1.txt" ||
    falla "the host printed: $(cat "$tmp/anfitrion1.txt")"
cmp -s "$tmp/esperado_cliente.txt" "$tmp/cliente1.txt" || falla "the client printed: $(cat "$tmp/cliente1.txt")"

ronda 2
cmp -s "$tmp/anfitrion1.txt" "$tmp/anfitrion2.txt" || falla "the host's second round printed other lines"
cmp -s "$tmp/cliente1.txt" "$tmp/cliente2.txt" || falla "the client's second round printed other lines"
sin_sanitizer
echo "PASS"
