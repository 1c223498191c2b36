#include "janelasdasessao.h"

#include "sessaologin.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

void janelasDaSessao::fecharComASessao(QWidget* janela)
{
    sessaoLogin* sessao = sessaoLogin::atual();
    if (!janela || !sessao)
        return;
    QPointer<QWidget> viva(janela);
    QObject::connect(sessao, &sessaoLogin::terminou, janela, [viva] {
        if (!viva)
            return;
        encerrar(viva);
        viva->setEnabled(false);
        sessaoLogin::depoisDosPrompts(viva, [viva] { delete viva.data(); });
    });
}

void janelasDaSessao::encerrar(QWidget* janela)
{
    // A hidden one shows nothing and runs no loop: it is left to its owner as it is.
    if (!janela || !janela->isVisible())
        return;
    if (auto* d = qobject_cast<QDialog*>(janela))
        d->reject();
    else
        janela->close();
    if (janela->isVisible())
        janela->hide();
}
