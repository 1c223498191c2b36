#ifndef SELETORVEICULOSTESTE_H
#define SELETORVEICULOSTESTE_H

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;

// A stand-in for the vehicle picker of the boarding windows: the same signals, show() and
// getVeiculosSelecionados(); the test chooses the vehicles and emits as the operator would.
class seletorVeiculosTeste : public QDialog
{
    Q_OBJECT
public:
    seletorVeiculosTeste(QWidget* pai, cliConf* conf, const QString& item);
    static QDialog* fabricar(QWidget* pai, cliConf* conf, const QString& item);

    Q_INVOKABLE QList<uint32_t> getVeiculosSelecionados() const { return selecionados; }
    QList<uint32_t> selecionados;
    int mostrado = 0;
    QString item;

public slots:
    void show() { ++mostrado; }

signals:
    void embarcar();
    void desembarcar();
};

#endif // SELETORVEICULOSTESTE_H
