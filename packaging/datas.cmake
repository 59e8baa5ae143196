# Run by CPack before it packs the staged files: every file and folder takes the time of
# the last commit (SOURCE_DATE_EPOCH), so that the archives do not carry the time of the
# build.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h
                          -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                  RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "cannot set the times of the staged files")
  endif()
endif()
