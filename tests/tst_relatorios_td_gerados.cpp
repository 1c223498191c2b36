// Generated driving-time reports through the real main window and the scripted central: the
// rows and their order, the link cells (opened for http and https only) and the download notice.
#include "cargateste.h"
#include "cliconf.h"
#include "enderecoexterno.h"
#include "frmrelatoriostdgerados.h"
#include "gravadorinterface.h"
#include "programaabridorteste.h"
#include "protocoloteste.h"
#include "registrojanelas.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

using P = protocoloTeste;

namespace
{
struct relatorioTeste
{
    quint32 id;
    QString nome;
    quint32 grupo;
    char status;
    QString inicio;
    QString fim;
    QString processamento;
    QString link;
};

QByteArray blocoRelatorios(const QList<relatorioTeste>& lista)
{
    QList<QByteArray> r;
    for (const relatorioTeste& x : lista)
        r << P::bloco({P::u32(0, x.id), P::latin1(1, x.nome), P::u32(2, x.grupo), P::u8(3, quint8(x.status)),
                       P::latin1(4, x.inicio), P::latin1(5, x.fim), P::latin1(6, x.processamento), P::latin1(7, x.link)});
    return cargaTeste::blocoArrays(r);
}

QTableWidget* tabela(frmRelatoriosTDgerados* w)
{
    return w->findChild<QTableWidget*>(QStringLiteral("twRelatorios"));
}

// The link label of a row, brought into view first (labels are made for the rows in view).
QLabel* rotulo(QTableWidget* t, int linha)
{
    t->scrollTo(t->model()->index(linha, 5));
    return qobject_cast<QLabel*>(t->cellWidget(linha, 5));
}

// The rich text's anchor, as the label hands it over when it is clicked, and its shown text.
QString ancora(const QLabel* l)
{
    QTextDocument d;
    d.setHtml(l->text());
    for (QTextBlock b = d.begin(); b != d.end(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().isAnchor())
                return f.fragment().charFormat().anchorHref();
    return QString();
}
QString mostrado(const QLabel* l)
{
    QTextDocument d;
    d.setHtml(l->text());
    return d.toPlainText();
}

// A row as "processing|status|group|period|name", the name of a link cell as "[link shown text]".
QString linha(QTableWidget* t, int i)
{
    QStringList c;
    for (int col = 1; col < 5; ++col)
        c << t->item(i, col)->text();
    if (QLabel* l = rotulo(t, i))
        c << QStringLiteral("[%1]").arg(mostrado(l));
    else
        c << t->item(i, 5)->text();
    return c.join(QLatin1Char('|'));
}

int contarCodigo(servidorTeste& s, quint16 codigo)
{
    int n = 0;
    for (const quadroTeste& q : s.recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

const QString kPeriodoIni = QStringLiteral("01/01/2024");
const QString kPeriodoFim = QStringLiteral("31/01/2024");

// Logs in, opens the window, answers the driver groups (7 "Noite", 8 "Apagado" deleted) and the
// reports.
bool abrir(sessaoTeste& s, const QList<relatorioTeste>& relatorios, int linhas)
{
    if (!s.logar() || !s.acionar(QStringLiteral("&Relatórios Gerados")))
        return false;
    quadroTeste q207, q350;
    if (!s.aguardarPedido(207, &q207) || !s.aguardarPedido(350, &q350))
        return false;
    s.responder(q207, cargaTeste::blocoArrays({P::bloco({P::u32(0, 7), P::latin1(1, "Noite"), P::u32(2, 3), P::u32(3, 0)}),
                                               P::bloco({P::u32(0, 8), P::latin1(1, "Apagado"), P::u32(2, 3), P::u32(3, 1)})}));
    s.responder(q350, blocoRelatorios(relatorios));
    auto* t = tabela(s.janela<frmRelatoriosTDgerados>());
    return testsupport::esperarAte([&] { return t->rowCount() == linhas; });
}
} // namespace

class tst_relatorios_td_gerados : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ligacaoDireta();
    void textoLink();
    void vazia();
    void linhas();
    void aviso();
    void links_data();
    void links();
};

void tst_relatorios_td_gerados::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
}

// The reports list travels as a pointer valid only during the emission.
void tst_relatorios_td_gerados::ligacaoDireta()
{
    int n = 0;
    const linhaLigacao* l = tabelaLigacoes(&n);
    int diretas = 0;
    for (int i = 0; i < n; ++i)
        if (QByteArray(l[i].sinal) == "getRelatoriosTDgeradosOK") {
            QCOMPARE(int(l[i].tipo), int(Qt::DirectConnection));
            ++diretas;
        }
    QCOMPARE(diretas, 1);
}

// The link cell's text: the pieces escaped, substituted in one pass.
void tst_relatorios_td_gerados::textoLink()
{
    QCOMPARE(frmRelatoriosTDgerados::textoLink(QStringLiteral("https://r.example/a?x=1&y=%2"), QStringLiteral("A%1 <b>"), 42),
             QStringLiteral("<html><head><meta id_relatorio=\"42\"></head><body><p><a href=\"https://r.example/a?x=1&amp;y=%2\">"
                            "<span>A%1 &lt;b&gt;</span></a></p></body></html>"));
    QCOMPARE(frmRelatoriosTDgerados::textoLink(QStringLiteral("http://a\" onclick=\"x"), QString(), 1),
             QStringLiteral("<html><head><meta id_relatorio=\"1\"></head><body><p><a href=\"http://a&quot; onclick=&quot;x\">"
                            "<span></span></a></p></body></html>"));
}

// An empty list: six headers, the sort column hidden.
void tst_relatorios_td_gerados::vazia()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    auto* w = s.janela<frmRelatoriosTDgerados>();
    QVERIFY(w);
    const int desde = s.principal().recebidos().size();
    QVERIFY(s.acionar(QStringLiteral("&Relatórios Gerados")));
    quadroTeste q207, q350;
    QVERIFY(s.aguardarPedido(207, &q207));
    QVERIFY(s.aguardarPedido(350, &q350));
    QList<quint16> ordem;
    const QList<quadroTeste> recebidos = s.principal().recebidos();
    for (int i = desde; i < recebidos.size(); ++i)
        if (recebidos.at(i).codigo == 207 || recebidos.at(i).codigo == 350)
            ordem << recebidos.at(i).codigo;
    QCOMPARE(ordem, (QList<quint16>{207, 350}));
    QVERIFY(w->isVisible());
    auto* t = tabela(w);
    t->setRowCount(2); // stale rows the reply must clear
    s.responder(q350, blocoRelatorios({}));
    ESPERAR_IGUAL(t->rowCount(), 0);
    QStringList cabecalhos;
    for (int c = 0; c < t->columnCount(); ++c)
        cabecalhos << t->horizontalHeaderItem(c)->text();
    QCOMPARE(cabecalhos, (QStringList{"Data Para Ordenacao", "Data Processamento", "Status", "Grupo de Motoristas",
                                      "Período", "Nome Relatório / Download"}));
    QVERIFY(t->isColumnHidden(0));
}

