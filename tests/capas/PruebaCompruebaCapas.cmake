# The layering check on trees built here: a downward include passes, a planted upward include
# fails and is named by file and line, between libraries and between the game library's folders;
# a listed upward include of the game passes, and a listed one that is gone fails.
#   cmake -DCOMPROBADOR=<cmake/CompruebaCapas.cmake> -DCARPETA=<scratch folder> [-DFUENTES=<the project's folder>]
#         -P PruebaCompruebaCapas.cmake
# With FUENTES, the same planted include is also tried on a scratch copy of the project's own src/
# and its list of known upward includes.
cmake_minimum_required(VERSION 3.25)

function(escribe ruta contenido)
  file(WRITE "${CARPETA}/${ruta}" "${contenido}")
endfunction()

function(comprueba arbol resultado salida)
  execute_process(COMMAND ${CMAKE_COMMAND} -DRAIZ=${CARPETA}/${arbol} -P ${COMPROBADOR}
                  RESULT_VARIABLE codigo OUTPUT_VARIABLE texto ERROR_VARIABLE texto)
  set(${resultado} ${codigo} PARENT_SCOPE)
  set(${salida} "${texto}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${CARPETA}")

# A clean tree: Main includes utils and base, data includes base and the standard library.
escribe(limpio/src/base/Lista.h "#pragma once\n#include <cstdint>\n")
escribe(limpio/src/data/Fichero.cpp "#include \"data/Fichero.h\"\n#include \"base/Lista.h\"\n")
escribe(limpio/src/Main/Programa.cpp "#include \"utils/V_Ventana.h\"\n#include \"base/Lista.h\"\n")
comprueba(limpio codigo salida)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "a tree whose includes all go down was refused:\n${salida}")
endif()

# The same tree with one include planted upward: base reaching the program.
escribe(plantado/src/base/Lista.h "#pragma once\n#include <cstdint>\n")
escribe(plantado/src/data/Fichero.cpp "#include \"data/Fichero.h\"\n#include \"base/Lista.h\"\n")
escribe(plantado/src/base/Pool.cpp "#include \"base/Lista.h\"\n\n  #  include \"Main/Aplicacion/GestorAplicacion.h\"\n")
comprueba(plantado codigo salida)
if(codigo EQUAL 0)
  message(FATAL_ERROR "a planted upward include passed the check:\n${salida}")
endif()
if(NOT salida MATCHES "src/base/Pool.cpp:3: base includes Main, which is above it \\(Main/Aplicacion/GestorAplicacion.h\\)")
  message(FATAL_ERROR "the upward include was not named by file and line:\n${salida}")
endif()

# The game library's folders. A clean one: the entities include the floor geometry and the shared
# helpers, the geometry includes its own folder.
escribe(juego/src/Juego/Comun/PosMundo.h "#pragma once\n")
escribe(juego/src/Juego/Geometria/PoligonoMapa.cpp "#include \"Juego/Geometria/PoligonoMapa.h\"\n#include \"Juego/Comun/PosMundo.h\"\n")
escribe(juego/src/Juego/Bichos/Bicho.cpp "#include \"Juego/Geometria/PoligonoMapa.h\"\n#include \"base/Lista.h\"\n")
comprueba(juego codigo salida)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "a game library whose folders' includes all go down was refused:\n${salida}")
endif()

# The geometry reaching up into the entities.
file(COPY "${CARPETA}/juego/" DESTINATION "${CARPETA}/juego_plantado")
escribe(juego_plantado/src/Juego/Geometria/TramoPaso.cpp "#include \"Juego/Geometria/PoligonoMapa.h\"\n#include \"Juego/Bichos/Bicho.h\"\n")
comprueba(juego_plantado codigo salida)
if(codigo EQUAL 0)
  message(FATAL_ERROR "an include from Juego/Geometria up into Juego/Bichos passed the check:\n${salida}")
endif()
if(NOT salida MATCHES "src/Juego/Geometria/TramoPaso.cpp:2: Juego/Geometria includes Juego/Bichos, which is above it \\(Juego/Bichos/Bicho.h\\)")
  message(FATAL_ERROR "the upward include inside the game was not named by file and line:\n${salida}")
endif()

# The same include listed as known passes; a listed one that is not in the tree fails.
file(COPY "${CARPETA}/juego_plantado/" DESTINATION "${CARPETA}/juego_listado")
escribe(juego_listado/cmake/SubidasJuego.txt "# known\n\nsrc/Juego/Geometria/TramoPaso.cpp: Juego/Bichos/Bicho.h\n")
comprueba(juego_listado codigo salida)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "a listed upward include was refused:\n${salida}")
endif()
escribe(juego_listado/cmake/SubidasJuego.txt
        "src/Juego/Geometria/TramoPaso.cpp: Juego/Bichos/Bicho.h\nsrc/Juego/Mapa/Cable.cpp: Juego/Mundo/Mundo.h\n")
comprueba(juego_listado codigo salida)
if(codigo EQUAL 0)
  message(FATAL_ERROR "a listed include that is no longer in the tree passed the check:\n${salida}")
endif()
if(NOT salida MATCHES "\"src/Juego/Mapa/Cable.cpp: Juego/Mundo/Mundo.h\" is no longer in the tree")
  message(FATAL_ERROR "the listed include that is gone was not named:\n${salida}")
endif()

# A folder of the game with no place in the order.
escribe(juego/src/Juego/Ajenos/Ajeno.cpp "#include \"Juego/Comun/PosMundo.h\"\n")
comprueba(juego codigo salida)
if(codigo EQUAL 0 OR NOT salida MATCHES "folder Juego/Ajenos has no place in the order")
  message(FATAL_ERROR "a game folder outside the order passed the check:\n${salida}")
endif()
# A scratch copy of the real game library with its real list: one more include from the floor
# geometry up into the entities fails and is named.
if(DEFINED FUENTES)
  file(COPY "${FUENTES}/src" DESTINATION "${CARPETA}/real")
  file(COPY "${FUENTES}/cmake/SubidasJuego.txt" DESTINATION "${CARPETA}/real/cmake")
  file(APPEND "${CARPETA}/real/src/Juego/Geometria/GeometriaEscenario.cpp" "#include \"Juego/Bichos/Bicho.h\"\n")
  file(STRINGS "${CARPETA}/real/src/Juego/Geometria/GeometriaEscenario.cpp" lineasReales)
  list(LENGTH lineasReales ultima)
  comprueba(real codigo salida)
  if(codigo EQUAL 0)
    message(FATAL_ERROR "an include planted from Juego/Geometria into Juego/Bichos in a copy of the tree passed:\n${salida}")
  endif()
  if(NOT salida MATCHES "src/Juego/Geometria/GeometriaEscenario.cpp:${ultima}: Juego/Geometria includes Juego/Bichos")
    message(FATAL_ERROR "the include planted in a copy of the tree was not named by file and line:\n${salida}")
  endif()
  file(REMOVE_RECURSE "${CARPETA}/real")
endif()
message(STATUS "The check passes clean trees, names the planted includes and the listed one that is gone")
