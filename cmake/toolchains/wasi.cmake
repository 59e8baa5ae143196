# Build for WebAssembly, as a WASI (preview 1) program: Debian's clang 14 with wasi-libc
# and LLVM's C++ library for wasm32 (libc++-14-dev-wasm32, libc++abi-14-dev-wasm32,
# libclang-rt-14-dev-wasm32), linked by wasm-ld (lld). Programs
# end in .wasm, and Node.js runs them (emuladores/wasi).
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# CMake has no WASI platform: ours is in cmake/plataformas.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../plataformas)
# WASI has no threads, and a C++ exception cannot be thrown in wasm32 with these
# libraries, and there is no dup for GoogleTest to capture a stream with: GoogleTest is
# told so, and built without them.
# Bulk memory (every browser since 2021, Node.js since 12): memcpy and memset are one
# instruction each, not a kilobyte of code apiece.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -mbulk-memory -ftls-model=local-exec")
# Neither the C library's debugging information nor the functions' names are of use to
# anyone running the program, and the web page carries every byte of it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all")
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(CASA_GTEST_DEFINICOES GTEST_HAS_PTHREAD=0 GTEST_HAS_EXCEPTIONS=0 GTEST_HAS_STREAM_REDIRECTION=0)
set(CASA_GTEST_OPCOES -fno-exceptions)

# WASI's root is the sysroot the compiler is given: Debian puts wasi-libc and LLVM's
# wasm32 libraries in its lib/wasm32-wasi, and their headers in its include/wasm32-wasi.
set(raiz ${CMAKE_SYSROOT})
set(biblioteca_c ${raiz}/lib/wasm32-wasi/libc.a)
include(${CMAKE_CURRENT_LIST_DIR}/raiz.cmake)
