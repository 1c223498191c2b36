// Vehicle commands that ask for a value, through the real main window logged in to the scripted
// central: each dialog as the operator sees it for the device model of the menu's vehicle, the
// frame its value sends, cancelling, rights, the plain members, the duress password, and a
// vehicle or a login lost while a dialog is open.
#include "acionadorcomandos.h"
#include "cargateste.h"
#include "cliconf.h"
#include "dialogocomando.h"
#include "frmmain.h"
#include "frmsetarsenhacoacao.h"
#include "interfaceroteiro.h"
#include "modelomonitor.h"
#include "protocoloteste.h"
#include "recursos.h"
#include "sdebug.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace C = cargaTeste;
using P = protocoloTeste;

namespace {

// The values double as indexes into the list in placa(), so they start at 1 and stay in the same
// order as the plates there. A new vehicle needs an entry in frota() and a plate in that list.
enum : quint32 { K600 = 1, LMU, KRX, M10, M20 };

C::veiculo veiculo(quint32 id, quint8 modelo, quint8 classe, const QString& placa)
{
    // Fields not set here keep the defaults of cargaTeste. The id also goes into the description,
    // so id 2 gives "Veículo 2".
    C::veiculo v;
    v.veioid = id;
    v.clioid = 2000;
    v.placa = placa;
    v.descricao = QStringLiteral("Ve\u00edculo %1").arg(id);
    v.modelo = modelo;
    v.classe = classe;
    return v;
}

// One vehicle for each device model the dialogs tell apart. KRX has modelo 0 and classe 24, while
// the others have a modelo and classe 0. verMapa() expects five rows once its filter is gone, so
// it depends on the length of this list.
QList<C::veiculo> frota()
{
    return {veiculo(K600, 1, 0, QStringLiteral("ABC1234")), veiculo(LMU, 15, 0, QStringLiteral("LMU0015")),
            veiculo(KRX, 0, 24, QStringLiteral("KRX0000")), veiculo(M10, 10, 0, QStringLiteral("DEZ0010")),
            veiculo(M20, 20, 0, QStringLiteral("VIN0020"))};
}

// Gives the plate that expected titles start with. It repeats the plates of frota() by hand, and
// value() returns an empty string for an id outside the list instead of failing.
QString placa(quint32 v)
{
    static const QStringList placas{QString(), QStringLiteral("ABC1234"), QStringLiteral("LMU0015"),
                                    QStringLiteral("KRX0000"), QStringLiteral("DEZ0010"), QStringLiteral("VIN0020")};
    return placas.value(int(v));
}

// What a dialog showed.
struct visto
{
    QString titulo, rotulo, dica, dicaValor;
    // These stay at -1 when the dialog has no spin box called "valor", as with the time zone and
    // audio dialogs, which use a combo and fill 'textos' instead.
    int minimo = -1, maximo = -1, valor = -1;
    bool somenteLeitura = false;
    QStringList textos;
    // The last flag is the state of the type combo while "Desativar" is checked; the one before it
    // is the state in which the dialog opened.
    bool temDesativar = false, temTipo = false, tipoHabilitado = false, tipoHabilitadoDesativado = false;
};

// Takes a snapshot while the dialog is alive, because the tests compare it after the dialog has
// ended. Call it before preencherEAceitar(), which changes the values and presses Ok.
visto ver(QDialog* d)
{
    visto v;
    v.titulo = d->windowTitle();
    v.dica = d->toolTip();
    // Direct children only, so that a label inside a nested widget is not mistaken for the
    // dialog's own caption.
    if (auto* l = d->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        v.rotulo = l->text();
    // The spin box and the combo share the object name "valor". findChild() also matches on the
    // type, so a dialog answers to whichever of the two it has and the other search gives null.
    if (auto* s = d->findChild<QSpinBox*>(QStringLiteral("valor"))) {
        v.minimo = s->minimum();
        v.maximo = s->maximum();
        v.valor = s->value();
        v.dicaValor = s->toolTip();
        // The line edit is the one inside the spin box. Making it read-only stops typing but
        // leaves the arrows and the Up and Down keys working, which digitarNoSatelital() relies
        // on.
        v.somenteLeitura = s->findChild<QLineEdit*>()->isReadOnly();
    }
    if (auto* c = d->findChild<QComboBox*>(QStringLiteral("valor")))
        for (int i = 0; i < c->count(); ++i)
            v.textos << c->itemText(i);
    auto* chk = d->findChild<QCheckBox*>(QStringLiteral("chkDesativar"));
    auto* tipo = d->findChild<QComboBox*>(QStringLiteral("tipo"));
    v.temDesativar = chk != nullptr;
    v.temTipo = tipo != nullptr;
    // A dialog with a type combo is expected to have "Desativar" too, since chk is used here
    // without a test of its own.
    if (tipo) {
        v.tipoHabilitado = tipo->isEnabled();
        // Checks the box just long enough to read the combo's state, then clears it again. The
        // dialog goes on to preencherEAceitar() unchecked, where a click() would otherwise turn
        // the box off instead of on.
        chk->setChecked(true);
        v.tipoHabilitadoDesativado = tipo->isEnabled();
        chk->setChecked(false);
    }
    return v;
}

// Fills the dialog: the value (a spin box's number or a combo's index; -1 leaves it), the road
// type's index (-1 leaves it) and "Desativar"; then presses "&Ok".
int preencherEAceitar(QDialog* d, int valor, int tipo, bool desativar)
{
    // Zero is a real value here, so the test is for -1 and not for "not zero": the row "intervalo
    // modelo 0" passes 0 and expects 0 in its frame.
    if (valor >= 0) {
        // setValue() clamps to the range of the box. With a minimum of 30, passing 29 leaves 30,
        // and that is what the row "intervalo modelo 15" expects to be sent.
        if (auto* s = d->findChild<QSpinBox*>(QStringLiteral("valor")))
            s->setValue(valor);
        if (auto* c = d->findChild<QComboBox*>(QStringLiteral("valor")))
            c->setCurrentIndex(valor);
    }
    // The type is chosen before "Desativar" is clicked, in the order an operator has to follow,
    // because checking the box disables the combo. The choice must survive that: {-1, 2, 1} still
    // expects type 2 in the frame.
    if (tipo >= 0)
        d->findChild<QComboBox*>(QStringLiteral("tipo"))->setCurrentIndex(tipo);
    if (desativar)
        d->findChild<QCheckBox*>(QStringLiteral("chkDesativar"))->click();
    // click() runs the connected slots before it returns, so result() already holds the dialog's
    // decision. The tests hand this number back as the answer of the dialog.
    d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    return d->result();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one logged-in session.
// What a slot leaves in the table or the cache is seen by the next ones, so the slot that ends the
// session has to stay last.
class tst_dialogos_comandos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogos_data();
    void dialogos();
    void cancelarESemDireito_data();
    void cancelarESemDireito();
    void digitarNoSatelital();
    void audio();
    void membrosSimples();
    void verMapa();
    void senhaCoacao();
    void senhaCoacaoNaoVaiAoLog();
    void veiculoRemovidoComDialogoAberto();
    void cinquentaVezes();
    void loginPerdidoComSenhaAberta();

private:
    sessaoTeste& s();
    // The recorder stands in for the operator: answers are queued in it before an entry is run,
    // and the boxes and dialogs that appeared are read from it afterwards.
    GravadorInterface& ui() { return s().prompts(); }
    tabelaMonitor* tabela() { return s().janela()->tabela(); }
    void limpar();
    // Runs the entry of the vehicle's menu, the dialog answered by 'resposta'.
    bool rodar(quint32 veioid, const QString& nome, std::function<int(QDialog*)> resposta = nullptr);

    QTemporaryDir m_pasta;
    // Path of the log in use. senhaCoacaoNaoVaiAoLog() switches to a second file and changes this
    // to match.
    QString m_log;
    std::unique_ptr<sessaoTeste> m_sessao;
    // Built on *m_sessao, so it has to go before the session does. Being declared after it gives
    // that order even without cleanupTestCase().
    std::unique_ptr<acionadorComandos> m_acionador;
};

// Builds the session on the first call and returns the same one afterwards. The order matters: the
// fleet is set, the login is scripted from that fleet, the login runs, and only then is the
// command driver created.
sessaoTeste& tst_dialogos_comandos::s()
{
    if (!m_sessao) {
        m_sessao = std::make_unique<sessaoTeste>();
        m_sessao->frota().veiculos = frota();
        // With no position loaded at login, the one that verMapa() waits for can come only from
        // the event it sends itself.
        m_sessao->frota().posicoes.clear();
        m_sessao->frota().ocorrencias.clear();
        frotaTeste::roteirizarLogin(m_sessao->central(), m_sessao->frota());
        // QVERIFY cannot be used here because it returns without a value, and this function must
        // return a reference. Without a login no test could go on, so the whole run is aborted.
        if (!m_sessao->logar())
            qFatal("login failed");
        m_acionador = std::make_unique<acionadorComandos>(*m_sessao);
    }
    return *m_sessao;
}

void tst_dialogos_comandos::initTestCase()
{
    // Qt finds argument types by their name when it queues or records a signal, so the alias is
    // registered before the session exists.
    qRegisterMetaType<uint16_t>("uint16_t");
    iniciarRecursos();
    QVERIFY(m_pasta.isValid());
    // Inside the temporary folder, so the logs vanish with m_pasta when the test object is
    // destroyed.
    m_log = m_pasta.filePath(QStringLiteral("dialogos.log"));
    SDebug::instancia().iniciaDebug(SDebug::ENTRADA | SDebug::ARQUIVO, m_log);
    // Logs in now instead of at the first use. limpar() uses m_acionador directly, without going
    // through s(), so the driver must exist before the first test starts.
    s();
}

void tst_dialogos_comandos::cleanupTestCase()
{
    // The driver refers to the session, so it is released first.
    m_acionador.reset();
    m_sessao.reset();
}

// Each test starts from here, because the session and the recorder are shared. The cached audio
// messages and the table's filter are not reset, so tests that touch those take care of them on
// their own.
void tst_dialogos_comandos::limpar()
{
    // Called for its side effect: quadros() hands over the frames gathered since its last call, so
    // this drops what an earlier test sent.
    m_acionador->quadros();
    ui().mensagens.clear();
    ui().pais.clear();
    ui().respostasBotao.clear();
    // Answers can be left over, for instance when a right is missing and no dialog opens. One of
    // them would otherwise answer the first dialog of the next test.
    ui().respostasDialogo.clear();
    ui().dialogos.clear();
    // Sets the 64 bits, so that the masks which cancelarESemDireito() and membrosSimples() cut
    // down do not reach later tests.
    s().conf().setPermComando(~0ULL);
}

// The answer must be queued before the entry is chosen, since the dialog runs inside escolher().
// Entries that open no dialog are called without one, and then nothing is queued.
bool tst_dialogos_comandos::rodar(quint32 veioid, const QString& nome, std::function<int(QDialog*)> resposta)
{
    if (resposta)
        ui().respostasDialogo.enqueue(resposta);
    return m_acionador->escolher(veioid, nome, QString(), true);
}

// Each dialog as typed from the Parts for the model of the menu's vehicle, filled, accepted,
// and the one frame it sends.
void tst_dialogos_comandos::dialogos_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<quint32>("veiculo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QList<int>>("faixa"); // minimum, maximum, default; or the combo's texts below
    QTest::addColumn<QString>("dicaValor");
    QTest::addColumn<QStringList>("extras"); // "somente leitura", "desativar", "tipo", "tipo fixo"
    QTest::addColumn<QList<int>>("preencher"); // value, road type, "Desativar" (1)
    QTest::addColumn<quint16>("comando");
    QTest::addColumn<QByteArray>("parametros");

    const QString t10 = QStringLiteral("Tempo em segundos de 10 a 3600");
    const QString t0 = QStringLiteral("Tempo em segundos de 0 a 255");
    // Builds one row. The title expected is the plate, " - " and the dialog's own title, so K600
    // with "Tempo parado" gives "ABC1234 - Tempo parado".
    auto row = [](const char* caso, const char* nome, quint32 v, const char* titulo, const char* rotulo,
                  QList<int> faixa, const QString& dica, QStringList extras, QList<int> preencher, quint16 comando,
                  QList<parametroTeste> valores) {
        // Parameter 0 of an expected frame is the vehicle's id, so the rows list their values from
        // parameter 1 on. Rows with an empty list, such as commands 73 and 75, expect the id
        // alone.
        QList<parametroTeste> ps{P::u32(0, v)};
        ps << valores;
        QTest::newRow(caso) << QString::fromLatin1(nome) << v
                            << placa(v) + QStringLiteral(" - ") + QString::fromUtf8(titulo) << QString::fromUtf8(rotulo)
                            << faixa << dica << extras << preencher << comando << P::bloco(ps);
    };
    const QString nada;
    row("intervalo modelo 1", "actTempoEnvioPosicoes", K600, "Tempo de envio de posições", "Tempo (s)", {10, 3600, 120},
        t10, {}, {3600, -1, 0}, 12, {P::u16(1, 3600)});
    // With -1 the value stays as the dialog opened, so the row checks that the default itself is
    // sent: 600 for this model, against 120 for modelo 0 further down.
    row("ign desligada modelo 1", "actTempoEnvioPosicoesIgnDesligada", K600, "Tempo de envio de posições ign desligada",
        "Tempo (s)", {10, 3600, 600}, t10, {}, {-1, -1, 0}, 154, {P::u16(1, 600)});
    // 29 lies one below the minimum of this model. The spin box raises it to 30, and 30 goes out.
    row("intervalo modelo 15", "actTempoEnvioPosicoes", LMU, "Tempo de envio de posições", "Tempo (s)", {30, 3600, 120},
        nada, {}, {29, -1, 0}, 12, {P::u16(1, 30)});
    // The minimum of 30 belongs to the normal interval only. In the panic dialog the same vehicle
    // goes down to 10.
    row("pânico modelo 15", "actTempoEnvioPosicoesPanico", LMU, "Tempo de envio de posições em pânico", "Tempo (s)",
        {10, 3600, 120}, t10, {}, {10, -1, 0}, 155, {P::u16(1, 10)});
    row("intervalo modelo 0", "actTempoEnvioPosicoes", KRX, "Tempo de envio de posições", "Tempo (s)", {0, 255, 120},
        t0, {}, {0, -1, 0}, 12, {P::u16(1, 0)});
    row("ign desligada modelo 0", "actTempoEnvioPosicoesIgnDesligada", KRX, "Tempo de envio de posições ign desligada",
        "Tempo (s)", {0, 255, 120}, t0, {}, {-1, -1, 0}, 154, {P::u16(1, 120)});
    // The box shows minutes and the frame carries seconds: 720 * 60 = 43200.
    row("análise satelital 720", "actTempoAnaliseSatelital", K600, "Tempo de Analise para transmissão Satelital",
        "Minutos", {5, 720, 15}, QStringLiteral("Tempo de 5 a 720 min"), {"somente leitura"}, {720, -1, 0}, 108,
        {P::u32(1, 43200)});
    // For modelo 0 the upper limit drops from 720 to 60 minutes, and the tooltip follows. The
    // default of 15 minutes is sent as 15 * 60 = 900.
    row("análise satelital modelo 0", "actTempoAnaliseSatelital", KRX, "Tempo de Analise para transmissão Satelital",
        "Minutos", {5, 60, 15}, QStringLiteral("Tempo de 5 a 60 min"), {"somente leitura"}, {-1, -1, 0}, 108,
        {P::u32(1, 900)});
    row("posições satelitais", "actTempoReportSatelital", K600, "Intervalo de Posições Satelital", "Minutos", {5, 60, 30},
        QStringLiteral("Tempo de 5 a 60 min"), {"somente leitura"}, {-1, -1, 0}, 109, {P::u32(1, 1800)});
    // Here "Desativar" changes the command itself: 73 with no value, against 72 with the seconds.
    // The maximum speed does the same with 75 and 74.
    row("tempo parado desativado", "actTempoParado", K600, "Tempo parado", "Tempo (s)", {1, 65535, 10},
        QStringLiteral("Tempo em segundos de 1 a 65.535"), {"desativar"}, {-1, -1, 1}, 73, {});
    row("tempo parado", "actTempoParado", K600, "Tempo parado", "Tempo (s)", {1, 65535, 10},
        QStringLiteral("Tempo em segundos de 1 a 65.535"), {"desativar"}, {65535, -1, 0}, 72, {P::u16(1, 65535)});
    row("velocidade máxima", "actVelMax", K600, "Velocidade máxima", "Velocidade (km/h)", {1, 255, 10}, nada,
        {"desativar"}, {255, -1, 0}, 74, {P::u8(1, 255)});
    row("velocidade máxima desativada", "actVelMax", K600, "Velocidade máxima", "Velocidade (km/h)", {1, 255, 10}, nada,
        {"desativar"}, {-1, -1, 1}, 75, {});
    // For the ZPT limits the command stays 208 and 255 means off, which is why the box stops at
    // 254. The 80 typed here is dropped in favour of 255. This model's type combo is disabled, so
    // type 0 is sent.
    row("zpt máxima modelo 15", "actVelMaxZpt", LMU, "Velocidade máxima", "Velocidade (km/h)", {1, 254, 10}, nada,
        {"desativar", "tipo fixo"}, {80, -1, 1}, 208, {P::u8(1, 255), P::u8(2, 0)});
    // The chosen type is still sent when the limit is off: index 2 was picked before the box was
    // checked, so the frame holds 255 and 2.
    row("zpt máxima modelo 1 desativada", "actVelMaxZpt", K600, "Velocidade máxima", "Velocidade (km/h)", {1, 254, 10},
        nada, {"desativar", "tipo"}, {-1, 2, 1}, 208, {P::u8(1, 255), P::u8(2, 2)});
    row("zpt máxima modelo 1", "actVelMaxZpt", K600, "Velocidade máxima", "Velocidade (km/h)", {1, 254, 10}, nada,
        {"desativar", "tipo"}, {254, 3, 0}, 208, {P::u8(1, 254), P::u8(2, 3)});
    row("zpt mínima", "actVelMinZpt", K600, "Velocidade mínima", "Velocidade (km/h)", {1, 254, 10}, nada, {"desativar"},
        {40, -1, 0}, 211, {P::u8(1, 40)});
    // Same command as the row above with 255 as the value, unlike actVelMax, which switches to
    // another command.
    row("zpt mínima desativada", "actVelMinZpt", K600, "Velocidade mínima", "Velocidade (km/h)", {1, 254, 10}, nada,
        {"desativar"}, {-1, -1, 1}, 211, {P::u8(1, 255)});
    // The range would fit in 16 bits, but the parameter is 32 bits wide. The expected bytes depend
    // on that width, so P::u16 would not match here.
    row("análise da máxima", "actTempoVelMaxZpt", K600, "Tempo de análise de velocidade máxima", "Tempo (s)",
        {0, 65535, 0}, nada, {}, {-1, -1, 0}, 209, {P::u32(1, 0)});
    row("análise da mínima", "actTempoVelMinZpt", K600, "Tempo de análise de velocidade mínima", "Tempo (s)",
        {0, 65535, 0}, nada, {}, {65535, -1, 0}, 212, {P::u32(1, 65535)});
    // The combo lists GMT-4 to GMT+4, and the number sent is the index minus 4. Untouched it
    // stands at index 0, giving -4, so the parameter has to be signed. Index 4 gives 0 and index 8
    // gives 4.
    row("fuso intocado", "actAjusteFusoHorarioRB72", K600, "Ajuste Fuso Horário - RB72", "Fuso Horário:", {}, nada, {},
        {-1, -1, 0}, 159, {P::i32(1, -4)});
    row("fuso GMT", "actAjusteFusoHorarioRB72", K600, "Ajuste Fuso Horário - RB72", "Fuso Horário:", {}, nada, {},
        {4, -1, 0}, 159, {P::i32(1, 0)});
    // Same list of zones as for RB72, but its own command, 359 instead of 159.
    row("fuso GMT+4 PRV8", "actAjusteFusoHorarioPRV8", K600, "Ajuste Fuso Horário - PRV8", "Fuso Horário:", {}, nada, {},
        {8, -1, 0}, 359, {P::i32(1, 4)});
    row("horímetro", "actAjusteHorimetro", K600, "Ajuste do Horímetro", "Horímetro (minutos):", {0, 5256000, 0}, nada, {},
        {5256000, -1, 0}, 156, {P::u32(1, 5256000)});
    // The odometer's limit depends on the model and appears in the label as well as in the range,
    // so both must change together.
    row("odômetro modelo 0", "actAjusteHodometro", KRX, "Ajuste do Odômetro", "Odômetro (Máx. 100.000 km):",
        {0, 100000, 0}, nada, {}, {100000, -1, 0}, 157, {P::u32(1, 100000)});
    row("odômetro modelo 1", "actAjusteHodometro", K600, "Ajuste do Odômetro", "Odômetro (Máx. 999.999 km):",
        {0, 999999, 0}, nada, {}, {999999, -1, 0}, 157, {P::u32(1, 999999)});
    row("odômetro modelo 10", "actAjusteHodometro", M10, "Ajuste do Odômetro", "Odômetro (Máx. 99.999 km):",
        {0, 99999, 0}, nada, {}, {99999, -1, 0}, 157, {P::u32(1, 99999)});
    // 123456 is above the 99999 allowed for modelo 10, so it gets through unclamped only if the
    // range of modelo 20 is the one applied.
    row("odômetro modelo 20", "actAjusteHodometro", M20, "Ajuste do Odômetro", "Odômetro (Máx. 999.999 km):",
        {0, 999999, 0}, nada, {}, {123456, -1, 0}, 157, {P::u32(1, 123456)});
}

// Runs one row in full: open the dialog, record it, fill it, press Ok, then compare what was seen
// and what the central received. The comparisons come after the run because a failed QCOMPARE
// inside the answer would return only from the lambda.
void tst_dialogos_comandos::dialogos()
{
    QFETCH(QString, nome);
    QFETCH(quint32, veiculo);
    QFETCH(QString, titulo);
    QFETCH(QString, rotulo);
    QFETCH(QList<int>, faixa);
    QFETCH(QString, dicaValor);
    QFETCH(QStringList, extras);
    QFETCH(QList<int>, preencher);
    QFETCH(quint16, comando);
    QFETCH(QByteArray, parametros);
    limpar();

    visto v;
    QVERIFY(rodar(veiculo, nome, [&](QDialog* d) {
        // Reads first and fills second; the other way round the snapshot would hold the new value
        // instead of the default.
        v = ver(d);
        return preencherEAceitar(d, preencher.at(0), preencher.at(1), preencher.at(2) != 0);
    }));
    // Taken once and kept, since a second call to quadros() would no longer return these frames.
    const QList<quadroTeste> q = m_acionador->quadros();
    QCOMPARE(ui().dialogos.size(), 1);
    QCOMPARE(v.titulo, titulo);
    QCOMPARE(v.rotulo, rotulo);
    // An empty range marks the time zone rows. Their dialog has a combo in place of the spin box,
    // and its hint sits on the dialog and not on the value.
    if (faixa.isEmpty()) {
        QCOMPARE(v.textos, (QStringList{"GMT-4", "GMT-3", "GMT-2", "GMT-1", "GMT", "GMT+1", "GMT+2", "GMT+3", "GMT+4"}));
        QCOMPARE(v.dica, QStringLiteral("Selecione o Fuso Hor\u00e1rio desejado!"));
    } else {
        QCOMPARE((QList<int>{v.minimo, v.maximo, v.valor}), faixa);
        QCOMPARE(v.dicaValor, dicaValor);
    }
    QCOMPARE(v.somenteLeitura, extras.contains(QStringLiteral("somente leitura")));
    QCOMPARE(v.temDesativar, extras.contains(QStringLiteral("desativar")));
    // contains() on a list compares whole entries, so "tipo fixo" does not count as "tipo" and
    // both have to be asked for.
    QCOMPARE(v.temTipo, extras.contains(QStringLiteral("tipo")) || extras.contains(QStringLiteral("tipo fixo")));
    if (v.temTipo) {
        const bool fixo = extras.contains(QStringLiteral("tipo fixo"));
        QCOMPARE(v.tipoHabilitado, !fixo);
        // With "Desativar" checked the combo is disabled in either case, whether the type was open
        // to choice or fixed.
        QCOMPARE(v.tipoHabilitadoDesativado, false);
    }
    // Ok sends at once: a value dialog brings up no confirmation and no warning.
    QVERIFY(ui().mensagens.isEmpty());
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, comando);
    // Both sides are encoded the same way and compared as bytes, so the order of the parameters
    // counts as well as their values.
    QCOMPARE(P::bloco(q.at(0).parametros), parametros);
}

// "&Cancelar", Escape and the close button send nothing; without its right a row shows the
// box and no dialog.
void tst_dialogos_comandos::cancelarESemDireito_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("recusa");
    const QString negada = QStringLiteral("Permiss\u00e3o negada!");
    // These entries share one refusal text. The odometer has a text of its own and therefore a
    // separate row.
    for (const char* nome : {"actTempoEnvioPosicoes", "actTempoEnvioPosicoesIgnDesligada", "actTempoEnvioPosicoesPanico",
                             "actTempoAnaliseSatelital", "actTempoReportSatelital", "actTempoParado", "actVelMax",
                             "actVelMaxZpt", "actTempoVelMaxZpt", "actVelMinZpt", "actTempoVelMinZpt",
                             "actAjusteFusoHorarioRB72", "actAjusteFusoHorarioPRV8", "actAjusteHorimetro",
                             "actDisparoAudioZpt", "actSetarSenhaCoacao"})
        QTest::newRow(nome) << QString::fromLatin1(nome) << negada;
    QTest::newRow("actAjusteHodometro") << QStringLiteral("actAjusteHodometro")
                                        << QStringLiteral("Permiss\u00e3o negada para determinar valor de Od\u00f4metro!");
}