// Status texts, group texts, names as plain text and the order: newest first, then group,
// period and name, the link rows after the others in the reply's order. Another requester's
// reply refills the table too.
void tst_relatorios_td_gerados::linhas()
{
    sessaoTeste s;
    const QString a = kPeriodoIni, b = kPeriodoFim;
    QVERIFY(abrir(s,
                  {{101, "Zeta", 0, 'A', a, b, "05/02/2024", ""},
                   {102, "Alfa", 7, 'G', a, b, "05/02/2024", "http://r.example/102"},
                   {103, "Beta", 7, 'E', a, b, "05/02/2024", ""},
                   {104, "<&\"", 8, 'S', a, b, "10/03/2024", ""},
                   {105, "Gama", 99, 'X', a, "ruim", "01/01/2024", "http://r.example/105"},
                   {106, "<b>Delta</b> & co", 7, 'G', a, b, "05/02/2024", "https://r.example/106"},
                   {107, "Epsilon", 0, 'G', a, b, "10/03/2024", "file:/etc/passwd"},
                   {108, "Alfa", 7, 'A', "02/01/2024", b, "05/02/2024", ""}},
                  8));
    auto* t = tabela(s.janela<frmRelatoriosTDgerados>());
    QStringList l;
    for (int i = 0; i < t->rowCount(); ++i)
        l << linha(t, i);
    const QString p = a + QStringLiteral(" até ") + b;
    QCOMPARE(l, (QStringList{"10/03/2024|Sem dados no período|Apagado - Grupo Excluído|" + p + "|<&\"",
                             "10/03/2024|Gerado|Todos os Motoristas|" + p + "|[Epsilon]",
                             "05/02/2024|Erro|Noite|" + p + "|Beta",
                             "05/02/2024|Gerado|Noite|" + p + "|[Alfa]",
                             "05/02/2024|Gerado|Noite|" + p + "|[<b>Delta</b> & co]",
                             "05/02/2024|Agendado|Noite|02/01/2024 até " + b + "|Alfa",
                             "05/02/2024|Agendado|Todos os Motoristas|" + p + "|Zeta",
                             "01/01/2024|||" + a + " até |Gama"}));
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("20240310"));
    // Tool tips repeat the texts, as plain text.
    QVERIFY(t->item(0, 5)->toolTip().contains(QStringLiteral("&lt;&amp;")));
    QVERIFY(!rotulo(t, 4)->toolTip().contains(QStringLiteral("<b>")));
    QCOMPARE(rotulo(t, 3)->property(frmRelatoriosTDgerados::propriedadeId()).toUInt(), 102u);

    // Another requester's reply refills the table, its old link labels gone.
    s.janela()->principal()->getRelatoriosTDgerados(s.janela());
    quadroTeste q;
    QVERIFY(s.aguardarPedido(350, &q));
    s.responder(q, blocoRelatorios({{201, "Unico", 7, 'A', a, b, "05/02/2024", ""}}));
    ESPERAR_IGUAL(t->rowCount(), 1);
    QCOMPARE(linha(t, 0), "05/02/2024|Agendado|Noite|" + p + "|Unico");
    ESPERAR_IGUAL(t->findChildren<QLabel*>().size(), 0);
}

