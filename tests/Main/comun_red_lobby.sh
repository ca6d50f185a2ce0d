# The helpers of the runs where two instances meet through the multiplayer windows and play the
# demo's mission for two (DEMO_RED), each driven by a recording of its own ("-Warp DEMO -Rolling
# LOBBY.ROL -PruebaRedLobby 2 -VolcadoRed 1"). Sourced after comun_arranque.sh and prepara_arranque,
# from the run's scratch folder.
# The recordings: the demo mission left for the front end through the in-game menu, the opening
# videos passed, the fresh multiplayer profile taken and 127.0.0.1 connected to, as the multiplayer
# windows' run does (arranque_red_ventanas.sh). Then:
# - the host goes on to the network missions, picks the second one, the mission for two, hosts it and
#   takes the commando's face in the character-choice lobby; its recording holds there until the
#   client has joined and taken a character; what follows is the run's own (a function writing the
#   rest of the recording): most runs press start, and at the network briefing the host's Escape
#   asks to end it for both (empieza_y_briefing);
# - the client, in the session list, picks the first session found and presses join, a few times
#   (a session search answers at the next refresh, however many frames that takes); in the lobby it
#   takes the spy's face and plays on without input.
# In the game a playback goes on a frame only once a turn has run ("-PruebaRedLobby"), so the
# recordings' waits are turns whatever the load.

puerto=$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export BRDL_RED_PUERTO=$puerto

clic() { printf 'MMOV %s %s 0\r\nWAIT 2 0\r\nBOT1 %s %s 0\r\nB1RE %s %s 0\r\n' "$1" "$2" "$1" "$2" "$1" "$2"; }
tecla() { printf 'KYDN %s 0 0\r\nKYUP %s 0 0\r\n' "$1" "$1"; }
espera() { printf 'WAIT %s 0\r\n' "$1"; }
escribe() {
    local texto=$1 i
    for ((i = 0; i < ${#texto}; ++i)); do printf 'CHAR %d 0 0\r\n' "'${texto:i:1}"; done
}

# From the demo mission to the session list, connected to 127.0.0.1.
hasta_sesiones() {
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
    printf 'WAIT 10 0\r\nKYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 10 0\r\n'
    clic 320 134
    espera 10
    for _ in 1 2 3; do tecla 32; espera 5; done
    espera 10
    clic 318 248
    espera 20
    clic 300 113
    espera 2
    tecla 13
    espera 20
    clic 300 157
    espera 5
    tecla 8
    escribe 127.0.0.1
    espera 5
    tecla 13
    espera 20
}

# The host's recording into the copy $1, up to its character taken in the lobby; then the function
# $2.
graba_anfitrion() {
    {
        hasta_sesiones
        escribe C
        espera 20
        clic 100 117
        espera 2
        tecla 40
        espera 2
        tecla 13
        espera 20
        clic 49 137
        espera 20
        "$2"
    } >"$1/OUTPUT/LOBBY.ROL"
}

# The host's start in the lobby, and its Escape at the network briefing.
empieza_y_briefing() {
    clic 284 448
    espera 60
    tecla 27
}

# The client's recording into the copy $1, playing on for $2 frames after taking its character. In
# the lobby the join attempts' points fall on no control of a client.
graba_cliente() {
    {
        hasta_sesiones
        for _ in 1 2 3 4 5 6; do
            espera 40
            clic 400 117
            espera 5
            clic 316 459
        done
        espera 20
        clic 126 137
        espera "$2"
    } >"$1/OUTPUT/LOBBY.ROL"
}

# Fresh copies of the demo for both peers (a host, c client), each with its own settings and runtime
# folder, and their recordings: the host's after the briefing is the function $1, the client plays
# on for $2 frames.
copias_lobby() {
    for q in a c; do
        prepara_copia_demo
        rm -rf "$tmp/juego_$q"
        mv "$tmp/juego" "$tmp/juego_$q"
        printf 'DirIns=%s/\nDirCd=%s/\n' "$tmp/juego_$q" "$tmp/juego_$q" >"$tmp/ajustes_$q"
        mkdir -p -m 700 "$tmp/run_$q"
    done
    graba_anfitrion "$tmp/juego_a" "$1"
    graba_cliente "$tmp/juego_c" "$2"
}

# One peer in the background: its name (a or c), the run's name, then options of its own.
par_lobby() {
    local q=$1 nombre=$2
    shift 2
    BRDL_CONFIG="$tmp/ajustes_$q" XDG_RUNTIME_DIR="$tmp/run_$q" timeout 300 "$juego" -Headless -NoLimitedFps \
        -Warp DEMO -Rolling LOBBY.ROL -PruebaRedLobby 2 -VolcadoRed 1 "$@" \
        >"$tmp/out_$nombre$q" 2>"$tmp/err_$nombre$q" &
    ultimo=$!
    procesos+=("$ultimo")
}

# A whole game named $1, the host with the options that follow; both dumps kept as
# volcado_<name>a.txt and volcado_<name>c.txt.
partida_lobby() {
    local nombre=$1
    shift
    par_lobby a "$nombre" "$@"
    local anfitrion=$ultimo
    sleep 2
    par_lobby c "$nombre"
    local cliente=$ultimo
    wait "$anfitrion" || falla "$nombre: the host ended with $?"
    wait "$cliente" || falla "$nombre: the client ended with $?"
    cp "$tmp/juego_a/OUTPUT/INFDBR_S.TXT" "$tmp/volcado_${nombre}a.txt" || falla "$nombre: no host dump"
    cp "$tmp/juego_c/OUTPUT/INFDBR.TXT" "$tmp/volcado_${nombre}c.txt" || falla "$nombre: no client dump"
}

lineas() { grep -a "$2" "$1" | tr -d '\r'; }

# The world's check words from the first turn that moved it (the briefing holds it), turn numbers
# left out.
tras_briefing() { lineas "$1" '^CRC' | awk 'NR == 1 { quieto = $3 " " $4 } $3 " " $4 != quieto { sigue = 1 } sigue { print $3, $4 }'; }
