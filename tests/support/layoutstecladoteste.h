#ifndef LAYOUTSTECLADOTESTE_H
#define LAYOUTSTECLADOTESTE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class servidorTeste;

// Keypad layouts (AVL, RB64 and PRV8) as the central serves them, and the scripts that answer
// their requests.
namespace layoutsTecladoTeste {

struct layout
{
    quint32 id = 0;
    QString nome;
    QString login;
};

// The list replies: 117 and 353 carry the login, 54 does not.
QByteArray blocoLista(const QList<layout>& layouts, bool comLogin = true);
// The reply to 118: the name and the macro texts.
QByteArray blocoDetalheAvl(const QString& nome, const QStringList& textos);
// The reply to 55: the name and the 35 texts (15 messages, 15 faults, 5 pre-configured).
QByteArray blocoDetalheRb64(const QString& nome, const QStringList& textos);
// The 35 texts of the example RB64 layout.
QStringList textosRb64Exemplo();
// The 64 macro texts of the example AVL layout (the first three named).
QStringList macrosAvlExemplo();
// The replies to 115, 52 and 352: the saved layout's id.
QByteArray blocoId(quint32 id);
// The replies to 354 and 361: one text.
QByteArray blocoTexto(const QString& texto);
// The reply to 356: the vehicles a layout is boarded on.
QByteArray blocoEmbarcados(const QList<quint32>& ids, const QStringList& placas);

// Answers 115-120, 52-56, 352-358 and 361 with these layouts; the details, the boarded vehicles
// and the layout now on a vehicle with small examples.
void roteirizar(servidorTeste& s, const QList<layout>& avl, const QList<layout>& rb64, const QList<layout>& prv8);

} // namespace layoutsTecladoTeste

#endif // LAYOUTSTECLADOTESTE_H
