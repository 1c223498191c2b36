#ifndef SFRAMEEVENTOITEM_H
#define SFRAMEEVENTOITEM_H

#include "sframeeventoitemabstract.h"

// The general condition and action row of the alert registers, the general embedded actions,
// the command groups and the operation start (kind 7, display only).
class sFrameEventoItem : public sFrameEventoItemAbstract
{
    Q_OBJECT
public:
    sFrameEventoItem(QWidget* parent, cliConf* conf, int tipo, char valor);

    // What the row offers for a type letter and code.
    regraTipo regra(char letra, quint16 codigo) const;

public slots:
    void cboEventoAtivado(int index, QString operador = QString(), QString valor = QString()) override;
    void carregar(QString streve) override;
    // Refills the key list for the layout at that position (a negative position does nothing).
    void cboLayoutPRV8_Changed(int index);

private slots:
    void btnRemClicked() override;

private:
    // Keypad-layout condition: layouts and keys shown, the stored ones reselected.
    void prepararTeclado(const QString& valor);
};

#endif // SFRAMEEVENTOITEM_H
