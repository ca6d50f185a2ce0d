#!/usr/bin/env bash
# Installs what is missing, builds the test preset (with the sanitizers) and runs every test.
# The fuzz targets are built with clang and libFuzzer as well (the fuzz preset builds only them)
# and each runs once over its seed corpus with its dictionary, so that neither can break unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependencias.sh --fuzz
cmake --preset tests >/dev/null
cmake --build --preset tests
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for objetivo in build/fuzz/fuzz/fuzz_*; do
  nombre=${objetivo##*/fuzz_}
  [ -d "fuzz/corpus/$nombre" ] || continue
  opciones=(-runs=0)
  if [ -f "fuzz/diccionarios/$nombre.dict" ]; then opciones+=("-dict=fuzz/diccionarios/$nombre.dict"); fi
  if ! salida=$("$objetivo" "${opciones[@]}" "fuzz/corpus/$nombre" 2>&1); then
    printf '%s\n' "$salida" | tail -n 40
    echo "fuzz_$nombre failed on its seeds"
    exit 1
  fi
done
export BRDL_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Temporary files of the tests stay in the build folder, away from other runs on the machine.
mkdir -p build/tests/tmp
export TMPDIR="$PWD/build/tests/tmp"
ctest --preset tests -j "$(nproc)"
# The tests that run threads, again under ThreadSanitizer.
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan -j "$(nproc)"
