#!/usr/bin/env bash
# Each style check of scripts/estilo.sh tried on a scratch tree: it passes the tree as written and
# refuses it once a file breaking its rule is planted, naming that file.
#   bash tests/estilo/PruebaEstilo.sh <repository> <scratch folder> formato|nombres|consultas
set -euo pipefail
repositorio=$1
arbol=$2/$3
comprobacion=$3
rm -rf "$arbol"
mkdir -p "$arbol/src/Caja" "$arbol/scripts" "$arbol/build"
cp "$repositorio/.clang-format" "$repositorio/.clang-tidy" "$arbol/"
cp "$repositorio/scripts/estilo.sh" "$arbol/scripts/"

# The scratch tree: a header and a source, both within every rule.
cat >"$arbol/src/Caja/Caja.h" <<'FIN'
#pragma once

class Caja {
public:
    bool IsVacia() const { return ancho == 0; }
    int GetAncho() const { return ancho; }

private:
    int ancho = 0;
};
FIN
cat >"$arbol/src/Caja/Caja.cpp" <<'FIN'
#include "Caja/Caja.h"

int AnchoDe(const Caja& caja) { return caja.GetAncho(); }
FIN
# The same compilation database shape the build writes.
printf '[{"directory": "%s", "file": "%s", "arguments": ["clang++", "-std=c++20", "-I%s/src", "-c", "%s", "-o", "/dev/null"]}]\n' \
  "$arbol" "$arbol/src/Caja/Caja.cpp" "$arbol" "$arbol/src/Caja/Caja.cpp" >"$arbol/build/compile_commands.json"

ejecuta() { bash "$arbol/scripts/estilo.sh" "$comprobacion" "$arbol" "$arbol/build" 2>&1; }

if ! salida=$(ejecuta); then
  echo "the check refuses a tree within its rule:"
  echo "$salida"
  exit 1
fi

# The planted file and what the check must say of it.
case "$comprobacion" in
formato)
  printf 'int Suma( int a,int b ){return a+b;}\n' >"$arbol/src/Caja/Suma.cpp"
  esperado='src/Caja/Suma.cpp:1: out of format'
  ;;
nombres)
  printf '#pragma once\n\nclass caja_mal {\n    int Ancho_Mal = 0;\n};\n' >"$arbol/src/Caja/CajaMal.h"
  esperado="src/Caja/CajaMal.h:3:7: class 'caja_mal': outside the naming rules"
  ;;
consultas)
  printf '#pragma once\n\nclass Lista {\npublic:\n    bool Vacia() const;\n};\n' >"$arbol/src/Caja/Lista.h"
  esperado='src/Caja/Lista.h:5: Vacia: a boolean query is named Is...'
  ;;
esac

if salida=$(ejecuta); then
  echo "the check passes a planted file that breaks its rule:"
  echo "$salida"
  exit 1
fi
if ! grep -qF "$esperado" <<<"$salida"; then
  echo "the check fails without naming the planted file ($esperado):"
  echo "$salida"
  exit 1
fi
echo "the check refuses the planted file: $esperado"
