#ifndef ALVOCODEC_H
#define ALVOCODEC_H

#include <cstddef>
#include <cstdint>

// The codec's fuzz target: feeds arbitrary bytes to everything that reads what the server
// sends (frame reader over a byte stream, block reader over memory, nested arrays) and
// round-trips writer output. The first byte chooses the mode (low 2 bits) and the slice
// size of the stream (the other 6 bits; 0 delivers everything at once):
//   0  a run of server frames read as the connection's handlers read them;
//   1  one block read from memory and from a stream, which must agree;
//   2  one nested record array walked record by record;
//   3  a block and an array written from a format and values taken from the input,
//      then read back.
// Any broken invariant aborts, so the fuzzer and the sanitizers report it.
int executarAlvoCodec(const uint8_t* dados, size_t tamanho);

#endif // ALVOCODEC_H
