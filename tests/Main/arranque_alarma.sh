#!/usr/bin/env bash
# The door guard's alarm in the whole program, headless, by day: "-Warp DEMO" with a recorded order
# input. The door guard carries his rifle, so his attack is the firearm's (activity 1): he turns
# to his target, aims and fires. The spy walks from the meadow by the bridge into the door guard's
# round in front of the guard post and stands there, going round the bridge sentry's view (he faces
# the road, west, and sees 450 units) on the south and the west. "-PruebaSentidos" prints the senses
# and activities of the door guard, the bridge sentry and the river patrol's sergeant after every
# tick, with what each said ("Prueba: voz") and made heard ("Prueba: ruido") in it, "-PruebaSigue"
# where the spy and the two soldiers stand:
#  - the door guard, who keeps to his round, first lists the spy as he turns at its west end to walk
#    east again, as the held-back enemy (kind 10), and stops to watch him (activity 33) while the
#    seeing delay counts to 50; on the next tick he knows him for an enemy (kind 4), attacks him
#    with his rifle (activity 1) and raises the alarm where he stands: one temporary alarm zone more, which stays
#    the only one, and with it his shout "AL02", once, and the alarm noise "ALAR", which resonates
#    in the interior (the developer run's count of resonant copies grows); no soldier makes a second
#    "ALAR" while the zone lasts;
#  - the bridge sentry, idle until then, hears the alarm (kind 29) and goes to look (activity 22);
#  - the river patrol, posing on the bank, hears it too (stimulus 33) and leaves its route for the
#    state that goes to look at a noise (16, then 17 and 18);
#  - the alarm at the guard post sounds its siren ("ALRM"): the mission is lost 100 ticks later
#    (result 1, the abort flag "ALARMA_DADA");
#  - two runs print the same lines and reach the same world checksum, equal to the stored reference
#    (referencias/alarma_guardia.txt);
#  - the game saved on the tick of the alarm, loaded in a fresh program and saved again at once,
#    gives the same bytes (but for one more load counted); it goes on to the end of the run with the same lines and the same world
#    checksum as the run that was not interrupted.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_alarma.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
ticks=620
soldados=Guardia1,CentinelaPuente,PATRULLA_RIO_S

prepara_copia() {
    prepara_copia_demo
    printf '%s\r\n' '# The spy walks west, north-west and north round the bridge sentry'"'"'s view to the road in' \
        '# front of the guard post.' '80 ORDEN ESPIA V_VETE_A_PUNTO 1280 900' '140 ORDEN ESPIA V_VETE_A_PUNTO 1140 760' \
        '210 ORDEN ESPIA V_VETE_A_PUNTO 1150 600' >"$instalacion/OUTPUT/ORDENES.TXT"
}
argumentos=(-Warp DEMO -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$soldados"
    -PruebaSigue "ESPIA,Guardia1,CentinelaPuente")
registro() { grep -E '^Prueba: (sentidos|voz|ruido|sigue|fin|cuentas) ' "$tmp/out$1"; linea "$1" "$ticks"; }
# A soldier's lines of run n: "TICK FRONT RETRASO ZONAS ACTIVIDAD OBJETIVO".
soldado() { grep "^Prueba: sentidos [0-9]* $2 frente " "$tmp/out$1" | awk '{print $3, $6, $12, $16, $20, $22}'; }
# The patrol sergeant's lines of run n: "TICK STATE ALERT STIMULUS".
patrulla() { grep '^Prueba: sentidos [0-9]* PATRULLA_RIO_S ' "$tmp/out$1" | awk '{print $3, $8, $10, $12}'; }

