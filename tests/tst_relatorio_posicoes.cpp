// The printable positions report: its cells as one table over the pure report builder, then the
// whole path through the real main window logged in to the scripted central (the table's
// positions command, the accepted 15, the window built from the cache), printing to PDF, the
// map button, the size setting and the logout.
#include "cargateste.h"
#include "cliconf.h"
#include "frmmain.h"
#include "frmrelatorioposicoes.h"
#include "protocoloteste.h"
#include "sessaoteste.h"
#include "smapa.h"
#include "tabelamonitor.h"
#include "testsupport.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QTimeZone>
#include <QtTest>

#include <memory>

using P = protocoloTeste;
using mapaCelulas = QMap<int, QString>;

namespace {

// The 19 texts of a cached row; 'mudar' sets some of them by index.
QStringList linha(const QMap<int, QString>& mudar = {})
{
    // The order is that of kTitulos, and the tests address cells by these positions: 4 is the
    // battery, 12 the satellite value, 13 the memory flag, 14 the GPS flag and 15 the reference
    // point.
    QStringList v{"15-05-2024 10:30:00", "62", "1", "0", "12.5", "-23.5", "-46.25", "SP", "Campinas", "Rua A",
                  "Centro", "100", "0", "1", "1", "Posto Sul", "21.5", "22.5", "23.5"};
    // Keys must lie between 0 and 18, since the list is indexed directly and does not grow.
    for (auto it = mudar.cbegin(); it != mudar.cend(); ++it)
        v[it.key()] = it.value();
    return v;
}

// Goes in as the first row of the report data, with as many entries as a data row has values, 19.
const QStringList kTitulos{"Data", "Velocidade", "Ignição", "Bloqueio", "Bateria", "Latitude", "Longitude",
                           "Estado", "Município", "Rua", "Bairro", "Número", "Satélite", "Memória", "GPS",
                           "Ponto Ref. Emb.", "Temp. 1", "Temp. 2", "Temp. 3"};

// The data rows of a report, each as its list of cells ("<td…>…</td>").
QList<QStringList> celulas(const QString& html)
{
    QList<QStringList> linhas;
    // Data rows are recognised by this background colour. The title, plate and column title rows
    // open with a plain "<tr>" and are passed over; a change of colour in the report has to be
    // made here as well.
    const QString abre = QStringLiteral("<tr bgcolor='#F1F4F7'>");
    int i = html.indexOf(abre);
    while (i >= 0) {
        const int fim = html.indexOf(QLatin1String("</tr>"), i);
        const QString corpo = html.mid(i + abre.size(), fim - i - abre.size());
        QStringList c;
        int p = 0;
        // Searches for "<td" without the closing bracket, so cells with attributes such as align
        // are found too.
        while ((p = corpo.indexOf(QLatin1String("<td"), p)) >= 0) {
            // The 5 is the length of "</td>", so the cell is kept with its closing tag and
            // compared as a whole.
            const int f = corpo.indexOf(QLatin1String("</td>"), p) + 5;
            c << corpo.mid(p, f - p);
            p = f;
        }
        linhas << c;
        i = html.indexOf(abre, fim);
    }
    return linhas;
}

// One record of the reply to 15, the fields in the order the server sends them.
QByteArray registro(const QString& data, quint8 satelite, const QString& rua, const QString& bateria = "12.1")
{
    // The numbers are field positions, and they differ from those of the cached row: the battery
    // is field 20 here but index 4 in linha(). The date is also written differently, as 2024-05-15
    // here and 15-05-2024 there.
    return P::bloco({P::latin1(0, data), P::u8(1, 80), P::u8(2, 1), P::u8(3, 0), P::u8(4, 1), P::real(5, -23.5),
                     P::real(6, -46.25), P::latin1(7, "SP"), P::latin1(8, "Campinas"), P::latin1(9, rua),
                     P::latin1(10, "Centro"), P::u16(11, 100), P::u8(12, satelite), P::u8(13, 1), P::u8(14, 1),
                     P::u16(15, 0), P::latin1(16, "Posto Sul"), P::u32(17, 0), P::u32(18, 0), P::u32(19, 0),
                     P::latin1(20, bateria), P::latin1(21, "1"), P::latin1(22, ""), P::latin1(23, "21.5"),
                     P::latin1(24, "22.5"), P::latin1(25, "23.5")});
}

} // namespace

