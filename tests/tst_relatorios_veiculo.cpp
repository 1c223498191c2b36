// Vehicle reports through the real main window logged in to the scripted central: the reader of
// a definition's parameters, the parameter window built from it and its download over the
// temporary connection, the direct commands of a definition, the table's period dialogs and
// report commands, and the logins/groups/vehicles selector.
#include "acionadorcomandos.h"
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "dadosrelatorioposicoes.h"
#include "frmmain.h"
#include "frmrelgruposveiculos.h"
#include "protocoloteste.h"
#include "servidorteste.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimeZone>
#include <QtTest>

#include <zlib.h>

#include <memory>

namespace C = cargaTeste;
using P = protocoloTeste;
using S = servidorTeste;

namespace {

// These are the veioid values of the two vehicles in the scripted fleet, and requests are checked
// against them. 0 belongs to neither and is what the main menu sends when no vehicle is chosen.
enum : quint32 { RB72 = 1, YRQ = 2 };

// All vehicles share one clioid, so the ones built here differ only in id, plate, model and class.
// Model and class are the inputs from which the command filter and the alert family are worked
// out.
C::veiculo veiculo(quint32 id, quint8 modelo, quint8 classe, const QString& placa)
{
    C::veiculo v;
    v.veioid = id;
    v.clioid = 2000;
    v.placa = placa;
    v.modelo = modelo;
    v.classe = classe;
    return v;
}

// One parameter item: type, two unread characters, row, column, then the values.
QString item(int tipo, int linha, int coluna, const QString& valores = QString())
{
    // The head is positional, so every number is padded to two digits: item(6, 1, 2) gives
    // "06xx0102". Values follow directly after the column with no separator, and a number of three
    // digits would shift everything behind it.
    return QStringLiteral("%1xx%2%3").arg(tipo, 2, 10, QLatin1Char('0')).arg(linha, 2, 10, QLatin1Char('0'))
               .arg(coluna, 2, 10, QLatin1Char('0')) + valores;
}

// tipo is a set of bits for the output kinds, so 1 | 2 | 16 offers three formats. A comando other
// than 0 makes the entry a direct command instead of a parameter window. Entries with menu 0 are
// looked for in the main window's menu, those with 1 in the vehicle's menu.
C::relatorio definicao(quint32 reloid, const QString& nome, const QString& parametros, quint8 tipo = 1,
                       quint16 comando = 0, quint32 menu = 1)
{
    C::relatorio r;
    r.reloid = reloid;
    r.nome = nome;
    r.parametros = parametros;
    r.tipo = tipo;
    r.menu = menu;
    r.comando = comando;
    return r;
}

// The general window: out of row order, empty items, an unknown type, every kind of widget.
const QString kGeral = QStringList{item(1, 3, 0, QStringLiteral("Per\u00edodo <b>x</b>")), item(2, 0, 1, QStringLiteral("1|20")),
                                   item(2, 0, 2, QStringLiteral("12|20")), QString(), item(6, 1, 0), item(6, 1, 1),
                                   item(6, 1, 2), item(12, 2, 0, QStringLiteral("a")), item(9, 2, 1, QStringLiteral("|")),
                                   item(5, 2, 2, QStringLiteral("23:59:59")), item(8, 2, 3, QStringLiteral("1")), QString()}
                           .join(QLatin1Char(','));

QList<C::relatorio> definicoes()
{
    // Definition 40 deliberately carries the full parameter text and a command: comandosDiretos
    // can then show that the command wins and the parameter window is not built. Definition 44 has
    // a command for which no request goes out.
    return {definicao(30, QStringLiteral("Geral & cia"), kGeral, 1 | 2 | 16),
            definicao(11, QStringLiteral("Per\u00edodo limitado"), item(6, 0, 0) + QLatin1Char(',') + item(6, 0, 1), 2),
            definicao(15, QStringLiteral("Comandos"), QString(), 0, 0, 0),
            definicao(31, QStringLiteral("Fretes & cargas"), QString(), 1, 0, 0),
            definicao(43, QStringLiteral("Ajustes"), item(7, 0, 0, QStringLiteral("4")), 4),
            definicao(40, QStringLiteral("Posi\u00e7\u00f5es"), kGeral, 1, 15),
            definicao(41, QStringLiteral("Grupos de pontos"), QString(), 1, 218),
            definicao(42, QStringLiteral("Motoristas"), QString(), 1, 222),
            definicao(44, QStringLiteral("Bloqueio"), QString(), 1, 2)};
}

// 15 May 2024 10:30 in S\u00e3o Paulo.
qint64 agoraFixo()
{
    // 13:30:17 UTC less three hours is 10:30:17. The seconds matter: the parameter window shows
    // and sends them, while the period dialogs send only hours and minutes.
    return QDateTime(QDate(2024, 5, 15), QTime(13, 30, 17), Qt::UTC).toMSecsSinceEpoch();
}

// Reads from index de up to the first parameter that is absent. A parameter that is present but
// empty stays in the list as an empty string, so positions can be compared one by one.
QStringList textos(const quadroTeste& q, int de)
{
    QStringList r;
    for (int i = de; q.parametro(i); ++i)
        r << q.texto(i);
    return r;
}

} // namespace

// The slots run in the order of declaration and share one logged-in session, so table, scripted
// central and recorded dialogs carry over from test to test. That is why tests clear the recorded
// dialogs when they finish. The last two are the most disruptive: one logs out and in again, the
// other fills the command registry until it wraps.
class tst_relatorios_veiculo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void leitor_data();
    void leitor();
    void filtroEFamilias();
    void combos();
    void janelaEDownload();
    void cancelarEDuasSeguidas();
    void limiteDeDias();
    void comandosDiretos();
    void menuPrincipal();
    void dialogosPeriodo_data();
    void dialogosPeriodo();
    void imagensEAcoesZpt();
    void seletor();
    void saidaComJanelaAberta_data();
    void saidaComJanelaAberta();
    void ticketsQueDaoAVolta();