void tst_dialogos_comandos::cancelarESemDireito()
{
    QFETCH(QString, nome);
    QFETCH(QString, recusa);
    limpar();
    // Gives the audio entry a message to offer, so that its dialog opens like the others.
    s().conf().insAudioZpt(1, QStringLiteral("Um"));
    const std::function<void(QDialog*)> saidas[] = {
        [](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click(); },
        [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](QDialog* d) {
            // QDialog turns a close into a rejection only while it is visible, so it is shown
            // first. Closing it hidden would not go through reject().
            d->show();
            d->close();
        },
    };
    for (const auto& sair : saidas)
        QVERIFY(rodar(K600, nome, [&](QDialog* d) {
            sair(d);
            return d->result();
        }));
    // One dialog for each of the three exits. The count is checked so that an entry which opened
    // nothing cannot pass for a cancelled one.
    QCOMPARE(ui().dialogos.size(), 3);
    QCOMPARE(m_acionador->quadros().size(), 0);

    s().conf().setPermComando(0);
    // The queued answer would press Ok if a dialog did open. The count staying at 3 below shows
    // that the refusal comes before the dialog.
    QVERIFY(rodar(K600, nome, [](QDialog* d) { return preencherEAceitar(d, -1, -1, false); }));
    QCOMPARE(ui().dialogos.size(), 3);
    QCOMPARE(ui().mensagens.size(), 1);
    QCOMPARE(ui().mensagens.at(0).titulo, QStringLiteral("Restri\u00e7\u00e3o"));
    QCOMPARE(ui().mensagens.at(0).texto, recusa);
    // The refusal box is shown without a parent window.
    QCOMPARE(ui().pais.at(0), static_cast<const QWidget*>(nullptr));
    QCOMPARE(m_acionador->quadros().size(), 0);
}

