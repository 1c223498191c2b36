// The settings dialog through the real main window against the scripted central: opening logged
// out and logged in, OK's checks and what it sends, Cancelar, configuration mode, editions,
// widget style, region and language, and the settings store.
#include "cliconf.h"
#include "frmconfig.h"
#include "frmmain.h"
#include "protocoloteste.h"
#include "regiaoidioma.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "ui_dlgconfig.h"

#include <QAction>
#include <QListView>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimeZone>
#include <QtTest>

#include <memory>

namespace {

using P = protocoloTeste;

constexpr quint64 kEspecial = 0xABCD00F5ULL; // bits 4-63 must survive, bits 0-3 are edited

QSettings* armazenamento()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                         QStringLiteral("vendaral"));
}

frmConfig* dialogo(sessaoTeste& s) { return s.janela<frmConfig>(); }
Ui::dlgConfig* form(sessaoTeste& s) { return dialogo(s)->form(); }

QByteArray tempos(quint32 gprs, quint32 satelital, quint8 popup)
{
    return P::bloco({P::u32(0, gprs), P::u32(1, satelital), P::u8(2, popup)});
}

// After the login: the main window's own command-expiry request, answered.
bool responderTemposDaJanela(sessaoTeste& s, quint32 gprs = 90, quint32 satelital = 15)
{
    quadroTeste q;
    if (!s.aguardarPedido(125, &q))
        return false;
    s.responder(q, tempos(gprs, satelital, 1));
    return true;
}

// Opens the dialog logged in: Ctrl+O, the dialog's own 125, its reply; true once it shows.
bool abrirLogado(sessaoTeste& s, quint32 gprs = 60, quint32 satelital = 1440)
{
    if (!s.acionar(QStringLiteral("&Configurar sistema")))
        return false;
    quadroTeste q;
    if (!s.aguardarPedido(125, &q))
        return false;
    if (dialogo(s)->isVisible())
        return false; // shown before the reply
    s.responder(q, tempos(gprs, satelital, 0));
    return testsupport::esperarAte([&] { return dialogo(s)->isVisible(); });
}

QStringList rotulosDasAbas(Ui::dlgConfig* ui)
{
    QStringList l;
    for (int i = 0; i < ui->tbwConfiguracao->count(); ++i)
        l << ui->tbwConfiguracao->tabText(i);
    return l;
}

bool abaHabilitada(Ui::dlgConfig* ui, QWidget* aba)
{
    return ui->tbwConfiguracao->isTabEnabled(ui->tbwConfiguracao->indexOf(aba));
}

std::unique_ptr<sessaoTeste> sessao(const QString& login = QStringLiteral("op1"), bool configuracao = false)
{
    sessaoTeste::opcoes o;
    o.login = login;
    o.configuracao = configuracao;
    o.permEspecial = kEspecial;
    return std::make_unique<sessaoTeste>(o);
}

} // namespace

class tst_configuracoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aberturas();
    void validacao();
    void okEnvia_data();
    void okEnvia();
    void cancelarEReabrir();
    void fecharSemOk_data();
    void fecharSemOk();
    void enderecoMapServer();
    void modoConfiguracao();
    void edicoes();
    void estilo();
    void regiaoEIdioma();
    void armazenamentoDasOpcoes();
};

void tst_configuracoes::initTestCase()
{
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
}