private:
    // Valid only between initTestCase and cleanupTestCase, since it dereferences the session
    // pointer without a check.
    sessaoTeste& s() { return *m_sessao; }
    tabelaMonitor* tabela() { return s().janela()->tabela(); }
    // Chooses a report entry of the vehicle's menu by its data.
    bool escolherRelatorio(quint32 veioid, quint32 reloid);
    // The next command frame of this code on the temporary connection.
    bool aguardarTemporaria(quint16 codigo, quadroTeste* q, int ms = testsupport::prazoEspera());

    // Declared before m_acionador, which is built from it, so that even implicit destruction,
    // which runs in reverse order, takes the session down last.
    std::unique_ptr<sessaoTeste> m_sessao;
    std::unique_ptr<acionadorComandos> m_acionador;
};

void tst_relatorios_veiculo::initTestCase()
{
    // The order counts: the fleet is filled, the login replies are scripted from it, and only then
    // does the login run, so that the table receives these two vehicles and the definitions.
    m_sessao = std::make_unique<sessaoTeste>();
    s().frota().veiculos = {veiculo(RB72, 1, 0, QStringLiteral("ABC1234")), veiculo(YRQ, 3, 41, QStringLiteral("YRQ0003"))};
    s().frota().posicoes.clear();
    s().frota().ocorrencias.clear();
    s().frota().relatorios = definicoes();
    frotaTeste::roteirizarLogin(s().central(), s().frota());
    QVERIFY(s().logar());
    m_acionador = std::make_unique<acionadorComandos>(*m_sessao);
    // Every default date in the dialogs comes from this fixed clock, which is what lets the tests
    // compare whole timestamps.
    tabela()->setRelogio(agoraFixo);
    // Later tests find a vehicle by walking the rows, so both must have arrived before the first
    // test starts.
    ESPERAR_VERDADE(tabela()->model()->rowCount() == 2);
    s().prompts().dialogos.clear(); // the login dialog
}

void tst_relatorios_veiculo::cleanupTestCase()
{
    // The helper was built from the session and goes first, so it does not outlive it.
    m_acionador.reset();
    m_sessao.reset();
}

// Works through the real context menu: it makes the vehicle's row current, queues the menu choice
// and sends a context menu event to the middle of that row's cell. The vehicle must be in the
// table, as an unknown id leaves the current row as it was. True means that the menu refused
// nothing during this call.
bool tst_relatorios_veiculo::escolherRelatorio(quint32 veioid, quint32 reloid)
{
    tabelaMonitor* t = tabela();
    t->descarregar();
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
        if (i.data(Qt::UserRole).toUInt() == veioid)
            t->setCurrentIndex(i);
    }
    // Refusals pile up over the whole session, so only growth during this call counts as a
    // failure.
    const int recusas = s().prompts().recusasMenu.size();
    // Queued before the event is sent, because sendEvent is synchronous and the menu asks for its
    // answer inside that call. The entry is matched by its data, the report id as text.
    s().prompts().escolhasMenu.enqueue({QString(), QString::number(reloid)});
    const QPoint ponto = t->visualRect(t->currentIndex()).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, ponto, t->viewport()->mapToGlobal(ponto));
    QApplication::sendEvent(t->viewport(), &e);
    return s().prompts().recusasMenu.size() == recusas;
}

// q may be null when only the arrival matters. Tests that expect silence pass a short ms, so that
// they do not sit through the full default wait.
bool tst_relatorios_veiculo::aguardarTemporaria(quint16 codigo, quadroTeste* q, int ms)
{
    return s().central().temporaria().aguardarQuadro('C', codigo, q, ms);
}

void tst_relatorios_veiculo::leitor_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QList<int>>("campos"); // type, row, column per item
    QTest::addColumn<QStringList>("valores"); // values of every item, "/" between items

    QTest::newRow("vazio") << QString() << QList<int>{} << QStringList{};
    // Empty items between commas are dropped. "06xx0102" splits into type 06, two skipped
    // characters, row 01 and column 02, and with nothing behind the column the list of values is
    // empty, not one empty string.
    QTest::newRow("itens vazios") << ",,06xx0102,"  << QList<int>{6, 1, 2} << QStringList{};
    // After the head "02ab0300" comes "|20||", which splits at each bar into "", "20", "", "":
    // empty parts keep their place, as values are addressed by index. The second item adds no
    // value, so the expected list ends with the separator.
    QTest::newRow("valores com partes vazias") << "02ab0300|20||,09xx0401" << QList<int>{2, 3, 0, 9, 4, 1}
                                               << QStringList{"", "20", "", "", "/"};
    // Items come back in the order of the text, row 5 before row 1, and a type without a widget is
    // still returned. Sorting or filtering is not the reader's job.
    QTest::newRow("tipo desconhecido e fora de ordem") << "12xx0500a,01xx0100Texto" << QList<int>{12, 5, 0, 1, 1, 0}
                                                        << QStringList{"a", "/", "Texto"};
    // A type that cannot be read becomes -1, and the missing row and column become 0.
    QTest::newRow("tipo que não é número") << "zz" << QList<int>{-1, 0, 0} << QStringList{};
}

