#!/usr/bin/env bash
# The scripted weapon handler of developer runs in the whole program, headless: "-Warp DEMO" with a
# recorded order input (the spy walks up in front of the bridge sentry, the thief in front of the
# door guard's round) and "-PruebaArmas" (its timer aims for 20 ticks and fires for one), to tick
# 390:
#  - with the switch the soldiers carry their own weapons, whose shot objects the handler makes;
#    the bridge sentry, a rifleman, fires at the spy and the first guard at the thief, each time
#    through the shooter's firing timer to the handler, while their activity is the firearm
#    attack (1);
#  - two runs print the same handler calls and the same soldiers' states after every tick, equal
#    to the stored reference (referencias/disparo_armas.txt), and reach the same world checksum;
#  - without the switch nothing of it is there: no handler call, and no soldier ever attacks
#    with a firearm (the game has no weapon handler, and the soldiers carry no weapon: they close
#    in for the melee hit);
#  - a weapon script with a bad line ends the run with exit code 5, naming the line.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_disparo.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"

soldados=CentinelaPuente,Guardia1,Centinela,PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0
prepara_copia() {
    prepara_copia_demo
    printf '# The spy walks north to stand in front of the bridge sentry, the thief north-west to the road\r\n# in front of the door guard'"'"'s round.\r\n100 ORDEN ESPIA V_VETE_A_PUNTO 1450 600\r\n100 ORDEN RATERO V_VETE_A_PUNTO 1150 520\r\n' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
    printf '# Aim for 20 ticks, fire for one, then rest.\r\nTEMPORIZADOR 1:20 3:1\r\n' >"$instalacion/OUTPUT/ARMAS.TXT"
}
# The handler's calls and each soldier's state, activity and target (a patrol soldier: its
# patrol's state, its own and its order's kind) after every tick.
registro() {
    grep -E '^Prueba: (armas|sentidos) ' "$tmp/out$1" |
        awk '$2 == "armas" { print; next }
             { for (i = 5; i <= NF; i++) if ($i == "estado" || $i == "actividad" || $i == "objetivo" || $i == "soldado" || $i == "orden") s = s " " $i " " $(i + 1);
               print $1, $2, $3, $4 s; s = "" }'
}

# 1. Twice the same run with the handler.
for vez in 1 2; do
    prepara_copia
    corre "$vez" -Warp DEMO -Prueba 390 -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaArmas 'OUTPUT\ARMAS.TXT' \
        -PruebaSentidos "$soldados"
    [[ -n "$(checksum "$vez" 390)" ]] || falla "run $vez did not reach tick 390: $(tail -5 "$tmp/out$vez")"
    { registro "$vez"; linea "$vez" 390; } >"$tmp/registro$vez.txt"
done
cmp -s "$tmp/registro1.txt" "$tmp/registro2.txt" ||
    falla "two runs differ: $(diff "$tmp/registro1.txt" "$tmp/registro2.txt" | head -5)"
for s in CentinelaPuente Guardia1; do
    grep -q "^Prueba: armas -\?[0-9]* IniciaDisparo $s " "$tmp/registro1.txt" || falla "$s got no shot object"
done
grep -q '^Prueba: armas [0-9]* DisparaABicho CentinelaPuente ESPIA ' "$tmp/registro1.txt" ||
    falla "the bridge sentry never fired at the spy"
[[ "$(grep -c '^Prueba: armas [0-9]* DisparaABicho Guardia1 RATERO ' "$tmp/registro1.txt")" -ge 2 ]] ||
    falla "the first guard did not fire at the thief again and again"
# Each shot of the bridge sentry leaves while he attacks with his firearm.
while read -r tick; do
    grep -q "^Prueba: sentidos $tick CentinelaPuente .*actividad 1 " "$tmp/registro1.txt" ||
        falla "the bridge sentry fired at tick $tick outside the firearm attack"
done < <(awk '$4 == "DisparaABicho" && $5 == "CentinelaPuente" { print $3 }' "$tmp/registro1.txt")
compara_texto "$tmp/registro1.txt" "$referencias/disparo_armas.txt" "the run"

# 2. Without the switch: no handler, no firearm attack.
prepara_copia
corre 3 -Warp DEMO -Prueba 390 -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaSentidos "$soldados"
[[ -n "$(checksum 3 390)" ]] || falla "the run without the switch did not reach tick 390"
! grep -q '^Prueba: armas ' "$tmp/out3" || falla "a handler call without the switch: $(grep -m1 '^Prueba: armas ' "$tmp/out3")"
! grep -q '^Prueba: sentidos [0-9]* [A-Za-z0-9_]* .*actividad 1 ' "$tmp/out3" ||
    falla "a soldier attacked with a firearm without weapons: $(grep -m1 'actividad 1 ' "$tmp/out3")"

# 3. A bad weapon script ends the run naming its line.
prepara_copia
printf 'TEMPORIZADOR 1:20\r\nRAFAGA 7\r\n' >"$instalacion/OUTPUT/ARMAS.TXT"
salida=5 corre 4 -Warp DEMO -Prueba 300 -PruebaArmas 'OUTPUT\ARMAS.TXT'
grep -q 'line 2: RAFAGA wants 1, 2 or 3' "$tmp/err4" || falla "the bad line was not named: $(head -3 "$tmp/err4")"
sin_sanitizer
echo "PASS"
