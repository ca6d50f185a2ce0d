#!/usr/bin/env bash
# Installs what is missing, builds the test preset (with the sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependencias.sh
cmake --preset tests >/dev/null
cmake --build --preset tests
export BRDL_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset tests -j "$(nproc)"
# The tests that run threads, again under ThreadSanitizer.
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan -j "$(nproc)"