void tst_configuracoes::aberturas()
{
    auto s = sessao();
    QVERIFY(s->logar());
    QVERIFY(responderTemposDaJanela(*s));
    Ui::dlgConfig* ui = form(*s);
    // The main window's reply only fills the widgets: 90 minutes is "48 horas".
    ESPERAR_IGUAL(ui->cmbTempoExpGprs->currentIndex(), 6);
    QCOMPARE(ui->cmbTempoExpSatelital->currentIndex(), 0);
    QVERIFY(s->conf().getGerarPopUp());
    QVERIFY(!dialogo(*s)->isVisible());

    // Logged in: nothing shows until the reply for the dialog's own request.
    QVERIFY(abrirLogado(*s, 60, 1440));
    QVERIFY(!dialogo(*s)->isModal());
    QCOMPARE(ui->cmbTempoExpGprs->currentIndex(), 2);
    QCOMPARE(ui->cmbTempoExpSatelital->currentIndex(), 5);
    QVERIFY(!s->conf().getGerarPopUp());
    for (QWidget* aba : {ui->tabOcorrencia, ui->tabMapas, ui->tabComandos, ui->tabGoogle, ui->tabRegiaoIdioma})
        QVERIFY2(abaHabilitada(ui, aba), qPrintable(aba->objectName()));
    QVERIFY(!abaHabilitada(ui, ui->tabRestringirIP));
    dialogo(*s)->reject();

    // Logged out: modal through the prompt seam, the server tabs disabled, the built-in central
    // shown and put into the client state whatever the store held.
    s->prompts().respostasBotao.enqueue(0);
    s->janela()->logar();
    QCOMPARE(s->janela()->getEstadoLogin(), frmMain::DESLOGADO);
    s->conf().setServidor(QStringLiteral("outro.exemplo"));
    s->conf().setPorta(4000);
    QStringList desabilitadas, habilitadas;
    QString servidor;
    int porta = 0;
    s->prompts().respostasDialogo.enqueue([&](QDialog* d) {
        auto* u = qobject_cast<frmConfig*>(d)->form();
        for (QWidget* aba : {u->tabGeral, u->tabOcorrencia, u->tabMapas, u->tabComandos, u->tabGoogle,
                             u->tabRestringirIP, u->tabRegiaoIdioma})
            (abaHabilitada(u, aba) ? habilitadas : desabilitadas) << aba->objectName();
        servidor = u->ledtServidor->text();
        porta = u->spnbPorta->value();
        return int(QDialog::Rejected);
    });
    const int antes = s->prompts().dialogos.size();
    QVERIFY(s->acionar(QStringLiteral("&Configurar sistema")));
    QCOMPARE(s->prompts().dialogos.size(), antes + 1);
    QCOMPARE(habilitadas, QStringList({"tabGeral", "tabOcorrencia"}));
    QCOMPARE(desabilitadas, QStringList({"tabMapas", "tabComandos", "tabGoogle", "tabRestringirIP", "tabRegiaoIdioma"}));
    QCOMPARE(servidor, QStringLiteral("127.0.0.1"));
    QCOMPARE(porta, int(s->central().porta()));
    QCOMPARE(s->conf().getServidor(), QStringLiteral("127.0.0.1"));
    QCOMPARE(s->conf().getPorta(), s->central().porta());
}