// The satellite boxes change only by stepping.
void tst_dialogos_comandos::digitarNoSatelital()
{
    limpar();
    QVERIFY(rodar(K600, QStringLiteral("actTempoReportSatelital"), [](QDialog* d) {
        auto* s = d->findChild<QSpinBox*>(QStringLiteral("valor"));
        // Selecting the text first means that typing, if it were accepted, would replace the 30
        // with 45, and the step would then give 46.
        s->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(s, QStringLiteral("45"));
        QTest::keyClick(s, Qt::Key_Up);
        return preencherEAceitar(d, -1, -1, false);
    }));
    const QList<quadroTeste> q = m_acionador->quadros();
    QCOMPARE(q.size(), 1);
    // The typed digits are ignored and Up takes 30 to 31 minutes, so 31 * 60 = 1860 seconds are
    // sent.
    QCOMPARE(q.at(0).numero(1), quint64(31 * 60));
}

// The cached messages by id, their names translated at run time; an empty list sends nothing.
void tst_dialogos_comandos::audio()
{
    limpar();
    // Removes the message that cancelarESemDireito() left in the cache, which would otherwise mix
    // with the two added here.
    s().conf().limparAudioZpt();
    // Added with id 2 first on purpose: the combo must show "Um" before "Dois", in order of id and
    // not of insertion.
    s().conf().insAudioZpt(2, QStringLiteral("Dois"));
    s().conf().insAudioZpt(1, QStringLiteral("Um"));
    visto v;
    QVERIFY(rodar(K600, QStringLiteral("actDisparoAudioZpt"), [&](QDialog* d) {
        v = ver(d);
        return preencherEAceitar(d, -1, -1, false);
    }));
    QList<quadroTeste> q = m_acionador->quadros();
    QCOMPARE(v.titulo, QStringLiteral("ABC1234 - Disparo de \u00e1udio Zpt"));
    QCOMPARE(v.rotulo, QStringLiteral("\u00e1udio"));
    QCOMPARE(v.textos, (QStringList{"Um", "Dois"}));
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).codigo, quint16(213));
    QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, K600), P::u16(1, 1)}));

    // Index 1 of the combo is the message with id 2. The frame must carry that id, not the
    // position in the list.
    QVERIFY(rodar(K600, QStringLiteral("actDisparoAudioZpt"), [](QDialog* d) { return preencherEAceitar(d, 1, -1, false); }));
    q = m_acionador->quadros();
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).numero(1), quint64(2));

    s().conf().limparAudioZpt();
    QVERIFY(rodar(K600, QStringLiteral("actDisparoAudioZpt"), [](QDialog* d) { return preencherEAceitar(d, -1, -1, false); }));
    QCOMPARE(m_acionador->quadros().size(), 0);
}

