#ifndef GRADECARACTERES_H
#define GRADECARACTERES_H

#include <QTableView>

class ModeloTela;

// The grid that shows a screen: 20 x 40 cells of one fixed-pitch character, marked cells in red,
// columns headed "1" to "40". It edits nothing itself: every key (Alt+letter included, caught
// before the dialog's mnemonics) and every mouse press goes to its owner, which drives the model.
class GradeCaracteres : public QTableView
{
    Q_OBJECT

public:
    explicit GradeCaracteres(ModeloTela* modelo, QWidget* pai = nullptr);

    ModeloTela* modelo() const { return m_modelo; }

    // Every cell in view: the headers and all rows and columns, however large the screen.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void teclaPressionada(QKeyEvent* evento);
    void pressionado(int linha, int coluna, Qt::MouseButton botao);

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    ModeloTela* m_modelo;
};

#endif
