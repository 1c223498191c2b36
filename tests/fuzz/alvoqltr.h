#ifndef ALVOQLTR_H
#define ALVOQLTR_H

#include <cstddef>
#include <cstdint>

// The fuzz target of the QLTR macro texts. The first byte chooses what the rest (UTF-8 text) is:
//   even: the macro dialog's text, as the dialog keeps it (filtered, broken at 40 columns):
//         its stored text read and built again is the same stored text, and the fields of the
//         form sender's entries are those of its descriptors;
//   odd:  a layout's configuration from the server: every macro read from it names a button of
//         1..36, and each one loads and gives form entries without reading outside its text.
// A broken invariant aborts, so the fuzzer and the sanitizers report it.
int executarAlvoQltr(const uint8_t* dados, size_t tamanho);

#endif // ALVOQLTR_H
