// What the tests need to hold the program's output: a temporary file, and standard output
// caught while a part of the program writes to it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace captura {

// A temporary file, open for reading and writing, that is gone once closed: tmpfile,
// which WASI lacks; there, a file of the current folder.
std::FILE* arquivotemporario();

// Runs `executar` with standard output going to a temporary file, ends the output with
// concluirsaida, and returns the bytes written; `erro` gets concluirsaida's result.
std::string capturarsaida(const std::function<void()>& executar, int& erro);

}  // namespace captura
