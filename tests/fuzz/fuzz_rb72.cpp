// libFuzzer entry of the RB72 macro syntax's fuzz target (built with clang, see libfuzzer/CMakeLists.txt).
#include "alvorb72.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    return executarAlvoRb72(dados, tamanho);
}
