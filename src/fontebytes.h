#ifndef FONTEBYTES_H
#define FONTEBYTES_H

#include <QtGlobal>

// A byte stream that the frame reader (leitorQuadro) reads from: the connection's socket,
// or memory in tests, the fuzzer and the benchmark.
class fonteBytes
{
public:
    virtual ~fonteBytes();

    // Reads up to maximo bytes that are already there; returns how many (0 when none
    // yet), or -1 when the stream reports an error.
    virtual qint64 lerBytes(char* destino, qint64 maximo) = 0;
    // Waits once for more bytes, letting the event loop run. Returns false when none
    // can come any more (the stream ended or broke).
    virtual bool aguardarBytes() = 0;
};

#endif // FONTEBYTES_H
