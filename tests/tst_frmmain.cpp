// The main window shell: construction, menus, tool bars, docks and status bar, the actions
// and their targets, the filter bar and the column chooser, the settings store, the login
// dialog and the wiring table.
#include "cliconf.h"
#include "frmconfig.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "frmprogresso.h"
#include "recursos.h"
#include "registrojanelas.h"
#include "gravadorinterface.h"
#include "scheckcoluna.h"
#include "sdebug.h"
#include "sdockwidget.h"
#include "smapa.h"
#include "stoolbar.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "comandos.h"
#include "testsupport.h"
#include "traducoesteste.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QProgressDialog>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// The program's translation into 'locale' installed for as long as it lives.
struct traducaoInstalada
{
    QTranslator tradutor;
    bool instalada = false;
    explicit traducaoInstalada(const QString& locale)
    {
        if (locale != QLatin1String("pt_BR") && tradutor.load(QStringLiteral(":/translations/orvan_") + locale))
            instalada = QCoreApplication::installTranslator(&tradutor);
    }
    ~traducaoInstalada()
    {
        if (instalada)
            QCoreApplication::removeTranslator(&tradutor);
    }
};

using traducoesTeste::fontesTraduzidas;

// 'dono', when given: only the actions it owns.
void textosDoMenu(QMenu* menu, QStringList& t, const QObject* dono)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        if (!dono || a->parent() == dono || a->menu())
            t << a->text();
        if (a->menu())
            textosDoMenu(a->menu(), t, dono);
    }
}

} // namespace

class tst_frmmain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void janelaConstruida();
    void acoesSoComAlvo();
    void interface();
    void armazenamentoVazio();
    void configuracoesIdaEVolta();
    void chavesDoEstadoIdaEVolta_data();
    void chavesDoEstadoIdaEVolta();
    void resetarNaoAplicaNada();
    void chavesDeDonosAusentesIntactas();
    void dialogoDeLogin();
    void dialogoCanceladoNaoFazNada();
    void ligacoesPendentes();
    void textosTraduzidos_data();
    void textosTraduzidos();
    void disposicao_data();
    void disposicao();
    void progressoInteiro();

private:
    std::unique_ptr<frmMain> novaJanela();
    static QStringList textosVisiveis(frmMain* j, bool mensagens, bool soDaJanela = false);
    QSettings armazenamento() const
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                         QStringLiteral("vendaral"));
    }
    static QStringList textos(const QList<QAction*>& acoes)
    {
        QStringList t;
        for (QAction* a : acoes)
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    }

    QTemporaryDir m_pasta;
    cliConf m_conf;
    std::unique_ptr<GravadorInterface> m_ui;
};

void tst_frmmain::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    iniciarRecursos();
    QVERIFY(m_pasta.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_pasta.path());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

void tst_frmmain::init()
{
    armazenamento().clear();
    m_ui.reset(new GravadorInterface);
}

void tst_frmmain::cleanup()
{
    m_ui.reset();
    m_conf.finalizarBd();
}

std::unique_ptr<frmMain> tst_frmmain::novaJanela()
{
    m_conf.finalizarBd();
    // The login dialog that the constructor opens is cancelled unless a test queued an answer.
    return std::unique_ptr<frmMain>(new frmMain(&m_conf, qApp));
}