// Pausing and the resets ask and send; masking asks and sends nothing; reference analysis
// sends at once, and without right 10 its request refuses with the box.
void tst_dialogos_comandos::membrosSimples()
{
    struct caso
    {
        // A null title marks an entry that acts without asking, and the loop then expects no box
        // at all.
        const char* nome;
        const char* titulo;
        const char* texto;
        int comando; // 0: none
    };
    const caso casos[] = {
        {"actPausarGprs", "ABC1234 - Envio de comando", "Tem certeza que deseja pausar conex\u00e3o GPRS?", 10},
        {"actMascaramentoEntradas", "ABC1234 - Envio de comando", "Tem certeza que deseja mascarar entradas?", 0},
        {"actMascaramentoSaidas", "ABC1234 - Envio de comando", "Tem certeza que deseja mascarar sa\u00eddas?", 0},
        {"actResetEstadoAlarme", "ABC1234",
         "Deseja mesmo resetar o alarme limpando o perfil de seguran\u00e7a para o ve\u00edculo ABC1234?", 223},
        {"actUndoEstadoAlarme", "ABC1234",
         "Deseja mesmo resetar o alarme mantendo o perfil de seguran\u00e7a para o ve\u00edculo ABC1234?", 224},
        {"actAtiAnaliseRef", nullptr, nullptr, 76},
        {"actDesAnaliseRef", nullptr, nullptr, 77},
    };
    for (const caso& c : casos) {
        limpar();
        // Picks the first button of the question. For the two entries that ask nothing this answer
        // stays queued until the next limpar().
        ui().respostasBotao.enqueue(0);
        QVERIFY2(rodar(K600, QString::fromLatin1(c.nome)), c.nome);
        QList<quadroTeste> q = m_acionador->quadros();
        if (c.titulo) {
            QCOMPARE(ui().titulos(), QStringList{QString::fromUtf8(c.titulo)});
            QCOMPARE(ui().mensagens.at(0).texto, QString::fromUtf8(c.texto));
        } else {
            QVERIFY(ui().mensagens.isEmpty());
        }
        QCOMPARE(q.size(), c.comando ? 1 : 0);
        if (c.comando) {
            QCOMPARE(q.at(0).codigo, quint16(c.comando));
            QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, K600)}));
            limpar();
            // The second button refuses, so an entry with a question sends nothing. An entry
            // without one never sees the answer and still sends its frame.
            ui().respostasBotao.enqueue(1);
            QVERIFY(rodar(K600, QString::fromLatin1(c.nome)));
            QCOMPARE(m_acionador->quadros().size(), c.titulo ? 0 : 1);
        }
    }
    for (const char* nome : {"actAtiAnaliseRef", "actDesAnaliseRef"}) {
        limpar();
        // Clears bit 10 alone, so the refusal can be blamed on that right and no other.
        s().conf().setPermComando(~0ULL & ~(uint64_t(1) << 10));
        QVERIFY(rodar(K600, QString::fromLatin1(nome)));
        QCOMPARE(m_acionador->quadros().size(), 0);
        QCOMPARE(ui().titulos(), QStringList{QStringLiteral("Restri\u00e7\u00e3o")});
    }
}

