#include "gravadorinterface.h"

#include "tcpclient.h"

#include <QDialog>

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
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    mensagens.append(mensagem);
    if (!respostas.isEmpty())
        return respostas.dequeue();
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
        if (mensagem.botoes & b)
            return static_cast<QMessageBox::StandardButton>(b);
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton GravadorInterface::mostrarComOpcao(QWidget* pai, const Mensagem& mensagem,
                                                               const QString& opcao, bool* marcada)
{
    textosOpcao << opcao;
    if (marcada)
        *marcada = !opcoes.isEmpty() && opcoes.dequeue();
    return mostrar(pai, mensagem);
}

int GravadorInterface::mostrarBotoes(QWidget*, const Mensagem& mensagem)
{
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    mensagens.append(mensagem);
    return respostasBotao.isEmpty() ? mensagem.padraoIndice : respostasBotao.dequeue();
}

QString GravadorInterface::arquivoParaAbrir(QWidget*, const QString&, const QString&, const QString&)
{
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    return arquivos.isEmpty() ? QString() : arquivos.dequeue();
}

QString GravadorInterface::arquivoParaSalvar(QWidget*, const QString&, const QString&, const QString&)
{
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    return arquivos.isEmpty() ? QString() : arquivos.dequeue();
}

int GravadorInterface::executarDialogo(QDialog* dialogo)
{
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    dialogos.append(dialogo);
    // The dialog ends as a real one would, with its finished(), accepted() or rejected().
    const int resultado = respostasDialogo.isEmpty() ? int(QDialog::Rejected) : respostasDialogo.dequeue()(dialogo);
    dialogo->done(resultado);
    return resultado;
}

QStringList GravadorInterface::titulos() const
{
    QStringList t;
    for (const Mensagem& m : mensagens)
        t << m.titulo;
    return t;
}
