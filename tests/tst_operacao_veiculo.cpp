// Vehicle information requests and operations through the real main window logged in to the
// scripted central: the one-request entries, the notes dialog, Ctrl+A and Ctrl+D, the
// point-group and boarded-drivers windows, the operation start with its chain of requests and
// dialog, the end and the route change.
#include "acionadorcomandos.h"
#include "cargateste.h"
#include "cliconf.h"
#include "frmmain.h"
#include "frmrelatoriogrupopontosatual.h"
#include "frmrelatoriomotoristasembarcados.h"
#include "protocoloteste.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "sframeeventoitem.h"
#include "tabelamonitor.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeZone>
#include <QtTest>

#include <memory>

namespace C = cargaTeste;
using P = protocoloTeste;

namespace {

// Ids count up from 1 to 12, so YRQ is 3 and OUTRO is 12. veiculo() puts the id in the plate and
// janelas() expects "VEI0003", so inserting a name in the middle shifts later plates.
enum : quint32 {
    QLTR0 = 1, QLTR1, YRQ, M1C107, M0, M2C103, M1C103, RB72, M14C41, M6C34, M10C113, OUTRO
};

// Builds a vehicle from the fields the tests vary. The id is padded to four digits for the plate,
// so id 3 becomes "VEI0003"; ports and actuators keep the defaults of C::veiculo until frota()
// sets them.
C::veiculo veiculo(quint32 id, quint8 modelo, quint8 classe)
{
    C::veiculo v;
    v.veioid = id;
    v.clioid = 2000;
    v.placa = QStringLiteral("VEI%1").arg(id, 4, 10, QLatin1Char('0'));
    v.modelo = modelo;
    v.classe = classe;
    return v;
}

// One vehicle per enum value. The layout rows of informacoes_data() depend on which serial port
// holds 238 and on the satelital flag; inicioOperacao_data() depends on the model and class pairs.
QList<C::veiculo> frota()
{
    C::veiculo q0 = veiculo(QLTR0, 1, 0);
    q0.serial0 = 238;
    q0.satelital = 1;
    C::veiculo q1 = veiculo(QLTR1, 1, 0);
    q1.serial1 = 238;
    C::veiculo m0 = veiculo(M0, 0, 0);
    m0.satelital = 1;
    m0.serial1 = 235;
    // inicioOperacao() expects this 240 back as the code of the last action row in the dialog of
    // M0.
    m0.atuadores[0] = 240;
    C::veiculo rb72 = veiculo(RB72, 1, 0);
    rb72.serial0 = 224;
    return {q0, q1, veiculo(YRQ, 3, 41), veiculo(M1C107, 1, 107), m0, veiculo(M2C103, 2, 103), veiculo(M1C103, 1, 103),
            rb72, veiculo(M14C41, 14, 41), veiculo(M6C34, 6, 34), veiculo(M10C113, 10, 113), veiculo(OUTRO, 1, 0)};
}

// Fixed clock for the table. 13:30:40 UTC is 10:30 in São Paulo and 09:30 in Manaus, and the
// expected periods in atalhos_data() are worked out from it.
qint64 agoraFixo()
{
    return QDateTime(QDate(2024, 5, 15), QTime(13, 30, 40), Qt::UTC).toMSecsSinceEpoch();
}

// Packs the records of one scripted answer. An empty list is a valid argument and stands for an
// answer without records, which several tests send on purpose.
QByteArray registros(const QList<QByteArray>& r)
{
    return C::blocoArrays(r);
}

} // namespace

// The tests share one logged-in session and run in declaration order, so each has to leave
// permissions, routes, windows and recorded dialogs as the next expects. The usual pattern is to
// drain old frames with quadros(), queue the answers for coming prompts, run the entry, then
// compare the frames sent.
class tst_operacao_veiculo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void informacoes_data();
    void informacoes();
    void notas();
    void atalhos_data();
    void atalhos();
    void janelas();
    void textoAcoes();
    void inicioOperacao_data();
    void inicioOperacao();
    void inicioSemConfirmar();
    void inicioSemMotorista();
    void inicioComOutraLinha();
    void fimETrocaDeRota();
    void inicioComSaida();

private:
    // Valid only between initTestCase() and cleanupTestCase(), since it dereferences the session
    // pointer unchecked.
    sessaoTeste& s() { return *m_sessao; }
    tabelaMonitor* tabela() { return s().janela()->tabela(); }
    // Runs an entry of the vehicle's menu (by object name; the table's slot when the menu has
    // no such action).
    void executar(quint32 veioid, const QString& nome, const char* slot);
    // Answers the start chain for the vehicle: drivers (none when 'semMotorista'), groups, routes, sequences.
    bool responderCadeia(quint32 veioid, bool semMotorista = false);

    // Declared before m_acionador, which is built from it; members are destroyed in reverse order,
    // so the session outlives its user even if cleanupTestCase() is not reached.
    std::unique_ptr<sessaoTeste> m_sessao;
    std::unique_ptr<acionadorComandos> m_acionador;
};

