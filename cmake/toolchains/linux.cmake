# Cross build for Linux on another processor with Debian's cross compilers: the one whose
# Debian architecture is CASA_ARQUITETURA (arm64, s390x, ...), as cmake/processadores
# describes it. Every program is linked static, so that qemu-user runs it, tests
# included, with no library folder of the target; where the table says that the test
# program cannot be, it is linked to the target's C library, with the C++ one inside,
# and so is casa where the table says so of it too (dynamic-all).
if(NOT CASA_ARQUITETURA)
  message(FATAL_ERROR "set CASA_ARQUITETURA to a Debian architecture of cmake/processadores")
endif()
# The builds that CMake tries on its own read this file again, and need the name too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CASA_ARQUITETURA)

# The line's fields, by the names that the table's "colunas" line gives its columns.
set(tabela ${CMAKE_CURRENT_LIST_DIR}/../processadores)
file(STRINGS ${tabela} colunas REGEX "^# colunas: ")
string(REGEX REPLACE "^# colunas: " "" colunas "${colunas}")
string(REGEX MATCHALL "[^ ]+" colunas "${colunas}")
file(STRINGS ${tabela} linha REGEX "^${CASA_ARQUITETURA} ")
if(NOT linha)
  message(FATAL_ERROR "cmake/processadores has no architecture ${CASA_ARQUITETURA}")
endif()
string(REGEX MATCHALL "[^ ]+" campos "${linha}")
foreach(coluna IN LISTS colunas)
  list(POP_FRONT campos ${coluna})
endforeach()
# The columns read below: a table whose columns were renamed, or a line cut short, stops
# here rather than leave one of them empty.
foreach(coluna IN ITEMS tripleto qemu ligacao opcoes)
  if(NOT DEFINED ${coluna} OR "${${coluna}}" STREQUAL "")
    message(FATAL_ERROR "cmake/processadores gives ${CASA_ARQUITETURA} no ${coluna}")
  endif()
endforeach()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${qemu})
set(CMAKE_C_COMPILER ${tripleto}-gcc)
set(CMAKE_CXX_COMPILER ${tripleto}-g++)
# The target's own libraries, where Debian's cross packages (libc6-dev-<arch>-cross) put
# them.
set(raiz /usr/${tripleto})
if(ligacao STREQUAL "static")
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
  set(biblioteca_c ${raiz}/lib/libc.a)
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libstdc++ -static-libgcc")
  set(biblioteca_c ${raiz}/lib/libc.so)
  # Where qemu-user finds the target's loader and C library for the tests.
  set(CASA_BIBLIOTECAS_ALVO ${raiz})
  # Where no static program starts under qemu-user at all, casa is linked to the C
  # library too.
  if(ligacao STREQUAL "dynamic-all")
    set(CASA_ESTATICO OFF)
  endif()
endif()
if(NOT opcoes STREQUAL "-")
  set(CMAKE_CXX_FLAGS_INIT "${opcoes}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/raiz.cmake)
