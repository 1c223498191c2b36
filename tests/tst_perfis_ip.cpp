// Access profiles in the settings dialog through the real main window, logged in as the
// administrator against the scripted central: the address rows, the panel modes, saving,
// linking logins and deleting; and a plain login that never reaches the profiles.
#include "cliconf.h"
#include "frameiprestricao.h"
#include "frmconfig.h"
#include "frmmain.h"
#include "protocoloteste.h"
#include "qdtable.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "testsupport.h"
#include "ui_dlgconfig.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <memory>

namespace {

using P = protocoloTeste;

// Each inner list becomes one record block, and the records travel as an array in parameter 0 of
// the outer block. Called with no records it still sends parameter 0, holding an empty array,
// which is how a profile without addresses or logins is answered.
QByteArray lista(const QList<QList<parametroTeste>>& linhas)
{
    QList<QByteArray> registros;
    for (const auto& l : linhas)
        registros << P::bloco(l);
    return P::bloco({P::bytes(0, P::array(registros))});
}

// Ids 7 and 9 sit at combo indexes 1 and 2, because the combo keeps a fixed entry at index 0.
QByteArray perfis() { return lista({{P::u32(0, 7), P::latin1(1, "Matriz")}, {P::u32(0, 9), P::latin1(1, "Filial")}}); }

// Reads the first parameter of each record as a number. A missing parameter or an array that does
// not parse gives an empty list, so the caller's comparison fails instead of the test crashing; a
// record must hold at least one parameter.
QList<quint64> idsDoArray(const quadroTeste& q, int id)
{
    QList<QList<parametroTeste>> registros;
    QList<quint64> ids;
    if (q.parametro(id) && P::lerArray(q.parametro(id)->valor, &registros))
        for (const auto& r : registros)
            ids << r.first().numero();
    return ids;
}

QStringList textosDoArray(const quadroTeste& q, int id)
{
    QList<QList<parametroTeste>> registros;
    QStringList t;
    if (q.parametro(id) && P::lerArray(q.parametro(id)->valor, &registros))
        for (const auto& r : registros)
            t << r.first().latin1();
    return t;
}

} // namespace

class tst_perfisIp : public QObject
{
    Q_OBJECT

private slots:
    // Qt finds the argument types of queued signals by name, so the alias has to be registered
    // under the exact spelling used.
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }
    void enderecos_data();
    void enderecos();
    void init();
    // Runs after every test and data row, including those that made no session, where the reset
    // does nothing. m_d and ui are not cleared, so they must not be used again until abrir has set
    // them.
    void cleanup() { m_s.reset(); }
    void modos();
    void salvarNovo();
    void vincularEExcluir();
    void naoAdministrador();

private:
    std::unique_ptr<sessaoTeste> m_s;
    // Taken from the session by abrir, as is ui; neither is owned here.
    frmConfig* m_d = nullptr;
    Ui::dlgConfig* ui = nullptr;

    bool abrir(const QString& login);
    // The panel widgets that are not hidden, by object name.
    QStringList mostrados() const
    {
        QStringList l;
        // isHidden tells what the panel itself hid, whatever the state of the parent widgets. The
        // order here is fixed, and the expected lists in modos must follow it because they are
        // compared as sequences.
        for (QWidget* w : QList<QWidget*>{ui->cbPerfil, ui->widgetSpacer, ui->lblLogin, m_d->getTabelaLogins(),
                                          ui->frameVincular, ui->labelNomePerfil, ui->lineEditNomePerfil,
                                          ui->ips_permitidos, ui->scrollArea, ui->pushButtonB})
            if (!w->isHidden())
                l << w->objectName();
        return l;
    }
    void escolher(int indice)
    {
        ui->cbPerfil->setCurrentIndex(indice);
        // Setting the index from code does not emit activated, which Qt keeps for the user's
        // choice, so the slot is called by name to complete the selection.
        QMetaObject::invokeMethod(m_d, "on_cbPerfil_activated", Q_ARG(int, indice));
    }
};

void tst_perfisIp::enderecos_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("192.168.0.1") << "192.168.0.1" << true;
    // A zero is accepted in the second octet, and 255 in the first; the refused rows below include
    // a zero in first and in last place.
    QTest::newRow("255.0.255.254") << "255.0.255.254" << true;
    QTest::newRow("0.1.2.3") << "0.1.2.3" << false;
    QTest::newRow("10.0.0.0") << "10.0.0.0" << false;
    QTest::newRow("256.1.1.1") << "256.1.1.1" << false;
    QTest::newRow("01.2.3.4") << "01.2.3.4" << false;
    QTest::newRow("1.2.3. 4") << "1.2.3. 4" << false;
}

