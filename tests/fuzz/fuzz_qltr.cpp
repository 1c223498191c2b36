// libFuzzer entry of the QLTR macro texts' fuzz target (built with clang, see libfuzzer/CMakeLists.txt).
#include "alvoqltr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    return executarAlvoQltr(dados, tamanho);
}
