# Lays out the page in PASTA: index.html with casa.wasm's bytes in it, as base64; casa.js,
# the page's three modules in one script, the page itself first (one file loads sooner
# than three, and a page opened from a file may not fetch the program); estilo.css and
# icone.svg.
# In: FONTE (web/), WASM (casa.wasm), PASTA.
execute_process(COMMAND base64 -w 0 "${WASM}" OUTPUT_VARIABLE programa COMMAND_ERROR_IS_FATAL ANY)
file(READ "${FONTE}/index.html" html)
string(REPLACE "@PROGRAMA@" "${programa}" html "${html}")
file(WRITE "${PASTA}/index.html" "${html}")
file(WRITE "${PASTA}/casa.js" "")
foreach(modulo casa.js wasi.js ppm.js)
  file(READ "${FONTE}/${modulo}" texto)
  file(APPEND "${PASTA}/casa.js" "${texto}")
endforeach()
foreach(arquivo estilo.css icone.svg)
  configure_file("${FONTE}/${arquivo}" "${PASTA}/${arquivo}" COPYONLY)
endforeach()
