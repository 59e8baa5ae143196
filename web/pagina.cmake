# Lays out the page in PASTA: index.html with casa.wasm's bytes in it, as base64; casa.js,
# the page's three modules in one script, the page itself first (one file loads sooner
# than three, and a page opened from a file may not fetch the program); estilo.css,
# icone.svg, and docs/figura.svg, the figure of why the house is upside down; and
# explorador.js, the "What if" explorer, with explorador.wasm's bytes in it, as base64.
# In: FONTE (web/), WASM (casa.wasm), EXPLORADOR (explorador.wasm), FIGURA (docs/figura.svg),
# PASTA.
# "@NAME@" is text here, not a variable.
cmake_policy(VERSION 3.25)
execute_process(COMMAND base64 -w 0 "${WASM}" OUTPUT_VARIABLE programa COMMAND_ERROR_IS_FATAL ANY)
file(READ "${FONTE}/index.html" html)
string(REPLACE "@PROGRAMA@" "${programa}" html "${html}")
file(WRITE "${PASTA}/index.html" "${html}")
file(WRITE "${PASTA}/casa.js" "")
foreach(modulo casa.js wasi.js ppm.js)
  file(READ "${FONTE}/${modulo}" texto)
  file(APPEND "${PASTA}/casa.js" "${texto}")
endforeach()
# The explorer, a script of its own that holds its module, explorador.wasm, as base64.
execute_process(COMMAND base64 -w 0 "${EXPLORADOR}" OUTPUT_VARIABLE modelo COMMAND_ERROR_IS_FATAL ANY)
file(READ "${FONTE}/explorador.js" explorador)
string(REPLACE "@EXPLORADOR@" "${modelo}" explorador "${explorador}")
file(WRITE "${PASTA}/explorador.js" "${explorador}")
foreach(arquivo "${FONTE}/estilo.css" "${FONTE}/icone.svg" "${FIGURA}")
  get_filename_component(nome "${arquivo}" NAME)
  configure_file("${arquivo}" "${PASTA}/${nome}" COPYONLY)
endforeach()
