// The demo as a whole: the real main window logged in to the development server's own scripted
// central (centralDemonstracao), every action that opens a window (the registry's rows and the
// Relatórios entries) and every entry of one vehicle's menu triggered in turn, each dialog
// answered through the prompt seam. Fails naming the entry when a request it sends finds no
// script on the central, when no window shows, when a window or dialog stays disabled or with an
// empty list, or when all it shows is a warning or an information box (unless that is listed as
// expected). ORVAN_TESTE_IDIOMA=es_AR runs it in Spanish.
#include "centraldemonstracao.h"
#include "centralteste.h"
#include "comandos.h"
#include "frmmain.h"
#include "registrojanelas.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "smapa.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "traducao.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <memory>

class tst_demonstracao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init()
    {
        m_falhas.clear();
        m_esgotado = false;
    }
    // The failure message is cut short: each failure once more, whole, on its own line.
    void cleanup()
    {
        for (const QString& f : qAsConst(m_falhas))
            qWarning("%s", qPrintable(f));
    }
    void cleanupTestCase();
    void janelasDoRegistro();
    void relatorios();
    void menuDoVeiculo();
    void mapaDeFerramentas();
    void sairEEntrarDeNovo();

private:
    // The windows shown besides the main window.
    QSet<QWidget*> janelasVisiveis() const;
    // Triggers one entry and checks that something shows and that every request it sent was
    // answered; the failures go to m_falhas. 'chave' names the entry in every language (an
    // action's object name, a menu path's object names). Each dialog it opens is judged as a
    // window is, then answered with 'resultadoDialogo'.
    // A command entry may send its request without a window: that counts when 'pedidoBasta'.
    void acionar(const QString& entrada, const QString& chave, const std::function<void()>& acao,
                 bool pedidoBasta = false, int resultadoDialogo = QDialog::Rejected);
    // Waits until the window or dialog is enabled and its lists hold rows; failures to m_falhas.
    void julgar(const QString& entrada, QWidget* w, const QString& tipo);
    // The bound of a wait for an entry: the shared one, and a twentieth of it once a wait of the
    // same test function has run it out, so that every entry of a broken demo gets named within
    // the function's time-out.
    bool esperar(const std::function<bool()>& condicao);
    // Every request sent so far on the request connection has reached the central.
    void barreira();
    void fecharJanelas();
    void conferirPedidos(const QString& entrada);
    void abrirMenuVeiculo();

    std::unique_ptr<Traducao> m_traducao;
    std::unique_ptr<centralDemonstracao> m_demo;
    std::unique_ptr<sessaoTeste> m_sessao;
    QString m_idioma;
    int m_vistos = 0;
    QStringList m_falhas;
    bool m_esgotado = false;
};

void tst_demonstracao::initTestCase()
{
    m_idioma = qEnvironmentVariable("ORVAN_TESTE_IDIOMA", QStringLiteral("pt_BR"));
    if (m_idioma != QLatin1String("pt_BR")) {
        m_traducao.reset(new Traducao(QStringLiteral(":/translations/"), QStringLiteral("orvan"), qApp));
        QVERIFY(m_traducao->carregar(QLocale(m_idioma)));
        QLocale::setDefault(QLocale(m_idioma));
    }
    sessaoTeste::opcoes o;
    o.veiculos = 12;
    o.ajustarFrota = [](frotaTeste::frota& f) { centralDemonstracao::prepararFrota(f); };
    // The session's store names its language: the central keeps the same one for the user
    // (its id in the central's language list), so no restart is offered.
    const quint32 idIdioma = m_idioma == QLatin1String("es_AR") ? 3 : m_idioma == QLatin1String("en_GB") ? 4 : 2;
    o.roteirizarCentral = [this, idIdioma](centralTeste& c, frotaTeste::frota& f) {
        m_demo.reset(new centralDemonstracao(c, f));
        c.principal().roteiro('C', 422, {servidorTeste::ack(protocoloTeste::bloco(
                                            {protocoloTeste::u32(0, idIdioma),
                                             protocoloTeste::latin1(1, centralDemonstracao::fuso())}))});
    };
    m_sessao.reset(new sessaoTeste(o));
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    s.setValue(QStringLiteral("regiaoIdioma/idioma"), m_idioma);
    s.sync();
    QVERIFY(m_sessao->logar());
    // The login asks nothing: no box (a restart offer, an error).
    QVERIFY2(m_sessao->prompts().mensagens.isEmpty(), qPrintable(m_sessao->prompts().titulos().join(QLatin1Char(','))));
    ESPERAR_IGUAL(m_sessao->janela()->tabela()->model()->rowCount(), 12);
    m_sessao->prompts().dialogos.clear();
    conferirPedidos(QStringLiteral("login"));
}

