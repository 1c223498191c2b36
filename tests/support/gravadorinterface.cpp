#include "gravadorinterface.h"

GravadorInterface::GravadorInterface()
{
    InterfaceUsuario::instalar(this);
}

GravadorInterface::~GravadorInterface()
{
    InterfaceUsuario::instalar(nullptr);
}

QMessageBox::StandardButton GravadorInterface::mostrar(QWidget*, const Mensagem& mensagem)
{
    mensagens.append(mensagem);
    if (!respostas.isEmpty())
        return respostas.dequeue();
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
        if (mensagem.botoes & b)
            return static_cast<QMessageBox::StandardButton>(b);
    return QMessageBox::NoButton;
}

QString GravadorInterface::arquivoParaAbrir(QWidget*, const QString&, const QString&, const QString&)
{
    return arquivos.isEmpty() ? QString() : arquivos.dequeue();
}

QString GravadorInterface::arquivoParaSalvar(QWidget*, const QString&, const QString&, const QString&)
{
    return arquivos.isEmpty() ? QString() : arquivos.dequeue();
}

QStringList GravadorInterface::titulos() const
{
    QStringList t;
    for (const Mensagem& m : mensagens)
        t << m.titulo;
    return t;
}
