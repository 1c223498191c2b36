#ifndef SMENUPONTOREFERENCIA_H
#define SMENUPONTOREFERENCIA_H

#include "smenuocultar.h"

class graphicsImagemPontoReferencia;

// The pop-up of a shown item of this kind: "Ocultar" hides it.
class sMenuPontoReferencia : public sMenuOcultar
{
    Q_OBJECT
public:
    sMenuPontoReferencia(const QString& titulo, graphicsImagemPontoReferencia* item, QWidget* parent = nullptr);

    graphicsImagemPontoReferencia* item;
};

#endif // SMENUPONTOREFERENCIA_H