void tst_relatorios_veiculo::leitor()
{
    QFETCH(QString, texto);
    QFETCH(QList<int>, campos);
    QFETCH(QStringList, valores);
    const QList<tabelaMonitor::parametroRelatorio> itens = tabelaMonitor::lerParametros(texto);
    QList<int> lidos;
    QStringList todos;
    for (const auto& p : itens) {
        lidos << p.tipo << p.linha << p.coluna;
        // The separator is written only once something has been collected, so a first item without
        // values leaves no trace in the flattened list.
        if (!todos.isEmpty())
            todos << QStringLiteral("/");
        todos << p.valores;
    }
    QCOMPARE(lidos, campos);
    QCOMPARE(todos, valores);
    // A value the item does not give is empty.
    if (!itens.isEmpty())
        QCOMPARE(itens.first().valor(7), QString());
}

void tst_relatorios_veiculo::filtroEFamilias()
{
    // Returns the command codes as the filter gives them, and whether their labels are already in
    // ascending order, found by comparing the labels with a sorted copy.
    auto codigos = [](uint8_t m, uint8_t c, bool sat) {
        QList<int> r;
        QStringList t;
        for (const auto& i : tabelaMonitor::filtroComandos(m, c, sat)) {
            r << i.second;
            t << i.first;
        }
        QStringList ordenados = t;
        std::stable_sort(ordenados.begin(), ordenados.end());
        return qMakePair(r, t == ordenados);
    };
    // Model 1 (no satellite): the RB72 rows; vehicle 0 (empty record: model 0, class 0).
    auto rb72 = codigos(1, 0, false);
    QVERIFY(rb72.second);
    QCOMPARE(QSet<int>(rb72.first.begin(), rb72.first.end()),
             (QSet<int>{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 12, 154, 211, 212, 208, 209, 213, 156, 157, 159, 225,
                        223, 224}));
    // Comparing sets hides repeats. The expected set holds 24 distinct codes, so a size of 24
    // shows that none was added twice.
    QCOMPARE(rb72.first.size(), 24);
    auto nenhum = codigos(0, 0, false);
    QVERIFY(nenhum.second);
    // Unlike model 1, the empty record gets 74, 72, 76 and 77. menuPrincipal relies on this to
    // tell that the list was built for no vehicle.
    QCOMPARE(QSet<int>(nenhum.first.begin(), nenhum.first.end()),
             (QSet<int>{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 12, 74, 72, 76, 77, 213, 156, 157}));
    // Satellite rows; the first exclusive rule only; an item two rules add is there twice.
    QVERIFY(codigos(15, 0, true).first.contains(108));
    // Same model and same satellite flag as the row above; only the class differs, and that is
    // enough to remove 108.
    QVERIFY(!codigos(15, 130, true).first.contains(108));
    QCOMPARE(codigos(20, 0, false).first.count(157), 2);
    QCOMPARE(codigos(3, 41, false).first.count(12), 1);
    QCOMPARE(codigos(6, 177, false).first.count(50), 0);

    // Neither number decides alone. Model 3 gives family 4, 7 or 1 for classes 41, 103 and 34,
    // while class 34 gives 4 with model 6 and 1 with model 3.
    const struct
    {
        uint8_t m, c;
        int familia;
    } familias[] = {{1, 41, 2}, {22, 103, 2}, {3, 41, 4}, {14, 47, 4}, {6, 34, 4}, {12, 103, 7}, {3, 103, 7}, {0, 0, 1}, {3, 34, 1}};
    for (const auto& f : familias)
        QCOMPARE(tabelaMonitor::familiaAlertas(f.m, f.c), f.familia);
}

void tst_relatorios_veiculo::combos()
{
    QWidget pai;
    // Writes each entry as text=data, so a single comparison covers the labels, the values sent
    // for them and their order.
    auto itens = [](QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i) + QLatin1Char('=') + c->itemData(i).toString();
        return r;
    };
    QCOMPARE(itens(tabela()->novoCombo(2, &pai)), (QStringList{"Antes de uma semana=0", "Depois de uma semana=1"}));
    QCOMPARE(itens(tabela()->novoCombo(3, &pai)), (QStringList{"Antes de 1 mês=0", "Depois de 1 mês=1"}));
    // Kind 5 lists the vehicles by plate with their ids as data, behind an entry for all of them
    // with the value 0.
    QCOMPARE(itens(tabela()->novoCombo(5, &pai)), (QStringList{"Todas=0", "ABC1234=1", "YRQ0003=2"}));
    // An unknown kind still gives a usable combo box, only empty, so the caller gets no null
    // pointer.
    QCOMPARE(tabela()->novoCombo(9, &pai)->count(), 0);
    QCOMPARE(tabela()->novoCombo(5, &pai)->minimumContentsLength(), 20);
    QListWidget* l = tabela()->novoList(7, &pai);
    QCOMPARE(l->count(), 1);
    QCOMPARE(l->item(0)->text(), QStringLiteral("Todos"));
    QVERIFY(!l->currentItem());
}

