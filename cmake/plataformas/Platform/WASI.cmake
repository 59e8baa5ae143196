# CMake has no platform of its own for WASI (wasm32-wasi): what it needs of one. A WASI
# program is one .wasm file, and has no shared libraries.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
