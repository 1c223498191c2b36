#ifndef NOTIFICACAOMOVIRA_H
#define NOTIFICACAOMOVIRA_H

#include <QMetaType>
#include <QString>

// One notification of the service's central, from the server's notification event and the
// notification list reply. An id of 0 or less in a server event withdraws the notification.
class notificacaoMovira
{
public:
    notificacaoMovira();
    notificacaoMovira(qint32 id, qint32 tipo, const QString& texto1, const QString& texto2,
                      const QString& texto3, const QString& texto4, const QString& texto5,
                      const QString& texto6);

    qint32 getId() const { return m_id; }
    // Kind of notification; the notification window groups and counts by it.
    qint32 getTipo() const { return m_tipo; }
    QString getTexto1() const { return m_texto1; }
    QString getTexto2() const { return m_texto2; }
    QString getTexto3() const { return m_texto3; }
    QString getTexto4() const { return m_texto4; }
    QString getTexto5() const { return m_texto5; }
    QString getTexto6() const { return m_texto6; }

    // What the six texts hold, in the order the list reply and the event fill them.
    QString getNomeTipo() const { return m_texto1; }
    QString getTextoNotificacao() const { return m_texto2; }
    QString getPlaca() const { return m_texto3; }
    QString getData() const { return m_texto4; }
    QString getConcluidoEm() const { return m_texto5; }
    QString getConcluidoPor() const { return m_texto6; }

private:
    qint32 m_id;
    qint32 m_tipo;
    QString m_texto1;
    QString m_texto2;
    QString m_texto3;
    QString m_texto4;
    QString m_texto5;
    QString m_texto6;
};
Q_DECLARE_METATYPE(notificacaoMovira)

#endif // NOTIFICACAOMOVIRA_H
