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

include(${CMAKE_CURRENT_LIST_DIR}/Capas.cmake)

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
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# brdl_test(<name> DEPS <libs...>): one GoogleTest executable from every source below this folder.
# FILTRO <regex> keeps only the sources whose path matches.
function(brdl_test name)
  cmake_parse_arguments(ARG "" "FILTRO" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_FILTRO)
    list(FILTER sources INCLUDE REGEX "${ARG_FILTRO}")
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${BRDL_COMPILE_OPTIONS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE BRDL_DIR_DEMO="${BRDL_DEMO_DIR}/"
                             BRDL_DIR_FUENTES_PRUEBAS="${PROJECT_SOURCE_DIR}/tests/")
  # Temporary files go to the build's own folder: builds of other checkouts on the same machine run
  # the same tests, with the same folder names, at the same time.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT
                       "BRDL_HEADLESS=1;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TMPDIR=${BRDL_DIR_TEMPORAL}")
endfunction()

# The tests' temporary folder, one per build.
set(BRDL_DIR_TEMPORAL ${PROJECT_BINARY_DIR}/tmp)
file(MAKE_DIRECTORY ${BRDL_DIR_TEMPORAL})

# Where the build writes the demo data set (an install folder with DATA/ and OUTPUT/).
set(BRDL_DEMO_DIR ${PROJECT_BINARY_DIR}/demo_data)
