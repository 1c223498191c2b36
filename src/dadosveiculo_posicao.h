/*
 * Carries a vehicle's latest position, state and nearby reference point, mostly as plain values
 * read through getters. Unlike the other record classes here, it can be changed after
 * construction: definirGravadas replaces the position, meter, engine speed and temperature values.
 * Its text getters return references to the members instead of copies, so what a caller holds
 * follows the object's life and its changes. Code that keeps a text beyond either must copy it
 * into its own QString.
 */
#ifndef DADOSVEICULO_POSICAO_H
#define DADOSVEICULO_POSICAO_H

#include <QString>

// The last known position and state of one vehicle (table veiculo_posicao), one member per column in order.
class dadosVeiculo_posicao
{
public:
    // Leaves the date and all other texts empty and the numbers at zero; definirGravadas alone
    // would not make it a full record, as it sets no vehicle id or date.
    dadosVeiculo_posicao();
    dadosVeiculo_posicao(quint32 veioid, const QString& data, quint8 velocidade, quint8 ignicao,
                         quint8 bloqueio, quint8 bateria, double latitude, double longitude,
                         const QString& pais, const QString& estado, const QString& municipio,
                         const QString& rua, const QString& bairro, quint16 numero, quint8 satelite,
                         quint8 memoria, const QString& porenome, qint16 sensor1, qint16 sensor2,
                         qint16 sensor3, qint16 sensor4, qint16 sensor5, qint16 sensor6, qint16 sensor7,
                         qint16 sensor8, qint16 sensor9, qint16 sensor10, qint16 sensor11, qint16 sensor12,
                         qint16 atuador1, qint16 atuador2, qint16 atuador3, qint16 atuador4, qint16 atuador5,
                         qint16 atuador6, qint16 atuador7, qint16 atuador8, quint8 gps,
                         const QString& hodometro, qint32 horimetro, const QString& rpm,
                         const QString& temperatura1, const QString& temperatura2,
                         const QString& temperatura3, qint32 pontoReferenciaCod, quint32 pontoReferenciaDist,
                         quint16 pontoReferenciaGraus, quint32 motoristaLogin, const QString& gps2,
                         const QString& bateria2);

    // The columns a write of the cache converts or may keep, as it stored them; the others stay as given.
    void definirGravadas(double latitude, double longitude, const QString& hodometro, qint32 horimetro,
                         const QString& rpm, const QString& temperatura1, const QString& temperatura2,
                         const QString& temperatura3);

