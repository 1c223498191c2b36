#ifndef SMENUAREAZPT_H
#define SMENUAREAZPT_H

#include "smenuocultar.h"

class graphicsImagemAreaZpt;

// The pop-up of a shown item of this kind: "Ocultar" hides it.
class sMenuAreaZpt : public sMenuOcultar
{
    Q_OBJECT
public:
    sMenuAreaZpt(const QString& titulo, graphicsImagemAreaZpt* item, QWidget* parent = nullptr);

    graphicsImagemAreaZpt* item;
};

#endif // SMENUAREAZPT_H
