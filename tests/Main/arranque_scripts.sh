#!/usr/bin/env bash
# The script compiler's refusals in the whole program, headless: "-Warp DEMO" compiles the
# mission's script groups at mission load (that the demo scripts compile to the stored listing is
# Main.ArranqueMision's first run). Every script of SCRIPTS_RECHAZADOS.DAT, put alone in the
# mission's group file (a loose GRUPOS.DAT, which the file system finds before the packed one), is
# refused at mission load: the program says so on standard error with the script's name, its line
# and the message the case carries, and that the mission's groups do not read; the mission plays
# on with no group running ("-PruebaScripts" lists none). Nothing may come from the sanitizers on
# standard error.
#   arranque_scripts.sh <brandolar2> <demo data folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
demo="$(realpath "$2")"
cd "$tmp"
rechazados="$demo/DATA/MISIONES/DEMO/SCRIPTS_RECHAZADOS.DAT"
[[ -f "$rechazados" ]] || falla "the demo data has no $rechazados"

# The refused scripts, one case a file: caso<N>.txt holds the message, the line and the script.
# A case starts with '[ .MENSAJE "..." .LINEA n' at the list's first level.
awk -v dir="$tmp" '
    /^  \[ \.MENSAJE "/ { n++; f = dir "/caso" n ".txt" }
    n > 0 && !/^\)/ { print > f }
' "$rechazados"
casos=$(ls "$tmp"/caso*.txt 2>/dev/null | wc -l)
[[ $casos -ge 20 ]] || falla "only $casos refused cases were read from $rechazados"
grupos_prueba() {
    # The case's script: what follows ".SCRIPT" up to the case's closing bracket.
    local script
    script=$(tr '\r\n' '  ' <"$1" | sed 's/^ *\[ \.MENSAJE "[^"]*" \.LINEA [0-9]* *\.SCRIPT //; s/\] *$//')
    printf '[\r\n  .LISTA_GRUPOS (\r\n    [ .NOMBRE RECHAZADOS\r\n      .MIEMBROS ( )\r\n'
    printf '      .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_INFINITO ) ]\r\n      .SCRIPTS ( %s ) ]\r\n  )\r\n]\r\n' "$script"
}
for ((i = 1; i <= casos; i++)); do
    caso="$tmp/caso$i.txt"
    mensaje=$(sed -n '1s/^ *\[ \.MENSAJE "\([^"]*\)".*/\1/p' "$caso")
    numero=$(sed -n '1s/.* \.LINEA \([0-9]*\).*/\1/p' "$caso")
    nombre=$(tr '\r\n' '  ' <"$caso" | sed -n 's/.*\.SCRIPT \[ *\.NOMBRE \([^ ]*\).*/\1/p')
    [[ -n "$mensaje" && -n "$numero" && -n "$nombre" ]] || falla "case $i cannot be read: $(cat "$caso")"
    prepara_copia_demo
    mkdir -p "$instalacion/DATA/MISIONES/DEMO"
    grupos_prueba "$caso" >"$instalacion/DATA/MISIONES/DEMO/GRUPOS.DAT"
    plazo=180 corre "r$i" -Warp DEMO -Prueba 1 -PruebaScripts
    [[ -n "$(linea "r$i" 1)" ]] || falla "case $i ($nombre): the mission did not reach tick 1"
    grep -q "^Prueba: script " "$tmp/outr$i" && falla "case $i ($nombre): a group was listed with a refused script"
    grep -qF "ERR: the mission's script groups do not read; none runs" "$tmp/errr$i" ||
        falla "case $i ($nombre): the program did not say the groups do not read"
    if [[ $numero -gt 0 ]]; then
        esperado="ERR: script ${nombre:0:31}, line $numero: $mensaje"
    else
        esperado="$mensaje"
    fi
    grep -qF -- "$esperado" "$tmp/errr$i" ||
        falla "case $i ($nombre) was not refused with \"$esperado\": $(grep 'ERR' "$tmp/errr$i" | head -3)"
    echo "case $i ($nombre): $(grep -F -- "$mensaje" "$tmp/errr$i" | head -1)"
done

sin_sanitizer
echo "PASS: $casos refused scripts fail the mission load with their messages"
