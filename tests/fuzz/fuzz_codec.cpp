// libFuzzer entry of the codec's fuzz target (built with clang, see libfuzzer/CMakeLists.txt).
#include "alvocodec.h"
#include "sdebug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SDebug::instancia().iniciaDebug(0, QString()); // no log lines while fuzzing
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    return executarAlvoCodec(dados, tamanho);
}
