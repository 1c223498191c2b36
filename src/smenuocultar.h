#ifndef SMENUOCULTAR_H
#define SMENUOCULTAR_H

#include <QMenu>
#include <QPointer>
#include <QString>

class QGraphicsItem;
class QGraphicsScene;

// The pop-up of an item shown on the map whose one action, "Ocultar", hides the item
// (the map's lists, the record and the server are untouched). Each kind of item has its
// own subclass, which names the action in its own translation context.
class sMenuOcultar : public QMenu
{
    Q_OBJECT
public:
    ~sMenuOcultar() override;

protected:
    // metodo: the subclass's "Class::acaoAtivada" log name; ocultar: its translated action text.
    sMenuOcultar(const QString& titulo, QGraphicsItem* item, const QString& nomeClasse, const QString& ocultar,
                 QWidget* parent);

public:
    QString nomeClasse;

private slots:
    void acaoAtivada(QAction* act);

private:
    QGraphicsItem* m_item;
    // The scene the item stood in when the menu opened: an item it no longer holds (a logout
    // cleared the map while the menu was open) is gone and is not touched.
    QPointer<QGraphicsScene> m_cena;
};

#endif // SMENUOCULTAR_H
