/*
 * Keeps the given item and shows it in the title; the factory returns the dialog as its base type.
 */
#include "seletorveiculosteste.h"

seletorVeiculosTeste::seletorVeiculosTeste(QWidget* pai, cliConf* conf, const QString& item_)
    : QDialog(pai), item(item_)
{
    Q_UNUSED(conf);
    setWindowTitle(QStringLiteral("Embarque de ") + item);
}

QDialog* seletorVeiculosTeste::fabricar(QWidget* pai, cliConf* conf, const QString& item)
{
    // Qt deletes it with pai; when pai is null, the caller must.
    return new seletorVeiculosTeste(pai, conf, item);
}