// The map gets the cached position and is shown; the table is left filtered on the plate.
void tst_dialogos_comandos::verMapa()
{
    limpar();
    C::posicao p;
    p.veioid = LMU;
    p.data = QStringLiteral("2024-03-05 10:00:00");
    // Both coordinates can be held exactly in binary, so they can be compared for equality after
    // the trip through the frame and the cache.
    p.latitude = -23.5;
    p.longitude = -46.625;
    s().central().eventos().enviarEvento(5, 30, C::registroPosicao(p));
    // The event arrives on its own connection, some time after the call that sends it. The entry
    // reads the cached position, so the test waits for it before opening the map.
    ESPERAR_IGUAL(s().conf().getVeiculo_posicao(LMU).getLatitude(), -23.5);
    QSignalSpy mapa(tabela(), &tabelaMonitor::verMapa);
    QVERIFY(rodar(LMU, QStringLiteral("actVerMapa")));
    QCOMPARE(mapa.size(), 1);
    QCOMPARE(mapa.at(0).at(0).toDouble(), -23.5);
    QCOMPARE(mapa.at(0).at(1).toDouble(), -46.625);
    QCOMPARE(mapa.at(0).at(2).toBool(), true);
    QVERIFY(tabela()->getFiltroTextoAtivo());
    QCOMPARE(tabela()->getTextoFiltro(), QStringLiteral("LMU0015"));
    tabela()->descarregar();
    QCOMPARE(tabela()->model()->rowCount(), 1);
    // The table is shared, and later tests pick K600 and M10 from it, so the filter must not stay
    // on. Getting five rows back shows that they were hidden and not removed.
    tabela()->removerFiltro();
    tabela()->descarregar();
    QCOMPARE(tabela()->model()->rowCount(), 5);
    QVERIFY(ui().mensagens.isEmpty());
}

