# Checks ordem_make.cmake on small sources of its own, each of targets that only write
# files: what it must find (a file of another target named without waiting for it, a
# file two targets make at once), and what it must let be (the same, waiting). Where it
# finds a target that names another's file, building that target alone with Make stops,
# as the test program's build did before it waited for casa; where it waits, it builds.
# In: PASTA, MAKE, ORDEM (ordem_make.cmake).
cmake_minimum_required(VERSION 3.25)
set(raiz "${PASTA}/ordem_make_teste")
file(REMOVE_RECURSE "${raiz}")

# A file written by a command of its own target: a.txt in the folder um, by the target a.
set(um [[
add_custom_command(OUTPUT a.txt COMMAND ${CMAKE_COMMAND} -E touch a.txt)
add_custom_target(a ALL DEPENDS a.txt)
]])
# The target b, from another folder, makes b.txt of a.txt.
set(de_outro_alvo [[
cmake_minimum_required(VERSION 3.25)
project(ordem NONE)
add_subdirectory(um)
add_custom_command(OUTPUT b.txt COMMAND ${CMAKE_COMMAND} -E copy um/a.txt b.txt
                   DEPENDS ${CMAKE_BINARY_DIR}/um/a.txt)
add_custom_target(b ALL DEPENDS b.txt)
]])
# Two targets of one folder that need c.txt: each makefile has the command that makes it.
set(duas_vezes [[
cmake_minimum_required(VERSION 3.25)
project(ordem NONE)
add_custom_command(OUTPUT c.txt COMMAND ${CMAKE_COMMAND} -E touch c.txt)
add_custom_target(x ALL DEPENDS c.txt)
add_custom_target(y ALL DEPENDS c.txt)
]])

# caso(NAME SOURCE FOUND...): FOUND, the lines ordem_make.cmake must print, none where it
# must pass.
function(caso nome fonte)
  set(pasta "${raiz}/${nome}")
  file(WRITE "${pasta}/fonte/CMakeLists.txt" "${fonte}")
  file(WRITE "${pasta}/fonte/um/CMakeLists.txt" "${um}")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DRAIZ=${pasta}/fonte" "-DCONSTRUCAO=${pasta}/ordem"
                          "-DMAKE=${MAKE}" -P "${ORDEM}"
                  OUTPUT_VARIABLE saida ERROR_VARIABLE saida RESULT_VARIABLE resultado)
  if(ARGN)
    if(resultado EQUAL 0)
      message(FATAL_ERROR "${nome}: ordem_make.cmake found nothing:\n${saida}")
    endif()
    # CMake wraps a long message: its lines are joined again to be read.
    string(REGEX REPLACE "[ \n]+" " " lida "${saida}")
    foreach(achado IN LISTS ARGN)
      string(FIND "${lida}" "${achado}" onde)
      if(onde EQUAL -1)
        message(FATAL_ERROR "${nome}: ordem_make.cmake did not say \"${achado}\":\n${saida}")
      endif()
    endforeach()
  elseif(NOT resultado EQUAL 0)
    message(FATAL_ERROR "${nome}: ordem_make.cmake found a fault where there is none:\n${saida}")
  endif()
endfunction()

caso(de_outro_alvo "${de_outro_alvo}"
     "CMakeFiles/b.dir names um/a.txt, which um/CMakeFiles/a.dir makes, without waiting for it")
caso(de_outro_alvo_esperando "${de_outro_alvo}add_dependencies(b a)\n")
# Make waits for whom a target waits for, too.
caso(de_outro_alvo_esperando_outro
     "${de_outro_alvo}add_custom_target(meio)\nadd_dependencies(meio a)\nadd_dependencies(b meio)\n")
caso(duas_vezes "${duas_vezes}" "c.txt is made by CMakeFiles/x.dir, CMakeFiles/y.dir")
caso(duas_vezes_em_ordem "${duas_vezes}add_dependencies(y x)\n")

# What it finds is what Make does: b alone, from an empty folder.
function(construirb nome esperado)
  set(pasta "${raiz}/${nome}/construcao")
  execute_process(COMMAND "${CMAKE_COMMAND}" -G "Unix Makefiles" "-DCMAKE_MAKE_PROGRAM=${MAKE}"
                          -S "${raiz}/${nome}/fonte" -B "${pasta}"
                  OUTPUT_QUIET ERROR_VARIABLE erros RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "${nome}: configuring failed:\n${erros}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${pasta}" --target b
                  OUTPUT_VARIABLE saida ERROR_VARIABLE saida RESULT_VARIABLE resultado)
  if(esperado STREQUAL "para" AND resultado EQUAL 0)
    message(FATAL_ERROR "${nome}: Make built b alone, without a.txt's rule:\n${saida}")
  elseif(esperado STREQUAL "para" AND NOT saida MATCHES "No rule to make target 'um/a.txt'")
    message(FATAL_ERROR "${nome}: Make stopped, but not for a.txt:\n${saida}")
  elseif(esperado STREQUAL "constroi" AND NOT resultado EQUAL 0)
    message(FATAL_ERROR "${nome}: Make did not build b alone:\n${saida}")
  endif()
endfunction()
construirb(de_outro_alvo para)
construirb(de_outro_alvo_esperando constroi)
construirb(de_outro_alvo_esperando_outro constroi)

file(REMOVE_RECURSE "${raiz}")
message(STATUS "ordem_make.cmake finds a file named without waiting for its target, and one "
               "made twice at once, and lets both be where they wait")
