#ifndef FORMATOGRAFO_H
#define FORMATOGRAFO_H

#include "tregistromacro.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <vector>

// The canvas's own format, one serializer for the clipboard and for a graph file given on the
// command line: a versioned list of macro nodes, each with its rectangle and its whole record.
//
//   bytes 0-7   "QTVGRAFO"
//   bytes 8-11  format version, signed 32-bit (1)
//   bytes 12-15 number of nodes n, signed 32-bit
//   then n times: left, top, width, height (signed 32-bit each) and the 2036-byte record.
//
// It is read with the checks of a group file: a bad node refuses the whole content.
namespace FormatoGrafo {

constexpr int Versao = 1;
constexpr int TamanhoCabecalho = 16;
constexpr int TamanhoNo = 16 + TRegistroMacro::Tamanho;
// The clipboard's MIME type.
QString tipoMime();

struct No
{
    QRect limites;
    TRegistroMacro registro;
};

QByteArray gravar(const std::vector<No>& nos);

struct Leitura
{
    bool ok = false;
    QString falha; // what is wrong, when not ok
    std::vector<No> nos;
};
Leitura ler(const QByteArray& dados);

} // namespace FormatoGrafo

#endif
