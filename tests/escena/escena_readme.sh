#!/usr/bin/env bash
# The demo scene program run as the README gives it, with no arguments: it shows its ticks and
# ends with exit code 0, its result line on standard output and nothing from the sanitizers. When
# an X server can be started (Xvfb), it runs in a window on a plain X server with no window
# manager, as a newcomer's desktop may be; otherwise headless.
#   escena_readme.sh <escena_demo> <suppressions file>
#
# On the X server SDL's software renderer and the window's own framebuffer are asked for: the GL
# driver is unloaded before the leak check, and what it still holds could not be told from a leak
# of this program.
set -u
programa="$(realpath "$1")"
supresiones="$(realpath "$2")"
tmp="$(mktemp -d)"
xvfb=
limpia() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap limpia EXIT
falla() {
    echo "FAIL: $*"
    cat "$tmp/out" "$tmp/err" 2>/dev/null
    exit 1
}
# The leaks of system libraries are left to their owners, as in the test preset.
[[ "${LSAN_OPTIONS:-}" == *suppressions=* ]] || export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$supresiones"
unset BRDL_HEADLESS DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

donde="headless run"
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$tmp/pantalla" 2>"$tmp/xvfb" &
    xvfb=$!
    for _ in $(seq 200); do [[ -s "$tmp/pantalla" ]] && break; sleep 0.05; done
    [[ -s "$tmp/pantalla" ]] || falla "Xvfb did not start: $(cat "$tmp/xvfb")"
    export DISPLAY=":$(head -n1 "$tmp/pantalla")"
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
    donde="window"
else
    export BRDL_HEADLESS=1
fi

timeout 300 "$programa" >"$tmp/out" 2>"$tmp/err"
codigo=$?
[[ $codigo -eq 0 ]] || falla "the program ended with $codigo"
grep -q "Sanitizer\|runtime error" "$tmp/err" && falla "the sanitizers reported"
grep -q "^75 ticks in a $donde; " "$tmp/out" || falla "no result line of 75 ticks in a $donde"
echo "1 passed, 0 failed"
