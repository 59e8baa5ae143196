# Where a cross build finds things: the target's libraries, headers and packages under
# the target's own root, and programs on this machine. The toolchain file that includes
# this one sets two variables first:
#   raiz          the root: /usr/<triplet> for Debian's cross packages;
#   biblioteca_c  the target's C library, which must be there, within the root.
# A build whose root is not the target's would find this machine's libraries, or none,
# and say nothing: it stops here instead.
if(NOT raiz)
  message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: the toolchain file names no root for "
                      "the target's libraries (raiz)")
endif()
if(NOT IS_DIRECTORY "${raiz}")
  message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: the target's root ${raiz} is not there: "
                      "install the target's C library")
endif()
cmake_path(IS_PREFIX raiz "${biblioteca_c}" NORMALIZE dentro)
if(NOT biblioteca_c OR NOT dentro OR NOT EXISTS "${biblioteca_c}")
  message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: the target's C library "
                      "(${biblioteca_c}) is not in its root ${raiz}: is the root the "
                      "target's, and its C library installed?")
endif()
set(CMAKE_FIND_ROOT_PATH ${raiz})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