// 0 and 65535 go; 65536 gets "Atenção!" and nothing; an empty password gets the dialog's box
// and the dialog stays; "&Não" keeps the text; a comma cannot be typed; the edit is masked.
void tst_dialogos_comandos::senhaCoacao()
{
    // Returns the answer as a function that runs later, inside the dialog, so the text is captured
    // by copy.
    auto digitar = [](const QString& texto) {
        return [texto](QDialog* d) {
            auto* e = d->findChild<QLineEdit*>(QStringLiteral("ledtSenhaCoacao"));
            QTest::keyClicks(e, texto);
            d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            return d->result();
        };
    };
    for (const char* senha : {"0", "65535"}) {
        limpar();
        ui().respostasBotao.enqueue(0);
        QVERIFY(rodar(K600, QStringLiteral("actSetarSenhaCoacao"), digitar(QString::fromLatin1(senha))));
        const QList<quadroTeste> q = m_acionador->quadros();
        QCOMPARE(q.size(), 1);
        QCOMPARE(q.at(0).codigo, quint16(225));
        QCOMPARE(P::bloco(q.at(0).parametros), P::bloco({P::u32(0, K600), P::u16(1, QByteArray(senha).toUShort())}));
        QCOMPARE(ui().mensagens.size(), 1);
        QCOMPARE(ui().mensagens.at(0).titulo, QStringLiteral("ABC1234 - Setar senha de coa\u00e7\u00e3o"));
        QCOMPARE(ui().mensagens.at(0).texto,
                 QStringLiteral("Deseja mesmo setar a senha de coa\u00e7\u00e3o para o ve\u00edculo placa ABC1234?"));
    }

    limpar();
    ui().respostasBotao.enqueue(0);
    // One above what 16 bits can hold, yet five digits long, so it fits in the edit and is stopped
    // by the check made on Ok.
    QVERIFY(rodar(K600, QStringLiteral("actSetarSenhaCoacao"), digitar(QStringLiteral("65536"))));
    QCOMPARE(m_acionador->quadros().size(), 0);
    QCOMPARE(ui().titulos().last(), QStringLiteral("Aten\u00e7\u00e3o!"));
    QCOMPARE(ui().mensagens.last().texto, QStringLiteral("O valor m\u00e1ximo para a senha de coa\u00e7\u00e3o \u00e9 65535."));

    limpar();
    QString depoisDoNao, digitado;
    bool abertoVazio = false, mascarado = false;
    // Kept only to compare with the parent recorded for the box. The dialog is gone by then, so
    // the pointer must not be followed.
    const QWidget* dialogo = nullptr;
    QVERIFY(rodar(K600, QStringLiteral("actSetarSenhaCoacao"), [&](QDialog* d) {
        dialogo = d;
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("ledtSenhaCoacao"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk"));
        mascarado = e->echoMode() == QLineEdit::Password && e->maxLength() == 5;
        // The spy tells whether the dialog ended: while it is empty, the dialog has stayed open
        // after Ok.
        QSignalSpy fim(d, &QDialog::finished);
        ok->click();
        abertoVazio = fim.isEmpty();
        // The comma and the letter are refused, and the limit of five characters cuts the rest: 1,
        // 5, 9, 9, 9 remain, giving "15999".
        QTest::keyClicks(e, QStringLiteral("1,5a99999"));
        digitado = e->text();
        // Queued only now, after the box for the empty password, so that box could not use it up.
        ui().respostasBotao.enqueue(1);
        ok->click();
        // If the dialog had closed on "&Não", this would be an empty string and the comparison
        // with "15999" would fail.
        depoisDoNao = fim.isEmpty() ? e->text() : QString();
        d->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        return d->result();
    }));
    QCOMPARE(m_acionador->quadros().size(), 0);
    QVERIFY(mascarado);
    QVERIFY(abertoVazio);
    QCOMPARE(ui().mensagens.at(0).tipo, InterfaceUsuario::Tipo::Informacao);
    QCOMPARE(ui().mensagens.at(0).texto, QStringLiteral("Voc\u00ea deve informar uma senha de coa\u00e7\u00e3o!"));
    QCOMPARE(ui().pais.at(0), dialogo);
    QCOMPARE(digitado, QStringLiteral("15999"));
    QCOMPARE(depoisDoNao, QStringLiteral("15999"));
}

// With every log level on, the password reaches no log line.
void tst_dialogos_comandos::senhaCoacaoNaoVaiAoLog()
{
    limpar();
    SDebug::instancia().iniciaDebug(0x7f, m_log);
    ui().respostasBotao.enqueue(0);
    QVERIFY(rodar(K600, QStringLiteral("actSetarSenhaCoacao"), [](QDialog* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("ledtSenhaCoacao")), QStringLiteral("54321"));
        d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return d->result();
    }));
    const QList<quadroTeste> q = m_acionador->quadros();
    // Logging moves to a second file, so the first is no longer the one in use while it is read
    // and searched.
    SDebug::instancia().iniciaDebug(SDebug::ENTRADA | SDebug::ARQUIVO, m_log + QStringLiteral(".2"));
    QCOMPARE(q.size(), 1);
    QCOMPARE(q.at(0).numero(1), quint64(54321));
    QFile log(m_log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray texto = log.readAll();
    // Proves that the command did reach the log. Without this an empty log would pass the two
    // checks below.
    QVERIFY(texto.contains("setarSenhaCoacao"));
    QVERIFY(!texto.contains("54321"));
    // 54321 is D431 in hexadecimal. The password could also show up in a dump of the frame, so the
    // search covers the number as written and its two bytes in swapped order, 31 D4.
    QVERIFY(!texto.contains("31 D4") && !texto.contains("31d4") && !texto.contains("D431"));
    m_log += QStringLiteral(".2");
}

