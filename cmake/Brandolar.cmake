# Shared build settings and the helpers that every folder's CMakeLists uses.

# Deterministic floating point: lockstep play and input recordings depend on every
# build computing the same results, so no fused multiply-add and no fast-math.
set(BRDL_COMPILE_OPTIONS -Wall -Wextra -ffp-contract=off -fno-fast-math)
# The test build treats warnings as errors, so that the tree stays free of them.
if(BRDL_WERROR)
  list(APPEND BRDL_COMPILE_OPTIONS -Werror)
endif()
set(BRDL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

# ThreadSanitizer (-O1 keeps the instrumented tests quick).
if(BRDL_TSAN)
  add_compile_options(-fsanitize=thread -O1 -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(BRDL_SANITIZERS)
  add_compile_options(${BRDL_SANITIZER_FLAGS})
  add_link_options(${BRDL_SANITIZER_FLAGS})
endif()

# The libraries below the game that the sanitized build compiles with -O1: drawing, mixing, the windows and the
# data readers are most of the time of every whole-program run (drawing alone two thirds of it at
# -O0), and -O1 runs them about three times as fast for twice their compile time, which is small
# beside the game's. Both sanitizers check them as fully at -O1; the game itself stays at -O0, where
# its many sources compile quickest.
set(BRDL_SANITIZADAS_O1 base data platform sound EngineGrafico utils)

# clang links with lld when it is installed: the sanitizer builds link dozens of large programs, and
# the system linker takes several times as long over each.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  find_program(BRDL_LD_LLD ld.lld)
  if(BRDL_LD_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Capas.cmake)

# Precompiled headers: the standard headers most sources include (and GoogleTest's in the tests)
# are parsed once per target instead of once per source. Off, every source compiles on its own
# includes alone.
option(BRDL_PCH "Precompile the common standard headers of each library and test program" ON)
set(BRDL_PCH_ESTANDAR <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <functional> <map> <memory> <new> <string> <utility> <vector>)

# brdl_pch(<target> [cabeceras...]): the target precompiles the standard headers and the ones given.
function(brdl_pch target)
  if(BRDL_PCH)
    target_precompile_headers(${target} PRIVATE ${BRDL_PCH_ESTANDAR} ${ARGN})
    # clang stamps a precompiled header with the time it was made, which no cache can match.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
    set_property(GLOBAL APPEND PROPERTY BRDL_OBJETIVOS_PCH ${target})
  endif()
endfunction()

# A source with compile options of its own (another instruction set, another optimisation level)
# cannot use its target's precompiled header: the compiler refuses a header built for other options.
# Called once every folder is read, when those options are known.
function(brdl_excluye_opciones_propias)
  get_property(objetivos GLOBAL PROPERTY BRDL_OBJETIVOS_PCH)
  foreach(objetivo IN LISTS objetivos)
    get_target_property(fuentes ${objetivo} SOURCES)
    foreach(fuente IN LISTS fuentes)
      get_source_file_property(opciones ${fuente} TARGET_DIRECTORY ${objetivo} COMPILE_OPTIONS)
      if(opciones)
        set_source_files_properties(${fuente} TARGET_DIRECTORY ${objetivo} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL brdl_excluye_opciones_propias)

# brdl_library(<name> DEPS <libs...>): one library from every source below this folder.
# EXCLUDE <regex> leaves out the sources whose path matches (a program's entry point).
# The library must have its place in BRDL_CAPAS, and it may depend only on libraries below it.
function(brdl_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  list(FIND BRDL_CAPAS ${name} nivel)
  if(nivel LESS 0)
    message(FATAL_ERROR "library ${name} has no place in the library order of cmake/Capas.cmake")
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    list(FIND BRDL_CAPAS ${dep} nivelDep)
    if(nivelDep GREATER_EQUAL nivel)
      message(FATAL_ERROR "library ${name} depends on ${dep}, which is not below it in cmake/Capas.cmake")
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${BRDL_COMPILE_OPTIONS})
  if(BRDL_SANITIZERS AND name IN_LIST BRDL_SANITIZADAS_O1)
    target_compile_options(${name} PRIVATE -O1)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  brdl_pch(${name})
endfunction()

# brdl_test(<name> DEPS <libs...> [PARTES <n>]): one GoogleTest executable from every source below
# this folder. FILTRO <regex> keeps only the sources whose path matches.
# The test command runs it in PARTES parts (4 unless given), each a test of its own named
# <name>/<i>de<n> that runs every n-th case in one process: a process per case would spend more
# time starting the program than running the case. One case runs on its own through the program:
#   build/tests/tests/Juego/test_Juego --gtest_filter=Suite.Case
function(brdl_test name)
  cmake_parse_arguments(ARG "" "FILTRO;PARTES" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_FILTRO)
    list(FILTER sources INCLUDE REGEX "${ARG_FILTRO}")
  endif()
  brdl_test_fuentes(${name} FUENTES ${sources} DEPS ${ARG_DEPS} PARTES ${ARG_PARTES})
endfunction()

# brdl_test_fuentes(<name> FUENTES <sources...> DEPS <libs...> [PARTES <n>]): brdl_test over the
# sources given.
function(brdl_test_fuentes name)
  cmake_parse_arguments(ARG "" "PARTES" "FUENTES;DEPS;PCH" ${ARGN})
  if(NOT ARG_PARTES)
    set(ARG_PARTES 4)
  endif()
  add_executable(${name} ${ARG_FUENTES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${BRDL_COMPILE_OPTIONS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE BRDL_DIR_DEMO="${BRDL_DEMO_DIR}/"
                             BRDL_DIR_FUENTES_PRUEBAS="${PROJECT_SOURCE_DIR}/tests/")
  brdl_pch(${name} <gtest/gtest.h> ${ARG_PCH})
  math(EXPR ultima "${ARG_PARTES} - 1")
  foreach(indice RANGE ${ultima})
    math(EXPR parte "${indice} + 1")
    add_test(NAME ${name}/${parte}de${ARG_PARTES} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}/${parte}de${ARG_PARTES} PROPERTIES ENVIRONMENT
                         "${BRDL_ENTORNO_PRUEBAS};GTEST_TOTAL_SHARDS=${ARG_PARTES};GTEST_SHARD_INDEX=${indice}")
  endforeach()
endfunction()

# The tests' temporary folder, one per build.
set(BRDL_DIR_TEMPORAL ${PROJECT_BINARY_DIR}/tmp)
file(MAKE_DIRECTORY ${BRDL_DIR_TEMPORAL})

# The environment of every test program: no display, no sound card, and temporary files in the
# build's own folder (builds of other checkouts on the same machine run the same tests, with the
# same folder names, at the same time), and network searches and sessions on 127.0.0.1 alone.
set(BRDL_ENTORNO_PRUEBAS BRDL_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TMPDIR=${BRDL_DIR_TEMPORAL}
    BRDL_RED_BUSQUEDA=127.0.0.1 BRDL_RED_ESCUCHA=127.0.0.1)

# Where the build writes the demo data set (an install folder with DATA/ and OUTPUT/).
set(BRDL_DEMO_DIR ${PROJECT_BINARY_DIR}/demo_data)

# The game build compiles each library's and program's sources in batches, one compiler run over
# several sources (CMAKE_UNITY_BUILD, the game preset): that build is there to catch what g++ alone
# sees, and a batch reads the game's headers once instead of once per source. A source whose
# file-local names (an anonymous namespace's helpers and types, a static function, a file's
# constant or macro) meet another source's of the same library compiles on its own:
# cmake/FueraDeUnidad.txt lists them, one path a line from the top of the tree. A new source that
# meets another that way fails the game build with a redefinition or an ambiguous call between the
# two: add both to the list (the batches are cut anew when a source leaves them). A source on which
# g++ warns only inside a batch, where it inlines across sources (-Warray-bounds on the string
# building of src/Main/Arranque/AvisosArranque.cpp), is listed too.
function(brdl_objetivos_bajo carpeta salida)
  get_property(objetivos DIRECTORY ${carpeta} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subcarpetas DIRECTORY ${carpeta} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subcarpetas)
    brdl_objetivos_bajo(${sub} deSub)
    list(APPEND objetivos ${deSub})
  endforeach()
  set(${salida} ${objetivos} PARENT_SCOPE)
endfunction()

function(brdl_fuera_de_unidad)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/FueraDeUnidad.txt lista REGEX "^[^#]")
  list(TRANSFORM lista PREPEND ${PROJECT_SOURCE_DIR}/)
  brdl_objetivos_bajo(${PROJECT_SOURCE_DIR} objetivos)
  foreach(objetivo IN LISTS objetivos)
    get_target_property(tipo ${objetivo} TYPE)
    if(NOT tipo MATCHES "LIBRARY|EXECUTABLE")
      continue()
    endif()
    get_target_property(fuentes ${objetivo} SOURCES)
    get_target_property(carpeta ${objetivo} SOURCE_DIR)
    foreach(fuente IN LISTS fuentes)
      cmake_path(ABSOLUTE_PATH fuente BASE_DIRECTORY ${carpeta} NORMALIZE OUTPUT_VARIABLE absoluta)
      if(absoluta IN_LIST lista)
        set_source_files_properties(${fuente} TARGET_DIRECTORY ${objetivo} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL brdl_fuera_de_unidad)