void tst_demonstracao::cleanupTestCase()
{
    m_sessao.reset();
    m_demo.reset();
}

QSet<QWidget*> tst_demonstracao::janelasVisiveis() const
{
    QSet<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != m_sessao->janela() && !qobject_cast<QMenu*>(w) && w->isWindow())
            r.insert(w);
    return r;
}

void tst_demonstracao::barreira()
{
    servidorTeste& p = m_sessao->principal();
    m_sessao->janela()->principal()->keepAlive(nullptr);
    QVERIFY(p.aguardarQuadro('K', 0, nullptr));
    QCoreApplication::processEvents();
}

void tst_demonstracao::conferirPedidos(const QString& entrada)
{
    barreira();
    const QStringList& sem = m_demo->semResposta();
    for (int i = m_vistos; i < sem.size(); ++i)
        m_falhas << QStringLiteral("%1: pedido sem roteiro %2").arg(entrada, sem.at(i));
    m_vistos = sem.size();
}

void tst_demonstracao::fecharJanelas()
{
    for (QWidget* w : janelasVisiveis())
        w->hide();
}

namespace {

// Lists a window shows empty by design, "class/list" (as the failure names it) with the reason:
// {"frmX/lstwY", "why a person sees it empty"}. None yet: the demo fills every list.
const QHash<QString, QString>& listasVaziasEsperadas()
{
    static const QHash<QString, QString> k;
    return k;
}

// Entries whose whole answer is a warning or an information box, by key (the action's object
// name, a menu path's names, as the failure shows it) with the reason.
const QHash<QString, QString>& soCaixaEsperada()
{
    static const QHash<QString, QString> k = {
        {QStringLiteral("actBloqueioOn"),
         QStringLiteral("the first row's vehicle is moving and has a dry block: no block command for it, by rule")},
    };
    return k;
}

// The visible lists and tables of a window (their headers aside) that hold no row, as
// "class/list", less the ones expected empty.
QStringList listasVazias(QWidget* w)
{
    QStringList r;
    const QList<QAbstractItemView*> vistas = w->findChildren<QAbstractItemView*>();
    for (int i = 0; i < vistas.size(); ++i) {
        QAbstractItemView* v = vistas.at(i);
        if (!v->isVisible() || !v->model() || qobject_cast<QHeaderView*>(v) || v->model()->rowCount() > 0)
            continue;
        // An unnamed list (built in code) by its class and its place among the window's views.
        const QString lista = !v->objectName().isEmpty()
                                  ? v->objectName()
                                  : QStringLiteral("%1#%2").arg(QLatin1String(v->metaObject()->className())).arg(i);
        const QString nome = QStringLiteral("%1/%2").arg(QLatin1String(w->metaObject()->className()), lista);
        if (!listasVaziasEsperadas().contains(nome))
            r << nome;
    }
    return r;
}

} // namespace

bool tst_demonstracao::esperar(const std::function<bool()>& condicao)
{
    const bool ok = testsupport::esperarAte(condicao, testsupport::prazoEspera() / (m_esgotado ? 20 : 1));
    m_esgotado = m_esgotado || !ok;
    return ok;
}

void tst_demonstracao::julgar(const QString& entrada, QWidget* w, const QString& tipo)
{
    // A window that waits for the central's answer stays disabled until it comes; every list it
    // shows then holds the sample.
    QPointer<QWidget> p(w);
    QStringList vazias;
    if (esperar([&] { return !p || (p->isEnabled() && (vazias = listasVazias(p)).isEmpty()); }) || !p)
        return;
    if (!p->isEnabled())
        m_falhas << QStringLiteral("%1: %2 desabilitado").arg(entrada, tipo);
    else
        m_falhas << QStringLiteral("%1: %2 com listas vazias %3").arg(entrada, tipo, vazias.join(QLatin1Char(',')));
}