// The fleet has to be filled before roteirizarLogin() takes it for the login script, and the login
// has to succeed before the command helper and the table are used.
void tst_operacao_veiculo::initTestCase()
{
    m_sessao = std::make_unique<sessaoTeste>();
    s().frota().veiculos = frota();
    s().frota().posicoes.clear();
    s().frota().ocorrencias.clear();
    frotaTeste::roteirizarLogin(s().central(), s().frota());
    QVERIFY(s().logar());
    m_acionador = std::make_unique<acionadorComandos>(*m_sessao);
    // Replaces the table's clock so that the periods sent by the shortcuts do not depend on the
    // day the test runs.
    tabela()->setRelogio(agoraFixo);
    // One row for each entry of frota(); later tests pick rows by vehicle id and need them all
    // present.
    ESPERAR_IGUAL(tabela()->model()->rowCount(), 12);
    // Drops dialogs recorded during the login, because later tests compare the size of this list
    // with exact numbers.
    s().prompts().dialogos.clear();
}

// The helper goes first because it was built from the session.
void tst_operacao_veiculo::cleanupTestCase()
{
    m_acionador.reset();
    m_sessao.reset();
}

// Tries the menu entry first and falls back to the slot by name. The slot receives no vehicle id,
// so the fallback relies on escolher() having made the vehicle's row current. A QVERIFY failing
// here returns from this helper only; the calling test goes on.
void tst_operacao_veiculo::executar(quint32 veioid, const QString& nome, const char* slot)
{
    if (m_acionador->escolher(veioid, nome, QString(), true))
        return;
    QVERIFY(QMetaObject::invokeMethod(tabela(), slot));
}

// Each row gives the vehicle, the menu entry, the fallback slot, the permission mask in force, the
// request code expected and whether the refusal box must appear. An empty entry name means the
// slot is called directly.
void tst_operacao_veiculo::informacoes_data()
{
    QTest::addColumn<quint32>("veioid");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<quint64>("mascara");
    QTest::addColumn<int>("codigo"); // 0: nothing sent
    QTest::addColumn<bool>("recusa");

    const quint64 todos = ~0ULL;
    QTest::newRow("posição") << quint32(QLTR1) << "actLast" << QByteArray("cmdLast") << todos << 7 << false;
    QTest::newRow("posição sem direito") << quint32(QLTR1) << "actLast" << QByteArray("cmdLast") << 0ULL << 0 << true;
    // QLTR0 has 238 on serial0 and QLTR1 has it on serial1; the same entry must send 103 for the
    // first and 64 for the second. The zero mask shows that this request needs no permission bit.
    QTest::newRow("layout QLTR na porta 0") << quint32(QLTR0) << "actGetLayoutAtual" << QByteArray("cmdGetLayoutAtual") << 0ULL << 103 << false;
    QTest::newRow("layout QLTR na porta 1") << quint32(QLTR1) << "actGetLayoutAtual" << QByteArray("cmdGetLayoutAtual") << 0ULL << 64 << false;
    QTest::newRow("layout PRV8") << quint32(QLTR1) << "actGetLayoutAtualPRV8" << QByteArray("cmdGetLayoutAtualPRV8") << 0ULL << 361 << false;
    QTest::newRow("layout AVL com satélite") << quint32(QLTR0) << "actGetLayoutAtualAvl" << QByteArray("cmdGetLayoutAtualAvl") << 0ULL << 121 << false;
    // QLTR1 has no satelital flag. The mask grants everything and no refusal is expected, so what
    // stops the request is the vehicle and not the permission.
    QTest::newRow("layout AVL sem satélite") << quint32(QLTR1) << "actGetLayoutAtualAvl" << QByteArray("cmdGetLayoutAtualAvl") << todos << 0 << false;
    QTest::newRow("layout RB72") << quint32(QLTR1) << "actGetLayoutAtualRb72" << QByteArray("cmdGetLayoutAtualRb72") << 0ULL << 142 << false;
    // The pair pins the permission to one bit: 0x8 alone is enough to send 71, and the complement,
    // with the other 63 bits set, is refused.
    QTest::newRow("pendentes") << quint32(QLTR1) << "actCancelarComando" << QByteArray("cmdCancelarComando") << 0x8ULL << 71 << false;
    QTest::newRow("pendentes sem o bit 3") << quint32(QLTR1) << "actCancelarComando" << QByteArray("cmdCancelarComando") << ~0x8ULL << 0 << true;
    QTest::newRow("logins online") << quint32(QLTR1) << "" << QByteArray("cmdRelatorioLoginOnline") << 0ULL << 81 << false;
    QTest::newRow("grupo atual") << quint32(QLTR1) << "" << QByteArray("cmdGetGrupoAtual") << 0ULL << 82 << false;
    QTest::newRow("ação embarcada atual") << quint32(QLTR1) << "" << QByteArray("cmdGetAcaoEmbarcadaAtual") << 0ULL << 90 << false;
}

