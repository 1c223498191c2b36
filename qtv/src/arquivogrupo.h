#ifndef ARQUIVOGRUPO_H
#define ARQUIVOGRUPO_H

#include "tcabecalhogrupo.h"
#include "tregistromacro.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The two group files as pure functions over bytes: names, building and reading. Nothing here
// touches a window or the disk.
namespace ArquivoGrupo {

constexpr int TamanhoBloco = 4097;

struct Nomes
{
    QString mcr, bin, cpm, cpb;
};
// The group file is the path itself when its file name holds ".mcr", else the path + ".mcr";
// the others are the path up to the first "." of its file name (never of a folder) + extension.
Nomes nomes(const QString& caminho);

// Copies `origem` into `destino` from offset 369 on, in blocks of at most 4097 bytes.
void anexar(QByteArray& destino, const QByteArray& origem);

struct Arquivos
{
    QByteArray mcr, bin;
};
Arquivos montar(const TCabecalhoGrupo& cabecalho, const std::vector<TRegistroMacro>& registros);

struct Leitura
{
    enum class Resultado { Ok, VersaoInvalida, Invalido };
    Resultado resultado = Resultado::Invalido;
    QString falha; // what is wrong, for Invalido
    TCabecalhoGrupo cabecalho;
    std::vector<TRegistroMacro> registros;
};
// Reads and checks a whole group file; refuses it without a partial result.
Leitura ler(const QByteArray& dados);

bool versaoValida(qint32 versao);

// What is wrong with record `indice` (0-based) as read from a file, or an empty text.
QString falhaDoRegistro(const TRegistroMacro& registro, int indice);

} // namespace ArquivoGrupo

#endif
