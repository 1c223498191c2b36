#ifndef GRAVADORCOMANDOS_H
#define GRAVADORCOMANDOS_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantList>

#include <functional>

// Records every signal of one object (the dispatcher, in the reply tests), in the order they
// were emitted, with a copy of each argument taken while the signal is being delivered:
// - a value or a non-const reference is copied through its metatype;
// - a pointer argument whose type was announced with registrarPonteiro<T>() is copied as
//   the T it points to (an invalid QVariant for a null pointer), so a reply handler's own
//   container, valid only during delivery, can be checked afterwards.
// Argument types must be registered metatypes (qRegisterMetaType<T>("Name")) under the name
// the signal's signature gives; an argument that is not is recorded as an invalid QVariant
// and its type name is listed in naoGravados().
class GravadorComandos : public QObject
{
public:
    struct sinal
    {
        QByteArray nome;       // "getNotasOk"
        QByteArray assinatura; // "getNotasOk(uint16_t,QStringList)"
        QVariantList argumentos;
    };

    explicit GravadorComandos(QObject* emissor);

    // Registers a pointer type by its signature name, e.g. registrarPonteiro<QList<stFrase>>("QList<stFrase>*").
    template <typename T>
    static void registrarPonteiro(const QByteArray& nomeTipo)
    {
        conversores().insert(nomeTipo, [](void* p) {
            const T* valor = *reinterpret_cast<T**>(p);
            return valor ? QVariant::fromValue(*valor) : QVariant();
        });
    }

    QList<sinal> sinais;
    // Names of the signals recorded, in order.
    QList<QByteArray> nomes() const;
    // The recorded signals with this name, in order.
    QList<sinal> com(const QByteArray& nome) const;
    void limpar() { sinais.clear(); }
    QList<QByteArray> naoGravados() const { return m_naoGravados; }

    int qt_metacall(QMetaObject::Call chamada, int id, void** argumentos) override;

private:
    using conversor = std::function<QVariant(void*)>;
    static QHash<QByteArray, conversor>& conversores();
    void gravar(int indice, void** argumentos);

    QList<int> m_indices; // signal method index per connection
    QObject* m_emissor;
    QList<QByteArray> m_naoGravados;
};

#endif