// Runs one row of the table under its own permission mask and checks both the frame sent and the
// refusal boxes shown.
void tst_operacao_veiculo::informacoes()
{
    QFETCH(quint32, veioid);
    QFETCH(QString, nome);
    QFETCH(QByteArray, slot);
    QFETCH(quint64, mascara);
    QFETCH(int, codigo);
    QFETCH(bool, recusa);
    GravadorInterface& ui = s().prompts();
    // Discards frames left from earlier steps, so that the count below covers this command alone.
    m_acionador->quadros();
    ui.mensagens.clear();
    s().conf().setPermComando(mascara);
    if (nome.isEmpty()) {
        // Reached by no entry: run on the current row.
        QVERIFY(m_acionador->escolher(veioid, QStringLiteral("actVerMapaInexistente"), QString(), false) || true);
        QVERIFY(QMetaObject::invokeMethod(tabela(), slot.constData()));
    } else {
        executar(veioid, nome, slot.constData());
    }
    const QList<quadroTeste> f = m_acionador->quadros();
    // Restored before the comparisons, since a failing QCOMPARE returns at once and would leave
    // the restricted mask to the following tests.
    s().conf().setPermComando(~0ULL);
    if (codigo) {
        QCOMPARE(f.size(), 1);
        QCOMPARE(int(f.first().codigo), codigo);
        // The other requests carry the vehicle id in field 0; the check is skipped for 81.
        if (codigo != 81)
            QCOMPARE(f.first().numero(0), quint64(veioid));
    } else {
        QVERIFY(f.isEmpty());
    }
    // Only boxes with both this title and this text count. Other messages do not fail the row, but
    // their titles are printed if the count is wrong.
    int recusas = 0;
    for (const auto& m : ui.mensagens)
        recusas += m.titulo == QStringLiteral("Restrição") && m.texto == QStringLiteral("Permissão negada!");
    QVERIFY2(recusas == (recusa ? 1 : 0), qPrintable(ui.titulos().join(QLatin1Char('|'))));
}

// Accepts the notes dialog with its default and then cancels it, comparing what is sent each time.
void tst_operacao_veiculo::notas()
{
    GravadorInterface& ui = s().prompts();
    m_acionador->quadros();
    // -1 lies outside the expected range of 1 to 100, so a handler that never ran shows up in the
    // comparisons below.
    int minimo = -1, maximo = -1, padrao = -1;
    // Queued before the command, because the handler is called when the dialog opens. It captures
    // locals by reference, and its return value becomes the dialog's result.
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* v = d->findChild<QSpinBox*>(QStringLiteral("valor"));
        minimo = v->minimum();
        maximo = v->maximum();
        padrao = v->value();
        return int(QDialog::Accepted);
    });
    executar(QLTR1, QStringLiteral("actGetNotas"), "cmdGetNotas");
    QList<quadroTeste> f = m_acionador->quadros();
    QCOMPARE(f.size(), 1);
    QCOMPARE(f.first().codigo, quint16(58));
    QCOMPARE(f.first().numero(0), quint64(QLTR1));
    // The handler leaves the spin box alone, so the 10 sent here is the default the dialog
    // offered.
    QCOMPARE(f.first().numero(1), quint64(10));
    QCOMPARE(minimo, 1);
    QCOMPARE(maximo, 100);
    QCOMPARE(padrao, 10);
    // Cancelling must send no frame at all, not one with the default quantity.
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    executar(QLTR1, QStringLiteral("actGetNotas"), "cmdGetNotas");
    QVERIFY(m_acionador->quadros().isEmpty());
    ui.dialogos.clear();
}

// Crosses the time zone of the process with the one set in the configuration. All four rows expect
// the same strings: 13:30 UTC less three hours is 10:30, and the start lies three months earlier,
// on 15 February.
void tst_operacao_veiculo::atalhos_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QByteArray>("fuso");
    QTest::addColumn<QStringList>("valores");
    QTest::addColumn<QStringList>("periodo");
    for (const QByteArray& tz : {QByteArray("America/Sao_Paulo"), QByteArray("Europe/London")}) {
        QTest::addRow("São Paulo, TZ %s", tz.constData())
            << tz << QByteArray("America/Sao_Paulo") << QStringList{"15/02/2024 10:30", "15/05/2024 10:30", "10"}
            << QStringList{"2024-02-15 10:30", "2024-05-15 10:30"};
        // Manaus is an hour behind the server: typed at 09:30, read by the server at 10:30.
        QTest::addRow("Manaus, TZ %s", tz.constData())
            << tz << QByteArray("America/Manaus") << QStringList{"15/02/2024 10:30", "15/05/2024 10:30", "10"}
            << QStringList{"2024-02-15 10:30", "2024-05-15 10:30"};
    }
}