void tst_frmmain::janelaConstruida()
{
    auto j = novaJanela();
    QCOMPARE(j->windowTitle(), QStringLiteral("Vendaral - 3.25.5"));
    QVERIFY(j->isMaximized());
    QCOMPARE(m_ui->dialogos.size(), 1);
    QCOMPARE(m_ui->dialogos.at(0)->windowTitle(), QStringLiteral("Login"));

    // Menus and their entries.
    QStringList menus;
    for (QAction* a : j->menuBar()->actions())
        if (a->menu())
            menus << a->text();
    QCOMPARE(menus, (QStringList{"&Arquivo", "&Exibir", "&Ferramentas", "&Cadastro", "&Relatórios", "&Logs", "A&juda"}));
    QCOMPARE(textos(j->menuArquivo->actions()), (QStringList{"&Login", "-", "&Sair"}));
    QCOMPARE(j->menuExibir->actions().size(), 6 + 1 + 7);
    QCOMPARE(textos(j->menuAjuda->actions()), QStringList{"Sobre &Qt"});
    QVERIFY(!j->actChatOnline->isVisible());

    // Tool bars, docks, the column chooser, the message dock and the status bar.
    QStringList barras;
    for (sToolBar* b : j->findChildren<sToolBar*>())
        barras << b->windowTitle();
    // The dock map keeps its own tool bar inside its dock.
    QCOMPARE(barras, (QStringList{"Ferramentas de mapa", "Arquivo", "Exibir", "Resumos", "Ferramentas", "Filtro"}));
    QCOMPARE(j->dockMapa->widget(), j->janela("sMapa"));
    for (QDockWidget* d : j->findChildren<QDockWidget*>())
        QCOMPARE(j->dockWidgetArea(d), Qt::BottomDockWidgetArea);
    QCOMPARE(j->dockColunas->windowTitle(), QStringLiteral("Exibir Colunas"));
    QCOMPARE(j->lstCheckColunas.size(), 38);
    for (sCheckColuna* c : j->lstCheckColunas)
        QVERIFY(c->isChecked());
    QCOMPARE(j->dockMapa->windowTitle(), QStringLiteral("Mapa"));
    QVERIFY(j->txtMensagensSistema->toHtml().contains(QStringLiteral("Entrada no sistema")));
    QCOMPARE(j->statusBar()->currentMessage(), QStringLiteral("Pronto"));
    QCOMPARE(j->lblLogin->text(), QStringLiteral("Login:"));
    QVERIFY(j->lblFusoHorario->text().contains(QStringLiteral("(UTC")));
    QCOMPARE(j->toolBarResumos->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(j->actResumoAlertas->iconText(), QStringLiteral("0"));
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
}

// Exactly the actions whose target exists are enabled; logging in cannot enable the others.
void tst_frmmain::acoesSoComAlvo()
{
    auto j = novaJanela();
    const QList<QAction*> habilitadas = {
        j->actSair, j->actSobreQt, j->actSobre, j->actManual, j->actLogin, j->actBarraArquivo, j->actBarraExibir, j->actBarraResumos,
        j->actBarraFerramentas, j->actBarraFiltro, j->actBarraFiltroColunas, j->actMensagens, j->actColunas,
        j->actResumoAlertas, j->actResumoMensagens, j->actResumoMacros, j->actMapaMonitor,
        j->actLogAssociacaoGruposVeiculos, j->actLogAssociacaoVeiculos, j->actLogErroAcaoEmbarcadaZpt,
        j->actLogExpiracaoComando, j->actLogRestricaoAlerta,
        j->actAlertas, j->actAlertasYrq, j->actAlertasMotos, j->actAlertasPlonvatra, j->actAlertasQuenzilLight,
        j->actAlertasMoviraDadevorizeri, j->actAlertasZpt, j->actAcaoEmbarcada, j->actAcaoEmbarcadaZpt, j->actGrupoComandos, j->actFrasesPersonalizadas, j->actMacrosRb72, j->actLayoutMacroRb72, j->actSequenciaMacroRb72, j->actMotorista,
        j->actAgendamentoMensal, j->actConfiguracaoMacroRb72, j->actRegras, j->actMotoristasRegras, j->actVinculoRegrasGrupos,
        j->actCadastroFeriados, j->actRelatoriosGerados, j->actJustificativas, j->actManutencaoPonto, j->actJustificativasAusencia,
        j->actConfigurarSistema, j->actEmbarqueMotoristas, j->actGruposVeiculos, j->actGrupoMotoristas,
        j->actLayoutAvl, j->actLayoutTecladoRb64, j->actLayoutMacroPrv8, j->actIconeVeiculo,
        j->actLayoutAcaoEmbarcadaZpt, j->actDesenharAreaOnline, j->actLayoutMacroQltr, j->actConfigGrupoPontos,
        j->actLayoutPontos, j->actConfigGrupoAreasZpt, j->actLayoutAreasZpt, j->actUploadPontosReferencia,
        j->actGrupoPontosEmbarcados, j->actGrupoAreasZpt, j->actRotogramaFalado};
    // The notifications entry is hidden (so disabled) until a risk-management company logs in.
    QVERIFY(!j->actNotificacoes->isVisible());
    for (QAction* a : j->findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu() || a->parent() != j.get())
            continue;
        QVERIFY2(a->isEnabled() == habilitadas.contains(a), qPrintable(a->text()));
    }
    // An entry without its target stays disabled whatever its callers want (with every entry
    // given its target, one is taken out for the check).
    const bool todasComAlvo = j->m_semAlvo.isEmpty();
    QAction* semAlvo = todasComAlvo ? j->actRotogramaFalado : *j->m_semAlvo.begin();
    j->m_semAlvo.insert(semAlvo);
    j->habilitar(semAlvo, true);
    QVERIFY(!semAlvo->isEnabled());
    if (todasComAlvo) {
        j->m_semAlvo.remove(semAlvo);
        j->habilitar(semAlvo, true);
        QVERIFY(semAlvo->isEnabled());
    }
    // The chat entry has its window: hidden until the chat is enabled, then shown and enabled.
    QVERIFY(!j->actChatOnline->isVisible());
    j->habilitarChat(true);
    QVERIFY(j->actChatOnline->isVisible());
    QVERIFY(j->actChatOnline->isEnabled());
    j->habilitarChat(false);
    QVERIFY(!j->actChatOnline->isEnabled());
    // The login dialog opens the settings dialog.
    QVERIFY(j->dialogoLogin()->btnConfigurar->isEnabled());
}