# 1. Twice the same run.
for vez in 1 2; do
    prepara_copia
    corre "$vez" -Prueba "$ticks" "${argumentos[@]}"
    [[ -n "$(checksum "$vez" "$ticks")" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    registro "$vez" >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"

# 2. The door guard: the held-back spy watched for the delay, then the attack and the alarm.
soldado 1 Guardia1 >"$tmp/guardia.txt"
visto=$(awk '$2 == 10 && $6 == "ESPIA" {print $1; exit}' "$tmp/guardia.txt")
[[ -n "$visto" ]] || falla "the door guard never saw the spy"
espera=$(awk -v t="$visto" '$1 >= t && $1 <= t + 50 && $2 == 10 && $3 == $1 - t && $4 == 0 && $5 == 33' \
    "$tmp/guardia.txt" | wc -l)
[[ $espera == 51 ]] || falla "the door guard did not watch the held-back spy for the delay of 50 ticks ($espera ticks)"
alarma=$((visto + 51))
[[ "$(awk -v t=$alarma '$1 == t {print $2, $4, $5, $6}' "$tmp/guardia.txt")" == "4 1 1 ESPIA" ]] ||
    falla "at tick $alarma the door guard did not attack the spy with one alarm zone: $(awk -v t=$alarma '$1 == t' "$tmp/guardia.txt")"
[[ -z "$(awk -v t=$alarma '$1 > t && $4 != 1' "$tmp/guardia.txt")" ]] ||
    falla "the alarm zone did not stay alone while the zone lasts"
# His shout "AL02", once, at the alarm and not before; shouted again inside the zone, it makes no
# second "ALAR": the one of the run is his, at the alarm. ("TICK BICHO CODE" of run n.)
dicho() { grep "^Prueba: $2 " "$tmp/out$1" | awk '{print $3, $4, $5}'; }
gritos=$(dicho 1 voz | awk '$2 == "Guardia1"')
[[ "$(awk -v t=$alarma '$1 <= t' <<<"$gritos" | xargs)" == "$alarma Guardia1 AL02" ]] ||
    falla "the door guard did not shout AL02 once at tick $alarma: $(xargs <<<"$gritos")"
[[ -z "$(awk '$3 != "AL02"' <<<"$gritos")" ]] || falla "the door guard said something else: $(xargs <<<"$gritos")"
[[ "$(dicho 1 ruido | awk '$3 == "ALAR"' | xargs)" == "$alarma Guardia1 ALAR" ]] ||
    falla "the alarm noise was not made once, by the door guard at tick $alarma: $(dicho 1 ruido | awk '$3 == "ALAR"' | xargs)"
# 3. The bridge sentry goes to look.
soldado 1 CentinelaPuente >"$tmp/centinela.txt"
[[ -z "$(awk -v t=$alarma '$1 < t && $5 != 0' "$tmp/centinela.txt")" ]] ||
    falla "the bridge sentry was busy before the alarm: $(awk -v t=$alarma '$1 < t && $5 != 0' "$tmp/centinela.txt" | head -1)"
oido=$(awk -v t=$alarma '$1 > t && $1 <= t + 3 && $2 == 29 && $5 == 22 {print $1; exit}' "$tmp/centinela.txt")
[[ -n "$oido" ]] || falla "the bridge sentry did not go to look at the alarm"
# 4. The river patrol hears it and leaves its route.
patrulla 1 >"$tmp/patrulla.txt"
oye=$(awk -v t=$alarma '$1 > t && $1 <= t + 3 && $2 == 16 && $4 == 33 {print $1; exit}' "$tmp/patrulla.txt")
[[ -n "$oye" ]] || falla "the river patrol did not hear the alarm: $(awk -v t=$alarma '$1 > t && $1 <= t + 3' "$tmp/patrulla.txt")"
[[ -n "$(awk -v t="$oye" '$1 > t && $2 == 18' "$tmp/patrulla.txt")" ]] || falla "the river patrol did not go to look"
# 5. The noise resonated; the siren sounded and the mission is lost.
cuenta() { grep "^Prueba: cuentas tick $ticks " "$tmp/out1" | sed -n "s/.* $1 \([0-9]*\).*/\1/p"; }
[[ "$(cuenta resonancias)" -ge 1 ]] || falla "no noise resonated: $(grep '^Prueba: cuentas' "$tmp/out1")"
fin=$(grep '^Prueba: fin ' "$tmp/out1" | head -1)
[[ "$fin" =~ ^Prueba:\ fin\ tick\ ([0-9]+)\ resultado\ 1\ flags\ ALARMA_DADA\ alarmas\ ALRM\  ]] ||
    falla "the alarm did not end the mission: $fin"
compara_texto "$tmp/registro1.txt" "$referencias/alarma_guardia.txt" "the run"
echo "the spy seen at tick $visto, the alarm at tick $alarma, heard by the sentry at $oido and the patrol at $oye;" \
    "the door guard shouts at $(awk '{print $1}' <<<"$gritos" | xargs); $fin"

# 6. The game saved during the alarm, loaded and saved again at once: the same bytes (but for one more load counted); and it goes
# on with the same lines and checksum to the end.
grabado=$alarma
prepara_copia
corre 3 -Prueba "$ticks" -PruebaGraba $grabado "${argumentos[@]}"
cp "$instalacion/OUTPUT/PRUEBA.SAV" "$tmp/alarma.sav" || falla "the game was not saved at tick $grabado"
[[ "$(checksum 3 "$ticks")" == "$(checksum 1 "$ticks")" ]] ||
    falla "the run that saved at tick $grabado ends on $(checksum 3 "$ticks"), not $(checksum 1 "$ticks")"
prepara_copia
cp "$tmp/alarma.sav" "$instalacion/OUTPUT/PRUEBA.SAV"
corre 4 -PruebaCarga 'OUTPUT\PRUEBA.SAV' -Prueba "$ticks" -PruebaGraba $grabado -PruebaSentidos "$soldados" \
    -PruebaSigue "ESPIA,Guardia1,CentinelaPuente"
cargada_una_vez "$tmp/alarma.sav" "$instalacion/OUTPUT/PRUEBA.SAV" ||
    falla "the game loaded and saved again differs by more than one more load from the one saved first ($(stat -c %s "$tmp/alarma.sav") and $(stat -c %s "$instalacion/OUTPUT/PRUEBA.SAV") bytes): $(cmp -l "$tmp/alarma.sav" "$instalacion/OUTPUT/PRUEBA.SAV" 2>/dev/null | head -5 | xargs)"
[[ "$(checksum 4 $grabado)" == "$(checksum 3 $grabado)" ]] ||
    falla "the loaded game's world checksum is $(checksum 4 $grabado), not the $(checksum 3 $grabado) it was saved with"
[[ "$(checksum 4 "$ticks")" == "$(checksum 1 "$ticks")" ]] ||
    falla "the loaded game ends on $(checksum 4 "$ticks"), not $(checksum 1 "$ticks")"
despues() { grep -E '^Prueba: (sentidos|voz|ruido|sigue) ' "$tmp/out$1" | awk -v t=$grabado '$3 > t'; }
diff <(despues 1) <(despues 4) >/dev/null ||
    falla "the loaded game goes on differently: $(diff <(despues 1) <(despues 4) | head -5)"
sin_sanitizer
echo "PASS"
