# Checks that docs/figura.svg is the figure that figura makes now, from the scene as it
# is: a change to the house must come with the figure made anew.
# In: FIGURA (the program), SVG (the committed figure), PASTA.
execute_process(COMMAND "${FIGURA}" "${PASTA}/figura.svg" RESULT_VARIABLE resultado)
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PASTA}/figura.svg" "${SVG}"
                RESULT_VARIABLE diferentes)
if(NOT resultado EQUAL 0 OR diferentes)
  message(FATAL_ERROR "${SVG} is not the figure figura makes now; make it anew with the build's "
                      "target figura_svg (cmake --build build/testes --target figura_svg)")
endif()
