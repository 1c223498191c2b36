// Saved objects on the dock map and saving what was drawn, through the real main window against
// the scripted central: what goes to the server, byte for byte, what is refused with which box,
// and which confirmations end a drawing tool.
#include "cargateste.h"
#include "comandos.h"
#include "frmareazpt.h"
#include "frmcadrota.h"
#include "frmmain.h"
#include "frmpontoreferencia.h"
#include "sframeeventoitem.h"
#include "gravadorinterface.h"
#include "graphicsimagemarea.h"
#include "graphicsimagemareazpt.h"
#include "graphicsimagempontoreferencia.h"
#include "graphicslinhapontos.h"
#include "graphicspontolinhas.h"
#include "graphicsviewmapa.h"
#include "protocoloteste.h"
#include "roteiromapa.h"
#include "sessaoteste.h"
#include "smapa.h"
#include "smapaservidor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <cstring>
#include <memory>

using P = protocoloTeste;

namespace {

// Copies the number's bytes straight from memory, so the low byte comes first where the host is
// little-endian: 300 gives 2C 01 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    std::memcpy(b.data(), &v, 4);
    return b;
}

// The same raw copy for a double: 8 bytes in the host's own layout, which is what the payload
// comparisons below are built from.
QByteArray leReal(double v)
{
    QByteArray b(8, 0);
    std::memcpy(b.data(), &v, 8);
    return b;
}

// One route point as 268 and 267 carry it: a 512-byte name (empty), radius, longitude, latitude.
QByteArray pontoRota(double latitude, double longitude, quint32 raio = 0)
{
    // The arguments come latitude first but the bytes go longitude first. A record is 512 + 4 + 8
    // + 8 = 532 bytes, the size salvarRota multiplies by three.
    return QByteArray(512, '\0') + le32(raio) + leReal(longitude) + leReal(latitude);
}

// A dialog answer that types a name (and a radius) and accepts.
std::function<int(QDialog*)> nomear(const QString& nome, int raio = -1)
{
    // Name and radius are captured by value because the answer waits in the prompt queue and runs
    // later, after the caller's temporaries are gone.
    return [nome, raio](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(nome);
        // The default of -1 skips the radius lookup altogether, so the same answer serves the area
        // and ZPT dialogs, where the tests give no radius.
        if (raio >= 0)
            d->findChild<QSpinBox*>(QStringLiteral("spbRaio"))->setValue(raio);
        return int(QDialog::Accepted);
    };
}

// Accepts the dialog with whatever it already shows, so the request that follows reveals how the
// fields were prefilled.
int aceitar(QDialog*)
{
    return QDialog::Accepted;
}

} // namespace

// Qt Test runs the private slots in declaration order on one object. One login, one dock map and
// one cache serve them all, so a test that changes the cache or opens a window leaves that behind
// for the ones after it. init() puts back the drawing, the rights and the recorded traffic.
class tst_mapaObjetos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pontosEAreasZptNoMapa();
    void areasPorVertices();
    void rotaSalva_data();
    void rotaSalva();
    void salvarRota();
    void salvarArea();
    void salvarPontoReferencia();
    void salvarAreaZpt();
    void recusas_data();
    void recusas();
    void confirmacoes();

private:
    // Requests of these codes sent since the last call, in order.
    QList<quadroTeste> pedidos(quint16 codigo);
    // Looks the window up at each call and keeps no pointer of its own.
    sMapa* mapa() const { return m_s->janela<sMapa>(); }

    std::unique_ptr<sessaoTeste> m_s;
    std::unique_ptr<roteiroMapa> m_roteiro;
};

