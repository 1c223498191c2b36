#ifndef SFRAMEEVENTOITEMACAOZPT_H
#define SFRAMEEVENTOITEMACAOZPT_H

#include "sframeeventoitemabstract.h"

// The module rows (kind 0) and actuation rows (kind 8) of the KRX600 embedded-action editor.
// Their item has four tokens: code, type, the operator entry's position and the obligation.
class sFrameEventoItemAcaoZpt : public sFrameEventoItemAbstract
{
    Q_OBJECT
public:
    sFrameEventoItemAcaoZpt(QWidget* parent, cliConf* conf, int tipo, char valor);

    regraTipo regra(char letra, quint16 codigo) const;

public slots:
    void cboEventoAtivado(int index, QString operador = QString(), QString valor = QString()) override;
    void carregar(QString streve) override;

private slots:
    void btnRemClicked() override;
};

#endif // SFRAMEEVENTOITEMACAOZPT_H