    // Matches getVeioid of dadosVeiculo, where the configuration of the same vehicle is found.
    quint32 getVeioid() const { return m_veioid; }
    // The reference is valid while this object lives. Called on a temporary object, it must be
    // copied within the same expression.
    const QString& getData() const { return m_data; }
    quint8 getVelocidade() const { return m_velocidade; }
    quint8 getIgnicao() const { return m_ignicao; }
    quint8 getBloqueio() const { return m_bloqueio; }
    quint8 getBateria() const { return m_bateria; }
    // After definirGravadas this is the stored value, which may differ from the one the
    // constructor was given.
    double getLatitude() const { return m_latitude; }
    double getLongitude() const { return m_longitude; }
    const QString& getPais() const { return m_pais; }
    const QString& getEstado() const { return m_estado; }
    const QString& getMunicipio() const { return m_municipio; }
    const QString& getRua() const { return m_rua; }
    const QString& getBairro() const { return m_bairro; }
    quint16 getNumero() const { return m_numero; }
    // Set when the position came over satellite, or from the unit's memory.
    quint8 getSatelite() const { return m_satelite; }
    quint8 getMemoria() const { return m_memoria; }
    // Name of the nearest reference point.
    const QString& getPorenome() const { return m_porenome; }
    // States of the unit's inputs and outputs.
    qint16 getSensor1() const { return m_sensor1; }
    // Signed 16 bits, so a negative state survives; reading it into a quint8 would turn -1 into
    // 255.
    qint16 getSensor2() const { return m_sensor2; }
    qint16 getSensor3() const { return m_sensor3; }
    qint16 getSensor4() const { return m_sensor4; }
    qint16 getSensor5() const { return m_sensor5; }
    qint16 getSensor6() const { return m_sensor6; }
    qint16 getSensor7() const { return m_sensor7; }
    qint16 getSensor8() const { return m_sensor8; }
    qint16 getSensor9() const { return m_sensor9; }
    qint16 getSensor10() const { return m_sensor10; }
    qint16 getSensor11() const { return m_sensor11; }
    qint16 getSensor12() const { return m_sensor12; }
    // The code that tells what is wired to this output is under the same number in dadosVeiculo.
    qint16 getAtuador1() const { return m_atuador1; }
    qint16 getAtuador2() const { return m_atuador2; }
    qint16 getAtuador3() const { return m_atuador3; }
    qint16 getAtuador4() const { return m_atuador4; }
    qint16 getAtuador5() const { return m_atuador5; }
    qint16 getAtuador6() const { return m_atuador6; }
    qint16 getAtuador7() const { return m_atuador7; }
    qint16 getAtuador8() const { return m_atuador8; }
    quint8 getGps() const { return m_gps; }
    // Odometer: the server's count in tenths of a km when stored; km with one decimal when read back.
    const QString& getHodometro() const { return m_hodometro; }
    // An integer, so it has no empty state: 0 stands both for a default object and for a meter at
    // zero.
    qint32 getHorimetro() const { return m_horimetro; }
    // Text, where dadosRelatorioPosicoes has a quint16; a caller that calculates with it must
    // convert it and handle the empty string.
    const QString& getRpm() const { return m_rpm; }
    // Temperatures; empty when the sensor reported nothing.
    const QString& getTemperatura1() const { return m_temperatura1; }
    const QString& getTemperatura2() const { return m_temperatura2; }
    const QString& getTemperatura3() const { return m_temperatura3; }
    // Nearest reference point: its code, distance and bearing in degrees.
    qint32 getPontoReferenciaCod() const { return m_pontoReferenciaCod; }
    // Unsigned, so subtracting a larger distance from a smaller one wraps round: 5 minus 8 gives
    // 4294967293, not -3.
    quint32 getPontoReferenciaDist() const { return m_pontoReferenciaDist; }
    // Returned as given, with no reduction to a full circle: a bearing stored as 370 comes back as
    // 370.
    quint16 getPontoReferenciaGraus() const { return m_pontoReferenciaGraus; }
    // Id of the driver logged on the unit.
    quint32 getMotoristaLogin() const { return m_motoristaLogin; }
    // Kept apart from the numeric getGps, and not updated by definirGravadas.
    const QString& getGps2() const { return m_gps2; }
    const QString& getBateria2() const { return m_bateria2; }

private:
    QString m_classe;
    quint32 m_veioid;
    QString m_data;
    quint8 m_velocidade;
    quint8 m_ignicao;
    quint8 m_bloqueio;
    quint8 m_bateria;
    // Doubles compare exactly, so a converted value need not equal the original; compare positions
    // with a tolerance.
    double m_latitude;
    double m_longitude;
    QString m_pais;
    QString m_estado;
    QString m_municipio;
    QString m_rua;
    QString m_bairro;
    quint16 m_numero;
    quint8 m_satelite;
    quint8 m_memoria;
    QString m_porenome;
    qint16 m_sensor1;
    qint16 m_sensor2;
    qint16 m_sensor3;
    qint16 m_sensor4;
    qint16 m_sensor5;
    qint16 m_sensor6;
    qint16 m_sensor7;
    qint16 m_sensor8;
    qint16 m_sensor9;
    qint16 m_sensor10;
    qint16 m_sensor11;
    qint16 m_sensor12;
    qint16 m_atuador1;
    qint16 m_atuador2;
    qint16 m_atuador3;
    qint16 m_atuador4;
    qint16 m_atuador5;
    qint16 m_atuador6;
    qint16 m_atuador7;
    qint16 m_atuador8;
    quint8 m_gps;
    // One of the eight members definirGravadas rewrites. A reference obtained earlier from
    // getHodometro shows the new text afterwards.
    QString m_hodometro;
    qint32 m_horimetro;
    QString m_rpm;
    QString m_temperatura1;
    QString m_temperatura2;
    QString m_temperatura3;
    // Signed, so it can hold a negative code, whereas the distance and bearing beside it cannot.
    qint32 m_pontoReferenciaCod;
    quint32 m_pontoReferenciaDist;
    quint16 m_pontoReferenciaGraus;
    quint32 m_motoristaLogin;
    QString m_gps2;
    QString m_bateria2;
};

#endif // DADOSVEICULO_POSICAO_H
