/*
 * Answers the application's prompts in place of real windows and keeps a record for tests to
 * check. Once constructed, the object is the installed InterfaceUsuario; its overrides note the
 * request, then take an answer from a queue the test filled, or a default when that queue is
 * empty. mensagens and pais grow together, so one index serves both, while leiturasNaAbertura also
 * counts text inputs, file choices and dialogs. Menus go further: the queued choice is looked up
 * in the live menu and its action is really triggered.
 */
#include "gravadorinterface.h"

#include "tcpclient.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPointer>

GravadorInterface::GravadorInterface()
{
    InterfaceUsuario::instalar(this);
}

// Passes null rather than a recorder installed earlier, so two recorders should not overlap: the
// end of either leaves none installed.
GravadorInterface::~GravadorInterface()
{
    InterfaceUsuario::instalar(nullptr);
}

QMessageBox::StandardButton GravadorInterface::mostrar(QWidget* pai, const Mensagem& mensagem)
{
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    mensagens.append(mensagem);
    pais.append(pai);
    if (!respostas.isEmpty())
        return respostas.dequeue();
    // StandardButton values are single bits, so doubling b tries them from the lowest up. Yes
    // (0x4000) with No (0x10000) answers Yes, whatever their order on screen.
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
        if (mensagem.botoes & b)
            return static_cast<QMessageBox::StandardButton>(b);
    return QMessageBox::NoButton;
}

// Recording is left to mostrar, which is virtual: a subclass that overrides mostrar handles these
// boxes too, and each is counted once.
QMessageBox::StandardButton GravadorInterface::mostrarComOpcao(QWidget* pai, const Mensagem& mensagem,
                                                               const QString& opcao, bool* marcada)
{
    textosOpcao << opcao;
    if (marcada)
        *marcada = !opcoes.isEmpty() && opcoes.dequeue();
    return mostrar(pai, mensagem);
}

int GravadorInterface::mostrarBotoes(QWidget* pai, const Mensagem& mensagem)
{
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    mensagens.append(mensagem);
    pais.append(pai);
    return respostasBotao.isEmpty() ? mensagem.padraoIndice : respostasBotao.dequeue();
}

QString GravadorInterface::lerTexto(QWidget*, const QString& titulo, const QString& rotulo, const QString& inicial,
                                    bool* aceito)
{
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    pedidosTexto.append({titulo, rotulo, inicial});
    // Null and empty differ here: QString() cancels, while QString("") is accepted as an empty
    // input.
    const QString resposta = respostasTexto.isEmpty() ? QString() : respostasTexto.dequeue();
    if (aceito)
        *aceito = !resposta.isNull();
    return resposta;
}

QString GravadorInterface::arquivoParaAbrir(QWidget*, const QString&, const QString&, const QString&)
{
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    return arquivos.isEmpty() ? QString() : arquivos.dequeue();
}

QString GravadorInterface::arquivoParaSalvar(QWidget*, const QString&, const QString& pasta, const QString&)
{
    pastasSalvar << pasta;
    leiturasNaAbertura << tcpClient::leiturasAtivas();
    return arquivos.isEmpty() ? QString() : arquivos.dequeue();
}

// The answerer leaves the queue before it runs, so a dialog it opens in turn takes the next entry.
// dialogos holds plain pointers, not to be dereferenced once the caller has destroyed the dialog.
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

QStringList GravadorInterface::textosDesde(int inicio, const QString& titulo) const
{
    QStringList t;
    for (int i = qMax(0, inicio); i < mensagens.size(); ++i)
        if (titulo.isEmpty() || mensagens.at(i).titulo == titulo)
            t << mensagens.at(i).texto;
    return t;
}

QList<GravadorInterface::caixa> GravadorInterface::caixasDesde(int inicio) const
{
    QList<caixa> c;
    for (int i = qMax(0, inicio); i < mensagens.size(); ++i)
        c << caixa(mensagens.at(i).titulo, mensagens.at(i).texto);
    return c;
}

// "&&&Sair" gives "&Sair": the pair yields one "&", with ++i stepping over its second half, and
// the lone "&" after it is dropped.
QString GravadorInterface::textoExibido(const QString& texto)
{
    QString r;
    for (int i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == QLatin1Char('&')) {
            if (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('&'))
                r += texto.at(++i);
            continue;
        }
        r += texto.at(i);
    }
    return r;
}

