#!/usr/bin/env bash
# The whole program in a window on a plain X server with no window manager (Xvfb), as a newcomer's
# bare desktop may be: Alt+Enter makes the window cover the whole display with the picture whole
# down to its last rows, and a second Alt+Enter gives back the 640 x 480 window, whole too. SIGTERM
# then ends it with exit code 0 and nothing from the sanitizers. Skipped (exit code 77) when Xvfb,
# xdotool or xwd is missing.
#   arranque_x11.sh <brandolar2> <install folder>
#
# SDL's own software renderer and the window's own framebuffer are asked for, so that no GL driver
# is loaded (it is unloaded before the leak check, and what it holds would read as a leak).
set -u
for programa in Xvfb xdotool xwd xwininfo; do
    command -v "$programa" >/dev/null || { echo "SKIP: no $programa"; exit 77; }
done
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
escribe_ajustes "$(realpath "$2")"
cd "$tmp"

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$tmp/pantalla" 2>"$tmp/xvfb.log" &
servidor=$!
procesos+=("$servidor")
for _ in $(seq 200); do [[ -s "$tmp/pantalla" ]] && break; sleep 0.05; done
[[ -s "$tmp/pantalla" ]] || falla "Xvfb did not start"
unset BRDL_HEADLESS WAYLAND_DISPLAY
export DISPLAY=":$(head -n1 "$tmp/pantalla")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

arranca err1 >"$tmp/out1"
primero=$ultimo
espera_cerrojo "$primero" || falla "the program never took the lock"
ventana=""
for _ in $(seq 200); do
    ventana=$(xdotool search --name "Brandolar" 2>/dev/null | head -n1)
    [[ -n "$ventana" ]] && break
    sleep 0.05
done
[[ -n "$ventana" ]] || falla "no window"

# The window's size as the X server has it.
tamano() { xwininfo -id "$ventana" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
espera_tamano() {
    for _ in $(seq 200); do [[ "$(tamano)" == "$1" ]] && return 0; sleep 0.05; done
    falla "$2: the window is $(tamano), not $1"
}
# Fails when the last 32 rows of the window's picture are all black: the bytes of those rows in an
# xwd capture (a header, a colour table of 12-byte entries, then the rows).
ultimas_filas() {
    sleep 0.5
    xwd -silent -id "$ventana" >"$tmp/captura.xwd" || falla "$1: no capture"
    local cabecera
    cabecera=($(head -c 100 "$tmp/captura.xwd" | od -An -v -tu4 --endian=big))
    local alto=${cabecera[5]} por_fila=${cabecera[12]} colores=${cabecera[19]}
    local inicio=$(( cabecera[0] + colores * 12 + (alto - 32) * por_fila ))
    local encendidos
    encendidos=$(tail -c +$((inicio + 1)) "$tmp/captura.xwd" | head -c $((32 * por_fila)) | od -An -v -tu1 |
        tr -s ' ' '\n' | grep -c '^[1-9]')
    [[ $encendidos -gt 0 ]] || falla "$1: the last 32 rows are black"
}

espera_tamano 640x480 "at start"
ultimas_filas "at start"
xdotool key --window "$ventana" alt+Return
espera_tamano 1024x768 "after Alt+Enter"
ultimas_filas "after Alt+Enter"
xdotool key --window "$ventana" alt+Return
espera_tamano 640x480 "after a second Alt+Enter"
ultimas_filas "after a second Alt+Enter"

termina "$primero" "the program"
kill -TERM "$servidor" && wait "$servidor" 2>/dev/null
sin_sanitizer
echo "1 passed, 0 failed"