void tst_frmmain::interface()
{
    auto j = novaJanela();
    QCOMPARE(j->actGruposVeiculos->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_2));

    // A dock closed with its own button unchecks its toggle.
    j->dockAlertas->close();
    QVERIFY(!j->actResumoAlertas->isChecked());
    j->actResumoAlertas->trigger();
    QVERIFY(j->dockAlertas->isVisible());

    // Only the column filter: page 1 and the row of column edits.
    j->actBarraFiltro->trigger();
    j->actBarraFiltroColunas->trigger();
    QCOMPARE(j->stkFiltro->currentIndex(), 1);
    QVERIFY(j->toolBarFiltro->isVisible());
    QVERIFY(j->linhaFiltrosColunas->isVisible());
    j->actBarraFiltroColunas->trigger();
    QVERIFY(!j->toolBarFiltro->isVisible());
    QVERIFY(!j->linhaFiltrosColunas->isVisible());

    // Unticking column 5 hides it; ticking shows it again.
    j->lstCheckColunas.at(5)->setChecked(false);
    QVERIFY(j->tabela()->isColumnHidden(5));
    j->lstCheckColunas.at(5)->setChecked(true);
    QVERIFY(!j->tabela()->isColumnHidden(5));

    // Ctrl+F selects the filter text; "Mostrar tudo" empties it.
    j->edtFiltro->setText(QStringLiteral("abc"));
    emit j->atalhoFiltro->activated();
    QCOMPARE(j->edtFiltro->selectedText(), QStringLiteral("abc"));
    j->btnMostrarTudo->click();
    QVERIFY(j->edtFiltro->text().isEmpty());
}

void tst_frmmain::armazenamentoVazio()
{
    m_conf.setKeepAlive(false);
    auto j = novaJanela();
    QCOMPARE(m_conf.getPorta(), uint16_t(8515));
    // The stored default is not offered by the platform: the first style offered takes its place.
    QCOMPARE(m_conf.getEstilo(), QStyleFactory::keys().first());
    QCOMPARE(m_conf.getCorOcorrencia(), 0xFFFFC0u);
    QCOMPARE(m_conf.getCorSemSinal(), 0xAAAAFFu);
    QCOMPARE(m_conf.getTempoAnaliseSemSinal(), 30);
    QCOMPARE(m_conf.getNumOcorrencias(), 10);
    QCOMPARE(m_conf.getLookAndFeel(), uint16_t(2));
    QVERIFY(m_conf.getKeepAlive());
    QVERIFY(m_conf.getNotificaLf());
    QVERIFY(j->actBarraFiltro->isChecked());
    QVERIFY(!j->actBarraFiltroColunas->isChecked());
    QCOMPARE(j->dialogoLogin()->ledtUsuario->text(), QStringLiteral("usuario"));
    QCOMPARE(j->dialogoLogin()->ledtLogin->text(), QStringLiteral("login"));
    QCOMPARE(m_conf.getUsuario(), QStringLiteral("usuario"));
    QCOMPARE(m_conf.getLogin(), QStringLiteral("login"));
}