namespace {

GravadorInterface::itemMenu gravarMenu(QMenu* menu)
{
    GravadorInterface::itemMenu raiz;
    raiz.texto = GravadorInterface::textoExibido(menu->title());
    raiz.nome = menu->objectName();
    raiz.habilitado = menu->menuAction()->isEnabled();
    raiz.visivel = menu->menuAction()->isVisible();
    raiz.submenu = true;
    for (QAction* a : menu->actions()) {
        GravadorInterface::itemMenu item;
        if (a->menu()) {
            item = gravarMenu(a->menu());
        } else {
            item.texto = GravadorInterface::textoExibido(a->text());
            item.nome = a->objectName();
            item.dado = a->data();
            item.separador = a->isSeparator();
        }
        item.habilitado = a->isEnabled();
        item.visivel = a->isVisible();
        raiz.itens << item;
    }
    return raiz;
}

// The action at a path of shown texts, with the menus that lead to it (root first); null if none.
QAction* acharPorCaminho(QMenu* menu, const QStringList& partes, QList<QMenu*>* cadeia)
{
    // cadeia works as a stack: a search pushes its menu on entry and pops it when nothing matched.
    // On success it holds the path from the root to the action's own menu; on failure it is back
    // as it was. The two searches below do the same.
    cadeia->append(menu);
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || GravadorInterface::textoExibido(a->text()) != partes.first())
            continue;
        if (partes.size() == 1)
            return a;
        // Submenus may share a text, so when the rest of the path is not in this one the loop goes
        // on to the next.
        if (a->menu())
            if (QAction* achada = acharPorCaminho(a->menu(), partes.mid(1), cadeia))
                return achada;
    }
    cadeia->removeLast();
    return nullptr;
}

// Submenus are entered but their own object names are not compared. The first match in depth-first
// order ends the search even if it is disabled; executarMenu then refuses it.
QAction* acharPorNome(QMenu* menu, const QString& nome, QList<QMenu*>* cadeia)
{
    cadeia->append(menu);
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* achada = acharPorNome(a->menu(), nome, cadeia))
                return achada;
        } else if (!a->isSeparator() && a->objectName() == nome) {
            return a;
        }
    }
    cadeia->removeLast();
    return nullptr;
}

// The isValid() test skips entries without data, so a choice whose dado was left unset does not
// land on the first plain entry.
QAction* acharPorDado(QMenu* menu, const QVariant& dado, QList<QMenu*>* cadeia)
{
    cadeia->append(menu);
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* achada = acharPorDado(a->menu(), dado, cadeia))
                return achada;
        } else if (!a->isSeparator() && a->data().isValid() && a->data() == dado) {
            return a;
        }
    }
    cadeia->removeLast();
    return nullptr;
}

} // namespace

QStringList GravadorInterface::itemMenu::textos() const
{
    QStringList t;
    for (const itemMenu& i : itens)
        if (i.visivel)
            t << (i.separador ? QStringLiteral("-") : i.submenu ? i.texto + QStringLiteral(" >") : i.texto);
    return t;
}

// An empty path splits into one empty part, so it looks for an entry without text. The result
// points into this tree and holds only while the tree is unchanged.
const GravadorInterface::itemMenu* GravadorInterface::itemMenu::item(const QString& caminho) const
{
    const itemMenu* atual = this;
    for (const QString& parte : caminho.split(QLatin1Char('/'))) {
        const itemMenu* proximo = nullptr;
        for (const itemMenu& i : atual->itens)
            if (!i.separador && i.texto == parte) {
                proximo = &i;
                break;
            }
        if (!proximo)
            return nullptr;
        atual = proximo;
    }
    return atual;
}

Qt::DropAction GravadorInterface::executarArraste(QDrag*, Qt::DropActions)
{
    ++arrastes;
    return Qt::IgnoreAction;
}

QAction* GravadorInterface::executarMenu(QMenu* menu, const QPoint&)
{
    // Recorded before the choice acts, so the copy shows the menu as offered, not as the action
    // leaves it.
    menus.append(gravarMenu(menu));
    if (escolhasMenu.isEmpty())
        return nullptr;
    const escolhaMenu escolha = escolhasMenu.dequeue();
    QList<QMenu*> cadeia;
    QAction* acao = !escolha.caminho.isEmpty() ? acharPorCaminho(menu, escolha.caminho.split(QLatin1Char('/')), &cadeia)
                    : !escolha.nome.isEmpty()  ? acharPorNome(menu, escolha.nome, &cadeia)
                                               : acharPorDado(menu, escolha.dado, &cadeia);
    bool disponivel = acao && acao->isEnabled() && acao->isVisible();
    // Starts at 1 because the root is popped up directly, whatever the state of its own
    // menuAction.
    for (int i = 1; disponivel && i < cadeia.size(); ++i)
        disponivel = cadeia.at(i)->menuAction()->isEnabled() && cadeia.at(i)->menuAction()->isVisible();
    if (!disponivel) {
        recusasMenu << (!escolha.caminho.isEmpty() ? escolha.caminho
                        : !escolha.nome.isEmpty() ? escolha.nome
                                                  : escolha.dado.toString());
        return nullptr;
    }
    // As exec does: the action triggers, and its own menu says so by itself (QMenu relays its
    // actions' triggered()); then each menu above it up to the root.
    QPointer<QAction> guarda = acao;
    // What the action runs may destroy it; guarda then turns null, the relay below stops and the
    // caller gets null.
    acao->activate(QAction::Trigger);
    // The last menu in cadeia is the action's own, hence size() - 2. For "Comandos/Atuação/Ativar
    // sirene" the chain is root, Comandos, Atuação, and i runs 1, 0.
    for (int i = cadeia.size() - 2; i >= 0 && guarda; --i) {
        QPointer<QMenu> m = cadeia.at(i);
        if (m)
            emit m->triggered(acao);
    }
    return guarda.data();
}
