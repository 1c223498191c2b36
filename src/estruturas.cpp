/*
 * Gives the reply records their ordering, text keys and registration with Qt's type system. A key
 * written by texto is read back by lerTexto, provided its kind is not empty and holds no "::".
 */
#include "estruturas.h"

bool stMacroAjustes::operator<(const stMacroAjustes& outro) const
{
    const bool valida = dataMacro.isValid();
    const bool outraValida = outro.dataMacro.isValid();
    // Exactly one side is readable here, and the unreadable one is the smaller.
    if (valida != outraValida)
        return !valida;
    if (valida) {
        const qint64 ms = dataMacro.toMSecsSinceEpoch();
        const qint64 outroMs = outro.dataMacro.toMSecsSinceEpoch();
        if (ms != outroMs)
            return ms < outroMs;
    }
    // Reached with equal times or with two unreadable ones; records that also share the type are
    // equivalent, whatever their other fields hold.
    return tipo < outro.tipo;
}

QString chavePontoArea::texto() const
{
    return tipo + QLatin1String("::") + QString::number(id);
}

bool chavePontoArea::lerTexto(const QString& texto, chavePontoArea* chave)
{
    // The first separator splits the text: in "PONTO::1234" it is at 5, so the number starts at 7.
    // Position 0 would mean an empty kind.
    const int sep = texto.indexOf(QLatin1String("::"));
    if (sep <= 0)
        return false;
    const QString numero = texto.mid(sep + 2);
    if (numero.isEmpty())
        return false;
    // Checked by hand because toULongLong also accepts a sign and surrounding blanks, as in "+5".
    for (const QChar c : numero) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const qulonglong id = numero.toULongLong(&ok);
    // Parsing in 64 bits lets the range be tested before narrowing: 4294967295 passes, 4294967296
    // is refused instead of wrapping to 0.
    if (!ok || id > 0xFFFFFFFFULL)
        return false;
    // The output is written only after every check has passed, which keeps it untouched on
    // failure.
    chave->tipo = texto.left(sep);
    chave->id = quint32(id);
    return true;
}

void registrarEstruturas()
{
    qRegisterMetaType<chavePontoArea>("chavePontoArea");
    qRegisterMetaType<stMacroAjustes>("stMacroAjustes");
    qRegisterMetaType<stJustificativa>("stJustificativa");
    qRegisterMetaType<stAusencia>("stAusencia");
    qRegisterMetaType<stFrase>("stFrase");
    qRegisterMetaType<stFeriado>("stFeriado");
    qRegisterMetaType<stGrupoFeriado>("stGrupoFeriado");
    qRegisterMetaType<stTempoDirecaoRegra>("stTempoDirecaoRegra");
    qRegisterMetaType<stRotinaAgendada>("stRotinaAgendada");
    qRegisterMetaType<stRelatoriosGerados>("stRelatoriosGerados");
    qRegisterMetaType<acoesEmbarcadas>("acoesEmbarcadas");
    qRegisterMetaType<RelacaoGrupoPontoArea>("RelacaoGrupoPontoArea");
    qRegisterMetaType<grupoRotograma>("grupoRotograma");
    qRegisterMetaType<areaSeta>("areaSeta");
    qRegisterMetaType<rotogramaEmbarque>("rotogramaEmbarque");
    qRegisterMetaType<MapIntStr>("MapIntStr");
    qRegisterMetaType<GruposRotograma>("GruposRotograma");
    // Qt finds the type by this text, so the string must keep its uint32_t spelling even though
    // the C++ type is written with quint32.
    qRegisterMetaType<QMap<quint32, rotogramaEmbarque>>("QMap<uint32_t,rotogramaEmbarque>");
    qRegisterMetaType<QList<stMacroAjustes>>("QList<stMacroAjustes>");
    qRegisterMetaType<QList<stJustificativa>>("QList<stJustificativa>");
    qRegisterMetaType<QList<stAusencia>>("QList<stAusencia>");
    qRegisterMetaType<QList<stFrase>>("QList<stFrase>");
    qRegisterMetaType<QList<stTempoDirecaoRegra>>("QList<stTempoDirecaoRegra>");
    qRegisterMetaType<QList<stRotinaAgendada>>("QList<stRotinaAgendada>");
    qRegisterMetaType<QList<stRelatoriosGerados>>("QList<stRelatoriosGerados>");
    qRegisterMetaType<QList<RelacaoGrupoPontoArea>>("QList<RelacaoGrupoPontoArea>");
    qRegisterMetaType<QList<areaSeta>>("QList<areaSeta>");
}
