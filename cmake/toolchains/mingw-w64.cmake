# Cross build for Windows with Debian's mingw-w64, for the processor in MINGW_PROCESSADOR
# (i686 or x86_64); the toolchain files beside this one set it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_PROCESSADOR})

set(prefixo ${MINGW_PROCESSADOR}-w64-mingw32)
# The POSIX threads variant: GoogleTest needs std::mutex, which the win32 one lacks.
set(CMAKE_C_COMPILER ${prefixo}-gcc-posix)
set(CMAKE_CXX_COMPILER ${prefixo}-g++-posix)
set(CMAKE_RC_COMPILER ${prefixo}-windres)
# Every program links its run-time libraries in, the tests too: Windows and Wine have
# none of mingw-w64's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# The target's own libraries, where Debian's mingw-w64 packages put them; its C library
# is Windows' msvcrt.dll, through its import library.
set(raiz /usr/${prefixo})
set(biblioteca_c ${raiz}/lib/libmsvcrt.a)
include(${CMAKE_CURRENT_LIST_DIR}/raiz.cmake)
