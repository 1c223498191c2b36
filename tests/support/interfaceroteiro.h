#ifndef INTERFACEROTEIRO_H
#define INTERFACEROTEIRO_H

#include "gravadorinterface.h"

#include <functional>

// A recorder whose boxes act as an operator who has not answered yet: the first box runs
// 'durante' once, and every box waits in its own event loop until 'ate' holds (or 5 s).
class InterfaceRoteiro : public GravadorInterface
{
public:
    std::function<void()> durante;
    std::function<bool()> ate;
    // Whether the last wait saw its condition hold.
    bool esperou = false;

    QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& m) override;
    int mostrarBotoes(QWidget* pai, const Mensagem& m) override;

private:
    void esperar();
};

#endif // INTERFACEROTEIRO_H
