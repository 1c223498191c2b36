// The demo as a whole: the real main window logged in to the development server's own scripted
// central (centralDemonstracao), every action that opens a window (the registry's rows and the
// Relatórios entries) and every entry of one vehicle's menu triggered in turn, each dialog
// answered through the prompt seam. Fails naming the entry when a request it sends finds no
// script on the central, when no window shows, when a window or dialog stays disabled or with an
// empty list, or when all it shows is a warning or an information box (unless that is listed as
// expected). ORVAN_TESTE_IDIOMA=es_AR runs it in Spanish.
#include "amostrasteste.h"
#include "centraldemonstracao.h"
#include "cargateste.h"
#include "centralteste.h"
#include "cliconf.h"
#include "comandos.h"
#include "dados.h"
#include "estruturas.h"
#include "frmcadacaoembarcada.h"
#include "frmcadeventobase.h"
#include "frmcadgrupocomando.h"
#include "frmcadtipomacrorb72.h"
#include "frmcadrota.h"
#include "frmconfig.h"
#include "frmlocalizarendereco.h"
#include "frmmain.h"
#include "frmlog.h"
#include "frmrelatorio.h"
#include "layoutspontosteste.h"
#include "layoutstecladoteste.h"
#include "sframeeventoitemacaozpt.h"
#include "frmrelatoriomotoristasembarcados.h"
#include "frmrelatorioacaoembarcadazpt.h"
#include "graphicslinhapontos.h"
#include "graphicspontolinhas.h"
#include "registrojanelas.h"
#include "servidorteste.h"
#include "sessaodemonstracao.h"
#include "sessaoteste.h"
#include "smapa.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimeZone>
#include <QToolBox>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

class tst_demonstracao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Right after the login: a record's editor opened at once.
    void salvarSoOCarregado();
    // Each function starts from the sample as it was: once a function has run, the next one gets a
    // new central and a new login (the rows of a function share theirs).
    void init()
    {
        m_falhas.clear();
        m_esgotado = false;
        const QByteArray funcao = QTest::currentTestFunction();
        if (funcao == m_funcao)
            return;
        const bool usada = !m_funcao.isEmpty();
        m_funcao = funcao;
        if (usada)
            iniciarSessao();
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
    void veiculosDosAlertas_data();
    void cadastrosGuardam_data();
    void cadastrosGuardam();
    void relatorioEmLatin1();
    void logsDoMenu();
    void enderecosPorBusca_data();
    void enderecosPorBusca();
    void veiculosDosAlertas();
    void regraAtiva();
    void statusDoEmbarque();
    void cadastrosExcluem_data();
    void cadastrosExcluem();
    void atualizacaoSemRegistro_data();
    void atualizacaoSemRegistro();
    void amostrasSalvasComoEstao_data();
    void amostrasSalvasComoEstao();
    void rotasSalvasComoEstao();
    void acaoZptReaberta();
    void manutencaoPontoComoEsta();
    void listasSeguemOsCadastros();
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
    // What a person sees go wrong from a point on: an error box, the unexpected-reply pop-up (shown
    // or still queued), and a line of the message panel that names an accepted command as
    // "Resposta de comando não definida" (every request the program sends has a name of its own).
    struct marco
    {
        int caixas;
        int inesperadas; // unexpected-reply pop-ups still queued
        int indefinidas; // the panel's lines of an accepted command without its name
    };
    int indefinidasNaDoca() const;
    marco marcar() const;
    QStringList errosDesde(const marco& m) const;
    int inesperadasNaFila() const;
    // The window of this class among the visible ones, once it is enabled (null if none shows).
    QWidget* janelaAberta(const char* classe);
    // Triggers the entry and waits until a window it shows (or a dialog it runs through the
    // prompt seam, answered "rejected" once looked at) passes 'confere', called again and again
    // after 'preparar'; false when none does within the bound.
    bool verEm(const char* acao, const std::function<void(QWidget*)>& preparar,
               const std::function<bool(QWidget*)>& confere);

    // A new sample central and a login to it, as a person finds them (no box, the monitoring table
    // filled, every request answered).
    void iniciarSessao();

    sessaoDemonstracao m_base;
    QByteArray m_funcao; // the function whose rows run on the session
    centralDemonstracao* m_demo = nullptr;
    sessaoTeste* m_sessao = nullptr;
    QString m_idioma;
    int m_vistos = 0;
    QStringList m_falhas;
    bool m_esgotado = false;
};

void tst_demonstracao::initTestCase()
{
    m_idioma = m_base.idioma();
    iniciarSessao();
}

void tst_demonstracao::iniciarSessao()
{
    if (m_sessao)
        fecharJanelas();
    m_sessao = nullptr;
    m_demo = nullptr;
    m_base.encerrar();
    m_vistos = 0;
    QVERIFY(m_base.preparar());
    m_sessao = m_base.sessao();
    m_demo = m_base.demo();
    QVERIFY(m_sessao->logar());
    // The login asks nothing: no box (a restart offer, an error).
    QVERIFY2(m_sessao->prompts().mensagens.isEmpty(), qPrintable(m_sessao->prompts().titulos().join(QLatin1Char(','))));
    ESPERAR_IGUAL(m_sessao->janela()->tabela()->model()->rowCount(), 15);
    m_sessao->prompts().dialogos.clear();
    conferirPedidos(QStringLiteral("login"));
}

