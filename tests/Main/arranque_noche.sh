#!/usr/bin/env bash
# A soldier's sight at night in the whole program, headless: "-Warp DEMO_NOCHE", the demo mission
# on the night exterior (the night ambient on; the bridge sentry carries a torch whose beam wanders
# on the ground some 120 units in front of him, and keeps to his post; the two street lamps by the
# road light the ground round their feet; the squad starts in the dark north of the first lamp).
# The commando, ordered about
# by a recorded order input ("-PruebaOrdenes"), crouches at once and creeps to a spot 200 units in
# front of the bridge sentry (CentinelaPuente), waits there, creeps round nearer the sentry in the
# dark and back (he leaves the spot at tick 185), and stands up there; the run ends a few ticks
# after, as the sentry, who has seen him, raises the alarm and takes aim. While the sentry is calm
# his torch's wandering beam does not reach the commando's bank of the river; once he has seen the
# commando and turned to him, his first rifle shot (a hit of 100) kills him: so a crouched body lit
# by the torch is listed in process only (VistaNocheDemo). What the
# sentry's vision lists ("-PruebaVistos") and where both stand and how ("-PruebaSigue") after
# every tick:
#  - crouched at 200 units the sentry does not list him (by night a low body is seen only in the
#    short band, 93.3 units), nor when he creeps past in the dark beyond the short band; standing
#    still there he is listed;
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
# is its witness and his cone is shown (the sentry, who keeps to his post, fires after the
# commando instead of going after him). Twice on a fresh copy of the demo
# data:
#  - the frames of the calm cone, of the alerted cone and of the marker's witness equal the stored
#    reference pictures (referencias/noche_cono_*.bmp.gz), both runs draw them alike and end on the
#    same world checksum;
#  - on the grass in front of the sentry the calm frame differs from the frame of the same view
#    taken before the click; where the alerted sentry looks, the alert frame differs from the calm
#    one and from the frame before the click, and so does the witness's frame.
# Then, on the normal difficulty, a street lamp's light seen by the sentry by the lamp, the dark
# beyond its pool, where he does not see a low body, and the witness marker placed in that light rotating through its witnesses (below).
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# references instead of comparing: look at them before committing.
#   arranque_noche.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
centinela=CentinelaPuente
ticks=447

prepara_copia() {
    prepara_copia_demo
    printf '%s\r\n' '# Crouched to 200 units in front of the bridge sentry, round in the dark and back; up; near.' \
        '1 ORDEN Comando V_AGACHATE' '10 ORDEN Comando V_VETE_A_PUNTO 1477 709' \
        '185 ORDEN Comando V_VETE_A_PUNTO 1540 650' '280 ORDEN Comando V_VETE_A_PUNTO 1477 709' \
        '430 ORDEN Comando V_LEVANTATE' >"$instalacion/OUTPUT/ORDENES.TXT"
}

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO_NOCHE -Prueba $ticks -PruebaOrdenes 'OUTPUT\ORDENES.TXT' \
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

# Per tick: the commando's distance to the sentry $1, his physical state (1 standing, 11 crouched),
# whether he stood still since the last tick, how the sentry lists him ("-", "lejos", "cerca"), and
# his distance to the first street lamp's foot (1400, 880), from the lines of file $2.
tabla_vistos() {
    awk -v c="$1" '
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
            farola = sqrt((x[t] - 1400) ^ 2 + (y[t] - 880) ^ 2)
            printf "%d %.1f %d %d %s %.1f\n", t, d, f[t], quieto, v[t], farola
        }
    }' "$2"
}
tabla_vistos $centinela "$tmp/noche1.txt" >"$tmp/tabla.txt"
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
# On his way round before he stood up he crouched past beyond the short band in the dark, and was
# not listed then.
oscuro=$(awk '$1 > 140 && $1 < 430 && $3 == 11 && $2 > 100 && $2 < 130 && $5 == "-"' "$tmp/tabla.txt" | wc -l)
[[ $oscuro -ge 1 ]] || falla "the commando never crept unseen 100 to 130 units from the sentry"
echo "standing at 200: listed $de_pie_visto/$de_pie ticks; crouched at 200: $agachado_visto/$agachado;" \
    "crouched in the dark beyond the short band: $oscuro ticks unlisted"