// Runs once. It logs in, brings the map to a known state and seeds the cache with the objects the
// tests refer to by id: points 11 and 12, ZPT area 9, areas 5 and 7, and route 17.
void tst_mapaObjetos::initTestCase()
{
    m_s.reset(new sessaoTeste);
    // The script is attached to the central before the login, so it is already in place for the
    // requests that the login and the first map image cause.
    m_roteiro.reset(new roteiroMapa(m_s->central()));
    QVERIFY(m_s->logar());
    QVERIFY(mapa());
    servidorTeste& p = m_s->principal();
    // These three requests carry raw bytes after their values. The numbers match the values read
    // further down: id or name, radius and so on for 268 and 267 (three), name and a zero for 32
    // (two).
    p.esperarPayload(268, 3);
    p.esperarPayload(267, 3);
    p.esperarPayload(32, 2);
    // The minimum area comes after the second image: 20000.
    ESPERAR_IGUAL(m_roteiro->pedidosAreaMinima, 1);
    // The first image has to be there before the zoom, which is what brings the second one and,
    // with it, the minimum area that the size refusals and the ZPT growth depend on.
    ESPERAR_VERDADE(!mapa()->imagemMapa.isNull());
    mapa()->zoomIn();
    ESPERAR_IGUAL(mapa()->areaMinima, 20000u);
    cliConf& c = m_s->conf();
    c.insPontoReferencia(11, 0, QStringLiteral("Posto"), QStringLiteral("posto da BR"), -25.40, -49.30, -25.41, -49.29,
                         QStringLiteral("1 2 3 4 5 6 7"), 1, QStringLiteral("op"), 0);
    // Point 12 has neither description nor actions, unlike 11, whose seven action words are
    // counted as editor rows in salvarPontoReferencia.
    c.insPontoReferencia(12, 0, QStringLiteral("Base"), QString(), -25.50, -49.20, -25.51, -49.19, QString(), 0,
                         QStringLiteral("op"), 0);
    // The last value, 1, is the rule that salvarAreaZpt expects back unchanged when this area is
    // edited.
    c.insAreaZpt(9, QStringLiteral("Patio"), QStringLiteral("zona"), -25.45, -49.25, -25.46, -49.24,
                 QStringLiteral("op"), QString(), 1);
    // Areas are cached here with their names but no vertices. Showing one therefore has to ask the
    // server for them with request 36.
    c.insArea(5, QStringLiteral("Centro"), 3, QStringLiteral("op"), QString(), false);
    c.insArea(7, QStringLiteral("Norte"), 3, QStringLiteral("op"), QString(), false);
    // The radius 300 belongs to the route as a whole; the points that rotaSalva adds have their
    // own, 150.
    c.insRota(17, QStringLiteral("Rota 17"), 300, 0, 3, QStringLiteral("op"));
}

// Runs before each test and before each data row. The drawing and the route are dropped first and
// the recorded requests are cleared last, so what the clean-up itself may have sent is not counted
// in the next test.
void tst_mapaObjetos::init()
{
    mapa()->finalizarDesenho();
    mapa()->removerPontosRota();
    // Turns every right on again, since the "direito" rows of recusas clear one bit and leave it
    // cleared.
    m_s->conf().setPermVisualizacao(~0ULL);
    m_s->prompts().mensagens.clear();
    // An answer left over from a test that stopped early would otherwise be given to the next
    // test's first dialog.
    m_s->prompts().respostasDialogo.clear();
    m_s->prompts().dialogos.clear();
    m_s->principal().limparRecebidos();
}

// The session is destroyed before the script, the reverse of what the member order would do by
// itself, so the script outlives the session whose central it was built on.
void tst_mapaObjetos::cleanupTestCase()
{
    m_s.reset();
    m_roteiro.reset();
}

// Reading does not use the requests up: two calls in a row give the same list, which lets a caller
// first poll for the size and then fetch the contents. The list starts afresh when init() clears
// it.
QList<quadroTeste> tst_mapaObjetos::pedidos(quint16 codigo)
{
    QCoreApplication::processEvents();
    QList<quadroTeste> r;
    // Frames of a type other than 'C' are skipped even when their code matches.
    for (const quadroTeste& q : m_s->principal().recebidos())
        if (q.tipo == 'C' && q.codigo == codigo)
            r << q;
    return r;
}

void tst_mapaObjetos::pontosEAreasZptNoMapa()
{
    sMapa* m = mapa();
    m->exibirPontoReferencia({11, 12});
    QCOMPARE(m->lstPontosReferencia.size(), 2);
    // Centred on the last one's first corner, at "Cidade".
    QCOMPARE(m->servMapa->latitude, -25.50);
    // The second id in the list decides the view. Point 11, shown in the same call, starts at
    // -25.40, -49.30.
    QCOMPARE(m->servMapa->longitude, -49.20);
    QCOMPARE(m->servMapa->zoom, quint64(9765));
    QVERIFY(m->lstPontosReferencia.at(0)->isVisible());
    // Shown again: the same item.
    graphicsImagemPontoReferencia* primeiro = m->lstPontosReferencia.at(0);
    m->exibirPontoReferencia({11});
    QCOMPARE(m->lstPontosReferencia.size(), 2);
    // Compares pointers, so a new item with the same data in the same place would fail here.
    QCOMPARE(m->lstPontosReferencia.at(0), primeiro);
    QCOMPARE(m->servMapa->latitude, -25.40);
    // An id the cache does not hold: no item at (0, 0) and the view stays.
    m->exibirPontoReferencia({999});
    QCOMPARE(m->lstPontosReferencia.size(), 2);
    QCOMPARE(m->servMapa->latitude, -25.40);

    // With the ZPT layer off the area is there, hidden; the layer shows it.
    m->actVisAreasZpt->setChecked(false);
    m->exibirAreaZpt({9});
    QCOMPARE(m->lstAreasZpt.size(), 1);
    QVERIFY(!m->lstAreasZpt.at(0)->isVisible());
    // The item was created while the layer was off, so switching the layer on must reach items
    // that already exist.
    m->actVisAreasZpt->setChecked(true);
    QVERIFY(m->lstAreasZpt.at(0)->isVisible());
    QCOMPARE(m->servMapa->latitude, -25.45);

    // Removals are traced for a login by e-mail, once per call, even for nothing shown.
    m_s->conf().setLoginEmail(true);
    m->removerPontoReferencia({11, 12});
    QVERIFY(m->lstPontosReferencia.isEmpty());
    m->removerPontoReferencia({});
    // Id 4 was not shown. The call still leaves one trace, not one per id.
    m->removerAreaZpt({9, 4});
    QVERIFY(m->lstAreasZpt.isEmpty());
    m_s->conf().setLoginEmail(false);
    // With the e-mail flag off this removal must add nothing. The expected three are the two point
    // removals (102) and the area removal (103) made while it was on.
    m->removerPontoReferencia({});
    ESPERAR_IGUAL(pedidos(449).size(), 3);
    const QList<quadroTeste> q = pedidos(449);
    QCOMPARE(q.at(0).numero(0), quint64(102));
    QCOMPARE(q.at(0).texto(1), QStringLiteral("REMOVER DO MAPA"));
    QCOMPARE(q.at(1).numero(0), quint64(102));
    QCOMPARE(q.at(2).numero(0), quint64(103));
}

