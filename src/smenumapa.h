#ifndef SMENUMAPA_H
#define SMENUMAPA_H

#include <QMenu>
#include <QPoint>
#include <QString>

class sMapa;

// The pop-up of the empty map: centre on the clicked point, or open the address search.
class sMenuMapa : public QMenu
{
    Q_OBJECT
public:
    sMenuMapa(const QString& titulo, sMapa* mapa, int x, int y, QWidget* parent = nullptr);

    QString nomeClasse;
    sMapa* mapa;
    QPoint posicao;

private slots:
    void acaoAtivada(QAction* act);
};

#endif // SMENUMAPA_H