# The cone: the recording of the day cone run on the night mission, the marker on the grass in front
# of the sentry.
prepara_cono() {
    prepara_copia_demo
    graba_cono DEMO_NOCHE 330 392
}

tc=200
for vez in 1 2; do
    prepara_cono
    corre "c$vez" -Warp DEMO_NOCHE -Rolling CONO.ROL -Prueba $tc -PruebaOrdenes 'OUTPUT\ORDENES.TXT'
    [[ -n "$(checksum "c$vez" $tc)" ]] || falla "cone run $vez did not reach tick $tc: $(tail -5 "$tmp/outc$vez")"
    for n in 2 3 4 5; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$n.BMP" "$tmp/foto${n}_$vez.bmp" || falla "cone run $vez took no frame $n"
    done
done
[[ "$(checksum c2 $tc)" == "$(checksum c1 $tc)" ]] || falla "the cone runs' checksums at tick $tc differ"
for n in 2 3 4 5; do
    cmp -s "$tmp/foto${n}_1.bmp" "$tmp/foto${n}_2.bmp" || falla "frame $n differs between two runs"
done
sin=$(pixel "$tmp/foto2_1.bmp" 330 180)
calma=$(pixel "$tmp/foto3_1.bmp" 330 180)
[[ "$calma" != "$sin" ]] || falla "the sentry's cone is not drawn"
# The alerted sentry, who fires after the commando from his post, looks south, below him.
sin=$(pixel "$tmp/foto2_1.bmp" 480 395)
antes=$(pixel "$tmp/foto3_1.bmp" 480 395)
alerta=$(pixel "$tmp/foto4_1.bmp" 480 395)
[[ "$alerta" != "$sin" && "$alerta" != "$antes" ]] || falla "the alerted sentry's cone is not drawn where he looks"
sin=$(pixel "$tmp/foto2_1.bmp" 200 430)
testigo=$(pixel "$tmp/foto5_1.bmp" 200 430)
[[ "$testigo" != "$sin" ]] || falla "no witness's cone is drawn once the marker is placed"
for par in "3 noche_cono_centinela" "4 noche_cono_alerta" "5 noche_cono_testigo"; do
    read -r n nombre <<<"$par"
    compara_marco "$tmp/foto${n}_1.bmp" "$referencias/$nombre.bmp.gz" "frame $n"
done
echo "the cone: calm $calma, alerted $alerta, the witness's $testigo"

# A street lamp's light, on the normal difficulty: only there does the night mission have the
# sentry by the first street lamp (CentinelaFarola, at (1336, 945) facing east). The commando, who
# starts in the dark north of the lamp, crouches at once, creeps south to the road's verge in the
# lamp's pool of light, 141 units in front of the sentry, and waits; he is ordered on 30 units
# south out of the pool, as far from the sentry, and back into the light, too late. Twice:
#  - until the commando has crept into the light the sentry lists none of the squad, who start out
#    of the lamps' light and out of his view;
#  - crouched and still in the lamp's light he is listed on every tick of his stay there (lit, he
#    is seen within the night's medium band, 233.3 units) until the sentry fires at him and his
#    first rifle shot kills him, so that he never goes out into the dark as ordered (a dead
#    character takes no orders): the dark is the next run's;
#  - both runs print the same lines and reach the same world checksum, equal to the stored
#    reference (referencias/noche_farola.txt).
normal() { printf '0REP\001\000\000\000\001\000\000\000\000\000\000\000' >"$instalacion/OUTPUT/PERFILES.DAT"; }
prepara_farola() {
    prepara_copia_demo
    normal
    printf '%s\r\n' '# Crouched into the lamp'"'"'s light, out into the dark as far from the sentry, back.' \
        '1 ORDEN Comando V_AGACHATE' '20 ORDEN Comando V_VETE_A_PUNTO 1476 930' \
        '170 ORDEN Comando V_VETE_A_PUNTO 1476 960' '270 ORDEN Comando V_VETE_A_PUNTO 1476 930' \
        >"$instalacion/OUTPUT/ORDENES.TXT"
}
farola=CentinelaFarola
tf=430
for vez in 1 2; do
    prepara_farola
    corre "f$vez" -Warp DEMO_NOCHE -Prueba $tf -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaVistos $farola \
        -PruebaSigue "COMANDO,$farola" -PruebaVida COMANDO
    [[ -n "$(checksum "f$vez" $tf)" ]] || falla "lamp run $vez did not reach tick $tf: $(tail -5 "$tmp/outf$vez")"
    { grep -E "^Prueba: (vistos|sigue) " "$tmp/outf$vez"; linea "f$vez" $tf; } >"$tmp/farola$vez.txt"
