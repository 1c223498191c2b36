// The reports the main window shows for the monitoring table (notes, messages, operation log,
// logins online, vehicles in panic test) and the AVL layout boarded on a vehicle, through the
// real main window logged in against the scripted central: the table's request goes out, the
// central answers, and the dialog the reply opens is read through the prompt seam.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "modelomonitor.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QTimeZone>
#include <QtTest>

#include <functional>
#include <memory>

using P = protocoloTeste;
using C = cargaTeste::veiculo;

namespace {

const QString kPlacaMenor = QStringLiteral("AAA-0002");
const QString kPlacaMaior = QStringLiteral("ZZZ-0001");

// What a report dialog showed.
struct leitura
{
    bool lida = false;
    QString titulo;
    bool temPai = false;
    QStringList botoes;
    QSize tamanho;
    QString texto;                 // the plain text shown
    QList<QStringList> celulas;    // the table's cells, row by row
    QList<QColor> fundos;          // the background of each row's first cell
};

QString textoCelula(const QTextTableCell& c)
{
    QTextCursor cur = c.firstCursorPosition();
    cur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cur.selectedText();
}

// Reads the dialog into 'l', then closes it as the operator would (resizing it first when asked).
std::function<int(QDialog*)> ler(leitura* l, QSize novoTamanho = QSize(), std::function<void()> enquantoAberto = {})
{
    return [l, novoTamanho, enquantoAberto](QDialog* d) {
        auto* t = d->findChild<QTextEdit*>(QStringLiteral("texto"));
        if (!t)
            return int(QDialog::Rejected);
        l->titulo = d->windowTitle();
        l->temPai = d->parentWidget() != nullptr;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            l->botoes << b->objectName() + QLatin1Char('=') + b->text();
        l->tamanho = d->size();
        l->texto = t->toPlainText();
        for (QTextFrame* f : t->document()->rootFrame()->childFrames())
            if (auto* tabela = qobject_cast<QTextTable*>(f)) {
                for (int r = 0; r < tabela->rows(); ++r) {
                    QStringList linha;
                    for (int c = 0; c < tabela->columns(); ++c)
                        linha << textoCelula(tabela->cellAt(r, c));
                    l->celulas << linha;
                    l->fundos << tabela->cellAt(r, 0).format().background().color();
                }
                break;
            }
        if (enquantoAberto)
            enquantoAberto();
        if (novoTamanho.isValid())
            d->resize(novoTamanho);
        l->lida = true;
        return int(QDialog::Rejected);
    };
}

QByteArray registros(const QList<QList<parametroTeste>>& rs)
{
    QList<QByteArray> l;
    for (const auto& r : rs)
        l << P::bloco(r);
    return cargaTeste::blocoArrays(l);
}

// The 121 reply: layout id, name, and the 64 entries as a text list after the block.
QByteArray respostaAvl(quint32 oid, const QString& nome, const QStringList& entradas)
{
    QByteArray textos;
    for (const QString& t : entradas)
        textos += t.toLatin1() + '\0';
    return P::bloco({P::u32(0, oid), P::latin1(1, nome), P::u32(2, quint32(textos.size()))}) + textos;
}

QStringList entradasAvl()
{
    QStringList l;
    for (int i = 0; i < 64; ++i)
        l << QStringLiteral("Entrada %1").arg(i);
    return l;
}

} // namespace

class tst_janelas_relatorio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void html();
    void notas();
    void panico();
    void panicoVazio();
    void loginOnline();
    void outroSolicitante_data();
    void outroSolicitante();
    void entradasEstranhas();
    void avl();
    void avlUmaListaPorVez();
    void avlRecusado();

private:
    sessaoTeste& s() { return *m_s; }
    GravadorInterface& ui() { return m_s->prompts(); }
    tabelaMonitor* tabela() { return m_s->janela()->tabela(); }
    tcpClient* principal() { return m_s->janela()->principal(); }
    // Sends a request through 'enviar' and answers it with 'resposta'; returns its frame.
    quadroTeste pedir(quint16 codigo, const std::function<void()>& enviar, const QByteArray& resposta);
    int quantos(quint16 codigo) const;

    std::unique_ptr<sessaoTeste> m_s;
    quint32 m_menor = 0; // the vehicle with the smaller plate
    quint32 m_maior = 0;
    quint32 m_terceiro = 0;
    QObject m_outro;
};

