/*
 * Carries one reference point as a read-only value: the constructor takes everything and the
 * getters hand back copies.
 */
#ifndef DADOSPONTOREFERENCIA_H
#define DADOSPONTOREFERENCIA_H

#include <QString>

// One reference point of the cache (table ponto_referencia): a rectangle given by two corners.
class dadosPontoReferencia
{
public:
    dadosPontoReferencia();
    dadosPontoReferencia(quint32 poreoid, quint32 idEmbarcado, const QString& nome, const QString& descricao,
                         double latitude1, double longitude1, double latitude2, double longitude2,
                         const QString& acao, quint8 embarcado, const QString& login, qint32 jaFoiEmbarcado);

    quint32 getPoreoid() const { return m_poreoid; }
    quint32 getIdEmbarcado() const { return m_idEmbarcado; }
    QString getNome() const { return m_nome; }
    QString getDescricao() const { return m_descricao; }
    // Neither corner is promised to be the northern or western one. With latitude1 -23.6 and
    // latitude2 -23.5 the values come back in that order, so a containment test has to take the
    // minimum and maximum itself.
    double getLatitude1() const { return m_latitude1; }
    double getLongitude1() const { return m_longitude1; }
    double getLatitude2() const { return m_latitude2; }
    double getLongitude2() const { return m_longitude2; }
    QString getAcao() const { return m_acao; }
    quint8 getEmbarcado() const { return m_embarcado; }
    QString getLogin() const { return m_login; }
    // A signed 32-bit number, unlike the 8-bit getEmbarcado, so do not narrow it to a byte.
    qint32 getJaFoiEmbarcado() const { return m_jaFoiEmbarcado; }

private:
    QString m_classe;
    quint32 m_poreoid;
    quint32 m_idEmbarcado;
    QString m_nome;
    QString m_descricao;
    double m_latitude1;
    double m_longitude1;
    double m_latitude2;
    double m_longitude2;
    QString m_acao;
    quint8 m_embarcado;
    QString m_login;
    qint32 m_jaFoiEmbarcado;
};

#endif // DADOSPONTOREFERENCIA_H
