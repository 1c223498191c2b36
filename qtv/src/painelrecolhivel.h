#ifndef PAINELRECOLHIVEL_H
#define PAINELRECOLHIVEL_H

#include <QWidget>

class QToolButton;

// A captioned panel whose content folds away when its caption is clicked.
class PainelRecolhivel : public QWidget
{
    Q_OBJECT

public:
    PainelRecolhivel(const QString& titulo, QWidget* pai = nullptr);

    QWidget* conteudo() const { return m_conteudo; }
    bool recolhido() const;
    void setRecolhido(bool recolhido);

private:
    QToolButton* m_titulo;
    QWidget* m_conteudo;
};

#endif