void tst_configuracoes::validacao()
{
    auto s = sessao();
    QVERIFY(s->logar());
    QVERIFY(responderTemposDaJanela(*s));
    QVERIFY(abrirLogado(*s));
    frmConfig* d = dialogo(*s);
    Ui::dlgConfig* ui = d->form();
    const int porta = ui->spnbPorta->value();

    const QString invalida = frmConfig::tr("Porta inválida!");
    const QString semPadrao = frmConfig::tr("Número da porta padrão para Google Earth deve ser informada!");
    const QString mesma = frmConfig::tr("Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!");
    const QString minimo = frmConfig::tr("Tempo de atualização do Google Earth deve ser no mínimo 1 min");
    struct caso
    {
        const char* nome;
        int portaServidor;
        bool radioPadrao;
        int portaPadrao;
        QTime intervalo;
        QStringList mensagens;
    };
    const caso casos[] = {
        {"porta 70000", 70000, false, 9000, QTime(0, 5), {invalida}},
        {"porta fixa 0 com o rádio", porta, true, 0, QTime(0, 5), {semPadrao}},
        {"mesma porta em modo automático", porta, false, porta, QTime(0, 5), {mesma}},
        {"intervalo de 30 s", porta, false, 9000, QTime(0, 0, 30), {minimo}},
        {"tudo junto", 70000, true, 0, QTime(0, 0, 30), {invalida, semPadrao, minimo}},
    };
    const uint32_t corAntes = s->conf().getCorOcorrencia();
    for (const caso& c : casos) {
        ui->spnbPorta->setValue(c.portaServidor);
        (c.radioPadrao ? ui->rbtnPortaPadrao : ui->rbtnPortaAutomatica)->setChecked(true);
        ui->spnbPortaPadrao->setValue(c.portaPadrao);
        ui->tmedtTempoUpdateGoogle->setTime(c.intervalo);
        d->setCorOcorrencia(0x123456);
        s->prompts().mensagens.clear();
        ui->btnOk->click();
        // The last box is OK's: one critical box, titled as the dialog, one line per message.
        QVERIFY2(!s->prompts().mensagens.isEmpty(), c.nome);
        const auto& m = s->prompts().mensagens.last();
        QCOMPARE(m.tipo, InterfaceUsuario::Tipo::Critico);
        QCOMPARE(m.titulo, d->windowTitle());
        QCOMPARE(m.texto, c.mensagens.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY2(d->isVisible(), c.nome);
        QCOMPARE(s->conf().getCorOcorrencia(), corAntes); // nothing applied
    }
    // A whole number of hours passes, with no message while editing either.
    ui->spnbPorta->setValue(porta);
    ui->rbtnPortaAutomatica->setChecked(true);
    ui->spnbPortaPadrao->setValue(9000);
    s->prompts().mensagens.clear();
    ui->tmedtTempoUpdateGoogle->setTime(QTime(1, 0, 0));
    ui->btnOk->click();
    QVERIFY(s->prompts().mensagens.isEmpty());
    QVERIFY(!d->isVisible());
    QCOMPARE(d->getTempoUpdateGoogle(), QTime(1, 0, 0));
    QCOMPARE(s->conf().getCorOcorrencia(), 0x123456u);
    QCOMPARE(s->conf().getVlrPortaPadraoGoogle(), quint16(9000));
}

void tst_configuracoes::okEnvia_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("administrador");
    QTest::newRow("op1") << "op1" << false;
    QTest::newRow("zvk") << "zvk" << true;
    QTest::newRow("ZVK") << "ZVK" << true;
    QTest::newRow("Zvk") << "Zvk" << true;
}

void tst_configuracoes::okEnvia()
{
    QFETCH(QString, login);
    QFETCH(bool, administrador);
    auto s = sessao(login);
    QVERIFY(s->logar());
    QVERIFY(responderTemposDaJanela(*s));
    QVERIFY(abrirLogado(*s));
    Ui::dlgConfig* ui = form(*s);
    QCOMPARE(ui->grbAnalisarAlerta->isEnabled(), administrador);
    QCOMPARE(ui->grbAnalisarAcao->isEnabled(), administrador);
    // The boxes show bits 0-3 of the login's mask (0101).
    QVERIFY(ui->chkAnalisarAlertaItemCondicao->isChecked());
    QVERIFY(!ui->chkAnalisarAlertaItemAcao->isChecked());
    QVERIFY(ui->chkAnalisarAcaoItemCondicao->isChecked());
    QVERIFY(!ui->chkAnalisarAcaoItemAcao->isChecked());

    ui->chkAnalisarAlertaItemCondicao->setChecked(false);
    ui->chkAnalisarAcaoItemAcao->setChecked(true);
    ui->cmbTempoExpGprs->setCurrentIndex(3);      // 6 horas
    ui->cmbTempoExpSatelital->setCurrentIndex(4); // 12 horas
    ui->chkTempoExpGerarPopUp->setChecked(true);
    // The audit record (the connection sends it for e-mail logins only).
    QSignalSpy rastro(dialogo(*s), &frmConfig::enviarRastreabilidade);
    ui->btnOk->click();
    QCOMPARE(rastro.size(), 1);
    QCOMPARE(rastro.first().at(1).value<uint32_t>(), 101u);
    QCOMPARE(rastro.first().at(2).toString(), QStringLiteral("CONFIGURAR"));

    quadroTeste q;
    QVERIFY(s->aguardarPedido(126, &q));
    QCOMPARE(q.numero(0), quint64(360));
    QCOMPARE(q.numero(1), quint64(720));
    QCOMPARE(q.numero(2), quint64(1));
    if (administrador) {
        QVERIFY(s->aguardarPedido(259, &q));
        QCOMPARE(q.numero(0), (kEspecial & ~0xFULL) | 0xC);
        QCOMPARE(s->conf().getPermEspecial(), (kEspecial & ~0xFULL) | 0xC);
    } else {
        // Reopening sends 125 after anything OK sent; no 259 came before it.
        QVERIFY(s->acionar(QStringLiteral("&Configurar sistema")));
        QVERIFY(s->aguardarPedido(125));
        QVERIFY(!s->aguardarPedido(259, nullptr, 0));
        QCOMPARE(s->conf().getPermEspecial(), kEspecial);
    }
}

