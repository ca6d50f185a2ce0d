# Shared set-up of the whole-program start-up tests; sourced by each arranque_*.sh, never run.
#
#   prepara_arranque <brandolar2>   the game in $juego; a fresh folder in $tmp, removed on exit with
#                                   every game still running; a lock folder and settings file of
#                                   this run's own, so other runs and a real game do not clash
#   arranque_demo <brandolar2> <demo data folder> <references folder>
#                                   prepara_arranque and sin_pantalla, the demo data folder in
#                                   $demo and the references folder in $referencias; then into $tmp
#   escribe_ajustes <folder>        the settings name <folder> as install and CD folder
#   copia_demo <demo data folder>   a copy of the demo data in $instalacion, for tests that change it
#   prepara_copia_demo              a fresh copy of the demo data folder $demo in $instalacion, set
#                                   up for the developer runs of the demo mission (see below)
#   corre <n> [args...]             one headless run; standard output in $tmp/out<n>, standard
#                                   error in $tmp/err<n>; it must end within $plazo seconds (600)
#                                   with exit code $salida (0)
#   linea <n> <tick>, checksum <n> <tick>
#                                   the checksum line of run <n> at that tick, and its two words
#   sin_pantalla                    the headless platform with SDL's dummy drivers
#   arranca <err file> [args...]    starts the game in the background, its standard error into
#                                   $tmp/<err file>; its process id in $ultimo
#   espera_cerrojo <pid>            waits until <pid> holds the single-instance lock; fails (1) if
#                                   it ends first or never takes it
#   termina <pid> <what>            SIGTERM must end it within 10 s with exit code 0
#   sin_sanitizer                   nothing from the sanitizers in any $tmp/err* file
#   falla <message>                 prints the message and every standard error, exits 1

prepara_arranque() {
    juego="$(realpath "$1")"
    tmp="$(mktemp -d)"
    procesos=()
    trap limpia_arranque EXIT
    mkdir -m 700 "$tmp/run"
    export XDG_RUNTIME_DIR="$tmp/run"
    export BRDL_CONFIG="$tmp/ajustes.cfg"
    # Network searches and sessions stay on this machine.
    export BRDL_RED_BUSQUEDA=127.0.0.1 BRDL_RED_ESCUCHA=127.0.0.1
}

arranque_demo() {
    prepara_arranque "$1"
    sin_pantalla
    demo="$(realpath "$2")"
    referencias="$(realpath "$3")"
    cd "$tmp" || falla "no folder $tmp"
}

limpia_arranque() {
    for p in "${procesos[@]}"; do kill -0 "$p" 2>/dev/null && kill -KILL "$p" 2>/dev/null; done
    rm -rf "$tmp"
}

falla() {
    echo "FAIL: $*"
    for f in "$tmp"/err*; do [[ -s "$f" ]] && { echo "--- $(basename "$f")"; cat "$f"; }; done
    exit 1
}

escribe_ajustes() { printf 'DirIns=%s/\nDirCd=%s/\n' "$1" "$1" >"$BRDL_CONFIG"; }

copia_demo() {
    instalacion="$tmp/juego"
    cp -r "$(realpath "$1")" "$instalacion"
}

# The copy's streamed background is loaded in the foreground (the options' CARGADINAMICA off), so
# that what a frame shows never depends on how far the loader's thread has got. The mission's
# folder is served from the second pack alone, as on an installed game: the loose copies the demo
# keeps beside the packs are removed. The game's music is off (MUSICAJUEGO): a streamed track is
# saved at the position its reader has reached, up to a buffer ahead of what is heard, so a loaded
# game's track runs ahead of the one that went on; the scenarios' ambient sounds still play.
prepara_copia_demo() {
    rm -rf "$tmp/juego"
    cp -r "$demo" "$tmp/juego"
    instalacion="$tmp/juego"
    rm -rf "$instalacion/DATA/MISIONES" "$instalacion/OUTPUT"
    mkdir "$instalacion/OUTPUT"
    escribe_ajustes "$instalacion"
    # OUTPUT starts empty, as the build writes it (runs that start the game on the demo folder
    # itself leave their options and profiles there), with an options file of its own: a
    # recording plays in the window, as the options a fresh game writes have it, the music is off,
    # and every frame is drawn (FRAMEADO_ADAPTATIVO off). With the adaptive frame skip the program
    # leaves frames undrawn when drawing seems unable to keep up with the ticks, as measured by the
    # clock: the frame of a tick may go undrawn, and its screenshot then shows a later tick; and
    # what an animator does in a tick follows whether its creature was in the last drawn frame.
    # The rest of the options keep their defaults.
    printf '[\r\n  .CARGADINAMICA 0\r\n  .ROLLING_EN_VENTANA 1\r\n  .SONIDOS [ .MUSICAJUEGO 0 ]\r\n  .DRUSK [ .FRAMEADO_ADAPTATIVO 0 ]\r\n]\r\n' \
        >"$instalacion/OUTPUT/BRDL2.CFG"
}