void tst_janelas_relatorio::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    sessaoTeste::opcoes o;
    o.ajustarFrota = [](frotaTeste::frota& f) {
        f.veiculos[0].placa = kPlacaMaior;
        f.veiculos[1].placa = kPlacaMenor;
        f.posicoes[0].ignicao = 0;
        f.posicoes[1].ignicao = 1;
        f.posicoes[0].data = QStringLiteral("2024-03-05 10:00:00");
        f.posicoes[1].data = QStringLiteral("2024-03-05 11:15:30");
    };
    m_s = std::make_unique<sessaoTeste>(o);
    QVERIFY(m_s->logar());
    m_maior = s().frota().veiculos.at(0).veioid;
    m_menor = s().frota().veiculos.at(1).veioid;
    m_terceiro = s().frota().veiculos.at(2).veioid;
    // The user's zone: 8 h 30 ahead of the server's, without summer time.
    s().conf().setTimeZone(QTimeZone("Asia/Kolkata"));
}

void tst_janelas_relatorio::cleanupTestCase()
{
    m_s.reset();
}

void tst_janelas_relatorio::init()
{
    ESPERAR_VERDADE(ui().respostasDialogo.isEmpty());
    ui().respostasDialogo.clear();
}

quadroTeste tst_janelas_relatorio::pedir(quint16 codigo, const std::function<void()>& enviar,
                                         const QByteArray& resposta)
{
    enviar();
    quadroTeste q;
    if (!s().aguardarPedido(codigo, &q))
        return q;
    s().responder(q, resposta);
    return q;
}

int tst_janelas_relatorio::quantos(quint16 codigo) const
{
    int n = 0;
    for (const quadroTeste& q : m_s->principal().recebidos())
        n += q.tipo == 'C' && q.codigo == codigo;
    return n;
}

// The two builders on their own: a shorter list leaves its cells empty, every text is escaped,
// the panic rows alternate from white and convert their time.
void tst_janelas_relatorio::html()
{
    const QString t = frmMain::htmlRelatorio(true, {QStringLiteral("A"), QStringLiteral("B")}, 2,
                                             {{QStringLiteral("<i>1</i>"), QStringLiteral("2")}, {QStringLiteral("x")}});
    QCOMPARE(t, QStringLiteral("<html><table border='2'><tr><b><td>A</td><td>B</td></b></tr>"
                               "<tr><td>&lt;i&gt;1&lt;/i&gt;</td><td>x</td></tr><tr><td>2</td><td></td></tr>"
                               "</table></html>"));
    QVERIFY(frmMain::htmlRelatorio(false, {QStringLiteral("A")}, 0, {{}})
                .startsWith(QStringLiteral("<html><table border='2'><tr><td>A</td></tr>")));

    const QString p = frmMain::htmlPanicoTeste(
        {{"c1", "P1", "2024-01-01 00:00:00", "50", "1", "SP", "M", "R"}, {"c2", "P2", "", "0", "0", "RJ", "N", "<S>"},
         {"c3", "P3", "x", "1", "", "", "", ""}},
        [](const QString& h) { return QStringLiteral("[") + h + QStringLiteral("]"); });
    QVERIFY(p.contains(QStringLiteral("<tr class=\"fonte line2\"><td>c1</td><td>P1</td><td>[2024-01-01 00:00:00]</td>"
                                      "<td align=\"center\">50</td><td align=\"center\">Sim</td>"
                                      "<td align=\"center\">SP</td><td>M</td><td>R</td></tr>")));
    QVERIFY(p.contains(QStringLiteral("<tr class=\"fonte line1\"><td>c2</td><td>P2</td><td></td>"
                                      "<td align=\"center\">0</td><td align=\"center\">Não</td>"
                                      "<td align=\"center\">RJ</td><td>N</td><td>&lt;S&gt;</td></tr>")));
    QVERIFY(p.contains(QStringLiteral("<tr class=\"fonte line2\"><td>c3</td>")));
    QVERIFY(!p.contains(QStringLiteral("colspan")));
    QVERIFY(p.endsWith(QStringLiteral("</table></html>")));
}