void tst_configuracoes::cancelarEReabrir()
{
    auto s = sessao();
    QVERIFY(s->logar());
    QVERIFY(responderTemposDaJanela(*s));
    QVERIFY(abrirLogado(*s));
    Ui::dlgConfig* ui = form(*s);
    ui->chkAjusteColunas->setChecked(true);
    ui->chkEnviarLogConexao->setChecked(true);
    ui->tmedtTempoUpdateGoogle->setTime(QTime(0, 7));
    ui->btnOk->click();
    QVERIFY(!dialogo(*s)->isVisible());

    QVERIFY(abrirLogado(*s));
    ui->chkResetarConfiguracoes->setChecked(true);
    ui->chkAjusteColunas->setChecked(false);
    ui->tmedtTempoUpdateGoogle->setTime(QTime(2, 0));
    ui->btnCancelar->click();
    QVERIFY(!dialogo(*s)->isVisible());
    QVERIFY(!dialogo(*s)->getResetar());

    QVERIFY(abrirLogado(*s));
    QVERIFY(ui->chkAjusteColunas->isChecked());
    QVERIFY(ui->chkEnviarLogConexao->isChecked());
    QCOMPARE(ui->tmedtTempoUpdateGoogle->time(), QTime(0, 7));
    QVERIFY(!ui->chkResetarConfiguracoes->isChecked());
    QCOMPARE(ui->ledtServidor->text(), QStringLiteral("127.0.0.1"));
}

void tst_configuracoes::fecharSemOk_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("Esc") << true;
    QTest::newRow("fechar a janela") << false;
}

// Esc and the title bar's close do what Cancelar does: "Restaurar configurações iniciais ao sair"
// is not stored ticked, and the style in force comes back.
void tst_configuracoes::fecharSemOk()
{
    QFETCH(bool, esc);
    const QStringList estilos = QStyleFactory::keys();
    if (estilos.size() < 2)
        QSKIP("one widget style only");
    auto s = sessao();
    QVERIFY(s->logar());
    QVERIFY(responderTemposDaJanela(*s));
    QVERIFY(abrirLogado(*s));
    Ui::dlgConfig* ui = form(*s);
    const QString estilo = ui->cmbEstilo->currentText();
    ui->chkResetarConfiguracoes->setChecked(true);
    ui->cmbEstilo->setCurrentIndex((ui->cmbEstilo->currentIndex() + 1) % ui->cmbEstilo->count());
    QVERIFY(QApplication::style()->objectName().compare(estilo, Qt::CaseInsensitive) != 0);
    if (esc)
        QTest::keyClick(dialogo(*s), Qt::Key_Escape);
    else
        dialogo(*s)->close();
    QVERIFY(!dialogo(*s)->isVisible());
    QVERIFY(!dialogo(*s)->getResetar());
    QCOMPARE(ui->cmbEstilo->currentText(), estilo);
    QCOMPARE(QApplication::style()->objectName().toLower(), estilo.toLower());
    QVERIFY(QMetaObject::invokeMethod(s->janela(), "slotWriteSettings"));
    QScopedPointer<QSettings> st(armazenamento());
    QCOMPARE(st->value(QStringLiteral("config/resetar")).toBool(), false);
}