// The slots run in this order and build on each other. The two cell tests need just the static
// report builder; relatorioAceito then fills the window that imprimir, mapa and tamanhoESaida go
// on using. The last one logs out, so a new slot that needs the session belongs before it.
class tst_relatorio_posicoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void celulasDaLinha_data();
    void celulasDaLinha();
    void cabecalhoELinhasCurtas();
    void relatorioAceito();
    void imprimir();
    void mapa();
    void tamanhoESaida();

private:
    sessaoTeste& s() { return *m_sessao; }
    frmRelatorioPosicoes* janela() { return s().janela<frmRelatorioPosicoes>(); }
    // Finds the view by its object name, so renaming the widget breaks the tests at run time, not
    // at compile time.
    QTextEdit* visao() { return janela()->findChild<QTextEdit*>(QStringLiteral("edtPosicoes")); }
    // The data rows the view shows: its table's rows after the title, plate and column titles.
    int linhasMostradas()
    {
        // The report's table is a direct child of the document's root frame. Three of its rows are
        // headings, so a table of 6 rows counts as 3 records.
        for (QTextFrame* f : visao()->document()->rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f))
                return t->rows() - 3;
        // Tells "no table in the view" apart from a report without records, which gives 0.
        return -1;
    }
    // Runs the table's positions command for the vehicle and accepts it with these records.
    bool pedirEAceitar(quint32 veioid, const QList<QByteArray>& registros);

    std::unique_ptr<sessaoTeste> m_sessao;
};

void tst_relatorio_posicoes::initTestCase()
{
    m_sessao = std::make_unique<sessaoTeste>();
    QVERIFY(s().logar());
    // Looked up by name purely for the failure message: it shows which class is registered under
    // that name, or "nada" when there is none.
    QObject* o = s().janela()->janela("frmRelatorioPosicoes");
    QVERIFY2(janela(), o ? o->metaObject()->className() : "nada");
}

void tst_relatorio_posicoes::cleanupTestCase()
{
    m_sessao.reset();
}

