// The main window shell: construction, menus, tool bars, docks and status bar, the actions
// and their targets, the filter bar and the column chooser, the settings store, the login
// dialog and the wiring table.
#include "cliconf.h"
#include "frmlogin.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "scheckcoluna.h"
#include "sdebug.h"
#include "sdockwidget.h"
#include "stoolbar.h"
#include "tabelamonitor.h"
#include "tcpclient.h"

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
#include <QTextBrowser>
#include <QtTest>

#include <memory>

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
    void resetarNaoAplicaNada();
    void chavesDeDonosAusentesIntactas();
    void dialogoDeLogin();
    void dialogoCanceladoNaoFazNada();
    void ligacoesPendentes();

private:
    std::unique_ptr<frmMain> novaJanela();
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
    QCOMPARE(barras, (QStringList{"Arquivo", "Exibir", "Resumos", "Ferramentas", "Filtro"}));
    for (QDockWidget* d : j->findChildren<QDockWidget*>())
        QCOMPARE(j->dockWidgetArea(d), Qt::BottomDockWidgetArea);
    QCOMPARE(j->dockColunas->windowTitle(), QStringLiteral("Exibir Colunas"));
    QCOMPARE(j->lstCheckColunas.size(), 38);
    for (sCheckColuna* c : j->lstCheckColunas)
        QVERIFY(c->isChecked());
    QCOMPARE(j->dockMapa->windowTitle(), QStringLiteral("Mapa"));
    QVERIFY(j->dockMapa->widget() == nullptr);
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
        j->actResumoAlertas, j->actResumoMensagens, j->actResumoMacros, j->actMapaMonitor};
    for (QAction* a : j->findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu() || a->parent() != j.get())
            continue;
        QVERIFY2(a->isEnabled() == habilitadas.contains(a), qPrintable(a->text()));
    }
    j->habilitar(j->actLogins, true);
    QVERIFY(!j->actLogins->isEnabled());
    QVERIFY(!j->actChatOnline->isEnabled());
    QVERIFY(!j->dialogoLogin()->btnConfigurar->isEnabled());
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
    QCOMPARE(m_conf.getEstilo(), QStringLiteral("WindowsXP"));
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
        m_conf.setCorSemSinal(0x123456);
        m_conf.setEnviarLogConexao(true);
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
        s.setValue(QStringLiteral("janConfig/size"), QSize(77, 66));
        s.setValue(QStringLiteral("janConfig/ajustarColunas"), true);
        s.setValue(QStringLiteral("janConfig/keepAlive"), false);
    }
    auto j = novaJanela();
    QVERIFY(m_conf.getKeepAlive());
    j->writeSettings();
    QSettings s = armazenamento();
    QCOMPARE(s.value(QStringLiteral("janCadEvento/size")).toSize(), QSize(123, 45));
    QCOMPARE(s.value(QStringLiteral("dockMapa/direcoes")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("janConfig/size")).toSize(), QSize(77, 66));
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
    auto j = novaJanela();
    QCOMPARE(j->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(j->dialogoProgresso() == nullptr);
    QCOMPARE(j->principal()->state(), QAbstractSocket::UnconnectedState);
}

