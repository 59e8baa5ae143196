# Every C++ file of the tree as .clang-format writes it: clang-format --dry-run --Werror
# on each, failing with the lines it would change.
#   cmake -DPROGRAMA=CLANG_FORMAT -DRAIZ=SOURCE_DIR -P formatacao.cmake
# Symbolic links are listed, not followed.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/arvore.cmake)
arquivosdaarvore(arquivos ${RAIZ} *.cpp *.hpp)
list(LENGTH arquivos quantos)
if(quantos EQUAL 0)
  message(FATAL_ERROR "no C++ file under ${RAIZ}")
endif()
execute_process(COMMAND ${PROGRAMA} --dry-run --Werror ${arquivos} WORKING_DIRECTORY ${RAIZ}
                RESULT_VARIABLE estado ERROR_VARIABLE erros)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "not as .clang-format writes it (clang-format -i on the file mends it):\n${erros}")
endif()
message(STATUS "${quantos} C++ files, each as .clang-format writes it")
