/*
 * Keeps the ticket of each driver-list reply in order of arrival, ignoring the list itself;
 * fabricar builds the window from a contextoJanela.
 */
#include "janelasubstituta.h"

janelaSubstituta::janelaSubstituta(QWidget* pai, cliConf* conf) : QDialog(pai)
{
    Q_UNUSED(conf);
    setObjectName(QStringLiteral("janelaSubstituta"));
}

QWidget* janelaSubstituta::fabricar(const contextoJanela& c)
{
    return new janelaSubstituta(c.pai, c.conf);
}

void janelaSubstituta::getListaMotoristasOk(QList<QStringList> lista, uint16_t ticket)
{
    Q_UNUSED(lista);
    tickets << ticket;
}
