#!/usr/bin/env bash
# The demo mission won in the whole program, headless: "-Warp DEMO" from start-up with a recorded
# input (640 x 480) and recorded orders. The mission starts with the spy's scripted entrance (his
# group launches it: he crouches and creeps a few steps east, and is the player's again by tick
# 100). Then the squad goes past the guards: the spy walks onto the road north of the bridge (the
# escape zone "HUIDA", the roads) and the commando crosses the bridge to the building, climbs its
# east facade, goes round onto the south facade and off its top onto the roof terrace (the
# objective zone "OBJETIVO", the building). The commando there sets the success flag
# "OBJETIVO_CUMPLIDO"; with the spy on the road the mission ends with result 3 and its
# mission-complete window. The orders go through the mission's order dispatcher, as the
# interface posts them ("-PruebaOrdenes"): the exterior's view does not scroll far enough south
# for clicks on the building. The recording's input then goes on driving the
# end windows as a player's would: Enter leaves the mission-complete window for the collection
# page, which shows the first page of the demo's collection book and is photographed (Print
# Screen's release, which it does not take for a key press); Enter again passes on to the score
# window, which is photographed too. When the recording runs out the playback ends, which closes the game. Twice on a fresh
# copy of the demo data:
#  - the end line (the last tick played, result 3, the success flag, no alarm, the script groups
#    and the world checksum, the mission still loaded under the end windows) is the same in both
#    runs and equals the stored reference;
#  - the frames of the mission-complete, collection and score windows equal stored references,
#    both runs draw them alike, and they differ;
#  - the mission's statistics are recorded in the active profile, 0: "OUTPUT\PERFILES.DAT"
#    differs from the one a run without an end writes, and equals the stored reference;
#  - the game saved during the spy's entrance (tick 40, crouched under his script) by a run with
#    the same orders and no recording, loaded in a fresh program with the orders after the save, saves again at
#    once the same world; the spy goes on with his entrance as in the run it was saved from (his
#    places after every tick are the same), and the mission ends on the same tick with the same
#    result, flags, alarms, groups and world checksum, and it ends having counted one saved game
#    loaded (the score window's count), where the runs from the start count none.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_victoria.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
grabado=40

# The orders: the commando to the building's east facade, which he climbs (facade 2), along and up
# it, round its south-east corner onto the south facade (3) and off its top onto the roof terrace;
# the spy, once his entrance is over, to the road by the bridge's north end.
prepara_copia() {
    prepara_copia_demo
    {
        printf '1 ORDEN COMANDO V_TREPA_PARED 2 1935 1750\n'
        printf '100 ORDEN ESPIA V_VETE_A_PUNTO 1530 860\n'
        printf '600 ORDEN COMANDO V_MUEVETE_POR_PARED 2 1932 1755 150\n'
        printf '800 ORDEN COMANDO V_MUEVETE_POR_PARED 3 1790 1782 200\n'
        printf '1100 ORDEN COMANDO V_SAL_DE_FACHADA 3 1790 1782 300\n'
    } >"$instalacion/OUTPUT/ORDENES.TXT"
    # The recording: its header names the demo mission; 1210 frames pass (the mission ends at
    # about tick 1180); then the end windows' input. 44 is Print Screen, 13 Enter.
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 1210 0\r\n'
        printf 'KYDN 13 0 0\r\nKYUP 13 0 0\r\nWAIT 10 0\r\nKYUP 44 0 0\r\nWAIT 10 0\r\n'
        printf 'KYDN 13 0 0\r\nKYUP 13 0 0\r\nWAIT 10 0\r\nKYUP 44 0 0\r\nWAIT 10 0\r\n'
    } >"$instalacion/OUTPUT/VICTORIA.ROL"
}

fin() { grep '^Prueba: fin ' "$tmp/out$1" | head -1; }
# The pictures: the mission's first frame, the end screen's first frame (the mission-complete
# window), then the collection and score windows photographed by the recording.
marcos=(completa coleccion puntuacion)

# A run that does not reach the end: its profile file, as the game writes it at start-up.
prepara_copia
corre 0 -Warp DEMO -Prueba 20
cp "$instalacion/OUTPUT/PERFILES.DAT" "$tmp/perfiles_inicio.dat" || falla "no profile file"

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling VICTORIA.ROL -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
    [[ -n "$(fin $vez)" ]] || falla "run $vez did not end the mission: $(tail -3 "$tmp/out$vez")"
    for i in 0 1 2; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((i + 2)).BMP" "$tmp/${marcos[$i]}$vez.bmp" ||
            falla "run $vez has no frame of the ${marcos[$i]} window"
    done
    [[ ! -e "$instalacion/OUTPUT/CAPTURAS/CP000005.BMP" ]] || falla "run $vez took more pictures than asked"
    cp "$instalacion/OUTPUT/PERFILES.DAT" "$tmp/perfiles$vez.dat"
