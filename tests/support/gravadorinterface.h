#ifndef GRAVADORINTERFACE_H
#define GRAVADORINTERFACE_H

#include "interfaceusuario.h"

#include <QList>
#include <QQueue>
#include <QVariant>

#include <functional>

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
    QStringList pastasSalvar; // the file or folder each save dialog proposed
    // Text inputs: recorded (title, label, initial text) and answered with the next text of
    // respostasTexto; a null text, or an empty queue, cancels.
    QString lerTexto(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& inicial,
                     bool* aceito) override;
    struct PedidoTexto
    {
        QString titulo;
        QString rotulo;
        QString inicial;
    };
    QList<PedidoTexto> pedidosTexto;
    QQueue<QString> respostasTexto;

    // Dialogs run through the seam: each is recorded and handed to the next answerer of the
    // queue, which may fill its fields and gives the result (rejected when the queue is
    // empty); the dialog then ends with that result.
    int executarDialogo(QDialog* dialogo) override;
    QList<QDialog*> dialogos;
    QQueue<std::function<int(QDialog*)>> respostasDialogo;

    // Menus run through the seam: each is recorded as a tree, and the next choice of the queue
    // (by path of shown texts, e.g. "Comandos/Atuação/Ativar sirene", by the action's object name or
    // by its data)
    // is triggered as QMenu::exec would; none when the queue is empty. A choice that names no
    // entry, or a disabled or hidden one (or one inside such a submenu), is refused: recorded
    // in recusasMenu, nothing triggers and the menu returns null.
    struct itemMenu
    {
        QString texto; // as shown: "&&" shows "&", a single "&" marks a mnemonic
        QString nome;  // the action's object name
        QVariant dado;
        bool habilitado = true;
        bool visivel = true;
        bool separador = false;
        bool submenu = false;
        QList<itemMenu> itens; // a submenu's entries, in order

        // The shown entries' texts in order: a submenu's ends in " >", a separator is "-".
        QStringList textos() const;
        // The entry at the path of shown texts below this one, hidden ones included; null if none.
        const itemMenu* item(const QString& caminho) const;
    };
    // A choice by path, else by the action's object name, else by its data.
    struct escolhaMenu
    {
        QString caminho;
        QVariant dado;
        QString nome = {};
    };
    QAction* executarMenu(QMenu* menu, const QPoint& posicao) override;
    QList<itemMenu> menus; // the root's texto is the menu's title
    QQueue<escolhaMenu> escolhasMenu;
    QStringList recusasMenu;
    // The text that an action's or a menu's text shows.
    static QString textoExibido(const QString& texto);
    // A drag is recorded and dropped nowhere, as when the operator lets go outside every target.
    Qt::DropAction executarArraste(QDrag* arraste, Qt::DropActions acoes) override;
    int arrastes = 0;

    QList<Mensagem> mensagens;
    // The parent each box of 'mensagens' was given (null: none), in the same order.
    QList<const QWidget*> pais;
    QQueue<QMessageBox::StandardButton> respostas;
    QQueue<QString> arquivos;

    QStringList titulos() const;
    // The texts of the boxes opened from 'inicio' on with this title (any title when empty). A
    // reply a handler cannot read opens its own box and also the unexpected-reply pop-up, which
    // the main window's one-second timer shows: a test that counts boxes does so once every box
    // due has opened (sessaoTeste::conferirCaixas).
    QStringList textosDesde(int inicio, const QString& titulo = QString()) const;
    // A box as the tests compare it: its title and text.
    using caixa = QPair<QString, QString>;
    // The boxes opened from 'inicio' on, in order.
    QList<caixa> caixasDesde(int inicio) const;
    // How many connection readers were inside a frame when each prompt opened (boxes, questions,
    // file and other dialogs alike), in order.
    QList<int> leiturasNaAbertura;
};

#endif
