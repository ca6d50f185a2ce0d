#!/usr/bin/env bash
# A soldier's sight at night in the whole program, headless: "-Warp DEMO_NOCHE", the demo mission
# on the night exterior (the night ambient on; the bridge sentry carries a torch whose beam wanders
# on the ground some 120 units in front of him, and keeps to his post). The commando, ordered about
# by a recorded order input ("-PruebaOrdenes"), crouches at once and creeps to a spot 200 units in
# front of the bridge sentry (CentinelaPuente), waits there, creeps round nearer the sentry in the
# dark and back, stands up there, and walks nearer to where the torch's beam wanders, 130 units in
# front of the sentry, and crouches. Seen, the sentry fires at him from his post through the
# developer run's weapon handler ("-PruebaArmas"), so that he stays where he stands. What the
# sentry's vision lists ("-PruebaVistos") and where both stand and how ("-PruebaSigue") after
# every tick:
#  - crouched at 200 units the sentry does not list him (by night a low body is seen only in the
#    short band, 93.3 units), nor when he creeps past in the dark beyond the short band; standing
#    still there he is listed; crouched where the beam wanders, beyond the short band, he is lit and
#    listed again whenever it lights him, never as one near;
#  - two runs print the same lines and reach the same world checksum, equal to the stored
#    reference (referencias/noche_vista.txt);
#  - the mission's script groups compile at its load: their listing ("-PruebaScripts") holds the
#    watch group's night script, whose query call and selection criterion compile against the
#    game's function table.
# Then what the player sees of the sentry's vision at night: a recorded input (640 x 480) played
# into "-Warp DEMO_NOCHE" scrolls the view down to the sentry, the look button's key (O) puts the
# interface in look mode and a click with Control held on the sentry shows his cone; the commando,
# ordered at tick 45, runs up the road past the door guard, the soldiers hear him and are alerted,
# and the sentry's cone turns to the alert colours; a click with Control held on the grass in front
# of the sentry, inside his cone, places the witness marker there: the sentry, who sees its spot,
# is its witness and his cone is shown (the weapon handler is there too: the sentry, who keeps to
# his post, fires after the commando instead of going after him). Twice on a fresh copy of the demo
# data:
#  - the frames of the calm cone, of the alerted cone and of the marker's witness equal the stored
#    reference pictures (referencias/noche_cono_*.bmp.gz), both runs draw them alike and end on the
#    same world checksum;
#  - on the grass in front of the sentry the calm frame differs from the frame of the same view
#    taken before the click; where the alerted sentry looks, the alert frame differs from the calm
#    one and from the frame before the click, and so does the witness's frame.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_noche.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
centinela=CentinelaPuente
ticks=640

