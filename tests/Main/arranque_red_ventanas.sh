#!/usr/bin/env bash
# The multiplayer windows in the whole program, headless, driven by a recorded input (640 x 480):
# "-Warp DEMO -Rolling VENTANAS.ROL -PruebaRedLobby 1", the network search and the session kept on
# 127.0.0.1 at a port of this run's own. The recording opens the in-game menu with Escape and presses
# its exit button; three presses of Space pass the front end's opening videos; a click on the main
# menu's "Multijugador" shows the multiplayer profiles, Enter takes the fresh profile and the
# connection window comes: a click on the Internet provider opens the address line, Backspace and
# "127.0.0.1" fill it, and Enter connects; the session list comes, empty; C goes on to the network
# missions, where a click on the demo mission and Enter host a session of it; the character-choice
# lobby comes with the host alone, and a click on the commando's face takes him.
# Frames taken with the screenshot key: 1 the connection window with the address, before
# connecting; 2 the empty session list; 3 the network missions; 4 the lobby, the commando taken.
# Checked: the frames equal the stored reference pictures (referencias/red_ventanas_*.bmp.gz),
# two runs print the same lines and draw the same frames, and nothing comes from the sanitizers.
# BRDL_REGENERA_REFERENCIAS=1 writes the references instead of comparing: look at them first.
#   arranque_red_ventanas.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
puerto=$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export BRDL_RED_PUERTO=$puerto

nombres=(conexion sesiones misiones lobby)

clic() { printf 'MMOV %s %s 0\r\nWAIT 2 0\r\nBOT1 %s %s 0\r\nB1RE %s %s 0\r\n' "$1" "$2" "$1" "$2" "$1" "$2"; }
enter() { printf 'KYDN 13 0 0\r\nKYUP 13 0 0\r\n'; }
espera() { printf 'WAIT %s 0\r\n' "$1"; }
escribe() {
    local texto=$1 i
    for ((i = 0; i < ${#texto}; ++i)); do printf 'CHAR %d 0 0\r\n' "'${texto:i:1}"; done
}

prepara() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 10 0\r\nKYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 10 0\r\n'
        clic 320 134
        espera 10
        for _ in 1 2 3; do printf 'KYDN 32 0 0\r\nKYUP 32 0 0\r\nWAIT 5 0\r\n'; done
        espera 10
        clic 318 248
        espera 20
        clic 300 113
        espera 2
        enter
        espera 20
        clic 300 157
        espera 5
        printf 'KYDN 8 0 0\r\nKYUP 8 0 0\r\n'
        escribe 127.0.0.1
        espera 5
        foto
        espera 3
        enter
        espera 20
        foto
        espera 3
        escribe C
        espera 20
        foto
        espera 3
        clic 100 117
        espera 2
        enter
        espera 20
        clic 49 137
        espera 20
        foto
        espera 10
    } >"$instalacion/OUTPUT/VENTANAS.ROL"
}

for vez in 1 2; do
    prepara
    corre ventanas$vez -Warp DEMO -Rolling VENTANAS.ROL -PruebaRedLobby 1
    for n in 1 2 3 4; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/ventanas${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
done
for f in out err; do
    cmp -s "$tmp/${f}ventanas1" "$tmp/${f}ventanas2" ||
        falla "two runs printed differently: $(diff "$tmp/${f}ventanas1" "$tmp/${f}ventanas2" | head -5)"
done
for n in 1 2 3 4; do
    cmp -s "$tmp/ventanas${n}_1.bmp" "$tmp/ventanas${n}_2.bmp" || falla "two runs drew frame $n differently"
done
for a in 1 2 3; do
    cmp -s "$tmp/ventanas${a}_1.bmp" "$tmp/ventanas$((a + 1))_1.bmp" && falla "frame $a is frame $((a + 1))"
done
for n in 1 2 3 4; do
    compara_marco "$tmp/ventanas${n}_1.bmp" "$referencias/red_ventanas_${nombres[n - 1]}.bmp.gz" "the ${nombres[n - 1]} frame"
done
echo "multiplayer windows: the connection with its address, the empty session list, the network missions, the lobby"
sin_sanitizer
echo PASS
