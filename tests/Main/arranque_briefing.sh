#!/usr/bin/env bash
# The demo mission's briefings in the whole program, headless.
#  - The opening briefing: on a copy of the demo data whose mission names its preview timeline
#    "DEMO_AVANCE" as the briefing that opens it ("BRIEFING" / "INICIAL"; the demo data's
#    "DEMO_BRIEFING.MIS" put in place of "DEMO.MIS"), "-Warp DEMO" with a
#    recorded input (640 x 480) plays it before the mission screen: the mission drawn under it, the
#    main viewer put over the squad's start and gliding south-west. Escape at frame 50 jumps to the
#    label "PUENTE": the viewer is put over the bridge's south end for 25 ticks, the briefing ends
#    and the mission screen comes with the viewer where the mission starts it. Frames taken with the
#    screenshot key: 1 the glide under way (frame 30), 2 at the label (frame 56), 3 the mission
#    screen (frame 120). They equal the stored reference pictures (referencias/briefing_*.bmp.gz);
#    two runs draw them alike; the glide's frame differs from the label's, and the label's from the
#    mission's.
#  - The briefing of a mission event: on the demo data as built, "-Warp DEMO" with a recorded order
#    ("-PruebaOrdenes") raising the mission event "PUEN" for ticks 5 and 25 plays "DEMO_PUENTE" once
#    (the viewer glides to the bridge and holds; the world waits) and the mission goes on. The game
#    saved at tick 20 and loaded in a fresh program, the event raised for its tick 25, reaches the
#    same world checksum at tick 40 as the game that went on. (That the briefing screen comes once,
#    and not again in the loaded game, is watched in process: ProgramaBriefingTest.)
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_briefing.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

# The copy's mission opens on "DEMO_AVANCE": the demo data's mission that does
# ("DEMO_BRIEFING.MIS") as a loose "DEMO.MIS", over the one the pack holds.
prepara_inicial() {
    prepara_copia_demo
    mkdir -p "$instalacion/DATA/MISIONES/DEMO"
    cp "$demo/DATA/MISIONES/DEMO/DEMO_BRIEFING.MIS" "$instalacion/DATA/MISIONES/DEMO/DEMO.MIS" ||
        falla "the demo data has no DEMO_BRIEFING.MIS"
    grep -q "INICIAL DEMO_AVANCE" "$instalacion/DATA/MISIONES/DEMO/DEMO.MIS" || falla "the copy's mission names no opening briefing"
    {
        printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n'
        printf 'WAIT 29 0\r\n'
        foto
        printf 'WAIT 19 0\r\nKYDN 27 0 0\r\nKYUP 27 0 0\r\nWAIT 5 0\r\n'
        foto
        printf 'WAIT 62 0\r\n'
        foto
        printf 'WAIT 10 0\r\n'
    } >"$instalacion/OUTPUT/INICIAL.ROL"
}

for vez in 1 2; do
    prepara_inicial
    corre inicial$vez -Warp DEMO -Rolling INICIAL.ROL
    for n in 1 2 3; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/inicial${n}_$vez.bmp" || falla "run $vez took no frame $n"
    done
done
for n in 1 2 3; do
    cmp -s "$tmp/inicial${n}_1.bmp" "$tmp/inicial${n}_2.bmp" || falla "two runs drew frame $n differently"
done

cmp -s "$tmp/inicial1_1.bmp" "$tmp/inicial2_1.bmp" && falla "the glide's frame is the label's"
cmp -s "$tmp/inicial2_1.bmp" "$tmp/inicial3_1.bmp" && falla "the mission's frame is the label's"
compara_marco "$tmp/inicial1_1.bmp" "$referencias/briefing_deslizamiento.bmp.gz" "the glide's frame"
compara_marco "$tmp/inicial2_1.bmp" "$referencias/briefing_etiqueta.bmp.gz" "the label's frame"
compara_marco "$tmp/inicial3_1.bmp" "$referencias/briefing_mision.bmp.gz" "the mission's frame"
echo "opening briefing: glided, jumped to its label on Escape, and the mission came"

prepara_evento() {
    prepara_copia_demo
    printf '5 MISION PUEN\r\n25 MISION PUEN\r\n' >"$instalacion/OUTPUT/ORDENES.TXT"
}
prepara_evento
corre evento -Warp DEMO -Prueba 40 -PruebaGrabaTicks 20 -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
[[ -n "$(checksum evento 40)" ]] || falla "the event's run did not reach tick 40: $(tail -3 "$tmp/outevento")"
cp "$instalacion/OUTPUT/PRUEBA_20.SAV" "$tmp/evento.sav" || falla "the event's run was not saved at tick 20"
prepara_copia_demo
cp "$tmp/evento.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
printf '25 MISION PUEN\r\n' >"$instalacion/OUTPUT/ORDENES.TXT"
corre cargada -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba 40 -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
[[ "$(checksum cargada 40)" == "$(checksum evento 40)" ]] ||
    falla "the loaded game reached $(checksum cargada 40) at tick 40, not $(checksum evento 40)"
echo "event briefing: the loaded game reaches the same world at tick 40"
sin_sanitizer
echo PASS

