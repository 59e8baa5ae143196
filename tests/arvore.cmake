# arquivosdaarvore(VARIABLE ROOT GLOB...): the source tree's files under ROOT, relative to
# it, whose names match any GLOB (*.cpp, or * for all). What builds, releases, npm and git
# put into the tree (build/, dist/, node_modules/, .git/) is never entered, not walked
# and dropped afterwards: a Wine prefix in build/ links to the whole file system.
# Included by the scripts that check the tree (formatacao.cmake, shellcheck.cmake).
function(arquivosdaarvore variavel raiz)
  file(GLOB entradas RELATIVE ${raiz} ${raiz}/*)
  list(FILTER entradas EXCLUDE REGEX "^(build|dist|node_modules|\\.git)$")
  set(achados "")
  foreach(padrao IN LISTS ARGN)
    file(GLOB soltos LIST_DIRECTORIES false RELATIVE ${raiz} ${raiz}/${padrao})
    list(APPEND achados ${soltos})
    foreach(entrada IN LISTS entradas)
      if(IS_DIRECTORY ${raiz}/${entrada})
        file(GLOB_RECURSE dentro RELATIVE ${raiz} ${raiz}/${entrada}/${padrao})
        list(APPEND achados ${dentro})
      endif()
    endforeach()
  endforeach()
  # node_modules/ down the tree too (tests/navegador/, tests/farol/).
  list(FILTER achados EXCLUDE REGEX "(^|/)node_modules/")
  list(REMOVE_DUPLICATES achados)
  list(SORT achados)
  set(${variavel} ${achados} PARENT_SCOPE)
endfunction()
