#!/usr/bin/env bash
# Two instances of the whole program, headless, on the demo data, meet on 127.0.0.1: one started
# with "-playername Ana -host", the other with "-playername Berta -ip 127.0.0.1", each with the
# developer run "-PruebaRed". The client finds the host's session and joins it; both print the same
# table of players with their colours; the client leaves first and the host's table drops it.
# Two rounds print the same lines. Then a host alone, in the demo mission ("-Warp DEMO"), with a
# recording that opens the chat input (Shift+Enter), types "hola" and sends it with Enter, then
# opens it again and types "ok": the frame of tick 60 shows the sent line over the mission, the
# prompt and the typed text, equal to the stored reference (referencias/red_chat.bmp.gz) and the
# same in two runs. Nothing comes from the sanitizers. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_red.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
referencias="$(realpath "$3")"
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

# The chat over the running mission.
tecla() { printf 'KYDN %s 0 %s\r\nKYUP %s 0 %s\r\n' "$1" "$2" "$1" "$2"; }
escribe() { for ((i = 0; i < ${#1}; ++i)); do printf 'CHAR %d 0 0\r\n' "'${1:i:1}"; done; }
# Shift is held through the held keys' bits of the WAIT lines (bit 6, its entry of the table);
# Enter pressed meanwhile is the chat command.
abre_chat() { printf 'WAIT 2 64\r\nKYDN 13 0 1\r\nKYUP 13 0 1\r\nWAIT 2 0\r\n'; }
graba_chat() {
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 20 0\r\n'
    abre_chat
    escribe hola
    tecla 13 0
    printf 'WAIT 5 0\r\n'
    abre_chat
    escribe ok
    printf 'WAIT 2000 0\r\n'
}
for vez in 1 2; do
    prepara_copia_demo
    graba_chat >"$instalacion/OUTPUT/CHAT.ROL"
    XDG_RUNTIME_DIR="$tmp/run_anfitrion1" corre chat$vez -Warp DEMO -Rolling CHAT.ROL -Prueba 60 \
        -playername Ana -host -PruebaRed 1000
    [[ -n "$(checksum chat$vez 60)" ]] || falla "run chat$vez did not reach tick 60: $(tail -5 "$tmp/outchat$vez")"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/chat$vez.bmp" || falla "run chat$vez took no frame of tick 60"
done
cmp -s "$tmp/chat1.bmp" "$tmp/chat2.bmp" || falla "the frames of the chat differ between two runs"
compara_marco "$tmp/chat1.bmp" "$referencias/red_chat.bmp.gz" "the frame of the chat"

sin_sanitizer
echo "PASS"