void tst_frmmain::configuracoesIdaEVolta()
{
    {
        auto j = novaJanela();
        j->toolBarExibir->setVisible(false);
        j->removeDockWidget(j->dockMacros);
        j->addDockWidget(Qt::LeftDockWidgetArea, j->dockMacros);
        j->dockMacros->show();
        j->lstCheckColunas.at(5)->setChecked(false);
        j->tabela()->setPosicaoColuna(2, 7);
        j->actBarraFiltroColunas->setChecked(true);
        j->dialogoLogin()->ledtLogin->setText(QStringLiteral("op1"));
        m_conf.setSenha(QStringLiteral("segredo-123"));
        m_conf.setTamanhoJanRelatorio(QSize(800, 600));
        // The settings dialog's copies are what is written.
        j->janela<frmConfig>()->setCorSemSinal(0x123456);
        j->janela<frmConfig>()->setEnviarLogConexao(true);
        m_conf.setPorta(9100);
        j->writeSettings();
    }
    QSettings s = armazenamento();
    QCOMPARE(s.value(QStringLiteral("janConfig/keepAlive")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("config/resetar")).toBool(), false);
    QFile arquivo(s.fileName());
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QVERIFY(!arquivo.readAll().contains("segredo-123"));

    m_conf.setPorta(1);
    m_conf.setCorSemSinal(0);
    m_conf.setEnviarLogConexao(false);
    m_conf.setTamanhoJanRelatorio(QSize());
    auto j = novaJanela();
    QVERIFY(!j->toolBarExibir->isVisible());
    QCOMPARE(j->dockWidgetArea(j->dockMacros), Qt::LeftDockWidgetArea);
    QVERIFY(!j->lstCheckColunas.at(5)->isChecked());
    QVERIFY(j->tabela()->isColumnHidden(5));
    QCOMPARE(j->tabela()->getPosicaoColuna(2), 7);
    QCOMPARE(j->tabela()->getPosicaoColuna(7), 2);
    QVERIFY(j->actBarraFiltroColunas->isChecked());
    QCOMPARE(j->dialogoLogin()->ledtLogin->text(), QStringLiteral("op1"));
    QCOMPARE(m_conf.getTamanhoJanRelatorio(), QSize(800, 600));
    QCOMPARE(m_conf.getCorSemSinal(), 0x123456u);
    QVERIFY(m_conf.getEnviarLogConexao());
    QCOMPARE(m_conf.getPorta(), uint16_t(9100));
}

// Every key of the client state's side of the settings and every last file name: a value
// other than its default, read when the window is built, is written back as it was.
void tst_frmmain::chavesDoEstadoIdaEVolta_data()
{
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("valor");
    const QList<QPair<const char*, const char*>> linhas{
        {"janConfig/servidor", "central.exemplo"},
        {"janConfig/porta", "9100"},
        {"janConfig/vlrPortaPadraoGoogle", "8123"},
        {"janConfig/estiloString", "Fusion"},
        {"janConfig/corOcorrencia", "255"},
        {"janConfig/corSemSinal", "1193046"},
        {"janConfig/tempoAnaliseSemSinal", "45"},
        {"janConfig/somAlerta", "/sons/a.wav"},
        {"janConfig/somAlertaHabilitado", "true"},
        {"janConfig/somPanico", "/sons/p.wav"},
        {"janConfig/somPanicoHabilitado", "true"},
        {"janConfig/somTextoLivre", "/sons/t.wav"},
        {"janConfig/somTextoLivreHabilitado", "true"},
        {"janConfig/somMacro", "/sons/m.wav"},
        {"janConfig/somMacroHabilitado", "true"},
        {"janConfig/keepAlive", "true"},
        {"janConfig/enviarLogConexao", "true"},
        {"janConfig/mapaMapServerEnd", "http://mapas/ms"},
        {"janConfig/mapaGeoportalEnd", "http://mapas/geo"},
        {"janConfig/tipoServidorMapa", "2"},
        {"janConfig/tipoPortaGoogle", "1"},
        {"janConfig/numOcorrencias", "25"},
        {"janConfig/ordemBuscaOcorrencia", "1"},
        {"janConfig/lookAndFeel", "3"},
        {"janConfig/notificaLf", "false"},
        {"janConfig/hostFabricante", "ajuda.exemplo"},
        {"execComando/fileNamePdf", "/relatorios/r.pdf"},
        {"execComando/fileNameCsv", "/relatorios/r.csv"},
        {"execComando/fileNameKml", "/relatorios/r.kml"},
    };
    for (const auto& l : linhas)
        QTest::newRow(l.first) << QString::fromLatin1(l.first) << QString::fromUtf8(l.second);
}

