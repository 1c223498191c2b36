#ifndef ALVORB72_H
#define ALVORB72_H

#include <cstddef>
#include <cstdint>

// The fuzz target of the RB72 macro syntax. The first byte chooses what the rest (UTF-8 text) is:
//   even: operator text, as the macro editor keeps it (filtered, broken at 40 columns, carriage
//         returns as line feeds); when it passes the checks, every field row's column must fall
//         on a blank of the content and the selection fields must be numbered 1..n;
//   odd:  a stored macro text from the server, turned into the form sender's tokens line by line
//         and into the editor's preview, content and rows.
// A broken invariant aborts, so the fuzzer and the sanitizers report it.
int executarAlvoRb72(const uint8_t* dados, size_t tamanho);

#endif // ALVORB72_H
