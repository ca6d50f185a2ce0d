#!/usr/bin/env bash
# The style checks of the test command, each over the sources of src/, tests/, bench/, fuzz/ and
# demo/ (files .h, .cpp and .inc) below a root folder (the tree by default):
#
#   scripts/estilo.sh formato [root]
#       every file as .clang-format writes it (clang-format --dry-run --Werror); each file out of
#       format is named with its first differences.
#   scripts/estilo.sh nombres [root] [build folder]
#       clang-tidy's naming check (.clang-tidy): types and operations upper camel case, members,
#       parameters and locals lower camel case, program-wide globals g_ and file statics s_. It
#       reads each header through a translation unit of its own that includes it alone, and the
#       source files changed since the merge base with main (in a git checkout), with the flags of
#       the build folder's compile_commands.json (build/tests by default). Reading every source
#       file would take several minutes of every processor.
#   scripts/estilo.sh consultas [root]
#       every query of a class that takes nothing and answers a bool (`bool X() const`) is named
#       Is...; the names in scripts/ConsultasSinIs.txt are the ones still waiting for a rename.
#
# Each prints what it finds as "file:line: ..." and fails when it finds anything.
set -euo pipefail

comprobacion=${1:-}
raiz=$(cd "${2:-$(dirname "$0")/..}" && pwd)
carpetas=(src tests bench fuzz demo)
procesadores=$(nproc)

# Every source below the root's folders, sorted, one per line with a NUL after it.
fuentes() {
  local existentes=() c
  for c in "${carpetas[@]}"; do [ -d "$raiz/$c" ] && existentes+=("$raiz/$c"); done
  find "${existentes[@]}" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print0 | sort -z
}

formato() {
  local informe fuera
  # clang-format names each file out of format in its warnings ("file:line:col: error: code should
  # be clang-formatted").
  informe=$(fuentes | xargs -0 -r -n 60 -P "$procesadores" clang-format --dry-run --Werror 2>&1 >/dev/null || true)
  fuera=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' <<<"$informe" |
    cut -d: -f1 | sort -u || true)
  if [ -n "$fuera" ]; then
    local f
    while IFS= read -r f; do
      echo "${f#"$raiz"/}:1: out of format (clang-format -i ${f#"$raiz"/}); first differences:"
      clang-format --dry-run "$f" 2>&1 | head -n 6 | sed 's/^/    /'
    done <<<"$fuera"
    echo "$(wc -l <<<"$fuera") files out of format"
    return 1
  fi
  if grep -q . <<<"$informe"; then
    echo "$informe"
    return 1
  fi
  echo "$(fuentes | tr -cd '\0' | wc -c) files in format"
}