void tst_relatorio_posicoes::celulasDaLinha_data()
{
    QTest::addColumn<QStringList>("valores");
    // index → the whole cell expected
    QTest::addColumn<mapaCelulas>("esperadas");
    // The "D " comes from the date function that celulasDaLinha passes in, so this cell shows that
    // the date goes through that function.
    const QString d = QStringLiteral("<td>D 15-05-2024 10:30:00</td>");
    // The usual row: flags 1 and 0 become Sim and Não, and coordinates get six decimals, so -23.5
    // reads -23.500000. The GPS cell starts with a space, which the comparison includes.
    QTest::newRow("comum") << linha()
                           << QMap<int, QString>{{0, d},
                                                 {1, "<td align='center'>62</td>"},
                                                 {2, "<td align='center'>Sim</td>"},
                                                 {3, "<td align='center'>Não</td>"},
                                                 {4, "<td align='center'>12.5</td>"},
                                                 {5, "<td align='center'>-23.500000</td>"},
                                                 {6, "<td align='center'>-46.250000</td>"},
                                                 {9, "<td>Rua A</td>"},
                                                 {12, "<td>Não</td>"},
                                                 {13, "<td>Sim</td>"},
                                                 {14, "<td> Sim</td>"},
                                                 {15, "<td>Posto Sul</td>"},
                                                 {18, "<td>23.5</td>"}};
    // Satellite value 2 marks a free text. Speed, ignition, block, battery, memory, GPS and
    // temperatures turn into dashes, while position, address and reference point keep their
    // values.
    QTest::newRow("texto livre s = 2")
        << linha({{12, "2"}})
        << QMap<int, QString>{{0, d},
                              {1, "<td align='center'>- -</td>"},
                              {2, "<td align='center'>- -</td>"},
                              {3, "<td align='center'>- -</td>"},
                              {4, "<td align='center'>- -</td>"},
                              {5, "<td align='center'>-23.500000</td>"},
                              {8, "<td>Campinas</td>"},
                              {11, "<td>100</td>"},
                              {12, "<td>Sim - TEXTOLIVRE</td>"},
                              {13, "<td>- -</td>"},
                              {14, "<td> - - </td>"},
                              {15, "<td>Posto Sul</td>"},
                              {16, "<td>- -</td>"},
                              {17, "<td>- -</td>"},
                              {18, "<td>- -</td>"}};
    // A battery of "n/d" gives a blank cell, not dashes.
    QTest::newRow("bateria n/d") << linha({{4, "n/d"}}) << QMap<int, QString>{{4, "<td align='center'> </td>"}};
    // Where both rules apply, "n/d" wins over the dashes that satellite value 2 would put there.
    QTest::newRow("bateria n/d com s = 2")
        << linha({{4, "n/d"}, {12, "2"}}) << QMap<int, QString>{{4, "<td align='center'> </td>"}};
    // For the GPS flag "n/d" gives dashes, unlike the battery's blank.
    QTest::newRow("GPS n/d") << linha({{14, "n/d"}}) << QMap<int, QString>{{14, "<td> - - </td>"}};
    QTest::newRow("GPS 0") << linha({{14, "0"}}) << QMap<int, QString>{{14, "<td> Não</td>"}};
    QTest::newRow("GPS 1, satélite 1") << linha({{14, "1"}, {12, "1"}})
                                       << QMap<int, QString>{{14, "<td> Sim</td>"}, {12, "<td>Sim</td>"}};
    // Flags are read as numbers: text that is no number counts as 0 and gives Não, and any other
    // value than 0, such as 7, gives Sim. The satellite text "abc" becomes 0 in the same way, so
    // the speed still shows.
    QTest::newRow("flags que não são números")
        << linha({{2, "x"}, {3, "7"}, {13, ""}, {12, "abc"}})
        << QMap<int, QString>{{2, "<td align='center'>Não</td>"},
                              {3, "<td align='center'>Sim</td>"},
                              {13, "<td>Não</td>"},
                              {12, "<td>Não</td>"},
                              {1, "<td align='center'>62</td>"}};
    // 1e-7 is accepted as a number and rounds to 0.000000 at six decimals; the exponent form must
    // not reach the page.
    QTest::newRow("coordenadas") << linha({{5, "-23.5"}, {6, "1e-7"}})
                                 << QMap<int, QString>{{5, "<td align='center'>-23.500000</td>"},
                                                       {6, "<td align='center'>0.000000</td>"}};
    // Server text is escaped: angle brackets, ampersands and double quotes become entities, while
    // the apostrophe stays as it is.
    QTest::newRow("HTML do servidor")
        << linha({{9, "<b>x</b><img src=\"file:///dev/zero\">"}, {8, "A & B"}, {15, "'p'"}})
        << QMap<int, QString>{{9, "<td>&lt;b&gt;x&lt;/b&gt;&lt;img src=&quot;file:///dev/zero&quot;&gt;</td>"},
                              {8, "<td>A &amp; B</td>"},
                              {15, "<td>'p'</td>"}};
}

void tst_relatorio_posicoes::celulasDaLinha()
{
    QFETCH(QStringList, valores);
    QFETCH(mapaCelulas, esperadas);
    // The builder takes the titles as its first row, then the data rows, the plate and the
    // function that formats the date.
    const QString html = frmRelatorioPosicoes::montarRelatorio(
        {kTitulos, valores}, QStringLiteral("ABC"), [](const QString& d) { return QStringLiteral("D ") + d; });
    const QList<QStringList> c = celulas(html);
    QCOMPARE(c.size(), 1);
    // Checked before the loop, which reads cells by index.
    QCOMPARE(c.first().size(), 19);
    // Compares just the cells the row lists, so each case names no more than what it is about.
    for (auto it = esperadas.cbegin(); it != esperadas.cend(); ++it)
        QCOMPARE(c.first().at(it.key()), it.value());
}