void tst_relatorios_veiculo::janelaEDownload()
{
    GravadorInterface& ui = s().prompts();
    QList<QByteArray> recebidas;
    // The factory stands in for the report viewer: it keeps the unpacked pages and returns null,
    // so no viewer window opens.
    s().janela()->dispatcher()->setFabricaRelatorio([&](const QByteArray& paginas, QWidget*, cliConf*) -> QWidget* {
        recebidas << paginas;
        return nullptr;
    });
    // The audit request 449 is sent only for a login marked as an e-mail address. It is switched
    // off again at the end, which the next test depends on.
    s().conf().setLoginEmail(true);
    // Everything is copied out while the dialog is alive and compared afterwards. The checking
    // macros cannot be used inside the handler, since on failure they return without a value and
    // the handler must return an int.
    struct vista
    {
        QStringList nomes, rotulos;
        QList<int> posFormato, posOk, posSeletor;
        int spin1 = -1, spin2 = -1;
        QStringList datas;
        QString hora;
        Qt::TextFormat formatoRotulo = Qt::AutoText;
        bool rotuloVisivel = false;
        QStringList formatos;
        QStringList formatosSemIcone;
    } v;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        for (QWidget* w : d->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^parametro"))))
            v.nomes << w->objectName();
        auto* grade = qobject_cast<QGridLayout*>(d->layout());
        // Gives row, column, row span and column span of a widget in the dialog's grid.
        auto pos = [grade](QWidget* w) {
            int r, c, rs, cs;
            grade->getItemPosition(grade->indexOf(w), &r, &c, &rs, &cs);
            return QList<int>{r, c, rs, cs};
        };
        auto* rotulo = d->findChild<QLabel*>(QStringLiteral("parametro0"));
        v.formatoRotulo = rotulo->textFormat();
        // isHidden reports only the label's own state, whereas isVisible would also depend on
        // whether its window is on screen.
        v.rotuloVisivel = !rotulo->isHidden();
        v.spin1 = d->findChild<QSpinBox*>(QStringLiteral("parametro1"))->value();
        v.spin2 = d->findChild<QSpinBox*>(QStringLiteral("parametro2"))->value();
        for (const char* n : {"parametro3", "parametro4", "parametro5"})
            v.datas << d->findChild<QDateTimeEdit*>(QLatin1String(n))->dateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        v.hora = d->findChild<QTimeEdit*>(QStringLiteral("parametro8"))->time().toString();
        auto* formato = d->findChild<QComboBox*>(QStringLiteral("formato"));
        for (int i = 0; i < formato->count(); ++i) {
            v.formatos << formato->itemText(i);
            if (formato->itemIcon(i).pixmap(16, 16).isNull())
                v.formatosSemIcone << formato->itemText(i);
        }
        v.posFormato = pos(formato);
        v.posOk = pos(d->findChild<QPushButton*>(QStringLiteral("btnOk")));
        v.posSeletor = pos(d->findChild<QWidget*>(QStringLiteral("parametro7")));
        return int(QDialog::Accepted);
    });
    const int antes = s().principal().recebidos().size();
    QVERIFY(escolherRelatorio(RB72, 30));
    ESPERAR_IGUAL(ui.dialogos.size(), 1);
    // Numbers follow the order of the non-empty items in the text, not their rows: the label on
    // row 3 is parametro0. parametro6 is absent because the unknown type 12 uses up its number
    // without creating a widget.
    QCOMPARE(v.nomes, (QStringList{"parametro0", "parametro1", "parametro2", "parametro3", "parametro4", "parametro5",
                                   "parametro7", "parametro8", "parametro9"}));
    QCOMPARE(v.formatoRotulo, Qt::PlainText);
    QVERIFY(v.rotuloVisivel);
    // The items carry "1|20" and "12|20". The first box starts at 10, which lies inside its range;
    // the second cannot, and starts at its lower end, 12.
    QCOMPARE(v.spin1, 10);
    QCOMPARE(v.spin2, 12);
    // The three date items differ only in column: columns 0 and 2 start seven days back, column 1
    // at the present moment.
    QCOMPARE(v.datas, (QStringList{"08/05/2024 10:30:17", "15/05/2024 10:30:17", "08/05/2024 10:30:17"}));
    // The item's own text is 23:59:59, yet the editor starts at the clock's time.
    QCOMPARE(v.hora, QStringLiteral("10:30:17"));
    // One entry for each bit of tipo: 1, 2 and 16.
    QCOMPARE(v.formatos, (QStringList{"html", "pdf", "Posições"}));
    QCOMPARE(v.formatosSemIcone, QStringList());
    // The last item's row is 2, though an earlier one stands on row 3.
    QCOMPARE(v.posFormato, (QList<int>{3, 1, 1, 1}));
    // The button goes one row below the format box, and so two below the last item's row.
    QCOMPARE(v.posOk, (QList<int>{4, 2, 1, 1}));
    QCOMPARE(v.posSeletor.mid(0, 2), (QList<int>{2, 1}));
    QCOMPARE(v.posSeletor.at(3), 3); // to the last column

    quadroTeste q;
    QVERIFY(aguardarTemporaria(124, &q));
    // Layout of request 124: report id, vehicle id, output kind, then the parameter values from
    // index 3 on.
    QCOMPARE(q.numero(0), quint64(30));
    QCOMPARE(q.numero(1), quint64(RB72));
    QCOMPARE(q.numero(2), quint64(1)); // html
    // The label and the unknown item send nothing. The selector sends two values, "TG" and an
    // empty selection, because everything is still ticked; the final empty string belongs to the
    // last item, of type 8.
    QCOMPARE(textos(q, 3).mid(0, 9), (QStringList{"10", "12", "08/05/2024 10:30:17", "15/05/2024 10:30:17",
                                                  "08/05/2024 10:30:17", "TG", "", "10:30:17", ""}));
    // The audit, on the principal connection, right after the request.
    quadroTeste a;
    QVERIFY(s().aguardarPedido(449, &a));
    QCOMPARE(a.numero(0), quint64(30));
    QCOMPARE(a.texto(1), QStringLiteral("EXIBIR"));
    Q_UNUSED(antes);

    // An HTML reply, compressed, reaches the viewer's factory.
    const QByteArray paginas = QByteArray("<p>um</p>") + '\0';
    const QByteArray z = protocoloTeste::comprimir(paginas);
    // The answer repeats the request's code and ticket so that it can be matched. Its block holds
    // the unpacked size and then the compressed size, and the compressed bytes follow outside the
    // block.
    s().central().temporaria().enviarQuadro(
        'A', 124, q.ticket, P::bloco({P::u32(0, quint32(paginas.size())), P::u32(1, quint32(z.size()))}) + z);
    ESPERAR_IGUAL(recebidas.size(), 1);
    QCOMPARE(recebidas.first(), paginas);
    s().conf().setLoginEmail(false);
    ui.dialogos.clear();
}

