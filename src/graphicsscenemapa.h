#ifndef GRAPHICSSCENEMAPA_H
#define GRAPHICSSCENEMAPA_H

#include <QGraphicsScene>
#include <QString>

class sMapa;

// The map's scene: 600 x 600, the map image as its background, the map's items over it.
class graphicsSceneMapa : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit graphicsSceneMapa(QObject* parent = nullptr);

    void setMapa(sMapa* mapa) { this->mapa = mapa; }

    // Re-lays every item for the map's current centre and zoom, then sets the background.
    // Hides QGraphicsScene::setBackgroundBrush: callers go through this class.
    void setBackgroundBrush(const QBrush& fundo);
    // Re-lays every item with the current background.
    void reajustar() { setBackgroundBrush(backgroundBrush()); }

    sMapa* mapa = nullptr;
    QString nomeClasse;
};

#endif // GRAPHICSSCENEMAPA_H
