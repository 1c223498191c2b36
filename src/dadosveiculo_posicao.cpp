/*
 * Keeps a vehicle's last position, first as the values given to the constructor and then, if
 * definirGravadas is called, with eight of them replaced. That second step brings the object into
 * line with what was stored, without building it again from its long argument list. The vehicle
 * id, date, address, sensor and actuator states and the remaining columns have no such update and
 * keep their constructed values.
 */
#include "dadosveiculo_posicao.h"

// The odometer, engine speed and temperatures are text and begin empty, while the hour meter is an
// integer and begins at 0. The two kinds of missing value therefore look different to a reader.
dadosVeiculo_posicao::dadosVeiculo_posicao()
    : m_classe(QStringLiteral("dadosVeiculo_posicao")), m_veioid(0), m_velocidade(0), m_ignicao(0),
      m_bloqueio(0), m_bateria(0), m_latitude(0), m_longitude(0), m_numero(0), m_satelite(0), m_memoria(0),
      m_sensor1(0), m_sensor2(0), m_sensor3(0), m_sensor4(0), m_sensor5(0), m_sensor6(0), m_sensor7(0),
      m_sensor8(0), m_sensor9(0), m_sensor10(0), m_sensor11(0), m_sensor12(0), m_atuador1(0), m_atuador2(0),
      m_atuador3(0), m_atuador4(0), m_atuador5(0), m_atuador6(0), m_atuador7(0), m_atuador8(0), m_gps(0),
      m_horimetro(0), m_pontoReferenciaCod(0), m_pontoReferenciaDist(0), m_pontoReferenciaGraus(0),
      m_motoristaLogin(0)
{
}

// Sensors and actuators form a run of twenty qint16 arguments, with sensor1 first and atuador1
// thirteenth. The last two strings are gps2 and then bateria2, the reverse of their order in
// dadosRelatorioPosicoes, so an argument list cannot be copied from one class to the other.
dadosVeiculo_posicao::dadosVeiculo_posicao(quint32 veioid, const QString& data, quint8 velocidade,
                                           quint8 ignicao, quint8 bloqueio, quint8 bateria, double latitude,
                                           double longitude, const QString& pais, const QString& estado,
                                           const QString& municipio, const QString& rua,
                                           const QString& bairro, quint16 numero, quint8 satelite,
                                           quint8 memoria, const QString& porenome, qint16 sensor1,
                                           qint16 sensor2, qint16 sensor3, qint16 sensor4, qint16 sensor5,
                                           qint16 sensor6, qint16 sensor7, qint16 sensor8, qint16 sensor9,
                                           qint16 sensor10, qint16 sensor11, qint16 sensor12,
                                           qint16 atuador1, qint16 atuador2, qint16 atuador3,
                                           qint16 atuador4, qint16 atuador5, qint16 atuador6,
                                           qint16 atuador7, qint16 atuador8, quint8 gps,
                                           const QString& hodometro, qint32 horimetro, const QString& rpm,
                                           const QString& temperatura1, const QString& temperatura2,
                                           const QString& temperatura3, qint32 pontoReferenciaCod,
                                           quint32 pontoReferenciaDist, quint16 pontoReferenciaGraus,
                                           quint32 motoristaLogin, const QString& gps2,
                                           const QString& bateria2)
    : m_classe(QStringLiteral("dadosVeiculo_posicao")), m_veioid(veioid), m_data(data),
      m_velocidade(velocidade), m_ignicao(ignicao), m_bloqueio(bloqueio), m_bateria(bateria),
      m_latitude(latitude), m_longitude(longitude), m_pais(pais), m_estado(estado), m_municipio(municipio),
      m_rua(rua), m_bairro(bairro), m_numero(numero), m_satelite(satelite), m_memoria(memoria),
      m_porenome(porenome), m_sensor1(sensor1), m_sensor2(sensor2), m_sensor3(sensor3), m_sensor4(sensor4),
      m_sensor5(sensor5), m_sensor6(sensor6), m_sensor7(sensor7), m_sensor8(sensor8), m_sensor9(sensor9),
      m_sensor10(sensor10), m_sensor11(sensor11), m_sensor12(sensor12), m_atuador1(atuador1),
      m_atuador2(atuador2), m_atuador3(atuador3), m_atuador4(atuador4), m_atuador5(atuador5),
      m_atuador6(atuador6), m_atuador7(atuador7), m_atuador8(atuador8), m_gps(gps), m_hodometro(hodometro),
      m_horimetro(horimetro), m_rpm(rpm), m_temperatura1(temperatura1), m_temperatura2(temperatura2),
      m_temperatura3(temperatura3), m_pontoReferenciaCod(pontoReferenciaCod),
      m_pontoReferenciaDist(pontoReferenciaDist), m_pontoReferenciaGraus(pontoReferenciaGraus),
      m_motoristaLogin(motoristaLogin), m_gps2(gps2), m_bateria2(bateria2)
{
}

// Needs an object already built, since it leaves the vehicle id and date alone. All eight values
// are overwritten on each call: to keep one, pass its present value again.
void dadosVeiculo_posicao::definirGravadas(double latitude, double longitude, const QString& hodometro,
                                          qint32 horimetro, const QString& rpm, const QString& temperatura1,
                                          const QString& temperatura2, const QString& temperatura3)
{
    // Coordinates are replaced as a pair, so the point is not left with a new latitude and an old
    // longitude once the call returns.
    m_latitude = latitude;
    m_longitude = longitude;
    // Stored verbatim with no scaling. If the stored column reads 1234.5 for a count of 12345
    // tenths, the caller must pass the text 1234.5.
    m_hodometro = hodometro;
    m_horimetro = horimetro;
    m_rpm = rpm;
    // An empty string is accepted and erases the earlier reading, because no test guards these
    // assignments. The parameters are references, so passing another column's getter of this same
    // object may read a member that was already replaced above.
    m_temperatura1 = temperatura1;
    m_temperatura2 = temperatura2;
    m_temperatura3 = temperatura3;
}