done
[[ "$(fin 2)" == "$(fin 1)" ]] || falla "two runs end differently: $(fin 1) / $(fin 2)"
[[ "$(fin 1)" =~ ^Prueba:\ fin\ tick\ ([0-9]+)\ resultado\ 3\ flags\ OBJETIVO_CUMPLIDO\ alarmas\ -\ .*\ mundo\ [0-9A-F]{8}\ [0-9A-F]{8}$ ]] ||
    falla "not a won mission with its world still loaded: $(fin 1)"
for marco in "${marcos[@]}"; do
    cmp -s "$tmp/${marco}1.bmp" "$tmp/${marco}2.bmp" || falla "the $marco frames of two runs differ"
done
cmp -s "$tmp/completa1.bmp" "$tmp/coleccion1.bmp" && falla "Enter did not leave the mission-complete window"
cmp -s "$tmp/coleccion1.bmp" "$tmp/puntuacion1.bmp" && falla "Enter did not leave the collection window"
cmp -s "$tmp/perfiles1.dat" "$tmp/perfiles2.dat" || falla "two runs record different profiles"
cmp -s "$tmp/perfiles_inicio.dat" "$tmp/perfiles1.dat" && falla "the mission's statistics were not recorded in the profile"

if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    fin 1 >"$referencias/victoria_fin.txt"
    gzip -9 -n -c "$tmp/perfiles1.dat" >"$referencias/victoria_perfiles.dat.gz"
    for marco in "${marcos[@]}"; do gzip -9 -n -c "$tmp/${marco}1.bmp" >"$referencias/victoria_$marco.bmp.gz"; done
else
    [[ "$(fin 1)" == "$(cat "$referencias/victoria_fin.txt")" ]] ||
        falla "the end differs from the reference: $(fin 1) / $(cat "$referencias/victoria_fin.txt")"
    gzip -dc "$referencias/victoria_perfiles.dat.gz" | cmp -s - "$tmp/perfiles1.dat" ||
        falla "the profile differs from the reference"
    for marco in "${marcos[@]}"; do
        gzip -dc "$referencias/victoria_$marco.bmp.gz" | cmp -s - "$tmp/${marco}1.bmp" ||
            falla "the $marco frame differs from the reference"
    done
fi

# Saved during the entrance by a run with the orders alone, and loaded with them: the world it was
# saved with, and the same end.
prepara_copia
corre 4 -Warp DEMO -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaGraba $grabado -PruebaSigue ESPIA,COMANDO
[[ "$(fin 4)" =~ \ resultado\ 3\  ]] || falla "the run without a recording did not win: $(fin 4)"
# The spy's entrance: under his script at the save he is crouched (state 11); by tick 100 he
# stands again where it took him.
grep -q "^Prueba: sigue $grabado ESPIA .* fst 11$" "$tmp/out4" ||
    falla "the spy was not in his entrance at tick $grabado: $(grep "^Prueba: sigue $grabado ESPIA " "$tmp/out4")"
grep -q "^Prueba: sigue 100 ESPIA 1439.60 880.00 0.00 escena 0 fst 1$" "$tmp/out4" ||
    falla "the spy's entrance was not over at tick 100: $(grep "^Prueba: sigue 100 ESPIA " "$tmp/out4")"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/PRUEBA4.SAV" || falla "the game was not saved at tick $grabado"
# The loaded game gets the orders after the save only: those before it are in the saved game.
prepara_copia
awk -v t=$grabado '$1 > t' "$instalacion/OUTPUT/ORDENES.TXT" >"$tmp/ordenes_carga.txt"
cp "$tmp/ordenes_carga.txt" "$instalacion/OUTPUT/ORDENES.TXT"
cp "$tmp/PRUEBA4.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 3 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -PruebaGraba $grabado -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -Prueba 1500 \
    -PruebaSigue ESPIA,COMANDO
[[ -n "$(checksum 4 $grabado)" && "$(checksum 3 $grabado)" == "$(checksum 4 $grabado)" ]] ||
    falla "the game loaded at tick $grabado has the checksum $(checksum 3 $grabado), not $(checksum 4 $grabado)"
diff <(grep "^Prueba: sigue [0-9]* ESPIA " "$tmp/out4" | awk -v t=$grabado '$3 > t') \
    <(grep "^Prueba: sigue [0-9]* ESPIA " "$tmp/out3" | awk -v t=$grabado '$3 > t') >"$tmp/espia_cargado.diff" ||
    falla "once loaded the spy's entrance goes otherwise: $(head -4 "$tmp/espia_cargado.diff")"
[[ "$(fin 3)" == "$(fin 4)" ]] ||
    falla "loaded at tick $grabado the mission ends differently: $(fin 3) / $(fin 4)"
# The score window's count of saved games loaded: none in the runs from the start, one in the
# loaded game.
for n in 1 4; do
    grep -qx 'Prueba: cargas 0' "$tmp/out$n" || falla "run $n ends with $(grep '^Prueba: cargas ' "$tmp/out$n"), not 0 loads"
done
grep -qx 'Prueba: cargas 1' "$tmp/out3" ||
    falla "the loaded game ends with $(grep '^Prueba: cargas ' "$tmp/out3"), not 1 load"

sin_sanitizer
echo "5 passed, 0 failed"