void tst_demonstracao::cleanupTestCase()
{
    m_sessao = nullptr;
    m_demo = nullptr;
    m_base.encerrar();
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

// The main window's Relatórios menu (null when it has none).
QMenu* menuRelatorios(frmMain* janela)
{
    QMenu* menu = nullptr;
    const QString titulo = GravadorInterface::textoExibido(QCoreApplication::translate("frmMain", "&Relatórios"));
    for (QAction* a : janela->menuBar()->actions())
        if (a->menu() && GravadorInterface::textoExibido(a->menu()->title()) == titulo)
            menu = a->menu();
    return menu;
}

// Lists a window shows empty by design, "class/list" (as the failure names it) with the reason:
// {"frmX/lstwY", "why a person sees it empty"}. Every other list the demo fills.
const QHash<QString, QString>& listasVaziasEsperadas()
{
    static const QHash<QString, QString> k = [] {
        QHash<QString, QString> r;
        const QString grupo = QStringLiteral("the members and non-members of the chosen group: none is chosen when "
                                             "the register opens");
        for (const char* lista : {"frmCadGrupo/QListWidget#1", "frmCadGrupo/QListWidget#2",
                                  "frmCadGrupoAreasZPT/lstwAreaZptFora", "frmCadGrupoAreasZPT/lstwAreaZptDentro"})
            r.insert(QLatin1String(lista), grupo);
        r.insert(QStringLiteral("frmEmbarqueMultiplosMotoristas/tbwPlaca"),
                 QStringLiteral("the vehicles of the chosen client: the window opens with every client"));
        return r;
    }();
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

// A view by its name, or an unnamed one (built in code) by its class and its place among the
// window's views.
QString nomeDaVista(const QList<QAbstractItemView*>& vistas, int i)
{
    QAbstractItemView* v = vistas.at(i);
    return !v->objectName().isEmpty() ? v->objectName()
                                      : QStringLiteral("%1#%2").arg(QLatin1String(v->metaObject()->className())).arg(i);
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
        const QString nome =
            QStringLiteral("%1/%2").arg(QLatin1String(w->metaObject()->className()), nomeDaVista(vistas, i));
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
    QMenu* menu = menuRelatorios(m_sessao->janela());
    QVERIFY(menu);
    QVERIFY(!menu->actions().isEmpty());
    // The pages the central sends come to the viewer's factory.
    QStringList paginas;
    m_sessao->janela()->dispatcher()->setFabricaRelatorio([&paginas](const QByteArray& p, QWidget*, cliConf*) -> QWidget* {
        // Read as the viewer reads it: the first page, in the protocol's Latin-1.
        paginas << frmRelatorio::textoPagina(p, 0);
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

namespace {

// An entry a menu offers (the Cadastro menu holds the registers of the fleet's device lines only).
bool oferecida(const QAction* a)
{
    if (!a->isVisible() || !a->isEnabled())
        return false;
    for (QWidget* w : a->associatedWidgets())
        if (qobject_cast<QMenu*>(w))
            return true;
    return false;
}

} // namespace

// Every alert register offers the fleet's vehicles of its device line for its first alert: the
// sample holds vehicles of each line, so neither list may stay empty, also after Atualizar.
void tst_demonstracao::veiculosDosAlertas_data()
{
    QTest::addColumn<QString>("acao");
    for (const char* a : {"actAlertas", "actAlertasZpt", "actAlertasYrq", "actAlertasMotos", "actAlertasPlonvatra",
                          "actAlertasQuenzilLight", "actAlertasMoviraDadevorizeri"})
        QTest::newRow(a) << QString::fromLatin1(a);
}

void tst_demonstracao::veiculosDosAlertas()
{
    QFETCH(QString, acao);
    fecharJanelas();
    auto* a = m_sessao->janela()->findChild<QAction*>(acao);
    QVERIFY(a);
    if (!oferecida(a))
        QSKIP("the fleet of the sample has no vehicle of this line: the menu does not offer the register");
    a->trigger();
    frmCadEventoBase* janela = nullptr;
    ESPERAR_VERDADE([&] {
        for (QWidget* w : janelasVisiveis())
            if (auto* j = qobject_cast<frmCadEventoBase*>(w))
                janela = j;
        return janela != nullptr;
    }());
    ESPERAR_VERDADE(janela->isEnabled());
    ESPERAR_VERDADE(janela->lstEventos()->count() > 0);
    ESPERAR_VERDADE(janela->lstVeiculosFora()->count() + janela->lstVeiculosDentro()->count() > 0);
    // Atualizar sends the links of the alert shown; a register that waits for them in a box reads
    // its lists again, with the alert list in focus as under a person's hand.
    QApplication::setActiveWindow(janela);
    janela->lstEventos()->setFocus();
    QSignalSpy relida(janela->lstEventos()->model(), &QAbstractItemModel::modelReset);
    janela->btnAtualizar()->click();
    if (!janela->linha().codigosEspera.isEmpty())
        ESPERAR_VERDADE(relida.count() > 0 && janela->isEnabled());
    QCOMPARE(janela->lstEventos()->currentRow(), 0);
    QVERIFY(janela->lstVeiculosFora()->count() + janela->lstVeiculosDentro()->count() > 0);
    conferirPedidos(acao);
    fecharJanelas();
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

namespace {

// The driving-time rules the central keeps: each one's id, name and active flag.
struct regraGuardada
{
    quint32 id;
    QString nome;
    bool ativa;
};

QList<regraGuardada> regrasGuardadas(const centralDemonstracao& d)
{
    QList<regraGuardada> r;
    for (const QList<parametroTeste>& x : d.registros(420)) {
        regraGuardada g{0, QString(), false};
        for (const parametroTeste& p : x) {
            if (p.id == 0)
                g.id = quint32(p.numero());
            else if (p.id == 1)
                g.nome = p.latin1();
            else if (p.id == 11)
                g.ativa = p.numero() != 0;
        }
        r << g;
    }
    return r;
}

} // namespace

// Choosing the active driving-time rule in its register, as a person presses its row and answers
// "&Sim": the central keeps the same rules (ids and count) with the chosen one alone active, and
// the register opened again shows it as the active rule, each rule once. The law's rule, the
// sample's, is made active again the same way.
void tst_demonstracao::regraAtiva()
{
    fecharJanelas();
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actRegras"));
    QVERIFY(a);
    const marco antes = marcar();
    QList<quint32> ids;
    for (const regraGuardada& g : regrasGuardadas(*m_demo))
        ids << g.id;
    for (const char* nome : {"Urbano diurno", "Lei 13.103 - longa distância"}) {
        const QString escolhida = QString::fromUtf8(nome);
        a->trigger();
        QWidget* janela = janelaAberta("frmCadGrupoTDParametros");
        QVERIFY(janela);
        auto* tabela = janela->findChild<QTableWidget*>(QStringLiteral("twRegras"));
        auto* ativa = janela->findChild<QLineEdit*>(QStringLiteral("lndRegraAtiva"));
        QVERIFY(tabela && ativa);
        QTableWidgetItem* item = nullptr;
        ESPERAR_VERDADE((item = tabela->findItems(escolhida, Qt::MatchExactly).value(0)) != nullptr);
        tabela->setCurrentItem(item);
        m_sessao->prompts().respostas.enqueue(QMessageBox::Yes);
        emit tabela->itemPressed(item);
        // The central has taken one request per rule.
        QList<quint32> guardadas;
        QStringList ativas;
        esperar([&] {
            guardadas.clear();
            ativas.clear();
            for (const regraGuardada& g : regrasGuardadas(*m_demo)) {
                guardadas << g.id;
                if (g.ativa)
                    ativas << g.nome;
            }
            return guardadas == ids && ativas == QStringList{escolhida};
        });
        if (guardadas != ids)
            m_falhas << QStringLiteral("%1: a central guarda %2 regras (eram %3)").arg(escolhida).arg(guardadas.size()).arg(ids.size());
        if (ativas != QStringList{escolhida})
            m_falhas << QStringLiteral("%1: regras ativas na central: %2").arg(escolhida, ativas.join(QLatin1Char(',')));
        // Opened again, the register reads the rules.
        fecharJanelas();
        const int pedidos = m_sessao->principal().recebidos().size();
        a->trigger();
        janela = janelaAberta("frmCadGrupoTDParametros");
        QVERIFY(janela);
        ESPERAR_VERDADE([&] {
            for (int i = pedidos; i < m_sessao->principal().recebidos().size(); ++i)
                if (m_sessao->principal().recebidos().at(i).codigo == 420)
                    return true;
            return false;
        }());
        barreira();
        QStringList nomes;
        const bool certo = esperar([&] {
            nomes.clear();
            for (int i = 0; i < tabela->rowCount(); ++i)
                nomes << (tabela->item(i, 0) ? tabela->item(i, 0)->text() : QString());
            return ativa->text() == escolhida && nomes.size() == ids.size() && nomes.removeDuplicates() == 0;
        });
        if (!certo)
            m_falhas << QStringLiteral("%1: a janela mostra \"%2\" como regra ativa, e as regras %3")
                            .arg(escolhida, ativa->text(), nomes.join(QLatin1Char(',')));
        fecharJanelas();
    }
    conferirPedidos(QStringLiteral("Regras"));
    m_falhas << errosDesde(antes);
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

namespace {

// The day in the central's zone.
QString hojeNaCentral()
{
    return QDateTime::currentDateTime()
        .toTimeZone(QTimeZone(centralDemonstracao::fuso().toLatin1()))
        .toString(QStringLiteral("dd/MM/yyyy"));
}

// The texts of a list widget.
QStringList textosDaLista(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; l && i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

} // namespace

// The ZPT embedded actions, the RB72 macro layout, the point group and the drivers boarded on a
// vehicle, asked as its menu's entries ask: each viewer tells the state of the last boarding and its
// date as the central gives them. A boarding asked now is pending since today, with what it
// boarded: the layout's actions, the RB72 layout and its keys, the drivers with the keypad login
// the drivers register gives them; a point group taken off is none.
void tst_demonstracao::statusDoEmbarque()
{
    fecharJanelas();
    const marco antes = marcar();
    // The requests the entries send (the sample's vehicles in the monitoring table are not of the
    // lines whose menu offers them).
    tabelaMonitor* tabela = m_sessao->janela()->tabela();
    tcpClient* t = m_sessao->janela()->principal();
    const QList<cargaTeste::veiculo>& frota = m_sessao->frota().veiculos;
    auto* visor = m_sessao->janela()->janela<frmRelatorioAcaoEmbarcadaZpt>();
    QVERIFY(visor);
    auto* status = visor->findChild<QLabel*>(QStringLiteral("lblStatusEmbarqueAcoesZPT"));
    auto* acoes = visor->findChild<QListWidget*>(QStringLiteral("lstwAcoesEmbarcadas"));
    QVERIFY(status && acoes);
    // What the viewer shows for a vehicle once it shows this status and these actions.
    const auto verZpt = [&](quint32 veiculo, const QString& esperado, const QStringList& nomes) {
        visor->hide();
        status->clear();
        emit tabela->getLayoutAcaoEmbarcadaAtualKRX600(tabela, veiculo);
        if (!esperar([&] { return visor->isVisible() && status->text().contains(esperado) && textosDaLista(acoes) == nomes; }))
            m_falhas << QStringLiteral("ações ZPT embarcadas: \"%1\" [%2], esperado \"%3\" [%4]")
                            .arg(status->text(), textosDaLista(acoes).join(QLatin1Char(',')), esperado,
                                 nomes.join(QLatin1Char(',')));
        visor->hide();
    };
    const QString pendente = QCoreApplication::translate("apoioJanelas", "Pendente desde %1");
    // The sample's boarding.
    verZpt(frota.first().veioid,
           QCoreApplication::translate("apoioJanelas", "Executado em %1").arg(QStringLiteral("01/02/2026 08:00:00")),
           {QStringLiteral("Bloqueio noturno")});
    // A layout boarded now: its two actions, pending since today.
    const quint32 veiculo = frota.at(3).veioid;
    const QString hoje = hojeNaCentral();
    t->embarcarLayoutAcaoEmbarcadaKRX600(visor, veiculo, 6);
    verZpt(veiculo, pendente.arg(hoje), {QStringLiteral("Bloqueio noturno"), QStringLiteral("Aviso de porta")});
    // The RB72 macro layout: the sample's, executed; one boarded now, pending since today; each by its
    // name, with its keys by the names of the macros they open.
    GravadorInterface& ui = m_sessao->prompts();
    const auto verRb72 = [&](quint32 veiculo, const QString& esperado, const QString& nome) {
        QString estado, titulo;
        QStringList macros;
        bool aberto = false;
        ui.respostasDialogo.enqueue([&](QDialog* d) {
            aberto = true;
            if (auto* l = d->findChild<QLabel*>(QStringLiteral("lblStatusEmbarqueLayout")))
                estado = l->text();
            macros = textosDaLista(d->findChild<QListWidget*>(QStringLiteral("lstwMacros")));
            titulo = d->windowTitle();
            return int(QDialog::Rejected);
        });
        emit tabela->getLayoutAtualRb72(tabela, veiculo);
        esperar([&] { return aberto; });
        ui.respostasDialogo.clear();
        const QStringList teclas{QStringLiteral("Entrega"), QStringLiteral("Parada")};
        if (!aberto || !estado.contains(esperado) || !titulo.endsWith(QStringLiteral(" - ") + nome) || macros != teclas)
            m_falhas << QStringLiteral("layout RB72 embarcado: \"%1\" \"%2\" [%3], esperado \"%4\" \"%5\" [%6]")
                            .arg(titulo, estado, macros.join(QLatin1Char(',')), nome, esperado, teclas.join(QLatin1Char(',')));
    };
    verRb72(frota.first().veioid,
            QCoreApplication::translate("apoioJanelas", "Executado em %1").arg(QStringLiteral("01/02/2026 08:00:00")),
            QStringLiteral("Rota Sul"));
    t->embarcarLayoutRb72(m_sessao->janela(), veiculo, 6);
    verRb72(veiculo, pendente.arg(hoje), QStringLiteral("Coleta Norte"));
    // The point group (its pop-up): the sample's, by the name its register keeps; none once taken off.
    const auto verAtual = [&](const char* qual, const std::function<void()>& pedir, const QString& esperado) {
        const int desde = ui.mensagens.size();
        const QString titulo = QCoreApplication::translate("comandos", qual);
        QString visto;
        pedir();
        esperar([&] {
            for (int k = desde; k < ui.mensagens.size() && visto.isEmpty(); ++k)
                if (ui.mensagens.at(k).titulo == titulo)
                    visto = ui.mensagens.at(k).texto;
            return !visto.isEmpty();
        });
        if (!visto.contains(esperado))
            m_falhas << QStringLiteral("%1: \"%2\", esperado \"%3\"").arg(titulo, visto, esperado);
    };
    const auto grupo = [&](quint32 v) { return [&, v] { emit tabela->getGrupoAtual(tabela, v); }; };
    const auto acao = [&](quint32 v) { return [&, v] { emit tabela->getAcaoEmbarcadaAtual(tabela, v); }; };
    verAtual("Grupo Atual", grupo(frota.first().veioid), QStringLiteral("Clientes Zona Sul"));
    t->desembarcarGrupo(m_sessao->janela(), veiculo);
    verAtual("Grupo Atual", grupo(veiculo), QCoreApplication::translate("comandos", "Nenhum grupo de pontos embarcado."));
    // The general embedded action: the sample's, by its register's name; none once taken off.
    verAtual("Ação Embarcada Atual", acao(frota.first().veioid), QStringLiteral("Abertura de bau"));
    t->desembarcarAcaoEmbarcada(m_sessao->janela(), veiculo);
    verAtual("Ação Embarcada Atual", acao(veiculo), QStringLiteral("Nenhuma Ação Embarcada."));
    // Drivers boarded now: pending since today, each with the login of the drivers' list.
    t->associarMotoristasVeiculo(m_sessao->janela(), veiculo, {1});
    tabela->recuperaRelatorioMotoristasEmbarcados(veiculo);
    QStringList linha;
    QString estado;
    const bool motoristas = esperar([&] {
        for (QWidget* w : janelasVisiveis())
            if (auto* r = qobject_cast<frmRelatorioMotoristasEmbarcados*>(w)) {
                linha.clear();
                for (int c = 0; r->tblwMotoristas->rowCount() > 0 && c < r->tblwMotoristas->columnCount(); ++c)
                    linha << (r->tblwMotoristas->item(0, c) ? r->tblwMotoristas->item(0, c)->text() : QString());
                estado = r->lblStatusEmbarque->text();
            }
        return linha.contains(QStringLiteral("Ana Souza")) && linha.contains(QStringLiteral("101"))
               && estado.contains(QCoreApplication::translate("frmRelatorioMotoristasEmbarcados", "Pendente desde %1").arg(hoje));
    });
    if (!motoristas)
        m_falhas << QStringLiteral("motoristas embarcados: \"%1\" [%2]").arg(estado, linha.join(QLatin1Char(',')));
    conferirPedidos(QStringLiteral("Ação embarcada ZPT do veículo"));
    fecharJanelas();
    m_falhas << errosDesde(antes);
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

namespace {

// One save a register sends, and where its record shows after the register reads its list again.
struct gravacaoCadastro
{
    const char* nome;
    const char* acao;   // the entry that opens the register
    quint16 lista;      // the central's list the record goes to
    QString texto;      // what the register shows of the record
    std::function<void(tcpClient*, QObject*)> gravar;
    bool porId = false; // the register shows a text of its own: the record's id is looked for
    quint32 id = 0;     // the record's id, when the save names it
    QString vista = QString(); // the one view that shows it, when another view shows the record unsaved
    // Makes the window that opens show the record: fills a filter dialog and confirms it (its
    // register runs inside), or chooses what the view shows. Called again while the record is
    // looked for.
    std::function<void(QWidget*)> preparar = nullptr;
    QString fora = QString(); // a record the view shows for another choice only: not shown with it
    bool selecionado = false;  // the view shows a binding as a selected row: only those count
    quint32 pai = 0;    // the record whose children these are, chosen in its list before they show
    // A register no entry of the main window opens ('acao' null): how it shows the record
    // again; none, the monitoring table shows it.
    std::function<void(frmMain*)> abrir = nullptr;
    // Where the record shows otherwise than as a text or an id (a choice a window makes).
    std::function<bool(QWidget*)> confere = nullptr;
};

// The time-clock maintenance's filter: the first driver over the two weeks around the sample's
// day, confirmed.
void filtrarManutencao(QWidget* w)
{
    if (!w->inherits("frmFiltroAjusteTempoDirecao"))
        return;
    auto* motorista = w->findChild<QComboBox*>(QStringLiteral("cbMotorista"));
    auto* inicio = w->findChild<QDateTimeEdit*>(QStringLiteral("dtDataInicio"));
    auto* fim = w->findChild<QDateTimeEdit*>(QStringLiteral("dtDataFim"));
    auto* ok = w->findChild<QPushButton*>(QStringLiteral("btnOK"));
    if (!motorista || !inicio || !fim || !ok)
        return;
    motorista->setCurrentIndex(motorista->findData(QStringLiteral("1")));
    inicio->setDateTime(QDateTime(centralDemonstracao::dia().addDays(-7), QTime(0, 0)));
    fim->setDateTime(QDateTime(centralDemonstracao::dia().addDays(7), QTime(23, 59)));
    ok->click();
}

// The settings show the IP-restriction profiles to the administrator's login only: the session's
// login becomes it.
void administrar(QObject* janela)
{
    cliConf* c = qobject_cast<frmMain*>(janela)->getConf();
    c->setNomeAdministrador(c->getLogin());
}

// Saves an IP-restriction profile with one address, as the administrator.
std::function<void(tcpClient*, QObject*)> gravarPerfil(quint32 id, const QString& nome, const QString& endereco)
{
    return [id, nome, endereco](tcpClient* t, QObject* j) {
        administrar(j);
        t->insertUpdatePerfilRestracaoIP(j, id, nome, {endereco});
    };
}

// Chooses the second IP-restriction profile on its tab of the settings as a person chooses it:
// its addresses and logins are asked for, and its logins show. 'editar' then opens it for editing,
// which shows its addresses instead.
void escolherPerfil(QWidget* w, bool editar)
{
    auto* c = w->inherits("frmConfig") ? w->findChild<QComboBox*>(QStringLiteral("cbPerfil")) : nullptr;
    const int i = c ? c->findData(QStringLiteral("2")) : -1;
    auto* botao = w->findChild<QPushButton*>(QStringLiteral("pushButtonB"));
    auto* enderecos = w->findChild<QWidget*>(QStringLiteral("scrollArea"));
    if (i <= 0 || !botao || !enderecos)
        return;
    if (c->currentIndex() != i) {
        auto* aba = w->findChild<QWidget*>(QStringLiteral("tabRestringirIP"));
        for (QTabWidget* t : w->findChildren<QTabWidget*>())
            if (t->indexOf(aba) >= 0)
                t->setCurrentWidget(aba);
        c->setCurrentIndex(i);
        emit c->activated(i);
    } else if (editar && !enderecos->isVisible() && botao->isVisible()) {
        botao->click();
    }
}

// The main window the session logged in with.
frmMain* janelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<frmMain*>(w))
            return m;
    return nullptr;
}

// The row of an alert register that shows this alert with this condition, as the register
// renders it (the register lists the alert's author, its condition and its action).
bool alertaMostra(QWidget* w, quint32 id, const QString& condicao)
{
    auto* janela = qobject_cast<frmCadEventoBase*>(w);
    frmMain* m = janelaPrincipal();
    if (!janela || !m)
        return false;
    const QString texto = m->getConf()->montarTextoAlertaFuso(condicao, false, centralDemonstracao::fuso(), false);
    for (int i = 0; i < janela->lstEventos()->count(); ++i) {
        const QListWidgetItem* item = janela->lstEventos()->item(i);
        if (item->data(Qt::UserRole).toUInt() == id && item->text().contains(texto))
            return true;
    }
    return false;
}

// Chooses the entry of this data in a window's selector; 'reler' chooses it anew each time, so
// that the view is filtered again after its list came back.
void escolher(QWidget* w, const char* classe, const char* seletor, const QVariant& dado, bool reler)
{
    auto* c = w->inherits(classe) ? w->findChild<QComboBox*>(QLatin1String(seletor)) : nullptr;
    const int i = c ? c->findData(dado) : -1;
    if (i <= 0)
        return;
    if (reler)
        c->setCurrentIndex(0);
    c->setCurrentIndex(i);
}

QList<gravacaoCadastro> gravacoesCadastro()
{
    QList<gravacaoCadastro> r;
    // The alert registers of every line: a new alert, then an edited one.
    const struct
    {
        const char* acao;
        quint16 lista;
        void (tcpClient::*inserir)(QObject*, QString, QString);
        void (tcpClient::*atualizar)(QObject*, uint32_t, QString, QString);
        quint32 existente;
    } alertas[] = {{"actAlertas", 21, &tcpClient::inserirEvento, &tcpClient::atualizarEvento, 41},
                   {"actAlertasZpt", 151, &tcpClient::inserirEventoKRX600, &tcpClient::atualizarEventoKRX600, 42},
                   {"actAlertasYrq", 279, &tcpClient::inserirEventoYrq, &tcpClient::atualizarEventoYrq, 43},
                   {"actAlertasMotos", 285, &tcpClient::inserirEventoMotos, &tcpClient::atualizarEventoMotos, 44},
                   {"actAlertasPlonvatra", 328, &tcpClient::inserirEventoPlonvatra, &tcpClient::atualizarEventoPlonvatra, 45},
                   {"actAlertasQuenzilLight", 334, &tcpClient::inserirEventoQuenzilLight,
                    &tcpClient::atualizarEventoQuenzilLight, 46},
                   {"actAlertasMoviraDadevorizeri", 343, &tcpClient::inserirEventoMoviraDadevorizeri,
                    &tcpClient::atualizarEventoMoviraDadevorizeri, 47}};
    for (const auto& a : alertas) {
        const auto inserir = a.inserir;
        const auto atualizar = a.atualizar;
        const quint32 existente = a.existente;
        // The edited alert shows its new condition in its row of the register.
        gravacaoCadastro alertaEditado{"alerta editado", a.acao, a.lista, QStringLiteral("505 < 33"),
                                       [atualizar, existente](tcpClient* t, QObject* j) {
                                           (t->*atualizar)(j, existente, QStringLiteral("505 < 33"),
                                                           QStringLiteral("22 O 1"));
                                       }};
        alertaEditado.confere = [existente](QWidget* w) { return alertaMostra(w, existente, QStringLiteral("505 < 33")); };
        r << gravacaoCadastro{"novo alerta", a.acao, a.lista, QStringLiteral("505 < 77"),
                              [inserir](tcpClient* t, QObject* j) { (t->*inserir)(j, QStringLiteral("505 < 77"), QStringLiteral("22 O 1")); },
                              true}
          << alertaEditado;
    }
    r << gravacaoCadastro{"novo motorista", "actMotorista", 316, QStringLiteral("Mario Conceicao"),
                          [](tcpClient* t, QObject* j) {
                              t->inserirAtualizarMotorista(j, 0, QStringLiteral("Mario Conceicao"), 1,
                                                           QStringLiteral("2020-01-02"), 1, QStringLiteral("123"),
                                                           QStringLiteral("E"), QStringLiteral("2030-01-02"),
                                                           QStringLiteral("(11) 3333-0000"), QString(), 1, 5, 0, 77,
                                                           1234, 0, QByteArray(), 0, 1, 0);
                          }}
      << gravacaoCadastro{"motorista editado", "actMotorista", 316, QStringLiteral("Bruno Lima Junior"),
                          [](tcpClient* t, QObject* j) {
                              t->inserirAtualizarMotorista(j, 2, QStringLiteral("Bruno Lima Junior"), 1,
                                                           QStringLiteral("2020-01-02"), 1, QStringLiteral("123"),
                                                           QStringLiteral("E"), QStringLiteral("2030-01-02"),
                                                           QString(), QString(), 1, 5, 0, 78, 1234, 0, QByteArray(), 0,
                                                           1, 0);
                          }}
      << gravacaoCadastro{"novo grupo de motoristas", "actGrupoMotoristas", 207, QStringLiteral("Leste Turno C"),
                          [](tcpClient* t, QObject* j) {
                              t->salvarEditarGrupoMotorista(j, 1, 0, QStringLiteral("Leste Turno C"), QDateTime());
                          }}
      << gravacaoCadastro{"novo login", "actLogins", 62, QStringLiteral("Márcia Antunes"),
                          [](tcpClient* t, QObject* j) {
                              t->inserirLogin(j, QStringLiteral("marcia"), QStringLiteral("Márcia Antunes"),
                                              QStringLiteral("marcia@transportes.com"), QStringLiteral("senha"),
                                              0x1F0000E1ull, 0x8C3, 0);
                          }}
      << gravacaoCadastro{"login editado", "actLogins", 62, QStringLiteral("Carla Dias Moura"),
                          [](tcpClient* t, QObject* j) {
                              t->atualizarLogin(j, 7, QStringLiteral("Carla Dias Moura"),
                                                QStringLiteral("carla@transportes.com"), QStringLiteral("senha"),
                                                0x1F0000E1ull, 0x8C3, 0);
                          }}
      << gravacaoCadastro{"veículos do login", "actLogins", 68, QString(),
                          [](tcpClient* t, QObject* j) { t->associarLoginVeiculos(j, 5, {1000, 1001}); }, true, 1001,
                          QStringLiteral("lstwVeicPerm")}
      << gravacaoCadastro{"grupos de veículos do login", "actLogins", 402, QString(),
                          [](tcpClient* t, QObject* j) { t->associarGruposVeiculosLogin(j, 5, {70, 71}); }, true, 71,
                          QStringLiteral("lstGrpVeicPerm")}
      << gravacaoCadastro{"novo grupo de veículos", "actGruposVeiculos", 388, QStringLiteral("CARGA SECA"),
                          [](tcpClient* t, QObject* j) { t->inserirGrupoVeiculos(j, QStringLiteral("CARGA SECA"), 1); }}
      << gravacaoCadastro{"grupo de veículos editado", "actGruposVeiculos", 388, QStringLiteral("LATICÍNIOS"),
                          [](tcpClient* t, QObject* j) { t->atualizarGrupoVeiculos(j, QStringLiteral("LATICÍNIOS"), 70); }}
      << gravacaoCadastro{"nova tabela de feriados", "actCadastroFeriados", 347, QStringLiteral("Estaduais São Paulo"),
                          [](tcpClient* t, QObject* j) {
                              QList<stFeriado> feriados{{0, QStringLiteral("Revolução Constitucionalista"), QDate(2024, 7, 9)}};
                              t->insereAtualizaGrupoFeriado(j, 1, 0, QStringLiteral("Estaduais São Paulo"), &feriados);
                          }}
      << gravacaoCadastro{"nova justificativa", "actJustificativas", 425, QStringLiteral("Pneu furado"),
                          [](tcpClient* t, QObject* j) { t->atualizaJustificativas(j, 0, QStringLiteral("Pneu furado")); }}
      << gravacaoCadastro{"novo agendamento", "actAgendamentoMensal", 367, QStringLiteral("Quinzena de ferias"),
                          [](tcpClient* t, QObject* j) {
                              stRotinaAgendada rotina = amostrasTeste::rotina(0, "Quinzena de ferias", 0, 1, 15);
                              t->inserirAtualizaRotinaAgendada(j, 1, &rotina);
                          }}
      << gravacaoCadastro{"nova regra", "actRegras", 420, QStringLiteral("Noturno rodoviário"),
                          [](tcpClient* t, QObject* j) {
                              stTempoDirecaoRegra regra = amostrasTeste::regra(0, "Noturno rodoviário");
                              t->insereRegraTempoDirecao(j, 1, &regra);
                          }}
      << gravacaoCadastro{"nova ação embarcada", "actAcaoEmbarcada", 88, QStringLiteral("Trava do bau"),
                          [](tcpClient* t, QObject* j) {
                              t->insAcaoEmbarcada(j, 0, QStringLiteral("Trava do bau"), 30, QStringLiteral("5 E 1"),
                                                  QStringLiteral("516 O 1"), 255, QString(), QStringLiteral(" E 0"), 1,
                                                  QString(), QStringLiteral(" E 0"), 1, QString(), QStringLiteral(" E 0"));
                          }}
      << gravacaoCadastro{"novo grupo de comandos", "actGrupoComandos", 129, QStringLiteral("Parada segura"),
                          [](tcpClient* t, QObject* j) {
                              t->inserirGrupoComando(j, 0, QStringLiteral("Parada segura"), QStringLiteral("5 S 1"));
                          }}
      << gravacaoCadastro{"nova ação embarcada ZPT", "actAcaoEmbarcadaZpt", 168, QStringLiteral("Aviso de patio"),
                          [](tcpClient* t, QObject* j) {
                              t->insAcaoEmbarcadaKRX600(j, 0, QStringLiteral("Aviso de patio"), 30,
                                                        QStringLiteral("556 @ 1 0"), QStringLiteral("621 K 1 0"));
                          }}
      << gravacaoCadastro{"novo layout de ação embarcada ZPT", "actLayoutAcaoEmbarcadaZpt", 175,
                          QStringLiteral("Madrugada"),
                          [](tcpClient* t, QObject* j) {
                              t->insLayoutAcaoEmbarcadaKRX600(j, 0, QStringLiteral("Madrugada"), QStringLiteral("31"));
                          }}
      << gravacaoCadastro{"novo layout QLTR", "actLayoutMacroQltr", 99, QStringLiteral("Coleta noturna"),
                          [](tcpClient* t, QObject* j) { t->insLayoutMacro(j, 0, QStringLiteral("Coleta noturna"), QString()); }}
      << gravacaoCadastro{"novo layout AVL", "actLayoutAvl", 117, QStringLiteral("Coleta noturna"),
                          [](tcpClient* t, QObject* j) {
                              t->insLayoutAvl(j, 0, QStringLiteral("Coleta noturna"), {QStringLiteral("Início")});
                          }}
      << gravacaoCadastro{"novo layout RB64", "actLayoutTecladoRb64", 54, QStringLiteral("Coleta noturna"),
                          [](tcpClient* t, QObject* j) {
                              const QStringList vazias = QVector<QString>(15).toList();
                              t->atualizarLayoutTeclado(j, 0, QStringLiteral("Coleta noturna"), vazias, vazias,
                                                        vazias.mid(0, 5));
                          }}
      << gravacaoCadastro{"novo layout PRV8", "actLayoutMacroPrv8", 353, QStringLiteral("Coleta noturna"),
                          [](tcpClient* t, QObject* j) {
                              t->atualizarTecladoPRV8(j, 0, QStringLiteral("Coleta noturna"), QStringLiteral("1 1 Coleta"));
                          }}
      << gravacaoCadastro{"nova macro RB72", "actMacrosRb72", 363, QStringLiteral("Descarga noturna"),
                          [](tcpClient* t, QObject* j) {
                              // The request carries the macro the register put in the cache.
                              qobject_cast<frmMain*>(j)->getConf()->insMacroRb72(
                                  0, QStringLiteral("Descarga noturna"), QStringLiteral("Doca      "),
                                  QStringLiteral("Doca [NNNN]"), 0, 0, 0);
                              t->insMacroRb72(j, 0);
                          }}
      << gravacaoCadastro{"veículos do grupo de veículos", "actGruposVeiculos", 391, QString(),
                          [](tcpClient* t, QObject* j) { t->associarVeiculosGruposVeiculos(j, 70, {1000, 1001}); },
                          true, 1001, QStringLiteral("tab_lista_veiculos_grupo")};
    // Driver absences, time-clock adjustment macros, a driver's group, the driver groups of a rule,
    // IP-restriction profiles.
    r << gravacaoCadastro{"nova ausência", "actManutencaoPonto", 435, QStringLiteral("Licença"),
                          [](tcpClient* t, QObject* j) {
                              t->salvarEditarExcluirAusencia(j, 0, 1, 4, 1, centralDemonstracao::dia().addDays(3),
                                                             centralDemonstracao::dia().addDays(4));
                          },
                          false, 0, QStringLiteral("lstAusencia"), filtrarManutencao}
      << gravacaoCadastro{"ausência editada", "actManutencaoPonto", 435, QStringLiteral("Folga compensatória"),
                          [](tcpClient* t, QObject* j) {
                              t->salvarEditarExcluirAusencia(j, 1, 1, 3, 2, centralDemonstracao::dia().addDays(-6),
                                                             centralDemonstracao::dia().addDays(-2));
                          },
                          false, 0, QStringLiteral("lstAusencia"), filtrarManutencao}
      << gravacaoCadastro{"nova macro de ajuste", "actManutencaoPonto", 428, QStringLiteral("Fiscalizacao rodoviaria"),
                          [](tcpClient* t, QObject* j) {
                              t->insereMacroAjuste(j, QDateTime(centralDemonstracao::dia().addDays(-1), QTime(15, 30)), 1, 1000, 2, 3);
                          },
                          false, 0, QStringLiteral("lstMascros"), filtrarManutencao}
      << gravacaoCadastro{"macro de ajuste editada", "actManutencaoPonto", 428, QStringLiteral("Manutencao do veiculo"),
                          [](tcpClient* t, QObject* j) {
                              t->atualizaMacroAjuste(j, 1, 101, QDateTime(centralDemonstracao::dia().addDays(-1), QTime(7, 0)), 1, 1000,
                                                     1, 4);
                          },
                          false, 0, QStringLiteral("lstMascros"), filtrarManutencao}
      << gravacaoCadastro{"grupo do motorista", "actVinculoMotoristasGrupo", 440, QStringLiteral("Davi Rocha"),
                          [](tcpClient* t, QObject* j) { t->setGrupoMotorista(j, 4, 0, 6); }, false, 0,
                          QStringLiteral("listWidget_2"),
                          [](QWidget* w) {
                              escolher(w, "frmassociarmotoristasgrupos", "comboBox", QStringLiteral("6"), true);
                          }}
      << gravacaoCadastro{"grupo vinculado à regra", "actVinculoRegrasGrupos", 443, QStringLiteral("Sul Turno B"),
                          [](tcpClient* t, QObject* j) { t->insertGrupoRegra(j, 2, 6); }, false, 0,
                          QStringLiteral("tbwGruposRegra1"),
                          [](QWidget* w) { escolher(w, "frmRegrasXMotGrupo", "cbRegras", 2u, false); },
                          QStringLiteral("Norte Turno A")}
      << gravacaoCadastro{"novo perfil de restrição de IP", "actConfigurarSistema", 372, QStringLiteral("Filial Sorocaba"),
                          gravarPerfil(0, QStringLiteral("Filial Sorocaba"), QStringLiteral("200.160.9.1"))}
      << gravacaoCadastro{"endereços do perfil", "actConfigurarSistema", 373, QStringLiteral("177.12.40.10"),
                          gravarPerfil(2, QStringLiteral("Filial Campinas"), QStringLiteral("177.12.40.10")), false, 0,
                          QStringLiteral("ledtIp"), [](QWidget* w) { escolherPerfil(w, true); }}
      // Deletions: what stays shows, the deleted record does not.
      << gravacaoCadastro{"ausência excluída", "actManutencaoPonto", 435,
                          centralDemonstracao::dia().addDays(-6).toString(QStringLiteral("dd/MM/yyyy")),
                          [](tcpClient* t, QObject* j) {
                              t->salvarEditarExcluirAusencia(j, 2, 1, 2, 3, centralDemonstracao::dia(),
                                                             centralDemonstracao::dia());
                          },
                          false, 0, QStringLiteral("lstAusencia"), filtrarManutencao,
                          centralDemonstracao::dia().toString(QStringLiteral("dd/MM/yyyy"))}
      << gravacaoCadastro{"macro de ajuste excluída", "actManutencaoPonto", 428, QStringLiteral("Início de jornada"),
                          [](tcpClient* t, QObject* j) { t->excluirMacroAjuste(j, 1, 103, 0); }, false, 0,
                          QStringLiteral("lstMascros"), filtrarManutencao, QStringLiteral("Fim de jornada")}
      << gravacaoCadastro{"perfil excluído", "actConfigurarSistema", 372, QStringLiteral("Filial Campinas"),
                          [](tcpClient* t, QObject* j) {
                              administrar(j);
                              t->removePerfilRestricao(j, 1);
                          },
                          false, 0, QString(), nullptr, QStringLiteral("Matriz")}
      << gravacaoCadastro{"logins do perfil", "actConfigurarSistema", 371, QStringLiteral("carla"),
                          [](tcpClient* t, QObject* j) {
                              administrar(j);
                              t->setLoginsRestricao(j, 2, {7});
                          },
                          false, 0, QStringLiteral("tabelaLogins"), [](QWidget* w) { escolherPerfil(w, false); },
                          QStringLiteral("bruno"), true};
    // Point groups, ZPT area groups, the names of the fifteen groups of both and their layouts.
    r << gravacaoCadastro{"novo grupo de pontos", "actGrupoPontosEmbarcados", 46, QStringLiteral("Clientes Zona Leste"),
                          [](tcpClient* t, QObject* j) {
                              t->manipularGrupoPontoAlvo(j, 0, QStringLiteral("Clientes Zona Leste"), {501, 502}, 1);
                          }}
      << gravacaoCadastro{"grupo de pontos editado", "actGrupoPontosEmbarcados", 46,
                          QStringLiteral("Clientes Zona Oeste"),
                          [](tcpClient* t, QObject* j) {
                              t->associarGrupoPontos(j, 61, QStringLiteral("Clientes Zona Oeste"), {503});
                          }}
      << gravacaoCadastro{"novo grupo de áreas ZPT", "actGrupoAreasZpt", 193, QStringLiteral("Docas Norte"),
                          [](tcpClient* t, QObject* j) {
                              t->inserirGrupoAreasZpt(j, 0, QStringLiteral("Docas Norte"), {701, 703});
                          }}
      << gravacaoCadastro{"nomes dos grupos de pontos", "actConfigGrupoPontos", 182, QStringLiteral("Entregas Leste"),
                          [](tcpClient* t, QObject* j) {
                              QStringList nomes = layoutsPontosTeste::nomesExemplo();
                              nomes[5] = QStringLiteral("Entregas Leste");
                              t->insConfigGrupoPonto(j, nomes.join(QStringLiteral("@|@")));
                          }}
      << gravacaoCadastro{"nomes dos grupos de áreas ZPT", "actConfigGrupoAreasZpt", 226, QStringLiteral("Docas Sul"),
                          [](tcpClient* t, QObject* j) {
                              QStringList nomes = centralDemonstracao::nomesGruposAreasZpt();
                              nomes[5] = QStringLiteral("Docas Sul");
                              t->insConfigGrupoAreasZpt(j, nomes.join(QStringLiteral("@|@")));
                          }}
      << gravacaoCadastro{"novo layout de grupos de pontos", "actLayoutPontos", 184, QStringLiteral("Rota Leste"),
                          [](tcpClient* t, QObject* j) {
                              t->insLayoutGrupoPonto(j, 0, QStringLiteral("Rota Leste"), {501, 502}, {1, 6});
                          }}
      << gravacaoCadastro{"novo layout de grupos de áreas ZPT", "actLayoutAreasZpt", 228,
                          QStringLiteral("Docas e centro"),
                          [](tcpClient* t, QObject* j) {
                              t->insLayoutGrupoAreasZpt(j, 0, QStringLiteral("Docas e centro"), {701, 703}, {1, 3});
                          }}
      << gravacaoCadastro{"pontos do grupo de pontos", "actGrupoPontosEmbarcados", 47, QString(),
                          [](tcpClient* t, QObject* j) {
                              t->manipularGrupoPontoAlvo(j, 61, QStringLiteral("Clientes Zona Sul"), {501, 503}, 0);
                          },
                          true, 501, QStringLiteral("QListWidget#2"), nullptr, QString(), false, 61}
      << gravacaoCadastro{"áreas do grupo de áreas ZPT", "actGrupoAreasZpt", 195, QString(),
                          [](tcpClient* t, QObject* j) {
                              t->inserirGrupoAreasZpt(j, 81, QStringLiteral("Areas de risco"), {701, 702});
                          },
                          true, 701, QStringLiteral("lstwAreaZptDentro"), nullptr, QString(), false, 81}
      << gravacaoCadastro{"pontos do layout de grupos de pontos", "actLayoutPontos", 186, QString(),
                          [](tcpClient* t, QObject* j) {
                              t->insLayoutGrupoPonto(j, 31, QStringLiteral("Entregas Sul"), {501, 503}, {1, 4});
                          },
                          true, 503, QStringLiteral("lstwPontos1_04")}
      << gravacaoCadastro{"áreas do layout de grupos de áreas ZPT", "actLayoutAreasZpt", 229, QString(),
                          [](tcpClient* t, QObject* j) {
                              t->insLayoutGrupoAreasZpt(j, 41, QStringLiteral("Distribuicao Sul"), {701, 702},
                                                        {1, 3});
                          },
                          true, 702, QStringLiteral("lstwAreasZpt1_03")};
    // Routes, vehicle texts, boarded drivers, macro sequences, macro types, expiry times.
    {
        const auto rotas = [](frmMain* j) { j->findChild<sMapa*>()->actCadastroRota->trigger(); };
        // Points none of the sample's routes has.
        const QList<ponto> pontos{ponto(-46.655, -23.605), ponto(-46.585, -23.575)};
        // The register lists the route and, asked to show it on its map, draws its saved points there.
        const auto mostraPontos = [salvo = pontos.last()](const QString& nome) {
            return [salvo, nome](QWidget* w) {
                auto* cadastro = qobject_cast<frmCadRota*>(w);
                auto* mapa = cadastro ? qobject_cast<sMapa*>(cadastro->parentWidget()) : nullptr;
                const QList<QListWidgetItem*> itens =
                    mapa ? cadastro->lista()->findItems(nome, Qt::MatchContains) : QList<QListWidgetItem*>();
                if (itens.isEmpty())
                    return false;
                cadastro->lista()->setCurrentItem(itens.first());
                mapa->removerPontosRota();
                QMetaObject::invokeMethod(cadastro, "exibir");
                return testsupport::esperarAte([mapa, salvo] {
                    for (graphicsPontoLinhas* p = mapa->ultimoPontoRota; p;
                         p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr)
                        if (qAbs(p->latitude - salvo.latitude) < 1e-9 && qAbs(p->longitude - salvo.longitude) < 1e-9)
                            return true;
                    return false;
                });
            };
        };
        const struct
        {
            const char* nome;
            QString texto;
            std::function<void(tcpClient*, QObject*)> gravar;
        } rotasSalvas[] = {
            {"nova rota", QStringLiteral("Porto Seco"),
             [pontos](tcpClient* t, QObject* j) {
                 t->inserirRota2(j, QStringLiteral("Porto Seco"), 250, pontos, false);
             }},
            {"rota editada", QStringLiteral("Coleta Noturna"),
             [pontos](tcpClient* t, QObject* j) {
                 t->atualizarRota2(j, 4, QStringLiteral("Coleta Noturna"), 300, pontos);
             }},
            {"nova rota em array", QStringLiteral("Anel Viário"),
             [pontos](tcpClient* t, QObject* j) { t->inserirRota(j, QStringLiteral("Anel Viário"), 250, pontos); }},
            {"nova rota forçada em array", QStringLiteral("Marginal Tietê"),
             [pontos](tcpClient* t, QObject* j) {
                 t->inserirRota(j, QStringLiteral("Marginal Tietê"), 250, pontos, true);
             }},
            {"rota editada em array", QStringLiteral("Transferência Leste"),
             [pontos](tcpClient* t, QObject* j) {
                 t->atualizarRota(j, 6, QStringLiteral("Transferência Leste"), 500, pontos);
             }},
        };
        for (const auto& x : rotasSalvas) {
            gravacaoCadastro g{x.nome, nullptr, 26, x.texto, x.gravar};
            g.abrir = rotas;
            g.confere = mostraPontos(x.texto);
            r << g;
        }
    }
    {
        // The first vehicle the table shows (the vehicle menu's entries may have left it alone there).
        gravacaoCadastro nota{"nota 1 do veículo", nullptr, 5, QStringLiteral("Trocar pneu dianteiro"),
                              [](tcpClient* t, QObject* j) {
                                  const QModelIndex placa = qobject_cast<frmMain*>(j)->tabela()->model()->index(
                                      0, tabelaMonitor::COL_PLACA);
                                  t->inserirInformacao(j, placa.data(Qt::UserRole).toUInt(), 0,
                                                       QStringLiteral("Trocar pneu dianteiro"));
                              }};
        r << nota;
        // The vehicle's boarded drivers as its report shows them.
        const auto relatorio = [](frmMain* j) { j->tabela()->recuperaRelatorioMotoristasEmbarcados(1000); };
        gravacaoCadastro embarque{"motoristas embarcados", nullptr, 222, QStringLiteral("Carla Dias"),
                                  [](tcpClient* t, QObject* j) { t->associarMotoristasVeiculo(j, 1000, {1, 3}); }};
        embarque.abrir = relatorio;
        gravacaoCadastro desembarque{"motoristas desembarcados", nullptr, 222, QString(),
                                     [](tcpClient* t, QObject* j) {
                                         t->associarMotoristasVeiculo(j, 1000, {2});
                                         t->desassociarMotoristasVeiculo(j, 1000);
                                     }};
        desembarque.abrir = relatorio;
        desembarque.confere = [](QWidget* w) {
            auto* r = qobject_cast<frmRelatorioMotoristasEmbarcados*>(w);
            return r && r->tblwMotoristas->rowCount() == 0;
        };
        r << embarque << desembarque;
    }
    r << gravacaoCadastro{"nova sequência de macro", "actSequenciaMacroRb72", 261,
                          QStringLiteral("Entregas do Centro"), [](tcpClient* t, QObject* j) {
                              t->uploadSequenciaMacroRb72(
                                  j, {}, QByteArrayLiteral("{\"version\": 2, \"name\": \"Entregas do Centro\", "
                                                           "\"description\": \"Centro\"}"));
                          }};
    {
        // The type of the first macro, chosen again when the register reads the macros.
        gravacaoCadastro tipo{"tipo de tempo de direção da macro", "actConfiguracaoMacroRb72", 363, QString(),
                              [](tcpClient* t, QObject* j) { t->setTipoTempoDirecaoMacroRb72(j, 11, 2); }};
        tipo.confere = [](QWidget* w) {
            auto* c = w->findChild<QComboBox*>(QStringLiteral("comboBox"));
            return qobject_cast<frmCadTipoMacroRb72*>(w) && c && c->currentData().toInt() == 2;
        };
        // The expiry times the settings dialog shows.
        gravacaoCadastro expiracao{"tempos de expiração de comandos", "actConfigurarSistema", 125, QString(),
                                   [](tcpClient* t, QObject* j) { t->setConfTempoExp(j, 360, 720, 0); }};
        expiracao.confere = [](QWidget* w) {
            auto* gprs = w->findChild<QComboBox*>(QStringLiteral("cmbTempoExpGprs"));
            auto* satelital = w->findChild<QComboBox*>(QStringLiteral("cmbTempoExpSatelital"));
            return qobject_cast<frmConfig*>(w) && gprs && satelital
                   && gprs->currentIndex() == frmConfig::indiceExpiracao(360)
                   && satelital->currentIndex() == frmConfig::indiceExpiracao(720);
        };
        // The user's language and zone, kept as well, are read again at a login only: read at once, a
        // zone of the central's own makes the program offer a restart.
        r << tipo << expiracao;
    }
    return r;
}

// A row a filter of the view hides.
bool linhaOculta(QAbstractItemView* v, int linha, const QModelIndex& pai)
{
    if (auto* l = qobject_cast<QListView*>(v))
        return l->isRowHidden(linha);
    if (auto* t = qobject_cast<QTableView*>(v))
        return t->isRowHidden(linha);
    if (auto* t = qobject_cast<QTreeView*>(v))
        return t->isRowHidden(linha, pai);
    return false;
}

// Whether a window shows this text in one of its lists, tables, trees or choices, or, by id, an
// entry whose data is this id.
bool mostra(QWidget* janela, const QString& texto, quint32 id, const QString& vista, bool selecionada = false)
{
    const QList<QAbstractItemView*> vistas = janela->findChildren<QAbstractItemView*>();
    for (int k = 0; k < vistas.size(); ++k) {
        QAbstractItemView* v = vistas.at(k);
        QAbstractItemModel* m = v->model();
        if (!m || (!vista.isEmpty() && nomeDaVista(vistas, k) != vista))
            continue;
        QList<QModelIndex> pais{QModelIndex()};
        while (!pais.isEmpty()) {
            const QModelIndex pai = pais.takeFirst();
            for (int l = 0; l < m->rowCount(pai); ++l) {
                // A row a filter hides does not show; a binding shows as a selected row.
                if (linhaOculta(v, l, pai) || (selecionada && !v->selectionModel()->isRowSelected(l, pai)))
                    continue;
                for (int c = 0; c < m->columnCount(pai); ++c) {
                    const QModelIndex i = m->index(l, c, pai);
                    if (id ? i.data(Qt::UserRole).toUInt() == id : i.data().toString().contains(texto))
                        return true;
                    if (c == 0 && m->hasChildren(i))
                        pais << i;
                }
            }
        }
    }
    for (QComboBox* c : janela->findChildren<QComboBox*>())
        if (!id && vista.isEmpty() && c->findText(texto, Qt::MatchContains) >= 0)
            return true;
    // A field that holds the text: the one the view names (the rows of a list of fields), or any
    // when none is named (the names of the numbered groups, each in a field of its own).
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        if (!id && e->text() == texto && (vista.isEmpty() || (e->objectName() == vista && e->isVisible())))
            return true;
    return false;
}

// Chooses the entry of this id in the window's lists (once: a list that has it chosen is left).
void escolher(QWidget* janela, quint32 id)
{
    for (QListWidget* l : janela->findChildren<QListWidget*>())
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toUInt() == id) {
                if (l->currentRow() != i)
                    l->setCurrentRow(i);
                return;
            }
}

} // namespace

// A save of each register reaches the central, which answers it and keeps the record: the
// register opened again reads its list and shows the new or edited record.
void tst_demonstracao::cadastrosGuardam_data()
{
    QTest::addColumn<int>("indice");
    const QList<gravacaoCadastro> t = gravacoesCadastro();
    for (int i = 0; i < t.size(); ++i)
        QTest::addRow("%s: %s", t.at(i).acao ? t.at(i).acao : "-", t.at(i).nome) << i;
}

void tst_demonstracao::cadastrosGuardam()
{
    QFETCH(int, indice);
    const gravacaoCadastro g = gravacoesCadastro().at(indice);
    fecharJanelas();
    QAction* a = nullptr;
    if (g.acao) {
        a = m_sessao->janela()->findChild<QAction*>(QString::fromLatin1(g.acao));
        QVERIFY(a);
        if (!oferecida(a))
            QSKIP("the sample's fleet has no vehicle of this register: the menu does not offer it");
    }
    const marco antes = marcar();
    g.gravar(m_sessao->janela()->principal(), m_sessao->janela());
    conferirPedidos(QString::fromLatin1(g.nome));
    // The central kept the record: its id, for a register that shows a text of its own.
    quint32 id = g.id;
    for (const QList<parametroTeste>& r : id ? QList<QList<parametroTeste>>() : m_demo->registros(g.lista))
        for (const parametroTeste& p : r)
            if (p.id == 1 && p.latin1() == g.texto)
                id = quint32(r.first().numero());
    QVERIFY2(!g.porId || id, "the central did not keep the record");
    QWidget* janela = nullptr;
    auto procurar = [&](QWidget* w) {
        if (g.pai)
            escolher(w, g.pai);
        if (g.preparar)
            g.preparar(w);
        if (g.confere ? g.confere(w)
                      : mostra(w, g.texto, g.porId ? id : 0, g.vista, g.selecionado)
                            && (g.fora.isEmpty() || !mostra(w, g.fora, 0, g.vista, g.selecionado)))
            janela = w;
        return janela != nullptr;
    };
    // A register that runs as a dialog through the prompt seam (behind a filter, perhaps) is
    // looked at while it runs.
    GravadorInterface& ui = m_sessao->prompts();
    std::function<int(QDialog*)> resposta = [&](QDialog* d) {
        ui.respostasDialogo.enqueue(resposta);
        d->show();
        testsupport::esperarAte([&] { return janela || procurar(d); }, testsupport::prazoEspera());
        return int(QDialog::Rejected);
    };
    ui.respostasDialogo.clear();
    ui.respostasDialogo.enqueue(resposta);
    if (a)
        a->trigger();
    else if (g.abrir)
        g.abrir(m_sessao->janela());
    ESPERAR_VERDADE([&] {
        QSet<QWidget*> janelas = janelasVisiveis();
        if (!a && !g.abrir)
            janelas = {m_sessao->janela()};
        for (QWidget* w : janelas)
            if (!janela)
                procurar(w);
        return janela != nullptr;
    }());
    ui.respostasDialogo.clear();
    conferirPedidos(QString::fromLatin1(g.acao));
    m_falhas << errosDesde(antes);
    fecharJanelas();
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

tst_demonstracao::marco tst_demonstracao::marcar() const
{
    return {int(m_sessao->prompts().mensagens.size()), inesperadasNaFila(), indefinidasNaDoca()};
}

int tst_demonstracao::indefinidasNaDoca() const
{
    const auto* doca = m_sessao->janela()->findChild<QTextBrowser*>();
    return doca ? doca->toPlainText().count(QCoreApplication::translate("comandos", "Resposta de comando não definida")) : 0;
}

int tst_demonstracao::inesperadasNaFila() const
{
    const QString texto =
        QCoreApplication::translate("tcpClient", "Ocorreu uma resposta inesperada do servidor ao executar o comando: ");
    const QStringList& fila = m_sessao->janela()->popupsPendentes();
    return int(std::count_if(fila.begin(), fila.end(), [&texto](const QString& p) { return p.contains(texto); }));
}

QStringList tst_demonstracao::errosDesde(const marco& m) const
{
    const QString inesperada = QCoreApplication::translate("tcpClient", "Resposta inesperada do servidor");
    QStringList r;
    const GravadorInterface& ui = m_sessao->prompts();
    // The pop-ups queued before the mark show first: only those past them are new.
    int antigas = m.inesperadas;
    for (int i = m.caixas; i < ui.mensagens.size(); ++i) {
        const InterfaceUsuario::Mensagem& c = ui.mensagens.at(i);
        if (c.tipo == InterfaceUsuario::Tipo::Critico)
            r << QStringLiteral("caixa de erro \"%1\"").arg(c.texto);
        else if (c.titulo == inesperada && antigas-- <= 0)
            r << QStringLiteral("\"%1\": %2").arg(inesperada, c.texto);
    }
    if (inesperadasNaFila() > qMax(0, antigas))
        r << QStringLiteral("\"%1\" na fila").arg(inesperada);
    // (The panel is emptied at a logout: fewer lines than at the mark hide none that are new.)
    if (indefinidasNaDoca() > m.indefinidas)
        r << QStringLiteral("\"%1\" no painel de mensagens")
                 .arg(QCoreApplication::translate("comandos", "Resposta de comando não definida"));
    return r;
}

QWidget* tst_demonstracao::janelaAberta(const char* classe)
{
    QWidget* janela = nullptr;
    esperar([&] {
        for (QWidget* w : janelasVisiveis())
            if (w->inherits(classe) && w->isEnabled())
                janela = w;
        return janela != nullptr;
    });
    return janela;
}

namespace {

// A deletion a person makes in a register: the record chosen in its list, the delete button
// clicked and every question answered yes.
struct exclusaoCadastro
{
    const char* nome;
    const char* acao;   // the entry that opens the register
    const char* classe; // the register's class
    const char* botao;  // the delete button's name; null: the button of the alert registers' text
    quint16 lista;      // the central's list the record leaves
    quint32 id;         // the record (0: the newest of the list)
    QString texto;      // the text of its entry, when its entry holds no id
    QString fica;       // an entry of the list that stays
    QString vista;      // the list that shows the records
    // Requests made before, given the record's id (links the deletion must undo).
    std::function<void(tcpClient*, QObject*, quint32)> antes = nullptr;
    // What else the central must have let go with the record: each failure named.
    std::function<QStringList(const centralDemonstracao&, quint32)> filhos = nullptr;
    // A new record made after the deletion, that must start with nothing linked.
    bool novoDepois = false;
};

QList<quint32> idsDaLista(const centralDemonstracao& d, quint16 lista, int campo = 0)
{
    QList<quint32> r;
    for (const QList<parametroTeste>& x : d.registros(lista))
        for (const parametroTeste& p : x)
            if (p.id == campo)
                r << quint32(p.numero());
    return r;
}

// The records of a list whose field holds this value, as failures.
QStringList ligados(const centralDemonstracao& d, quint16 lista, int campo, quint32 valor)
{
    return idsDaLista(d, lista, campo).contains(valor)
               ? QStringList{QStringLiteral("a lista %1 ainda liga registros a %2").arg(lista).arg(valor)}
               : QStringList();
}

QList<exclusaoCadastro> exclusoesCadastro()
{
    QList<exclusaoCadastro> r;
    // An alert of a later line goes through the plain line's delete: its own alert leaves, with
    // its vehicles, and the plain line's alerts stay.
    exclusaoCadastro alerta{"alerta da linha YRQ", "actAlertasYrq", "frmCadEventoYrq", nullptr, 279, 43, QString(),
                            QString(), QString()};
    alerta.filhos = [](const centralDemonstracao& d, quint32 id) {
        QStringList f = ligados(d, 280, 0, id);
        if (!idsDaLista(d, 21).contains(41))
            f << QStringLiteral("o alerta 41 da lista 21 saiu junto");
        return f;
    };
    // A rule not active: its driver groups go to the default rule.
    exclusaoCadastro regra{"regra", "actRegras", "frmCadGrupoTDParametros", "btnExcluir", 420, 2,
                           QStringLiteral("Urbano diurno"), QStringLiteral("Padr"), QStringLiteral("twRegras")};
    regra.antes = [](tcpClient* t, QObject* j, quint32 id) { t->insertGrupoRegra(j, id, 6); };
    regra.filhos = [](const centralDemonstracao& d, quint32 id) { return ligados(d, 443, 2, id); };
    // A vehicle group (the central says first which logins see it): its vehicles leave with it.
    exclusaoCadastro grupo{"grupo de veículos", "actGruposVeiculos", "frmCadGrupoVeiculos", "btnExcluirGrupo", 388, 72,
                           QString(), QStringLiteral("GRÃOS"), QStringLiteral("tabListaGrupos")};
    grupo.filhos = [](const centralDemonstracao& d, quint32 id) { return ligados(d, 391, 3, id); };
    // The newest login, then a new one: it takes no id given before and starts with no vehicle
    // and no vehicle group.
    exclusaoCadastro login{"login mais novo", "actLogins", "frmCadLogin", "btnExcluir", 62, 0, QString(),
                           QStringLiteral("ana"), QStringLiteral("lstwLogins")};
    login.antes = [](tcpClient* t, QObject* j, quint32 id) {
        t->associarLoginVeiculos(j, id, {1000, 1001});
        t->associarGruposVeiculosLogin(j, id, {70, 71});
    };
    login.filhos = [](const centralDemonstracao& d, quint32 id) { return ligados(d, 68, 1, id) + ligados(d, 402, 2, id); };
    login.novoDepois = true;
    r << alerta << regra << grupo << login;
    return r;
}

// Chooses the entry of this id (or text) in the window's lists and tables; false if none shows it.
bool escolherEntrada(QWidget* janela, quint32 id, const QString& texto, const QString& vista, GravadorInterface& ui)
{
    for (QListWidget* l : janela->findChildren<QListWidget*>())
        for (int i = 0; i < l->count(); ++i)
            if ((vista.isEmpty() || l->objectName() == vista)
                && (texto.isEmpty() ? l->item(i)->data(Qt::UserRole).toUInt() == id : l->item(i)->text().contains(texto))) {
                l->setCurrentRow(i);
                return true;
            }
    for (QTableWidget* t : janela->findChildren<QTableWidget*>())
        for (int i = 0; i < t->rowCount(); ++i)
            for (int c = 0; c < t->columnCount(); ++c)
                if ((vista.isEmpty() || t->objectName() == vista) && !texto.isEmpty() && t->item(i, c)
                    && t->item(i, c)->text().contains(texto)) {
                    // Pressed as a person presses it: a question the press asks is answered no.
                    t->setCurrentCell(i, c);
                    ui.respostas.enqueue(QMessageBox::No);
                    emit t->itemPressed(t->item(i, c));
                    return true;
                }
    return false;
}

} // namespace

// A deletion made in a register's window reaches the central, which lets the record go with
// what hangs on it: the register opened again no longer shows it, and nothing of it passes on.
void tst_demonstracao::cadastrosExcluem_data()
{
    QTest::addColumn<int>("indice");
    const QList<exclusaoCadastro> t = exclusoesCadastro();
    for (int i = 0; i < t.size(); ++i)
        QTest::addRow("%s: %s", t.at(i).acao, t.at(i).nome) << i;
}

void tst_demonstracao::cadastrosExcluem()
{
    QFETCH(int, indice);
    const exclusaoCadastro x = exclusoesCadastro().at(indice);
    fecharJanelas();
    QAction* a = m_sessao->janela()->findChild<QAction*>(QString::fromLatin1(x.acao));
    QVERIFY(a);
    if (!oferecida(a))
        QSKIP("the sample's fleet has no vehicle of this register: the menu does not offer it");
    const marco antes = marcar();
    quint32 id = x.id;
    for (quint32 i : id ? QList<quint32>() : idsDaLista(*m_demo, x.lista))
        id = qMax(id, i);
    QVERIFY(idsDaLista(*m_demo, x.lista).contains(id));
    if (x.antes) {
        x.antes(m_sessao->janela()->principal(), m_sessao->janela(), id);
        barreira();
    }
    a->trigger();
    QWidget* janela = janelaAberta(x.classe);
    QVERIFY(janela);
    ESPERAR_VERDADE(escolherEntrada(janela, id, x.texto, x.vista, m_sessao->prompts()));
    QPushButton* botao = nullptr;
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (x.botao ? b->objectName() == QLatin1String(x.botao)
                    : b->text() == QCoreApplication::translate("frmCadEventoBase", "E&xcluir"))
            botao = b;
    QVERIFY(botao);
    // The chosen record's lists come first.
    barreira();
    ESPERAR_VERDADE(botao->isEnabled());
    const int enviados = m_sessao->principal().recebidos().size();
    botao->click();
    if (!esperar([&] { return !idsDaLista(*m_demo, x.lista).contains(id); })) {
        QStringList pedidos;
        for (int i = enviados; i < m_sessao->principal().recebidos().size(); ++i)
            pedidos << QStringLiteral("%1 %2").arg(QChar(m_sessao->principal().recebidos().at(i).tipo)).arg(m_sessao->principal().recebidos().at(i).codigo);
        m_falhas << QStringLiteral("%1: a central manteve o registro %2 (pedidos: %3)")
                        .arg(QLatin1String(x.nome))
                        .arg(id)
                        .arg(pedidos.join(QLatin1Char(',')));
    }
    conferirPedidos(QString::fromLatin1(x.nome));
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
    if (x.filhos)
        m_falhas << x.filhos(*m_demo, id);
    // Opened again, the register reads its list: what stays shows, the deleted record does not.
    fecharJanelas();
    const int pedidos = m_sessao->principal().recebidos().size();
    a->trigger();
    janela = janelaAberta(x.classe);
    QVERIFY(janela);
    ESPERAR_VERDADE([&] {
        for (int i = pedidos; i < m_sessao->principal().recebidos().size(); ++i)
            if (m_sessao->principal().recebidos().at(i).codigo == x.lista)
                return true;
        return false;
    }());
    barreira();
    if (!x.fica.isEmpty())
        ESPERAR_VERDADE(mostra(janela, x.fica, 0, x.vista));
    if (mostra(janela, x.texto, x.texto.isEmpty() ? id : 0, x.vista))
        m_falhas << QStringLiteral("%1: o registro excluído voltou").arg(QLatin1String(x.nome));
    if (x.novoDepois) {
        // A new login: a new id, and its lists of vehicles and vehicle groups empty once read.
        fecharJanelas();
        m_sessao->janela()->principal()->inserirLogin(m_sessao->janela(), QStringLiteral("ivo"), QStringLiteral("Ivo Reis"),
                                                       QStringLiteral("ivo@transportes.com"), QStringLiteral("senha"),
                                                       0x1F0000E1ull, 0x8C3, 0);
        quint32 novo = 0;
        ESPERAR_VERDADE([&] {
            for (const QList<parametroTeste>& r : m_demo->registros(x.lista))
                for (const parametroTeste& p : r)
                    if (p.id == 1 && p.latin1() == QLatin1String("ivo"))
                        novo = quint32(r.first().numero());
            return novo != 0;
        }());
        if (novo <= id)
            m_falhas << QStringLiteral("%1: o novo registro tomou o id %2 (o excluído era %3)").arg(QLatin1String(x.nome)).arg(novo).arg(id);
        a->trigger();
        janela = janelaAberta(x.classe);
        QVERIFY(janela);
        ESPERAR_VERDADE(escolherEntrada(janela, novo, QString(), x.vista, m_sessao->prompts()));
        auto* fora = janela->findChild<QListWidget*>(QStringLiteral("lstwVeicNaoPerm"));
        auto* dentro = janela->findChild<QListWidget*>(QStringLiteral("lstwVeicPerm"));
        auto* gruposFora = janela->findChild<QTreeWidget*>(QStringLiteral("lstGrpVeicNaoPerm"));
        auto* gruposDentro = janela->findChild<QTreeWidget*>(QStringLiteral("lstGrpVeicPerm"));
        QVERIFY(fora && dentro && gruposFora && gruposDentro);
        // Its lists read: every vehicle group the central keeps now, on one side or the other.
        const int grupos = m_demo->registros(388).size();
        QVERIFY(grupos > 0);
        ESPERAR_VERDADE(fora->count() + dentro->count() > 0
                        && gruposFora->topLevelItemCount() + gruposDentro->topLevelItemCount() == grupos);
        conferirPedidos(QString::fromLatin1(x.nome));
        if (dentro->count() || gruposDentro->topLevelItemCount())
            m_falhas << QStringLiteral("%1: o novo registro já tem %2 veículos e %3 grupos")
                            .arg(QLatin1String(x.nome))
                            .arg(dentro->count())
                            .arg(gruposDentro->topLevelItemCount());
    }
    m_falhas << errosDesde(antes);
    fecharJanelas();
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

namespace {

// An update of a record the central does not have: the list it names, the request's code, the request.
struct atualizacaoAusente
{
    const char* nome;
    quint16 lista;
    quint16 codigo;
    std::function<void(tcpClient*, QObject*)> gravar;
};

QList<atualizacaoAusente> atualizacoesSemRegistro()
{
    return {{"login", 62, 66,
             [](tcpClient* t, QObject* j) {
                 t->atualizarLogin(j, 99, QStringLiteral("Ninguem"), QStringLiteral("ninguem@transportes.com"),
                                   QStringLiteral("senha"), 0x1F0000E1ull, 0x8C3, 0);
             }},
            {"grupo de veículos", 388, 400,
             [](tcpClient* t, QObject* j) { t->atualizarGrupoVeiculos(j, QStringLiteral("NINGUEM"), 99); }}};
}

} // namespace

// An update of a record the central does not have is refused, and its list stays as it was.
void tst_demonstracao::atualizacaoSemRegistro_data()
{
    QTest::addColumn<int>("indice");
    const QList<atualizacaoAusente> t = atualizacoesSemRegistro();
    for (int i = 0; i < t.size(); ++i)
        QTest::addRow("%s", t.at(i).nome) << i;
}

void tst_demonstracao::atualizacaoSemRegistro()
{
    QFETCH(int, indice);
    const atualizacaoAusente x = atualizacoesSemRegistro().at(indice);
    fecharJanelas();
    const QList<QList<parametroTeste>> antes = m_demo->registros(x.lista);
    QSignalSpy recusas(m_sessao->janela()->dispatcher(), &comandos::comandoRecusado);
    x.gravar(m_sessao->janela()->principal(), m_sessao->janela());
    ESPERAR_VERDADE(!recusas.isEmpty());
    QCOMPARE(recusas.first().at(0).toUInt(), uint(x.codigo));
    QVERIFY(m_demo->registros(x.lista) == antes);
    conferirPedidos(QString::fromLatin1(x.nome));
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

// A long report comes in Latin-1 pages: the real viewer shows its accented heading and turns to
// its next page.
void tst_demonstracao::relatorioEmLatin1()
{
    fecharJanelas();
    QMenu* menu = menuRelatorios(m_sessao->janela());
    QVERIFY(menu);
    QAction* mensagens = nullptr;
    for (QAction* a : menu->actions())
        if (GravadorInterface::textoExibido(a->text()) == QStringLiteral("Mensagens"))
            mensagens = a;
    QVERIFY(mensagens);
    // The viewer the main window makes (an earlier test may have put its own factory there).
    m_sessao->janela()->dispatcher()->setFabricaRelatorio(
        [](const QByteArray& p, QWidget* pai, cliConf* c) -> QWidget* { return new frmRelatorio(p, pai, c); });
    m_sessao->prompts().respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Accepted); });
    emit menu->triggered(mensagens);
    frmRelatorio* relatorio = nullptr;
    ESPERAR_VERDADE([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<frmRelatorio*>(w))
                if (r->isVisible())
                    relatorio = r;
        return relatorio != nullptr;
    }());
    auto* texto = relatorio->findChild<QTextEdit*>();
    QVERIFY(texto);
    QVERIFY2(texto->toPlainText().contains(QStringLiteral("Início de jornada")), qPrintable(texto->toPlainText().left(200)));
    QVERIFY(texto->toPlainText().contains(QStringLiteral("Página 1 de 2")));
    QCOMPARE(relatorio->getTotalPaginas(), 2);
    auto* proxima = relatorio->findChild<QAction*>(QStringLiteral("actPgProx"));
    QVERIFY(proxima);
    proxima->trigger();
    QCOMPARE(relatorio->getPaginaAtual(), 1);
    QVERIFY(texto->toPlainText().contains(QStringLiteral("Página 2 de 2")));
    relatorio->close();
}

// Each entry of the Logs menu brings its own log: columns of its own, and as many rows as the
// quantity asked for.
void tst_demonstracao::logsDoMenu()
{
    fecharJanelas();
    QMenu* menu = nullptr;
    const QString titulo = QCoreApplication::translate("frmMain", "&Logs");
    for (QAction* a : m_sessao->janela()->menuBar()->actions())
        if (a->menu() && a->menu()->title() == titulo)
            menu = a->menu();
    QVERIFY(menu);
    QStringList paginas;
    m_sessao->janela()->dispatcher()->setFabricaRelatorio([&paginas](const QByteArray& p, QWidget*, cliConf*) -> QWidget* {
        paginas << frmRelatorio::textoPagina(p, 0);
        return nullptr;
    });
    const int quantidade = 4;
    QHash<QString, QString> colunasDe;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString entrada = GravadorInterface::textoExibido(a->text());
        a->trigger();
        frmLog* log = nullptr;
        ESPERAR_VERDADE([&] {
            for (QWidget* w : janelasVisiveis())
                if (auto* l = qobject_cast<frmLog*>(w))
                    log = l;
            return log != nullptr;
        }());
        auto* spin = log->findChild<QSpinBox*>(QStringLiteral("spbQuantidade"));
        auto* ok = log->findChild<QPushButton*>(QStringLiteral("btnOk"));
        QVERIFY(spin && ok);
        spin->setValue(quantidade);
        const int antes = paginas.size();
        ok->click();
        ESPERAR_VERDADE(paginas.size() > antes);
        const QString pagina = paginas.last();
        QStringList colunas;
        static const QRegularExpression th(QStringLiteral("<th>([^<]*)</th>"));
        for (auto i = th.globalMatch(pagina); i.hasNext();)
            colunas << i.next().captured(1);
        const int linhas = pagina.count(QStringLiteral("<tr>")) - 1;
        const QString chave = colunas.join(QLatin1Char('|'));
        if (colunas.isEmpty())
            m_falhas << entrada + QStringLiteral(": nenhuma coluna");
        else if (colunasDe.contains(chave))
            m_falhas << QStringLiteral("%1: as colunas de %2 (%3)").arg(entrada, colunasDe.value(chave), chave);
        colunasDe.insert(chave, entrada);
        if (linhas != quantidade)
            m_falhas << QStringLiteral("%1: %2 linhas para %3").arg(entrada).arg(linhas).arg(quantidade);
        fecharJanelas();
    }
    m_sessao->janela()->dispatcher()->setFabricaRelatorio(nullptr);
    conferirPedidos(QStringLiteral("Logs"));
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

// The map's address search shows the sample's places that hold what was typed, accents and case
// aside.
void tst_demonstracao::enderecosPorBusca_data()
{
    QTest::addColumn<QString>("uf");
    QTest::addColumn<QString>("cidade");
    QTest::addColumn<QString>("rua");
    QTest::addColumn<QStringList>("ruas");
    QTest::newRow("part of a street") << QStringLiteral("SP") << QStringLiteral("São Paulo") << QStringLiteral("paulista")
                                      << QStringList{QStringLiteral("Avenida Paulista")};
    QTest::newRow("every street of a city typed without accents")
        << QStringLiteral("rj") << QStringLiteral("niteroi") << QString() << QStringList{QStringLiteral("Rua da Conceição")};
    QTest::newRow("part of a city") << QStringLiteral("PR") << QStringLiteral("curi") << QStringLiteral("avenida")
                                    << QStringList{QStringLiteral("Avenida Sete de Setembro")};
    QTest::newRow("a street the city does not have")
        << QStringLiteral("SP") << QStringLiteral("Campinas") << QStringLiteral("Paulista") << QStringList();
}

void tst_demonstracao::enderecosPorBusca()
{
    QFETCH(QString, uf);
    QFETCH(QString, cidade);
    QFETCH(QString, rua);
    QFETCH(QStringList, ruas);
    fecharJanelas();
    sMapa* mapa = m_sessao->janela()->findChild<sMapa*>();
    QVERIFY(mapa);
    mapa->pesquisarEndereco();
    frmLocalizarEndereco* w = mapa->janLocalizarEndereco;
    QVERIFY(w && w->isVisible());
    w->tbwResultado->setRowCount(0);
    w->tbwResultado->setRowCount(1); // a row the answer replaces
    w->edtUf->setText(uf);
    w->edtCidade->setText(cidade);
    w->edtRua->setText(rua);
    const int pedidos = m_sessao->central().temporaria().recebidos().size();
    w->btnPesquisar->click();
    ESPERAR_VERDADE(m_sessao->central().temporaria().recebidos().size() > pedidos);
    // The answer has replaced the placeholder row (which has no cells) when every row has its
    // cells: a one-row answer has as many rows as the placeholder.
    const auto respondida = [w] {
        for (int l = 0; l < w->tbwResultado->rowCount(); ++l)
            if (!w->tbwResultado->item(l, 2))
                return false;
        return true;
    };
    ESPERAR_VERDADE(respondida());
    QCOMPARE(w->tbwResultado->rowCount(), ruas.size());
    QStringList achadas;
    for (int l = 0; l < w->tbwResultado->rowCount(); ++l)
        achadas << w->tbwResultado->item(l, 2)->text();
    QCOMPARE(achadas, ruas);
    fecharJanelas();
}

namespace {

// A register whose sample records are each opened and saved as they are.
struct amostraCadastro
{
    const char* acao;
    const char* classe;
    const char* lista;   // the view of its records
    quint16 gravacao;    // the request a save sends
    int primeira;        // the first record a person may save (the default rule is only consulted)
    // Makes record i current as a person does; true once the register shows it, ready to be saved.
    std::function<bool(QWidget*, int, GravadorInterface&)> abrir;
    const char* salvar;  // the save button: of the window, or of the editor 'editar' opens
    const char* editar = nullptr;
    // The box that tells the save was taken (its title, in the register's context), not counted.
    std::pair<const char*, const char*> tomada = {nullptr, nullptr};
    // The editor shows the record (what it loads once it runs has come); none, at once.
    std::function<bool(QDialog*)> editorPronto = nullptr;
    // The detail request whose answer the save, unchanged, sends back (centralDemonstracao::
    // detalheGuardado); 0: none compared.
    quint16 detalhe = 0;
};

// The rows of the ZPT embedded-action editor's two lists (modules first).
QList<sFrameEventoItemAcaoZpt*> linhasAcaoZpt(const QWidget* editor)
{
    return editor->findChildren<sFrameEventoItemAcaoZpt*>();
}

// A PRV8 layout's twenty texts as its register shows them.
QStringList textosPrv8(const QWidget* w)
{
    QStringList r;
    for (int t = 0; t < 5; ++t)
        for (int m = 1; m <= 4; ++m)
            if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("F%1_%2").arg(t).arg(m)))
                r << e->text();
    return r;
}

// Chooses row i of the window's list widget of this name.
bool escolherLinha(QWidget* w, const char* lista, int i)
{
    auto* l = w->findChild<QListWidget*>(QLatin1String(lista));
    if (!l || i >= l->count())
        return false;
    l->setCurrentRow(i);
    l->item(i)->setSelected(true);
    return true;
}

// Opens layout i of a point or ZPT area layout register for editing: true once a group's list
// holds what the layout places.
bool editarLayoutDeGrupos(QWidget* w, const char* lista, int i)
{
    auto* editar = w->findChild<QPushButton*>(QStringLiteral("btnEditar"));
    if (!editar || !escolherLinha(w, lista, i))
        return false;
    editar->click();
    return testsupport::esperarAte([w] {
        for (QToolBox* t : w->findChildren<QToolBox*>())
            for (QListWidget* l : t->findChildren<QListWidget*>())
                if (l->count() > 0)
                    return true;
        return false;
    });
}

QList<amostraCadastro> amostrasCadastros()
{
    return {
        {"actJustificativas", "FrmCadJustificativaTempoDirecao", "lstJornada", 426, 0,
         [](QWidget* w, int i, GravadorInterface&) { return escolherLinha(w, "lstJornada", i); }, "btnSalvar",
         "btnEditar"},
        {"actRegras", "frmCadGrupoTDParametros", "twRegras", 436, 1,
         [](QWidget* w, int i, GravadorInterface& ui) {
             auto* t = w->findChild<QTableWidget*>(QStringLiteral("twRegras"));
             auto* ativa = w->findChild<QLineEdit*>(QStringLiteral("lndRegraAtiva"));
             if (!t || !ativa || i >= t->rowCount() || !t->item(i, 0))
                 return false;
             // Pressed: a rule not active asks whether it becomes the active one ("&Não").
             t->setCurrentCell(i, 0);
             if (t->item(i, 0)->text() != ativa->text())
                 ui.respostas.enqueue(QMessageBox::No);
             emit t->itemPressed(t->item(i, 0));
             return true;
         },
         "btnSalvar", "btnEditar"},
        {"actLogins", "frmCadLogin", "lstwLogins", 66, 0,
         [](QWidget* w, int i, GravadorInterface&) { return escolherLinha(w, "lstwLogins", i); }, "btnSalvar",
         "btnEditar"},
        {"actCadastroFeriados", "frmCadGrupoFeriado", "twGrupos", 349, 0,
         [](QWidget* w, int i, GravadorInterface&) {
             auto* t = w->findChild<QTableWidget*>(QStringLiteral("twGrupos"));
             if (!t || i >= t->rowCount())
                 return false;
             t->setCurrentCell(i, 0);
             return true;
         },
         "btnSalvar", "btnEditar", {"frmCadGrupoFeriado", "OK"}},
        {"actMotorista", "frmCadMotorista", "lstwMotoristas", 314, 0,
         [](QWidget* w, int i, GravadorInterface&) { return escolherLinha(w, "lstwMotoristas", i); }, "btnSalvar",
         "btnEditar"},
        {"actGrupoMotoristas", "frmCadGrpMotorista", "lstwGrupos", 437, 0,
         [](QWidget* w, int i, GravadorInterface&) { return escolherLinha(w, "lstwGrupos", i); }, "btnSalvar",
         "btnEditar"},
        {"actAgendamentoMensal", "frmRotinasAgendadas", "twRotinas", 366, 0,
         [](QWidget* w, int i, GravadorInterface&) {
             auto* t = w->findChild<QTableWidget*>(QStringLiteral("twRotinas"));
             if (!t || i >= t->rowCount())
                 return false;
             t->setCurrentCell(i, 0);
             return true;
         },
         "btnSave", "btnEditar", {"frmRotinasAgendadas", "OK"}},
        // The name asked again, answered with the one it has.
        {"actGruposVeiculos", "frmCadGrupoVeiculos", "tabListaGrupos", 400, 0,
         [](QWidget* w, int i, GravadorInterface& ui) {
             auto* l = w->findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
             auto* editar = w->findChild<QPushButton*>(QStringLiteral("btnEditarGrupo"));
             if (!l || !editar || !escolherLinha(w, "tabListaGrupos", i))
                 return false;
             // The group's vehicles load first (the buttons wait for them).
             if (!testsupport::esperarAte([l, editar, i] {
                     if (l->currentRow() != i && i < l->count())
                         l->setCurrentRow(i);
                     return l->currentRow() == i && editar->isEnabled();
                 }))
                 return false;
             ui.respostasTexto.enqueue(l->item(i)->text());
             return true;
         },
         "btnEditarGrupo"},
        {"actGrupoComandos", "frmCadGrupoComando", "lstwGrupoComando", 127, 0,
         [](QWidget* w, int i, GravadorInterface&) {
             auto* j = qobject_cast<frmCadGrupoComando*>(w);
             if (!j || !escolherLinha(w, "lstwGrupoComando", i))
                 return false;
             const QString nome = j->lista()->item(i)->text();
             // The list read again after the last save may come meanwhile: the record is chosen again.
             return testsupport::esperarAte([j, nome, i] {
                 if (j->lista()->currentRow() != i && i < j->lista()->count())
                     j->lista()->setCurrentRow(i);
                 return j->nome()->text() == nome && !j->linhas().isEmpty();
             });
         },
         "btnSalvar"},
        // Edited, each asks whether it is changed ("&Sim"); the editor loads the action once the
        // point-group names came, and then holds at least one row in each list.
        {"actAcaoEmbarcadaZpt", "frmCadAcaoEmbarcadaKRX600", "lstwAcoes", 166, 0,
         [](QWidget* w, int i, GravadorInterface& ui) {
             if (!escolherLinha(w, "lstwAcoes", i))
                 return false;
             ui.respostas.enqueue(QMessageBox::Yes);
             return true;
         },
         "btnSalvar", "btnEditar", {nullptr, nullptr},
         [](QDialog* d) { return linhasAcaoZpt(d).size() >= 2; }, 169},
        // Its texts come once it is chosen; the save asks whether to save ("&Sim").
        {"actLayoutMacroPrv8", "frmCadTecladoPRV8", "ListaLayouts", 352, 0,
         [](QWidget* w, int i, GravadorInterface& ui) {
             if (!escolherLinha(w, "ListaLayouts", i))
                 return false;
             ui.respostas.enqueue(QMessageBox::Yes);
             return testsupport::esperarAte([w] { return !textosPrv8(w).join(QString()).isEmpty(); });
         },
         "Salvar", nullptr, {nullptr, nullptr}, nullptr, 354},
        // Its actions come once it is chosen; the save asks whether to change it ("&Sim").
        {"actLayoutAcaoEmbarcadaZpt", "frmCadLayoutAcaoEmbarcadaKRX600", "lstwLayouts", 173, 0,
         [](QWidget* w, int i, GravadorInterface& ui) {
             auto* acoes = w->findChild<QListWidget*>(QStringLiteral("lstwAcoesEmbarcadas"));
             if (!acoes || !escolherLinha(w, "lstwLayouts", i))
                 return false;
             ui.respostas.enqueue(QMessageBox::Yes);
             return testsupport::esperarAte([acoes] { return acoes->count() > 0; });
         },
         "btnSalvar"},
        // Its keys come once it is chosen (its roots listed).
        {"actLayoutMacroRb72", "frmCadLayoutMacroRb72", "lstwLayoutMacroRb72", 136, 0,
         [](QWidget* w, int i, GravadorInterface&) {
             auto* raizes = w->findChild<QListWidget*>(QStringLiteral("lstwRaizes"));
             auto* layouts = w->findChild<QListWidget*>(QStringLiteral("lstwLayoutMacroRb72"));
             if (!raizes || !layouts)
                 return false;
             // Another one chosen: its detail comes.
             if (layouts->currentRow() != i)
                 raizes->clear();
             if (!escolherLinha(w, "lstwLayoutMacroRb72", i))
                 return false;
             return testsupport::esperarAte([raizes] { return raizes->count() > 0; });
         },
         "btnSalvar", nullptr, {nullptr, nullptr}, nullptr, 139},
        // Edited: its points or areas come into the lists of their groups.
        {"actLayoutPontos", "frmLayoutPonto", "lstwLayouts", 185, 0,
         [](QWidget* w, int i, GravadorInterface&) { return editarLayoutDeGrupos(w, "lstwLayouts", i); }, "btnSalvar"},
        {"actLayoutAreasZpt", "frmLayoutAreasZpt", "lstwLayoutsAreasZpt", 231, 0,
         [](QWidget* w, int i, GravadorInterface&) { return editarLayoutDeGrupos(w, "lstwLayoutsAreasZpt", i); },
         "btnSalvar"},
        // Edited in its pop-up.
        {"actFrasesPersonalizadas", "frmCadFrase", "lstTitFrases", 447, 0,
         [](QWidget* w, int i, GravadorInterface&) { return escolherLinha(w, "lstTitFrases", i); }, "btnSalvar",
         "btnEditar"},
        {"actAcaoEmbarcada", "frmCadAcaoEmbarcada", "lstwAcaoEmbarcada", 86, 0,
         [](QWidget* w, int i, GravadorInterface&) {
             auto* j = qobject_cast<frmCadAcaoEmbarcada*>(w);
             if (!j || !escolherLinha(w, "lstwAcaoEmbarcada", i))
                 return false;
             // "login: name"
             const QString nome = j->lista()->item(i)->text().section(QStringLiteral(": "), 1);
             return testsupport::esperarAte([j, nome, i] {
                 if (j->lista()->currentRow() != i && i < j->lista()->count())
                     j->lista()->setCurrentRow(i);
                 return j->nome()->text() == nome;
             });
         },
         "btnSalvar"},
    };
}

int contarPedidos(servidorTeste& s, quint16 codigo)
{
    const auto& r = s.recebidos();
    return int(std::count_if(r.begin(), r.end(), [codigo](const quadroTeste& q) { return q.tipo == 'C' && q.codigo == codigo; }));
}

// The top-level texts of a tree.
QStringList textosDaArvore(const QTreeWidget* t)
{
    QStringList r;
    for (int i = 0; t && i < t->topLevelItemCount(); ++i)
        r << t->topLevelItem(i)->text(0);
    return r;
}

} // namespace

// Each sample record, opened in its register and saved as it is, is taken: no box, and the save
// goes to the central.
void tst_demonstracao::amostrasSalvasComoEstao_data()
{
    QTest::addColumn<int>("indice");
    const QList<amostraCadastro> t = amostrasCadastros();
    for (int i = 0; i < t.size(); ++i)
        QTest::addRow("%s", t.at(i).acao) << i;
}

void tst_demonstracao::amostrasSalvasComoEstao()
{
    QFETCH(int, indice);
    const amostraCadastro x = amostrasCadastros().at(indice);
    fecharJanelas();
    QAction* a = m_sessao->janela()->findChild<QAction*>(QString::fromLatin1(x.acao));
    QVERIFY(a);
    if (!oferecida(a))
        QSKIP("the sample's fleet has no vehicle of this register: the menu does not offer it");
    // A box an earlier check left queued shows first.
    barreira();
    QCoreApplication::processEvents();
    const marco antes = marcar();
    a->trigger();
    QWidget* janela = janelaAberta(x.classe);
    QVERIFY(janela);
    auto* vista = janela->findChild<QAbstractItemView*>(QLatin1String(x.lista));
    QVERIFY(vista);
    ESPERAR_VERDADE(vista->model()->rowCount() > x.primeira);
    barreira();
    GravadorInterface& ui = m_sessao->prompts();
    servidorTeste& central = m_sessao->principal();
    const int registros = vista->model()->rowCount();
    for (int i = x.primeira; i < registros; ++i) {
        esperar([&] { return janela->isEnabled() && vista->model()->rowCount() == registros; });
        const QString texto = vista->model()->index(i, 0).data().toString();
        if (!x.abrir(janela, i, ui)) {
            m_falhas << QStringLiteral("%1 \"%2\": não abriu").arg(QLatin1String(x.acao), texto);
            continue;
        }
        const int caixas = ui.mensagens.size();
        const int enviados = contarPedidos(central, x.gravacao);
        const QList<parametroTeste> guardado =
            m_demo->detalheGuardado(x.detalhe, vista->model()->index(i, 0).data(Qt::UserRole).toUInt());
        auto* botao = janela->findChild<QPushButton*>(QLatin1String(x.editar ? x.editar : x.salvar));
        QVERIFY(botao);
        bool editou = false;
        if (x.editar)
            ui.respostasDialogo.enqueue([&](QDialog* d) {
                editou = true;
                if (x.editorPronto && !esperar([&] { return x.editorPronto(d); }))
                    m_falhas << QStringLiteral("%1 \"%2\": o editor não carregou").arg(QLatin1String(x.acao), texto);
                if (auto* b = d->findChild<QPushButton*>(QLatin1String(x.salvar)))
                    b->click();
                return d->result();
            });
        botao->click();
        // An editor may open once the record's details came.
        if (x.editar)
            esperar([&] { return editou; });
        ui.respostasDialogo.clear();
        if (x.editar && !editou)
            m_falhas << QStringLiteral("%1 \"%2\": nenhum editor").arg(QLatin1String(x.acao), texto);
        if (!esperar([&] { return contarPedidos(central, x.gravacao) > enviados; }))
            m_falhas << QStringLiteral("%1 \"%2\": nada enviado").arg(QLatin1String(x.acao), texto);
        // Saved unchanged, the record goes back as the central keeps it.
        const auto legivel = [](const QByteArray& v) {
            return std::any_of(v.begin(), v.end(), [](char c) { return uchar(c) < 0x20 && c != '\r' && c != '\n'; })
                       ? QString::fromLatin1("0x" + v.toHex())
                       : QString::fromLatin1(v);
        };
        for (int k = central.recebidos().size() - 1;
             !guardado.isEmpty() && contarPedidos(central, x.gravacao) > enviados && k >= 0; --k) {
            const quadroTeste& q = central.recebidos().at(k);
            if (q.tipo != 'C' || q.codigo != x.gravacao)
                continue;
            for (const parametroTeste& p : guardado)
                if (!q.parametro(p.id) || q.parametro(p.id)->valor != p.valor)
                    m_falhas << QStringLiteral("%1 \"%2\": enviou \"%3\" no valor %4, a central guarda \"%5\"")
                                    .arg(QLatin1String(x.acao), texto,
                                         q.parametro(p.id) ? legivel(q.parametro(p.id)->valor) : QString())
                                    .arg(p.id)
                                    .arg(legivel(p.valor));
            break;
        }
        barreira();
        QCoreApplication::processEvents();
        // The question a save asks is its own step; any other box tells what went wrong.
        for (int k = caixas; k < ui.mensagens.size(); ++k)
            if (ui.mensagens.at(k).tipo != InterfaceUsuario::Tipo::Pergunta
                && (!x.tomada.first || ui.mensagens.at(k).titulo != QCoreApplication::translate(x.tomada.first, x.tomada.second)))
                m_falhas << QStringLiteral("%1 \"%2\": caixa \"%3\"").arg(QLatin1String(x.acao), texto, ui.mensagens.at(k).texto);
    }
    conferirPedidos(QString::fromLatin1(x.acao));
    m_falhas << errosDesde(antes);
    fecharJanelas();
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

// Each sample route, opened for editing from the route register of the map and saved there as it
// is (the name and radius the save asks, as they came), is taken: no box, and the update sends
// back what the central keeps (name, radius, and the points in their order with their radius).
void tst_demonstracao::rotasSalvasComoEstao()
{
    fecharJanelas();
    barreira();
    QCoreApplication::processEvents();
    const marco antes = marcar();
    sMapa* mapa = m_sessao->janela()->findChild<sMapa*>();
    QVERIFY(mapa && mapa->janCadRota);
    frmCadRota* cadastro = mapa->janCadRota;
    GravadorInterface& ui = m_sessao->prompts();
    servidorTeste& central = m_sessao->principal();
    const int rotas = m_demo->registros(26).size();
    QVERIFY(rotas > 0);
    // The register is opened again for each route (editing hides it).
    const auto abrir = [&] {
        mapa->actCadastroRota->trigger();
        return esperar([&] { return cadastro->isVisible() && cadastro->isEnabled() && cadastro->lista()->count() == rotas; });
    };
    const auto pontosNoMapa = [mapa] {
        int n = 0;
        for (graphicsPontoLinhas* p = mapa->ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr)
            ++n;
        return n;
    };
    // A route point as the update carries it.
    constexpr int kRegistroPonto = 512 + 4 + 8 + 8;
    for (int i = 0; i < rotas; ++i) {
        if (!abrir()) {
            m_falhas << QStringLiteral("rotas: o cadastro não mostrou as %1 rotas").arg(rotas);
            break;
        }
        QListWidgetItem* item = cadastro->lista()->item(i);
        const QString texto = item->text();
        const quint32 id = item->data(Qt::UserRole).toUInt();
        const QList<parametroTeste> guardado = m_demo->detalheGuardado(27, id);
        QVERIFY2(guardado.size() == 5, qPrintable(texto));
        const int pontos = guardado.last().valor.size() / kRegistroPonto;
        cadastro->lista()->setCurrentItem(item);
        QMetaObject::invokeMethod(cadastro, "editar");
        if (!esperar([&] { return mapa->rotoidEdicao == id && pontosNoMapa() == pontos; })) {
            m_falhas << QStringLiteral("rota \"%1\": o mapa mostra %2 pontos, a central guarda %3").arg(texto).arg(pontosNoMapa()).arg(pontos);
            continue;
        }
        const int caixas = ui.mensagens.size();
        const int enviados = contarPedidos(central, 267);
        bool nomeada = false;
        ui.respostasDialogo.enqueue([&](QDialog*) {
            nomeada = true;
            return int(QDialog::Accepted);
        });
        mapa->actSalvar->trigger();
        ui.respostasDialogo.clear();
        if (!nomeada)
            m_falhas << QStringLiteral("rota \"%1\": o nome não foi pedido").arg(texto);
        if (!esperar([&] { return contarPedidos(central, 267) > enviados; })) {
            m_falhas << QStringLiteral("rota \"%1\": nada enviado").arg(texto);
            continue;
        }
        const quadroTeste* q = nullptr;
        for (int k = central.recebidos().size() - 1; k >= 0 && !q; --k)
            if (central.recebidos().at(k).tipo == 'C' && central.recebidos().at(k).codigo == 267)
                q = &central.recebidos().at(k);
        // The points as "name radius longitude latitude", one after another.
        const auto legivel = [](const QByteArray& v, bool pontos) {
            if (!pontos)
                return QString::fromLatin1(v.toHex());
            QStringList r;
            for (int k = 0; k + kRegistroPonto <= v.size(); k += kRegistroPonto) {
                QByteArray nome = v.mid(k, 512);
                nome.truncate(nome.indexOf('\0') < 0 ? nome.size() : nome.indexOf('\0'));
                double lon = 0, lat = 0;
                quint32 raio = 0;
                std::memcpy(&raio, v.constData() + k + 512, 4);
                std::memcpy(&lon, v.constData() + k + 516, 8);
                std::memcpy(&lat, v.constData() + k + 524, 8);
                r << QStringLiteral("\"%1\" %2 %3 %4").arg(QString::fromLatin1(nome)).arg(raio).arg(lon, 0, 'g', 17).arg(lat, 0, 'g', 17);
            }
            return r.join(QStringLiteral("; "));
        };
        for (const parametroTeste& p : guardado) {
            const QByteArray enviado = p.id == 255 ? q->payload : q->parametro(p.id) ? q->parametro(p.id)->valor : QByteArray();
            if (enviado != p.valor)
                m_falhas << QStringLiteral("rota \"%1\": enviou [%2] no valor %3, a central guarda [%4]")
                                .arg(texto, legivel(enviado, p.id == 255))
                                .arg(p.id)
                                .arg(legivel(p.valor, p.id == 255));
        }
        barreira();
        QCoreApplication::processEvents();
        for (int k = caixas; k < ui.mensagens.size(); ++k)
            m_falhas << QStringLiteral("rota \"%1\": caixa \"%2\"").arg(texto, ui.mensagens.at(k).texto);
    }
    mapa->finalizarDesenho();
    mapa->removerPontosRota();
    conferirPedidos(QStringLiteral("Cadastro de Rotas"));
    m_falhas << errosDesde(antes);
    fecharJanelas();
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

// A sample record saved as soon as its editor shows, before what it loads has come (a person quick
// with the mouse, a central slow to answer): the save waits for it. The ZPT embedded-action editor
// pressed "Salvar" at once, then again once its rows came; the PRV8 layout chosen and saved in the
// same moment. Each is taken unchanged, with no box but its question.
void tst_demonstracao::salvarSoOCarregado()
{
    fecharJanelas();
    barreira();
    QCoreApplication::processEvents();
    const marco antes = marcar();
    GravadorInterface& ui = m_sessao->prompts();
    servidorTeste& central = m_sessao->principal();
    const auto semCaixas = [&](const QString& registro, int desde) {
        for (int k = desde; k < ui.mensagens.size(); ++k)
            if (ui.mensagens.at(k).tipo != InterfaceUsuario::Tipo::Pergunta)
                m_falhas << QStringLiteral("%1: caixa \"%2\"").arg(registro, ui.mensagens.at(k).texto);
    };
    QAction* zpt = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actAcaoEmbarcadaZpt"));
    QVERIFY(zpt);
    if (oferecida(zpt)) {
        zpt->trigger();
        QWidget* janela = janelaAberta("frmCadAcaoEmbarcadaKRX600");
        QVERIFY(janela);
        auto* lista = janela->findChild<QListWidget*>(QStringLiteral("lstwAcoes"));
        QVERIFY(lista);
        ESPERAR_VERDADE(lista->count() > 0);
        QVERIFY(escolherLinha(janela, "lstwAcoes", 0));
        const quint32 id = lista->item(0)->data(Qt::UserRole).toUInt();
        const QList<parametroTeste> guardado = m_demo->detalheGuardado(169, id);
        const int caixas = ui.mensagens.size();
        const int enviados = contarPedidos(central, 166);
        bool carregou = false;
        // "Tem certeza que deseja alterar esta ação embarcada?", as often as it is asked.
        ui.respostas << QMessageBox::Yes << QMessageBox::Yes;
        ui.respostasDialogo.enqueue([&](QDialog* d) {
            auto* salvar = d->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
            if (!salvar)
                return int(QDialog::Rejected);
            salvar->click();
            if (d->result() == QDialog::Accepted)
                return d->result();
            carregou = esperar([&] { return linhasAcaoZpt(d).size() >= 2 && salvar->isEnabled(); });
            salvar->click();
            return d->result();
        });
        janela->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        ui.respostasDialogo.clear();
        esperar([&] { return contarPedidos(central, 166) > enviados; });
        barreira();
        QCoreApplication::processEvents();
        ui.respostas.clear();
        const QString registro = QStringLiteral("ação embarcada ZPT \"%1\"").arg(lista->item(0)->text());
        if (!carregou)
            m_falhas << registro + QStringLiteral(": o editor não carregou");
        semCaixas(registro, caixas);
        const int gravacoes = contarPedidos(central, 166) - enviados;
        if (gravacoes != 1)
            m_falhas << registro + QStringLiteral(": %1 gravações").arg(gravacoes);
        for (int k = central.recebidos().size() - 1; gravacoes == 1 && k >= 0; --k) {
            const quadroTeste& q = central.recebidos().at(k);
            if (q.tipo != 'C' || q.codigo != 166)
                continue;
            for (const parametroTeste& p : guardado)
                if (!q.parametro(p.id) || q.parametro(p.id)->valor != p.valor)
                    m_falhas << registro + QStringLiteral(": o valor %1 mudou").arg(p.id);
            break;
        }
        fecharJanelas();
    }
    QAction* prv8 = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actLayoutMacroPrv8"));
    QVERIFY(prv8);
    if (oferecida(prv8)) {
        prv8->trigger();
        QWidget* janela = janelaAberta("frmCadTecladoPRV8");
        QVERIFY(janela);
        auto* lista = janela->findChild<QListWidget*>(QStringLiteral("ListaLayouts"));
        QVERIFY(lista);
        ESPERAR_VERDADE(lista->count() > 0 && janela->isEnabled());
        const quint32 id = lista->item(0)->data(Qt::UserRole).toUInt();
        const QList<parametroTeste> guardado = m_demo->detalheGuardado(354, id);
        const int caixas = ui.mensagens.size();
        const int enviados = contarPedidos(central, 352);
        ui.respostas << QMessageBox::Yes;
        QVERIFY(escolherLinha(janela, "ListaLayouts", 0));
        janela->findChild<QPushButton*>(QStringLiteral("Salvar"))->click();
        esperar([&] { return contarPedidos(central, 352) > enviados; });
        barreira();
        QCoreApplication::processEvents();
        ui.respostas.clear();
        const QString registro = QStringLiteral("layout PRV8 \"%1\"").arg(lista->count() ? lista->item(0)->text() : QString());
        semCaixas(registro, caixas);
        const int gravacoes = contarPedidos(central, 352) - enviados;
        if (gravacoes != 1)
            m_falhas << registro + QStringLiteral(": %1 gravações").arg(gravacoes);
        for (int k = central.recebidos().size() - 1; gravacoes == 1 && k >= 0; --k) {
            const quadroTeste& q = central.recebidos().at(k);
            if (q.tipo != 'C' || q.codigo != 352)
                continue;
            for (const parametroTeste& p : guardado)
                if (!q.parametro(p.id) || q.parametro(p.id)->valor != p.valor)
                    m_falhas << registro + QStringLiteral(": o valor %1 mudou").arg(p.id);
            break;
        }
        fecharJanelas();
    }
    conferirPedidos(QStringLiteral("editores"));
    m_falhas << errosDesde(antes);
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

// A ZPT embedded action made in its editor with a module row and an actuation row comes back in the
// editor, opened again from its register, with the same choices in its rows.
void tst_demonstracao::acaoZptReaberta()
{
    fecharJanelas();
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actAcaoEmbarcadaZpt"));
    QVERIFY(a);
    if (!oferecida(a))
        QSKIP("the sample's fleet has no vehicle of this register: the menu does not offer it");
    barreira();
    const marco antes = marcar();
    a->trigger();
    QWidget* janela = janelaAberta("frmCadAcaoEmbarcadaKRX600");
    QVERIFY(janela);
    auto* lista = janela->findChild<QListWidget*>(QStringLiteral("lstwAcoes"));
    QVERIFY(lista);
    GravadorInterface& ui = m_sessao->prompts();
    const QString nome = QStringLiteral("Painel desligado");
    // Each row's chosen entries, as its two combos show them.
    const auto escolhas = [](const QWidget* editor) {
        QStringList r;
        for (sFrameEventoItemAcaoZpt* l : linhasAcaoZpt(editor))
            r << l->cboTipo()->currentText() + QStringLiteral(" / ") + l->cboOperador()->currentText();
        return r;
    };
    QStringList salvas, lidas;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        if (!esperar([&] { return linhasAcaoZpt(d).size() >= 2; }))
            return int(QDialog::Rejected);
        d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(nome);
        // The first module and the first actuation offered, each on its second value.
        for (sFrameEventoItemAcaoZpt* l : linhasAcaoZpt(d)) {
            l->cboTipo()->setCurrentIndex(1);
            emit l->cboTipo()->activated(1);
            l->cboOperador()->setCurrentIndex(qMin(1, l->cboOperador()->count() - 1));
        }
        salvas = escolhas(d);
        d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return d->result();
    });
    janela->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
    // The register reads its list again after the save: the action is chosen and opened.
    int linha = -1;
    ESPERAR_VERDADE((linha = textosDaLista(lista).indexOf(nome)) >= 0);
    QCOMPARE(salvas.size(), 2);
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        if (esperar([&] { return linhasAcaoZpt(d).size() >= 2 && d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->text() == nome; }))
            lidas = escolhas(d);
        return int(QDialog::Rejected);
    });
    lista->setCurrentRow(linha);
    janela->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
    ESPERAR_VERDADE(!lidas.isEmpty());
    ui.respostasDialogo.clear();
    QCOMPARE(lidas, salvas);
    conferirPedidos(QStringLiteral("Ação embarcada ZPT"));
    m_falhas << errosDesde(antes);
    fecharJanelas();
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

// Each absence and each adjustment macro the time-clock maintenance shows for the first driver,
// opened in its editor and saved as it is, is taken: the absence's editor shows its justification,
// the macro's its type (a change of a macro takes a justification of its own, the first offered),
// no box, and the save goes to the central.
void tst_demonstracao::manutencaoPontoComoEsta()
{
    fecharJanelas();
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actManutencaoPonto"));
    QVERIFY(a);
    barreira();
    const marco antes = marcar();
    GravadorInterface& ui = m_sessao->prompts();
    servidorTeste& central = m_sessao->principal();
    int vistas = 0;
    // Each list of the maintenance window: its edit button, the request a save sends, the editor's
    // choice that must show the record (a combo past "Selecione...") and the one the person makes.
    const struct
    {
        const char* lista;
        const char* editar;
        quint16 gravacao;
        const char* mostrada;
        const char* escolhida;
        const char* salvar;
    } listas[] = {{"lstAusencia", "btnEditarAusencia", 434, "cbAusencia", nullptr, "btnOK"},
                  {"lstMascros", "btnEditar", 429, "cbTipoEvento", "cbJustificativa", "btnSalvar"}};
    std::function<int(QDialog*)> manutencao = [&](QDialog* janela) {
        for (const auto& x : listas) {
            auto* lista = janela->findChild<QTableWidget*>(QLatin1String(x.lista));
            auto* editar = janela->findChild<QPushButton*>(QLatin1String(x.editar));
            if (!lista || !editar || !esperar([&] { return lista->rowCount() > 0; })) {
                m_falhas << QStringLiteral("%1: vazia").arg(QLatin1String(x.lista));
                continue;
            }
            const int linhas = lista->rowCount();
            for (int i = 0; i < linhas; ++i) {
                esperar([&] { return lista->rowCount() == linhas && lista->item(i, 0); });
                // A separator row holds no record.
                if (!lista->item(i, 0) || lista->item(i, 0)->data(Qt::UserRole).toInt() < 0)
                    continue;
                lista->clearSelection();
                lista->setCurrentCell(i, 0);
                lista->item(i, 0)->setSelected(true);
                // Clicked, as a person chooses it: its buttons come on.
                emit lista->itemClicked(lista->item(i, 0));
                const QString texto = lista->item(i, 0)->text() + QLatin1Char(' ') + lista->item(i, 1)->text();
                const int caixas = ui.mensagens.size();
                const int enviados = contarPedidos(central, x.gravacao);
                ui.respostasDialogo.enqueue([&](QDialog* d) {
                    auto* mostrada = d->findChild<QComboBox*>(QLatin1String(x.mostrada));
                    auto* escolhida = x.escolhida ? d->findChild<QComboBox*>(QLatin1String(x.escolhida)) : nullptr;
                    if (!esperar([&] {
                            return mostrada && mostrada->currentIndex() > 0 && (!x.escolhida || (escolhida && escolhida->count() > 1));
                        }))
                        m_falhas << QStringLiteral("\"%1\": o editor não mostra %2").arg(texto, QLatin1String(x.mostrada));
                    if (escolhida)
                        escolhida->setCurrentIndex(1);
                    if (auto* ok = d->findChild<QPushButton*>(QLatin1String(x.salvar)))
                        ok->click();
                    return d->result();
                });
                editar->click();
                if (!esperar([&] { return contarPedidos(central, x.gravacao) > enviados; }))
                    m_falhas << QStringLiteral("\"%1\": nada enviado").arg(texto);
                barreira();
                QCoreApplication::processEvents();
                for (int k = caixas; k < ui.mensagens.size(); ++k)
                    m_falhas << QStringLiteral("\"%1\": caixa \"%2\"").arg(texto, ui.mensagens.at(k).texto);
                ++vistas;
            }
        }
        return int(QDialog::Rejected);
    };
    // The maintenance window runs inside its filter's confirmation.
    ui.respostasDialogo.enqueue([&](QDialog* filtro) {
        auto* motorista = filtro->findChild<QComboBox*>(QStringLiteral("cbMotorista"));
        if (!esperar([&] { return motorista && motorista->findData(QStringLiteral("1")) > 0; }))
            return int(QDialog::Rejected);
        ui.respostasDialogo.enqueue(manutencao);
        filtrarManutencao(filtro);
        return int(QDialog::Rejected);
    });
    a->trigger();
    ESPERAR_VERDADE(vistas > 0);
    ui.respostasDialogo.clear();
    conferirPedidos(QStringLiteral("Manutenção de Ponto"));
    m_falhas << errosDesde(antes);
    fecharJanelas();
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

bool tst_demonstracao::verEm(const char* acao, const std::function<void(QWidget*)>& preparar,
                             const std::function<bool(QWidget*)>& confere)
{
    fecharJanelas();
    QAction* a = m_sessao->janela()->findChild<QAction*>(QLatin1String(acao));
    if (!a)
        return false;
    QWidget* achada = nullptr;
    auto procurar = [&](QWidget* w) {
        if (preparar)
            preparar(w);
        if (confere(w))
            achada = w;
        return achada != nullptr;
    };
    // A register run as a dialog through the prompt seam is looked at while it runs.
    GravadorInterface& ui = m_sessao->prompts();
    std::function<int(QDialog*)> resposta = [&](QDialog* d) {
        ui.respostasDialogo.enqueue(resposta);
        d->show();
        esperar([&] { return achada || procurar(d); });
        return int(QDialog::Rejected);
    };
    ui.respostasDialogo.clear();
    ui.respostasDialogo.enqueue(resposta);
    a->trigger();
    esperar([&] {
        for (QWidget* w : janelasVisiveis())
            if (!achada)
                procurar(w);
        return achada != nullptr;
    });
    ui.respostasDialogo.clear();
    fecharJanelas();
    return achada != nullptr;
}

// A save in one register reaches the lists of another that show its records: the vehicle groups
// of the Logins register (a new group offered, a renamed one by its new name, a deleted one
// nowhere, nor among the groups a login was given), the logins of the IP-restriction profiles
// (a new login listed, a deleted one gone), what is boarded on a vehicle (the embedded action, the
// RB64 keypad layout, the drivers) by its new name, a ZPT embedded action's description (the one
// asked for, by its new name), and the author of a record saved now (the session's login).
void tst_demonstracao::listasSeguemOsCadastros()
{
    fecharJanelas();
    const marco antes = marcar();
    tcpClient* t = m_sessao->janela()->principal();
    frmMain* j = m_sessao->janela();
    t->inserirGrupoVeiculos(j, QStringLiteral("FRUTAS"), 1);
    t->inserirGrupoVeiculos(j, QStringLiteral("VERDURAS"), 1);
    const auto idDoGrupo = [this](const QString& nome) {
        for (const QList<parametroTeste>& r : m_demo->registros(388))
            for (const parametroTeste& p : r)
                if (p.id == 1 && p.utf8() == nome)
                    return quint32(r.first().numero());
        return 0u;
    };
    ESPERAR_VERDADE(idDoGrupo(QStringLiteral("FRUTAS")) && idDoGrupo(QStringLiteral("VERDURAS")));
    const quint32 frutas = idDoGrupo(QStringLiteral("FRUTAS"));
    const quint32 verduras = idDoGrupo(QStringLiteral("VERDURAS"));
    t->atualizarGrupoVeiculos(j, QStringLiteral("FRUTAS TROPICAIS"), frutas);
    const QList<cargaTeste::veiculo>& frota = m_sessao->frota().veiculos;
    t->associarVeiculosGruposVeiculos(j, frutas, {frota.at(1).veioid, frota.at(2).veioid});
    t->associarGruposVeiculosLogin(j, 6, {70, verduras});
    t->excluirGrupoVeiculos(j, verduras);
    t->excluirLogin(j, 8);
    t->inserirLogin(j, QStringLiteral("lia"), QStringLiteral("Lia Campos"), QStringLiteral("lia@transportes.com"),
                    QStringLiteral("senha"), 0x1F0000E1ull, 0x8C3, 0);
    t->inserirAtualizarMotorista(j, 0, QStringLiteral("Rita Moraes"), 1, QStringLiteral("2020-01-02"), 1,
                                 QStringLiteral("321"), QStringLiteral("E"), QStringLiteral("2030-01-02"), QString(),
                                 QString(), 1, 5, 0, 79, 4321, 0, QByteArray(), 0, 1, 0);
    // A driver renamed and boarded; a ZPT embedded action renamed.
    t->inserirAtualizarMotorista(j, 4, QStringLiteral("Davi Rocha Filho"), 1, QStringLiteral("2020-01-02"), 1,
                                 QStringLiteral("456"), QStringLiteral("E"), QStringLiteral("2030-01-02"), QString(),
                                 QString(), 1, 5, 0, 80, 4567, 0, QByteArray(), 0, 1, 0);
    t->associarMotoristasVeiculo(j, frota.first().veioid, {4});
    t->insAcaoEmbarcadaKRX600(j, 31, QStringLiteral("Bloqueio da madrugada"), 30, QStringLiteral("556 @ 2 0 567 U 1320 0"),
                              QString());
    t->insAcaoEmbarcada(j, 4, QStringLiteral("Abertura da porta traseira"), 30, QStringLiteral("5 E 1"),
                        QStringLiteral("516 O 1"), 255, QString(), QStringLiteral(" E 0"), 1, QString(),
                        QStringLiteral(" E 0"), 1, QString(), QStringLiteral(" E 0"));
    conferirPedidos(QStringLiteral("gravações"));
    // Carla keeps the sample's groups; Bruno was given the group deleted since.
    for (quint32 login : {7u, 6u}) {
        QStringList fora, dentro, veiculos;
        const bool ok = verEm(
            "actLogins", [login](QWidget* w) { escolher(w, login); },
            [&](QWidget* w) {
                auto* logins = w->findChild<QListWidget*>(QStringLiteral("lstwLogins"));
                if (!logins || !logins->currentItem() || logins->currentItem()->data(Qt::UserRole).toUInt() != login)
                    return false;
                fora = textosDaArvore(w->findChild<QTreeWidget*>(QStringLiteral("lstGrpVeicNaoPerm")));
                dentro = textosDaArvore(w->findChild<QTreeWidget*>(QStringLiteral("lstGrpVeicPerm")));
                const QStringList todos = fora + dentro;
                // The group's vehicles under it, as the vehicle-group register gave them.
                auto* arvore = w->findChild<QTreeWidget*>(QStringLiteral("lstGrpVeicNaoPerm"));
                const int i = fora.indexOf(QStringLiteral("FRUTAS TROPICAIS"));
                veiculos.clear();
                for (int k = 0; i >= 0 && k < arvore->topLevelItem(i)->childCount(); ++k)
                    veiculos << arvore->topLevelItem(i)->child(k)->text(0).section(QStringLiteral(" - "), 0, 0);
                return i >= 0 && !todos.contains(QStringLiteral("FRUTAS")) && !todos.contains(QStringLiteral("VERDURAS"))
                       && veiculos == QStringList{frota.at(1).placa, frota.at(2).placa};
            });
        if (!ok)
            m_falhas << QStringLiteral("login %1: grupos não permitidos [%2], permitidos [%3], veículos do novo [%4]")
                            .arg(login)
                            .arg(fora.join(QLatin1Char(',')), dentro.join(QLatin1Char(',')),
                                 veiculos.join(QLatin1Char(',')));
    }
    // The logins the settings list for an IP-restriction profile.
    administrar(j);
    QStringList logins;
    const bool ok = verEm(
        "actConfigurarSistema", [](QWidget* w) { escolherPerfil(w, false); },
        [&](QWidget* w) {
            auto* tabela = w->findChild<QTableWidget*>(QStringLiteral("tabelaLogins"));
            if (!tabela || !tabela->isVisible())
                return false;
            logins.clear();
            for (int l = 0; l < tabela->rowCount(); ++l)
                for (int c = 0; c < tabela->columnCount(); ++c)
                    if (tabela->item(l, c))
                        logins << tabela->item(l, c)->text();
            return logins.contains(QStringLiteral("lia")) && !logins.contains(QStringLiteral("daniel"));
        });
    if (!ok)
        m_falhas << QStringLiteral("logins do perfil: [%1]").arg(logins.join(QLatin1Char(',')));
    // The embedded action and the RB64 keypad layout boarded on a vehicle, told in a pop-up by the
    // name their registers give them now.
    const auto contado = [this](const QString& nome) {
        return esperar([&] {
            for (const QString& p : m_sessao->janela()->popupsPendentes())
                if (p.contains(nome))
                    return true;
            for (const InterfaceUsuario::Mensagem& m : m_sessao->prompts().mensagens)
                if (m.texto.contains(nome))
                    return true;
            return false;
        });
    };
    t->getAcaoEmbarcadaAtual(j, frota.first().veioid);
    if (!contado(QStringLiteral("Abertura da porta traseira")))
        m_falhas << QStringLiteral("ação embarcada atual: sem o nome novo");
    const QStringList textos = layoutsTecladoTeste::textosRb64Exemplo();
    t->atualizarLayoutTeclado(j, 8, QStringLiteral("Padrao noturno"), textos.mid(0, 15), textos.mid(15, 15), textos.mid(30, 5));
    t->getLayoutAtual(j, frota.first().veioid);
    if (!contado(QStringLiteral("Padrao noturno")))
        m_falhas << QStringLiteral("layout de teclado atual: sem o nome novo");
    // A ZPT embedded action's description: of the action asked for, by the name its register gives it now.
    auto* visor = j->janela<frmRelatorioAcaoEmbarcadaZpt>();
    QVERIFY(visor);
    for (const auto& acao : {qMakePair(32u, QStringLiteral("Aviso de porta")), qMakePair(31u, QStringLiteral("Bloqueio da madrugada"))}) {
        QString descricao;
        m_sessao->prompts().respostasDialogo.enqueue([&descricao](QDialog* d) {
            if (auto* texto = d->findChild<QTextEdit*>(QStringLiteral("txtDescricao")))
                descricao = texto->toPlainText();
            return int(QDialog::Rejected);
        });
        t->getAcaoEmbarcadaAtualKRX600(visor, frota.first().veioid, acao.first);
        if (!esperar([&] { return descricao.contains(acao.second); }))
            m_falhas << QStringLiteral("descrição da ação ZPT %1: \"%2\"").arg(acao.first).arg(descricao);
        m_sessao->prompts().respostasDialogo.clear();
    }
    // A sample driver's editor: its group as the driver-group binding lists it, its keypad login as
    // the boarding lists give it.
    {
        fecharJanelas();
        QAction* motoristas = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actMotorista"));
        QVERIFY(motoristas);
        motoristas->trigger();
        QWidget* cadastro = janelaAberta("frmCadMotorista");
        QVERIFY(cadastro);
        auto* l = cadastro->findChild<QListWidget*>(QStringLiteral("lstwMotoristas"));
        QVERIFY(l);
        ESPERAR_VERDADE(textosDaLista(l).contains(QStringLiteral("Ana Souza")));
        QString grupo, login;
        bool aberto = false;
        m_sessao->prompts().respostasDialogo.enqueue([&](QDialog* d) {
            aberto = true;
            auto* g = d->findChild<QComboBox*>(QStringLiteral("cmbGrupo"));
            auto* k = d->findChild<QLineEdit*>(QStringLiteral("ledtLogin"));
            esperar([&] { return g && k && g->currentText() == QLatin1String("Norte Turno A") && k->text() == QLatin1String("101"); });
            grupo = g ? g->currentText() : QString();
            login = k ? k->text() : QString();
            return int(QDialog::Rejected);
        });
        escolherLinha(cadastro, "lstwMotoristas", textosDaLista(l).indexOf(QStringLiteral("Ana Souza")));
        cadastro->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        if (!esperar([&] { return aberto; }) || grupo != QLatin1String("Norte Turno A") || login != QLatin1String("101"))
            m_falhas << QStringLiteral("motorista Ana Souza: grupo \"%1\", login \"%2\"").arg(grupo, login);
        m_sessao->prompts().respostasDialogo.clear();
        fecharJanelas();
    }
    // An embedded action saved now is shown as the session's login's.
    const QString autor = j->getConf()->getLogin() + QStringLiteral(": Abertura da porta traseira");
    if (!verEm("actAcaoEmbarcada", nullptr, [&](QWidget* w) {
            auto* l = w->findChild<QListWidget*>(QStringLiteral("lstwAcaoEmbarcada"));
            return l && textosDaLista(l).contains(autor);
        }))
        m_falhas << QStringLiteral("ação embarcada: sem \"%1\"").arg(autor);
    // The vehicle's boarded drivers, by the name the drivers register gives them now.
    j->tabela()->recuperaRelatorioMotoristasEmbarcados(frota.first().veioid);
    const bool embarcado = esperar([&] {
        for (QWidget* w : janelasVisiveis())
            if (auto* r = qobject_cast<frmRelatorioMotoristasEmbarcados*>(w))
                for (int l = 0; l < r->tblwMotoristas->rowCount(); ++l)
                    for (int c = 0; c < r->tblwMotoristas->columnCount(); ++c)
                        if (r->tblwMotoristas->item(l, c)
                            && r->tblwMotoristas->item(l, c)->text() == QLatin1String("Davi Rocha Filho"))
                            return true;
        return false;
    });
    if (!embarcado)
        m_falhas << QStringLiteral("motoristas embarcados: sem o nome novo");
    fecharJanelas();
    // The ZPT layouts' actions, by the name the ZPT embedded-action register gives them now.
    QAction* layouts = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actLayoutAcaoEmbarcadaZpt"));
    if (layouts && oferecida(layouts)) {
        QStringList nomes;
        const bool renomeada = verEm(
            "actLayoutAcaoEmbarcadaZpt", [](QWidget* w) { escolher(w, 5); },
            [&](QWidget* w) {
                auto* acoes = w->findChild<QListWidget*>(QStringLiteral("lstwAcoesEmbarcadas"));
                auto* lista = w->findChild<QListWidget*>(QStringLiteral("lstwLayouts"));
                if (!acoes || !lista || !lista->currentItem() || lista->currentItem()->data(Qt::UserRole).toUInt() != 5)
                    return false;
                nomes.clear();
                for (int i = 0; i < acoes->count(); ++i)
                    nomes << acoes->item(i)->text();
                return nomes == QStringList{QStringLiteral("Bloqueio da madrugada")};
            });
        if (!renomeada)
            m_falhas << QStringLiteral("ações do layout ZPT: [%1]").arg(nomes.join(QLatin1Char(',')));
    }
    // The drivers the ZPT embedded-action register reads for its editor: the new one among them.
    QAction* zpt = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actAcaoEmbarcadaZpt"));
    if (zpt && oferecida(zpt)) {
        const QString banco = m_sessao->janela()->getConf()->bd()->nomeConexao();
        const auto temMotorista = [banco] {
            QSqlQuery q(QSqlDatabase::database(banco));
            return q.exec(QStringLiteral("select count(*) from motorista where motnome = 'Rita Moraes'")) && q.next()
                   && q.value(0).toInt() == 1;
        };
        if (!verEm("actAcaoEmbarcadaZpt", nullptr, [&](QWidget* w) { return w->inherits("frmCadAcaoEmbarcadaKRX600") && temMotorista(); }))
            m_falhas << QStringLiteral("motoristas da ação embarcada ZPT: sem o novo");
    }
    conferirPedidos(QStringLiteral("listas"));
    m_falhas << errosDesde(antes);
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

void tst_demonstracao::sairEEntrarDeNovo()
{
    m_sessao->prompts().respostasBotao.enqueue(0);
    m_sessao->janela()->logar();
    QCOMPARE(m_sessao->janela()->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(m_sessao->relogar());
    ESPERAR_IGUAL(m_sessao->janela()->tabela()->model()->rowCount(), 15);
    conferirPedidos(QStringLiteral("novo login"));
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actGruposVeiculos"));
    QVERIFY(a);
    acionar(QStringLiteral("Grupos de Veículos depois do novo login"), a->objectName(), [a] { a->trigger(); });
    QVERIFY2(m_falhas.isEmpty(), qPrintable(QLatin1Char('\n') + m_falhas.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_demonstracao)
#include "tst_demonstracao.moc"