done
cmp -s "$tmp/farola1.txt" "$tmp/farola2.txt" ||
    falla "two lamp runs differ: $(diff "$tmp/farola1.txt" "$tmp/farola2.txt" | head -5)"
compara_texto "$tmp/farola1.txt" "$referencias/noche_farola.txt" "the lamp run"
tabla_vistos $farola "$tmp/farola1.txt" >"$tmp/tabla_farola.txt"
# The squad starts out of the lamps' light and out of his view: until the commando has crept into
# the light (ordered at tick 20) the lamp's sentry lists none of them, and no alarm opens the night.
temprano=$(awk '$1 == "Prueba:" && $2 == "vistos" && $4 == "CentinelaFarola" && $3 <= 20 && $6 != "dummies"' \
    "$tmp/farola1.txt" | head -3)
[[ -z "$temprano" ]] || falla "the lamp's sentry sees the squad where it starts: $temprano"
# In the light: still, crouched, 140 to 142 units from the sentry, within 95 units of the lamp,
# once he has crept there, while he lives: the sentry, who has seen him, then fires at him from
# where he stands, and the first shot kills him (the body lies there, and what the sentry lists of
# it is no longer the point).
muerte=$(awk '$1 == "Prueba:" && $2 == "vida" && $4 == "COMANDO" && $5 == 0 {print $3; exit}' "$tmp/outf1")
[[ -n "$muerte" ]] || muerte=$tf
luz=$(awk -v m="$muerte" '$1 > 20 && $1 < m && $3 == 11 && $4 == 1 && $2 > 140 && $2 < 142 && $6 < 95' \
    "$tmp/tabla_farola.txt" | wc -l)