// Three notes: a four-row table in a dialog without parent or title and the single "&Sair".
void tst_janelas_relatorio::notas()
{
    leitura l;
    ui().respostasDialogo.enqueue(ler(&l));
    pedir(58, [&] { principal()->getNotas(tabela(), m_menor, 3); },
          registros({{P::latin1(0, "primeira"), P::latin1(1, "01/02/2024 10:00:00"), P::latin1(2, "ana")},
                     {P::latin1(0, "segunda"), P::latin1(1, "02/02/2024 10:00:00"), P::latin1(2, "bia")},
                     {P::latin1(0, "terceira"), P::latin1(1, "03/02/2024 10:00:00"), P::latin1(2, "caio")}}));
    ESPERAR_VERDADE(l.lida);
    QCOMPARE(l.celulas.size(), 4);
    QCOMPARE(l.celulas.at(0), (QStringList{"Data", "Login", "Nota"}));
    QCOMPARE(l.celulas.at(3), (QStringList{"03/02/2024 10:00:00", "caio", "terceira"}));
    QCOMPARE(l.botoes, QStringList{QStringLiteral("btnSair=&Sair")});
    QVERIFY(l.titulo.isEmpty());
    QVERIFY(!l.temPai);
}

// Two vehicles: the smaller plate first on white, the other on grey, ignition 0 as "Não", the
// time in the user's zone. While the report is open, a position still reaches the table.
void tst_janelas_relatorio::panico()
{
    leitura l;
    bool posicaoChegou = false;
    ui().respostasDialogo.enqueue(ler(&l, QSize(), [&] {
        cargaTeste::posicao p = frotaTeste::mover(s().frota().posicoes.at(2), 1);
        p.data = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600 + 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        p.municipio = QStringLiteral("Relatório aberto");
        s().central().eventos().enviarEvento(5, 41, cargaTeste::registroPosicao(p));
        posicaoChegou = testsupport::esperarAte(
            [&] { return tabela()->modelo().texto(m_terceiro, 13) == QStringLiteral("Relatório aberto"); });
    }));
    pedir(346, [&] { principal()->listVeiculosPanicoTeste(tabela(), 0, 0); },
          registros({{P::u32(0, m_maior), P::u8(1, 1)}, {P::u32(0, m_terceiro), P::u8(1, 0)},
                     {P::u32(0, m_menor), P::u8(1, 1)}}));
    ESPERAR_VERDADE(l.lida);
    QVERIFY(posicaoChegou);
    QCOMPARE(l.titulo, QStringLiteral("Relatório De Veículos em Teste de Pânico"));
    QVERIFY(l.temPai);
    QCOMPARE(l.tamanho, s().janela()->size().boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
    QCOMPARE(l.botoes, QStringList{QStringLiteral("btnFechar=&Fechar")});
    QCOMPARE(l.celulas.size(), 3);
    QCOMPARE(l.celulas.at(0), (QStringList{"Cliente", "Placa", "Data Posição", "Velocidade", "Ignição", "Estado",
                                           "Município", "Rua"}));
    QCOMPARE(l.celulas.at(1).at(1), kPlacaMenor);
    QCOMPARE(l.celulas.at(1).at(2), QStringLiteral("2024-03-05 19:45:30"));
    QCOMPARE(l.celulas.at(1).at(4), QStringLiteral("Sim"));
    QCOMPARE(l.celulas.at(2).at(1), kPlacaMaior);
    QCOMPARE(l.celulas.at(2).at(2), QStringLiteral("2024-03-05 18:30:00"));
    QCOMPARE(l.celulas.at(2).at(4), QStringLiteral("Não"));
    QCOMPARE(l.fundos.at(1), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(l.fundos.at(2), QColor(0xE8, 0xE8, 0xE8));
}

// No vehicle in panic test: the header and the one line across the table.
void tst_janelas_relatorio::panicoVazio()
{
    leitura l;
    ui().respostasDialogo.enqueue(ler(&l));
    pedir(346, [&] { principal()->listVeiculosPanicoTeste(tabela(), 0, 0); },
          registros({{P::u32(0, m_maior), P::u8(1, 0)}}));
    ESPERAR_VERDADE(l.lida);
    QCOMPARE(l.celulas.size(), 2);
    QCOMPARE(l.celulas.at(1).at(0), QStringLiteral("Não há nenhum veículo em teste de pânico."));
}

// The logins online open at 300 by 200 the first time and at the size they were closed with
// the next time; the time cell shows the user's time and the zone's offset.
void tst_janelas_relatorio::loginOnline()
{
    const QByteArray resposta =
        registros({{P::u32(0, 1), P::latin1(1, "op1"), P::latin1(2, "10.0.0.1"), P::latin1(3, "200.1.2.3"),
                    P::latin1(4, "05/03/2024 10:00:00.123")}});
    leitura primeira;
    ui().respostasDialogo.enqueue(ler(&primeira, QSize(420, 260)));
    pedir(81, [&] { principal()->relatorioLoginOnline(tabela()); }, resposta);
    ESPERAR_VERDADE(primeira.lida);
    QCOMPARE(primeira.titulo, QStringLiteral("Relatório de login online"));
    QCOMPARE(primeira.tamanho, QSize(300, 200));
    QCOMPARE(primeira.celulas.value(0), (QStringList{"Login", "Ip local", "Ip da conexão", "Data da conexão"}));
    QCOMPARE(primeira.celulas.value(1),
             (QStringList{"op1", "10.0.0.1", "200.1.2.3", "05/03/2024 18:30:00 (UTC+05:30)"}));

    leitura segunda;
    ui().respostasDialogo.enqueue(ler(&segunda));
    pedir(81, [&] { principal()->relatorioLoginOnline(tabela()); }, resposta);
    ESPERAR_VERDADE(segunda.lida);
    QCOMPARE(segunda.tamanho, QSize(420, 260));
    QCOMPARE(s().conf().getTamanhoJanRelLoginOnline(), QSize(420, 260));
}

void tst_janelas_relatorio::outroSolicitante_data()
{
    QTest::addColumn<quint16>("codigo");
    QTest::addColumn<QByteArray>("resposta");
    const QByteArray tres = registros({{P::latin1(0, "a"), P::latin1(1, "b"), P::latin1(2, "c")}});
    QTest::newRow("notas") << quint16(58) << tres;
    QTest::newRow("mensagens") << quint16(78) << tres;
    QTest::newRow("operação") << quint16(80)
                              << registros({{P::u32(0, 1), P::latin1(1, "a"), P::latin1(2, "b"), P::latin1(3, "c"),
                                             P::latin1(4, "d"), P::u32(5, 2), P::latin1(6, "e")}});
    QTest::newRow("logins") << quint16(81)
                            << registros({{P::u32(0, 1), P::latin1(1, "a"), P::latin1(2, "b"), P::latin1(3, "c"),
                                           P::latin1(4, "05/03/2024 10:00:00")}});
    QTest::newRow("pânico") << quint16(346) << registros({{P::u32(0, 1), P::u8(1, 1)}});
    QTest::newRow("AVL") << quint16(121) << respostaAvl(5, QStringLiteral("L"), entradasAvl());
}

// A reply registered by another requester opens nothing: the table's own one that follows is
// the only dialog.
void tst_janelas_relatorio::outroSolicitante()
{
    QFETCH(quint16, codigo);
    QFETCH(QByteArray, resposta);
    auto enviar = [&](QObject* solicitante) {
        switch (codigo) {
        case 58: principal()->getNotas(solicitante, m_menor, 3); break;
        case 78: principal()->relatorioMensagens(solicitante, m_menor, "2024-01-01 00:00:00", "2024-01-02 00:00:00", 5); break;
        case 80: principal()->relatorioOperacao(solicitante, m_menor, "2024-01-01 00:00:00", "2024-01-02 00:00:00", 5); break;
        case 81: principal()->relatorioLoginOnline(solicitante); break;
        case 346: principal()->listVeiculosPanicoTeste(solicitante, 0, 0); break;
        case 121: principal()->getLayoutAtualAvl(solicitante, m_menor); break;
        }
    };
    const int antes = ui().dialogos.size();
    pedir(codigo, [&] { enviar(&m_outro); }, resposta);
    int vistos = 0;
    ui().respostasDialogo.enqueue([&](QDialog*) {
        ++vistos;
        return int(QDialog::Rejected);
    });
    pedir(codigo, [&] { enviar(tabela()); }, resposta);
    ESPERAR_IGUAL(vistos, 1);
    QCOMPARE(ui().dialogos.size(), antes + 1);
}

// Odd input: lists shorter than the one that counts the rows, a vehicle the cache does not
// know, markup in a note and in a login name. Each report shows what it has, as plain text.
void tst_janelas_relatorio::entradasEstranhas()
{
    // The tickets of the table's own requests, answered here by calling the slots with lists
    // of unequal lengths (the wire always gives them equal).
    auto ticket = [&](quint16 codigo, const std::function<void()>& enviar) {
        enviar();
        quadroTeste q;
        return s().aguardarPedido(codigo, &q) ? q.ticket : quint16(0);
    };
    frmMain* j = s().janela();
    const int caixas = ui().mensagens.size();
    struct caso
    {
        const char* nome;
        std::function<void()> responder;
        QList<QStringList> celulas; // the rows after the header
    };
    const quint16 t58 = ticket(58, [&] { principal()->getNotas(tabela(), m_menor, 3); });
    const quint16 t78 = ticket(78, [&] { principal()->relatorioMensagens(tabela(), m_menor, "a", "b", 2); });
    const quint16 t80 = ticket(80, [&] { principal()->relatorioOperacao(tabela(), m_menor, "a", "b", 2); });
    const quint16 t81 = ticket(81, [&] { principal()->relatorioLoginOnline(tabela()); });
    QVERIFY(t58 && t78 && t80 && t81);
    const QString marcado = QStringLiteral("<b>x</b><img src=\"/tmp/nada.png\">");
    const QList<caso> casos = {
        {"notas: marcação, datas e logins curtos",
         [&] { j->getNotasOk(t58, {marcado, "n2"}, {"d1"}, {}); },
         {{"d1", "", marcado}, {"", "", "n2"}}},
        {"mensagens: linhas pelas datas", [&] { j->relatorioMensagensOk(t78, {"d1", "d2"}, {"m1"}, {"o1", "o2", "o3"}); },
         {{"d1", "m1", "o1"}, {"d2", "", "o2"}}},
        {"operação: veículo desconhecido e listas curtas",
         [&] { j->relatorioOperacaoOk(t80, {m_menor, 999999}, {"li"}, {}, {"lf", "lf2"}, {}, {1, 2, 3}, {"r1"}); },
         {{kPlacaMenor, "li", "", "lf", "", "r1"}, {"", "", "", "lf2", "", ""}, {"", "", "", "", "", ""}}},
        {"logins: marcação no nome, sem hora", [&] { j->relatorioLoginOnlineOk(t81, {1, 2}, {marcado}, {"ip"}, {}, {}); },
         {{marcado, "ip", "", ""}, {"", "", "", ""}}},
    };
    for (const caso& c : casos) {
        leitura l;
        ui().respostasDialogo.enqueue(ler(&l));
        c.responder();
        ESPERAR_VERDADE2(l.lida, c.nome);
        QCOMPARE(l.celulas.mid(1), c.celulas);
    }
    // The unknown vehicle brought no box.
    QCOMPARE(ui().mensagens.size(), caixas);
}

// The AVL list: "&Enviar ao veículo" without a current row sends nothing and shows the list
// again; the third line sends one 122 for the kept vehicle with its index 2 (3 on the wire) and
// the list stays open for another send.
void tst_janelas_relatorio::avl()
{
    s().principal().limparRecebidos();
    QString titulo, rotulo, botao;
    int entradas = 0;
    int vezes = 0;
    auto abrir = [](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("btnAbrir"))->click(); };
    ui().respostasDialogo.enqueue([&](QDialog* d) {
        ++vezes;
        titulo = d->windowTitle();
        rotulo = d->findChild<QLabel*>()->text();
        botao = d->findChild<QPushButton*>(QStringLiteral("btnAbrir"))->text();
        entradas = d->findChild<QListWidget*>(QStringLiteral("lista"))->count();
        d->findChild<QListWidget*>(QStringLiteral("lista"))->setCurrentRow(-1);
        abrir(d);
        return d->result();
    });
    ui().respostasDialogo.enqueue([&](QDialog* d) {
        ++vezes;
        d->findChild<QListWidget*>(QStringLiteral("lista"))->setCurrentRow(2);
        abrir(d);
        return d->result();
    });
    ui().respostasDialogo.enqueue([&](QDialog*) {
        ++vezes;
        return int(QDialog::Rejected);
    });
    pedir(121, [&] { principal()->getLayoutAtualAvl(tabela(), m_menor); },
          respostaAvl(7, QStringLiteral("Rota <AVL>"), entradasAvl()));
    quadroTeste q;
    QVERIFY(s().aguardarPedido(122, &q));
    QCOMPARE(q.numero(0), quint64(m_menor));
    QCOMPARE(q.numero(1), 3u);
    ESPERAR_IGUAL(vezes, 3);
    QCOMPARE(titulo, kPlacaMenor + QStringLiteral(" - Rota <AVL>"));
    QCOMPARE(rotulo, QStringLiteral("Layout embarcado: Rota <AVL>"));
    QCOMPARE(botao, QStringLiteral("&Enviar ao veículo"));
    QCOMPARE(entradas, 64);
    // A request sent after the list closed comes after any 122 the list sent: one in all.
    principal()->relatorioLoginOnline(&m_outro);
    QVERIFY(s().aguardarPedido(81));
    QCOMPARE(quantos(122), 1);
}

// Two quick replies for the table, the second arriving while the first list is open: one list
// only; once it is closed, the table's next report is the next dialog. A reply after the list
// closed opens one again.
void tst_janelas_relatorio::avlUmaListaPorVez()
{
    const int dialogos = ui().dialogos.size();
    int respostas = 0;
    const QMetaObject::Connection contagem =
        connect(s().janela()->dispatcher(), &comandos::getLayoutAtualAvlOk, this, [&respostas] { ++respostas; });
    principal()->getLayoutAtualAvl(tabela(), m_menor);
    quadroTeste primeiro, segundo;
    QVERIFY(s().aguardarPedido(121, &primeiro));
    principal()->getLayoutAtualAvl(tabela(), m_maior);
    QVERIFY(s().aguardarPedido(121, &segundo));
    QStringList titulos;
    bool segundaLida = false;
    auto listar = [&](QDialog* d) {
        titulos << d->windowTitle();
        if (titulos.size() == 1) {
            s().responder(segundo, respostaAvl(8, QStringLiteral("Outra"), entradasAvl()));
            segundaLida = testsupport::esperarAte([&respostas] { return respostas == 2; });
        }
        return int(QDialog::Rejected);
    };
    ui().respostasDialogo.enqueue(listar);
    s().responder(primeiro, respostaAvl(7, QStringLiteral("Rota"), entradasAvl()));
    ESPERAR_IGUAL(titulos.size(), 1);
    QVERIFY(segundaLida);
    leitura relatorio;
    ui().respostasDialogo.enqueue(ler(&relatorio));
    pedir(81, [&] { principal()->relatorioLoginOnline(tabela()); },
          registros({{P::u32(0, 1), P::latin1(1, "a"), P::latin1(2, "b"), P::latin1(3, "c"), P::latin1(4, "x")}}));
    ESPERAR_VERDADE(relatorio.lida);
    QCOMPARE(titulos, QStringList{kPlacaMenor + QStringLiteral(" - Rota")});
    QCOMPARE(ui().dialogos.size(), dialogos + 2);
    // The list closed: the next reply opens the next one.
    ui().respostasDialogo.enqueue(listar);
    pedir(121, [&] { principal()->getLayoutAtualAvl(tabela(), m_maior); },
          respostaAvl(8, QStringLiteral("Outra"), entradasAvl()));
    ESPERAR_IGUAL(titulos.size(), 2);
    QCOMPARE(titulos.last(), kPlacaMaior + QStringLiteral(" - Outra"));
    disconnect(contagem);
}

// No layout on the vehicle: exactly one pop-up naming the plate and no dialog. An AVL reply
// under a notes ticket is dropped.
void tst_janelas_relatorio::avlRecusado()
{
    const int dialogos = ui().dialogos.size();
    const int caixas = ui().mensagens.size();
    pedir(121, [&] { principal()->getLayoutAtualAvl(tabela(), m_maior); }, respostaAvl(0, QString(), entradasAvl()));
    ESPERAR_IGUAL(ui().mensagens.size(), caixas + 1);
    QCOMPARE(ui().mensagens.last().titulo, QStringLiteral("Layout AVL"));
    QCOMPARE(ui().mensagens.last().texto, QStringLiteral("Nenhum layout AVL embarcado no veículo %1.").arg(kPlacaMaior));

    principal()->getNotas(tabela(), m_menor, 3);
    quadroTeste q;
    QVERIFY(s().aguardarPedido(58, &q));
    s().principal().enviarQuadro('A', 121, q.ticket, respostaAvl(9, QStringLiteral("L"), entradasAvl()));
    // The table's next report is the next dialog.
    int vistos = 0;
    ui().respostasDialogo.enqueue([&](QDialog* d) {
        vistos += d->findChild<QTextEdit*>(QStringLiteral("texto")) != nullptr;
        return int(QDialog::Rejected);
    });
    pedir(81, [&] { principal()->relatorioLoginOnline(tabela()); },
          registros({{P::u32(0, 1), P::latin1(1, "a"), P::latin1(2, "b"), P::latin1(3, "c"), P::latin1(4, "x")}}));
    ESPERAR_IGUAL(ui().dialogos.size(), dialogos + 1);
    QCOMPARE(vistos, 1);
    QCOMPARE(ui().mensagens.size(), caixas + 1);
}

QTEST_MAIN(tst_janelas_relatorio)
#include "tst_janelas_relatorio.moc"