void tst_frmmain::chavesDoEstadoIdaEVolta()
{
    QFETCH(QString, chave);
    QFETCH(QString, valor);
    armazenamento().setValue(chave, valor);
    auto j = novaJanela();
    armazenamento().clear();
    j->writeSettings();
    QCOMPARE(armazenamento().value(chave).toString(), valor);
}

void tst_frmmain::resetarNaoAplicaNada()
{
    {
        QSettings s = armazenamento();
        s.setValue(QStringLiteral("config/resetar"), true);
        s.setValue(QStringLiteral("janConfig/porta"), 9999);
        s.setValue(QStringLiteral("janLogin/login"), QStringLiteral("guardado"));
    }
    m_conf.setPorta(4321);
    auto j = novaJanela();
    QCOMPARE(m_conf.getPorta(), uint16_t(4321));
    QVERIFY(j->dialogoLogin()->ledtLogin->text().isEmpty());
    // Keep-alive stays on in such a run too: the client state starts with it on.
    QVERIFY(m_conf.getKeepAlive());
    QVERIFY(cliConf().getKeepAlive());
}

void tst_frmmain::chavesDeDonosAusentesIntactas()
{
    {
        QSettings s = armazenamento();
        s.setValue(QStringLiteral("janCadEvento/size"), QSize(123, 45));
        s.setValue(QStringLiteral("dockMapa/direcoes"), true);
        s.setValue(QStringLiteral("janConfig/ajustarColunas"), true);
        s.setValue(QStringLiteral("janConfig/keepAlive"), false);
    }
    auto j = novaJanela();
    QVERIFY(m_conf.getKeepAlive());
    j->writeSettings();
    QSettings s = armazenamento();
    QCOMPARE(s.value(QStringLiteral("janCadEvento/size")).toSize(), QSize(123, 45));
    QCOMPARE(s.value(QStringLiteral("dockMapa/direcoes")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("janConfig/ajustarColunas")).toBool(), true);
}

void tst_frmmain::dialogoDeLogin()
{
    auto j = novaJanela();
    frmLogin* d = j->dialogoLogin();
    auto* senha = d->findChild<QLineEdit*>(QStringLiteral("ledtSenha"));
    auto* naoCarregar = d->findChild<QCheckBox*>(QStringLiteral("chkNaoCarregarOcorrencias"));
    auto* configuracao = d->findChild<QCheckBox*>(QStringLiteral("chkModoConfiguracao"));
    QVERIFY(senha && naoCarregar && configuracao);
    QCOMPARE(senha->echoMode(), QLineEdit::Password);

    // Each opening: empty password, both boxes unticked.
    struct caso
    {
        const char* nome;
        bool senhaAntes;
        bool configuracao;
        QString senhaEnviada;
    };
    const caso casos[] = {
        {"senha e depois modo configuração", true, true, QStringLiteral("s3nha")},
        {"modo configuração primeiro", false, true, QString()},
        {"sem modo configuração", true, false, QStringLiteral("s3nha")},
    };
    for (const caso& c : casos) {
        senha->setText(QStringLiteral("velha"));
        naoCarregar->setChecked(true);
        configuracao->setChecked(true);
        bool abertoLimpo = false;
        m_ui->respostasDialogo.enqueue([&](QDialog*) {
            abertoLimpo = senha->text().isEmpty() && !naoCarregar->isChecked() && !configuracao->isChecked() &&
                          senha->isEnabled() && naoCarregar->isEnabled();
            if (c.senhaAntes)
                senha->setText(QStringLiteral("s3nha"));
            if (c.configuracao) {
                configuracao->setChecked(true);
                if (senha->isEnabled() || naoCarregar->isEnabled())
                    abertoLimpo = false;
            }
            return int(QDialog::Rejected);
        });
        d->exec();
        QVERIFY2(abertoLimpo, c.nome);
        QCOMPARE(m_conf.getSenha(), c.senhaEnviada);
        QCOMPARE(m_conf.getLoginAdministrador(), c.configuracao);
    }

    // Enter accepts; Escape and "&Cancelar" reject; empty fields pass as they are.
    d->ledtUsuario->clear();
    QCOMPARE(m_conf.getUsuario(), QString());
    QSignalSpy fim(d, &QDialog::finished);
    d->show();
    QTest::keyClick(d->ledtLogin, Qt::Key_Return);
    QCOMPARE(fim.takeFirst().at(0).toInt(), int(QDialog::Accepted));
    d->show();
    QTest::keyClick(d, Qt::Key_Escape);
    QCOMPARE(fim.takeFirst().at(0).toInt(), int(QDialog::Rejected));
    d->show();
    d->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
    QCOMPARE(fim.takeFirst().at(0).toInt(), int(QDialog::Rejected));
}

