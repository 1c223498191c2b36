#ifndef SMENUAREA_H
#define SMENUAREA_H

#include "smenuocultar.h"

class graphicsImagemArea;

// The pop-up of a shown item of this kind: "Ocultar" hides it.
class sMenuArea : public sMenuOcultar
{
    Q_OBJECT
public:
    sMenuArea(const QString& titulo, graphicsImagemArea* item, QWidget* parent = nullptr);

    graphicsImagemArea* item;
};

#endif // SMENUAREA_H
