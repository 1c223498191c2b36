#ifndef SEMENTESCODEC_H
#define SEMENTESCODEC_H

#include <QByteArray>
#include <QList>

// Seed inputs of the codec's fuzz target (see alvocodec.h for the first byte), built with
// the test side's encoder: the golden vectors and truncations of them at every offset,
// counts 0 and 255 with few parameters, lengths 0 and 65535 with short data, descending
// and repeated ids, texts of 511, 512, 513 and 65535 bytes, array headers with lengths
// 0, 1, 3 and 65535, record counts larger than the records present.
QList<QByteArray> sementesCodec();

#endif // SEMENTESCODEC_H