void tst_relatorio_posicoes::cabecalhoELinhasCurtas()
{
    // Hands the date back unchanged, because this test is about the frame of the report.
    auto data = [](const QString& d) { return d; };
    const QString soCabecalho = frmRelatorioPosicoes::montarRelatorio({kTitulos}, QStringLiteral("<X&Y>"), data);
    // Pins the opening markup character by character, including the escaped plate and the column
    // widths. Any change to the heading has to be repeated here.
    QVERIFY2(soCabecalho.startsWith(QStringLiteral("<html><font size=\"1\"><table border='0'>"
                                                 "<tr><td colspan='16'><font size='10'>Relatório de Posições</font>"
                                                 "</td></tr><tr><td colspan='16'><font size='5'>Placa: &lt;X&amp;Y&gt;"
                                                 "</font></td></tr><tr><td width='9%'>Data</td><td width='4%'>"
                                                 "Velocidade</td>")),
             qPrintable(soCabecalho.left(400)));
    QVERIFY(soCabecalho.contains(QStringLiteral("<td width='8%' align='center'>Ponto Ref. Emb.</td>"
                                               "<td width='4%' align='center'>Temp. 1</td>")));
    QVERIFY(soCabecalho.endsWith(QStringLiteral("Temp. 3</td></tr></table></font></html>")));
    // Titles alone make a complete document with no data row.
    QVERIFY(celulas(soCabecalho).isEmpty());
    // A row of 18 values is left out; the rows around it stay, in order.
    QStringList curta = linha();
    // Leaves 18 values, one fewer than the 19 columns.
    curta.removeLast();
    // The speeds 1 and 3 mark the two full rows, so the checks below show which rows survived and
    // in which order.
    const QString html = frmRelatorioPosicoes::montarRelatorio(
        {kTitulos, linha({{1, "1"}}), curta, linha({{1, "3"}})}, QStringLiteral("P"), data);
    const QList<QStringList> c = celulas(html);
    QCOMPARE(c.size(), 2);
    QCOMPARE(c.at(0).at(1), QStringLiteral("<td align='center'>1</td>"));
    QCOMPARE(c.at(1).at(1), QStringLiteral("<td align='center'>3</td>"));
}

bool tst_relatorio_posicoes::pedirEAceitar(quint32 veioid, const QList<QByteArray>& registros)
{
    // Queued first, because the command opens its dialog while it runs. The dialog is accepted
    // with the values it comes up with.
    s().prompts().respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Accepted); });
    // The vehicle's row made current, then the table's command, as its menu entry runs it.
    tabelaMonitor* t = s().janela()->tabela();
    t->descarregar();
    // The vehicle id is kept under UserRole in the plate column, so the row is found by id and not
    // by its place in the table.
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        const QModelIndex i = t->model()->index(r, tabelaMonitor::COL_PLACA);
        if (i.data(Qt::UserRole).toUInt() == veioid)
            t->setCurrentIndex(i);
    }
    // The command works on the selected vehicle, so a selection that did not take must stop here.
    if (t->getVeioidSelecionado() != veioid) {
        qWarning("linhas %d", t->model()->rowCount());
        return false;
    }
    // Run by name through the meta-object. In the same thread the call is direct, so the dialog
    // has already been answered when it returns. It gives false if there is no such method.
    if (!QMetaObject::invokeMethod(t, "cmdRelatorioPosicoes"))
        return false;
    quadroTeste q;
    if (!s().aguardarPedido(15, &q)) {
        qWarning("sem 15");
        return false;
    }
    // Field 0 of the request is the vehicle id; a mismatch would mean that the command read
    // another row.
    if (q.numero(0) != veioid) {
        qWarning("veioid %u", unsigned(q.numero(0)));
        return false;
    }
    // Hands the records over and returns; the window fills later, so callers poll for it.
    s().responder(q, cargaTeste::blocoArrays(registros));
    return true;
}

