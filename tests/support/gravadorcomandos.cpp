/*
 * Records the signals of any object, with their arguments, without declaring a slot for each. The
 * constructor connects every signal beyond QObject's own to a made-up method number of this
 * object, qt_metacall receives the calls and maps the number back, and gravar appends an entry to
 * sinais, which nomes and com then read in order of emission.
 */
#include "gravadorcomandos.h"

#include <QMetaMethod>
#include <QMetaType>

GravadorComandos::GravadorComandos(QObject* emissor) : QObject(nullptr), m_emissor(emissor)
{
    const QMetaObject* mo = emissor->metaObject();
    const int base = QObject::staticMetaObject.methodCount();
    for (int i = base; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        // Each connection calls this object's (virtual) method base + k, which qt_metacall
        // turns back into the signal it came from.
        QMetaObject::connect(emissor, i, this, base + m_indices.size(), Qt::DirectConnection, nullptr);
        m_indices << i;
    }
}

QHash<QByteArray, GravadorComandos::conversor>& GravadorComandos::conversores()
{
    static QHash<QByteArray, conversor> c;
    return c;
}

int GravadorComandos::qt_metacall(QMetaObject::Call chamada, int id, void** argumentos)
{
    // QObject handles its own method numbers and returns the rest reduced by their count, so what
    // arrives here is the position k in m_indices.
    id = QObject::qt_metacall(chamada, id, argumentos);
    if (id < 0)
        return id;
    if (chamada == QMetaObject::InvokeMetaMethod) {
        if (id < m_indices.size())
            gravar(m_indices.at(id), argumentos);
        id -= m_indices.size();
    }
    return id;
}

void GravadorComandos::gravar(int indice, void** argumentos)
{
    const QMetaMethod m = m_emissor->metaObject()->method(indice);
    sinal s;
    s.nome = m.name();
    s.assinatura = m.methodSignature();
    const QList<QByteArray> tipos = m.parameterTypes();
    for (int j = 0; j < tipos.size(); ++j) {
        QByteArray nome = tipos.at(j);
        // Slot 0 of the array is for the return value, so the arguments start at 1. They are valid
        // only during the emission, hence the copies into QVariant.
        void* p = argumentos[j + 1];
        const auto conv = conversores().constFind(nome);
        if (conv != conversores().constEnd()) {
            s.argumentos << (*conv)(p);
            continue;
        }
        if (nome.endsWith('&'))
            nome.chop(1);
        const int tipo = QMetaType::type(nome.constData());
        if (tipo == QMetaType::UnknownType) {
            // Each unknown type is noted once, and an invalid QVariant takes the argument's place
            // so that later ones keep their positions.
            if (!m_naoGravados.contains(tipos.at(j)))
                m_naoGravados << tipos.at(j);
            s.argumentos << QVariant();
        } else {
            s.argumentos << QVariant(tipo, p);
        }
    }
    sinais << s;
}

QList<QByteArray> GravadorComandos::nomes() const
{
    QList<QByteArray> n;
    for (const sinal& s : sinais)
        n << s.nome;
    return n;
}

QList<GravadorComandos::sinal> GravadorComandos::com(const QByteArray& nome) const
{
    QList<sinal> l;
    for (const sinal& s : sinais)
        if (s.nome == nome)
            l << s;
    return l;
}