void tst_perfisIp::enderecos()
{
    QFETCH(QString, digitado);
    QFETCH(bool, aceito);
    FrameIpRestricao f;
    // Keys go in one at a time, so the field judges every partial address and not just the
    // finished text.
    QTest::keyClicks(f.ledtIp, digitado);
    // A refused character never reaches the field.
    QCOMPARE(f.texto() == digitado, aceito);
    // Checked for accepted rows only: what is left of a refused one, with a character missing, may
    // itself be a valid address.
    if (aceito)
        QVERIFY(f.isValido());
}

void tst_perfisIp::init()
{
    const QLatin1String funcao(QTest::currentTestFunction());
    // naoAdministrador opens its own session with another login, and enderecos uses a lone row
    // widget with no session at all.
    if (funcao == QLatin1String("naoAdministrador") || funcao == QLatin1String("enderecos"))
        return;
    QVERIFY(abrir(QStringLiteral("zvk")));
    ui->tbwConfiguracao->setCurrentWidget(ui->tabRestringirIP);
    // Asked for once at the opening.
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(372, &q));
    m_s->responder(q, perfis());
    ESPERAR_IGUAL(ui->cbPerfil->count(), 3);
    // A wait of 0 looks only at what has already come. The answered request was taken by the
    // earlier call, so a hit here would be a second one.
    QVERIFY(!m_s->aguardarPedido(372, nullptr, 0));
}

bool tst_perfisIp::abrir(const QString& login)
{
    sessaoTeste::opcoes o;
    o.login = login;
    m_s = std::make_unique<sessaoTeste>(o);
    if (!m_s->logar())
        return false;
    // The dialog object is fetched before the menu action shows it, so it can already be watched
    // while it opens.
    m_d = m_s->janela<frmConfig>();
    ui = m_d->form();
    // The main window's own command-expiry request, then the dialog's.
    quadroTeste q;
    // Both requests have the same code, so the first must be taken before the menu action;
    // otherwise the reply below would answer the main window's request and not the dialog's.
    if (!m_s->aguardarPedido(125, &q) || !m_s->acionar(QStringLiteral("&Configurar sistema")) ||
        !m_s->aguardarPedido(125, &q))
        return false;
    m_s->responder(q, P::bloco({P::u32(0, 60), P::u32(1, 60), P::u8(2, 0)}));
    return testsupport::esperarAte([this] { return m_d->isVisible(); });
}

void tst_perfisIp::modos()
{
    const QStringList modo0 = {"cbPerfil", "widgetSpacer"};
    // Serves creating (mode 1) and editing (mode 2), which show the same widgets.
    const QStringList modo1 = {"cbPerfil", "widgetSpacer", "labelNomePerfil", "lineEditNomePerfil",
                               "ips_permitidos", "scrollArea", "pushButtonB"};
    const QStringList modo4 = {"cbPerfil", "lblLogin", "tabelaLogins", "frameVincular", "pushButtonB"};
    QVERIFY(ui->tbwConfiguracao->isTabEnabled(ui->tbwConfiguracao->indexOf(ui->tabRestringirIP)));
    QCOMPARE(m_d->getModoPerfil(), 0);
    QCOMPARE(mostrados(), modo0);
    QCOMPARE(ui->pushButtonA->text(), frmConfig::tr("Novo"));

    ui->pushButtonA->click();
    QCOMPARE(m_d->getModoPerfil(), 1);
    QCOMPARE(mostrados(), modo1);
    QVERIFY(!ui->cbPerfil->isEnabled());
    QCOMPARE(ui->pushButtonA->text(), frmConfig::tr("Salvar"));
    QCOMPARE(ui->pushButtonB->text(), frmConfig::tr("Cancelar"));
    QCOMPARE(m_d->linhasIp().size(), 1);

    ui->pushButtonB->click(); // "Cancelar": 5, then 0 (which asks for the list again)
    QCOMPARE(m_d->getModoPerfil(), 0);
    QCOMPARE(mostrados(), modo0);
    QVERIFY(ui->cbPerfil->isEnabled());
    // This request is left unanswered, yet index 1 below still yields id 7: the combo must keep
    // its entries while a new list is awaited.
    QVERIFY(m_s->aguardarPedido(372));

    escolher(1);
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(373, &q));
    QCOMPARE(q.numero(0), quint64(7));
    QVERIFY(m_s->aguardarPedido(371, &q));
    QCOMPARE(q.numero(0), quint64(7));
    // Neither request has been answered, so the mode follows from the choice alone and not from
    // the replies.
    QCOMPARE(m_d->getModoPerfil(), 4);
    QCOMPARE(mostrados(), modo4);
    QCOMPARE(ui->pushButtonA->text(), frmConfig::tr("Excluir"));
    QCOMPARE(ui->pushButtonB->text(), frmConfig::tr("Editar"));

    ui->pushButtonB->click(); // "Editar"
    QCOMPARE(m_d->getModoPerfil(), 2);
    QCOMPARE(ui->lineEditNomePerfil->text(), QStringLiteral("Matriz"));
    QCOMPARE(mostrados(), modo1);
    // Cancelling an edit returns to mode 4 with the profile still chosen, while cancelling a new
    // profile returned to mode 0.
    ui->pushButtonB->click(); // "Cancelar": back to the chosen profile
    QCOMPARE(m_d->getModoPerfil(), 4);
    QCOMPARE(mostrados(), modo4);
}

