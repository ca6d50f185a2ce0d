#!/usr/bin/env bash
# The whole program on its SDL backend with a real window and renderer but no display: SDL's
# offscreen video driver. It runs its loop for a moment; SIGTERM ends it through the window's
# close path with exit code 0 and nothing from the sanitizers on standard error. When this SDL
# has no offscreen driver the test is skipped (exit code 77).
#
# On a machine with no sound device (no sound server, no card) the sound probe tries no driver:
# the program's one line about it is all that standard error says of sound, nothing from ALSA or
# SDL. A machine that has a device plays on SDL's dummy output instead, and that check is left out.
#   arranque_offscreen.sh <brandolar2> <install folder>
#
# SDL's own software renderer and the driver's own window framebuffer are asked for, so that no
# OpenGL stack is loaded: the offscreen driver's EGL path loads Mesa, whose allocations outlive
# its unloading and would be reported as leaks of this program.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
escribe_ajustes "$(realpath "$2")"
unset BRDL_HEADLESS DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
unset SDL_AUDIODRIVER PULSE_SERVER PULSE_RUNTIME_PATH PIPEWIRE_RUNTIME_DIR PIPEWIRE_REMOTE AUDIODEVICE
sin_sonido=1
if compgen -G "/dev/snd/pcmC*p" >/dev/null || [[ -e /dev/dsp || -e /run/pulse/native || -d /tmp/sndio ]]; then
    sin_sonido=0
    export SDL_AUDIODRIVER=dummy
fi
cd "$tmp"

# Start-up has got as far as the lock (or ended); then it runs for a second and a half.
arranca err
pid=$ultimo
espera_cerrojo "$pid" || true
sleep 1.5

if grep -q "no display could be opened" "$tmp/err"; then
    echo "SKIP: this SDL has no offscreen video driver"
    exit 77
fi
kill -0 "$pid" 2>/dev/null || falla "the program ended on its own"

termina "$pid" "the program"
sin_sanitizer
if [[ $sin_sonido -eq 1 ]]; then
    grep -q "ALSA\|SDL" "$tmp/err" && falla "the sound probe let ALSA or SDL speak"
    [[ $(grep -c "no sound device could be opened; the game runs silent" "$tmp/err") -eq 1 ]] ||
        falla "no one line about the missing sound device"
fi
echo "1 passed, 0 failed"
