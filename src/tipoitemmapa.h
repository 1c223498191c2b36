#ifndef TIPOITEMMAPA_H
#define TIPOITEMMAPA_H

#include <QGraphicsItem>

// The type numbers of the map's graphics items (QGraphicsItem::type()). The scene and the view
// tell items apart only by them. 65545 is not used.
enum tipoItemMapa : int {
    TIPO_LINHA = QGraphicsItem::UserType + 1,                // 65537, a base only
    TIPO_LINHA_PONTOS = QGraphicsItem::UserType + 2,         // route segment
    TIPO_LINHA_DISTANCIA = QGraphicsItem::UserType + 3,      // measured segment
    TIPO_PONTO_REFERENCIA = QGraphicsItem::UserType + 4,     // reference-point rectangle
    TIPO_AREA = QGraphicsItem::UserType + 5,                 // area polygon
    TIPO_IMAGEM = QGraphicsItem::UserType + 6,               // a base only
    TIPO_VEICULO = QGraphicsItem::UserType + 7,              // vehicle icon
    TIPO_PONTO = QGraphicsItem::UserType + 8,                // plain vertex
    TIPO_PONTO_ROTA = QGraphicsItem::UserType + 10,          // route vertex (graphicsPontoLinhas, tipo 0)
    TIPO_PONTO_DISTANCIA = QGraphicsItem::UserType + 11,     // measuring vertex (graphicsPontoLinhas, tipo 1)
    TIPO_AREA_ZPT = QGraphicsItem::UserType + 12,            // ZPT-area rectangle
    TIPO_CAMADA_VEICULOS = QGraphicsItem::UserType + 13      // what paints the vehicle icons (camadaVeiculos)
};

#endif // TIPOITEMMAPA_H