// Showing areas takes two steps: exibirArea sends one request 36 per id, and an item appears when
// its vertices come back. The answers are given here in reverse order to show that each one is
// matched to its own request.
void tst_mapaObjetos::areasPorVertices()
{
    sMapa* m = mapa();
    m->exibirArea({5, 7});
    quadroTeste a, b;
    QVERIFY(m_s->aguardarPedido(36, &a));
    QVERIFY(m_s->aguardarPedido(36, &b));
    QCOMPARE(a.numero(0), quint64(5));
    QCOMPARE(b.numero(0), quint64(7));
    QCOMPARE(m->qtdAreasSolicitadas, 2);
    // Here x is the longitude and y the latitude, 16 bytes per vertex. Area 7 makes 48 bytes and
    // area 5 makes 64, and the same size is repeated as value 0 of the answer.
    auto vertices = [](const QList<QPointF>& v) {
        QByteArray bytes;
        for (const QPointF& p : v)
            bytes += leReal(p.x()) + leReal(p.y());
        return bytes;
    };
    // 7 first: the map goes to its first vertex; 5 later does not move it.
    const QByteArray sete = vertices({{-49.10, -25.30}, {-49.09, -25.30}, {-49.09, -25.31}});
    const QByteArray cinco = vertices({{-49.20, -25.40}, {-49.19, -25.40}, {-49.19, -25.41}, {-49.20, -25.41}});
    m_s->responder(b, P::bloco({P::u32(0, quint32(sete.size()))}), sete);
    ESPERAR_IGUAL(m->lstAreas.size(), 1);
    QCOMPARE(m->servMapa->longitude, -49.10);
    QCOMPARE(m->servMapa->latitude, -25.30);
    m_s->responder(a, P::bloco({P::u32(0, quint32(cinco.size()))}), cinco);
    ESPERAR_IGUAL(m->lstAreas.size(), 2);
    // The view follows the first answer of the batch to arrive, not the first id requested, so it
    // is still on area 7.
    QCOMPARE(m->servMapa->longitude, -49.10);
    QCOMPARE(m->qtdAreasRecebidas, 2);
    // The list is in order of arrival, which puts area 5 at index 1 although it was requested
    // first.
    graphicsImagemArea* area5 = m->lstAreas.at(1);
    QCOMPARE(area5->areoid, 5u);
    QCOMPARE(area5->nome, QStringLiteral("Centro"));
    QCOMPARE(area5->lstPontos.size(), 4);
    QCOMPARE(area5->lstPontos.at(1), ponto(-49.19, -25.40));
    QVERIFY(area5->isVisible());
    // Vertices asked by another window are not this map's.
    QObject outro;
    m_s->janela()->principal()->getPontosArea(&outro, 5);
    quadroTeste c;
    QVERIFY(m_s->aguardarPedido(36, &c));
    m_s->responder(c, P::bloco({P::u32(0, quint32(sete.size()))}), sete);
    m->removerArea({5, 7});
    QVERIFY(m->lstAreas.isEmpty());
    QTest::qWait(0);
    // The counter goes from 2 to 3 even for the other window's answer, which shows that it has
    // been handled. Without that wait the empty list below could just mean the answer had not come
    // yet.
    ESPERAR_VERDADE(m->qtdAreasRecebidas == 3);
    QVERIFY(m->lstAreas.isEmpty());
}

void tst_mapaObjetos::rotaSalva_data()
{
    QTest::addColumn<bool>("editar");
    QTest::newRow("editar") << true;
    QTest::newRow("mostrar") << false;
}

