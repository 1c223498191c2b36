#ifndef SCOMBOEVENTO_H
#define SCOMBOEVENTO_H

#include <QComboBox>

// The combo box that the monitoring table puts into its cells; its tooltip can be set
// through a slot.
class sComboEvento : public QComboBox
{
    Q_OBJECT
public:
    explicit sComboEvento(QWidget* parent = nullptr);

public slots:
    void setToolTip(QString texto);
};

#endif // SCOMBOEVENTO_H