corre() {
    local n=$1
    shift
    timeout "${plazo:-600}" "$juego" -Headless -NoLimitedFps "$@" >"$tmp/out$n" 2>"$tmp/err$n"
    local codigo=$?
    [[ $codigo -ne 124 ]] || falla "run $n ($*) still running after ${plazo:-600} s"
    [[ $codigo -eq ${salida:-0} ]] || falla "run $n ($*) ended with $codigo, not ${salida:-0}"
}

# Compares the drawn frame $1 with its stored reference $2 (a gzipped BMP), or stores it there
# when BRDL_REGENERA_REFERENCIAS=1; $3 names the frame in the failure message.
compara_marco() {
    if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
        gzip -9 -n -c "$1" >"$2"
    else
        gzip -dc "$2" | cmp -s - "$1" || falla "$3 differs from $2"
    fi
}

# Compares the printed lines $1 with their stored reference $2, or stores them there when
# BRDL_REGENERA_REFERENCIAS=1; $3 names them in the failure message.
compara_texto() {
    if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
        cp "$1" "$2"
    else
        cmp -s "$2" "$1" || falla "$3 differs from $2: $(diff "$2" "$1" | head -5)"
    fi
}

# As compara_texto, for long lines stored gzipped ($2 names the .gz reference).
compara_texto_gz() {
    if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
        gzip -9 -n -c "$1" >"$2"
    else
        gzip -dc "$2" >"$tmp/referencia_gz.txt" || falla "no reference $2"
        cmp -s "$tmp/referencia_gz.txt" "$1" || falla "$3 differs from $2: $(diff "$tmp/referencia_gz.txt" "$1" | head -5)"
    fi
}

