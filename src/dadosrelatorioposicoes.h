/*
 * Holds one report row between whoever reads it and whoever shows it. The long constructor sets
 * every column in a single step and the getters return them unchanged, so a row does not vary
 * after it is built unless it is assigned over.
 */
#ifndef DADOSRELATORIOPOSICOES_H
#define DADOSRELATORIOPOSICOES_H

#include <QString>

// One row of a positions report (table relatorio_posicoes), one member per column in order.
class dadosRelatorioPosicoes
{
public:
    dadosRelatorioPosicoes();
    // Argument order is the contract. The third temperature comes last, after bateria2 and gps2,
    // and not beside the first two; as all five are strings, a mix-up compiles without an error.
    dadosRelatorioPosicoes(const QString& data, quint8 velocidade, quint8 ignicao, quint8 bloqueio,
                           quint8 bateria, double latitude, double longitude, const QString& estado,
                           const QString& municipio, const QString& rua, const QString& bairro,
                           quint16 numero, quint8 satelite, quint8 memoria, quint8 gps, quint16 rpm,
                           const QString& pontoReferencia, quint32 hodometro, const QString& temperatura1,
                           const QString& temperatura2, const QString& bateria2, const QString& gps2,
                           const QString& temperatura3);

    QString getData() const { return m_data; }
    // Holds 0 to 255.
    quint8 getVelocidade() const { return m_velocidade; }
    quint8 getIgnicao() const { return m_ignicao; }
    quint8 getBloqueio() const { return m_bloqueio; }
    quint8 getBateria() const { return m_bateria; }
    double getLatitude() const { return m_latitude; }
    double getLongitude() const { return m_longitude; }
    QString getEstado() const { return m_estado; }
    QString getMunicipio() const { return m_municipio; }
    QString getRua() const { return m_rua; }
    QString getBairro() const { return m_bairro; }
    // Zero is also the default, so it cannot be told apart from a number that was not given.
    quint16 getNumero() const { return m_numero; }
    quint8 getSatelite() const { return m_satelite; }
    quint8 getMemoria() const { return m_memoria; }
    quint8 getGps() const { return m_gps; }
    quint16 getRpm() const { return m_rpm; }
    QString getPontoReferencia() const { return m_pontoReferencia; }
    // A whole number here, whereas dadosVeiculo_posicao keeps its odometer as text; values cannot
    // be passed between the two without conversion.
    quint32 getHodometro() const { return m_hodometro; }
    // Text rather than a number, so an empty reading stays distinct from a reading of zero.
    QString getTemperatura1() const { return m_temperatura1; }
    QString getTemperatura2() const { return m_temperatura2; }
    // Separate from the numeric getBateria; neither is derived from the other.
    QString getBateria2() const { return m_bateria2; }
    QString getGps2() const { return m_gps2; }
    QString getTemperatura3() const { return m_temperatura3; }

private:
    QString m_classe;
    QString m_data;
    quint8 m_velocidade;
    quint8 m_ignicao;
    quint8 m_bloqueio;
    quint8 m_bateria;
    double m_latitude;
    double m_longitude;
    QString m_estado;
    QString m_municipio;
    QString m_rua;
    QString m_bairro;
    quint16 m_numero;
    quint8 m_satelite;
    quint8 m_memoria;
    quint8 m_gps;
    quint16 m_rpm;
    QString m_pontoReferencia;
    quint32 m_hodometro;
    QString m_temperatura1;
    QString m_temperatura2;
    QString m_bateria2;
    QString m_gps2;
    QString m_temperatura3;
};

#endif // DADOSRELATORIOPOSICOES_H