void tst_perfisIp::salvarNovo()
{
    ui->pushButtonA->click(); // "Novo"
    // The pointer is used through all the refused saves and the added row, so none of these may
    // rebuild the first row.
    FrameIpRestricao* primeira = m_d->linhasIp().first();
    // "-" on the only row does nothing.
    primeira->btnRem->click();
    QCOMPARE(m_d->linhasIp().size(), 1);

    struct caso
    {
        QString nome;
        QString endereco;
        QString mensagem;
        bool focoNoNome;
    };
    const QString obrigatorio = frmConfig::tr("Necessário Preencher Campos Obrigatórios.");
    const QString duplicado = frmConfig::tr("Já existe um perfil com o mesmo nome.");
    // Names are compared without regard to case: "matriz" meets the listed "Matriz", and
    // "selecione..." meets the combo's fixed entry. Blanks count as no name, and the last case has
    // a good name but no address.
    const caso casos[] = {
        {QStringLiteral("matriz"), QStringLiteral("10.1.1.1"), duplicado, true},
        {QStringLiteral("selecione..."), QStringLiteral("10.1.1.1"), duplicado, true},
        {QStringLiteral("   "), QStringLiteral("10.1.1.1"), obrigatorio, true},
        {QStringLiteral("Nova"), QString(), obrigatorio, false},
    };
    for (const caso& c : casos) {
        ui->lineEditNomePerfil->setText(c.nome);
        primeira->setTexto(c.endereco);
        // Emptied before each click, so that the count of 1 belongs to this attempt alone.
        m_s->prompts().mensagens.clear();
        ui->pushButtonA->click();
        QCOMPARE(m_s->prompts().mensagens.size(), 1);
        QCOMPARE(m_s->prompts().mensagens.first().texto, c.mensagem);
        QCOMPARE(m_d->getModoPerfil(), 1);
        // Focus goes to the field at fault. The cast gives both arms of the conditional a common
        // pointer type.
        QCOMPARE(m_d->focusWidget(), c.focoNoNome ? static_cast<QWidget*>(ui->lineEditNomePerfil) : primeira->ledtIp);
    }

    primeira->setTexto(QStringLiteral("10.1.1.1"));
    primeira->btnAdd->click();
    QCOMPARE(m_d->linhasIp().size(), 2);
    m_d->linhasIp().at(1)->setTexto(QStringLiteral("10.1.1.2"));
    ui->lineEditNomePerfil->setText(QStringLiteral("Nova"));
    m_s->prompts().mensagens.clear();
    ui->pushButtonA->click(); // "Salvar"
    QVERIFY(m_s->prompts().mensagens.isEmpty());
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(374, &q));
    // Id 0 marks a profile that does not exist yet; the addresses follow in the order of their
    // rows.
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(q.texto(1), QStringLiteral("Nova"));
    QCOMPARE(textosDoArray(q, 2), QStringList({"10.1.1.1", "10.1.1.2"}));
    // Then the list again, once.
    QCOMPARE(m_d->getModoPerfil(), 0);
    QVERIFY(m_s->aguardarPedido(372));
    QVERIFY(!m_s->aguardarPedido(372, nullptr, 0));
}