// The MapServer field's mask holds a numeric address only: OK keeps the stored address unless the
// operator could edit the field and did, and the default is one the mask holds.
void tst_configuracoes::enderecoMapServer()
{
    auto s = sessao();
    QVERIFY(s->logar());
    QCOMPARE(s->conf().getMapaMapServerEnd(), QStringLiteral("127.0.0.1"));
    QVERIFY(responderTemposDaJanela(*s));
    Ui::dlgConfig* ui = form(*s);

    // The built-in server chosen, the field disabled: the stored name stays.
    s->conf().setMapaMapServerEnd(QStringLiteral("mapas.exemplo"));
    QVERIFY(abrirLogado(*s));
    QVERIFY(!ui->ledtMapaMapServerEnd->isEnabled());
    ui->btnOk->click();
    QVERIFY(!dialogo(*s)->isVisible());
    QCOMPARE(s->conf().getMapaMapServerEnd(), QStringLiteral("mapas.exemplo"));

    // MapServer chosen and the field left as shown: still the stored name.
    QVERIFY(abrirLogado(*s));
    ui->rbtnMapaMapServer->setChecked(true);
    QVERIFY(ui->ledtMapaMapServerEnd->isEnabled());
    ui->btnOk->click();
    QCOMPARE(s->conf().getMapaMapServerEnd(), QStringLiteral("mapas.exemplo"));

    // Typed by the operator: taken.
    QVERIFY(abrirLogado(*s));
    ui->rbtnMapaMapServer->setChecked(true);
    ui->ledtMapaMapServerEnd->selectAll();
    QTest::keyClicks(ui->ledtMapaMapServerEnd, QStringLiteral("10.1.2.3"));
    ui->btnOk->click();
    QCOMPARE(s->conf().getMapaMapServerEnd(), QStringLiteral("10.1.2.3"));

    // The default shows in the field as it is.
    ui->ledtMapaMapServerEnd->setText(QStringLiteral("127.0.0.1"));
    QCOMPARE(ui->ledtMapaMapServerEnd->text(), QStringLiteral("127.0.0.1"));
}

void tst_configuracoes::modoConfiguracao()
{
    auto s = sessao(QStringLiteral("op1"), true);
    QVERIFY(s->logar());
    Ui::dlgConfig* ui = form(*s);
    const QStringList sete = {"Geral", "Ocorrência", "Mapas", "Comandos", "Google Earth", "Controle de Acesso por IP",
                              "Região e Idioma"};
    QCOMPARE(rotulosDasAbas(ui), QStringList({"Geral", "Ocorrência", "Mapas", "Controle de Acesso por IP",
                                              "Região e Idioma"}));
    for (QWidget* g : {ui->grbConfiguracaoGrid, ui->grbConfiguracaoSom, ui->grbAnalisarAlerta, ui->grbAnalisarAcao})
        QVERIFY(g->isHidden());

    s->prompts().respostasBotao.enqueue(0);
    s->janela()->logar();
    QVERIFY(s->relogar(false));
    QCOMPARE(rotulosDasAbas(ui), sete);
    QCOMPARE(ui->tbwConfiguracao->widget(3), ui->tabComandos);
    QCOMPARE(ui->tbwConfiguracao->widget(4), ui->tabGoogle);
    for (QWidget* g : {ui->grbConfiguracaoGrid, ui->grbConfiguracaoSom, ui->grbAnalisarAlerta, ui->grbAnalisarAcao})
        QVERIFY(!g->isHidden());
}

