# Checks that docs/drawing.svg is the animation that `casa-modelo animacao` makes now from
# the model: a change to the model or the scene must come with it made anew.
# In: MODELO (casa-modelo), SVG (the committed animation), PASTA.
execute_process(COMMAND "${MODELO}" animacao "${PASTA}/drawing.svg" RESULT_VARIABLE resultado)
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PASTA}/drawing.svg" "${SVG}"
                RESULT_VARIABLE diferentes)
if(NOT resultado EQUAL 0 OR diferentes)
  message(FATAL_ERROR "${SVG} is not the animation casa-modelo animacao makes now; make it anew "
                      "with the build's target animacao_svg (cmake --build build/testes --target animacao_svg)")
endif()
