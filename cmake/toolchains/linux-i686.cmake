# Cross build for 32-bit x86 Linux (Debian's g++-i686-linux-gnu), with floating point on
# the x87 unit: values in 80-bit registers, where a careless rounding would show.
set(LINUX_PROCESSADOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
set(CMAKE_CXX_FLAGS_INIT "-mfpmath=387")