// The reply from the server is empty and the points come from the cache filled here. The two rows
// differ in the flag given to getPontosRota: with it the route opens for editing, without it the
// route is just drawn.
void tst_mapaObjetos::rotaSalva()
{
    QFETCH(bool, editar);
    sMapa* m = mapa();
    cliConf& c = m_s->conf();
    // The second row inserts the same three points again, so those of the first row have to go.
    c.limparPontosRota();
    c.insPontoRota(1, QStringLiteral("Saida"), 150, -25.40, -49.30);
    c.insPontoRota(2, QStringLiteral("Meio"), 150, -25.42, -49.28);
    c.insPontoRota(3, QStringLiteral("Chegada"), 150, -25.44, -49.26);
    // The map takes route points asked by its own route list.
    m_s->janela()->principal()->getPontosRota(m->janCadRota, 17, editar);
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(27, &q));
    m_s->responder(q, cargaTeste::blocoArrays({}));
    ESPERAR_VERDADE(m->ultimoPontoRota);
    // The cache's order: the highest index first, so the chain ends at point 1.
    QList<QPointF> cadeia;
    // The chain is linked backwards: each point reaches the one before it through its incoming
    // line. Prepending while walking from the last point restores the drawing order, here 3, 2, 1.
    for (graphicsPontoLinhas* p = m->ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->pontoInicial : nullptr)
        cadeia.prepend(QPointF(p->longitude, p->latitude));
    QCOMPARE(cadeia, (QList<QPointF>{{-49.26, -25.44}, {-49.28, -25.42}, {-49.30, -25.40}}));
    QCOMPARE(m->servMapa->latitude, -25.40);
    QCOMPARE(m->actDesenharRota->isChecked(), editar);
    // An edit id of 0 means no saved route is being edited, so a save would create a new one.
    QCOMPARE(m->rotoidEdicao, editar ? 17u : 0u);
    if (!editar)
        return;
    QCOMPARE(m->rotnomeEdicao, QStringLiteral("Rota 17"));
    QCOMPARE(m->rotraioEdicao, 300u);
    // Saving updates route 17 with the name and radius it opened with.
    QString nome;
    int raio = 0;
    // This answer reads the fields and changes nothing, so the request must repeat what the dialog
    // was prefilled with.
    m_s->prompts().respostasDialogo.enqueue([&](QDialog* d) {
        nome = d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->text();
        raio = d->findChild<QSpinBox*>(QStringLiteral("spbRaio"))->value();
        return int(QDialog::Accepted);
    });
    m->actSalvar->trigger();
    QVERIFY(m_s->aguardarPedido(267, &q));
    QCOMPARE(nome, QStringLiteral("Rota 17"));
    QCOMPARE(raio, 300);
    QCOMPARE(q.numero(0), quint64(17));
    QCOMPARE(q.texto(1), QStringLiteral("Rota 17"));
    QCOMPARE(q.numero(2), quint64(300));
    // The bytes go from the last drawn point back to the first, which puts them in index order 1,
    // 2, 3 again. The points keep their radius of 150 while the route's own 300 travels as a
    // separate value.
    QCOMPARE(P::hex(q.payload), P::hex(pontoRota(-25.40, -49.30, 150) + pontoRota(-25.42, -49.28, 150) +
                                       pontoRota(-25.44, -49.26, 150)));
    // A kept request that is not a route-points one with two values does nothing.
    m->finalizarDesenho();
    // The route has to be off the map first, or the null check at the end would find the one drawn
    // above.
    m->removerPontosRota();
    m_s->janela()->principal()->getPontosArea(m, 17);
    QVERIFY(m_s->aguardarPedido(36, &q));
    m->getPontosRotaOk(q.ticket, 17);
    QVERIFY(!m->ultimoPontoRota);
}

// Covers a new route: the name loop, the order of the points on the wire, and the fact that
// sending does not yet close the tool.
void tst_mapaObjetos::salvarRota()
{
    sMapa* m = mapa();
    // Drawn A, B, C; sent C, B, A, longitude first.
    m->criarRotaPontos({-25.40, -25.41, -25.42}, {-49.30, -49.29, -49.28});
    // An empty name opens the dialog again.
    m_s->prompts().respostasDialogo << nomear(QStringLiteral("  ")) << nomear(QStringLiteral("Nova  rota"), 450);
    m->actSalvar->trigger();
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(268, &q));
    // Two dialogs and one box: the name made of two spaces counts as empty, and the second answer
    // is taken.
    QCOMPARE(m_s->prompts().dialogos.size(), 2);
    QCOMPARE(m_s->prompts().mensagens.size(), 1);
    QCOMPARE(m_s->prompts().mensagens.at(0).texto, QStringLiteral("Nome inválido!"));
    // The double space inside the typed name is reduced to one before sending.
    QCOMPARE(q.texto(0), QStringLiteral("Nova rota"));
    QCOMPARE(q.numero(1), quint64(450));
    QCOMPARE(q.numero(2), quint64(0));
    QCOMPARE(q.payload.size(), 3 * 532);
    QCOMPARE(P::hex(q.payload),
             P::hex(pontoRota(-25.42, -49.28, 100) + pontoRota(-25.41, -49.29, 100) + pontoRota(-25.40, -49.30, 100)));
    // The tool stays on after the request because the central has not confirmed it yet;
    // confirmacoes covers the moment it ends.
    QVERIFY(m->actDesenharRota->isChecked());
    // "Salvar" without a tool, or with the edit flag clear, does nothing.
    m->finalizarDesenho();
    m->actSalvar->trigger();
    QVERIFY(m_s->prompts().dialogos.size() == 2);
}

