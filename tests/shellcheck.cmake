# Every script of the tree, those that run (a bash or sh first line) and those that are
# sourced ("# shellcheck shell=bash"), passes shellcheck with the settings of
# .shellcheckrc, run from the checkout's root as the scripts are.
#   cmake -DPROGRAMA=SHELLCHECK -DRAIZ=SOURCE_DIR -P shellcheck.cmake
# Symbolic links are listed, not followed.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/arvore.cmake)
arquivosdaarvore(arquivos ${RAIZ} *)
set(scripts "")
foreach(arquivo IN LISTS arquivos)
  file(STRINGS ${RAIZ}/${arquivo} cabeca LIMIT_COUNT 8 LIMIT_INPUT 512)
  foreach(linha IN LISTS cabeca)
    if(linha MATCHES "^#!/(usr/)?bin/(env )?(ba)?sh( |$)" OR linha MATCHES "^# shellcheck shell=")
      list(APPEND scripts ${arquivo})
      break()
    endif()
  endforeach()
endforeach()
list(LENGTH scripts quantos)
if(quantos EQUAL 0)
  message(FATAL_ERROR "no script under ${RAIZ}")
endif()
execute_process(COMMAND ${PROGRAMA} ${scripts} WORKING_DIRECTORY ${RAIZ}
                RESULT_VARIABLE estado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "shellcheck finds fault:\n${saida}")
endif()
message(STATUS "${quantos} scripts, shellcheck finds nothing: ${scripts}")
