# Dependencies point one way: what users run or get (packaging/, npm/, fuzz/, web/), the
# scripts and the WASI host that both CI and they share (comum/), and the emulators
# (emuladores/) take nothing from CI's scripts (.ci/) or from the tests (tests/), which
# may take from them. Fails on any line of theirs, other than a comment, that names a
# path in .ci/ or tests/: ".ci/..." or "tests/..." as text, or ".ci" or "tests" as a
# quoted part of a path that is being joined.
#   cmake -DRAIZ=SOURCE_DIR -P dependencias.cmake
cmake_minimum_required(VERSION 3.25)
set(pastas packaging npm fuzz comum emuladores web)

set(arquivos "")
foreach(pasta IN LISTS pastas)
  if(NOT IS_DIRECTORY ${RAIZ}/${pasta})
    message(FATAL_ERROR "no ${pasta}/ under ${RAIZ}")
  endif()
  file(GLOB_RECURSE dentro LIST_DIRECTORIES false RELATIVE ${RAIZ} ${RAIZ}/${pasta}/*)
  list(APPEND arquivos ${dentro})
endforeach()
# The fuzzer's inputs are bytes, not text; what tools leave behind is not the tree's.
list(FILTER arquivos EXCLUDE REGEX "^fuzz/sementes/|(^|/)(node_modules|__pycache__)/")

set(faltas "")
foreach(arquivo IN LISTS arquivos)
  file(READ ${RAIZ}/${arquivo} texto)
  # One list element a line: the characters that CMake's lists treat apart are not
  # what is looked for.
  string(REGEX REPLACE "[][;\\\\]" " " texto "${texto}")
  string(REPLACE "\n" ";" linhas "${texto}")
  set(numero 0)
  foreach(linha IN LISTS linhas)
    math(EXPR numero "${numero} + 1")
    if(linha MATCHES "^[ \t]*(#|//|/\\*|\\*)")
      continue()
    endif()
    set(alvo "")
    if(linha MATCHES "(^|[^A-Za-z0-9_.-])(\\.ci|tests)/")
      set(alvo ${CMAKE_MATCH_2})
    elseif(linha MATCHES "[\"'](\\.ci|tests)[\"']")
      set(alvo ${CMAKE_MATCH_1})
    endif()
    if(NOT alvo STREQUAL "")
      string(STRIP "${linha}" linha)
      string(APPEND faltas "\n  ${arquivo}:${numero}: ${linha}")
    endif()
  endforeach()
endforeach()
list(LENGTH arquivos quantos)
if(quantos EQUAL 0)
  message(FATAL_ERROR "no file under ${pastas}")
endif()
if(NOT faltas STREQUAL "")
  message(FATAL_ERROR "these reach back into .ci/ or tests/, which may take from them, not the other way:${faltas}")
endif()
list(JOIN pastas ", " nomes)
message(STATUS "${quantos} files under ${nomes}: none takes from .ci/ or tests/")
