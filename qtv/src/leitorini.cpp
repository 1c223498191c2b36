/*
 * Parses INI text once into a hash and answers lookups from it. The constructor keeps the current
 * section while it walks the lines and stores each value under section and key joined in lower
 * case; valor() builds the same joined key. The option lists are read on top of that by counting
 * through numbered keys.
 */
#include "leitorini.h"

#include "codificacao.h"

#include <QFile>

namespace {
QString chaveInterna(const QString& secao, const QString& chave)
{
    // The lines were split at newlines, so none can occur inside a stored name, and "a" + "bc"
    // stays distinct from "ab" + "c".
    return secao.trimmed().toLower() + QLatin1Char('\n') + chave.trimmed().toLower();
}
}

LeitorIni::LeitorIni(const QByteArray& conteudo)
{
    QString secao;
    for (const QByteArray& bruta : conteudo.split('\n')) {
        const QString linha = Codificacao::de1252(bruta).trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char(';')))
            continue;
        if (linha.startsWith(QLatin1Char('['))) {
            const int fim = linha.indexOf(QLatin1Char(']'));
            // For "[geral]" the bracket is at 6 and mid(1, 5) gives "geral". Without a closing
            // bracket, -1 takes the rest of the line.
            secao = linha.mid(1, fim < 0 ? -1 : fim - 1);
            continue;
        }
        const int igual = linha.indexOf(QLatin1Char('='));
        // Drops lines without "=" and lines with nothing before it.
        if (igual <= 0)
            continue;
        const QString chave = chaveInterna(secao, linha.left(igual));
        // The first of several equal keys wins.
        if (!m_valores.contains(chave))
            m_valores.insert(chave, linha.mid(igual + 1).trimmed());
    }
}

LeitorIni LeitorIni::doArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return LeitorIni();
    return LeitorIni(f.readAll());
}

QString LeitorIni::valor(const QString& secao, const QString& chave) const
{
    return m_valores.value(chaveInterna(secao, chave));
}

QStringList LeitorIni::lista(const QString& secao, int maximo) const
{
    QStringList l;
    for (int k = 1; k <= maximo; ++k) {
        const QString v = valor(secao, QString::number(k));
        // A gap ends the list: keys 1, 2 and 4 give two values.
        if (v.isEmpty())
            break;
        l << v;
    }
    return l;
}

ListasOpcoes ListasOpcoes::ler(const LeitorIni& ini)
{
    ListasOpcoes o;
    o.violacao = ini.lista(QStringLiteral("violacao"), 20);
    o.validacao = ini.lista(QStringLiteral("validacao"), 10);
    o.reacao = ini.lista(QStringLiteral("reacao"), 10);
    o.automacao = ini.lista(QStringLiteral("automacao"), 20);
    return o;
}
