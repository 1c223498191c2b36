#ifndef DADOSAREACIRCULAR_H
#define DADOSAREACIRCULAR_H

#include <QString>

// One circular area of the cache (table area_circular): centre, radius in metres and rule value.
// Built only whole: there is no default constructor.
class dadosAreaCircular
{
public:
    dadosAreaCircular(quint32 id, const QString& nome, const QString& descricao, double latitude, double longitude,
                      double raio, const QString& login, const QString& dataAlteracao, qint32 regra);
    virtual ~dadosAreaCircular();

    dadosAreaCircular(const dadosAreaCircular&) = default;
    dadosAreaCircular& operator=(const dadosAreaCircular&) = default;

    quint32 getId() const { return m_id; }
    QString getNome() const { return m_nome; }
    QString getDescricao() const { return m_descricao; }
    double getLatitude() const { return m_latitude; }
    double getLongitude() const { return m_longitude; }
    double getRaio() const { return m_raio; }
    QString getLogin() const { return m_login; }
    QString getDataAlteracao() const { return m_dataAlteracao; }
    qint32 getRegra() const { return m_regra; }

private:
    quint32 m_id;
    QString m_nome;
    QString m_descricao;
    double m_latitude;
    double m_longitude;
    double m_raio;
    QString m_login;
    QString m_dataAlteracao;
    qint32 m_regra;
};

#endif // DADOSAREACIRCULAR_H