// A cancelled dialog leaves the window logged out, with nothing sent and no progress dialog.
void tst_frmmain::dialogoCanceladoNaoFazNada()
{
    // The map is disabled from its making: while the login dialog is open its tools ask nothing.
    int mapaHabilitado = -1;
    m_ui->respostasDialogo.enqueue([&mapaHabilitado](QDialog* d) {
        if (sMapa* m = d->parentWidget() ? d->parentWidget()->findChild<sMapa*>() : nullptr)
            mapaHabilitado = m->isEnabled();
        return int(QDialog::Rejected);
    });
    auto j = novaJanela();
    QCOMPARE(mapaHabilitado, 0);
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(j->dialogoProgresso() == nullptr);
    QCOMPARE(j->principal()->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!j->janela<sMapa>()->isEnabled());
    for (QAction* a : {j->actJanelaMapa, j->actGoogleEarth, j->actVinculoMotoristasGrupo, j->actLogins, j->actAlterarSenha})
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
}

// A wiring row may be pending only while one of its ends is a registry window that is not part
// of the program yet, or while the member it misses is listed as owed (with the work that adds
// it). Anything else is a misspelling or a mismatch of arguments; an owed member that exists is
// struck off.
void tst_frmmain::ligacoesPendentes()
{
    auto j = novaJanela();
    QSet<QString> devidos;
    int n = 0;
    const linhaDevida* d = tabelaDevidos(&n);
    for (int i = 0; i < n; ++i)
        devidos.insert(QString::fromLatin1(d[i].membro));

    QMap<QString, int> porAusente;
    QStringList inexplicadas;
    QSet<QString> devidosUsados;
    for (const frmMain::pendencia& p : j->pendencias()) {
        if (!p.ausente.isEmpty()) {
            const descricaoJanela* linha = descricaoDe(p.ausente.toLatin1().constData());
            if (linha && !fabricaDe(*linha))
                ++porAusente[p.ausente];
            else
                inexplicadas << p.texto + QStringLiteral(" (papel sem objeto: ") + p.ausente + QLatin1Char(')');
        } else if (devidos.contains(p.membro)) {
            devidosUsados.insert(p.membro);
        } else {
            inexplicadas << p.texto + QStringLiteral(" [") + p.membro + QLatin1Char(']');
        }
    }
    QVERIFY2(inexplicadas.isEmpty(), qPrintable(inexplicadas.join(QLatin1Char('\n'))));

    // Owed members that exist now: strike them off.
    QStringList existentes;
    const QHash<QString, const QMetaObject*> classes = {
        {"frmMain", &frmMain::staticMetaObject},         {"tcpClient", &tcpClient::staticMetaObject},
        {"comandos", &comandos::staticMetaObject},       {"cliConf", &cliConf::staticMetaObject},
        {"tabelaMonitor", &tabelaMonitor::staticMetaObject},
    };
    for (const QString& m : devidos) {
        const QStringList partes = m.split(QStringLiteral("::"));
        const QMetaObject* mo = classes.value(partes.value(0));
        if (!mo)
            continue;
        for (int i = 0; i < mo->methodCount(); ++i)
            if (QString::fromLatin1(mo->method(i).name()) == partes.value(1))
                existentes << m;
    }
    existentes.removeDuplicates();
    QVERIFY2(existentes.isEmpty(), qPrintable(QStringLiteral("devidos que já existem: ") + existentes.join(QLatin1Char(' '))));

    // Rows owed per absent window; their sum is every row written for an absent window.
    int soma = 0;
    QString resumo;
    for (auto it = porAusente.constBegin(); it != porAusente.constEnd(); ++it) {
        resumo += QStringLiteral("%1: %2\n").arg(it.key()).arg(it.value());
        soma += it.value();
    }
    qInfo().noquote() << QStringLiteral("linhas devidas por janela ausente (%1 no total, %2 por membros devidos):\n")
                             .arg(soma)
                             .arg(j->pendencias().size() - soma)
                      << resumo;
    // Every owed member is still named by some row: a debt no row names any more is stale.
    QCOMPARE(devidosUsados, devidos);
}