// Fires both shortcuts on the same vehicle and compares the periods they send. The process zone is
// changed for real, so a conversion that leaned on the machine's local time would give another
// hour in one of the rows.
void tst_operacao_veiculo::atalhos()
{
    QFETCH(QByteArray, tz);
    QFETCH(QByteArray, fuso);
    QFETCH(QStringList, valores);
    QFETCH(QStringList, periodo);
    const QByteArray tzAntes = qgetenv("TZ");
    qputenv("TZ", tz);
    // The C library may keep the zone it read earlier; tzset() makes it read TZ again, here and
    // after the old value is put back.
    tzset();
    const QTimeZone fusoAntes = s().conf().getTimeZone();
    s().conf().setTimeZone(QTimeZone(fuso));
    QVERIFY(m_acionador->escolher(QLTR1, QStringLiteral("nenhuma"), QString(), false) || true);
    // Finds a shortcut by its key among the window's children. A missing one gives a null pointer,
    // which the QVERIFY below catches before anything is emitted.
    auto atalho = [this](const char* tecla) {
        for (QShortcut* a : s().janela()->findChildren<QShortcut*>())
            if (a->key() == QKeySequence(QLatin1String(tecla)))
                return a;
        return static_cast<QShortcut*>(nullptr);
    };
    QShortcut* ctrlA = atalho("Ctrl+A");
    QShortcut* ctrlD = atalho("Ctrl+D");
    QVERIFY(ctrlA && ctrlD);
    // Emitting the signal runs the connected handler without a key event, so the test does not
    // depend on the window having focus.
    emit ctrlA->activated();
    quadroTeste q;
    // This request is awaited on the temporary connection, while the 15 of Ctrl+D further down is
    // awaited through aguardarPedido().
    QVERIFY(s().central().temporaria().aguardarQuadro('C', 124, &q));
    QCOMPARE(q.numero(0), quint64(19));
    QCOMPARE(q.numero(1), quint64(QLTR1));
    QCOMPARE(q.numero(2), quint64(1));
    // Request 124 carries day/month/year dates and the 10 as text; request 15 carries the same
    // period as year-month-day and the 10 as a number.
    QCOMPARE((QStringList{q.texto(3), q.texto(4), q.texto(5)}), valores);
    emit ctrlD->activated();
    QVERIFY(s().aguardarPedido(15, &q));
    QCOMPARE(q.numero(0), quint64(QLTR1));
    QCOMPARE((QStringList{q.texto(1), q.texto(2)}), periodo);
    QCOMPARE(q.numero(3), quint64(10));
    s().conf().setTimeZone(fusoAntes);
    qputenv("TZ", tzAntes);
    tzset();
}

// Emits the table's request signals directly, answers them from the scripted central and checks
// the windows that open under the table.
void tst_operacao_veiculo::janelas()
{
    // Two point-group answers: two windows; the boarded drivers of the kept vehicle.
    for (int i = 0; i < 2; ++i) {
        emit tabela()->getLayoutGruposPontoAtual(tabela(), QLTR1);
        quadroTeste q;
        QVERIFY(s().aguardarPedido(218, &q));
        // The layout name holds the pass number, so "Layout 1" in the label checked later proves
        // that the window belongs to the second answer.
        s().responder(q, registros({P::bloco({P::u32(0, 9), P::latin1(1, QStringLiteral("Layout %1").arg(i)),
                                              P::u32(2, 31), P::latin1(3, QStringLiteral("Ponto A")),
                                              P::latin1(4, QStringLiteral("PONTO DE CHECAGEM"))})}));
        // The count grows by one per answer: a second answer opens a new window instead of
        // refilling the first.
        ESPERAR_IGUAL(tabela()->findChildren<frmRelatorioGrupoPontosAtual*>().size(), i + 1);
    }
    auto* g = tabela()->findChildren<frmRelatorioGrupoPontosAtual*>().last();
    auto* t = g->findChild<QTableWidget*>(QStringLiteral("tblwGrupoPontosAtual"));
    QCOMPARE(t->rowCount(), 1);
    // Column 0 is filled but hidden, which is why the point name is read from column 1.
    QVERIFY(t->isColumnHidden(0));
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Ponto A"));
    QCOMPARE(g->findChild<QLabel*>(QStringLiteral("lblNomeLayout"))->text(), QStringLiteral("Layout: Layout 1"));

    emit tabela()->getMotoristasEmbarcados(tabela(), YRQ);
    quadroTeste q;
    QVERIFY(s().aguardarPedido(222, &q));
    // The current row changes before the answer: the window is for the kept vehicle.
    QVERIFY(m_acionador->escolher(QLTR1, QStringLiteral("nenhuma"), QString(), false) || true);
    // The first record is the boarding status, 'P' and its time, shown as "Pendente desde ...";
    // the records after it are drivers. A client name gets the "(Cliente)" prefix in column 3.
    s().responder(q, registros({P::bloco({P::u32(0, 'P'), P::latin1(1, QStringLiteral("2024-05-15 10:00"))}),
                                P::bloco({P::u32(0, 5), P::u32(1, 77), P::latin1(2, QStringLiteral("Ana")),
                                          P::latin1(3, QStringLiteral("Cliente A")), P::latin1(4, QString())})}));
    ESPERAR_IGUAL(tabela()->findChildren<frmRelatorioMotoristasEmbarcados*>().size(), 1);
    auto* m = tabela()->findChildren<frmRelatorioMotoristasEmbarcados*>().first();
    QCOMPARE(m->lblMotoristas->text(), QStringLiteral("Motoristas embarcados no veículo VEI0003:"));
    QCOMPARE(m->lblStatusEmbarque->text(), QStringLiteral("Pendente desde 2024-05-15 10:00"));
    QCOMPARE(m->tblwMotoristas->item(0, 3)->text(), QStringLiteral("(Cliente) Cliente A"));
    QCOMPARE(m->tblwMotoristas->item(0, 2)->text(), QStringLiteral("77"));

    // An answer to another requester opens nothing.
    s().janela()->getConf();
    QObject outro;
    // Registers a 222 under a requester other than the table. The ticket ties the answer to that
    // object, so the table must ignore it although the vehicle is one of its own.
    const quint16 ticket = s().conf().novoComando(222, QVariant(uint(YRQ)), &outro);
    s().principal().enviarQuadro('A', 222, ticket, registros({P::bloco({P::u32(0, 'E'), P::latin1(1, QString())})}));
    emit tabela()->getLayoutGruposPontoAtual(tabela(), QLTR1); // a later reply, to know the first was read
    QVERIFY(s().aguardarPedido(218, &q));
    s().responder(q, registros({}));
    // The answer without records still opens a third window. Once it exists the earlier 222 has
    // been read too, so the count of boarded-drivers windows can be compared without waiting.
    ESPERAR_IGUAL(tabela()->findChildren<frmRelatorioGrupoPontosAtual*>().size(), 3);
    QCOMPARE(tabela()->findChildren<frmRelatorioMotoristasEmbarcados*>().size(), 1);
    // Closes both kinds of window, since inicioSemMotorista() expects to find exactly one
    // boarded-drivers window. findChildren() returns a list of its own, so deleting inside the
    // loop does not disturb the iteration.
    for (QDialog* d : tabela()->findChildren<QDialog*>())
        if (qobject_cast<frmRelatorioGrupoPontosAtual*>(d) || qobject_cast<frmRelatorioMotoristasEmbarcados*>(d))
            delete d;
}