void tst_demonstracao::acionar(const QString& entrada, const QString& chave, const std::function<void()>& acao,
                               bool pedidoBasta, int resultadoDialogo)
{
    GravadorInterface& ui = m_sessao->prompts();
    const int dialogos = ui.dialogos.size();
    const int caixas = ui.mensagens.size();
    const QSet<QWidget*> antes = janelasVisiveis();
    const int pedidos = m_sessao->principal().recebidos().size();
    // Each dialog shows while it is judged, then ends; the next one of the entry is judged too.
    std::function<int(QDialog*)> juiz = [&](QDialog* d) {
        ui.respostasDialogo.enqueue(juiz);
        d->show();
        julgar(entrada, d, QStringLiteral("diálogo"));
        return resultadoDialogo;
    };
    ui.respostasDialogo.clear();
    ui.respostasDialogo.enqueue(juiz);
    acao();
    // A window, a dialog or a box shows; a command sent without one counts where the entry is a
    // command (the barrier below finds it when the central has no answer for it).
    const bool mostrou = esperar(
        [&] {
            return ui.dialogos.size() > dialogos || ui.mensagens.size() > caixas || janelasVisiveis() != antes ||
                   (pedidoBasta && m_sessao->principal().recebidos().size() > pedidos);
        });
    if (!mostrou)
        m_falhas << QStringLiteral("%1: nenhuma janela").arg(entrada);
    for (int i = caixas; i < ui.mensagens.size(); ++i)
        if (ui.mensagens.at(i).tipo == InterfaceUsuario::Tipo::Critico)
            m_falhas << QStringLiteral("%1: caixa de erro \"%2\"").arg(entrada, ui.mensagens.at(i).texto);
    conferirPedidos(entrada);
    const QSet<QWidget*> novas = janelasVisiveis() - antes;
    for (QWidget* w : novas)
        julgar(entrada, w, QStringLiteral("janela"));
    // A question is the entry's own step; a warning or an information with no window, dialog or
    // question is all a person sees of the entry (a request sent shows nothing).
    bool outraCoisa = !novas.isEmpty() || ui.dialogos.size() > dialogos;
    for (int i = caixas; i < ui.mensagens.size(); ++i)
        outraCoisa = outraCoisa || ui.mensagens.at(i).tipo == InterfaceUsuario::Tipo::Pergunta
                     || !ui.mensagens.at(i).botoesTexto.isEmpty();
    if (!outraCoisa && !soCaixaEsperada().contains(chave)) {
        for (int i = caixas; i < ui.mensagens.size(); ++i) {
            const InterfaceUsuario::Tipo tipo = ui.mensagens.at(i).tipo;
            if (tipo == InterfaceUsuario::Tipo::Aviso || tipo == InterfaceUsuario::Tipo::Informacao)
                m_falhas << QStringLiteral("%1 [%2]: só a caixa \"%3\"").arg(entrada, chave, ui.mensagens.at(i).texto);
        }
    }
    ui.respostasDialogo.clear();
    fecharJanelas();
}

namespace {

// The entries of a menu and its submenus, in order.
void entradas(QMenu* m, QList<QAction*>* r)
{
    for (QAction* a : m->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            entradas(a->menu(), r);
        else
            *r << a;
    }
}

} // namespace

