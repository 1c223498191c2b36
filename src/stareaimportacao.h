#ifndef STAREAIMPORTACAO_H
#define STAREAIMPORTACAO_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One row of an area import file: its kind (0 circular, 1 ZPT, 2 polygon; -1 for a row whose
// layout was not understood), name and description as written (double quotes included), the
// radius of a circle, the coordinate texts in file order, the index of its line among the file's
// non-empty lines (from 0), its inconsistency mask, and what the user chose for it: the id of the
// existing area it replaces (0 for a new area) and whether it replaces one.
struct stAreaImportacao
{
    qint32 tipo = -1;
    QString nome;
    QString descricao;
    quint16 raio = 0;
    QStringList coordenadas;
    quint32 linha = 0;
    quint16 erros = 0;
    quint32 id = 0;
    bool substituir = false;
};

#endif // STAREAIMPORTACAO_H
