#ifndef DADOSEVENTO_H
#define DADOSEVENTO_H

#include <QString>

// One alert configuration of the cache (table evento).
class dadosEvento
{
public:
    dadosEvento();
    dadosEvento(quint32 eveoid, const QString& evento, const QString& acao, const QString& login,
                quint8 tpEquipamento, const QString& timezone);

    quint32 getEveoid() const { return m_eveoid; }
    // The alert's condition rows.
    QString getEvento() const { return m_evento; }
    // The alert's action rows.
    QString getAcao() const { return m_acao; }
    QString getLogin() const { return m_login; }
    // Equipment family whose alert register owns the alert.
    quint8 getTpEquipamento() const { return m_tpEquipamento; }
    QString getTimezone() const { return m_timezone; }

private:
    QString m_classe;
    quint32 m_eveoid;
    QString m_evento;
    QString m_acao;
    QString m_login;
    quint8 m_tpEquipamento;
    QString m_timezone;
};

#endif // DADOSEVENTO_H