void tst_relatorios_veiculo::cancelarEDuasSeguidas()
{
    GravadorInterface& ui = s().prompts();
    servidorTeste& temp = s().central().temporaria();
    // The counts further down cover everything since this point, the cancelled window included.
    temp.limparRecebidos();
    // Cancel: no handshake, no request, no audit.
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    QVERIFY(escolherRelatorio(RB72, 43));
    ESPERAR_IGUAL(ui.dialogos.size(), 1);
    ui.dialogos.clear();

    // Two quick requests: only the second is sent.
    tabela()->reportGetRelatorio(15, RB72, QStringLiteral("s"), {QStringLiteral("primeiro")}, 1);
    tabela()->reportGetRelatorio(43, YRQ, QStringLiteral("s"), {QStringLiteral("segundo")}, 4);
    quadroTeste q;
    QVERIFY(aguardarTemporaria(124, &q));
    QCOMPARE(q.numero(0), quint64(43));
    QCOMPARE(q.numero(1), quint64(YRQ));
    QCOMPARE(q.texto(3), QStringLiteral("segundo"));
    // C frames with code 124 are report requests and R frames are handshakes. Exactly one request
    // may go out, while the number of handshakes is left open.
    int pedidos = 0, apertos = 0;
    for (const quadroTeste& f : temp.recebidos()) {
        pedidos += f.tipo == 'C' && f.codigo == 124;
        apertos += f.tipo == 'R';
    }
    QCOMPARE(pedidos, 1);
    QVERIFY(apertos >= 1);
    // No audit for a login that is not an e-mail address.
    QVERIFY(!s().aguardarPedido(449, nullptr, 300));
}

void tst_relatorios_veiculo::limiteDeDias()
{
    GravadorInterface& ui = s().prompts();
    // Builds a dialog handler that sets a period from 1 January 23:00 to 01:00 some days later.
    // With 32 days only 31 days and 2 hours pass, and it is still refused, so the limit counts
    // calendar dates and not elapsed time.
    auto periodo = [](int dias) {
        return [dias](QDialog* d) {
            auto* de = d->findChild<QDateTimeEdit*>(QStringLiteral("parametro0"));
            auto* ate = d->findChild<QDateTimeEdit*>(QStringLiteral("parametro1"));
            de->setDateTime(QDateTime(QDate(2024, 1, 1), QTime(23, 0), Qt::UTC));
            ate->setDateTime(QDateTime(QDate(2024, 1, 1).addDays(dias), QTime(1, 0), Qt::UTC));
            return int(QDialog::Accepted);
        };
    };
    // 31 days go; so does a second date before the first.
    for (int dias : {31, -3}) {
        ui.respostasDialogo.enqueue(periodo(dias));
        QVERIFY(escolherRelatorio(RB72, 11));
        quadroTeste q;
        QVERIFY(aguardarTemporaria(124, &q));
        QCOMPARE(q.numero(0), quint64(11));
    }
    // 32: the box, then a fresh window with its defaults; nothing sent.
    ui.mensagens.clear();
    ui.dialogos.clear();
    QDateTime reaberta;
    ui.respostasDialogo.enqueue(periodo(32));
    // This second handler answers the window that opens again after the refusal. It must be queued
    // beforehand and has to cancel, or the cycle would go on.
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        reaberta = d->findChild<QDateTimeEdit*>(QStringLiteral("parametro0"))->dateTime();
        return int(QDialog::Rejected);
    });
    QVERIFY(escolherRelatorio(RB72, 11));
    ESPERAR_IGUAL(ui.dialogos.size(), 2);
    QCOMPARE(ui.mensagens.size(), 1);
    QCOMPARE(ui.mensagens.first().titulo, QStringLiteral("Período limitado"));
    QCOMPARE(ui.mensagens.first().texto,
             QStringLiteral("Não foi possível gerar o relatório. \nLimite de dias para geração do relatório é 31 dias."));
    // Back to the default of seven days ago, not the 1 January that was typed. The editors hold
    // the wall-clock time marked as UTC, hence 10:30:17 and not 13:30:17.
    QCOMPARE(reaberta, QDateTime(QDate(2024, 5, 8), QTime(10, 30, 17), Qt::UTC));
    QVERIFY(!aguardarTemporaria(124, nullptr, testsupport::ESPERA_NADA));
    ui.dialogos.clear();
}

