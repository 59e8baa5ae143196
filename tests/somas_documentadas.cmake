# Checks that the SHA-256 sums and the sizes in bytes the documents give for the
# picture, with LF and with CR LF line ends, are those of what the program writes: the
# README and the manual page give both, the npm package's README the LF one alone. A
# size is written as the documents write it, with a comma between thousands (396,119).
# In: CASA, EMULADOR (what runs it, if anything does), PASTA, DOCUMENTOS and
# DOCUMENTOS_LF (lists of files).
execute_process(COMMAND ${EMULADOR} "${CASA}" OUTPUT_FILE "${PASTA}/somas.ppm" RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "casa exited with ${resultado}")
endif()
file(READ "${PASTA}/somas.ppm" texto)
string(REPLACE "\r\n" "\n" lf "${texto}")
string(REPLACE "\n" "\r\n" crlf "${lf}")

# milhares(VARIABLE N): N with a comma between each three digits from the right.
function(milhares variavel numero)
  set(escrito "")
  while(numero GREATER_EQUAL 1000)
    math(EXPR resto "${numero} % 1000")
    math(EXPR numero "${numero} / 1000")
    string(LENGTH "00${resto}" largura)
    math(EXPR inicio "${largura} - 3")
    string(SUBSTRING "00${resto}" ${inicio} 3 tres)
    set(escrito ",${tres}${escrito}")
  endwhile()
  set(${variavel} "${numero}${escrito}" PARENT_SCOPE)
endfunction()

foreach(forma lf crlf)
  string(SHA256 soma_${forma} "${${forma}}")
  string(LENGTH "${${forma}}" tamanho)
  milhares(bytes_${forma} ${tamanho})
endforeach()

# conferir(DOCUMENT FORM...): the document gives the sum and the size of each form.
function(conferir documento)
  file(READ "${documento}" conteudo)
  foreach(forma ${ARGN})
    foreach(fato "${soma_${forma}}" "${bytes_${forma}}")
      string(FIND "${conteudo}" "${fato}" onde)
      if(onde EQUAL -1)
        message(FATAL_ERROR "${documento} does not give the picture's ${fato} (${forma})")
      endif()
    endforeach()
  endforeach()
endfunction()
foreach(documento ${DOCUMENTOS})
  conferir("${documento}" lf crlf)
endforeach()
foreach(documento ${DOCUMENTOS_LF})
  conferir("${documento}" lf)
endforeach()
message(STATUS "LF ${bytes_lf} bytes, ${soma_lf}; CR LF ${bytes_crlf} bytes, ${soma_crlf}: in every document")
