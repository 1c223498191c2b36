/*
 * Carries a vehicle's identity, its wiring codes and its display texts as one read-only value. The
 * constructor receives the columns in order and the getters return them one by one, with no lookup
 * or conversion between. The inputs and outputs are separate numbered members rather than arrays,
 * so code that walks over them must name each getter. The live states of the same numbered inputs
 * and outputs are in dadosVeiculo_posicao.
 */
#ifndef DADOSVEICULO_H
#define DADOSVEICULO_H

#include <QString>

// One vehicle with its equipment configuration (table veiculo), one member per column in order.
class dadosVeiculo
{
public:
    // Gives an object with id 0, zero codes and empty texts, so a container can create one before
    // real values are assigned.
    dadosVeiculo();
    // This order, the initialiser list and the member declarations run in parallel. A new column
    // needs a place in all three, plus the zeroing list of the default constructor and a getter.
    dadosVeiculo(quint32 veioid, quint32 clioid, const QString& placa, const QString& modeloMarca,
                 const QString& cor, const QString& descricao, quint8 portaPanico, quint8 portaBloqueio,
                 quint8 serial0, quint8 serial1, quint8 sensor1, quint8 sensor2, quint8 sensor3,
                 quint8 sensor4, quint8 sensor5, quint8 sensor6, quint8 sensor7, quint8 sensor8,
                 quint8 sensor9, quint8 sensor10, quint8 sensor11, quint8 sensor12, quint8 atuador1,
                 quint8 atuador2, quint8 atuador3, quint8 atuador4, quint8 atuador5, quint8 atuador6,
                 quint8 atuador7, quint8 atuador8, quint8 satelital, quint8 operacao, const QString& rota,
                 const QString& nota1, const QString& nota2, const QString& descr1, const QString& descr2,
                 const QString& frota, const QString& grupo, quint8 equipModelo, quint8 cameras,
                 quint8 equipClasse, quint8 mpba, quint8 corIcone);

    // The same key appears in dadosVeiculo_posicao and dadosOcorrencia, which is how a vehicle is
    // matched with its position and its occurrences.
    quint32 getVeioid() const { return m_veioid; }
    quint32 getClioid() const { return m_clioid; }
    QString getPlaca() const { return m_placa; }
    QString getModeloMarca() const { return m_modeloMarca; }
    QString getCor() const { return m_cor; }
    QString getDescricao() const { return m_descricao; }
    quint8 getPortaPanico() const { return m_portaPanico; }
    quint8 getPortaBloqueio() const { return m_portaBloqueio; }
    // Peripheral codes on the unit's two serial ports (keypad terminals are told apart by them).
    quint8 getSerial0() const { return m_serial0; }
    quint8 getSerial1() const { return m_serial1; }
    // Sensor and actuator codes of the unit's inputs and outputs.
    quint8 getSensor1() const { return m_sensor1; }
    // Numbering starts at 1, while the serial ports start at 0. An index from a zero-based loop
    // needs one added: index 0 belongs to sensor 1 and index 11 to sensor 12.
    quint8 getSensor2() const { return m_sensor2; }
    quint8 getSensor3() const { return m_sensor3; }
    quint8 getSensor4() const { return m_sensor4; }
    quint8 getSensor5() const { return m_sensor5; }
    quint8 getSensor6() const { return m_sensor6; }
    quint8 getSensor7() const { return m_sensor7; }
    quint8 getSensor8() const { return m_sensor8; }
    quint8 getSensor9() const { return m_sensor9; }
    quint8 getSensor10() const { return m_sensor10; }
    quint8 getSensor11() const { return m_sensor11; }
    quint8 getSensor12() const { return m_sensor12; }
    // Eight outputs against twelve inputs, so one shared loop bound does not fit both groups.
    quint8 getAtuador1() const { return m_atuador1; }
    quint8 getAtuador2() const { return m_atuador2; }
    quint8 getAtuador3() const { return m_atuador3; }
    quint8 getAtuador4() const { return m_atuador4; }
    quint8 getAtuador5() const { return m_atuador5; }
    quint8 getAtuador6() const { return m_atuador6; }
    quint8 getAtuador7() const { return m_atuador7; }
    quint8 getAtuador8() const { return m_atuador8; }
    quint8 getSatelital() const { return m_satelital; }
    quint8 getOperacao() const { return m_operacao; }
    // This and the other text getters return a QString by value; the characters are shared until
    // one side changes, so the copy is cheap and outlives the vehicle object.
    QString getRota() const { return m_rota; }
    QString getNota1() const { return m_nota1; }
    QString getNota2() const { return m_nota2; }
    QString getDescr1() const { return m_descr1; }
    QString getDescr2() const { return m_descr2; }
    QString getFrota() const { return m_frota; }
    QString getGrupo() const { return m_grupo; }
    // Equipment model, number of cameras, equipment class, the mpba flag and the icon colour.
    quint8 getEquipModelo() const { return m_equipModelo; }
    quint8 getCameras() const { return m_cameras; }
    quint8 getEquipClasse() const { return m_equipClasse; }
    quint8 getMpba() const { return m_mpba; }
    quint8 getCorIcone() const { return m_corIcone; }

private:
    // Set to the class name by both constructors and given no getter.
    QString m_classe;
    // Members are initialised in the order declared here, whatever order the constructor's list
    // uses. Keep the two alike to avoid reorder warnings.
    quint32 m_veioid;
    quint32 m_clioid;
    QString m_placa;
    QString m_modeloMarca;
    QString m_cor;
    QString m_descricao;
    quint8 m_portaPanico;
    quint8 m_portaBloqueio;
    quint8 m_serial0;
    quint8 m_serial1;
    // Configuration codes are unsigned bytes; the states in dadosVeiculo_posicao are signed 16-bit
    // values, so the two are different types as well as different data.
    quint8 m_sensor1;
    quint8 m_sensor2;
    quint8 m_sensor3;
    quint8 m_sensor4;
    quint8 m_sensor5;
    quint8 m_sensor6;
    quint8 m_sensor7;
    quint8 m_sensor8;
    quint8 m_sensor9;
    quint8 m_sensor10;
    quint8 m_sensor11;
    quint8 m_sensor12;
    quint8 m_atuador1;
    quint8 m_atuador2;
    quint8 m_atuador3;
    quint8 m_atuador4;
    quint8 m_atuador5;
    quint8 m_atuador6;
    quint8 m_atuador7;
    quint8 m_atuador8;
    quint8 m_satelital;
    quint8 m_operacao;
    QString m_rota;
    QString m_nota1;
    QString m_nota2;
    QString m_descr1;
    QString m_descr2;
    QString m_frota;
    QString m_grupo;
    quint8 m_equipModelo;
    quint8 m_cameras;
    quint8 m_equipClasse;
    quint8 m_mpba;
    quint8 m_corIcone;
};

#endif // DADOSVEICULO_H
