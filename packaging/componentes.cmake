# Read by CPack once for each package it makes: the components that go into it. Both
# have the program and its manual page (component Unspecified); the Debian package adds
# Debian's documents, the .tar.gz README, LICENSE, CHANGELOG and the README's figure, all
# in one folder named after the file, as a tarball user expects.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL Unspecified debian)
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_COMPONENTS_ALL Unspecified arquivo)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