void tst_operacao_veiculo::textoAcoes()
{
    using L = tabelaMonitor::linhaAcaoOperacao;
    QCOMPARE(tabelaMonitor::textoAcoesOperacao({}), QString());
    // Row by row: "515" gives "515 1 120"; code "-1" is left out; the blank value of "509" is
    // replaced by its last number, 2; " duas  palavras " is trimmed and each inner blank becomes
    // "^". Blanks separate the fields, so a value cannot contain one.
    QCOMPARE(tabelaMonitor::textoAcoesOperacao({L{"515", "1", "120", 0}, L{"-1", "0", "9", 0}, L{"509", "0", "  ", 2},
                                                L{"240", "1", " duas  palavras ", 1}}),
             QStringLiteral("515 1 120 509 0 2 240 1 duas^^palavras"));
}

// Answers 222, 46, 26 and 261 in that order, waiting for each request before replying. Returns
// false when one does not arrive or the 222 names another vehicle, so callers wrap it in QVERIFY
// and stop there.
bool tst_operacao_veiculo::responderCadeia(quint32 veioid, bool semMotorista)
{
    quadroTeste q;
    if (!s().aguardarPedido(222, &q) || q.numero(0) != veioid)
        return false;
    // The status record is sent even without drivers; semMotorista leaves out only the driver
    // record.
    QList<QByteArray> m{P::bloco({P::u32(0, 'E'), P::latin1(1, QStringLiteral("2024-05-15 10:00"))})};
    if (!semMotorista)
        m << P::bloco({P::u32(0, 5), P::u32(1, 77), P::latin1(2, QStringLiteral("Ana")), P::latin1(3, QString()),
                       P::latin1(4, QString())});
    s().responder(q, registros(m));
    // Without a driver the chain ends at this answer, so waiting for 46 would fail.
    if (semMotorista)
        return true;
    if (!s().aguardarPedido(46, &q))
        return false;
    // The last field tells the two groups apart: only "Alvo A", with 1, may reach the dialog's
    // list. Its id, 1, is the group that inicioOperacao_data() expects to be sent.
    s().responder(q, registros({P::bloco({P::u32(0, 1), P::latin1(1, QStringLiteral("Alvo A")), P::u32(2, 0),
                                          P::latin1(3, QString()), P::u8(4, 1)}),
                                P::bloco({P::u32(0, 2), P::latin1(1, QStringLiteral("Sem alvo")), P::u32(2, 0),
                                          P::latin1(3, QString()), P::u8(4, 0)})}));
    if (!s().aguardarPedido(26, &q))
        return false;
    s().responder(q, registros({P::bloco({P::u32(0, 10), P::latin1(1, QStringLiteral("Rota Norte"))}),
                                P::bloco({P::u32(0, 11), P::latin1(1, QStringLiteral("Rota Sul"))})}));
    if (!s().aguardarPedido(261, &q))
        return false;
    s().responder(q, registros({P::bloco({P::u32(0, 3), P::latin1(1, QStringLiteral("Seq 3"))})}));
    return true;
}