nombres() {
  local compilacion=${3:-$raiz/build/tests}
  local base="$compilacion/estilo/nombres"
  if [ ! -f "$compilacion/compile_commands.json" ]; then
    echo "nombres: no compile_commands.json in $compilacion (configure the tests preset first)"
    return 1
  fi
  rm -rf "$base"
  mkdir -p "$base"
  # The source files changed since the merge base with main, for their file-local names.
  local cambiados=""
  if [ "$(git -C "$raiz" rev-parse --show-toplevel 2>/dev/null)" = "$raiz" ] &&
    git -C "$raiz" rev-parse --verify -q main >/dev/null 2>&1; then
    local desde
    desde=$(git -C "$raiz" merge-base HEAD main)
    cambiados=$( (git -C "$raiz" diff --name-only "$desde" -- '*.cpp'
      git -C "$raiz" ls-files --others --exclude-standard -- '*.cpp') | sort -u)
  fi
  # One translation unit per header, compiled with the flags of a source file of its own folder (or
  # of the nearest folder above it with one): each header's declarations are checked once, there.
  python3 - "$raiz" "$compilacion" "$base" "$cambiados" <<'PY'
import json, os, shlex, sys
raiz, compilacion, base, cambiados = sys.argv[1:5]
cambiados = {os.path.join(raiz, c) for c in cambiados.split()}
ordenes = json.load(open(os.path.join(compilacion, 'compile_commands.json')))
por_fichero = {}
for o in ordenes:
    f = os.path.normpath(os.path.join(o['directory'], o['file']))
    if f.startswith(raiz + '/') and not f.startswith(compilacion + '/'):
        por_fichero[f] = o
def orden_de_carpeta(carpeta):
    while carpeta.startswith(raiz + '/'):
        for f, o in sorted(por_fichero.items()):
            if os.path.dirname(f) == carpeta or f.startswith(carpeta + '/'):
                return o
        carpeta = os.path.dirname(carpeta)
    return None
def argumentos_de(o):
    argumentos = o['arguments'] if 'arguments' in o else shlex.split(o['command'])
    # The build's precompiled header is left out: it may not be built yet, and without it each
    # file is read with its own includes.
    limpios, i = [], 0
    while i < len(argumentos):
        a = argumentos[i]
        if a == '-Xclang' and i + 3 < len(argumentos) and argumentos[i + 1] in ('-include-pch', '-include') \
                and argumentos[i + 2] == '-Xclang' and 'cmake_pch' in argumentos[i + 3]:
            i += 4
            continue
        limpios.append(a)
        i += 1
    return limpios
def sin_salida(argumentos):
    limpios, saltar = [], False
    for a in argumentos:
        if saltar:
            saltar = False
            continue
        if a in ('-o', '-c', '-MF', '-MT', '-MQ'):
            saltar = True
            continue
        if a.endswith('.cpp') or a in ('-MD', '-MMD'):
            continue
        limpios.append(a)
    return limpios
nuevas = []
for carpeta in ('src', 'tests', 'bench', 'fuzz', 'demo'):
    for directorio, _, ficheros in sorted(os.walk(os.path.join(raiz, carpeta))):
        cabeceras = [os.path.join(directorio, n) for n in sorted(ficheros) if n.endswith('.h')]
        o = orden_de_carpeta(directorio)
        if not cabeceras or o is None:
            continue
        relativa = os.path.relpath(directorio, raiz)
        unidad = os.path.join(base, relativa.replace('/', '__') + '.cpp')
        with open(unidad, 'w') as u:
            for cabecera in cabeceras:
                u.write('#include "%s"\n' % cabecera)
        nuevas.append({'directory': o['directory'], 'file': unidad,
                       'arguments': sin_salida(argumentos_de(o)) + ['-c', unidad, '-o', '/dev/null']})
for f, o in sorted(por_fichero.items()):
    if f in cambiados:
        nuevas.append({'directory': o['directory'], 'file': f, 'arguments': argumentos_de(o)})
json.dump(nuevas, open(os.path.join(base, 'compile_commands.json'), 'w'))
PY
  local filtro="^$raiz/(src|tests|bench|fuzz|demo)/"
  local salida="$base/informe.txt"
  python3 -c 'import json,sys; [print(o["file"]) for o in json.load(open(sys.argv[1]))]' \
    "$base/compile_commands.json" >"$base/unidades.txt"
  tr '\n' '\0' <"$base/unidades.txt" |
    xargs -0 -r -n 8 -P "$procesadores" clang-tidy --quiet -p "$base" --config-file="$raiz/.clang-tidy" \
      --header-filter="$filtro" >"$salida" 2>/dev/null || true
  # Each finding once (a header's names show in every unit that includes it), as
  # "file:line:column: kind 'name'"; those listed in scripts/NombresFueraDeRegla.txt (as
  # "file kind 'name'") predate the rule and pass.
  local hallazgos
  hallazgos=$(python3 - "$raiz" "$salida" "$raiz/scripts/NombresFueraDeRegla.txt" <<'PY'
import os, re, sys
raiz, salida, lista = sys.argv[1:4]
conocidos = set()
if os.path.exists(lista):
    conocidos = {l.strip() for l in open(lista) if l.strip() and not l.lstrip().startswith('#')}
patron = re.compile(r'^(/[^:]+):(\d+):(\d+): (?:error|warning): invalid case style for (.*) \[readability-identifier-naming')
vistos = set()
for linea in open(salida, errors='replace'):
    m = patron.match(re.sub(r'\x1b\[[0-9;]*m', '', linea))
    if not m:
        continue
    fichero = os.path.relpath(os.path.normpath(m.group(1)), raiz)
    if fichero.startswith('..'):
        continue
    if '%s %s' % (fichero, m.group(4)) in conocidos:
        continue
    vistos.add('%s:%s:%s: %s' % (fichero, m.group(2), m.group(3), m.group(4)))
print('\n'.join(sorted(vistos)))
PY
)
  # A unit that does not compile is not checked: that fails too.
  local errores
  errores=$(sed -E 's/\x1b\[[0-9;]*m//g' "$salida" | grep -E '^/.*: error: .*\[clang-diagnostic-error\]' | sort -u |
    sed -E "s|^$raiz/||" || true)
  if [ -n "$hallazgos" ] || [ -n "$errores" ]; then
    [ -n "$hallazgos" ] && sed 's/$/: outside the naming rules/' <<<"$hallazgos" &&
      echo "$(wc -l <<<"$hallazgos") names outside the naming rules"
    [ -n "$errores" ] && echo "$errores" && echo "$(wc -l <<<"$errores") compile errors: those units were not checked"
    return 1
  fi
  echo "names within the rules: the headers of $(grep -c "^$base/" "$base/unidades.txt" || true) folders," \
    "$(grep -vc "^$base/" "$base/unidades.txt" || true) source files changed since main"
}

consultas() {
  local excepciones="$raiz/scripts/ConsultasSinIs.txt" hallazgos
  # bool Name() const, as a declaration in a header (virtual, static and inline allowed before it).
  hallazgos=$(fuentes | grep -z '\.h$' | xargs -0 -r grep -nHE \
    '^\s*(virtual\s+|inline\s+|constexpr\s+|\[\[nodiscard\]\]\s+)*bool\s+[A-Za-z_][A-Za-z0-9_]*\s*\(\s*\)\s*const\b' |
    sed -E "s|^$raiz/||; s/^([^:]+:[0-9]+):.*bool\s+([A-Za-z0-9_]+).*/\1: \2/" |
    grep -vE ': Is[A-Z0-9]' || true)
  if [ -f "$excepciones" ] && [ -n "$hallazgos" ]; then
    hallazgos=$(awk -v lista="$excepciones" '
      BEGIN { while ((getline l < lista) > 0) if (l !~ /^[ \t]*(#|$)/) conocidos[l] = 1 }
      { nombre = $0; sub(/^[^ ]+ /, "", nombre); if (!(nombre in conocidos)) print }' <<<"$hallazgos")
  fi
  if [ -n "$hallazgos" ]; then
    sed 's/$/: a boolean query is named Is.../' <<<"$hallazgos"
    echo "$(wc -l <<<"$hallazgos") boolean queries not named Is..."
    return 1
  fi
  echo "every boolean query is named Is... or listed in scripts/ConsultasSinIs.txt"
}

case "$comprobacion" in
formato | nombres | consultas) "$comprobacion" "$@" ;;
*)
  echo "use: scripts/estilo.sh formato|nombres|consultas [root] [build folder]" >&2
  exit 2
  ;;
esac
