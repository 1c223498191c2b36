/*
 * Builds the configuration record of one vehicle from a long list of column values. The work is
 * done in the initialiser lists: one zeroes the numbers, the other copies each argument to its
 * member, and both bodies stay empty. No code is checked against another, so a combination of
 * ports, sensors and equipment is accepted as it comes.
 */
#include "dadosveiculo.h"

// A new numeric member has to be added to this list as well, or it would hold an indeterminate
// value in default objects. Strings need no entry.
dadosVeiculo::dadosVeiculo()
    : m_classe(QStringLiteral("dadosVeiculo")), m_veioid(0), m_clioid(0), m_portaPanico(0),
      m_portaBloqueio(0), m_serial0(0), m_serial1(0), m_sensor1(0), m_sensor2(0), m_sensor3(0), m_sensor4(0),
      m_sensor5(0), m_sensor6(0), m_sensor7(0), m_sensor8(0), m_sensor9(0), m_sensor10(0), m_sensor11(0),
      m_sensor12(0), m_atuador1(0), m_atuador2(0), m_atuador3(0), m_atuador4(0), m_atuador5(0),
      m_atuador6(0), m_atuador7(0), m_atuador8(0), m_satelital(0), m_operacao(0), m_equipModelo(0),
      m_cameras(0), m_equipClasse(0), m_mpba(0), m_corIcone(0)
{
}

// From portaPanico to operacao there are twenty-six quint8 arguments in a row, which the compiler
// cannot tell apart. Counting from portaPanico as the first, sensor1 is the fifth, atuador1 the
// seventeenth and satelital the twenty-fifth. One value left out near the start shifts the rest,
// so count the positions when editing a call.
dadosVeiculo::dadosVeiculo(quint32 veioid, quint32 clioid, const QString& placa, const QString& modeloMarca,
                           const QString& cor, const QString& descricao, quint8 portaPanico,
                           quint8 portaBloqueio, quint8 serial0, quint8 serial1, quint8 sensor1,
                           quint8 sensor2, quint8 sensor3, quint8 sensor4, quint8 sensor5, quint8 sensor6,
                           quint8 sensor7, quint8 sensor8, quint8 sensor9, quint8 sensor10, quint8 sensor11,
                           quint8 sensor12, quint8 atuador1, quint8 atuador2, quint8 atuador3,
                           quint8 atuador4, quint8 atuador5, quint8 atuador6, quint8 atuador7,
                           quint8 atuador8, quint8 satelital, quint8 operacao, const QString& rota,
                           const QString& nota1, const QString& nota2, const QString& descr1,
                           const QString& descr2, const QString& frota, const QString& grupo,
                           quint8 equipModelo, quint8 cameras, quint8 equipClasse, quint8 mpba,
                           quint8 corIcone)
    : m_classe(QStringLiteral("dadosVeiculo")), m_veioid(veioid), m_clioid(clioid), m_placa(placa),
      m_modeloMarca(modeloMarca), m_cor(cor), m_descricao(descricao), m_portaPanico(portaPanico),
      m_portaBloqueio(portaBloqueio), m_serial0(serial0), m_serial1(serial1), m_sensor1(sensor1),
      m_sensor2(sensor2), m_sensor3(sensor3), m_sensor4(sensor4), m_sensor5(sensor5), m_sensor6(sensor6),
      m_sensor7(sensor7), m_sensor8(sensor8), m_sensor9(sensor9), m_sensor10(sensor10), m_sensor11(sensor11),
      m_sensor12(sensor12), m_atuador1(atuador1), m_atuador2(atuador2), m_atuador3(atuador3),
      m_atuador4(atuador4), m_atuador5(atuador5), m_atuador6(atuador6), m_atuador7(atuador7),
      m_atuador8(atuador8), m_satelital(satelital), m_operacao(operacao), m_rota(rota), m_nota1(nota1),
      m_nota2(nota2), m_descr1(descr1), m_descr2(descr2), m_frota(frota), m_grupo(grupo),
      m_equipModelo(equipModelo), m_cameras(cameras), m_equipClasse(equipClasse), m_mpba(mpba),
      m_corIcone(corIcone)
{
}