void tst_relatorios_veiculo::comandosDiretos()
{
    GravadorInterface& ui = s().prompts();
    // 218 and 222 for the menu's vehicle; 2 has no request of its own: nothing is sent.
    m_acionador->quadros();
    QVERIFY(escolherRelatorio(RB72, 41));
    QVERIFY(s().aguardarPedido(218));
    QVERIFY(escolherRelatorio(RB72, 42));
    QVERIFY(s().aguardarPedido(222));
    // The entries run in order: once the next 218 is in, 2 would have been sent before it.
    ui.mensagens.clear();
    QVERIFY(escolherRelatorio(RB72, 44));
    // 2 has no request of the program's own: the entry says so instead of doing nothing.
    ESPERAR_IGUAL(ui.titulos(), QStringList{QStringLiteral("Bloqueio")});
    QCOMPARE(ui.mensagens.first().texto,
             QStringLiteral("O relatório \"Bloqueio\" não pode ser aberto por este programa."));
    QVERIFY(escolherRelatorio(RB72, 41));
    QVERIFY(s().aguardarPedido(218));
    const QList<quadroTeste> f = m_acionador->quadros();
    QList<quint16> codigos;
    for (const quadroTeste& q : f) {
        codigos << q.codigo;
        QCOMPARE(q.numero(0), quint64(RB72));
    }
    // Nothing stands between 222 and the second 218, which shows that the entry with command 2
    // sent no frame.
    QCOMPARE(codigos, (QList<quint16>{218, 222, 218}));

    // 15: the positions dialog, never the parameter window.
    QString titulo;
    // Starts as true so that the check below also fails if the handler never runs.
    bool janela = true;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        titulo = d->windowTitle();
        janela = d->findChild<QWidget*>(QStringLiteral("formato"));
        return int(QDialog::Accepted);
    });
    QVERIFY(escolherRelatorio(RB72, 40));
    quadroTeste q;
    QVERIFY(s().aguardarPedido(15, &q));
    QCOMPARE(titulo, QStringLiteral("Relatório de posições"));
    QCOMPARE(q.numero(0), quint64(RB72));
    QVERIFY(!janela);
    ui.dialogos.clear();
}

void tst_relatorios_veiculo::menuPrincipal()
{
    QAction* acao = nullptr;
    QMenu* menu = nullptr;
    // The menu is found by its title, including the mnemonic's ampersand.
    for (QAction* a : s().janela()->menuBar()->actions())
        if (a->menu() && a->menu()->title() == QStringLiteral("&Relatórios"))
            menu = a->menu();
    QVERIFY(menu);
    QStringList nomes;
    for (QAction* a : menu->actions()) {
        nomes << a->text();
        QVERIFY(a->isEnabled());
    }
    // The server's "&" is shown, not taken for a mnemonic.
    QVERIFY2(nomes.contains(QStringLiteral("Fretes && cargas")), qPrintable(nomes.join(QLatin1Char('|'))));
    // The action's data is the report id as text, just as in the vehicle's menu.
    for (QAction* a : menu->actions())
        if (a->data().toString() == QLatin1String("15"))
            acao = a;
    QVERIFY(acao);
    // Vehicle 0: the command filter sees an empty record.
    QStringList comandos;
    // Definition 15 has no parameter text, yet its window offers a box of commands, filled by the
    // command filter.
    s().prompts().respostasDialogo.enqueue([&](QDialog* d) {
        auto* c = d->findChild<QComboBox*>(QStringLiteral("comando"));
        for (int i = 0; i < c->count(); ++i)
            comandos << c->itemData(i).toString();
        // 74 is offered for the empty record but not for model 1, so choosing it would fail if the
        // list had been built for a vehicle in the table.
        c->setCurrentIndex(c->findData(74));
        return int(QDialog::Accepted);
    });
    acao->trigger();
    quadroTeste q;
    QVERIFY(aguardarTemporaria(124, &q));
    QCOMPARE(q.numero(0), quint64(15));
    QCOMPARE(q.numero(1), quint64(0));
    QCOMPARE(q.numero(2), quint64(0)); // no output kind offered
    QCOMPARE(q.texto(3), QStringLiteral("74"));
    QVERIFY(comandos.contains(QStringLiteral("74")) && comandos.contains(QStringLiteral("76")));
    s().prompts().dialogos.clear();
}

void tst_relatorios_veiculo::dialogosPeriodo_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QByteArray>("fuso");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("fim");
    // Each case runs under two system time zones with the same expected values: only the zone set
    // in the configuration may influence the result.
    for (const QByteArray& tz : {QByteArray("America/Sao_Paulo"), QByteArray("Europe/London")}) {
        // The positions report starts three months back at the same time of day.
        QTest::addRow("posições SP %s", tz.constData())
            << tz << QByteArray("America/Sao_Paulo") << "cmdRelatorioPosicoes" << 15 << "2024-02-15 10:30"
            << "2024-05-15 10:30";
        // Manaus is an hour behind the server (two in January 2000, summer time in S\u00e3o Paulo): the editors start at 09:30, the server gets 10:30.
        QTest::addRow("posições Manaus %s", tz.constData())
            << tz << QByteArray("America/Manaus") << "cmdRelatorioPosicoes" << 15 << "2024-02-15 10:30"
            << "2024-05-15 10:30";
        // The editor starts at midnight of 1 January 2000 in Manaus, which is 04:00 UTC and 02:00
        // in São Paulo. The end, 09:30 in Manaus, becomes 10:30.
        QTest::addRow("mensagens Manaus %s", tz.constData())
            << tz << QByteArray("America/Manaus") << "cmdRelatorioMensagens" << 78 << "2000-01-01 02:00"
            << "2024-05-15 10:30";
        QTest::addRow("operação SP %s", tz.constData())
            << tz << QByteArray("America/Sao_Paulo") << "cmdRelatorioOperacao" << 80 << "2000-01-01 00:00"
            << "2024-05-15 10:30";
    }
}

