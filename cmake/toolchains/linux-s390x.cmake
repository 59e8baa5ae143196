# Cross build for IBM Z Linux (Debian's g++-s390x-linux-gnu): big-endian, the other side
# of every byte-order choice.
set(LINUX_PROCESSADOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