void tst_perfisIp::vincularEExcluir()
{
    escolher(1);
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(373, &q));
    m_s->responder(q, lista({{P::u32(0, 1), P::latin1(1, "10.0.0.1")}}));
    QVERIFY(m_s->aguardarPedido(371, &q));
    // The last parameter of each record is the linked profile: ana carries 7, the profile chosen
    // here, and bia carries 0, so only row 0 should come selected.
    m_s->responder(q, lista({{P::u32(0, 5), P::latin1(1, "ana"), P::latin1(2, "Ana"), P::u32(3, 7)},
                             {P::u32(0, 6), P::latin1(1, "bia"), P::latin1(2, "Bia"), P::u32(3, 0)}}));
    QDTable* t = m_d->getTabelaLogins();
    // Replies are handled in the event loop, so the counts are waited for and not compared at
    // once.
    ESPERAR_IGUAL(t->rowCount(), 2);
    ESPERAR_IGUAL(m_d->linhasIp().size(), 1);
    // The linked login arrives selected.
    QCOMPARE(t->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(t->selectionModel()->selectedRows().first().row(), 0);
    t->selectAll();
    QCOMPARE(t->selectionModel()->selectedRows().size(), 2);
    // With every row already selected, a second selectAll clears the selection, so this table's
    // version works as a toggle.
    t->selectAll();
    QCOMPARE(t->selectionModel()->selectedRows().size(), 0);
    t->selectRow(1);
    ui->btnVincular->click();
    QVERIFY(m_s->aguardarPedido(375, &q));
    QCOMPARE(q.numero(0), quint64(7));
    // Only bia's id 6 is sent. Ana, linked before but no longer selected, is simply absent, so the
    // request carries the whole selection and not just additions.
    QCOMPARE(idsDoArray(q, 1), QList<quint64>({6}));
    QCOMPARE(m_d->getModoPerfil(), 4);

    // A profile without addresses: the box, and an empty row that stays hidden.
    escolher(2);
    QVERIFY(m_s->aguardarPedido(373, &q));
    m_s->responder(q, lista({}));
    QVERIFY(m_s->aguardarPedido(371, &q));
    m_s->responder(q, lista({}));
    // The row of the previous profile has to go once the empty reply arrives, so the refusal below
    // concerns this profile and not leftover addresses.
    ESPERAR_IGUAL(m_d->linhasIp().size(), 0);
    m_s->prompts().mensagens.clear();
    ui->btnVincular->click();
    QCOMPARE(m_s->prompts().mensagens.size(), 1);
    QCOMPARE(m_s->prompts().mensagens.first().texto, frmConfig::tr("Necessário Preencher Campos Obrigatórios."));
    QCOMPARE(m_d->linhasIp().size(), 1);
    QVERIFY(ui->scrollArea->isHidden());

    // "Excluir": the question ("&Não" first), "&Sim" sends 376, then mode 0.
    m_s->prompts().respostasBotao.enqueue(1);
    ui->pushButtonA->click();
    const auto& pergunta = m_s->prompts().mensagens.last();
    QCOMPARE(pergunta.botoesTexto, QStringList({frmConfig::tr("&Não"), frmConfig::tr("&Sim")}));
    QCOMPARE(pergunta.texto, frmConfig::tr("Tem certeza que deseja excluir este Perfil? ") + QLatin1Char('\n') +
                                 frmConfig::tr("Todos os possíveis logins vinculados serão removidos deste Perfil."));
    QVERIFY(m_s->aguardarPedido(376, &q));
    // Index 2 was chosen last, so the id is 9, not the 7 used earlier in this test.
    QCOMPARE(q.numero(0), quint64(9));
    QCOMPARE(m_d->getModoPerfil(), 0);
}

void tst_perfisIp::naoAdministrador()
{
    QVERIFY(abrir(QStringLiteral("op1")));
    // For a plain login the tab is still there but disabled.
    QVERIFY(!ui->tbwConfiguracao->isTabEnabled(ui->tbwConfiguracao->indexOf(ui->tabRestringirIP)));
    // The dialog's reply arrived after anything the opening sent: no profile request among them.
    for (quint16 codigo : {371, 372, 373, 374, 375, 376})
        QVERIFY(!m_s->aguardarPedido(codigo, nullptr, 0));
}

QTEST_MAIN(tst_perfisIp)
#include "tst_perfis_ip.moc"