// What a person reads on the window without opening anything but its menus: menu titles and
// entries, tool bars and their buttons, dock titles, the status bar, column headers and
// filter hints, and (when asked) the first lines of the message dock. With 'soDaJanela' only
// what the main window builds itself (the windows of the registry retranslate their own).
QStringList tst_frmmain::textosVisiveis(frmMain* j, bool mensagens, bool soDaJanela)
{
    const QObject* dono = soDaJanela ? j : nullptr;
    QStringList t{j->windowTitle()};
    for (QAction* a : j->menuBar()->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        t << a->text();
        if (a->menu())
            textosDoMenu(a->menu(), t, dono);
    }
    for (QToolBar* b : j->findChildren<QToolBar*>()) {
        if (dono && b->parent() != dono)
            continue;
        t << b->windowTitle();
        for (QAction* a : b->actions())
            if (!a->isSeparator())
                t << a->text() << a->toolTip() << a->statusTip();
    }
    for (QDockWidget* d : j->findChildren<QDockWidget*>())
        t << d->windowTitle();
    t << j->statusBar()->currentMessage();
    for (QLabel* l : j->statusBar()->findChildren<QLabel*>())
        t << l->text();
    const QAbstractItemModel* m = j->tabela()->model();
    for (int c = 0; c < m->columnCount(); ++c)
        t << m->headerData(c, Qt::Horizontal).toString();
    for (QLineEdit* e : j->linhaFiltrosColunas->findChildren<QLineEdit*>())
        t << e->placeholderText();
    for (QPushButton* b : j->findChildren<QPushButton*>())
        t << b->toolTip();
    if (mensagens)
        for (const QString& linha : j->txtMensagensSistema->toPlainText().split(QLatin1Char('\n')))
            t << linha.section(QLatin1Char(' '), 1); // after the time
    return t;
}


// Under es_AR and en_GB no visible text is a Portuguese source that the language translates,
// whether the translator was there before the window or came after it.
void tst_frmmain::textosTraduzidos_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("depois");
    QTest::newRow("es_AR") << "es_AR" << false;
    QTest::newRow("en_GB") << "en_GB" << false;
    QTest::newRow("en_GB instalado depois da janela") << "en_GB" << true;
}

void tst_frmmain::textosTraduzidos()
{
    QFETCH(QString, locale);
    QFETCH(bool, depois);
    const QSet<QString> traduzidas = fontesTraduzidas(locale);
    QVERIFY(traduzidas.size() > 100);
    std::unique_ptr<traducaoInstalada> traducao;
    if (!depois)
        traducao.reset(new traducaoInstalada(locale));
    auto j = novaJanela();
    if (depois)
        traducao.reset(new traducaoInstalada(locale));
    QVERIFY(traducao->instalada);
    // The history of the message dock keeps the language it was written in. A translator
    // installed later reaches the window through the event loop.
    auto portugues = [&] {
        QStringList l;
        for (const QString& texto : textosVisiveis(j.get(), !depois, depois))
            if (traduzidas.contains(texto))
                l << texto;
        return l.join(QStringLiteral(" | "));
    };
    ESPERAR_IGUAL(portugues(), QString());
}

// How the window and its login dialog lay out in each language: the login fields show whole
// names and passwords; the column filters sit under the table, each in line with its column
// through resizes, moves, hidden columns and a wider row header; the row numbers count the
// rows as shown.
void tst_frmmain::disposicao_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("pt_BR") << "pt_BR";
    QTest::newRow("es_AR") << "es_AR";
    QTest::newRow("en_GB") << "en_GB";
}

