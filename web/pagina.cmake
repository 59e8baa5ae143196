# Lays out the page in PASTA: index.html with casa.wasm's bytes in it, gzip'd, as base64,
# and its three modules in one script in the page (a page opened from a file may not
# fetch the program, and each file it loads costs time before the picture); estilo.css, icone.svg, and docs/figura.svg, the figure of why the house is upside down; and
# explorador.js, the "What if" explorer, with explorador.wasm's bytes in it, as base64.
# In: FONTE (web/), WASM (casa.wasm), EXPLORADOR (explorador.wasm), FIGURA (docs/figura.svg),
# PASTA.
# "@NAME@" is text here, not a variable.
cmake_policy(VERSION 3.25)

# The base64 of the bytes that `hex` spells, into `saida`: a content security policy
# names a script by its SHA-256 that way, and CMake gives the sum in hex.
function(hexparabase64 hex saida)
  set(alfabeto "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" n)
  set(texto "")
  set(i 0)
  while(i LESS n)
    # Three bytes (six hex digits) at a time, fewer at the end.
    math(EXPR resta "${n} - ${i}")
    if(resta GREATER_EQUAL 6)
      set(k 6)
    else()
      set(k ${resta})
    endif()
    string(SUBSTRING "${hex}" ${i} ${k} pedaco)
    math(EXPR faltam "6 - ${k}")
    string(REPEAT "0" ${faltam} zeros)
    math(EXPR valor "0x${pedaco}${zeros}")
    foreach(deslocamento 18 12 6 0)
      math(EXPR indice "(${valor} >> ${deslocamento}) & 63")
      string(SUBSTRING "${alfabeto}" ${indice} 1 c)
      string(APPEND texto "${c}")
    endforeach()
    math(EXPR i "${i} + 6")
  endwhile()
  # The last group's padding: 2 hex digits make 2 characters and "==", 4 make 3 and "=".
  math(EXPR sobra "${n} % 6")
  if(sobra EQUAL 2)
    string(LENGTH "${texto}" t)
    math(EXPR t "${t} - 2")
    string(SUBSTRING "${texto}" 0 ${t} texto)
    string(APPEND texto "==")
  elseif(sobra EQUAL 4)
    string(LENGTH "${texto}" t)
    math(EXPR t "${t} - 1")
    string(SUBSTRING "${texto}" 0 ${t} texto)
    string(APPEND texto "=")
  endif()
  set(${saida} "${texto}" PARENT_SCOPE)
endfunction()

# The program gzip'd (with no name or time in it, so that two builds are the same
# bytes): a third of its size, which the page unpacks with the browser's own gzip.
execute_process(COMMAND gzip -9 -n -c "${WASM}" COMMAND base64 -w 0 OUTPUT_VARIABLE programa
                COMMAND_ERROR_IS_FATAL ANY)
file(READ "${FONTE}/index.html" html)
string(REPLACE "@PROGRAMA@" "${programa}" html "${html}")
# The figure's size, from the figure itself, so that its place is held before it loads.
file(READ "${FIGURA}" figura LIMIT 512)
string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\"" _ "${figura}")
if(NOT CMAKE_MATCH_1 OR NOT CMAKE_MATCH_2)
  message(FATAL_ERROR "${FIGURA} states no width and height")
endif()
string(REPLACE "@LARGURA_FIGURA@" "${CMAKE_MATCH_1}" html "${html}")
string(REPLACE "@ALTURA_FIGURA@" "${CMAKE_MATCH_2}" html "${html}")
# The page's three modules in one script, in the page itself: each after what it uses,
# the page's own last.
set(codigo "")
foreach(modulo wasi_memoria.js ppm.js pagina.js)
  file(READ "${FONTE}/${modulo}" texto)
  string(APPEND codigo "${texto}")
endforeach()
string(FIND "${codigo}" "</script" fim)
if(NOT fim EQUAL -1)
  message(FATAL_ERROR "the page's script holds </script, which would end it in the page")
endif()
# The policy lets the inline script run by its SHA-256, in base64.
string(SHA256 soma "${codigo}")
hexparabase64("${soma}" soma)
string(REPLACE "@SOMA_CODIGO@" "${soma}" html "${html}")
string(REPLACE "@CODIGO@" "${codigo}" html "${html}")
file(WRITE "${PASTA}/index.html" "${html}")
# The explorer, a script of its own that holds its module, explorador.wasm, as base64.
execute_process(COMMAND base64 -w 0 "${EXPLORADOR}" OUTPUT_VARIABLE modelo COMMAND_ERROR_IS_FATAL ANY)
file(READ "${FONTE}/explorador.js" explorador)
string(REPLACE "@EXPLORADOR@" "${modelo}" explorador "${explorador}")
file(WRITE "${PASTA}/explorador.js" "${explorador}")
foreach(arquivo "${FONTE}/estilo.css" "${FONTE}/icone.svg" "${FIGURA}")
  get_filename_component(nome "${arquivo}" NAME)
  configure_file("${arquivo}" "${PASTA}/${nome}" COPYONLY)
endforeach()
