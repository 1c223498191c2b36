#ifndef GRUPOSTESTE_H
#define GRUPOSTESTE_H

#include "arquivogrupo.h"

#include <QString>

#include <vector>

// Groups the tests build, write, read and compare.
namespace gruposteste {

// A macro as the new-macro flow makes it, placed at `posicao` (100 x 80 unless given).
TRegistroMacro macro(quint16 numero, const QString& sigla, const QString& nome, quint8 tipo, bool seguranca,
                     const QRect& posicao = QRect(200, 210, 100, 80));

TCabecalhoGrupo cabecalho(const QString& nome = QStringLiteral("GRUPO"),
                          const QString& descricao = QStringLiteral("Descrição"));

struct Grupo
{
    QString nome;
    TCabecalhoGrupo cabecalho;
    std::vector<TRegistroMacro> registros;
};
// The groups of the round-trip table.
std::vector<Grupo> tabela();

// Files the reader refuses: the bytes, whether it is the version that is wrong, and a piece of
// the fault the message names.
struct ArquivoRuim
{
    const char* nome;
    QByteArray dados;
    bool versao;
    QString falha;
};
std::vector<ArquivoRuim> arquivosRuins();

// Group paths (relative to a folder) and the two files they give.
struct NomeArquivo
{
    QString caminho, mcr, bin;
};
std::vector<NomeArquivo> nomesDeArquivo();

// True when the two files are equal apart from header bytes 4-22 (the date).
bool iguaisForaData(const QByteArray& a, const QByteArray& b);

// A fresh temporary folder path for the running test program (created).
QString pastaTemporaria();

} // namespace gruposteste

#endif