void tst_configuracoes::edicoes()
{
    const QString nomeAplicacao = QCoreApplication::applicationName();
    {
        // The default edition changes nothing.
        auto s = sessao();
        QVERIFY(s->logar());
        QVERIFY(s->janela()->windowTitle().startsWith(frmMain::tr("Vendaral")));
        QVERIFY(form(*s)->grbMudancaLayout->isHidden());
        QCOMPARE(s->conf().letraEdicao(), QStringLiteral("m"));
        QCOMPARE(QCoreApplication::applicationName(), nomeAplicacao);
    }
    auto s = sessao();
    {
        QScopedPointer<QSettings> st(armazenamento());
        st->setValue(QStringLiteral("janConfig/lookAndFeel"), 1);
    }
    QVERIFY(s->logar());
    QVERIFY(responderTemposDaJanela(*s));
    frmConfig* d = dialogo(*s);
    Ui::dlgConfig* ui = d->form();
    QAction* notificacoes = s->janela()->findChild<QAction*>(QStringLiteral("actNotificacoes"));
    QVERIFY(s->janela()->windowTitle().startsWith(frmConfig::tr("Movira Gerenciador de Cargas - ")));
    QCOMPARE(notificacoes->text(), frmConfig::tr("&Notificações Movira"));
    QCOMPARE(s->conf().getLookAndFeel(), quint16(1));

    // The server offers the choice (450 with code 4): the group shows, the radios cleared by the
    // login.
    s->janela()->principal()->getContexto(s->janela());
    quadroTeste q;
    QVERIFY(s->aguardarPedido(450, &q));
    s->responder(q, P::bloco({P::u32(0, 4)}));
    ESPERAR_VERDADE(!ui->grbMudancaLayout->isHidden());
    QVERIFY(!ui->rbMovira->isChecked());
    QVERIFY(!ui->rbKestrevane->isChecked());

    // OK without a choice applies the held edition 1 again.
    QVERIFY(abrirLogado(*s));
    s->janela()->setWindowTitle(QStringLiteral("x"));
    ui->btnOk->click();
    QVERIFY(s->janela()->windowTitle().startsWith(frmConfig::tr("Movira Gerenciador de Cargas - ")));

    // The partner edition, chosen and applied with OK, is what the store keeps.
    QVERIFY(abrirLogado(*s));
    ui->rbKestrevane->click();
    ui->btnOk->click();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("kestrevane"));
    QCOMPARE(notificacoes->text(), frmConfig::tr("&Notificações KestreVane"));
    QCOMPARE(s->janela()->windowTitle(), frmConfig::tr("Kestrevane by Movira Gestão de Carga - ") + QStringLiteral("3.25.5"));
    QCOMPARE(s->conf().letraEdicao(), QStringLiteral("f"));
    QVERIFY(QMetaObject::invokeMethod(s->janela(), "slotWriteSettings"));
    {
        QScopedPointer<QSettings> st(armazenamento());
        QCOMPARE(st->value(QStringLiteral("janConfig/lookAndFeel")).toInt(), 3);
    }
    QCoreApplication::setApplicationName(nomeAplicacao);
    QApplication::setWindowIcon(QIcon());
}

void tst_configuracoes::estilo()
{
    const QStringList estilos = QStyleFactory::keys();
    QVERIFY(!estilos.contains(QStringLiteral("WindowsXP")));
    auto s = sessao();
    QVERIFY(s->logar());
    // The stored default is not offered here: the first style is shown and is what is written.
    QCOMPARE(form(*s)->cmbEstilo->currentText(), estilos.first());
    QCOMPARE(s->conf().getEstilo(), estilos.first());
    QVERIFY(QMetaObject::invokeMethod(s->janela(), "slotWriteSettings"));
    QScopedPointer<QSettings> st(armazenamento());
    QCOMPARE(st->value(QStringLiteral("janConfig/estiloString")).toString(), estilos.first());
}

