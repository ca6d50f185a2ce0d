#!/usr/bin/env bash
# The demo scene in a real SDL window with no display (SDL's offscreen video driver): the program
# runs the end-to-end test's ticks, presenting every frame in its window, and its last frame must
# be the test's reference picture. Skipped (77) when this SDL has no offscreen driver.
#   escena_offscreen.sh <escena_demo> <reference BMP> [more arguments of the program]
#
# SDL's own software renderer and the driver's own window framebuffer are asked for, so that no
# OpenGL stack is loaded (its allocations outlive its unloading and would read as leaks).
set -u
programa="$(realpath "$1")"
referencia="$(realpath "$2")"
shift 2
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
unset BRDL_HEADLESS DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

"$programa" -ventana -bmp "$tmp/ultimo.bmp" "$@" >"$tmp/out" 2>"$tmp/err"
codigo=$?
cat "$tmp/out"
if [[ $codigo -eq 77 ]]; then
    exit 77
fi
if [[ $codigo -ne 0 ]]; then
    echo "FAIL: the program ended with $codigo"
    cat "$tmp/err"
    exit 1
fi
if grep -q "Sanitizer\|runtime error" "$tmp/err"; then
    echo "FAIL: the sanitizers reported"
    cat "$tmp/err"
    exit 1
fi
grep -q "in a window" "$tmp/out" || { echo "FAIL: the frames were not shown in a window"; exit 1; }
cmp -s "$tmp/ultimo.bmp" "$referencia" || { echo "FAIL: the last frame differs from $referencia"; exit 1; }
echo "1 passed, 0 failed"
