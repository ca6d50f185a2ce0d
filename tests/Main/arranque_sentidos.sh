#!/usr/bin/env bash
# The enemy soldiers' senses in the whole program, headless: "-Warp DEMO" with a recorded order
# input that walks the spy in front of the bridge sentry, and the senses of every demo soldier
# printed after every tick ("-PruebaSentidos"):
#  - every demo soldier has its senses from the first tick: the soldiers are made by their
#    behaviour's class name when the mission loads;
#  - two runs print the same senses and reach the same world checksum, equal to the stored
#    reference (referencias/sentidos_soldados.txt);
#  - with the soldiers idle on their posts, the game saved at tick 130, while a sound started at
#    tick 120 still plays, and loaded in a fresh program that saves it again at once (before any
#    update of the loaded game): the file saved again has the same bytes as the one saved first
#    (but for one more load counted),
#    and the loaded game goes on to tick 200 with the same senses and checksum as the run that was
#    not interrupted;
#  - the game saved at tick 40 while the spy runs (his step noise sounding, with its marker) and
#    loaded in a fresh program that saves it again at once: the same file, and the same senses to
#    tick 150 as the run that was not interrupted. (Its checksum is not compared at 150: a looping
#    sound's saved place is a whole sample, and the loaded sound drifts from the uninterrupted one
#    by the fraction of a sample the save drops.) The game saved at tick 200, after the spy's walk
#    of the first runs, loaded and saved again at once: the same file.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_sentidos.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

# The soldiers of the easy mission, the level the default profile plays at.
soldados=CentinelaPuente,Guardia1,Centinela
prepara_copia() {
    prepara_copia_demo
    printf '# The spy walks north from where the mission puts him to stand in front of the bridge sentry.\r\n1 ORDEN ESPIA V_VETE_A_PUNTO 1450 600\r\n' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
}
sentidos() { grep '^Prueba: sentidos ' "$tmp/out$1"; }

# 1. Twice the same run, to tick 200.
for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba 200 -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$soldados"
    [[ -n "$(checksum "$vez" 200)" ]] || falla "run $vez did not reach tick 200: $(tail -5 "$tmp/out$vez")"
    { sentidos "$vez"; linea "$vez" 200; } >"$tmp/sentidos$vez.txt"
done
if grep -qE 'ausente|sin sentidos' "$tmp/sentidos1.txt"; then
    falla "a demo soldier is missing or has no senses: $(grep -E 'ausente|sin sentidos' "$tmp/sentidos1.txt" | head -3)"
fi
for s in ${soldados//,/ }; do
    [[ "$(grep -c "^Prueba: sentidos [0-9]* $s " "$tmp/sentidos1.txt")" == 200 ]] ||
        falla "the senses of $s were not printed after each of the 200 ticks"
done
cmp -s "$tmp/sentidos1.txt" "$tmp/sentidos2.txt" ||
    falla "two runs differ: $(diff "$tmp/sentidos1.txt" "$tmp/sentidos2.txt" | head -5)"
referencia="$referencias/sentidos_soldados.txt"
if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    cp "$tmp/sentidos1.txt" "$referencia"
else
    cmp -s "$referencia" "$tmp/sentidos1.txt" ||
        falla "the senses differ from $referencia: $(diff "$referencia" "$tmp/sentidos1.txt" | head -5)"
fi

# The game saved first ($1) and the same game loaded and saved again at once ($2), in the case
# $3: the same bytes but for the one more load counted; else the lengths and the first differing
# bytes (offset, octal values).
mismo_fichero() {
    cargada_una_vez "$1" "$2" ||
        falla "$3: the game loaded and saved again differs by more than one more load from the one saved first ($(stat -c %s "$1") and $(stat -c %s "$2") bytes): $(cmp -l "$1" "$2" 2>/dev/null | head -5 | xargs)"
}

# 2. The soldiers idle on their posts (no order): the game saved at tick 130, loaded and saved
# again at once.
prepara_copia_demo
corre 3 -Warp DEMO -Prueba 200 -PruebaGraba 130 -PruebaSentidos "$soldados"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/primera.sav" || falla "the game was not saved at tick 130"
prepara_copia_demo
cp "$tmp/primera.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba 200 -PruebaGraba 130 -PruebaSentidos "$soldados"
[[ -n "$(checksum 3 130)" && "$(checksum 4 130)" == "$(checksum 3 130)" ]] ||
    falla "the loaded game has the checksum $(checksum 4 130), not $(checksum 3 130)"
mismo_fichero "$tmp/primera.sav" "$instalacion/OUTPUT/PRUEBA.SAV" "the soldiers idle at tick 130"
[[ -n "$(checksum 3 200)" && "$(checksum 4 200)" == "$(checksum 3 200)" ]] ||
    falla "the loaded game reached $(checksum 4 200) at tick 200, not $(checksum 3 200)"
diff <(sentidos 3 | awk '$3 > 130') <(sentidos 4 | awk '$3 > 130') >/dev/null ||
    falla "the loaded game's senses differ after tick 130: $(diff <(sentidos 3 | awk '$3 > 130') <(sentidos 4 | awk '$3 > 130') | head -5)"

# 3. The spy runs: his step noise is sounding when the game is saved at tick 40.
prepara_copia_demo
printf '# The spy runs north towards the bridge sentry.\r\n1 ORDEN ESPIA V_VETE_A_PUNTO 1450 600 CORRIENDO\r\n' \
    >"$instalacion/OUTPUT/ORDENES.TXT"
corre 5 -Warp DEMO -Prueba 150 -PruebaGraba 40 -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$soldados"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/corriendo.sav" || falla "the game was not saved at tick 40"
prepara_copia_demo
cp "$tmp/corriendo.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 6 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba 150 -PruebaGraba 40 -PruebaSentidos "$soldados"
[[ -n "$(checksum 5 40)" && "$(checksum 6 40)" == "$(checksum 5 40)" ]] ||
    falla "the game loaded while the spy runs has the checksum $(checksum 6 40), not $(checksum 5 40)"
mismo_fichero "$tmp/corriendo.sav" "$instalacion/OUTPUT/PRUEBA.SAV" "the spy running at tick 40"
diff <(sentidos 5 | awk '$3 > 41') <(sentidos 6 | awk '$3 > 41') >/dev/null ||
    falla "the senses differ after the load while the spy runs: $(diff <(sentidos 5 | awk '$3 > 41') <(sentidos 6 | awk '$3 > 41') | head -5)"
# The game saved at tick 200, after the spy's walk of the first runs, loaded and saved again at
# once.
prepara_copia
corre 7 -Warp DEMO -Prueba 200 -PruebaGraba 200 -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/paseo.sav" || falla "the game was not saved at tick 200"
[[ "$(checksum 7 200)" == "$(checksum 1 200)" ]] ||
    falla "the run saved at tick 200 has the checksum $(checksum 7 200), not the first run's $(checksum 1 200)"
prepara_copia_demo
cp "$tmp/paseo.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 8 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba 200 -PruebaGraba 200
[[ "$(checksum 8 200)" == "$(checksum 7 200)" ]] ||
    falla "the game loaded at tick 200 has the checksum $(checksum 8 200), not $(checksum 7 200)"
mismo_fichero "$tmp/paseo.sav" "$instalacion/OUTPUT/PRUEBA.SAV" "after the spy's walk, at tick 200"
sin_sanitizer
echo "PASS"
