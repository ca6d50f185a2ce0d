#!/usr/bin/env bash
# Installs what is missing, builds the game and its demo data, and starts it.
# Extra arguments go to the game (for example: -Headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependencias.sh
cmake --preset game >/dev/null
cmake --build --preset game
exec build/game/src/Main/brandolar2 "$@"