luz_visto=$(awk -v m="$muerte" '$1 > 20 && $1 < m && $3 == 11 && $4 == 1 && $2 > 140 && $2 < 142 && $6 < 95 &&
    $5 == "lejos"' "$tmp/tabla_farola.txt" | wc -l)
[[ $luz -ge 20 && $luz_visto == "$luz" ]] ||
    falla "crouched in the lamp's light he is listed on $luz_visto of $luz ticks before tick $muerte"
echo "crouched 141 units from the lamp's sentry: in the light listed $luz_visto/$luz ticks, until the" \
    "sentry's shot kills him at tick $muerte"

# The lamp's dark, on the normal difficulty: the commando crouches at once and creeps without a
# stop through the lamp's pool of light to the road's verge 30 units south of the first run's spot,
# out of the pool, 141 units in front of the lamp's sentry, and waits there. Twice:
#  - crossing the light he is listed (lit, within the medium band) and the sentry, whom he has left
#    before he could fire, does not kill him;
#  - crouched and still in the dark, once his last listing has aged out (3 ticks), he is never
#    listed: there only the short band, 93.3 units, sees a low body;
#  - both runs print the same lines and reach the same world checksum, equal to the stored
#    reference (referencias/noche_farola_oscuro.txt).
prepara_oscuro() {
    prepara_copia_demo
    normal
    printf '%s\r\n' '# Crouched through the lamp'"'"'s light into the dark beyond it, as far from the sentry.' \
        '1 ORDEN Comando V_AGACHATE' '20 ORDEN Comando V_VETE_A_PUNTO 1476 960' >"$instalacion/OUTPUT/ORDENES.TXT"
}
to=240
for vez in 1 2; do
    prepara_oscuro
    corre "o$vez" -Warp DEMO_NOCHE -Prueba $to -PruebaOrdenes 'OUTPUT\ORDENES.TXT' -PruebaVistos $farola \
        -PruebaSigue "COMANDO,$farola" -PruebaVida COMANDO
    [[ -n "$(checksum "o$vez" $to)" ]] || falla "lamp dark run $vez did not reach tick $to: $(tail -5 "$tmp/outo$vez")"
    { grep -E "^Prueba: (vistos|sigue|vida) " "$tmp/outo$vez"; linea "o$vez" $to; } >"$tmp/oscuro$vez.txt"
done
cmp -s "$tmp/oscuro1.txt" "$tmp/oscuro2.txt" ||
    falla "two lamp dark runs differ: $(diff "$tmp/oscuro1.txt" "$tmp/oscuro2.txt" | head -5)"
compara_texto "$tmp/oscuro1.txt" "$referencias/noche_farola_oscuro.txt" "the lamp dark run"
tabla_vistos $farola "$tmp/oscuro1.txt" >"$tmp/tabla_oscuro.txt"
cruce=$(awk '$3 == 11 && $4 == 0 && $6 < 95 && $5 == "lejos"' "$tmp/tabla_oscuro.txt" | wc -l)
vivo=$(awk '$2 == "vida" && $4 == "COMANDO" {v = $5} END {print v}' "$tmp/oscuro1.txt")
[[ $cruce -ge 20 && $vivo == 100 ]] ||
    falla "crossing the lamp's light he is listed on $cruce ticks and ends with health $vivo"
# In the dark: still, crouched, 140 to 142 units from the sentry, beyond 105 units of the lamp.
oscuro=$(awk '$3 == 11 && $4 == 1 && $2 > 140 && $2 < 142 && $6 > 105' "$tmp/tabla_oscuro.txt" | tail -n +4 | wc -l)
oscuro_visto=$(awk '$3 == 11 && $4 == 1 && $2 > 140 && $2 < 142 && $6 > 105' "$tmp/tabla_oscuro.txt" |
    tail -n +4 | awk '$5 != "-"' | wc -l)
[[ $oscuro -ge 40 && $oscuro_visto == 0 ]] ||
    falla "crouched in the dark as far from the sentry he is listed on $oscuro_visto of $oscuro ticks"
echo "crouched 141 units from the lamp's sentry in the dark: listed $oscuro_visto/$oscuro ticks;" \
    "crossing the light listed on $cruce ticks"

# The witness marker in the lamp's light, on the normal difficulty: a recording (640 x 480) scrolls
# the view down for 15 frames (4 frames fewer than the cone run's), puts the interface in look mode (O) and places the marker
# with a click with Control held on the road's verge in the lamp's pool (1476, 931), then takes a
# frame every 25 to 50 ticks. The marker's spot is seen by the lamp's sentry (within the medium
# band) and by the bridge sentry (lit, within his long band); the river patrol, whom nothing has
# alarmed (the squad starts in the dark), walks on west along its bank and does not see it. The
# marker shows their cones one after another. "-PruebaSentidos" prints, after every tick, the
# marker's spot and its current witness. Twice:
#  - the marker stays on its spot and shows in turn both sentries, each for 24 ticks at least (a
#    turn lasts 100 ticks over the witnesses, at least 25);
#  - both runs print the same lines and draw the same frames, equal to the stored references
#    (referencias/noche_testigo.txt and noche_testigo_*.bmp.gz); the frames of different witnesses
#    differ.
prepara_testigo() {
    prepara_copia_demo
    normal
    {
        printf '%s\r\n%s\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n' DEMO_NOCHE DEMO_NOCHE
        printf 'WAIT 5 0\r\nWAIT 15 4\r\nWAIT 3 0\r\nKYDN 79 0 0\r\nKYUP 79 0 0\r\nWAIT 2 0\r\n'
        clic_control 326 48
        printf 'MMOV 600 200 0\r\n'
        for espera in 40 25 30 30; do
            printf 'WAIT %s 0\r\n' $espera
            foto
        done
        printf 'WAIT 600 0\r\n'
    } >"$instalacion/OUTPUT/TESTIGO.ROL"
}
tt=200
for vez in 1 2; do
    prepara_testigo
    corre "t$vez" -Warp DEMO_NOCHE -Rolling TESTIGO.ROL -Prueba $tt -PruebaSentidos "$centinela,$farola"
    [[ -n "$(checksum "t$vez" $tt)" ]] || falla "witness run $vez did not reach tick $tt: $(tail -5 "$tmp/outt$vez")"
    { grep "^Prueba: testigo " "$tmp/outt$vez"; linea "t$vez" $tt; } >"$tmp/testigo$vez.txt"
    # The program's own first frame is CP000001; the recording's are the next four.
    for n in 1 2 3 4; do
        cp "$instalacion/OUTPUT/CAPTURAS/CP00000$((n + 1)).BMP" "$tmp/testigo${n}_$vez.bmp" ||
            falla "witness run $vez took no frame $n"
    done
done
cmp -s "$tmp/testigo1.txt" "$tmp/testigo2.txt" ||
    falla "two witness runs differ: $(diff "$tmp/testigo1.txt" "$tmp/testigo2.txt" | head -5)"
compara_texto "$tmp/testigo1.txt" "$referencias/noche_testigo.txt" "the witness run"
[[ "$(awk '$2 == "testigo" {print $4, $5}' "$tmp/testigo1.txt" | sort -u)" == "1476 931" ]] ||
    falla "the marker left its spot: $(awk '$2 == "testigo" {print $4, $5}' "$tmp/testigo1.txt" | sort -u | head -3)"
# The witnesses in turn: each stretch of one current witness, its name and length; the last
# stretch runs on to the end of the run and is left out of the lengths.
awk '$2 == "testigo" && $7 != "-" {
        if ($7 != actual) { if (actual != "") print actual, n; actual = $7; n = 0 }
        ++n
    }' "$tmp/testigo1.txt" >"$tmp/turnos.txt"