// What is shown and what is sent are separate expectations. Model 2 class 103 hides the group yet
// sends 1, model 1 class 107 sends 0, model 14 class 41 hides the actions yet sends their text,
// and model 6 class 34 shows them but sends none.
void tst_operacao_veiculo::inicioOperacao_data()
{
    QTest::addColumn<quint32>("veioid");
    QTest::addColumn<QString>("visiveis"); // "RSGA": route, sequence, group, actions shown
    QTest::addColumn<int>("codigo");
    QTest::addColumn<quint64>("terceiro"); // sequence or group sent
    QTest::addColumn<bool>("comAcoes");   // 50 carries the rows' text

    QTest::newRow("modelo 1, classe 0") << quint32(OUTRO) << "RS" << 269 << quint64(0) << false;
    QTest::newRow("modelo 1, classe 107") << quint32(M1C107) << "R" << 50 << quint64(0) << false;
    QTest::newRow("modelo 3, classe 41") << quint32(YRQ) << "RG" << 50 << quint64(1) << false;
    QTest::newRow("modelo 1, classe 103") << quint32(M1C103) << "R" << 269 << quint64(0) << false;
    QTest::newRow("modelo 2, classe 103") << quint32(M2C103) << "R" << 50 << quint64(1) << false;
    QTest::newRow("modelo 0") << quint32(M0) << "RGA" << 50 << quint64(1) << true;
    QTest::newRow("modelo 14, classe 41") << quint32(M14C41) << "RG" << 50 << quint64(1) << true;
    QTest::newRow("modelo 6, classe 34") << quint32(M6C34) << "RGA" << 50 << quint64(1) << false;
    QTest::newRow("modelo 10, classe 113") << quint32(M10C113) << "R" << 50 << quint64(1) << true;
}

// Runs the whole start for one vehicle: command, four answers, dialog, confirmation, final
// request. The dialog handler and the button answer are queued first because both are used while
// the later waits are running.
void tst_operacao_veiculo::inicioOperacao()
{
    QFETCH(quint32, veioid);
    QFETCH(QString, visiveis);
    QFETCH(int, codigo);
    QFETCH(quint64, terceiro);
    QFETCH(bool, comAcoes);
    GravadorInterface& ui = s().prompts();
    m_acionador->quadros();
    QString vistos, titulo, texto;
    QStringList codigos;
    // Stores what it sees in locals that are compared after the dialog has closed; it must return
    // a dialog result, so the QCOMPARE macros, which return nothing on failure, cannot be used
    // inside it.
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        titulo = d->windowTitle();
        auto* rota = d->findChild<QComboBox*>(QStringLiteral("cboRota"));
        auto* seq = d->findChild<QComboBox*>(QStringLiteral("cboSequencia"));
        auto* grupo = d->findChild<QComboBox*>(QStringLiteral("cboGrupo"));
        auto* acoes = d->findChild<QScrollArea*>(QStringLiteral("acoes"));
        // isVisibleTo() asks whether the widget would show if the dialog did, so the result does
        // not depend on the dialog really being on screen.
        vistos = QString(rota->isVisibleTo(d) ? "R" : "") + (seq->isVisibleTo(d) ? "S" : "") +
                 (grupo->isVisibleTo(d) ? "G" : "") + (acoes->isVisibleTo(d) ? "A" : "");
        // "Nenhuma" first, then the routes; "Nenhum" and the target groups only.
        if (rota->count() != 3 || grupo->count() != 2 || seq->count() != 2)
            vistos += QStringLiteral("?listas");
        // Index 0 is "Nenhuma", so index 2 is "Rota Sul", id 11, and group index 1 is "Alvo A", id
        // 1. The sequence is left at its first entry and goes as 0. The choices are made even
        // where the combo is hidden.
        rota->setCurrentIndex(2);
        grupo->setCurrentIndex(1);
        const QList<sFrameEventoItem*> linhas = d->findChildren<sFrameEventoItem*>();
        // Rows are collected whether or not the action area is visible, because the first five
        // codes are expected for each vehicle.
        for (sFrameEventoItem* l : linhas)
            codigos << l->cboTipo()->currentData().toString();
        if (!linhas.isEmpty()) {
            sFrameEventoItem* p = linhas.first();
            texto = QStringLiteral("515 %1 120").arg(p->cboOperador()->currentData().toString());
            // A blank in a typed value goes as "^".
            linhas.at(2)->edtValor()->setText(QStringLiteral("6 0"));
        }
        return int(QDialog::Accepted);
    });
    // Answers the question that follows Ok; button 0 confirms and button 1 is "&Não".
    ui.respostasBotao.enqueue(0);
    executar(veioid, QStringLiteral("actIniOperacao"), "cmdIniOperacao");
    QVERIFY(responderCadeia(veioid));
    quadroTeste q;
    QVERIFY(s().aguardarPedido(quint16(codigo), &q));
    QCOMPARE(vistos, visiveis);
    QVERIFY(titulo.endsWith(QStringLiteral(" - Início de operação")));
    QCOMPARE(q.numero(0), quint64(veioid));
    QCOMPARE(q.numero(1), quint64(11));
    QCOMPARE(q.numero(2), terceiro);
    QCOMPARE(codigos.mid(0, 5), (QStringList{"515", "509", "530", "521", "502"}));
    // The action text travels in field 3 of request 50 only; 269 is not checked for it.
    if (codigo == 50) {
        if (comAcoes) {
            QVERIFY2(q.texto(3).startsWith(texto + QLatin1Char(' ')), qPrintable(q.texto(3)));
            // The third row, 530, had "6 0" typed in, so its value must arrive as "6^0".
            QVERIFY2(q.texto(3).contains(QStringLiteral(" 530 ")) && q.texto(3).contains(QStringLiteral("6^0")),
                     qPrintable(q.texto(3)));
        } else {
            QCOMPARE(q.texto(3), QString());
        }
    }
    // For this vehicle three more rows follow the common five, at positions 5 to 7, and the
    // actuator set in frota() closes the list.
    if (veioid == M0) {
        const int i528 = codigos.indexOf(QStringLiteral("528"));
        QVERIFY(i528 == 5 && codigos.value(6) == QLatin1String("529") && codigos.value(7) == QLatin1String("514"));
        QCOMPARE(codigos.last(), QStringLiteral("240"));
    }
    QCOMPARE(ui.dialogos.size(), 1);
    ui.dialogos.clear();
}

