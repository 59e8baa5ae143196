# Cross build for 64-bit Arm Linux (Debian's g++-aarch64-linux-gnu): the processor where
# GCC fuses multiply and add unless told not to.
set(LINUX_PROCESSADOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
