#ifndef DADOSATUADOR_H
#define DADOSATUADOR_H

#include <QString>

// One actuator of the catalogue offered by the alert and action editors (table atuador).
class dadosAtuador
{
public:
    dadosAtuador();
    dadosAtuador(quint16 id, const QString& descricao, quint8 tipo, quint8 tpEquipamento);

    quint16 getId() const { return m_id; }
    QString getDescricao() const { return m_descricao; }
    // ASCII letter code by which the editors filter the list.
    quint8 getTipo() const { return m_tipo; }
    // Bit set of the equipment families the actuator applies to.
    quint8 getTpEquipamento() const { return m_tpEquipamento; }

private:
    QString m_classe;
    quint16 m_id;
    QString m_descricao;
    quint8 m_tipo;
    quint8 m_tpEquipamento;
};

#endif // DADOSATUADOR_H
