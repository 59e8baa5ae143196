# gzip -9n: the same bytes whenever it is made, with no name or time in the header.
# In: ENTRADA, SAIDA, GZIP.
execute_process(COMMAND "${GZIP}" -9 -n -c "${ENTRADA}" OUTPUT_FILE "${SAIDA}"
                RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${ENTRADA}: ${resultado}")
endif()