void tst_demonstracao::janelasDoRegistro()
{
    QSet<QString> acionadas;
    int n = 0;
    const descricaoJanela* t = tabelaJanelas(&n);
    for (int i = 0; i < n; ++i) {
        if (!fabricaDe(t[i]))
            continue;
        for (const QByteArray& nome : QByteArray(t[i].acoes).split(' ')) {
            if (nome.isEmpty())
                continue;
            QAction* a = m_sessao->janela()->findChild<QAction*>(QString::fromLatin1(nome));
            const QString entrada = QStringLiteral("%1 (%2)").arg(a ? GravadorInterface::textoExibido(a->text())
                                                                    : QString::fromLatin1(nome),
                                                                t[i].classe);
            // An action the login's kind of company does not see is not offered.
            if (a && !a->isVisible())
                continue;
            if (!a || !a->isEnabled()) {
                m_falhas << QStringLiteral("%1: ação %2").arg(entrada, a ? QStringLiteral("desabilitada")
                                                                        : QStringLiteral("ausente"));
                continue;
            }
            acionadas << a->objectName();
            acionar(entrada, a->objectName(), [a] { a->trigger(); });
        }
    }
    // The other entries of the menus that open windows: Ferramentas, Cadastro and Logs. The
    // Google Earth entry writes a file and hands it to the desktop's viewer: left out.
    const QStringList menus{QCoreApplication::translate("frmMain", "&Ferramentas"),
                            QCoreApplication::translate("frmMain", "&Cadastro"),
                            QCoreApplication::translate("frmMain", "&Logs")};
    QList<QAction*> outras;
    for (QAction* a : m_sessao->janela()->menuBar()->actions())
        if (a->menu() && menus.contains(a->menu()->title()))
            entradas(a->menu(), &outras);
    QVERIFY(!outras.isEmpty());
    for (QAction* a : outras) {
        if (acionadas.contains(a->objectName()) || a->objectName() == QLatin1String("actGoogleEarth") || !a->isVisible())
            continue;
        const QString entrada = GravadorInterface::textoExibido(a->text());
        if (!a->isEnabled()) {
            m_falhas << entrada + QStringLiteral(": ação desabilitada");
            continue;
        }
        acionadas << a->objectName();
        acionar(entrada, a->objectName(), [a] { a->trigger(); });
    }
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

void tst_demonstracao::relatorios()
{
    QMenu* menu = nullptr;
    const QString titulo = GravadorInterface::textoExibido(QCoreApplication::translate("frmMain", "&Relatórios"));
    for (QAction* a : m_sessao->janela()->menuBar()->actions())
        if (a->menu() && GravadorInterface::textoExibido(a->menu()->title()) == titulo)
            menu = a->menu();
    QVERIFY(menu);
    QVERIFY(!menu->actions().isEmpty());
    // The pages the central sends come to the viewer's factory.
    QStringList paginas;
    m_sessao->janela()->dispatcher()->setFabricaRelatorio([&paginas](const QByteArray& p, QWidget*, cliConf*) -> QWidget* {
        paginas << QString::fromUtf8(p);
        return nullptr;
    });
    int pedidos = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString entrada = QStringLiteral("Relatórios/%1").arg(GravadorInterface::textoExibido(a->text()));
        if (!a->isEnabled()) {
            m_falhas << entrada + QStringLiteral(": desabilitada");
            continue;
        }
        // The period as offered; the report comes as a page.
        acionar(entrada, a->objectName(), [menu, a] { emit menu->triggered(a); }, false, QDialog::Accepted);
        ++pedidos;
        if (!esperar([&] { return paginas.size() == pedidos; }))
            m_falhas << entrada + QStringLiteral(": nenhuma página do relatório");
        else if (!paginas.last().contains(GravadorInterface::textoExibido(a->text()).toHtmlEscaped()))
            m_falhas << entrada + QStringLiteral(": página de outro relatório");
    }
    m_sessao->janela()->dispatcher()->setFabricaRelatorio(nullptr);
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

void tst_demonstracao::abrirMenuVeiculo()
{
    tabelaMonitor* t = m_sessao->janela()->tabela();
    t->setCurrentIndex(t->model()->index(0, tabelaMonitor::COL_PLACA));
    const QPoint ponto = t->visualRect(t->currentIndex()).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, ponto, t->viewport()->mapToGlobal(ponto));
    QApplication::sendEvent(t->viewport(), &e);
}

