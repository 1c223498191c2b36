/*
 * Copies the columns of one report row into an object that offers no setters. The text columns are
 * kept as received, and the numeric ones take the width of their parameter type before they reach
 * the object.
 */
#include "dadosrelatorioposicoes.h"

// Numeric members need an explicit zero, while the strings are empty by default. A default row
// therefore shows latitude and longitude 0, which is also a valid point on the map.
dadosRelatorioPosicoes::dadosRelatorioPosicoes()
    : m_classe(QStringLiteral("dadosRelatorioPosicoes")), m_velocidade(0), m_ignicao(0), m_bloqueio(0),
      m_bateria(0), m_latitude(0), m_longitude(0), m_numero(0), m_satelite(0), m_memoria(0), m_gps(0),
      m_rpm(0), m_hodometro(0)
{
}

// Narrowing happens at the call, not here: a speed of 300 passed as an int arrives as 44, since
// quint8 keeps the value modulo 256. Range checks belong before the call.
dadosRelatorioPosicoes::dadosRelatorioPosicoes(const QString& data, quint8 velocidade, quint8 ignicao,
                                               quint8 bloqueio, quint8 bateria, double latitude,
                                               double longitude, const QString& estado,
                                               const QString& municipio, const QString& rua,
                                               const QString& bairro, quint16 numero, quint8 satelite,
                                               quint8 memoria, quint8 gps, quint16 rpm,
                                               const QString& pontoReferencia, quint32 hodometro,
                                               const QString& temperatura1, const QString& temperatura2,
                                               const QString& bateria2, const QString& gps2,
                                               const QString& temperatura3)
    : m_classe(QStringLiteral("dadosRelatorioPosicoes")), m_data(data), m_velocidade(velocidade),
      m_ignicao(ignicao), m_bloqueio(bloqueio), m_bateria(bateria), m_latitude(latitude),
      m_longitude(longitude), m_estado(estado), m_municipio(municipio), m_rua(rua), m_bairro(bairro),
      m_numero(numero), m_satelite(satelite), m_memoria(memoria), m_gps(gps), m_rpm(rpm),
      m_pontoReferencia(pontoReferencia), m_hodometro(hodometro), m_temperatura1(temperatura1),
      m_temperatura2(temperatura2), m_bateria2(bateria2), m_gps2(gps2), m_temperatura3(temperatura3)
{
}
