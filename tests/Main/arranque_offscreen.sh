#!/usr/bin/env bash
# The whole program on its SDL backend with a real window and renderer but no display: SDL's
# offscreen video driver. It runs its loop for a moment; SIGTERM ends it through the window's
# close path with exit code 0 and nothing from the sanitizers on standard error. When this SDL
# has no offscreen driver the test is skipped (exit code 77).
#   arranque_offscreen.sh <brandolar2> <install folder>
#
# SDL's own software renderer and the driver's own window framebuffer are asked for, so that no
# OpenGL stack is loaded: the offscreen driver's EGL path loads Mesa, whose allocations outlive
# its unloading and would be reported as leaks of this program.
set -u
juego="$(realpath "$1")"
instalacion="$(realpath "$2")/"

tmp="$(mktemp -d)"
pid=""
limpia() {
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null; fi
    rm -rf "$tmp"
}
trap limpia EXIT
falla() {
    echo "FAIL: $*"
    [[ -s "$tmp/err" ]] && { echo "--- standard error"; cat "$tmp/err"; }
    exit 1
}

mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run"
export BRDL_CONFIG="$tmp/ajustes.cfg"
printf 'DirIns=%s\nDirCd=%s\n' "$instalacion" "$instalacion" >"$BRDL_CONFIG"
unset BRDL_HEADLESS DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
cd "$tmp"

"$juego" 2>"$tmp/err" &
pid=$!

# The instance holds the lock once its process id is written into the lock file: start-up has
# got that far. Then it runs for a second and a half.
for _ in $(seq 200); do
    [[ "$(cat "$tmp/run/"*.lock 2>/dev/null)" == "$pid" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
sleep 1.5

if grep -q "no display could be opened" "$tmp/err"; then
    echo "SKIP: this SDL has no offscreen video driver"
    exit 77
fi
kill -0 "$pid" 2>/dev/null || falla "the program ended on its own"

kill -TERM "$pid"
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null && falla "the program still runs 10 s after SIGTERM"
wait "$pid"
codigo=$?
pid=""
[[ $codigo -eq 0 ]] || falla "the program exited with $codigo after SIGTERM"
if grep -qE "Sanitizer|runtime error:" "$tmp/err"; then falla "sanitizer output on standard error"; fi
echo "1 passed, 0 failed"
