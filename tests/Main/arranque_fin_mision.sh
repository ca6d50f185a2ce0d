#!/usr/bin/env bash
# The demo mission played to an end in the whole program, headless: "-Warp DEMO" from start-up
# with a recorded input (640 x 480). The recording "ALARMA" selects the spy (ESPIA) with a right
# click, walks him west on the meadow (a click at (130, 234): the grass at about (1280, 900), out of
# the bridge sentry's sight, who would shoot him on the straight way north-west), scrolls the view
# west and north to the guard post and runs him, with a double click, along the road through the
# guard post (the mission logic's zone "PUESTO_GUARDIA"): a member of the squad
# there raises "ALRM", whose rule sets the abort flag "ALARMA_DADA", sounds the siren "ALRM" and
# starts the event script "TMBL", which takes the main camera to the crate on the meadow by the
# guard post and shakes it; the
# guards' group, waiting for "ALRM", goes on alert and calls the reinforcements 100 ticks later.
# 100 ticks after the abort flag the mission ends with its message window (result 1) and the
# mission's text "DMA1"; the recording presses Enter and the mission comes back. Twice on a fresh
# copy of the demo data:
#  - the end line: the last tick played, result 1, the abort flag raised, the siren sounding, each
#    script group's order, wait and public state (the guards' group on alert) and the world
#    checksum, equal in both runs and to the stored reference;
#  - the frame taken during the camera's shake and the message window's frame equal the stored
#    reference pictures, and both runs draw them alike;
#  - the mission screen comes back after Enter, and the run ends with its recording.
# The end line also counts the sirens the world's sounds keep and those no alarm holds (which
# nothing would stop): one siren, the alarm's.
# The game saved while the spy runs and the guards' group waits for "ALRM" (tick 223), and saved
# while the siren sounds (tick 273, in the second run, so that the two runs show that saving changes
# nothing), each loaded in a fresh program and run without input: its world, saved again at once,
# has the checksum it was saved with, and the mission ends as the run that went on: the same tick,
# result, flags, groups, one siren (the alarm's) and world checksum, with the sounds where they
# were, and having counted one saved game loaded.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_fin_mision.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
grabado=223
grabado_alarma=273

# The recording: its header names the demo mission; then the input, frame by frame (a WAIT line
# holds its frames; the bits it names are the held keys: 4 Down, 8 Left). The spy stands at
# (265, 255) on the first screen; after the scroll, (407, 220) points at the house north of the
# guard post, and the way to it runs along the road through the post. 44 is Print Screen (a
# screenshot), 13 Enter.
prepara_copia() {
    prepara_copia_demo
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 10 0\r\nMMOV 265 255 0\r\nWAIT 2 0\r\nBOT2 265 255 0\r\nB2RE 265 255 0\r\n'
        printf 'WAIT 60 0\r\nMMOV 130 234 0\r\nWAIT 2 0\r\nBOT1 130 234 0\r\nB1RE 130 234 0\r\nWAIT 60 0\r\n'
        printf 'WAIT 5 0\r\nWAIT 50 12\r\nWAIT 5 0\r\n'
        printf 'MMOV 407 220 0\r\nWAIT 2 0\r\nBOT1 407 220 0\r\nB1RE 407 220 0\r\nWAIT 1 0\r\nB1DC 407 220 0\r\nB1RE 407 220 0\r\n'
        printf 'WAIT 83 0\r\nKYDN 44 0 0\r\nKYUP 44 0 0\r\nWAIT 120 0\r\n'
        printf 'KYDN 13 0 0\r\nKYUP 13 0 0\r\nWAIT 30 0\r\n'
    } >"$instalacion/OUTPUT/ALARMA.ROL"
}

fin() { grep '^Prueba: fin ' "$tmp/out$1" | head -1; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling ALARMA.ROL -PruebaGraba $((vez == 1 ? grabado : grabado_alarma)) -PruebaSigue ESPIA
    [[ -n "$(fin $vez)" ]] || falla "run $vez did not end the mission: $(tail -3 "$tmp/out$vez")"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000002.BMP" "$tmp/temblor$vez.bmp" || falla "no frame of the shake"
    cp "$instalacion/OUTPUT/CAPTURAS/CP000003.BMP" "$tmp/mensaje$vez.bmp" || falla "no frame of the message window"
    cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/PRUEBA$vez.SAV" || falla "the game was not saved at tick $grabado"
done
[[ "$(fin 2)" == "$(fin 1)" ]] || falla "two runs end differently: $(fin 1) / $(fin 2)"
[[ "$(fin 1)" =~ ^Prueba:\ fin\ tick\ ([0-9]+)\ resultado\ 1\ flags\ ALARMA_DADA\ alarmas\ ALRM\ sirenas\ 1\ sueltas\ 0\ grupos\  ]] ||
    falla "not the end of an alarm: $(fin 1)"
final=${BASH_REMATCH[1]}
# The guards' group went on past its wait for the alarm: its public state holds its alert flag.
[[ "$(fin 1)" =~ \ GUARDIAS:[0-9]+:[01]:([0-9A-F]+)\  ]] && ((16#${BASH_REMATCH[1]} != 0)) ||
    falla "the guards' group did not go on alert: $(fin 1)"
((final > grabado)) || falla "the mission ended at tick $final, before the save at tick $grabado"
for marco in temblor mensaje; do
    cmp -s "$tmp/${marco}1.bmp" "$tmp/${marco}2.bmp" || falla "the $marco frames of two runs differ"
done
# The mission comes back after Enter: the spy is followed on ticks after the end.
ultimo=$(grep '^Prueba: sigue ' "$tmp/out1" | tail -1 | awk '{print $3}')
((ultimo > final + 10)) || falla "the mission did not come back after the message window (last tick $ultimo)"

if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    fin 1 >"$referencias/fin_alarma.txt"
    for marco in temblor mensaje; do gzip -9 -n -c "$tmp/${marco}1.bmp" >"$referencias/fin_alarma_$marco.bmp.gz"; done
else
    [[ "$(fin 1)" == "$(cat "$referencias/fin_alarma.txt")" ]] ||
        falla "the end differs from the reference: $(fin 1) / $(cat "$referencias/fin_alarma.txt")"
    for marco in temblor mensaje; do
        gzip -dc "$referencias/fin_alarma_$marco.bmp.gz" | cmp -s - "$tmp/${marco}1.bmp" ||
            falla "the $marco frame differs from the reference"
    done
fi

# Loaded while the guards wait and while the siren sounds, without input: the world it was saved
# with, and the same end.
for carga in "3 1 $grabado" "4 2 $grabado_alarma"; do
    read -r n origen tick <<<"$carga"
    prepara_copia
    cp "$tmp/PRUEBA$origen.SAV" "$instalacion/OUTPUT/PRUEBA.SAV"
    corre $n -PruebaCarga 'OUTPUT\PRUEBA.SAV' -PruebaGraba $tick
    [[ -n "$(checksum $origen $tick)" && "$(checksum $n $tick)" == "$(checksum $origen $tick)" ]] ||
        falla "the game loaded at tick $tick has the checksum $(checksum $n $tick), not $(checksum $origen $tick)"
    [[ "$(fin $n)" == "$(fin 1)" ]] || falla "loaded at tick $tick the mission ends differently: $(fin $n) / $(fin 1)"
    grep -qx 'Prueba: cargas 1' "$tmp/out$n" ||
        falla "loaded at tick $tick the mission ends with $(grep '^Prueba: cargas ' "$tmp/out$n"), not 1 load"
done

sin_sanitizer
echo "4 passed, 0 failed"
