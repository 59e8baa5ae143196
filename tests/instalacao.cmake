# Installs the build into a folder of its own and checks that the installed casa writes
# the same picture as the built one (under an emulator: is the same file), and that its
# manual page is installed.
# In: PASTA_BUILD, CONFIG, PREFIXO, BINDIR, MANDIR (empty: no manual page), CASA,
# EMULADOR (what runs it, if anything does).
file(REMOVE_RECURSE "${PREFIXO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${PASTA_BUILD}" --config "${CONFIG}"
                        --prefix "${PREFIXO}" RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${resultado}")
endif()

get_filename_component(nome "${CASA}" NAME)
set(instalado "${PREFIXO}/${BINDIR}/${nome}")
if(NOT EXISTS "${instalado}")
  message(FATAL_ERROR "not installed: ${instalado}")
endif()

if(MANDIR)
  file(GLOB manual "${PREFIXO}/${MANDIR}/man1/casa.1*")
  if(NOT manual)
    message(FATAL_ERROR "the manual page is not installed under ${PREFIXO}/${MANDIR}/man1")
  endif()
endif()

if(EMULADOR)
  # Each start through an emulator is slow: the installed program must be the built one,
  # byte for byte, and so writes the same picture.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${instalado}" "${CASA}"
                  RESULT_VARIABLE diferentes)
  if(diferentes)
    message(FATAL_ERROR "the installed ${nome} is not the built one")
  endif()
  return()
endif()

execute_process(COMMAND "${instalado}" OUTPUT_FILE "${PREFIXO}/instalado.ppm"
                RESULT_VARIABLE resultado)
execute_process(COMMAND "${CASA}" OUTPUT_FILE "${PREFIXO}/construido.ppm")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PREFIXO}/instalado.ppm"
                        "${PREFIXO}/construido.ppm" RESULT_VARIABLE diferentes)
if(NOT resultado EQUAL 0 OR diferentes)
  message(FATAL_ERROR "the installed casa exited with ${resultado}, output differs: ${diferentes}")
endif()
