#ifndef MACROSRB72TESTE_H
#define MACROSRB72TESTE_H

#include <QByteArray>
#include <QList>
#include <QString>

class servidorTeste;

// RB72 macros as the central serves them: the list reply (its arrays counted in four bytes), the
// field rows of one macro, and the scripts that answer the macro requests.
namespace macrosRb72Teste {

struct macro
{
    quint32 id = 0;
    QString nome;
    QString conteudo;
    QString texto;
    quint32 tipo = 0;
    quint32 sequencia = 0;
    quint8 inicial = 0;
};

struct campo
{
    quint32 id = 0;
    quint16 tipo = 0;
    quint8 funcao = 0;
    quint16 coluna = 0;
    quint8 obrigatorio = 0;
};

// The reply to 363: every macro, one record each.
QByteArray blocoMacros(const QList<macro>& macros);
// The reply to 135: the field rows of the macro asked for.
QByteArray blocoCampos(const QList<campo>& campos);
// A few macros of every kind of field (one logout macro, one of a macro sequence).
QList<macro> exemplos();

// Answers 363 with these macros, 135 with no rows, 132 with the id 'novoId' and 133 plainly.
void roteirizar(servidorTeste& s, const QList<macro>& macros, quint32 novoId = 900);

} // namespace macrosRb72Teste

#endif // MACROSRB72TESTE_H
