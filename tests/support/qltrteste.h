#ifndef QLTRTESTE_H
#define QLTRTESTE_H

#include <QByteArray>
#include <QList>
#include <QString>

class servidorTeste;

// QLTR macro-button layouts as the central serves them, and the script that answers 97 to 104.
namespace qltrTeste {

struct layout
{
    quint32 id = 0;
    QString nome;
    QString login;
    QString configuracao;
};

// The worked macro: tab 2, key 3, "Entrega" with a number, a time and a text field.
QString macroEntrega();
// A configuration with the trip macro of key 1 and the worked macro.
QString configuracaoExemplo();

// The reply to 99: ids, names and logins.
QByteArray blocoLista(const QList<layout>& layouts);
// The reply to 100: the configuration.
QByteArray blocoDetalhe(const QString& configuracao);
// The reply to 103: the layout on a vehicle (id 0: none).
QByteArray blocoAtual(quint32 id, const QString& nome, const QString& configuracao);

// Answers 99 with these layouts, 100 with the first one's configuration, 97 with the id
// 'novoId', 98, 101, 102 and 104 plainly, and 103 with the first layout.
void roteirizar(servidorTeste& s, const QList<layout>& layouts, quint32 novoId = 77);

} // namespace qltrTeste

#endif // QLTRTESTE_H
