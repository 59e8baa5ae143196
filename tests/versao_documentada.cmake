# Checks that the documents that name the version name the one in CMakeLists.txt's
# project(): the README in every file name it gives (casa-1.0.0-web.zip, casa_1.0.0_arm64.deb),
# the manual page in its title line, and the Debian changelog in its first entry.
# In: VERSAO, README, MANUAL, CHANGELOG.
file(READ "${README}" leiame)
string(REGEX MATCHALL "casa[-_][0-9]+\\.[0-9]+\\.[0-9]+" nomes "${leiame}")
list(LENGTH nomes quantos)
if(quantos EQUAL 0)
  message(FATAL_ERROR "${README} names no file of a version (casa-${VERSAO}-…)")
endif()
foreach(nome IN LISTS nomes)
  string(REGEX REPLACE "^casa[-_]" "" versao "${nome}")
  if(NOT versao STREQUAL VERSAO)
    message(FATAL_ERROR "${README} names ${nome}, of version ${versao}, not ${VERSAO}")
  endif()
endforeach()
file(STRINGS "${MANUAL}" titulo REGEX "^\\.TH ")
if(NOT titulo MATCHES "\"casa ${VERSAO}\"")
  message(FATAL_ERROR "${MANUAL}'s title line is not of casa ${VERSAO}: ${titulo}")
endif()
file(STRINGS "${CHANGELOG}" primeira LIMIT_COUNT 1)
if(NOT primeira MATCHES "^casa \\(${VERSAO}\\) ")
  message(FATAL_ERROR "${CHANGELOG}'s first entry is not of ${VERSAO}: ${primeira}")
endif()
message(STATUS "version ${VERSAO}: in ${quantos} file names of the README, the manual page's title and the "
               "Debian changelog")
