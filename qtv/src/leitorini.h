#ifndef LEITORINI_H
#define LEITORINI_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// A small INI reader: "[section]" lines and "key=value" lines, values read whole (commas
// included) as Windows-1252 text. Sections and keys are matched without regard to case.
class LeitorIni
{
public:
    LeitorIni() = default;
    explicit LeitorIni(const QByteArray& conteudo);
    // Reads a file; a missing or unreadable file gives an empty reader.
    static LeitorIni doArquivo(const QString& caminho);

    QString valor(const QString& secao, const QString& chave) const;
    // Values of keys "1", "2", ... up to `maximo`, stopping at the first missing or empty one.
    QStringList lista(const QString& secao, int maximo) const;

private:
    QHash<QString, QString> m_valores; // "section\nkey" -> value
};

// The four option lists of qtv.ini.
struct ListasOpcoes
{
    QStringList violacao, validacao, reacao, automacao;
    static ListasOpcoes ler(const LeitorIni& ini);
};

#endif
