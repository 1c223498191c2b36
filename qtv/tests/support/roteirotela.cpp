/*
 * Plays a compact keyboard script against a screen model, one step at a time from left to right.
 * Steps with a prefix are recognised first, then named keys, then the single-word commands. An
 * unknown step is collected and the run continues, so callers should check that the returned list
 * is empty.
 */
#include "roteirotela.h"

#include "modelotela.h"

#include <QHash>

QStringList executarRoteiro(ModeloTela& m, const QString& roteiro, QStringList* respostas)
{
    static const QHash<QString, ModeloTela::Tecla> teclas{
        {QStringLiteral("ESC"), ModeloTela::Tecla::Esc},       {QStringLiteral("ENT"), ModeloTela::Tecla::Enter},
        {QStringLiteral("BS"), ModeloTela::Tecla::Backspace},  {QStringLiteral("DEL"), ModeloTela::Tecla::Delete},
        {QStringLiteral("ESQ"), ModeloTela::Tecla::Esquerda},  {QStringLiteral("DIR"), ModeloTela::Tecla::Direita},
        {QStringLiteral("CIMA"), ModeloTela::Tecla::Cima},     {QStringLiteral("BAIXO"), ModeloTela::Tecla::Baixo},
    };
    QStringList desconhecidos;
    for (const QString& passo : roteiro.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (passo.startsWith(QLatin1Char('@'))) {
            // "@3,5" puts the cursor on row 3, column 5; a missing or unreadable number counts as
            // 0.
            const QStringList lc = passo.mid(1).split(QLatin1Char(','));
            m.setCursor(lc.value(0).toInt(), lc.value(1).toInt());
        } else if (passo.startsWith(QLatin1String("t:"))) {
            // Spaces separate steps, so a typed space has to be written as an underscore.
            for (QChar c : passo.mid(2))
                m.digitar(c == QLatin1Char('_') ? ushort(' ') : c.unicode());
        } else if (passo.startsWith(QLatin1String("A:")) && passo.size() == 3) {
            // Needs exactly one character after the colon; "A:XY" ends up among the unknown steps.
            m.alt(passo.at(2));
        } else if (passo.startsWith(QLatin1String("M:"))) {
            m.inserirPeloMenu(passo.mid(2).toInt());
        } else if (teclas.contains(passo)) {
            m.tecla(teclas.value(passo));
        } else if (passo == QLatin1String("OB") || passo == QLatin1String("NOB")) {
            m.MarcarObrigatorio(passo == QLatin1String("OB"));
        } else if (passo == QLatin1String("AP")) {
            m.ApagarCampo();
        } else if ((passo == QLatin1String("S") || passo == QLatin1String("N")) && respostas) {
            *respostas << passo;
        } else if (passo == QString::fromUtf8("ç")) {
            m.digitar(passo.at(0).unicode());
        } else {
            desconhecidos << passo;
        }
    }
    return desconhecidos;
}
