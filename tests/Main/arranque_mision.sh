#!/usr/bin/env bash
# The demo mission in the whole program, headless, through its developer runs ("-Prueba"):
#  - "-Warp DEMO" reaches the mission screen (kind 1), and every demo script compiled at mission
#    load lists as the stored instruction listing (the programs are test_Juego's listing; the
#    member counts are the game's difficulty's);
#  - a recording that moves and zooms the main viewer for its first frames, played with
#    "-Rolling", runs 500 ticks to the same world checksum in two runs, and the frames drawn first
#    and after tick 500 are the stored reference pictures (the noise markers are on, as the options
#    start: the ripples around the bridge in the second are the markers of the steps of the guard
#    who crossed it);
#  - the game saved at tick 250 ("-PruebaGraba"), loaded in a fresh program ("-PruebaCarga"),
#    reaches the same world checksum at tick 500, and right after the load its world (the mission
#    logic inside it) has the checksum it was saved with;
#  - the mission logic works from the first tick: the ford is closed, the origin of the automatic
#    transfer at the building's door carries its flag, and the character lists count the commando
#    and the guards ("-PruebaSuelos" and the lists printed with the checksum);
#  - "-Warp DEMO" for 300 ticks shows, in the counts printed beside its checksum, that the running
#    game draws the placed objects, plays a positional sound and ticks the cables, twice alike.
# The mission's files are read from the second pack (their loose copies are removed). Nothing may
# come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references (gzip-compressed BMP pictures) instead of comparing: look at them before committing.
#   arranque_mision.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

# A fresh copy of the demo data for each run (prepara_copia_demo), with the recording. The
# recording's header names the demo mission and the developer switches the game starts with (switch
# 4 from the global parameters); Left, Up and numeric Add are held for its first frames.
prepara_copia() {
    prepara_copia_demo
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n0 0\r\nWAIT 8 8\r\nWAIT 6 2\r\nWAIT 4 512\r\nWAIT 582 0\r\n' \
        >"$instalacion/OUTPUT/GIRO.ROL"
}

# 1. "-Warp DEMO" reaches the mission screen. A mission that does not load leaves the program at
# the menus, never reaching tick 1: a short limit tells that soon. Its mission logic acts from the
# first tick: the ford's polygon has lost its walkable flag (1), the door threshold where the
# automatic transfer starts carries its flag for characters on foot (800000), and the character
# lists count the commando and the guards.
prepara_copia
plazo=180 corre 1 -Warp DEMO -Prueba 1 -PruebaSuelos EXTERIOR:625:1329,EXTERIOR:1835:1765 -PruebaScripts
[[ "$(linea 1 1)" == *"pantalla 1 "* ]] || falla "-Warp DEMO did not reach the mission screen: $(cat "$tmp/out1")"
sed -n 's/^Prueba: script //p' "$tmp/out1" >"$tmp/scripts.txt"
[[ -s "$tmp/scripts.txt" ]] || falla "no script listing was printed"
listado="$referencias/scripts_demo.txt"
if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    cp "$tmp/scripts.txt" "$listado"
else
    cmp -s "$listado" "$tmp/scripts.txt" || falla "the demo scripts list differently: $(diff "$listado" "$tmp/scripts.txt")"
fi
suelo() { grep "^Prueba: suelo $2 flags " "$tmp/out$1" | head -1 | sed 's/.* flags //'; }
vivos() { grep "^Prueba: lista $2 vivos " "$tmp/out$1" | head -1 | sed 's/.* vivos //'; }
vado="$(suelo 1 EXTERIOR:625:1329)"
[[ "$vado" =~ ^[0-9A-F]{8}$ ]] && (((0x$vado & 1) == 0)) || falla "the ford is not closed at tick 1: '$vado'"
puerta="$(suelo 1 EXTERIOR:1835:1765)"
[[ "$puerta" =~ ^[0-9A-F]{8}$ ]] && (((0x$puerta & 0x800000) != 0)) ||
    falla "the automatic transfer's origin lacks its flag at tick 1: '$puerta'"
[[ "$(vivos 1 escuadra)" == 4 ]] || falla "the squad list counts '$(vivos 1 escuadra)', not 4"
[[ "$(vivos 1 guardias)" =~ ^[1-4]$ ]] || falla "the guards' list counts '$(vivos 1 guardias)'"

