#ifndef GRAVADORINTERFACE_H
#define GRAVADORINTERFACE_H

#include "interfaceusuario.h"

#include <QList>
#include <functional>
#include <QQueue>

// Installed in place of the real boxes while it lives: records every prompt and answers it
// from a queue of answers (the first button offered, when the queue is empty).
class GravadorInterface : public InterfaceUsuario
{
public:
    GravadorInterface();
    ~GravadorInterface() override;

    QMessageBox::StandardButton mostrar(QWidget* pai, const Mensagem& mensagem) override;
    // Boxes with a check box are recorded with the others; the check box is ticked when the
    // next entry of 'opcoes' says so (not ticked when it is empty).
    QMessageBox::StandardButton mostrarComOpcao(QWidget* pai, const Mensagem& mensagem, const QString& opcao,
                                                bool* marcada) override;
    QQueue<bool> opcoes;
    // Questions with buttons of their own texts: recorded with the others (botoesTexto holds
    // the texts) and answered with the next index of respostasBotao, else the default button.
    int mostrarBotoes(QWidget* pai, const Mensagem& mensagem) override;
    QQueue<int> respostasBotao;
    QStringList textosOpcao;
    QString arquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& pasta,
                             const QString& filtro) override;
    QString arquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& pasta,
                              const QString& filtro) override;

    // Dialogs run through the seam: each is recorded and handed to the next answerer of the
    // queue, which may fill its fields and gives the result (rejected when the queue is
    // empty); the dialog then ends with that result.
    int executarDialogo(QDialog* dialogo) override;
    QList<QDialog*> dialogos;
    QQueue<std::function<int(QDialog*)>> respostasDialogo;

    QList<Mensagem> mensagens;
    QQueue<QMessageBox::StandardButton> respostas;
    QQueue<QString> arquivos;

    QStringList titulos() const;
    // How many connection readers were inside a frame when each prompt opened (boxes, questions,
    // file and other dialogs alike), in order.
    QList<int> leiturasNaAbertura;
};

#endif