void tst_mapaObjetos::salvarArea()
{
    sMapa* m = mapa();
    m->adicionarArea();
    // A triangle of 0.01 degree legs (about 600000 m²), in click order.
    const QPoint cliques[] = {{100, 100}, {300, 100}, {100, 300}};
    for (const QPoint& p : cliques)
        m->insPontoArea(p);
    // The map turned the clicks into coordinates. They are copied before saving, so the expected
    // bytes rest on its own figures and not on a second pixel conversion.
    const QList<ponto> vertices = m->desenhoArea->lstPontos;
    QCOMPARE(vertices.size(), 3);
    QString titulo;
    // Wraps nomear to note the window title on the way, then calls it at once with the same
    // dialog.
    m_s->prompts().respostasDialogo << [&titulo](QDialog* d) {
        titulo = d->windowTitle();
        return nomear(QStringLiteral("Triangulo"))(d);
    };
    m->actSalvar->trigger();
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(32, &q));
    QCOMPARE(q.texto(0), QStringLiteral("Triangulo"));
    QCOMPARE(q.numero(1), quint64(0));
    QByteArray esperado;
    for (const ponto& v : vertices)
        esperado += leReal(v.longitude) + leReal(v.latitude);
    // Three vertices of two 8-byte reals: 3 * 16 = 48 bytes, with no name or radius per vertex as
    // a route has.
    QCOMPARE(q.payload.size(), 48);
    QCOMPARE(P::hex(q.payload), P::hex(esperado));
    QCOMPARE(titulo, QStringLiteral("Salvar área"));
}

void tst_mapaObjetos::salvarPontoReferencia()
{
    sMapa* m = mapa();
    // A new point from the drawing: corners, centre and size from the rectangle.
    m->adicionarPontoReferencia(true);
    // The two clicks set opposite corners of the rectangle; the drawn data is copied just after,
    // before the save can change it.
    m->setPontoReferencia(QPoint(200, 200));
    m->setPontoReferencia(QPoint(260, 240));
    const dadosPontoReferencia r = m->desenhoPontoReferencia->pontoReferencia;
    frmPontoReferencia* editor = nullptr;
    // An actuator the point's action rows offer (type 83, equipment mask 1).
    m_s->conf().insAtuador(7, QStringLiteral("Portao sul"), 83, 1);
    // Fills one action row as a user would and keeps the editor's address, so the test can check
    // afterwards that it was the map's own editor that opened.
    m_s->prompts().respostasDialogo << [&](QDialog* d) {
        editor = qobject_cast<frmPontoReferencia*>(d);
        d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral("Doca"));
        sFrameEventoItem* linha = editor->linhasAcao().value(0);
        const int i = linha->cboTipo()->findData(QStringLiteral("7"));
        linha->cboTipo()->setCurrentIndex(i);
        // Setting the index from code does not emit the combo's activated signal, so the handler
        // for a user's choice is called by hand, before the operator is picked.
        linha->cboEventoAtivado(i);
        linha->cboOperador()->setCurrentIndex(1);
        // Goes through the OK button so that the editor's own handling runs, and hands back the
        // result it set.
        d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return d->result();
    };
    m->actSalvar->trigger();
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(38, &q));
    QCOMPARE(editor, m->janPontoReferencia);
    QCOMPARE(q.texto(0), QStringLiteral("Doca"));
    // Corners in the signal's order: upper-left latitude and longitude, then lower-right.
    QCOMPARE(q.parametro(2)->real(), QString::number(r.getLatitude1(), 'f', 6).toDouble());
    // The corners come from pixels and have more digits than are sent. The expected value takes
    // the same path through six-decimal text, so -25.40123456 would be compared as -25.401235.
    QCOMPARE(q.parametro(3)->real(), QString::number(r.getLongitude1(), 'f', 6).toDouble());
    QCOMPARE(q.parametro(4)->real(), QString::number(r.getLatitude2(), 'f', 6).toDouble());
    QCOMPARE(q.parametro(5)->real(), QString::number(r.getLongitude2(), 'f', 6).toDouble());
    // One filled row gives three words, the first being the id of the chosen actuator.
    QCOMPARE(q.texto(6), QStringLiteral("7 O 1"));
    QCOMPARE(q.numero(7), quint64(0));

    // Editing point 11: its data in the editor, seven action words give two rows, and 39 with its id.
    int acoes = 0;
    QString grau, minuto, segundo;
    m_s->prompts().respostasDialogo << [&](QDialog* d) {
        acoes = qobject_cast<frmPontoReferencia*>(d)->quantidadeAcoes();
        grau = d->findChild<QLineEdit*>(QStringLiteral("ledtLatCentralGrau"))->text();
        minuto = d->findChild<QLineEdit*>(QStringLiteral("ledtLatCentralMinuto"))->text();
        segundo = d->findChild<QLineEdit*>(QStringLiteral("ledtLatCentralSegundo"))->text();
        return aceitar(d);
    };
    dadosPontoReferencia p11 = m_s->conf().getPontoReferencia(11);
    m->editar_ponto_referencia(p11);
    QVERIFY(m_s->aguardarPedido(39, &q));
    QCOMPARE(acoes, 2);
    // Centre latitude -25.405: -25, 24, 18.00.
    QCOMPARE(grau, QStringLiteral("-25"));
    // The centre is halfway between -25.40 and -25.41. Of 0.405 degree, 0.405 * 60 = 24.3 gives 24
    // minutes, and 0.3 * 60 gives 18.00 seconds.
    QCOMPARE(minuto, QStringLiteral("24"));
    QCOMPARE(segundo, QStringLiteral("18.00"));
    // The id comes first in 39, so the other values sit one place further on than in 38: the
    // corners are 3 to 6 and the last value is 8.
    QCOMPARE(q.numero(0), quint64(11));
    QCOMPARE(q.texto(1), QStringLiteral("Posto"));
    QCOMPARE(q.texto(2), QStringLiteral("posto da BR"));
    QCOMPARE(q.parametro(3)->real(), -25.40);
    QCOMPARE(q.parametro(6)->real(), -49.29);
    QCOMPARE(q.numero(8), quint64(1));
    // The list is asked again.
    QVERIFY(m_s->aguardarPedido(41));
}