void tst_relatorios_veiculo::dialogosPeriodo()
{
    QFETCH(QByteArray, tz);
    QFETCH(QByteArray, fuso);
    QFETCH(QString, slot);
    QFETCH(int, codigo);
    QFETCH(QString, inicio);
    QFETCH(QString, fim);
    const QByteArray tzAntes = qgetenv("TZ");
    qputenv("TZ", tz);
    // Changing the variable is not enough: tzset makes the C library read it again.
    tzset();
    const QTimeZone fusoAntes = s().conf().getTimeZone();
    s().conf().setTimeZone(QTimeZone(fuso));
    s().conf().limparRelatorioPosicoes();
    // One row is put in so that there is something to lose: the count afterwards tells whether the
    // report emptied the cache.
    s().conf().insRelatorioPosicoes(dadosRelatorioPosicoes());
    const int linhas = s().conf().getRelatorioPosicoes().size();

    GravadorInterface& ui = s().prompts();
    m_acionador->quadros();
    // Cancel sends nothing and keeps the cached position rows.
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    QVERIFY(QMetaObject::invokeMethod(tabela(), slot.toLatin1().constData()));
    QVERIFY(m_acionador->quadros().isEmpty());
    QCOMPARE(s().conf().getRelatorioPosicoes().size(), linhas);

    int minimo = -1, maximo = -1, valor = -1;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        // The limits and the starting value are read before 25 is set, and 25 is then looked for
        // in the request.
        auto* q = d->findChild<QSpinBox*>(QStringLiteral("quantidade"));
        minimo = q->minimum();
        maximo = q->maximum();
        valor = q->value();
        q->setValue(25);
        return int(QDialog::Accepted);
    });
    // The action's name comes from the slot's: "cmdRelatorioPosicoes" loses its first three
    // letters and becomes "actRelatorioPosicoes". If that action cannot be chosen, the slot is
    // called directly.
    QVERIFY(m_acionador->escolher(RB72, QStringLiteral("act") + slot.mid(3), QString(), true) ||
            QMetaObject::invokeMethod(tabela(), slot.toLatin1().constData()));
    quadroTeste q;
    QVERIFY(s().aguardarPedido(quint16(codigo), &q));
    QCOMPARE(q.numero(0), quint64(RB72));
    // The two layouts differ: request 15 carries start, end and quantity at 1, 2 and 3, the others
    // carry the quantity at 1 and the dates at 2 and 3.
    const bool ussh = codigo == 15;
    QCOMPARE(q.texto(ussh ? 1 : 2), inicio);
    QCOMPARE(q.texto(ussh ? 2 : 3), fim);
    QCOMPARE(q.numero(ussh ? 3 : 1), quint64(25));
    QCOMPARE(minimo, 1);
    QCOMPARE(maximo, 999);
    QCOMPARE(valor, 10);
    // Only the positions report empties the cached rows, once accepted.
    QCOMPARE(s().conf().getRelatorioPosicoes().size(), codigo == 15 ? linhas - 1 : linhas);

    ui.dialogos.clear();
    s().conf().setTimeZone(fusoAntes);
    qputenv("TZ", tzAntes);
    tzset();
}

void tst_relatorios_veiculo::imagensEAcoesZpt()
{
    // The spy records arguments as variants, so the type name used in the signal must be
    // registered first.
    qRegisterMetaType<uint32_t>("uint32_t");
    m_acionador->quadros();
    QSignalSpy imagens(tabela(), &tabelaMonitor::getRelatorioImagens);
    // The current row is another vehicle: the menu's one is used.
    QVERIFY(m_acionador->escolher(RB72, QStringLiteral("actRelatorioImagens"), QString(), true));
    QCOMPARE(imagens.size(), 1);
    QCOMPARE(imagens.first().at(0).toUInt(), quint32(RB72));
    QVERIFY(m_acionador->escolher(RB72, QStringLiteral("actRelatorioAcaoEmbarcadaZpt"), QString(), true));
    const QList<quadroTeste> f = m_acionador->quadros();
    // The images action only emits its signal, so the single frame belongs to the second action.
    QCOMPARE(f.size(), 1);
    QCOMPARE(f.first().codigo, quint16(176));
    QCOMPARE(f.first().numero(0), quint64(RB72));
}

