# Read by CPack once for each package it makes: the components that go into it. Both
# have the program and its manual page (component Unspecified) and the documents of
# packaging/documentos; the Debian package adds Debian's copyright, changelog and
# lintian's note, the .tar.gz LICENSE, all in one folder named after the file, as a
# tarball user expects.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL Unspecified debian)
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_COMPONENTS_ALL Unspecified arquivo)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
