# Cross build for Linux on another processor with Debian's cross compilers, for the
# processor in LINUX_PROCESSADOR (i686, aarch64 or s390x); the toolchain files beside
# this one set it. Every program is linked static, so that qemu-user runs it, tests
# included, with no library folder of the target.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${LINUX_PROCESSADOR})

set(prefixo ${LINUX_PROCESSADOR}-linux-gnu)
set(CMAKE_C_COMPILER ${prefixo}-gcc)
set(CMAKE_CXX_COMPILER ${prefixo}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

include(${CMAKE_CURRENT_LIST_DIR}/raiz.cmake)