// Moving onto a link cell tells the server, every time; plain cells and other columns do not.
void tst_relatorios_td_gerados::aviso()
{
    sessaoTeste s;
    const QString a = kPeriodoIni, b = kPeriodoFim;
    QVERIFY(abrir(s,
                  {{301, "Plano", 0, 'A', a, b, "05/02/2024", ""}, {302, "Link", 0, 'G', a, b, "05/02/2024", "http://r/302"}},
                  2));
    auto* t = tabela(s.janela<frmRelatoriosTDgerados>());
    QVERIFY(rotulo(t, 1));
    t->setCurrentCell(0, 5); // plain name
    t->setCurrentCell(1, 3);
    t->setCurrentCell(1, 5);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(451, &q));
    QCOMPARE(q.numero(0), quint64(302));
    t->setCurrentCell(0, 5);
    t->setCurrentCell(1, 5);
    QVERIFY(s.aguardarPedido(451, &q));
    QCOMPARE(q.numero(0), quint64(302));
    // Nothing more: a later request is the next frame.
    t->setCurrentCell(0, 1);
    s.janela()->principal()->getRelatoriosTDgerados(s.janela());
    QVERIFY(s.aguardarPedido(350, &q));
    QCOMPARE(contarCodigo(s.principal(), 451), 2);

    // A long list: a row far out of view still tells its own report when it becomes current.
    QList<relatorioTeste> muitos;
    for (quint32 i = 1; i <= 300; ++i)
        muitos.append({1000 + i, QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), 0, 'G', a, b, "05/02/2024",
                       QStringLiteral("https://r/%1").arg(i)});
    s.responder(q, blocoRelatorios(muitos));
    ESPERAR_IGUAL(t->rowCount(), 300);
    QVERIFY(t->findChildren<QLabel*>().size() < 100); // the rows out of view have no label yet
    t->setCurrentCell(250, 5);
    QVERIFY(s.aguardarPedido(451, &q));
    QCOMPARE(q.numero(0), quint64(1251));
    QCOMPARE(mostrado(rotulo(t, 250)), QStringLiteral("R251"));
}

