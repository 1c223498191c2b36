#ifndef INTERFACEROTEIRO_H
#define INTERFACEROTEIRO_H

#include "gravadorinterface.h"

#include <functional>

// A recorder whose boxes act as an operator who has not answered yet (and whose drags as one
// who has not let go): the first runs 'durante' once, and every one waits in its own event loop
// until 'ate' holds (under the shared bound).
class InterfaceRoteiro : public GravadorInterface
{
public:
    std::function<void()> durante;
    std::function<bool()> ate;
    // Whether the last wait saw its condition hold.
    bool esperou = false;

    QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& m) override;
    int mostrarBotoes(QWidget* pai, const Mensagem& m) override;
    QString lerTexto(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial,
                     bool* aceito) override;
    // A drag held, not let go, until the condition.
    Qt::DropAction executarArraste(QDrag* arraste, Qt::DropActions acoes) override;

private:
    void esperar();
};

#endif // INTERFACEROTEIRO_H
