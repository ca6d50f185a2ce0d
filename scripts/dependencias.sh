#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, only those missing.
# Safe to run again: with everything present it does nothing.
set -euo pipefail

paquetes=(g++ cmake ninja-build pkg-config ccache
          libsdl2-dev libjpeg62-turbo-dev
          libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
          libavformat-dev libavcodec-dev libswscale-dev libswresample-dev
          liblua5.4-dev libpolyclipping-dev libenet-dev)

# With --pruebas (the test command) or --fuzz, also clang, its sanitizer and libFuzzer runtimes and
# its linker: the test, tsan and fuzz presets build with them; and the style checks' clang-format
# and clang-tidy.
if [ "${1:-}" = "--pruebas" ] || [ "${1:-}" = "--fuzz" ]; then
  paquetes+=(clang libclang-rt-14-dev lld clang-format clang-tidy python3)
fi

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done

if [ ${#faltan[@]} -gt 0 ]; then
  echo "Installing: ${faltan[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
fi
