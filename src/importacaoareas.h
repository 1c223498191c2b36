#ifndef IMPORTACAOAREAS_H
#define IMPORTACAOAREAS_H

#include "stareaimportacao.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// The area import file, as pure code: the reader (bytes to rows) and the checker (rows and the
// names already registered to inconsistency masks).
//
// A file holds one area per line, fields separated by ";" (no escaping):
//     "CIR";"name";"description";radius;lat,lon
//     "ZPT";"name";"description";lat,lon;lat,lon
//     "POL";"name";"description";lat,lon;lat,lon;lat,lon[;...]
// Lines end in LF (every CR is dropped), bytes 0x93 and 0x94 are read as double quotes, the text
// is Latin-1, and empty lines are skipped and not counted.
namespace importacaoAreas {

// The inconsistency bits, in ascending order, with their texts (context frmImpAreaInconsistencias).
struct bitErro
{
    quint16 bit;
    const char* texto;
};
const QList<bitErro>& tabelaErros();

enum : quint16 {
    NOME_LONGO = 0x0001,
    NOME_PADRAO = 0x0002,
    ZPT_CONTAGEM = 0x0004,
    RAIO = 0x0008,
    POLIGONO_CONTAGEM = 0x0020,
    VAZIO = 0x0040,
    LAYOUT = 0x0100,
    SEM_ASPAS = 0x0200,
    ASPAS_DEMAIS = 0x0400,
    DECIMAIS = 0x0800,
    ZPT_IGUAIS = 0x1000,
    POLIGONO_IGUAIS = 0x2000,
    LATITUDE = 0x4000,
    LONGITUDE = 0x8000
};

// A row without a kind (a layout error).
constexpr qint32 SEM_TIPO = -1;

// The largest file the import reads.
constexpr qint64 TAMANHO_MAXIMO = 524288;

// One row per non-empty line.
QList<stAreaImportacao> ler(const QByteArray& conteudo);

// The names registered for a kind (0 circular, 1 ZPT, 2 polygon), asked for once per run at most.
using nomesDoTipo = std::function<QSet<QString>(qint32 tipo)>;
// Rewrites the mask of every row (and cuts long descriptions). True when a row has a non-zero
// mask or bears, without its quotes, the name of a registered area of its kind.
bool validar(QList<stAreaImportacao>& lista, const nomesDoTipo& registrados);

// The name pattern: ASCII letters and digits, whitespace and ! ? " * . ( ) - _ only.
bool nomeValido(const QString& nome);
QString semAspas(const QString& texto);
// The latitude and longitude of a coordinate text ("lat,lon", C locale); false when it has not
// exactly one comma or a part is not a number.
bool coordenada(const QString& texto, double* latitude, double* longitude);

} // namespace importacaoAreas

#endif // IMPORTACAOAREAS_H