// Covers both ways of giving up after the full chain has been answered.
void tst_operacao_veiculo::inicioSemConfirmar()
{
    GravadorInterface& ui = s().prompts();
    // "&Não" in the question, then Cancel in the dialog: nothing sent.
    for (bool cancelar : {false, true}) {
        m_acionador->quadros();
        ui.respostasDialogo.enqueue([cancelar](QDialog*) { return int(cancelar ? QDialog::Rejected : QDialog::Accepted); });
        // After Cancel no question is expected, so no answer is queued for it; one left over would
        // be taken by a later prompt.
        if (!cancelar)
            ui.respostasBotao.enqueue(1);
        executar(YRQ, QStringLiteral("actIniOperacao"), "cmdIniOperacao");
        QVERIFY(responderCadeia(YRQ));
        ESPERAR_IGUAL(ui.dialogos.size(), 1);
        // Requests from the chain itself may still be among the frames, so only the two start
        // codes are ruled out.
        for (const quadroTeste& q : m_acionador->quadros())
            QVERIFY(q.codigo != 50 && q.codigo != 269);
        ui.dialogos.clear();
    }
}

// With no driver boarded the start stops after its first answer, with a warning and no dialog.
void tst_operacao_veiculo::inicioSemMotorista()
{
    GravadorInterface& ui = s().prompts();
    m_acionador->quadros();
    ui.mensagens.clear();
    executar(RB72, QStringLiteral("actIniOperacao"), "cmdIniOperacao");
    QVERIFY(responderCadeia(RB72, true));
    ESPERAR_IGUAL(ui.mensagens.size(), 1);
    QCOMPARE(ui.mensagens.first().titulo, QStringLiteral("Atenção!"));
    QCOMPARE(ui.mensagens.first().texto, QStringLiteral("Para Início de Operação é necessário embarcar motorista."));
    for (const quadroTeste& q : m_acionador->quadros())
        QCOMPARE(q.codigo, quint16(222)); // no 46
    // The flag is cleared: the next boarded-drivers answer is a report.
    emit tabela()->getMotoristasEmbarcados(tabela(), RB72);
    // A status record alone, with no drivers, must now open the report window instead of repeating
    // the warning. The window is deleted at the end to keep later counts right.
    quadroTeste q;
    QVERIFY(s().aguardarPedido(222, &q));
    s().responder(q, registros({P::bloco({P::u32(0, 'C'), P::latin1(1, QString())})}));
    ESPERAR_IGUAL(tabela()->findChildren<frmRelatorioMotoristasEmbarcados*>().size(), 1);
    delete tabela()->findChildren<frmRelatorioMotoristasEmbarcados*>().first();
}

// Changes the current row in the middle of the chain and checks which vehicle the start is sent
// for.
void tst_operacao_veiculo::inicioComOutraLinha()
{
    GravadorInterface& ui = s().prompts();
    m_acionador->quadros();
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Accepted); });
    ui.respostasBotao.enqueue(0);
    executar(YRQ, QStringLiteral("actIniOperacao"), "cmdIniOperacao");
    quadroTeste q;
    QVERIFY(s().aguardarPedido(222, &q));
    // Another row becomes current before the answers: the kept vehicle is still used.
    QVERIFY(m_acionador->escolher(OUTRO, QStringLiteral("nenhuma"), QString(), false) || true);
    s().responder(q, registros({P::bloco({P::u32(0, 'E'), P::latin1(1, QString())}),
                                P::bloco({P::u32(0, 5), P::u32(1, 77), P::latin1(2, QStringLiteral("Ana")),
                                          P::latin1(3, QString()), P::latin1(4, QString())})}));
    // Empty lists of groups, routes and sequences do not stop the chain; the dialog still opens
    // and can be accepted.
    for (quint16 c : {46, 26, 261}) {
        QVERIFY(s().aguardarPedido(c, &q));
        s().responder(q, registros({}));
    }
    QVERIFY(s().aguardarPedido(50, &q));
    // Must be 3, the vehicle the start was asked for, and not 12, the row that is current by now.
    QCOMPARE(q.numero(0), quint64(YRQ));
    ui.dialogos.clear();
}

