# Checks that the SHA-256 sums and the sizes in bytes the documents give for the
# picture, with LF and with CR LF line ends, are those of what the program writes: the
# README and the manual page give both, the npm package's README the LF one alone. A
# size is written as the documents write it, with a comma between thousands (396,119).
# In: CASA, EMULADOR (what runs it, if anything does), PASTA, RAIZ (the source's top),
# DOCUMENTOS and DOCUMENTOS_LF (lists of files, from RAIZ).
cmake_minimum_required(VERSION 3.25)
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

# Each document gives each figure where it says which form it is of, so that a figure of
# one form given for the other fails too: one fragment a line, @...@ the figures.
set(lugares_README.md
    "| Linux (LF) | @bytes_lf@ | `@soma_lf@` |"
    "| Windows (CR LF) | @bytes_crlf@ | `@soma_crlf@` |")
set(lugares_docs/casa.1
    "carriage return and a line feed (@bytes_crlf@ bytes)"
    "line feed alone (@bytes_lf@ bytes)"
    "@soma_lf@\nfor the picture with line feeds;"
    "@soma_crlf@\nfor the picture with carriage returns and line feeds.")

# conferir(DOCUMENT FORM...): the document gives the sum and the size of each form, and
# each in its place where the table above names places for it.
function(conferir documento)
  file(READ "${RAIZ}/${documento}" conteudo)
  foreach(forma ${ARGN})
    foreach(fato "${soma_${forma}}" "${bytes_${forma}}")
      string(FIND "${conteudo}" "${fato}" onde)
      if(onde EQUAL -1)
        message(FATAL_ERROR "${documento} does not give the picture's ${fato} (${forma})")
      endif()
    endforeach()
  endforeach()
  foreach(lugar IN LISTS lugares_${documento})
    string(CONFIGURE "${lugar}" esperado @ONLY)
    string(FIND "${conteudo}" "${esperado}" onde)
    if(onde EQUAL -1)
      message(FATAL_ERROR "${documento} does not say, in its place: ${esperado}")
    endif()
  endforeach()
endfunction()
foreach(documento ${DOCUMENTOS})
  conferir("${documento}" lf crlf)
endforeach()
foreach(documento ${DOCUMENTOS_LF})
  conferir("${documento}" lf)
endforeach()
message(STATUS "LF ${bytes_lf} bytes, ${soma_lf}; CR LF ${bytes_crlf} bytes, ${soma_crlf}: in every document, each in its place")