void tst_relatorio_posicoes::relatorioAceito()
{
    const cargaTeste::veiculo v = s().frota().veiculos.at(1);
    // Kept to be put back at the end, because the session's configuration is shared with the slots
    // that follow.
    const QTimeZone fusoAntes = s().conf().getTimeZone();
    // Set before the request, so that the dates of the report are shown in this zone.
    s().conf().setTimeZone(QTimeZone("America/Manaus"));
    int mostrada = 0;
    // Counts how often the window is shown. Returning false lets each event go on to the window.
    struct contador : QObject
    {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Show)
                ++*n;
            return false;
        }
    } filtro;
    // The pointer has no initial value, so it must be set before the filter is installed.
    filtro.n = &mostrada;
    janela()->installEventFilter(&filtro);
    QVERIFY(!janela()->isVisible());
    // Three records for three satellite values: 0, then 2 with markup in the street and no battery
    // reading, then 1.
    QVERIFY(pedirEAceitar(v.veioid, {registro("2024-05-15 10:30:00", 0, "Rua A"),
                                     registro("2024-05-15 11:00:00", 2, "<b>x</b><img src=\"http://127.0.0.1:1/a\">", "n/d"),
                                     registro("2024-05-15 11:30:00", 1, "Rua C")}));
    ESPERAR_VERDADE(janela()->isVisible());
    ESPERAR_IGUAL(linhasMostradas(), 3);
    // One acceptance shows the window exactly once, although three records came in.
    QCOMPARE(mostrada, 1);
    QVERIFY(janela()->windowTitle().isEmpty());
    const QString texto = visao()->toPlainText();
    QVERIFY2(texto.contains(QStringLiteral("Placa: ") + v.placa), qPrintable(texto));
    // São Paulo's 10:30 is 09:30 in Manaus, an hour behind UTC-3.
    QVERIFY2(texto.contains(QLatin1String("15-05-2024 09:30:00 (UTC-04)")), qPrintable(texto));
    // The markup has to appear as text. Read as HTML, the tags would be gone and the view would
    // try to load the image.
    QVERIFY(texto.contains(QLatin1String("<b>x</b><img src=\"http://127.0.0.1:1/a\">")));
    QVERIFY(texto.contains(QLatin1String("Sim - TEXTOLIVRE")));

    // Another acceptance rebuilds from the cache: no doubled rows; the plate of the latest request.
    const cargaTeste::veiculo outro = s().frota().veiculos.at(2);
    // One new record after three: the expected count of 1 shows that the cache was replaced, where
    // appending would give 4.
    QVERIFY(pedirEAceitar(outro.veioid, {registro("2024-05-16 08:00:00", 0, "Rua D")}));
    ESPERAR_IGUAL(linhasMostradas(), 1);
    QVERIFY(visao()->toPlainText().contains(
        QStringLiteral("Placa: ") + outro.placa));
    // The filter and its counter are locals of this method, so it is taken off the window before
    // they go.
    janela()->removeEventFilter(&filtro);
    s().conf().setTimeZone(fusoAntes);
}

