#!/usr/bin/env bash
# The demo's river patrol lured by a cigarette in the whole program, headless: "-Warp DEMO" with a
# recorded input that only waits ("-Rolling") and a recorded order input ("-PruebaOrdenes"); the
# developer run's test cigarettes and bottles behind the tobacco and bottle behaviours
# ("-PruebaVicios": the demo's pack of cigarettes "Tabaco" is in the commando's backpack from the
# first tick, and the patrol's corporal, like every demo soldier, carries no backpack, so he is
# given one to pick the cigarette up into); the patrol's state, stimulus and each soldier's order
# printed after every tick ("-PruebaSentidos"), and the places of the patrol, the commando and the
# cigarette ("-PruebaSigue"). A run of its own: the decoys that draw the patrol three times are
# Main.ArranquePatrullaSenuelo's story.
#  - at once the commando throws one cigarette of his pack (it is split off it, and named by the
#    world's token generator) onto the river bank ahead of the patrol, which walks its route west;
#    the squad then runs off east, out of the patrol's sight;
#  - the patrol takes the cigarette up (state 36, stimulus 42): every soldier halts (order 16)
#    while the corporal walks to it (order 4); he looks at it (37, order 24 for "TPAT_TABACO"
#    ticks), picks it up (38, order 31) and the squad regroups and walks on (8) to its pose; the
#    cigarette ends in the corporal's backpack, and the patrol never turns suspicious nor raises
#    its alarm (states 7 and 4);
#  - the lines equal the stored reference (referencias/tabaco_patrulla.txt.gz, gzipped), and two
#    runs print the same lines and end on the same world checksum.
# Nothing may come from the sanitizers on standard error. BRDL_REGENERA_REFERENCIAS=1 writes the
# reference instead of comparing: look at it before committing.
#   arranque_tabaco_patrulla.sh <brandolar2> <demo data folder> <references folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
arranque_demo "$@"
final=600
soldados=PATRULLA_RIO_S,PATRULLA_RIO_0_0,PATRULLA_RIO_1_0
# The cigarette split off the pack, as the token generator names it.
cigarro=13OCABAT1300000
seguidos=$soldados,COMANDO,$cigarro

prepara_copia() {
    prepara_copia_demo
    {
        printf '# One cigarette onto the bank ahead of the patrol, then the squad off east.\r\n'
        printf '5 ORDEN COMANDO V_LANZARTABACO 1080 1030\r\n'
        printf '72 ORDEN ESPIA V_VETE_A_PUNTO 1740 700 CORRIENDO\r\n'
        printf '175 ORDEN RATERO V_VETE_A_PUNTO 1760 720 CORRIENDO\r\n'
        printf '175 ORDEN BRUNDO V_VETE_A_PUNTO 1780 700 CORRIENDO\r\n'
        printf '175 ORDEN COMANDO V_VETE_A_PUNTO 1740 740 CORRIENDO\r\n'
    } >"$instalacion/OUTPUT/TABACO.TXT"
    printf 'DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 5000 0\r\n' >"$instalacion/OUTPUT/TABACO.ROL"
}
historia() { grep -E '^Prueba: (sentidos|sigue|mochila) ' "$tmp/out$1" | grep -v '^Prueba: sigue [0-9]* [A-Z_0-9]* ausente$'; }

for vez in 1 2; do
    prepara_copia
    corre $vez -Warp DEMO -Rolling TABACO.ROL -Prueba $final -PruebaOrdenes 'OUTPUT\TABACO.TXT' \
        -PruebaVicios Tabaco@COMANDO,PATRULLA_RIO_S:MOCHILA -PruebaSentidos "$soldados" -PruebaSigue "$seguidos" \
        -PruebaMochilas PATRULLA_RIO_S,COMANDO
    [[ -n "$(checksum $vez $final)" ]] || falla "run $vez did not reach tick $final: $(tail -3 "$tmp/out$vez")"
    historia $vez >"$tmp/historia$vez.txt"
    echo "checksum $(checksum $vez $final)" >>"$tmp/historia$vez.txt"
done
cmp -s "$tmp/historia1.txt" "$tmp/historia2.txt" ||
    falla "two runs differ: $(diff "$tmp/historia1.txt" "$tmp/historia2.txt" | head -5)"

sargento() { grep "^Prueba: sentidos $1 PATRULLA_RIO_S " "$tmp/historia1.txt"; }
soldado() { grep "^Prueba: sentidos $1 $2 " "$tmp/historia1.txt"; }
# The corporal's state after each tick, one line per change: "tick state".
estados=$(awk '$2 == "sentidos" && $4 == "PATRULLA_RIO_S" { print $3, $8 }' "$tmp/historia1.txt" | uniq -f1)
visto=$(awk '$2 == 36 { print $1; exit }' <<<"$estados")
[[ -n "$visto" ]] || falla "the patrol never takes the cigarette up: $estados"
[[ "$(sargento $((visto - 1)))" == *" alerta 0 "* ]] || falla "the patrol is alert before the cigarette: $(sargento $((visto - 1)))"
[[ "$(sargento "$visto")" == *" estimulo 42 "*" orden 4" ]] ||
    falla "the corporal does not walk to the cigarette: $(sargento "$visto")"
for s in PATRULLA_RIO_0_0 PATRULLA_RIO_1_0; do
    [[ "$(soldado "$visto" $s)" == *" orden 16" ]] || falla "$s does not halt: $(soldado "$visto" $s)"
done
reaccion=$(awk -v a="$visto" '$1 >= a { print $2 }' <<<"$estados" | head -4 | xargs)
[[ "$reaccion" == "36 37 38 8" ]] || falla "the reaction is not walk, look, pick up, walk on: $reaccion"
mira=$(awk '$2 == 37 { print $1; exit }' <<<"$estados")
coge=$(awk '$2 == 38 { print $1; exit }' <<<"$estados")
[[ "$(sargento "$mira")" == *" orden 24" ]] || falla "the corporal does not look at it: $(sargento "$mira")"
[[ "$(sargento "$coge")" == *" orden 31" ]] || falla "the corporal does not pick it up: $(sargento "$coge")"
grep -q "^Prueba: mochila PATRULLA_RIO_S $cigarro .* tipo 19 " "$tmp/historia1.txt" ||
    falla "the cigarette is not in the corporal's backpack: $(grep '^Prueba: mochila' "$tmp/historia1.txt")"
if awk '$2 == 7 || $2 == 4 { found = 1 } END { exit !found }' <<<"$estados"; then
    falla "the patrol turns suspicious or raises its alarm: $(awk '$2 == 7 || $2 == 4' <<<"$estados" | head -1)"
fi

compara_texto_gz "$tmp/historia1.txt" "$referencias/tabaco_patrulla.txt.gz" "the patrol and the cigarette"
sin_sanitizer
echo "PASS"