// The vehicle leaves the table while its dialog is open: Ok sends nothing and the warning names
// it.
void tst_dialogos_comandos::veiculoRemovidoComDialogoAberto()
{
    limpar();
    // M10 is used because no later test needs it; the vehicle does not come back to the table.
    QVERIFY(rodar(M10, QStringLiteral("actTempoParado"), [&](QDialog* d) {
        s().central().eventos().enviarEvento(4, 31, P::bloco({P::u32(0, M10), P::u32(1, 0)}));
        // The removal arrives through the event connection, so the dialog is held open until the
        // row has really gone. If that never happens the dialog is rejected, no warning appears
        // and the count of messages fails the test.
        const bool saiu = testsupport::esperarAte([&] { return tabela()->modelo().linhaDe(M10) < 0; });
        return saiu ? preencherEAceitar(d, 30, -1, false) : int(QDialog::Rejected);
    }));
    QCOMPARE(m_acionador->quadros().size(), 0);
    QCOMPARE(ui().mensagens.size(), 1);
    QCOMPARE(ui().mensagens.at(0).texto,
             QStringLiteral("O ve\u00edculo DEZ0010 n\u00e3o est\u00e1 mais na tabela. Nenhum comando foi enviado."));
}

// Fifty runs of every dialog leave no dialog behind.
void tst_dialogos_comandos::cinquentaVezes()
{
    limpar();
    // audio() left the cache without messages, and the audio dialog is among those run here.
    s().conf().insAudioZpt(1, QStringLiteral("Um"));
    int rodados = 0;
    for (int i = 0; i < 50; ++i)
        for (int k = 0; k < tabelaMonitor::kTotalComandosValor; ++k) {
            const tabelaMonitor::comandoValor& c = tabelaMonitor::kComandosValor[k];
            ui().respostasDialogo.enqueue([&](QDialog* d) {
                // Counted inside the answer, so the total shows that each entry really opened its
                // dialog. Nothing is pressed, so no frame is expected either.
                ++rodados;
                return d->result();
            });
            // The entry's name is the slot's name with its first three characters replaced by
            // "act".
            QVERIFY(m_acionador->escolher(K600, QStringLiteral("act") + QString::fromLatin1(c.slot + 3), QString(), true));
        }
    QCOMPARE(rodados, 50 * tabelaMonitor::kTotalComandosValor);
    // The search goes through the table's descendants at any depth, so a dialog still owned by it
    // after closing would be found.
    QCOMPARE(tabela()->findChildren<QDialog*>().size(), 0);
    QCOMPARE(m_acionador->quadros().size(), 0);
}

