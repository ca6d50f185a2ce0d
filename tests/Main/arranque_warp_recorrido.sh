#!/usr/bin/env bash
# "-Warp DEMO -Rolling FILE" in the whole program, headless: the demo mission entered as "-Warp"
# enters it (profile 0, the normal start), with the recording's input played into it:
#  - the start line names the mission and the recording; the mission screen is reached;
#  - the recording's input reaches the mission from its first tick: the camera keys it holds for
#    its first frames turn the main viewer (the counts printed with the checksum) as many times as
#    when the same recording is played alone with "-Rolling", which enters the mission it names
#    with the playback running, and "-Warp" alone turns it none (the two entries differ in their
#    difficulty: "-Rolling" plays at normal, "-Warp" at the profile's, so their worlds differ);
#  - two runs reach the same world checksum;
#  - the headless run ends by itself, exit code 0, when a short recording ends;
#  - a recording made on another mission, or one that cannot be read, is refused with its reason
#    on standard error and exit code 2, and no mission starts.
# Nothing may come from the sanitizers on standard error.
#   arranque_warp_recorrido.sh <brandolar2> <demo data folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
cd "$tmp"
ticks=60

# The recordings: the header (mission folder and file, display, developer switches, interface
# flags), then the body. GIRO holds Left, Up and numeric Add for its first frames; CORTO ends
# after 20 frames; OTRA was made on another mission.
prepara_copia() {
    prepara_copia_demo
    local cabecera='640 480\r\n0 0 0 1 0\r\n1 0\r\n'
    printf "DEMO\r\nDEMO\r\n$cabecera"'WAIT 8 8\r\nWAIT 6 2\r\nWAIT 4 512\r\nWAIT 600 0\r\n' \
        >"$instalacion/OUTPUT/GIRO.ROL"
    printf "demo\r\nDemo\r\n$cabecera"'WAIT 20 0\r\n' >"$instalacion/OUTPUT/CORTO.ROL"
    printf "OTRA\r\nOTRA\r\n$cabecera"'WAIT 600 0\r\n' >"$instalacion/OUTPUT/OTRA.ROL"
}
cuentas() { grep "^Prueba: cuentas tick $2 " "$tmp/out$1" | head -1; }
cuenta() { cuentas "$1" "$2" | sed -n "s/.* $3 \([0-9]*\).*/\1/p"; }

# 1. Twice into the mission that "-Warp" starts; once alone with "-Rolling".
for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling GIRO.ROL -Prueba $ticks
    [[ "$(linea $vez $ticks)" == *"pantalla 1 "* ]] || falla "run $vez did not reach the mission screen: $(cat "$tmp/out$vez")"
done
grep -q '^Brandolar 2: headless, .*, the mission DEMO with the recording GIRO.ROL;' "$tmp/out1" ||
    falla "the start line does not name the mission and the recording: $(head -1 "$tmp/out1")"
[[ "$(checksum 2 $ticks)" == "$(checksum 1 $ticks)" ]] || falla "two runs reach different checksums"
[[ "$(cuenta 1 $ticks camara)" -ge 1 ]] || falla "the recording's camera keys turned no viewer: $(cuentas 1 $ticks)"
prepara_copia
corre 3 -Rolling GIRO.ROL -Prueba $ticks
[[ "$(cuenta 3 $ticks camara)" == "$(cuenta 1 $ticks camara)" ]] ||
    falla "the recording turns the viewer $(cuenta 1 $ticks camara) times into -Warp's mission, $(cuenta 3 $ticks camara) alone"
prepara_copia
corre 4 -Warp DEMO -Prueba $ticks
[[ "$(cuenta 4 $ticks camara)" == 0 ]] || falla "without the recording the viewer turned: $(cuentas 4 $ticks)"

# 2. A short recording: the headless run ends by itself once it has played.
prepara_copia
corre 5 -Warp DEMO -Rolling CORTO.ROL

# 3. Refused recordings: nothing starts, the reason is said, exit code 2.
prepara_copia
salida=2 plazo=60 corre 6 -Warp DEMO -Rolling OTRA.ROL -Prueba 5
grep -q 'the recording "OTRA.ROL" named by -Rolling was made on the mission OTRA\\OTRA, not on the mission "DEMO" named by -Warp' \
    "$tmp/err6" || falla "no reason for a recording of another mission: $(cat "$tmp/err6")"
[[ -z "$(linea 6 5)" ]] || falla "a mission was played with a recording of another mission"
salida=2 plazo=60 corre 7 -Warp DEMO -Rolling NADA.ROL -Prueba 5
grep -q 'the recording "NADA.ROL" named by -Rolling cannot be read from the folder OUTPUT' "$tmp/err7" ||
    falla "no reason for a missing recording: $(cat "$tmp/err7")"
[[ -z "$(linea 7 5)" ]] || falla "a mission was played with a missing recording"

sin_sanitizer
echo "3 passed, 0 failed"
