# Checks that docs/variantes/ holds the "What if" pictures that variantes draws now from
# the model, no more and no fewer, and that the README's table of them is the one it
# prints: a change to the model or the scene must come with them made anew.
# In: VARIANTES (the program), DOCS (docs/variantes), README, PASTA.
set(feitas "${PASTA}/variantes")
file(REMOVE_RECURSE "${feitas}")
file(MAKE_DIRECTORY "${feitas}")
execute_process(COMMAND "${VARIANTES}" "${feitas}" OUTPUT_VARIABLE tabela RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "variantes failed (${resultado})")
endif()
set(refazer "make them anew with the build's target variantes_svg (cmake --build build/testes --target variantes_svg)")
file(GLOB novas RELATIVE "${feitas}" "${feitas}/*.svg")
file(GLOB guardadas RELATIVE "${DOCS}" "${DOCS}/*.svg")
if(NOT novas STREQUAL guardadas)
  message(FATAL_ERROR "docs/variantes holds ${guardadas}, and variantes draws ${novas}; ${refazer}")
endif()
foreach(nome IN LISTS novas)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${feitas}/${nome}" "${DOCS}/${nome}"
                  RESULT_VARIABLE diferente)
  if(diferente)
    message(FATAL_ERROR "docs/variantes/${nome} is not the picture variantes draws now; ${refazer}")
  endif()
endforeach()
file(READ "${README}" leiame)
string(FIND "${leiame}" "${tabela}" onde)
if(onde EQUAL -1)
  message(FATAL_ERROR "README.md does not hold the table that variantes prints now; put this in "
                      "its place:\n${tabela}")
endif()