void tst_mapaObjetos::salvarAreaZpt()
{
    sMapa* m = mapa();
    // A new square grows to the minimum (20000 m²) and is sent with no rule.
    m->adicionarAreaZpt(true);
    m->setAreaZpt(QPoint(300, 300));
    // A single click is enough for a square, and its side must reach about 141.4 m to cover 20000
    // m².
    QVERIFY(m->calcularAreaRetangulo(m->desenhoAreaZpt->areaZpt) >= 20000);
    m_s->prompts().respostasDialogo << nomear(QStringLiteral("Nova"));
    m->actSalvar->trigger();
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(191, &q));
    // New and edited areas share code 191. An id of 0 marks a new one, and the edit below sends 9.
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(q.texto(1), QStringLiteral("Nova"));
    QCOMPARE(q.numero(7), quint64(0));
    // An edited area keeps its cached rule.
    dadosAreaZpt z9 = m_s->conf().getAreaZpt(9);
    m_s->prompts().respostasDialogo << aceitar;
    m->editarAreaZpt(z9);
    QVERIFY(m_s->aguardarPedido(191, &q));
    QCOMPARE(q.numero(0), quint64(9));
    QCOMPARE(q.texto(1), QStringLiteral("Patio"));
    QCOMPARE(q.parametro(3)->real(), -25.45);
    QCOMPARE(q.parametro(6)->real(), -49.24);
    QCOMPARE(q.numero(7), quint64(1));
    QVERIFY(m_s->aguardarPedido(190));
    // The editor refuses an area below the minimum it was given.
    frmAreaZpt* e = m->janAreaZpt;
    e->setAltura(100);
    e->setLargura(100);
    e->setAreaMinima(20000);
    // The editor was accepted a moment ago and still holds that result, so it is reset. Otherwise
    // the check after the click would be looking at the old value.
    e->setResult(QDialog::Rejected);
    e->show();
    e->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(e->result() != QDialog::Accepted);
    QVERIFY(m_s->prompts().mensagens.last().texto.contains(QStringLiteral("20000")));
    e->hide();
}

// "caso" selects the branch in recusas(), and %1 stands for the drawn area in whole square metres,
// which the branch works out.
void tst_mapaObjetos::recusas_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    const QString negada = QStringLiteral("Permissão negada!");
    // The expected text has a soft hyphen inside "mínimo". It does not show on screen, but the
    // comparison is exact and fails without it.
    QTest::newRow("rota de um ponto") << "rota1" << "Erro"
                                      << QStringLiteral("A rota deve possuir no mí\u00adnimo dois pontos!");
    QTest::newRow("área de dois vértices") << "area2" << "Erro" << "Uma área deve ter ao menos três pontos!";
    QTest::newRow("quadrado de 100 m") << "area100" << "Erro"
                                       << "A área deve ser maior que 20000 m².\nA área desenhada possui %1 m²";
    QTest::newRow("ZPT nova abaixo do mínimo") << "zptPequena" << "Erro"
                                               << "A área deve ser maior que 20000 m².\nA área desenhada possui %1 m²";
    QTest::newRow("área sem nome") << "areaSemNome" << "Erro" << "Nome inválido!";
    QTest::newRow("direito 6") << "direito6" << "Restrição" << negada;
    QTest::newRow("direito 7") << "direito7" << "Restrição" << negada;
    QTest::newRow("direito 8") << "direito8" << "Restrição" << negada;
    QTest::newRow("direito 17") << "direito17" << "Restrição de acesso" << negada;
}