void tst_frmmain::disposicao()
{
    QFETCH(QString, locale);
    traducaoInstalada traducao(locale);
    QCOMPARE(traducao.instalada, locale != QLatin1String("pt_BR"));
    auto j = novaJanela();

    // The login fields: characters of the dialog's font that fit each text area.
    QDialog* login = j->dialogoLogin();
    login->show();
    QVERIFY(QTest::qWaitForWindowExposed(login, testsupport::prazoEspera()));
    struct campo { const char* nome; int minimo; } kCampos[] = {{"ledtUsuario", 16}, {"ledtLogin", 16}, {"ledtSenha", 12}};
    for (const campo& c : kCampos) {
        auto* e = login->findChild<QLineEdit*>(QLatin1String(c.nome));
        QVERIFY(e);
        const QFontMetrics fm = e->fontMetrics();
        const int largura = e->echoMode() == QLineEdit::Password
                                ? fm.horizontalAdvance(QChar(e->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, e)))
                                : fm.averageCharWidth();
        const QMargins m = e->textMargins();
        const int area = e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) - 4
                         - m.left() - m.right();
        QVERIFY2(area / largura >= c.minimo, qPrintable(QStringLiteral("%1: %2").arg(c.nome).arg(area / largura)));
    }
    login->hide();

    // The filter row under the table, each edit at its column's x.
    tabelaMonitor* t = j->tabela();
    j->actBarraFiltroColunas->trigger();
    j->show();
    QVERIFY(QTest::qWaitForWindowExposed(j.get(), testsupport::prazoEspera()));
    QVERIFY(j->linhaFiltrosColunas->isVisible());
    QVERIFY(j->linhaFiltrosColunas->mapTo(j.get(), QPoint()).y() >= t->mapTo(j.get(), QPoint(0, t->height())).y());
    QHeaderView* h = t->horizontalHeader();
    const QList<QLineEdit*> edits = j->editsFiltro;
    auto alinhados = [&]() {
        QStringList erros;
        for (int c = 0; c < h->count(); ++c) {
            QLineEdit* e = edits.at(c);
            if (h->isSectionHidden(c)) {
                if (e->isVisible())
                    erros << QStringLiteral("coluna %1 oculta, filtro visível").arg(c);
                continue;
            }
            const int xColuna = h->mapTo(j.get(), QPoint(h->sectionViewportPosition(c), 0)).x();
            const int xEdit = e->mapTo(j.get(), QPoint()).x();
            if (qAbs(xColuna - xEdit) > 2 || qAbs(e->width() - h->sectionSize(c)) > 2)
                erros << QStringLiteral("coluna %1: x %2 / %3, largura %4 / %5")
                             .arg(c).arg(xColuna).arg(xEdit).arg(h->sectionSize(c)).arg(e->width());
        }
        return erros.join(QStringLiteral("; "));
    };
    ESPERAR_IGUAL(alinhados(), QString());
    h->resizeSection(1, h->sectionSize(1) + 57);
    ESPERAR_IGUAL(alinhados(), QString());
    h->moveSection(h->visualIndex(5), 0);
    ESPERAR_IGUAL(alinhados(), QString());
    j->lstCheckColunas.at(2)->setChecked(false);
    ESPERAR_IGUAL(alinhados(), QString());
    // A thousand rows widen the row header: the columns move right, the edits with them.
    const int cabecalhoLinhas = t->verticalHeader()->width();
    for (uint32_t v = 1; v <= 1000; ++v)
        m_conf.insVeiculo(v, 1, QStringLiteral("P%1").arg(v % 7), QString(), QString(), QString(), 0, 0, 0, 0, 0, 0, 0,
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(),
                          QString(), QString(), QString(), QString(), 1, 0, 0, 0, 0, true);
    t->descarregar();
    ESPERAR_VERDADE(t->verticalHeader()->width() > cabecalhoLinhas);
    ESPERAR_IGUAL(alinhados(), QString());

    // Row numbers 1..N in the order shown, after a sort.
    t->sortByColumn(1, Qt::DescendingOrder);
    const QAbstractItemModel* m = t->model();
    QCOMPARE(m->rowCount(), 1000);
    for (int r : {0, 1, 499, 999})
        QCOMPARE(m->headerData(r, Qt::Vertical).toInt(), r + 1);
}

// The login progress shows its whole title and its whole label, however long.
void tst_frmmain::progressoInteiro()
{
    auto j = novaJanela();
    frmProgresso p(j.get(), &m_conf);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p, testsupport::prazoEspera()));
    QVERIFY(p.width() >= p.fontMetrics().horizontalAdvance(p.windowTitle()));
    p.setLabelText(QStringLiteral("Carregando as posições dos veículos do cliente Transportes Rodoviários Ávila"));
    auto* rotulo = p.findChild<QLabel*>();
    QVERIFY(rotulo);
    ESPERAR_VERDADE(rotulo->width() >= rotulo->sizeHint().width());
}

QTEST_MAIN(tst_frmmain)
#include "tst_frmmain.moc"