void tst_relatorio_posicoes::imprimir()
{
    // Prints the report that relatorioAceito left in the window.
    QVERIFY(linhasMostradas() > 0);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("posicoes.pdf"));
    // Starts as the opposite of the expected value, so the check further down passes only if the
    // dialog function ran and found the other mode.
    QPrinter::PrinterMode modo = QPrinter::HighResolution;
    s().prompts().respostasDialogo.enqueue([&](QDialog* d) {
        // Any other dialog is rejected, which leaves no file and makes the wait below fail.
        auto* p = qobject_cast<QPrintDialog*>(d);
        if (!p)
            return int(QDialog::Rejected);
        // QPrinter has no getter for its mode, so the mode is told from the resolution, compared
        // with that of a fresh printer in screen mode.
        modo = p->printer()->resolution() == QPrinter(QPrinter::ScreenResolution).resolution()
                   ? QPrinter::ScreenResolution
                   : QPrinter::HighResolution;
        // A name ending in .pdf makes QPrinter write a PDF, so no real printer is needed.
        p->printer()->setOutputFileName(arquivo);
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(janela()->findChild<QPushButton*>(QStringLiteral("btnImprimir")), Qt::LeftButton);
    ESPERAR_VERDADE(QFile::exists(arquivo));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // These four bytes open every PDF file; the size check after it rules out a bare header.
    QVERIFY(f.read(4) == "%PDF");
    QVERIFY(f.size() > 500);
    QCOMPARE(modo, QPrinter::ScreenResolution);

    // Cancelled: nothing written.
    const QString outro = pasta.filePath(QStringLiteral("cancelado.pdf"));
    // The file name is set although the dialog is then rejected. If the window printed anyway, the
    // file would exist.
    s().prompts().respostasDialogo.enqueue([&](QDialog* d) {
        if (auto* p = qobject_cast<QPrintDialog*>(d))
            p->printer()->setOutputFileName(outro);
        return int(QDialog::Rejected);
    });
    const int antes = s().prompts().dialogos.size();
    QTest::mouseClick(janela()->findChild<QPushButton*>(QStringLiteral("btnImprimir")), Qt::LeftButton);
    // Confirms that the dialog did open; without it, the missing file would prove nothing.
    ESPERAR_IGUAL(s().prompts().dialogos.size(), antes + 1);
    QVERIFY(!QFile::exists(outro));
}

void tst_relatorio_posicoes::mapa()
{
    auto* m = s().janela<sMapa>();
    QVERIFY(m);
    // The titles count as the first entry of the cache, so more than one means there is at least
    // one position to draw. The one record left by relatorioAceito is enough.
    QVERIFY(s().conf().getRelatorioPosicoes().size() > 1);
    // Must be false before the click, so that the change can be put down to the button.
    QVERIFY(!m->ultimoPontoRelatorio);
    QTest::mouseClick(janela()->findChild<QPushButton*>(QStringLiteral("btnMapa")), Qt::LeftButton);
    ESPERAR_VERDADE(m->ultimoPontoRelatorio);
}

void tst_relatorio_posicoes::tamanhoESaida()
{
    frmRelatorioPosicoes* w = janela();
    w->resize(720, 530);
    // The main window writes the settings for its child windows, so the report window's size is
    // saved through it.
    s().janela()->writeSettings();
    // Opens the same store a second time, which checks the stored keys without going through the
    // program's own reading code.
    QSettings armazenamento(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"),
                            QStringLiteral("vendaral"));
    QCOMPARE(armazenamento.value(QStringLiteral("janRelatorioPosicoes/size")).toSize(), QSize(720, 530));
    QVERIFY(armazenamento.contains(QStringLiteral("janRelatorioPosicoes/pos")));
    // A size other than the current 720 by 530, so that a match after readSettings can only come
    // from the store.
    armazenamento.setValue(QStringLiteral("janRelatorioPosicoes/size"), QSize(650, 490));
    // Writes the change out before readSettings looks for it.
    armazenamento.sync();
    s().janela()->readSettings(false);
    QCOMPARE(w->size(), QSize(650, 490));
    // Applying the stored size must not hide a window that is open.
    QVERIFY(w->isVisible());
    // The logout closes it.
    s().prompts().respostasBotao.enqueue(0);
    // Called while logged in, this logs out; the question it asks is answered by the button queued
    // above.
    s().janela()->logar();
    ESPERAR_VERDADE(!w->isVisible());
}

QTEST_MAIN(tst_relatorio_posicoes)
#include "tst_relatorio_posicoes.moc"