// The rows that wait for signals or slots still to come. A pending row not on this list is a
// misspelling or a mismatch of arguments; a listed row that connects must be struck off.
void tst_frmmain::ligacoesPendentes()
{
    auto j = novaJanela();
    const QStringList esperadas = {
        "comandos::loginVeiculosOk -> janela::loginVeiculosOk",
        "cliConf::sigMostrarVeiculo -> janela::mostrarVeiculo",
        "tabela::report -> janela::report",
        "tabela::getRelatorioImagens -> janela::getRelatorioImagens",
        "comandos::getGrupoOk -> tabela::getGrupoOk",
        "comandos::getRotasOk -> tabela::getRotasOk",
        "comandos::getSequenciaMacroRb72Ok -> tabela::getSequenciaMacroRb72Ok",
        "comandos::reportOk -> tabela::reportOk",
        "comandos::getLayoutGruposPontoAtualOk -> tabela::getLayoutGruposPontoAtualOk",
        "comandos::getMotoristasEmbarcadosOk -> tabela::getMotoristasEmbarcadosOk",
        "comandos::getNotasOk -> janela::getNotasOk",
        "comandos::relatorioMensagensOk -> janela::relatorioMensagensOk",
        "comandos::relatorioOperacaoOk -> janela::relatorioOperacaoOk",
        "comandos::relatorioLoginOnlineOk -> janela::relatorioLoginOnlineOk",
        "comandos::getLayoutPRV8Ok -> janela::getLayoutPRV8Ok",
        "comandos::getDetalhesLayoutPRV8Ok -> janela::getDetalhesLayoutPRV8Ok",
        "comandos::getLayoutAtualPRV8Ok -> janela::getLayoutAtualPRV8Ok",
        "comandos::getLayoutQLTRAtualOk -> janela::getLayoutQLTRAtualOk",
        "comandos::getLayoutAtualAvlOk -> janela::getLayoutAtualAvlOk",
        "comandos::getMacroRb72AtualOk -> janela::getMacroRb72AtualOk",
        "comandos::getLayoutAtualMacroRb72Ok -> janela::getLayoutAtualMacroRb72Ok",
        "comandos::getUltimaImagemOk -> janela::getUltimaImagemOk",
        "comandos::getLayoutAcaoEmbarcadaAtualKRX600Ok -> janela::getLayoutAcaoEmbarcadaAtualKRX600Ok",
        "comandos::sig_relatorioVeiculosPanicoTeste -> janela::relatorioVeiculosPanicoTeste",
        "janela::abreLayoutEmbarcado -> janela::abreLayoutEmbarcadoOk",
        "tabela::setAtuador -> principal::setAtuador",
        "tabela::pausarGprs -> principal::pausarGprs",
        "tabela::textoLivreTeclado -> principal::textoLivreTeclado",
        "tabela::tempoEnvioPosicoes -> principal::tempoEnvioPosicoes",
        "tabela::tempoEnvioPosicoesIgnDesligada -> principal::tempoEnvioPosicoesIgnDesligada",
        "tabela::tempoEnvioPosicoesPanico -> principal::tempoEnvioPosicoesPanico",
        "tabela::mascaramentoEntradas -> principal::mascaramentoEntradas",
        "tabela::mascaramentoSaidas -> principal::mascaramentoSaidas",
        "tabela::last -> principal::last",
        "tabela::tempoParado -> principal::tempoParado",
        "tabela::tempoParadoDel -> principal::tempoParadoDel",
        "tabela::velMax -> principal::velMax",
        "tabela::velMaxDel -> principal::velMaxDel",
        "tabela::setVelocidadeMaximaZpt -> principal::setVelocidadeMaximaZpt",
        "tabela::setTempoVelocidadeMaximaZpt -> principal::setTempoVelocidadeMaximaZpt",
        "tabela::setVelocidadeMinimaZpt -> principal::setVelocidadeMinimaZpt",
        "tabela::setTempoVelocidadeMinimaZpt -> principal::setTempoVelocidadeMinimaZpt",
        "tabela::atiAnaliseRef -> principal::atiAnaliseRef",
        "tabela::desAnaliseRef -> principal::desAnaliseRef",
        "tabela::disparoAudioZpt -> principal::disparoAudioZpt",
        "tabela::relatorioMensagens -> principal::relatorioMensagens",
        "tabela::relatorioOperacao -> principal::relatorioOperacao",
        "tabela::relatorioLoginOnline -> principal::relatorioLoginOnline",
        "tabela::getGrupoAtual -> principal::getGrupoAtual",
        "tabela::relatorioPosicoes -> principal::relatorioPosicoes",
        "tabela::getRotas -> principal::getRotas",
        "tabela::getGrupo -> principal::getGrupo",
        "tabela::getSequenciaMacroRb72 -> principal::getSequenciaMacroRb72",
        "tabela::trocarRotaVeiculoOperacao -> principal::trocarRotaVeiculoOperacao",
        "tabela::insPanicoTeste -> principal::insPanicoTeste",
        "tabela::setSensorInibicao -> principal::setSensorInibicao",
        "tabela::setTempoAnaliseSatelital -> principal::setTempoAnaliseSatelital",
        "tabela::setTempoReportSatelital -> principal::setTempoReportSatelital",
        "tabela::setModoSeguroEntrada -> principal::setModoSeguroEntrada",
        "tabela::setModoSeguroSaida -> principal::setModoSeguroSaida",
        "tabela::inserirPontoReferencia -> principal::inserirPontoReferencia",
        "tabela::bloquear -> principal::bloquear",
        "tabela::desbloquear -> principal::desbloquear",
        "tabela::iniOperacao -> principal::iniOperacao",
        "tabela::iniOperacaoSequenciamentoMacroRb72 -> principal::iniOperacaoSequenciamentoMacroRb72",
        "tabela::iniOperacaoYrq -> principal::iniOperacaoYrq",
        "tabela::fimOperacao -> principal::fimOperacao",
        "tabela::inserirInformacao -> principal::inserirInformacao",
        "tabela::getNotas -> principal::getNotas",
        "tabela::getLayoutAtual -> principal::getLayoutAtual",
        "tabela::getLayoutAtualPRV8 -> principal::getLayoutAtualPRV8",
        "tabela::getAcaoEmbarcadaAtual -> principal::getAcaoEmbarcadaAtual",
        "tabela::pausaAutomatica -> principal::pausaAutomatica",
        "tabela::getComandosPendentes -> principal::getComandosPendentes",
        "tabela::getLayoutQLTRAtual -> principal::getLayoutQLTRAtual",
        "tabela::getLayoutAtualAvl -> principal::getLayoutAtualAvl",
        "tabela::executarComando -> principal::executarComando",
        "tabela::getLayoutAtualRb72 -> principal::getLayoutAtualRb72",
        "tabela::requisitarImagem -> principal::requisitarImagem",
        "tabela::getUltimaImagem -> principal::getUltimaImagem",
        "tabela::bloquearGradual -> principal::bloquearGradual",
        "tabela::fusoHorarioRB72 -> principal::fusoHorarioRB72",
        "tabela::fusoHorarioPRV8 -> principal::fusoHorarioPRV8",
        "tabela::setHorimetro -> principal::setHorimetro",
        "tabela::setHodometro -> principal::setHodometro",
        "tabela::setarSenhaCoacao -> principal::setarSenhaCoacao",
        "tabela::resetarEstadoAlarme -> principal::resetarEstadoAlarme",
        "tabela::undoEstadoAlarme -> principal::undoEstadoAlarme",
        "tabela::getLayoutAcaoEmbarcadaAtualKRX600 -> principal::getLayoutAcaoEmbarcadaAtualKRX600",
        "tabela::getLayoutGruposPontoAtual -> principal::getLayoutGruposPontoAtual",
        "tabela::getMotoristasEmbarcados -> principal::getMotoristasEmbarcados",
        "tabela::getEventosEntidadePlonvatra -> principal::getEventosEntidadePlonvatra",
        "tabela::getEventosEntidadeMotos -> principal::getEventosEntidadeMotos",
        "janela::enviarFormularioQLTR -> principal::enviarFormularioQLTR",
        "janela::enviarFormularioAvl -> principal::enviarFormularioAvl",
        "janela::enviarFormularioMacroRb72 -> principal::enviarFormularioMacroRb72",
        "janela::getMacroRb72Atual -> principal::getMacroRb72Atual",
    };
    if (j->ligacoesPendentes() != esperadas) {
        // The list as it is now, ready to paste above.
        QString lista;
        for (const QString& l : j->ligacoesPendentes())
            lista += QLatin1Char('"') + l + QStringLiteral("\",\n");
        qWarning().noquote() << "ligações pendentes:\n" + lista;
    }
    QCOMPARE(j->ligacoesPendentes(), esperadas);
}

QTEST_MAIN(tst_frmmain)
#include "tst_frmmain.moc"
