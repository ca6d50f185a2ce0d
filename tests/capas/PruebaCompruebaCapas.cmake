# The layering check on trees built here: a downward include passes, a planted upward include
# fails and is named by file and line.
#   cmake -DCOMPROBADOR=<cmake/CompruebaCapas.cmake> -DCARPETA=<scratch folder> -P PruebaCompruebaCapas.cmake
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
message(STATUS "The check passes a clean tree and names the planted include:\n${salida}")
