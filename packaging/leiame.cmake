# Writes README.txt, the README that the Windows .zip carries, from README.md, with CR LF
# line ends for Notepad. The .zip holds casa.exe, README.txt, LICENSE.txt and
# CHANGELOG.txt alone: a link to one of those names it as it is there, and a picture or a
# link to anything else (docs/, the documents for contributors) becomes its text alone,
# which names the document but points at no file the .zip lacks; a note under the title
# says where they are. Addresses with a scheme (https:) are left as they are.
#
#   cmake -DENTRADA=README.md -DSAIDA=README.txt -P packaging/leiame.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${ENTRADA}" texto)

# The .zip's texts, by their names in the source and in the .zip.
set(na_fonte README.md LICENSE CHANGELOG.md)
set(no_zip README.txt LICENSE.txt CHANGELOG.txt)

# Links and pictures, [text](target) and ![text](target), each rewritten once.
string(REGEX MATCHALL "!?\\[[^]\n]*\\]\\([^)\n]*\\)" ligacoes "${texto}")
list(REMOVE_DUPLICATES ligacoes)
foreach(ligacao IN LISTS ligacoes)
  string(REGEX MATCH "^(!?)\\[([^]]*)\\]\\(([^)]*)\\)$" ligacao_toda "${ligacao}")
  set(imagem "${CMAKE_MATCH_1}")
  set(rotulo "${CMAKE_MATCH_2}")
  set(alvo "${CMAKE_MATCH_3}")
  if(alvo MATCHES "^[A-Za-z][A-Za-z0-9+.-]*:")
    continue()
  endif()
  string(REGEX REPLACE "#.*$" "" arquivo "${alvo}")
  list(FIND na_fonte "${arquivo}" indice)
  if(imagem)
    set(novo "(picture: ${rotulo})")
  elseif(indice GREATER -1)
    list(GET no_zip ${indice} nome)
    if(rotulo STREQUAL arquivo)
      set(novo "${nome}")
    else()
      set(novo "${rotulo} (${nome})")
    endif()
  else()
    set(novo "${rotulo}")
  endif()
  string(REPLACE "${ligacao}" "${novo}" texto "${texto}")
endforeach()

# The note, under the first line (the title).
set(nota "This is the README of casa's source, as plain text. This .zip holds casa.exe,
README.txt, LICENSE.txt and CHANGELOG.txt; the pictures and the other documents the
README names (those under docs/, CONTRIBUTING.md, SECURITY.md) are in casa's source and
in its Linux packages.

")
string(FIND "${texto}" "\n\n" fim_do_titulo)
if(fim_do_titulo EQUAL -1)
  message(FATAL_ERROR "${ENTRADA} has no title line followed by a blank one")
endif()
math(EXPR depois "${fim_do_titulo} + 2")
string(SUBSTRING "${texto}" 0 ${depois} titulo)
string(SUBSTRING "${texto}" ${depois} -1 resto)
string(REPLACE "\n" "\r\n" texto "${titulo}${nota}${resto}")
file(WRITE "${SAIDA}" "${texto}")
