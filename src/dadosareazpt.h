#ifndef DADOSAREAZPT_H
#define DADOSAREAZPT_H

#include <QString>

// One ZPT area of the cache (table area_zpt): a rectangle given by two corners.
// The members keep login and change date before the corners; the constructor takes the table's order.
class dadosAreaZpt
{
public:
    dadosAreaZpt();
    dadosAreaZpt(quint32 id, const QString& nome, const QString& descricao, double latitude1, double longitude1,
                 double latitude2, double longitude2, const QString& login, const QString& dtAlteracao,
                 quint8 regra);

    quint32 getId() const { return m_id; }
    QString getNome() const { return m_nome; }
    QString getDescricao() const { return m_descricao; }
    QString getLogin() const { return m_login; }
    QString getDtAlteracao() const { return m_dtAlteracao; }
    double getLatitude1() const { return m_latitude1; }
    double getLongitude1() const { return m_longitude1; }
    double getLatitude2() const { return m_latitude2; }
    double getLongitude2() const { return m_longitude2; }
    quint8 getRegra() const { return m_regra; }

private:
    QString m_classe;
    quint32 m_id;
    QString m_nome;
    QString m_descricao;
    QString m_login;
    QString m_dtAlteracao;
    double m_latitude1;
    double m_longitude1;
    double m_latitude2;
    double m_longitude2;
    quint8 m_regra;
};

#endif // DADOSAREAZPT_H
