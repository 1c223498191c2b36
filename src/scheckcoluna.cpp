/*
 * A check box that starts checked and sends its own pointer with each state change.
 */
#include "scheckcoluna.h"

sCheckColuna::sCheckColuna(const QString& texto, QWidget* parent) : QCheckBox(texto, parent)
{
    // Checked before the connection is made, so the initial state emits no statusAlterado.
    setChecked(true);
    connect(this, &QCheckBox::stateChanged, this, &sCheckColuna::alterado);
}

void sCheckColuna::alterado(int state)
{
    emit statusAlterado(this, state);
}

#include "moc_scheckcoluna.cpp"
