# Writes programa.js: casa.wasm's bytes as base64, for casa.js to run.
# In: WASM (casa.wasm), SAIDA (programa.js).
execute_process(COMMAND base64 -w 0 "${WASM}" OUTPUT_VARIABLE texto COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${SAIDA}" "// casa.wasm, the program this page runs, as base64.\nwindow.CASA_WASM = '${texto}';\n")
