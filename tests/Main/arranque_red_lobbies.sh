#!/usr/bin/env bash
# Two instances of the whole program, headless, on copies of the demo data, meet through the
# multiplayer windows and play the demo's mission for two in lockstep over 127.0.0.1. Each is driven
# by a recording of its own ("-Warp DEMO -Rolling LOBBY.ROL -PruebaRedLobby 2 -VolcadoRed 1"): the
# recording leaves the demo mission for the front end through the in-game menu, passes the opening
# videos, takes the fresh multiplayer profile and connects to 127.0.0.1 as the multiplayer windows'
# run does (arranque_red_ventanas.sh). Then:
# - the host goes on to the network missions, picks the second one, the mission for two (DEMO_RED),
#   hosts it and takes the commando's face in the character-choice lobby; its recording holds there
#   until the client has joined and taken a character, then it presses start; at the network
#   briefing its Escape asks the host to end it for both; then it plays on without input, its
#   commando sent walking twice by its order file ("-PruebaOrdenes OUTPUT\ORDENES.TXT");
# - the client, in the session list, picks the first session found and presses join, a few times
#   (a session search answers at the next refresh, however many frames that takes); in the lobby it
#   takes the spy's face and plays on without input.
# Checked: the game runs with both players' orders in every turn (the start is refused unless every
# player owns a character), at least 3,000 turns; every turn's check words are equal in both dumps
# (scripts/compara_volcados_red.py); the order file's two orders run at one turn on both and are
# written alike in both dumps; SALIR_DE_BRIEFING acts at one turn on both; the world does not
# move under the briefing and does after it; a second pair plays the same world after the briefing
# (the turn the Escape lands on follows the frames, so the words are compared from the first turn
# that moved the world); nothing comes from the sanitizers.
#   arranque_red_lobbies.sh <brandolar2> <demo data folder> <scripts folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
source "$(dirname "${BASH_SOURCE[0]}")/comun_red_lobby.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
compara="$(realpath "$3")/compara_volcados_red.py"
cd "$tmp" || falla "no folder $tmp"

# The host's recording plays on this many frames after the briefing. In the game a playback goes on
# a frame only once a turn has run ("-PruebaRedLobby"), so the frames are turns whatever the load;
# at least `turnos` turns are asked of both dumps.
frames=3100 turnos=3000

juega_sin_mas() {
    empieza_y_briefing
    espera "$frames"
}

copias() {
    copias_lobby juega_sin_mas "$((frames + 500))"
    printf '80 ORDEN COMANDO V_VETE_A_PUNTO 1290 972\r\n140 ORDEN COMANDO V_VETE_A_PUNTO 1380 1080\r\n' \
        >"$tmp/juego_a/OUTPUT/ORDENES.TXT"
}

partida() { partida_lobby "$1" -PruebaOrdenes 'OUTPUT\ORDENES.TXT'; }

copias
partida uno
# Each turn carries the orders of both players.
for q in a c; do
    [[ $(lineas "$tmp/volcado_uno$q.txt" '^ORDENES 2 ' | wc -l) -ge $turnos ]] ||
        falla "peer $q ran fewer than $turnos turns of a game for two"
done
# The host's two orders, at one turn and as the same text on both.
ordenes_a=$(grep -a -B1 '^ORDENES [0-9]* [1-9]' "$tmp/volcado_unoa.txt" | grep -a '^VUELTA' | tr -d '\r')
ordenes_c=$(grep -a -B1 '^ORDENES [0-9]* [1-9]' "$tmp/volcado_unoc.txt" | grep -a '^VUELTA' | tr -d '\r')
[[ $(echo "$ordenes_a" | grep -c VUELTA) -eq 2 ]] || falla "the host's two orders ran in turns: $ordenes_a"
[[ "$ordenes_a" == "$ordenes_c" ]] || falla "the orders ran in turns $ordenes_a on the host, $ordenes_c on the client"
texto_a=$(lineas "$tmp/volcado_unoa.txt" '^ORDEN ')
[[ $(echo "$texto_a" | grep -c '^ORDEN [0-9]* COMANDO V_VETE_A_PUNTO ') -eq 2 ]] ||
    falla "the dump does not tell the commando's two orders: $texto_a"
[[ "$texto_a" == "$(lineas "$tmp/volcado_unoc.txt" '^ORDEN ')" ]] || falla "the orders' text differs between the dumps"
salida_a=$(lineas "$tmp/volcado_unoa.txt" '^MENSAJE [0-9]* SALIR_DE_BRIEFING')
[[ -n "$salida_a" ]] || falla "no SALIR_DE_BRIEFING acted on the host"
[[ "$salida_a" == "$(lineas "$tmp/volcado_unoc.txt" '^MENSAJE [0-9]* SALIR_DE_BRIEFING')" ]] ||
    falla "SALIR_DE_BRIEFING acted at other turns on the client"
acuerdo=$(python3 "$compara" "$tmp/volcado_unoa.txt" "$tmp/volcado_unoc.txt") || falla "the peers differ: $acuerdo"
vistas=$(echo "$acuerdo" | sed -n 's/^the \([0-9]*\) turns.*/\1/p')
[[ ${vistas:-0} -ge $turnos ]] || falla "only ${vistas:-0} turns in both dumps"
# The turns before the one the briefing ended at (how many follows the frames, as above).
briefing=$(echo "$salida_a" | cut -d' ' -f2)
bajo=$(lineas "$tmp/volcado_unoa.txt" '^CRC' | head -"$briefing" | cut -d' ' -f3-4 | sort -u | wc -l)
[[ $bajo -eq 1 ]] || falla "the world moved under the briefing: $bajo different check words in $briefing turns"
despues=$(tras_briefing "$tmp/volcado_unoa.txt" | sort -u | wc -l)
[[ $despues -gt 1 ]] || falla "the world did not run after the briefing"

copias
partida dos
n=$(($(tras_briefing "$tmp/volcado_unoa.txt" | wc -l) < $(tras_briefing "$tmp/volcado_dosa.txt" | wc -l) ?
    $(tras_briefing "$tmp/volcado_unoa.txt" | wc -l) : $(tras_briefing "$tmp/volcado_dosa.txt" | wc -l)))
[[ $n -ge $((turnos * 2 / 3)) ]] || falla "only $n turns after the briefing in the shorter game"
cmp -s <(tras_briefing "$tmp/volcado_unoa.txt" | head -"$n") <(tras_briefing "$tmp/volcado_dosa.txt" | head -"$n") ||
    falla "the second game's world after the briefing differs from the first's"

echo "the lobbies: $vistas turns alike on both peers, $n turns after the briefing alike in two games"
sin_sanitizer
echo PASS
