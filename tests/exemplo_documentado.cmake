# Checks that the README holds one example of casa-modelo, as the command and its output,
# that the tool prints now: a change to the model's words or numbers must come with the
# README's example told anew. The story of one pixel (historia) and one sample of the
# drawing (amostra) are held so.
# In: MODELO (casa-modelo), SUBCOMANDO, ARGUMENTO (the one it is given), ALVO (the build's
# target that prints it), README.
execute_process(COMMAND "${MODELO}" ${SUBCOMANDO} "${ARGUMENTO}" OUTPUT_VARIABLE saida RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "casa-modelo ${SUBCOMANDO} ${ARGUMENTO} failed (${resultado})")
endif()
set(esperado "$ casa-modelo ${SUBCOMANDO} ${ARGUMENTO}\n${saida}```\n")
file(READ "${README}" leiame)
string(FIND "${leiame}" "${esperado}" onde)
if(onde EQUAL -1)
  message(FATAL_ERROR "README.md does not hold what casa-modelo ${SUBCOMANDO} prints now; print it "
                      "with the build's target ${ALVO} and put this in its place:\n${esperado}")
endif()