prepara_copia() {
    prepara_copia_demo
    printf '%s\r\n' '# Crouched to 200 units in front of the bridge sentry, round in the dark and back; up; near.' \
        '1 ORDEN Comando V_AGACHATE' '10 ORDEN Comando V_VETE_A_PUNTO 1477 709' \
        '215 ORDEN Comando V_VETE_A_PUNTO 1540 650' '310 ORDEN Comando V_VETE_A_PUNTO 1477 709' \
        '430 ORDEN Comando V_LEVANTATE' '460 ORDEN Comando V_VETE_A_PUNTO 1531 649' \
        '520 ORDEN Comando V_AGACHATE' >"$instalacion/OUTPUT/ORDENES.TXT"
    printf '# Aim for 20 ticks, fire for one, then rest.\r\nTEMPORIZADOR 1:20 3:1\r\n' >"$instalacion/OUTPUT/ARMAS.TXT"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO_NOCHE -Prueba $ticks -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaArmas 'OUTPUT\ARMAS.TXT' \
        -PruebaVistos $centinela -PruebaSigue "COMANDO,$centinela" -PruebaScripts
    [[ -n "$(checksum $vez $ticks)" ]] || falla "run $vez did not reach tick $ticks: $(tail -5 "$tmp/out$vez")"
    { grep -E "^Prueba: (vistos|sigue) " "$tmp/out$vez"; linea $vez $ticks; } >"$tmp/noche$vez.txt"
done
# The night mission's script groups compiled at its load ("-PruebaScripts"), the watch group's
# script with a query call and a selection criterion among them.
sed -n 's/^Prueba: script //p' "$tmp/out1" >"$tmp/scripts.txt"
grep -q "^SCRIPT CuentaNoche" "$tmp/scripts.txt" && grep -q "%GetNumEscenario" "$tmp/scripts.txt" ||
    falla "the night groups did not compile with the query call: $(grep -A3 CuentaNoche "$tmp/scripts.txt")"
cmp -s "$tmp/noche1.txt" "$tmp/noche2.txt" || falla "two runs differ: $(diff "$tmp/noche1.txt" "$tmp/noche2.txt" | head -5)"
referencia="$referencias/noche_vista.txt"
if [[ "${BRDL_REGENERA_REFERENCIAS:-0}" == 1 ]]; then
    cp "$tmp/noche1.txt" "$referencia"
else
    cmp -s "$referencia" "$tmp/noche1.txt" ||
        falla "the night run differs from $referencia: $(diff "$referencia" "$tmp/noche1.txt" | head -5)"
fi

# Per tick: the commando's distance to the sentry, his physical state (1 standing, 11 crouched),
# whether he stood still since the last tick, and how the sentry lists him ("-", "lejos", "cerca").
awk -v c=$centinela '
    $2 == "sigue:" || $1 != "Prueba:" { next }
    $2 == "sigue" && $4 == "COMANDO" { x[$3] = $5; y[$3] = $6; f[$3] = $11 }
    $2 == "sigue" && $4 == c { cx[$3] = $5; cy[$3] = $6 }
    $2 == "vistos" && $4 == c {
        v[$3] = "-"
        for (i = 6; i <= NF && $i != "dummies"; ++i)
            if ($i ~ /^COMANDO\//) v[$3] = ($i ~ /c$/) ? "cerca" : "lejos"
    }
    END {
        for (t = 2; t in x; ++t) {
            d = sqrt((x[t] - cx[t]) ^ 2 + (y[t] - cy[t]) ^ 2)
            quieto = (x[t] == x[t - 1] && y[t] == y[t - 1]) ? 1 : 0
            printf "%d %.1f %d %d %s\n", t, d, f[t], quieto, v[t]
        }
    }' "$tmp/noche1.txt" >"$tmp/tabla.txt"
# Standing still 200 units away (199 to 201), he is listed on every such tick.
de_pie=$(awk '$3 == 1 && $4 == 1 && $2 > 199 && $2 < 201' "$tmp/tabla.txt" | wc -l)
de_pie_visto=$(awk '$3 == 1 && $4 == 1 && $2 > 199 && $2 < 201 && $5 == "lejos"' "$tmp/tabla.txt" | wc -l)
[[ $de_pie -ge 5 && $de_pie_visto == "$de_pie" ]] ||
    falla "standing 200 units from the sentry he is listed on $de_pie_visto of $de_pie ticks"
# Crouched there, once his last listing has aged out (3 ticks), he is never listed.
agachado=$(awk '$3 == 11 && $4 == 1 && $2 > 199 && $2 < 201' "$tmp/tabla.txt" | tail -n +4 | wc -l)
agachado_visto=$(awk '$3 == 11 && $4 == 1 && $2 > 199 && $2 < 201' "$tmp/tabla.txt" | tail -n +4 |
    awk '$5 != "-"' | wc -l)
[[ $agachado -ge 20 && $agachado_visto == 0 ]] ||
    falla "crouched 200 units from the sentry he is listed on $agachado_visto of $agachado ticks"
# Crouched where the beam wanders, 120 to 150 units away, after he stood up: listed whenever it
# lights him (on 20 ticks at least), and never in the near band.
lejos=$(awk '$1 > 430 && $3 == 11 && $4 == 1 && $2 > 120 && $2 < 150 && $5 == "lejos"' "$tmp/tabla.txt" | wc -l)
cerca=$(awk '$1 > 430 && $3 == 11 && $2 > 93.4 && $5 == "cerca"' "$tmp/tabla.txt" | wc -l)
[[ $lejos -ge 20 && $cerca == 0 ]] ||
    falla "crouched in the torch's beam he is listed on $lejos ticks, near on $cerca"
# On his way round before he stood up he crouched past beyond the short band in the dark, and was
# not listed then.
oscuro=$(awk '$1 > 140 && $1 < 430 && $3 == 11 && $2 > 100 && $2 < 130 && $5 == "-"' "$tmp/tabla.txt" | wc -l)
[[ $oscuro -ge 1 ]] || falla "the commando never crept unseen 100 to 130 units from the sentry"
echo "standing at 200: listed $de_pie_visto/$de_pie ticks; crouched at 200: $agachado_visto/$agachado;" \
    "crouched in the torch's beam: listed on $lejos ticks; crouched in the dark beyond the short band: $oscuro ticks unlisted"
# The cone: the recording of the day cone run on the night mission, the marker on the grass in front
# of the sentry.
prepara_cono() {
    prepara_copia_demo
    graba_cono DEMO_NOCHE 330 400
    printf '# Aim for 20 ticks, fire for one, then rest.\r\nTEMPORIZADOR 1:20 3:1\r\n' >"$instalacion/OUTPUT/ARMAS.TXT"
}

tc=200
for vez in 1 2; do
    prepara_cono
    corre "c$vez" -Warp DEMO_NOCHE -Rolling CONO.ROL -Prueba $tc -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
        -PruebaArmas 'OUTPUT\ARMAS.TXT'
    [[ -n "$(checksum "c$vez" $tc)" ]] || falla "cone run $vez did not reach tick $tc: $(tail -5 "$tmp/outc$vez")"
    for n in 2 3 4 5; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/foto${n}_$vez.bmp" || falla "cone run $vez took no frame $n"
    done
done
[[ "$(checksum c2 $tc)" == "$(checksum c1 $tc)" ]] || falla "the cone runs' checksums at tick $tc differ"
for n in 2 3 4 5; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done
sin=$(pixel "$tmp/foto2_1.bmp" 300 200)
calma=$(pixel "$tmp/foto3_1.bmp" 300 200)
[[ "$calma" != "$sin" ]] || falla "the sentry's cone is not drawn"
sin=$(pixel "$tmp/foto2_1.bmp" 200 430)
antes=$(pixel "$tmp/foto3_1.bmp" 200 430)
alerta=$(pixel "$tmp/foto4_1.bmp" 200 430)
testigo=$(pixel "$tmp/foto5_1.bmp" 200 430)
[[ "$alerta" != "$sin" && "$alerta" != "$antes" ]] || falla "the alerted sentry's cone is not drawn where he looks"
[[ "$testigo" != "$sin" ]] || falla "no witness's cone is drawn once the marker is placed"
for par in "3 noche_cono_centinela" "4 noche_cono_alerta" "5 noche_cono_testigo"; do
    read -r n nombre <<<"$par"
    compara_marco "$tmp/foto${n}_1.bmp" "$referencias/$nombre.bmp.gz" "frame $n"
done
echo "the cone: calm $calma, alerted $alerta, the witness's $testigo"

sin_sanitizer
echo "PASS"