// Each row starts a tool, leaves the drawing in a state that cannot be saved and triggers
// "Salvar". The checks are common to the rows: one box, no request, and the tool still active.
void tst_mapaObjetos::recusas()
{
    QFETCH(QString, caso);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    sMapa* m = mapa();
    GravadorInterface& g = m_s->prompts();
    auto quadrado = [m](double lado) {
        // A square of 'lado' metres a side, its vertices around the view's centre.
        const double lat = m->servMapa->latitude, lon = m->servMapa->longitude;
        // Metres become degrees of latitude by a fixed factor, then degrees of longitude by
        // dividing by the cosine. 100 m is about 0.000899 degree north to south and, at latitude
        // -25.3, about 0.000995 east to west.
        const double grausLat = lado / 111212.37993707867;
        const double grausLon = grausLat / std::cos(lat * M_PI / 180.0);
        for (const QPointF& c : {QPointF(0, 0), QPointF(grausLon, 0), QPointF(grausLon, -grausLat), QPointF(0, -grausLat)})
            m->desenhoArea->lstPontos << ponto(lon + c.x(), lat + c.y());
    };
    qint64 area = 0;
    if (caso == QLatin1String("rota1")) {
        m->adicionarRota();
        // The name is asked before the points are counted, so this row needs an answer ready even
        // though the route is refused.
        g.respostasDialogo << nomear(QStringLiteral("Curta"));
    } else if (caso == QLatin1String("area2")) {
        m->adicionarArea();
        m->insPontoArea(QPoint(100, 100));
        m->insPontoArea(QPoint(200, 100));
    } else if (caso == QLatin1String("area100")) {
        m->adicionarArea();
        // The vertices are put straight into the drawing, since clicks would tie the size to the
        // pixel grid and the zoom.
        quadrado(100);
        // Cut to a whole number, not rounded, to match the figure in the box. The check below
        // makes sure the square really is close to 100 * 100 = 10000 m².
        area = qint64(std::trunc(m->calcularAreaPoligono(m->desenhoArea->lstPontos)));
        QVERIFY(qAbs(area - 10000) < 50);
    } else if (caso == QLatin1String("zptPequena")) {
        m->adicionarAreaZpt(true);
        // A click would grow the square to the minimum, so the rectangle is replaced directly.
        // 0.0009 degree a side is about 100 m by 91 m, well under 20000 m².
        m->desenhoAreaZpt->areaZpt = dadosAreaZpt(0, QStringLiteral("z"), QString(), -25.0, -49.0, -25.0009,
                                                  -48.9991, QString(), QString(), 0);
        const double altura = graphicsViewMapa::distanciaEntrePontos(-25.0, -49.0, -25.0009, -49.0);
        const double largura = graphicsViewMapa::distanciaEntrePontos(-25.0, -49.0, -25.0, -48.9991);
        area = qint64(std::trunc(altura * largura));
    } else if (caso == QLatin1String("areaSemNome")) {
        m->adicionarArea();
        for (const QPoint& p : {QPoint(100, 100), QPoint(300, 100), QPoint(100, 300)})
            m->insPontoArea(p);
        g.respostasDialogo << nomear(QString());
    } else {
        // "direito" has seven letters, so "direito17" leaves 17, the number of the bit to clear.
        // Bit 6 goes with reference points, 7 with areas, 8 with routes and 17 with ZPT areas.
        const int bit = caso.mid(7).toInt();
        m_s->conf().setPermVisualizacao(~0ULL & ~(1ULL << bit));
        if (bit == 6)
            m->adicionarPontoReferencia(true);
        else if (bit == 7)
            m->adicionarArea();
        else if (bit == 8)
            m->adicionarRota();
        else
            m->adicionarAreaZpt(true);
    }
    m->actSalvar->trigger();
    // One box in total, counting both the start of the tool and the save.
    QCOMPARE(g.mensagens.size(), 1);
    QCOMPARE(g.mensagens.at(0).titulo, titulo);
    // Only the texts with a placeholder go through arg(), which prints a warning when there is
    // none.
    QCOMPARE(g.mensagens.at(0).texto, texto.contains(QLatin1String("%1")) ? texto.arg(area) : texto);
    // Refused before any dialog, except the name checks.
    QCOMPARE(g.dialogos.size(), caso == QLatin1String("rota1") || caso == QLatin1String("areaSemNome") ? 1 : 0);
    // Nothing sent, and the drawing is still there.
    QTest::qWait(50);
    // The codes that save something: 268 and 267 a new and an edited route, 32 an area, 38 and 39
    // a new and an edited reference point, 191 a ZPT area.
    for (quint16 codigo : {268, 267, 32, 38, 39, 191})
        QVERIFY2(pedidos(codigo).isEmpty(), qPrintable(QString::number(codigo)));
    QVERIFY(m->visao->desenhoAtivo);
}

