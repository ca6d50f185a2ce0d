#!/usr/bin/env bash
# The whole program, headless, asked on its command line to play one recording ("-Rolling"):
#  - a recording in the output folder plays, the playback ends (its mission cannot be played, so
#    it ends at once and the game returns to the menus) and the headless run ends by itself with
#    exit code 0;
#  - a name that climbs out of the output folder plays nothing: the game keeps running until it is
#    told to end.
# Nothing may come from the sanitizers on standard error.
#   arranque_rolling.sh <brandolar2> <demo data folder>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/comun_arranque.sh"
prepara_arranque "$1"
sin_pantalla
copia_demo "$2"
escribe_ajustes "$instalacion"
cd "$tmp"

# A short recording: the header (mission folder and file, display, developer switches, interface
# flags), then a few frames of held keys.
printf 'MISIONES\\M01\r\nM01.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\nWAIT 0 0\r\nWAIT 1 0\r\nWAIT 2 0\r\n' \
    >"$instalacion/OUTPUT/X.ROL"

# 1. The recording plays and the run ends by itself.
timeout 30 "$juego" -Headless -Rolling X.ROL 2>"$tmp/err1"
codigo=$?
[[ $codigo -ne 124 ]] || falla "-Rolling X.ROL still ran after 30 s"
[[ $codigo -eq 0 ]] || falla "-Rolling X.ROL exited with $codigo"

# 2. A name outside the output folder is not opened, so nothing plays and nothing ends the run.
cp "$instalacion/OUTPUT/X.ROL" "$tmp/FUERA.ROL"
arranca err2 -Headless -Rolling ../../FUERA.ROL
sleep 3
kill -0 "$ultimo" 2>/dev/null || falla "a recording outside the output folder was played"
termina "$ultimo" "-Rolling ../../FUERA.ROL"

sin_sanitizer
echo "2 passed, 0 failed"