// Checks both operations with full rights, then without rights, then the route change with an
// empty route cache.
void tst_operacao_veiculo::fimETrocaDeRota()
{
    GravadorInterface& ui = s().prompts();
    m_acionador->quadros();
    ui.mensagens.clear();
    // The end asks (Esc answers no) and sends 51.
    ui.respostasBotao.enqueue(0);
    executar(YRQ, QStringLiteral("actFimOperacao"), "cmdFimOperacao");
    QList<quadroTeste> f = m_acionador->quadros();
    QCOMPARE(f.size(), 1);
    QCOMPARE(f.first().codigo, quint16(51));
    QCOMPARE(f.first().numero(0), quint64(YRQ));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja finalizar operação?"));
    // Index 1 is the refusing button, so closing the question with Esc does not end the operation.
    QCOMPARE(ui.mensagens.last().escapeIndice, 1);

    // The route change lists the cached routes (no "Nenhuma") and sends 266.
    s().conf().limparRotas();
    s().conf().insRota(10, QStringLiteral("Rota Norte"), 0, 0, 0, QString());
    s().conf().insRota(11, QStringLiteral("Rota Sul"), 0, 0, 0, QString());
    QStringList rotas;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* c = d->findChild<QComboBox*>(QStringLiteral("valor"));
        for (int i = 0; i < c->count(); ++i)
            rotas << c->itemText(i);
        // This list has no "Nenhuma" in front, so index 1 is already "Rota Sul", id 11; the start
        // dialog needs index 2 for the same route.
        c->setCurrentIndex(1);
        return int(QDialog::Accepted);
    });
    executar(YRQ, QStringLiteral("actTrocarRotaVeiculoOperacao"), "cmdTrocarRotaVeiculoOperacao");
    f = m_acionador->quadros();
    QCOMPARE(rotas, (QStringList{"Rota Norte", "Rota Sul"}));
    QCOMPARE(f.size(), 1);
    QCOMPARE(f.first().codigo, quint16(266));
    QCOMPARE(f.first().numero(0), quint64(YRQ));
    QCOMPARE(f.first().numero(1), quint64(11));

    // Without the operations right: the refusal box, nothing sent.
    s().conf().setPermComando(0);
    ui.mensagens.clear();
    ui.respostasBotao.enqueue(0);
    executar(YRQ, QStringLiteral("actFimOperacao"), "cmdFimOperacao");
    executar(YRQ, QStringLiteral("actTrocarRotaVeiculoOperacao"), "cmdTrocarRotaVeiculoOperacao");
    QVERIFY(m_acionador->quadros().isEmpty());
    int recusas = 0;
    for (const auto& m : ui.mensagens)
        recusas += m.texto == QStringLiteral("Permissão negada!");
    // One refusal per entry: the end and the route change each show their own box.
    QCOMPARE(recusas, 2);
    // The full mask has to be back for the step below and for the next test, which starts an
    // operation.
    s().conf().setPermComando(~0ULL);

    // No route cached: Ok sends nothing (no route 0).
    s().conf().limparRotas();
    // The dialog is accepted with nothing to select, and that must not turn into a request with
    // route 0.
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Accepted); });
    executar(YRQ, QStringLiteral("actTrocarRotaVeiculoOperacao"), "cmdTrocarRotaVeiculoOperacao");
    QVERIFY(m_acionador->quadros().isEmpty());
    ui.dialogos.clear();
}

// The login ends while the start dialog is open: the logout closes it, and its Ok then neither
// asks nor warns nor starts anything. (Last: the session ends here.)
void tst_operacao_veiculo::inicioComSaida()
{
    GravadorInterface& ui = s().prompts();
    m_acionador->quadros();
    ui.mensagens.clear();
    ui.dialogos.clear();
    // Counts both start signals of the table, since which one is emitted depends on the vehicle
    // and neither may fire after the logout.
    int inicios = 0;
    const auto contar = [&inicios] { ++inicios; };
    QObject::connect(tabela(), &tabelaMonitor::iniOperacao, tabela(), contar);
    QObject::connect(tabela(), &tabelaMonitor::iniOperacaoYrq, tabela(), contar);
    bool fechado = false;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        // The spy is created before the logout, so a finished signal caught here comes from the
        // logout and not from the handler's own return value.
        QSignalSpy fim(d, &QDialog::finished);
        ui.respostasBotao.enqueue(0); // the logout's question
        // Called while logged in, logar() ends the session. It runs inside the dialog's handler,
        // so the logout happens while the start dialog is still open.
        s().janela()->logar();
        fechado = s().janela()->getEstadoLogin() == frmMain::DESLOGADO && !fim.isEmpty();
        // Reports Ok although the dialog has already been closed, to exercise the path where an
        // acceptance arrives after the logout.
        return int(QDialog::Accepted);
    });
    executar(YRQ, QStringLiteral("actIniOperacao"), "cmdIniOperacao");
    QVERIFY(responderCadeia(YRQ));
    ESPERAR_IGUAL(ui.dialogos.size(), 1);
    QVERIFY(fechado);
    QCOMPARE(inicios, 0);
    // The single message is the logout's question; a start question or a warning would make it
    // two.
    QCOMPARE(ui.mensagens.size(), 1);
}

// Generates main() with an application object, then runs the slots in declaration order. The class
// is declared in a .cpp file, so its moc output has to be included at the end.
QTEST_MAIN(tst_operacao_veiculo)
#include "tst_operacao_veiculo.moc"
