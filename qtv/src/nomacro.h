#ifndef NOMACRO_H
#define NOMACRO_H

#include "tregistromacro.h"

#include <QColor>
#include <QGraphicsRectItem>

#include <memory>
#include <vector>

class CanvasGrafo;
class LigacaoMacro;

// A macro on the canvas: a rectangular node that owns its record. Its position is its top-left
// corner in graph coordinates, its rectangle starts at (0, 0).
class NoMacro : public QGraphicsRectItem
{
public:
    enum { Type = UserType + 1 };

    explicit NoMacro(std::unique_ptr<TRegistroMacro> registro);
    ~NoMacro() override;

    int type() const override { return Type; }

    TRegistroMacro& registro() { return *m_registro; }
    const TRegistroMacro& registro() const { return *m_registro; }

    QString legenda() const { return m_legenda; }
    void setLegenda(const QString& legenda);
    QColor cor() const { return m_cor; }
    void setCor(const QColor& cor);
    // Caption and colour from the record.
    void atualizarDoRegistro();

    // Left, top, width and height in graph coordinates.
    QRect limites() const;
    void setLimites(const QRect& r);

    static QColor corDoTipo(int tipo);

    std::vector<LigacaoMacro*>& ligacoes() { return m_ligacoes; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* opcao, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange mudanca, const QVariant& valor) override;

private:
    friend class CanvasGrafo;
    std::unique_ptr<TRegistroMacro> m_registro;
    QString m_legenda;
    QColor m_cor;
    CanvasGrafo* m_canvas = nullptr;
    std::vector<LigacaoMacro*> m_ligacoes;
};

#endif
