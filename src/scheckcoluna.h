#ifndef SCHECKCOLUNA_H
#define SCHECKCOLUNA_H

#include <QCheckBox>

// The check box of one monitoring-table column in the column dock; it reports its state
// together with itself, so one slot serves every column.
class sCheckColuna : public QCheckBox
{
    Q_OBJECT
public:
    explicit sCheckColuna(const QString& texto, QWidget* parent = nullptr);

signals:
    void statusAlterado(sCheckColuna* item, int state);

private slots:
    void alterado(int state);
};

#endif // SCHECKCOLUNA_H
