#ifndef SFRAMEEVENTOITEMZPT_H
#define SFRAMEEVENTOITEMZPT_H

#include "sframeeventoitemabstract.h"

// The condition and action row of the KRX600 alert register.
class sFrameEventoItemZpt : public sFrameEventoItemAbstract
{
    Q_OBJECT
public:
    sFrameEventoItemZpt(QWidget* parent, cliConf* conf, int tipo, char valor);

    regraTipo regra(char letra, quint16 codigo) const;

public slots:
    void cboEventoAtivado(int index, QString operador = QString(), QString valor = QString()) override;
    // Also takes a stored camera item ("538 i 0,1,<camera>,1,1,<flag>") as well as the register's
    // form of it ("538 <camera> <flag>").
    void carregar(QString streve) override;

private slots:
    void btnRemClicked() override;
};

#endif // SFRAMEEVENTOITEMZPT_H