void tst_configuracoes::regiaoEIdioma()
{
    RegiaoIdioma* r = RegiaoIdioma::instancia();
    const stIdioma idiomaAntes = r->getIdioma();
    const QString fusoAntes = r->getFusoHorario();
    auto s = sessao();
    QVERIFY(s->logar());
    QVERIFY(responderTemposDaJanela(*s));
    frmConfig* d = dialogo(*s);
    Ui::dlgConfig* ui = d->form();
    s->conf().insIdioma(stIdioma(4, QStringLiteral("en_GB"), QStringLiteral("English")));
    QVERIFY(abrirLogado(*s));
    // The main window turns the regional settings on at start-up: the zone choices show (not
    // hidden themselves; their tab may not be the current one).
    QVERIFY(s->conf().getFlagConfiguracoesRegionais());
    for (QWidget* w : {static_cast<QWidget*>(ui->grbFusoHorario), static_cast<QWidget*>(ui->cmbTz),
                       static_cast<QWidget*>(ui->rbTzDiferente)})
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));

    // Zones by standard offset; equal offsets in the cache's order.
    auto* modelo = ui->cmbTz->model();
    const QList<QTimeZone> cache = s->conf().getListTimezone();
    QCOMPARE(modelo->rowCount(), cache.size());
    QVERIFY(modelo->rowCount() > 1);
    QStringList ordemCache;
    for (const QTimeZone& z : cache)
        ordemCache << QString::fromLatin1(z.id());
    for (int i = 1; i < modelo->rowCount(); ++i) {
        const int a = modelo->index(i - 1, 0).data().toInt();
        const int b = modelo->index(i, 0).data().toInt();
        QVERIFY(a <= b);
        if (a == b)
            QVERIFY(ordemCache.indexOf(modelo->index(i - 1, 1).data().toString()) <
                    ordemCache.indexOf(modelo->index(i, 1).data().toString()));
    }
    QVERIFY(modelo->index(0, 2).data().toString().startsWith(QLatin1Char('(')));
    // The zone in effect is the one shown and selected.
    QVERIFY(ui->cmbTz->currentIndex() >= 0);
    QCOMPARE(modelo->index(ui->cmbTz->currentIndex(), 1).data().toString(),
             QString::fromLatin1(s->conf().getTimeZone().id()));
    QCOMPARE(ui->cmbTz->view()->selectionModel()->currentIndex().row(), ui->cmbTz->currentIndex());

    // "Escolher um diferente:" with no zone chosen: the warning, the zone kept.
    ui->rbTzDiferente->click();
    ui->cmbTz->view()->selectionModel()->clear();
    const QString fusoLogin = r->getFusoHorario();
    QSignalSpy enviar(d, &frmConfig::signalEnviarUserConfigs);
    QSignalSpy reiniciar(d, &frmConfig::signalExibirEscolhaReiniciarOrvanIdioma);
    s->prompts().mensagens.clear();
    ui->btnOk->click();
    QCOMPARE(s->prompts().mensagens.size(), 1);
    QCOMPARE(s->prompts().mensagens.first().texto, frmConfig::tr("Nenhum fuso horário foi selecionado."));
    QCOMPARE(r->getFusoHorario(), fusoLogin);
    // Same language and zone as in effect: the signals go, no question is asked.
    QCOMPARE(enviar.size(), 1);
    QCOMPARE(reiniciar.size(), 1);
    QCOMPARE(reiniciar.first().first().value<char>(), 'c');

    // Another language: the restart question from the settings, and the restart code on "&Sim".
    QVERIFY(abrirLogado(*s));
    ui->rbTzPadrao->click();
    ui->rbIdiomaDiferente->click();
    ui->cmbIdioma->setCurrentIndex(ui->cmbIdioma->findData(4));
    s->prompts().mensagens.clear();
    s->prompts().respostasBotao.enqueue(0);
    ui->btnOk->click();
    QCOMPARE(r->getIdioma().getId(), quint16(4));
    QVERIFY(!s->prompts().mensagens.isEmpty());
    QVERIFY(s->prompts().mensagens.last().texto.startsWith(
        frmMain::tr("Para aplicar as configurações de %0 é necessário reinicializar o sistema.").left(20)));
    QCOMPARE(s->janela()->codigoSaida(), 55000);

    // Logged out (the restart ended the login): no signal; the zone shown is stored.
    QCOMPARE(s->janela()->getEstadoLogin(), frmMain::DESLOGADO);
    enviar.clear();
    reiniciar.clear();
    // With the regional settings off, the zone choices are hidden.
    s->conf().setFlagConfiguracoesRegionais(false);
    QStringList visiveis;
    s->prompts().respostasDialogo.enqueue([&visiveis](QDialog* dlg) {
        auto* u = qobject_cast<frmConfig*>(dlg)->form();
        for (QWidget* w : {static_cast<QWidget*>(u->grbFusoHorario), static_cast<QWidget*>(u->cmbTz),
                           static_cast<QWidget*>(u->rbTzDiferente)})
            if (!w->isHidden())
                visiveis << w->objectName();
        u->btnOk->click();
        return dlg->result();
    });
    r->setFusoHorario(QString());
    s->prompts().mensagens.clear();
    QVERIFY(s->acionar(QStringLiteral("&Configurar sistema")));
    QCOMPARE(s->prompts().dialogos.last()->result(), int(QDialog::Accepted));
    QCOMPARE(r->getFusoHorario(), QString());
    QVERIFY(s->prompts().mensagens.isEmpty());
    QCOMPARE(enviar.size(), 0);
    QCOMPARE(reiniciar.size(), 0);
    QCOMPARE(visiveis, QStringList());
    s->conf().setFlagConfiguracoesRegionais(true);
    r->setIdioma(idiomaAntes);
    r->setFusoHorario(fusoAntes);
}

