# Checks that the README's build of casa, the preset casa (the program alone, without the
# tests), compiles casa and the libraries it links, and nothing else: not the model, the
# figure nor casa-modelo, which the tests and the documents' targets build. It configures
# the source with that preset in a folder of its own, with Ninja, whose `-t inputs all`
# lists every file a plain build of it reads; nothing is compiled.
# In: RAIZ (the source), PASTA, NINJA.
cmake_minimum_required(VERSION 3.25)
set(construcao "${PASTA}/programa_sozinho")
file(REMOVE_RECURSE "${construcao}")
execute_process(COMMAND "${CMAKE_COMMAND}" --preset casa -G Ninja "-DCMAKE_MAKE_PROGRAM=${NINJA}"
                        -B "${construcao}"
                WORKING_DIRECTORY "${RAIZ}" OUTPUT_VARIABLE registro ERROR_VARIABLE registro
                RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "cmake --preset casa failed (${resultado}):\n${registro}")
endif()
execute_process(COMMAND "${NINJA}" -t inputs all WORKING_DIRECTORY "${construcao}"
                OUTPUT_VARIABLE entradas RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "ninja -t inputs all failed (${resultado})")
endif()

# The sources it compiles, from the source's top: those of casa's own folders, and of the
# scene's and the plane's headers it takes, are the program's.
string(REPLACE "\n" ";" entradas "${entradas}")
set(compiladas "")
set(alheias "")
foreach(fonte IN LISTS entradas)
  if(NOT fonte MATCHES "\\.cpp$")
    continue()
  endif()
  file(RELATIVE_PATH relativa "${RAIZ}" "${fonte}")
  list(APPEND compiladas "${relativa}")
  if(NOT relativa MATCHES "^(app|geometry|raster|cena)/")
    list(APPEND alheias "${relativa}")
  endif()
endforeach()
# A list that lacks the program itself says nothing of what else is built.
if(NOT "app/main.cpp" IN_LIST compiladas)
  message(FATAL_ERROR "the preset casa's build does not compile app/main.cpp; it compiles: ${compiladas}")
endif()
if(alheias)
  list(JOIN alheias ", " alheias)
  message(FATAL_ERROR "the preset casa's build compiles more than casa: ${alheias}")
endif()
list(LENGTH compiladas quantas)
message(STATUS "the preset casa's build compiles casa alone: ${quantas} files")
file(REMOVE_RECURSE "${construcao}")
