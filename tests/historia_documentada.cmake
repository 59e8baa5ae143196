# Checks that the README holds the story of one pixel that `casa-modelo historia` tells
# now, as the command and its output: a change to the model's words or numbers must come
# with the README's story told anew.
# In: MODELO (casa-modelo), PIXEL (ROW,COLUMN), README.
execute_process(COMMAND "${MODELO}" historia "${PIXEL}" OUTPUT_VARIABLE historia RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "casa-modelo historia ${PIXEL} failed (${resultado})")
endif()
set(esperado "$ casa-modelo historia ${PIXEL}\n${historia}```\n")
file(READ "${README}" leiame)
string(FIND "${leiame}" "${esperado}" onde)
if(onde EQUAL -1)
  message(FATAL_ERROR "README.md does not hold the story that casa-modelo historia tells now; print it "
                      "with the build's target historia_readme and put this in its place:\n${esperado}")
endif()
