#ifndef MACROSRB72TESTE_H
#define MACROSRB72TESTE_H

#include <QByteArray>
#include <QList>
#include <QPair>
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


// RB72 macro-menu layouts as the central serves them.
struct entrada
{
    quint32 macro = 0;
    QString nome;
    quint8 pos = 255;
    quint32 proximo = 0;
    quint16 atalho = 0;
    quint8 tipo = 0;
    quint32 proxDefault = 0;
    quint8 enviar = 0;
};
// The reply to 138: the layouts (id, name).
QByteArray blocoLayouts(const QList<QPair<quint32, QString>>& layouts);
// The reply to 139: the entries of the layout asked for.
QByteArray blocoEntradas(const QList<entrada>& entradas);
// The reply to 222: these drivers boarded (none: an empty reply).
QByteArray blocoMotoristas(const QList<quint32>& motoristas);
// Answers 138 with these layouts, 139 with these entries, 136 with 'novoId', 137, 140 and 141
// plainly and 222 with no driver boarded.
void roteirizarLayouts(servidorTeste& s, const QList<QPair<quint32, QString>>& layouts,
                       const QList<entrada>& entradas, quint32 novoId = 700);


// What a vehicle carries now and the macro sequences.
// An entry of the boarded layout (the 142 reply): the layout's menu entry and the text listed.
struct embarcada
{
    entrada e;
    QString texto;
};
// The reply to 142: the boarding status (letter and date), then the entries under this name.
QByteArray blocoLayoutAtual(char status, const QString& data, const QString& nome, const QList<embarcada>& entradas);
// The reply to 165: one macro as now boarded.
QByteArray blocoMacroAtual(const macro& m);
// The reply to 261: the sequences (id, name).
QByteArray blocoSequencias(const QList<QPair<quint32, QString>>& sequencias);
// The reply to 262: the sequence's id, description and the vehicles that carry it.
QByteArray blocoDetalheSequencia(quint32 sqmoid, const QString& descricao, const QList<quint32>& veiculos);
// Answers 142 with a layout of two macros (11 and 12 of exemplos()), 165 with the macro asked
// for, 143 plainly; 261 with these sequences, 262 with no description and the first two
// vehicles 'veiculos', 220, 263, 264 and 265 plainly. 220's payload is read as its file.
void roteirizarEmbarcados(servidorTeste& s, const QList<macro>& macros,
                          const QList<QPair<quint32, QString>>& sequencias, const QList<quint32>& veiculos);

} // namespace macrosRb72Teste

#endif // MACROSRB72TESTE_H
