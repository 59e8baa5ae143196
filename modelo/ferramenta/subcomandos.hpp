// The subcommands of casa-modelo, each in a file of its own. Each takes the arguments
// after its name and returns the tool's status: 0 done, 1 a write that failed, 2 bad
// usage (with its message already on standard error).
#pragma once

namespace ferramenta {

int amostra(int argc, char** argv);
int animacao(int argc, char** argv);
int historia(int argc, char** argv);
int json(int argc, char** argv);
int tabela(int argc, char** argv);
int variantes(int argc, char** argv);

}  // namespace ferramenta
