#include "graphicsimagemveiculo.h"

graphicsImagemVeiculo::graphicsImagemVeiculo(const QImage& imagem, QGraphicsScene* cena)
    : graphicsImagemItem(imagem, cena), oculto(false)
{
}

graphicsImagemVeiculo::graphicsImagemVeiculo(const QPixmap& figura, int corIcone)
    : graphicsImagemItem(figura), corIcone(corIcone), oculto(false)
{
}

graphicsImagemVeiculo::~graphicsImagemVeiculo() = default;