// The login is lost while the duress dialog is open: it closes emptied, and nothing goes out.
// (Last: the session ends here.)
void tst_dialogos_comandos::loginPerdidoComSenhaAberta()
{
    limpar();
    // Starts with a mark that differs from the empty text expected, so the comparison cannot pass
    // if the answer was never run.
    QString restou = QStringLiteral("?");
    bool fechou = false;
    QVERIFY(rodar(K600, QStringLiteral("actSetarSenhaCoacao"), [&](QDialog* d) {
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("ledtSenhaCoacao"));
        QTest::keyClicks(e, QStringLiteral("777"));
        QSignalSpy fim(d, &QDialog::finished);
        s().principal().fechar();
        // Losing the connection is noticed through the event loop, so the test waits for the
        // dialog to finish by itself.
        fechou = testsupport::esperarAte([&] { return !fim.isEmpty(); });
        restou = e->text();
        // Goes as far as it can to get a frame out: the confirmation is answered in advance, Ok is
        // pressed on the closed dialog, and Accepted is returned. Even so nothing may be sent.
        ui().respostasBotao.enqueue(0);
        d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return int(QDialog::Accepted);
    }));
    QVERIFY(fechou);
    QCOMPARE(restou, QString());
    QVERIFY(s().janela()->getEstadoLogin() != frmMain::LOGADO);
    // 225 is the command that senhaCoacao() expects for the password. The search is made in what
    // the central's main connection received.
    for (const quadroTeste& q : s().principal().recebidos())
        QVERIFY2(q.codigo != 225, qPrintable(P::descrever(q)));
}

// The class with Q_OBJECT is defined in a .cpp, so the .moc file has to be included after it.
QTEST_MAIN(tst_dialogos_comandos)
#include "tst_dialogos_comandos.moc"