// A confirmation should end the tool of the map that sent the request and leave others alone. Each
// part therefore has a confirmation meant for someone else, or a tool still waiting, next to the
// one that counts.
void tst_mapaObjetos::confirmacoes()
{
    sMapa* m = mapa();
    // A point the monitoring table asked for leaves the map's tool on.
    m->adicionarPontoReferencia(true);
    m->setPontoReferencia(QPoint(200, 200));
    // The spy shows when the answer has been delivered. Without it the tool would look untouched
    // just because nothing had arrived yet.
    QSignalSpy pontos(m_s->janela()->dispatcher(), &comandos::inserirPontoReferenciaOk);
    QObject tabela;
    m_s->janela()->principal()->inserirPontoReferencia(&tabela, QStringLiteral("t"), QString(), -25.0, -49.0, -25.1,
                                                       -48.9, QString(), 0);
    quadroTeste q;
    QVERIFY(m_s->aguardarPedido(38, &q));
    m_s->responder(q, P::bloco({P::u32(0, 501)}));
    ESPERAR_IGUAL(pontos.count(), 1);
    QVERIFY(m->actDesenharPontoReferencia->isChecked());
    // The map's own insert ends it.
    m_s->prompts().respostasDialogo << aceitar;
    m->actSalvar->trigger();
    QVERIFY(m_s->aguardarPedido(38, &q));
    // Sent but not confirmed: the tool must still be on here, so that its end below can be put
    // down to the answer.
    QVERIFY(m->actDesenharPontoReferencia->isChecked());
    m_s->responder(q, P::bloco({P::u32(0, 502)}));
    ESPERAR_VERDADE(!m->actDesenharPontoReferencia->isChecked());
    QVERIFY(!m->desenhoPontoReferencia);

    // A ZPT area saved in a second map does not end the dock map's tool; the second map's does.
    QMetaObject::invokeMethod(m_s->janela(), "novaJanelaMapa");
    sMapa* segundo = nullptr;
    // The slot is invoked without a return value, so the new map is searched for as the central
    // widget of a top-level main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* mw = qobject_cast<QMainWindow*>(w))
            if (auto* s = qobject_cast<sMapa*>(mw->centralWidget()))
                segundo = s;
    QVERIFY(segundo);
    m->adicionarAreaZpt(true);
    m->setAreaZpt(QPoint(100, 100));
    // Both maps have the same tool on at once, so the requester is what tells their confirmations
    // apart.
    segundo->adicionarAreaZpt(true);
    segundo->setAreaZpt(QPoint(100, 100));
    m_s->prompts().respostasDialogo << aceitar;
    segundo->actSalvar->trigger();
    QVERIFY(m_s->aguardarPedido(191, &q));
    m_s->responder(q, P::bloco({P::u32(0, 77), P::u8(1, 1)}));
    ESPERAR_VERDADE(!segundo->actDesenharAreaZpt->isChecked());
    // The wait on the second map has already shown that answer 77 was handled, so this check does
    // not come too early.
    QVERIFY(m->actDesenharAreaZpt->isChecked());
    m_s->prompts().respostasDialogo << aceitar;
    m->actSalvar->trigger();
    QVERIFY(m_s->aguardarPedido(191, &q));
    m_s->responder(q, P::bloco({P::u32(0, 78), P::u8(1, 1)}));
    ESPERAR_VERDADE(!m->actDesenharAreaZpt->isChecked());

    // The area confirmation of this map's insert ends its tool too.
    m->adicionarArea();
    for (const QPoint& p : {QPoint(100, 100), QPoint(300, 100), QPoint(100, 300)})
        m->insPontoArea(p);
    m_s->prompts().respostasDialogo << nomear(QStringLiteral("A"));
    m->actSalvar->trigger();
    QVERIFY(m_s->aguardarPedido(32, &q));
    // As with the point, the request alone leaves the tool on; the answer with id 90 is what ends
    // it.
    QVERIFY(m->actDesenharArea->isChecked());
    m_s->responder(q, P::bloco({P::u32(0, 90)}));
    ESPERAR_VERDADE(!m->actDesenharArea->isChecked());
}

// Creates the application object that the windows need. The moc output is included below because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_mapaObjetos)
#include "tst_mapa_objetos.moc"