# 2. The recording, twice, and the two frames.
prepara_copia
corre 2 -Rolling GIRO.ROL -Prueba 500 -PruebaGraba 250
[[ -n "$(checksum 2 500)" ]] || falla "run 2 did not reach tick 500: $(cat "$tmp/out2")"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/PRUEBA.SAV" || falla "the game was not saved at tick 250"
cp "$instalacion/OUTPUT/CAPTURAS/CP000001.BMP" "$tmp/inicio.bmp" || falla "no frame of the start"
cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/final.bmp" || falla "no frame of tick 500"
prepara_copia
corre 3 -Rolling GIRO.ROL -Prueba 500 -PruebaGraba 250
[[ "$(checksum 3 250)" == "$(checksum 2 250)" ]] || falla "the checksums at tick 250 differ between two runs"
[[ "$(checksum 3 500)" == "$(checksum 2 500)" ]] || falla "the checksums at tick 500 differ between two runs"
cmp -s "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/final.bmp" || falla "the frames of tick 500 differ"

for marco in inicio final; do
    compara_marco "$tmp/$marco.bmp" "$referencias/mision_$marco.bmp.gz" "the $marco frame"
done

# 3. The saved game in a fresh program: it reaches the same checksum, and as soon as it is loaded
# its world has the checksum it was saved with.
prepara_copia
cp "$tmp/PRUEBA.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba 500
[[ "$(checksum 4 500)" == "$(checksum 2 500)" ]] ||
    falla "the game loaded at tick 250 reached $(checksum 4 500) at tick 500, not $(checksum 2 500)"
prepara_copia
cp "$tmp/PRUEBA.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 5 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba 250
[[ "$(checksum 5 250)" == "$(checksum 2 250)" ]] ||
    falla "the game loaded at tick 250 has the checksum $(checksum 5 250), not $(checksum 2 250)"
[[ "$(vivos 5 escuadra)" == 4 ]] || falla "the loaded game's squad list counts '$(vivos 5 escuadra)', not 4"

# 4. What the running game reaches, from the counts a developer run prints beside each checksum
# ("Prueba: cuentas tick N objetos O dummies D sonidos S cables C resonancias R camara K"). Under
# "-Warp DEMO" for 300 ticks, twice: the same checksum and counts in both runs, and the same last
# frame, which is the stored reference (the crate and the medical kit, placed objects, drawn beside
# the bridge); in it the placed objects were drawn, the birds' positional one-shot started (its
# first delay is 120 ticks), and the clothes line ticked every tick. The recording of runs 2 and 3
# held the camera keys: the viewer manager moved the viewer with them, the same number of turns in
# both runs. No scenery dummy is shown in these runs: a dummy enters the world's draw set when its
# character leans in at a window (arranque_figura_ventana.sh), and noises of the kinds that
# resonate are made only by weapons and alarms: both are counted, for when they come.
cuentas() { grep "^Prueba: cuentas tick $2 " "$tmp/out$1" | head -1; }
cuenta() { cuentas "$1" "$2" | sed -n "s/.* $3 \([0-9]*\).*/\1/p"; }
prepara_copia
corre 7 -Warp DEMO -Prueba 300
cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/cuentas.bmp" || falla "no frame of tick 300"
prepara_copia
corre 8 -Warp DEMO -Prueba 300
[[ -n "$(checksum 7 300)" && -n "$(cuentas 7 300)" ]] || falla "run 7 did not reach tick 300: $(cat "$tmp/out7")"
[[ "$(checksum 8 300)" == "$(checksum 7 300)" ]] || falla "the checksums at tick 300 differ between two runs"
[[ "$(cuentas 8 300)" == "$(cuentas 7 300)" ]] ||
    falla "the counts at tick 300 differ between two runs: $(cuentas 7 300) / $(cuentas 8 300)"
cmp -s "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/cuentas.bmp" || falla "the frames of tick 300 differ"
[[ "$(cuenta 7 300 objetos)" -ge 2 ]] || falla "the crate and the medical kit were not drawn: $(cuentas 7 300)"
[[ "$(cuenta 7 300 sonidos)" -ge 1 ]] || falla "no positional one-shot sound started: $(cuentas 7 300)"
[[ "$(cuenta 7 300 cables)" -ge 300 ]] || falla "the clothes line did not tick every tick: $(cuentas 7 300)"
[[ "$(cuenta 2 250 camara)" -ge 1 ]] || falla "the camera keys of the recording moved no viewer: $(cuentas 2 250)"
[[ "$(cuentas 3 500)" == "$(cuentas 2 500)" ]] ||
    falla "the counts at tick 500 differ between two runs: $(cuentas 2 500) / $(cuentas 3 500)"
compara_marco "$tmp/cuentas.bmp" "$referencias/mision_cuentas.bmp.gz" "the frame of tick 300"

sin_sanitizer
echo "4 passed, 0 failed"
