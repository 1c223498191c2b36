/*
 * Fills a circular area row straight from the constructor arguments, with no check of coordinates
 * or radius.
 */
#include "dadosareacircular.h"

dadosAreaCircular::dadosAreaCircular(quint32 id, const QString& nome, const QString& descricao, double latitude,
                                     double longitude, double raio, const QString& login,
                                     const QString& dataAlteracao, qint32 regra)
    : m_id(id), m_nome(nome), m_descricao(descricao), m_latitude(latitude), m_longitude(longitude), m_raio(raio),
      m_login(login), m_dataAlteracao(dataAlteracao), m_regra(regra)
{
}

// Virtual in the header, so deleting a derived object through a base pointer is well defined.
dadosAreaCircular::~dadosAreaCircular() = default;