void tst_relatorios_td_gerados::links_data()
{
    QTest::addColumn<int>("saida"); // the desktop opener's exit status
    QTest::newRow("abre") << 0;
    QTest::newRow("sem navegador") << 3;
}

// Only http and https addresses go to the desktop's opener, each as its one argument; the others,
// and one that would break out of the attribute, open nothing and leave the row as it was. When
// the opener fails, the window says so for each address once it has ended.
void tst_relatorios_td_gerados::links()
{
    QFETCH(int, saida);
    programaAbridorTeste abridor(saida);
    sessaoTeste s;
    const QString a = kPeriodoIni, b = kPeriodoFim;
    const QString aspas = QStringLiteral("https://r.example/5.pdf\" onclick=\"alert(1)");
    QVERIFY(abrir(s,
                  {{1, "A http", 0, 'G', a, b, "05/02/2024", "http://r.example/1.pdf?a=1&b=2"},
                   {2, "B https", 0, 'G', a, b, "05/02/2024", "HTTPS://r.example/2.pdf"},
                   {3, "C file", 0, 'G', a, b, "05/02/2024", "file:/etc/passwd"},
                   {4, "D js", 0, 'G', a, b, "05/02/2024", "javascript:alert(1)"},
                   {5, "E aspas", 0, 'G', a, b, "05/02/2024", aspas}},
                  5));
    auto* t = tabela(s.janela<frmRelatoriosTDgerados>());
    QStringList hrefs;
    for (int i = 0; i < 5; ++i) {
        QLabel* l = rotulo(t, i);
        QVERIFY(l);
        QVERIFY(!l->openExternalLinks());
        hrefs << ancora(l);
        emit l->linkActivated(ancora(l));
    }
    QCOMPARE(hrefs, (QStringList{"http://r.example/1.pdf?a=1&b=2", "HTTPS://r.example/2.pdf", "file:/etc/passwd",
                                 "javascript:alert(1)", aspas}));
    // The two openers run side by side: which one notes its call first is the machine's choice.
    const QStringList abertos{"http://r.example/1.pdf?a=1&b=2", "https://r.example/2.pdf"};
    QStringList chamadas = abridor.aoFim();
    chamadas.sort();
    QCOMPARE(chamadas, abertos);
    QStringList avisos;
    for (const GravadorInterface::Mensagem& m : s.prompts().mensagens)
        if (m.texto.startsWith(enderecoExterno::textoFalha(QUrl()).section(QLatin1Char('\n'), 0, 0))) {
            QCOMPARE(m.titulo, s.janela<frmRelatoriosTDgerados>()->windowTitle());
            avisos << m.texto;
        }
    avisos.sort();
    QStringList esperados;
    if (saida != 0)
        esperados = QStringList{enderecoExterno::textoFalha(QUrl(abertos.at(0))),
                                enderecoExterno::textoFalha(QUrl(abertos.at(1)))};
    esperados.sort();
    QCOMPARE(avisos, esperados);
    // The row with the quote keeps its name and its id.
    QCOMPARE(mostrado(rotulo(t, 4)), QStringLiteral("E aspas"));
    t->setCurrentCell(4, 5);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(451, &q));
    QCOMPARE(q.numero(0), quint64(5));
}

QTEST_MAIN(tst_relatorios_td_gerados)
#include "tst_relatorios_td_gerados.moc"
