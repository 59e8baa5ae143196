# Where a cross build finds things: the target's libraries, headers and packages under
# /usr/<prefixo>, where Debian's cross packages put them, and programs on this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${prefixo})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