testigos=$(awk '{print $1}' "$tmp/turnos.txt" | sort -u | wc -l)
corto=$(awk '$2 < 24' "$tmp/turnos.txt" | wc -l)
[[ $(wc -l <"$tmp/turnos.txt") -ge 2 && $testigos -ge 2 && $corto == 0 ]] &&
    grep -q "^$centinela " "$tmp/turnos.txt" && grep -q "^$farola " "$tmp/turnos.txt" ||
    falla "the marker did not rotate through its witnesses: $(tr '\n' ' ' <"$tmp/turnos.txt")"
for n in 1 2 3 4; do
    cmp -s "$tmp/testigo${n}_1.bmp" "$tmp/testigo${n}_2.bmp" || falla "witness frame $n differs between two runs"
    compara_marco "$tmp/testigo${n}_1.bmp" "$referencias/noche_testigo_$n.bmp.gz" "witness frame $n"
done
for par in "1 2" "2 3" "3 4"; do
    read -r a b <<<"$par"
    cmp -s "$tmp/testigo${a}_1.bmp" "$tmp/testigo${b}_1.bmp" && falla "witness frames $a and $b are alike"
done
echo "the marker in the lamp's light rotates through: $(tr '\n' ' ' <"$tmp/turnos.txt")"

sin_sanitizer
echo "PASS"