void tst_configuracoes::armazenamentoDasOpcoes()
{
    {
        // An empty store: the no-signal colour in both holders and after the exit.
        auto s = sessao();
        s->iniciar();
        QCOMPARE(s->conf().getCorSemSinal(), 11184895u);
        QCOMPARE(dialogo(*s)->getCorSemSinal(), 11184895u);
        QCOMPARE(dialogo(*s)->getTempoUpdateGoogle(), QTime(0, 1, 0));
        QVERIFY(QMetaObject::invokeMethod(s->janela(), "slotWriteSettings"));
        QScopedPointer<QSettings> st(armazenamento());
        QCOMPARE(st->value(QStringLiteral("janConfig/corSemSinal")).toUInt(), 11184895u);
        QCOMPARE(st->value(QStringLiteral("janConfig/keepAlive")).toBool(), true);
        QCOMPARE(st->value(QStringLiteral("config/resetar")).toBool(), false);
    }
    {
        // An interval of five minutes survives a restart; keep-alive is on whatever was stored.
        auto s = sessao();
        {
            QScopedPointer<QSettings> st(armazenamento());
            st->setValue(QStringLiteral("janConfig/tempoUpdateGoogle"), QTime(0, 5));
            st->setValue(QStringLiteral("janConfig/keepAlive"), false);
            st->setValue(QStringLiteral("janConfig/ajustarColunas"), true);
        }
        s->iniciar();
        QCOMPARE(dialogo(*s)->getTempoUpdateGoogle(), QTime(0, 5));
        QVERIFY(dialogo(*s)->getKeepAlive());
        QVERIFY(s->conf().getKeepAlive());
        QVERIFY(dialogo(*s)->getAjustarColunas());
        QVERIFY(QMetaObject::invokeMethod(s->janela(), "slotWriteSettings"));
        QScopedPointer<QSettings> st(armazenamento());
        QCOMPARE(st->value(QStringLiteral("janConfig/tempoUpdateGoogle")).toTime(), QTime(0, 5));
        QCOMPARE(st->value(QStringLiteral("janConfig/keepAlive")).toBool(), true);
    }
    {
        // A stored reset: nothing is read, and it is written back cleared.
        auto s = sessao();
        {
            QScopedPointer<QSettings> st(armazenamento());
            st->setValue(QStringLiteral("config/resetar"), true);
            st->setValue(QStringLiteral("janConfig/corOcorrencia"), 123);
            st->setValue(QStringLiteral("janConfig/tempoUpdateGoogle"), QTime(0, 9));
        }
        s->iniciar();
        QCOMPARE(s->conf().getCorOcorrencia(), 16777152u);
        QCOMPARE(dialogo(*s)->getTempoUpdateGoogle(), QTime(0, 1, 0));
        QVERIFY(!dialogo(*s)->getResetar());
        QVERIFY(QMetaObject::invokeMethod(s->janela(), "slotWriteSettings"));
        QScopedPointer<QSettings> st(armazenamento());
        QCOMPARE(st->value(QStringLiteral("config/resetar")).toBool(), false);
        QCOMPARE(st->value(QStringLiteral("janConfig/corOcorrencia")).toUInt(), 16777152u);
    }
}

QTEST_MAIN(tst_configuracoes)
#include "tst_configuracoes.moc"
