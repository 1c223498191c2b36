#ifndef LIGACAOMACRO_H
#define LIGACAOMACRO_H

#include <QGraphicsPathItem>

class NoMacro;

// An arrow from a macro to a next macro it allows. Links carry no record: they are rebuilt from
// the next-macro slots and never saved.
class LigacaoMacro : public QGraphicsPathItem
{
public:
    enum { Type = UserType + 2 };

    LigacaoMacro(NoMacro* origem, NoMacro* destino);

    int type() const override { return Type; }

    NoMacro* origem() const { return m_origem; }
    NoMacro* destino() const { return m_destino; }
    QString legenda() const { return QString(); }
    // Ends attached to nodes cannot be dragged away once locked.
    bool travada() const { return m_travada; }
    void setTravada(bool travada) { m_travada = travada; }

    QPointF pontoInicial() const { return m_inicio; }
    QPointF pontoFinal() const { return m_fim; }
    int numeroPontos() const { return 2; }

    // Follows the nodes after they moved.
    void atualizar();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* opcao, QWidget* widget) override;

private:
    NoMacro* m_origem;
    NoMacro* m_destino;
    bool m_travada = false;
    QPointF m_inicio, m_fim;
};

#endif
