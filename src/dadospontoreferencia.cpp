/*
 * Stores a reference point's values exactly as passed, with no check or reordering of the two
 * corners.
 */
#include "dadospontoreferencia.h"

// Zeroes the numbers, which gives a rectangle shrunk to the point 0,0; the strings start empty by
// themselves.
dadosPontoReferencia::dadosPontoReferencia()
    : m_classe(QStringLiteral("dadosPontoReferencia")), m_poreoid(0), m_idEmbarcado(0), m_latitude1(0),
      m_longitude1(0), m_latitude2(0), m_longitude2(0), m_embarcado(0), m_jaFoiEmbarcado(0)
{
}

// The four doubles go corner by corner, latitude before longitude, not both latitudes first.
dadosPontoReferencia::dadosPontoReferencia(quint32 poreoid, quint32 idEmbarcado, const QString& nome,
                                           const QString& descricao, double latitude1, double longitude1,
                                           double latitude2, double longitude2, const QString& acao,
                                           quint8 embarcado, const QString& login, qint32 jaFoiEmbarcado)
    : m_classe(QStringLiteral("dadosPontoReferencia")), m_poreoid(poreoid), m_idEmbarcado(idEmbarcado),
      m_nome(nome), m_descricao(descricao), m_latitude1(latitude1), m_longitude1(longitude1),
      m_latitude2(latitude2), m_longitude2(longitude2), m_acao(acao), m_embarcado(embarcado), m_login(login),
      m_jaFoiEmbarcado(jaFoiEmbarcado)
{
}
