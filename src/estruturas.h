#ifndef ESTRUTURAS_H
#define ESTRUTURAS_H

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

// Reply structures: plain records that the reply parsers build and the reply signals carry.

// One time-clock adjustment macro (a macro a driver sent from the keypad), seven values in
// the order they arrive.
struct stMacroAjustes
{
    qint32 origem = 0;        // origin of the macro
    qint32 idMacro = 0;       // macro id
    QString texto;            // name of the driving-time macro type, shown as it comes
    qint32 tipo = 0;          // type code; the maintenance list treats 7 and 9 apart
    QDateTime dataMacro;      // when the macro was sent (invalid when unreadable)
    qint32 valor = 0;         // carried as received
    qint32 justificativa = 0; // id of the justification given to the adjustment (0: none)

    // Earlier date-time first; with equal date-times, the smaller type code first.
    // Unreadable date-times sort before every readable one, so the order stays strict.
    bool operator<(const stMacroAjustes& outro) const;
};
Q_DECLARE_METATYPE(stMacroAjustes)

// One justification of driving time or of an absence.
struct stJustificativa
{
    qint32 id = 0;
    QString nome;
};
Q_DECLARE_METATYPE(stJustificativa)

// One driver absence.
struct stAusencia
{
    qint32 id = 0;
    QString justificativa;
    QDate dtInicial;
    QDate dtFinal;
};
Q_DECLARE_METATYPE(stAusencia)

// One custom phrase of the spoken route sheets.
struct stFrase
{
    qint32 id = 0;
    QString status; // the phrase register leaves out phrases whose status is "P"
    QString titulo;
    QString frase;
};
Q_DECLARE_METATYPE(stFrase)

// One holiday.
struct stFeriado
{
    qint32 id = 0;
    QString descricao;
    QDate data;
};
Q_DECLARE_METATYPE(stFeriado)

// One holiday table with its holidays, in the cache's order.
struct stGrupoFeriado
{
    qint32 id = 0;
    QString descricao;
    QList<stFeriado> feriados;
};
Q_DECLARE_METATYPE(stGrupoFeriado)

#endif // ESTRUTURAS_H
