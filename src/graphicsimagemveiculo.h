#ifndef GRAPHICSIMAGEMVEICULO_H
#define GRAPHICSIMAGEMVEICULO_H

#include "graphicsimagemitem.h"

class camadaVeiculos;

// A vehicle's icon; the map sets veioid right after creating it.
class graphicsImagemVeiculo : public graphicsImagemItem
{
public:
    graphicsImagemVeiculo(const QImage& imagem, QGraphicsScene* cena);
    graphicsImagemVeiculo(const QPixmap& figura, int corIcone);
    ~graphicsImagemVeiculo() override;
    int type() const override { return TIPO_VEICULO; }

    void setOculto(bool oculto) { this->oculto = oculto; }
    bool isOculto() const { return oculto; }

    uint32_t veioid = 0;
    // The colour code whose picture the icon shows (-1: none yet).
    int corIcone = -1;
    // What paints the icon in its place (null: the icon paints itself).
    camadaVeiculos* camada = nullptr;
    // The icon's place in the list the layer last composed whole (-1: none).
    int lugarNaCamada = -1;

protected:
    QVariant itemChange(GraphicsItemChange mudanca, const QVariant& valor) override;

private:
    bool oculto;
};

#endif // GRAPHICSIMAGEMVEICULO_H