linea() { grep "^Prueba: tick $2 " "$tmp/out$1" | head -1; }
checksum() { linea "$1" "$2" | sed 's/.*mundo //'; }
# Whether the saved game $2, written by a game loaded from $1 (or from a save of the game $1 comes
# from), is $1 with one more saved game loaded: the same length and the same bytes but for the
# mission statistics' count of loads, one more (one byte while the count stays below 255). A
# loaded game counts its load; nothing else of it may differ.
cargada_una_vez() {
    local dif pos antes despues
    [[ "$(stat -c %s "$1")" == "$(stat -c %s "$2")" ]] || return 1
    dif=$(cmp -l "$1" "$2" 2>/dev/null)
    [[ -n "$dif" && "$(wc -l <<<"$dif")" == 1 ]] || return 1
    read -r pos antes despues <<<"$dif"
    ((8#$despues == 8#$antes + 1))
}

# The colour of a pixel (x, y from the top left) of a 24-bit frame, as six hex digits.
pixel() {
    local inicio ancho alto fila
    inicio=$(od -An -tu4 -j10 -N4 "$1" | xargs)
    read -r ancho alto < <(od -An -tu4 -j18 -N8 "$1")
    fila=$(((ancho * 3 + 3) / 4 * 4))
    od -An -tx1 -j $((inicio + (alto - 1 - $3) * fila + $2 * 3)) -N3 "$1" | tr -d ' \n'
}

# Lines of a recording: the screenshot key, and a click with Control held at (x, y).
#   foto;  clic_control <x> <y>
foto() { printf 'KYDN 44 0 0\r\nKYUP 44 0 0\r\n'; }
clic_control() { printf 'MMOV %s %s 0\r\nWAIT 2 32\r\nBOT1 %s %s 32\r\nB1RE %s %s 32\r\nWAIT 2 0\r\n' "$1" "$2" "$1" "$2" "$1" "$2"; }

# The first lines of the spy's walk to the alarm (640 x 480), to standard output: the spy, who
# stands at (265, 255) on the first screen, selected with a right click; the view scrolled west and
# north (held keys 12); a click and a double click at (407, 220), which points at the house
# north-west of the guard post, so that he runs there along the road through the post. The caller goes on with its
# own lines.
#   graba_espia_alarma
graba_espia_alarma() {
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
    printf 'WAIT 10 0\r\nMMOV 265 255 0\r\nWAIT 2 0\r\nBOT2 265 255 0\r\nB2RE 265 255 0\r\n'
    printf 'WAIT 5 0\r\nWAIT 50 12\r\nWAIT 5 0\r\n'
    printf 'MMOV 407 220 0\r\nWAIT 2 0\r\nBOT1 407 220 0\r\nB1RE 407 220 0\r\nWAIT 1 0\r\nB1DC 407 220 0\r\nB1RE 407 220 0\r\n'
}

# The first lines of the river patrol's cone runs' recording (640 x 480), to standard output: the
# view scrolled west (held key 8) and up (2) until the patrol shows, then look mode (key O); a frame
# before the click; a click with Control held on the sergeant, who stands at (x, y) on the screen
# while the squad faces the river, which shows his cone; the pointer moved off it. The caller goes
# on with its own lines.
#   graba_sargento <sergeant x> <sergeant y>
graba_sargento() {
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
    printf 'WAIT 5 0\r\nWAIT 22 8\r\nWAIT 15 2\r\nWAIT 36 0\r\nKYDN 79 0 0\r\nKYUP 79 0 0\r\nWAIT 2 0\r\n'
    printf 'MMOV 600 200 0\r\nWAIT 8 0\r\n'
    foto
    printf 'WAIT 2 0\r\n'
    clic_control "$1" "$2"
    printf 'MMOV 600 200 0\r\nWAIT 5 0\r\n'
}

# The cone runs' recording (640 x 480) into $instalacion/OUTPUT/CONO.ROL, and the commando's order
# into ORDENES.TXT: scrolled down for 19 frames (held keys of a "WAIT" line: 4 the down arrow, 32
# Control) until the bridge sentry stands clear of the bottom panels, the look button's key (O), a
# click with Control held on the sentry at (460, 347), the commando ordered at tick 45 to run up
# the road past the door guard, and a click with Control held at the witness marker's spot.
# Frames, taken with the screenshot key: 2 the view before the first click, 3 the sentry's cone, 4
# the same cone once the commando has run off, 5 the marker's witness.
#   graba_cono <mission> <marker x> <marker y>
graba_cono() {
    {
        printf '%s\r\n%s\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n' "$1" "$1"
        printf 'WAIT 5 0\r\nWAIT 19 4\r\nWAIT 3 0\r\nKYDN 79 0 0\r\nKYUP 79 0 0\r\nWAIT 2 0\r\n'
        printf 'MMOV 600 200 0\r\nWAIT 2 0\r\n'
        foto
        printf 'WAIT 2 0\r\n'
        clic_control 460 347
        printf 'MMOV 600 200 0\r\nWAIT 5 0\r\n'
        foto
        printf 'WAIT 80 0\r\n'
        foto
        printf 'WAIT 10 0\r\n'
        clic_control "$2" "$3"
        printf 'MMOV 600 200 0\r\nWAIT 30 0\r\n'
        foto
        printf 'WAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/CONO.ROL"
    printf '# The commando runs up the road towards the door guard.\r\n45 ORDEN COMANDO V_VETE_A_PUNTO 1150 500 CORRIENDO\r\n' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
}

sin_pantalla() { export BRDL_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy; }

arranca() {
    local err=$1
    shift
    "$juego" "$@" 2>"$tmp/$err" &
    ultimo=$!
    procesos+=("$ultimo")
}

# The instance holds the lock once its process id is written into the lock file.
espera_cerrojo() {
    local p=$1
    for _ in $(seq 200); do
        [[ "$(cat "$tmp/run/"*.lock 2>/dev/null)" == "$p" ]] && return 0
        kill -0 "$p" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# Waits (up to 20 s) until the process catches SIGTERM, so that a signal sent while a loaded
# machine is still loading the program does not kill it before it can end in order.
espera_manejador() {
    local p=$1 mascara
    for _ in $(seq 400); do
        mascara=$(awk '/^SigCgt:/ {print $2}' "/proc/$p/status" 2>/dev/null) || return 0
        [[ -z "$mascara" ]] && return 0
        (( (16#$mascara >> 14) & 1 )) && return 0
        sleep 0.05
    done
}

termina() {
    local p=$1
    espera_manejador "$p"
    kill -TERM "$p"
    for _ in $(seq 200); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$p" 2>/dev/null && falla "$2: still running 10 s after SIGTERM"
    wait "$p"
    local codigo=$?
    # Reaped: its process id may be reused, so the clean-up must not signal it any more.
    local quedan=()
    for q in "${procesos[@]}"; do [[ "$q" == "$p" ]] || quedan+=("$q"); done
    procesos=("${quedan[@]}")
    [[ $codigo -eq 0 ]] || falla "$2: exit code $codigo after SIGTERM"
}

sin_sanitizer() {
    if grep -qE "Sanitizer|runtime error:" "$tmp"/err*; then falla "sanitizer output on standard error"; fi
}