void tst_relatorios_veiculo::seletor()
{
    QWidget pai;
    FrmRelGruposVeiculos sel(&pai, &s().conf(), 5);
    auto* combo = sel.findChild<QComboBox*>(QStringLiteral("comboBox"));
    auto* todos = sel.findChild<QCheckBox*>(QStringLiteral("cbTodos"));
    auto* lista = sel.findChild<QListWidget*>(QStringLiteral("listWidget"));
    auto* rotulo = sel.findChild<QLabel*>(QStringLiteral("labelMaxItensSell"));
    // Starts on the groups, "Todos" ticked, the list disabled and empty.
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(todos->isChecked() && !lista->isEnabled() && rotulo->isHidden());
    QCOMPARE(lista->count(), 0);
    QCOMPARE(sel.getTipoSelecao(), QStringLiteral("TG"));
    QCOMPARE(sel.getSelecionados(), QString());
    QCOMPARE(rotulo->text(), QStringLiteral("Seleção máxima de 5 itens"));

    QList<QStringList> grupos;
    // The ids are out of order on purpose: the selection further down must come back in the order
    // of the reply, 12,7,30.
    for (int id : {12, 7, 30, 4, 5, 6, 8})
        grupos << QStringList{QString::number(id), QStringLiteral("Grupo %1").arg(id)};
    // The reply is delivered by calling the slot by name, without going through the central.
    QVERIFY(QMetaObject::invokeMethod(&sel, "carregarGrupoVeiculosOk", Q_ARG(uint16_t, 3),
                                      Q_ARG(QList<QStringList>, grupos)));
    QCOMPARE(lista->count(), 7);
    todos->setChecked(false);
    QVERIFY(lista->isEnabled() && !rotulo->isHidden());
    // The first letter follows the combo box and the second the tick: TG stands while all groups
    // are taken, GS once single ones can be chosen. The vehicles do the same with TV and VS.
    QCOMPARE(sel.getTipoSelecao(), QStringLiteral("GS"));
    for (int i : {0, 1, 2})
        lista->item(i)->setSelected(true);
    QCOMPARE(sel.getSelecionados(), QStringLiteral("12,7,30"));
    // A sixth item is taken off again.
    for (int i : {3, 4, 5})
        lista->item(i)->setSelected(true);
    QCOMPARE(lista->selectedItems().size(), 5);
    QVERIFY(!lista->item(5)->isSelected());
    todos->setChecked(true);
    QCOMPARE(lista->selectedItems().size(), 0);

    // A group reply while logins are shown changes nothing on screen.
    combo->setCurrentIndex(0);
    QCOMPARE(sel.getTipoSelecao(), QStringLiteral("TL"));
    QStringList logins;
    for (int i = 0; i < lista->count(); ++i)
        logins << lista->item(i)->text();
    QVERIFY(!logins.contains(QStringLiteral("loglogin: lognome"))); // the header row: id not above 0
    const QList<QStringList> novo{QStringList{"99", "Novo"}};
    // The reply is stored although another kind is on display, and it replaces the earlier seven
    // groups once the combo box returns to them.
    QVERIFY(QMetaObject::invokeMethod(&sel, "carregarGrupoVeiculosOk", Q_ARG(uint16_t, 4), Q_ARG(QList<QStringList>, novo)));
    QCOMPARE(lista->count(), logins.size());
    combo->setCurrentIndex(1);
    QCOMPARE(lista->count(), 1);
    QCOMPARE(lista->item(0)->text(), QStringLiteral("Novo"));
    // Vehicles: plates with their ids.
    combo->setCurrentIndex(2);
    QCOMPARE(sel.getTipoSelecao(), QStringLiteral("TV"));
    todos->setChecked(false);
    // Index 1 is the second vehicle, so its id 2 is expected.
    lista->item(1)->setSelected(true);
    QCOMPARE(sel.getTipoSelecao(), QStringLiteral("VS"));
    QCOMPARE(sel.getSelecionados(), QString::number(YRQ));
}

void tst_relatorios_veiculo::saidaComJanelaAberta_data()
{
    QTest::addColumn<quint32>("reloid"); // 40 runs the positions dialog
    QTest::newRow("janela de parâmetros") << quint32(43);
    QTest::newRow("relatório de posições") << quint32(40);
}

// The login ends while the window is open: the logout closes it, and its Ok then asks nothing of
// anyone, neither for the ended login nor for the next one.
void tst_relatorios_veiculo::saidaComJanelaAberta()
{
    QFETCH(quint32, reloid);
    GravadorInterface& ui = s().prompts();
    QSignalSpy conexoes(tabela(), &tabelaMonitor::report);
    QSignalSpy posicoes(tabela(), &tabelaMonitor::relatorioPosicoes);
    ui.mensagens.clear();
    ui.dialogos.clear();
    bool fechada = false;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        // Created inside the handler, so it catches the dialog being closed by the logout and not
        // its normal end.
        QSignalSpy fim(d, &QDialog::finished);
        ui.respostasBotao.enqueue(0); // "Deseja sair?"
        // While logged in, the same call logs out after a question. The answer has to be queued
        // first, as the question is asked during the call.
        s().janela()->logar();
        fechada = s().janela()->getEstadoLogin() == frmMain::DESLOGADO && !fim.isEmpty();
        // Ok is clicked after the logout has already closed the dialog. Neither signal may be
        // emitted, even though the handler also returns Accepted.
        d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return int(QDialog::Accepted);
    });
    QVERIFY(escolherRelatorio(RB72, reloid));
    ESPERAR_IGUAL(ui.dialogos.size(), 1);
    QCOMPARE(s().janela()->getEstadoLogin(), int(frmMain::DESLOGADO));
    QVERIFY(fechada);
    QCOMPARE(conexoes.size(), 0);
    QCOMPARE(posicoes.size(), 0);
    QCOMPARE(ui.mensagens.size(), 1); // the logout's question only

    // Logging in again restores the session for the next test and gives a leftover request from
    // the old login the chance to show itself.
    QVERIFY(s().relogar());
    ESPERAR_IGUAL(tabela()->model()->rowCount(), 2);
    QCOMPARE(conexoes.size(), 0);
    ui.dialogos.clear();
}

// The handshake's ticket is the one that wraps the registry: the report still goes.
void tst_relatorios_veiculo::ticketsQueDaoAVolta()
{
    s().central().temporaria().limparRecebidos();
    // Serves as the receiver of the filler commands, which keeps them apart from the table's own.
    QObject outro;
    // Fills the registry up to 65535 entries, the highest 16-bit number, so that the next command
    // is the one that wraps.
    while (s().conf().quantidadeComandos() < 65535)
        s().conf().novoComando(1, QVariant(), &outro);
    tabela()->reportGetRelatorio(43, YRQ, QStringLiteral("s"), {QStringLiteral("volta")}, 4);
    // Checked right after the call: the wrap has emptied the registry, and the request must still
    // go out although its handshake's ticket caused it.
    QVERIFY(s().conf().quantidadeComandos() < 100);
    quadroTeste q;
    QVERIFY(aguardarTemporaria(124, &q));
    QCOMPARE(q.numero(0), quint64(43));
    QCOMPARE(q.texto(3), QStringLiteral("volta"));
}

// Supplies main with the application object that the widgets need.
QTEST_MAIN(tst_relatorios_veiculo)
#include "tst_relatorios_veiculo.moc"
