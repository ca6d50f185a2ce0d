#!/usr/bin/env bash
# Two instances of the whole program, headless, on copies of the demo data, meet through the
# multiplayer windows and play the demo's mission for two in lockstep over 127.0.0.1, as the lobby
# run does (comun_red_lobby.sh). After the briefing the host's recording pauses the game and ends
# the pause with the Pause key, then opens the network in-game menu with Escape and, with the
# keyboard, quick saves near turn 1,500 (and goes back to the mission), later quick loads, later
# restarts the mission; after the restart its Escape ends the new briefing for both. The game goes
# on behind the menu while it is open. Checked: each of the pause, the save, the load and the
# restart acts at one turn on both peers (the session messages each dump tells, with their turns,
# are the same on both); every turn's check words are equal in both dumps, in each of the runs of
# turns the load and the restart begin; the loaded game starts from the saved world (its first
# check words are those of the turn of the save); the world runs after the restart's briefing.
# Then a fresh pair, with the profiles and network quick saves of that game, meets in the lobby
# again and the host presses its quick load: the loaded game's words are, turn by turn, those of
# the unbroken game after its save. Nothing comes from the sanitizers.
#   arranque_red_menu.sh <brandolar2> <demo data folder> <scripts folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
source "$(dirname "${BASH_SOURCE[0]}")/comun_red_lobby.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
compara="$(realpath "$3")/compara_volcados_red.py"
cd "$tmp" || falla "no folder $tmp"

# The turns between the host's steps, and after the restart's briefing: the save comes near turn
# 1,500.
antes=1380 tras_grabar=200 tras_cargar=200 despues=400

# A pause and its end with the Pause key (the recording goes on by frames while the game is
# paused), then the menu, which opens with the focus on "leave" the first time and on the last
# keyboard choice after.
por_el_menu() {
    empieza_y_briefing
    espera 50
    tecla 19
    espera 40
    tecla 19
    espera "$antes"
    tecla 27
    espera 5
    tecla 40
    espera 2
    tecla 40
    espera 2
    tecla 13
    espera 5
    tecla 27
    espera "$tras_grabar"
    tecla 27
    espera 5
    tecla 38
    espera 2
    tecla 13
    espera "$tras_cargar"
    tecla 27
    espera 5
    tecla 40
    espera 2
    tecla 40
    espera 2
    tecla 13
    espera 60
    tecla 27
    espera "$despues"
}

copias_lobby por_el_menu 3500
partida_lobby menu

for q in a c; do lineas "$tmp/volcado_menu$q.txt" '^MENSAJE ' | grep -v ' SET_DATOS_CHEATS$' >"$tmp/mensajes_$q"; done
for tipo in PAUSAR_JUEGO SALVAR_PARTIDA CARGAR_PARTIDA RESTART_MISION; do
    [[ $(grep -c " $tipo\$" "$tmp/mensajes_a") -eq 1 ]] || falla "no single $tipo acted on the host: $(cat "$tmp/mensajes_a")"
done
[[ $(grep -c ' SALIR_DE_BRIEFING$' "$tmp/mensajes_a") -eq 2 ]] ||
    falla "the host did not leave both briefings: $(cat "$tmp/mensajes_a")"
cmp -s "$tmp/mensajes_a" "$tmp/mensajes_c" ||
    falla "the session messages acted otherwise on the client: $(paste -d'|' "$tmp/mensajes_a" "$tmp/mensajes_c")"
grep -q NQLO "$tmp/err_menua" && falla "the host's load was refused"
acuerdo=$(python3 "$compara" "$tmp/volcado_menua.txt" "$tmp/volcado_menuc.txt") || falla "the peers differ: $acuerdo"
vistas=$(echo "$acuerdo" | sed -n 's/^the \([0-9]*\) turns.*/\1/p')
[[ ${vistas:-0} -ge $((antes + tras_grabar + tras_cargar + despues)) ]] || falla "only ${vistas:-0} turns in both dumps"

# The runs of turns: up to the load, from the load to the restart, after the restart.
awk -v d="$tmp/tramo_" '/^CRC / { if ($2 + 0 < ultimo) ++n; ultimo = $2 + 0; print $3, $4 > (d n) }' \
    <(tr -d '\r' <"$tmp/volcado_menua.txt")
[[ -s "$tmp/tramo_2" && ! -e "$tmp/tramo_3" ]] || falla "not three runs of turns: $(ls "$tmp"/tramo_*)"
grabada=$(grep ' SALVAR_PARTIDA$' "$tmp/mensajes_a" | cut -d' ' -f2)
# The save is made at the start of its turn, before the turn's world tick, and the loaded game's
# first turn ticks the saved world once, as the save's own turn did (the first run's words of turn
# T are on its line T + 1).
[[ "$(sed -n "$((grabada + 1))p" "$tmp/tramo_")" == "$(head -1 "$tmp/tramo_1")" ]] ||
    falla "the loaded game did not start from the world saved at turn $grabada"
[[ $(sort -u "$tmp/tramo_2" | wc -l) -gt 1 ]] || falla "the world did not run after the restart's briefing"


# A fresh pair of copies, given each peer's profiles and network quick save of that game, meets in
# the lobby again; the host presses the lobby's quick load, and both play the loaded game on: turn
# by turn the world of the unbroken game after its save.
for q in a c; do
    mkdir -p "$tmp/guardado_$q"
    cp "$tmp/juego_$q/OUTPUT/PERFILES.DAT" "$tmp/juego_$q/OUTPUT/"QSR*.SAV "$tmp/guardado_$q/" ||
        falla "peer $q kept no network quick save"
done
carga_en_el_lobby() {
    clic 531 450
    espera "$tras_grabar"
}
copias_lobby carga_en_el_lobby 1000
for q in a c; do cp "$tmp/guardado_$q/"* "$tmp/juego_$q/OUTPUT/"; done
partida_lobby carga
acuerdo=$(python3 "$compara" "$tmp/volcado_cargaa.txt" "$tmp/volcado_cargac.txt") ||
    falla "the peers of the loaded game differ: $acuerdo"
lineas "$tmp/volcado_cargaa.txt" '^CRC' | cut -d' ' -f3-4 >"$tmp/cargada"
sed -n "$((grabada + 1)),\$p" "$tmp/tramo_" >"$tmp/sin_romper"
n=$(($(wc -l <"$tmp/cargada") < $(wc -l <"$tmp/sin_romper") ? $(wc -l <"$tmp/cargada") : $(wc -l <"$tmp/sin_romper")))
[[ $n -ge $((tras_grabar * 3 / 4)) ]] || falla "only $n turns of the game loaded in the lobby"
cmp -s <(head -"$n" "$tmp/cargada") <(head -"$n" "$tmp/sin_romper") ||
    falla "the game loaded in the lobby is not the unbroken game after its save"

echo "the menu: pause, save, load and restart at one turn on both peers, $vistas turns alike;" \
    "loaded in the lobby, $n turns of the unbroken game"
sin_sanitizer
echo PASS