namespace {

// The paths of the enabled, visible entries under an entry of the menu: of shown texts, and of
// object names (the same in every language; an unnamed entry by its data).
void folhas(const GravadorInterface::itemMenu& m, const QString& prefixo, const QString& prefixoNomes,
            QList<QPair<QString, QString>>* r)
{
    for (const GravadorInterface::itemMenu& i : m.itens) {
        if (i.separador || !i.habilitado || !i.visivel)
            continue;
        const QString caminho = prefixo.isEmpty() ? GravadorInterface::textoExibido(i.texto)
                                                  : prefixo + QLatin1Char('/') + GravadorInterface::textoExibido(i.texto);
        const QString nome = i.nome.isEmpty() ? i.dado.toString() : i.nome;
        const QString nomes = prefixoNomes.isEmpty() ? nome : prefixoNomes + QLatin1Char('/') + nome;
        if (i.submenu)
            folhas(i, caminho, nomes, r);
        else
            *r << qMakePair(caminho, nomes);
    }
}

} // namespace

void tst_demonstracao::menuDoVeiculo()
{
    GravadorInterface& ui = m_sessao->prompts();
    ui.menus.clear();
    abrirMenuVeiculo();
    QCOMPARE(ui.menus.size(), 1);
    QList<QPair<QString, QString>> caminhos;
    folhas(ui.menus.first(), QString(), QString(), &caminhos);
    // The header, the vehicle's plate, is an entry that does nothing.
    const QString cabecalho = GravadorInterface::textoExibido(ui.menus.first().texto);
    caminhos.erase(std::remove_if(caminhos.begin(), caminhos.end(), [&](const auto& c) { return c.first == cabecalho; }),
                   caminhos.end());
    QVERIFY(!caminhos.isEmpty());
    for (const auto& [c, nomes] : caminhos) {
        ui.escolhasMenu.enqueue({c, QVariant()});
        // The command's dialog sent as it opens, with the values it offers.
        const int recusas = ui.recusasMenu.size();
        acionar(QStringLiteral("menu do veículo/%1").arg(c), nomes, [this] { abrirMenuVeiculo(); }, true,
                QDialog::Accepted);
        if (ui.recusasMenu.size() != recusas)
            m_falhas << QStringLiteral("menu do veículo/%1: entrada recusada").arg(c);
    }
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

// A logoff and a new login against the same central: the whole login answered again, then a
// window that asks the central before it shows.
// The map window of the Ferramentas menu shows the view the central draws over the temporary
// connection, and a zoom brings the next one.
void tst_demonstracao::mapaDeFerramentas()
{
    fecharJanelas();
    auto* acao = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actJanelaMapa"));
    QVERIFY(acao && acao->isEnabled());
    const int antes = m_demo->mapa().pedidos.size();
    acao->trigger();
    sMapa* mapa = nullptr;
    for (QWidget* w : janelasVisiveis())
        if (auto* m = w->findChild<sMapa*>())
            mapa = m;
    QVERIFY(mapa);
    ESPERAR_VERDADE(m_demo->mapa().pedidos.size() > antes);
    ESPERAR_VERDADE(!mapa->imagemMapa.isNull());
    const qint64 primeira = mapa->imagemMapa.cacheKey();
    const quint64 zoom = m_demo->mapa().pedidos.last().numero(2);
    const int pedidos = m_demo->mapa().pedidos.size();
    mapa->zoomIn();
    ESPERAR_VERDADE(m_demo->mapa().pedidos.size() > pedidos);
    QVERIFY(m_demo->mapa().pedidos.last().numero(2) < zoom);
    ESPERAR_VERDADE(mapa->imagemMapa.cacheKey() != primeira);
    conferirPedidos(QStringLiteral("Ferramentas/Janela de mapa"));
    mapa->window()->close();
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

void tst_demonstracao::sairEEntrarDeNovo()
{
    m_sessao->prompts().respostasBotao.enqueue(0);
    m_sessao->janela()->logar();
    QCOMPARE(m_sessao->janela()->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(m_sessao->relogar());
    ESPERAR_IGUAL(m_sessao->janela()->tabela()->model()->rowCount(), 12);
    conferirPedidos(QStringLiteral("novo login"));
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actGruposVeiculos"));
    QVERIFY(a);
    acionar(QStringLiteral("Grupos de Veículos depois do novo login"), a->objectName(), [a] { a->trigger(); });
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_demonstracao)
#include "tst_demonstracao.moc"
