// The camera-image report: the answer reader, the filter test, the reference text and the save
// name as pure functions; then the window through the real main window logged in to the
// scripted central: the vehicle menu's entry, the search (163), the point (112), the image (144),
// the image request (145), paging, filters, stale replies and saving.
#include "cliconf.h"
#include "frmmain.h"
#include "frmrelatorioimagens.h"
#include "imagensteste.h"
#include "protocoloteste.h"
#include "sessaoteste.h"
#include "sinformacoesimagens.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <memory>

using P = protocoloTeste;
using R = frmRelatorioImagens;
namespace I = imagensTeste;

namespace {

// Builds n default records, so that a row of the data table can declare one total and carry
// another number of records. With n = 0 the list stays empty.
QStringList vezes(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << I::linha({});
    return l;
}

} // namespace

// QtTest runs the private slots in declaration order, and here the order matters. The first three
// use static functions of the window class alone. From aberturaEBusca on, the slots share one
// window: respostaEDetalhe leaves the three records that imagemERequisicao and paginacaoEFiltros
// work on, and paginacaoEFiltros goes back to the first vehicle before falhas and salvar. Moving a
// slot changes what the next one finds.
class tst_relatorio_imagens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void resposta_data();
    void resposta();
    void filtroPuro_data();
    void filtroPuro();
    void referenciaENome();
    void aberturaEBusca();
    void respostaEDetalhe();
    void imagemERequisicao();
    void paginacaoEFiltros();
    void falhas();
    void salvar();

private:
    // Dereferences the session, so it holds from initTestCase until cleanupTestCase resets the
    // pointer.
    sessaoTeste& s() { return *m_sessao; }
    R* janela() { return s().janela<R>(); }
    quint32 veioid() { return s().frota().veiculos.at(0).veioid; }
    // The next point request (112) for this id; the table asks its own.
    bool aguardarPonto(quint32 id, quadroTeste* q)
    {
        // A request for another id is overwritten in q by the next one and gets no answer here.
        // The loop ends with false once aguardarPedido stops delivering.
        while (s().aguardarPedido(112, q))
            if (q->numero(0) == id)
                return true;
        return false;
    }
    // The next image request (144) for this image id.
    bool aguardarImagem(quint32 id, quadroTeste* q)
    {
        // Same scheme as aguardarPonto, but in a 144 the image id is field 1, not field 0.
        while (s().aguardarPedido(144, q))
            if (q->numero(1) == id)
                return true;
        return false;
    }
    // Runs a search (answered "&Sim") and answers it with this text.
    bool buscar(const QString& xml, quadroTeste* pedido = nullptr);

    std::unique_ptr<sessaoTeste> m_sessao;
};

void tst_relatorio_imagens::initTestCase()
{
    sessaoTeste::opcoes o;
    // The fleet is adjusted through the options because it must be in place before the session is
    // built. Sensor 5 is tied to the name "Porta", which respostaEDetalhe expects in the table and
    // in the detail, and the plate "ABC1234" returns in the window title and in the proposed file
    // name.
    o.ajustarFrota = [](frotaTeste::frota& f) {
        f.veiculos[0].placa = QStringLiteral("ABC1234");
        f.veiculos[0].sensores[0] = 5;
        f.atuadores = {{5, QStringLiteral("Porta")}, {7, QStringLiteral("Bloqueio")}};
    };
    m_sessao = std::make_unique<sessaoTeste>(o);
    // If this check or the next one fails, QtTest skips the test slots, so none of them has to
    // cope with a missing window.
    QVERIFY(s().logar());
    QVERIFY(janela());
}

void tst_relatorio_imagens::cleanupTestCase()
{
    // Ends the session after the last slot; s() must not be called from here on.
    m_sessao.reset();
}

void tst_relatorio_imagens::resposta_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<bool>("malFormada");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("registros");
    const QString tres = I::resposta(3, {I::linha({}), I::linha({}), I::linha({})});
    // An empty text is a situation of its own and does not count as malformed, unlike "abc" below,
    // which is read and found malformed.
    QTest::newRow("vazia") << "" << int(R::respostaLida::VAZIA) << false << 0 << 0;
    // Bytes before the first "<" are skipped, so the three records behind them are read as usual.
    QTest::newRow("lixo antes do <") << QStringLiteral("\x01\x02lixo") + tres << int(R::respostaLida::LIDA) << false
                                     << 3 << 3;
    QTest::newRow("sem <") << "abc" << int(R::respostaLida::LIDA) << true << 0 << 0;
    // The total of 3 stands before the point where the XML breaks off, yet 0 is expected: a
    // malformed answer gives up what was already read.
    QTest::newRow("mal formada") << "<r><total val='3'><linha>" << int(R::respostaLida::LIDA) << true << 0 << 0;
    // A declared total of 0 wins over the record that is present: no record is kept.
    QTest::newRow("contagem 0 com linhas") << I::resposta(0, {I::linha({})}) << int(R::respostaLida::LIDA) << false
                                           << 0 << 0;
    // The declared total is no upper limit: 3 are announced, 5 come, and 5 are kept. The row after
    // it has the opposite case, where 5 announced and 2 present give 2 without an error.
    QTest::newRow("3 com cinco") << I::resposta(3, vezes(5)) << int(R::respostaLida::LIDA)
                                 << false << 3 << 5;
    QTest::newRow("5 com duas") << I::resposta(5, vezes(2)) << int(R::respostaLida::LIDA) << false
                                << 5 << 2;
    // Zero alone suppresses the records. A total of -2 is handed on unchanged and both records
    // stay.
    QTest::newRow("negativa") << I::resposta(-2, vezes(2)) << int(R::respostaLida::LIDA) << false
                              << -2 << 2;
    // A total of 2 with no record at all has its own situation, which keeps it apart from the
    // answer with total 0.
    QTest::newRow("sem linha") << I::resposta(2, {}) << int(R::respostaLida::SEM_LINHA) << false << 2 << 0;
}

void tst_relatorio_imagens::resposta()
{
    QFETCH(QString, texto);
    QFETCH(int, situacao);
    QFETCH(bool, malFormada);
    QFETCH(int, total);
    QFETCH(int, registros);
    QObject pai;
    // The records become children of pai and r holds plain pointers to them, so pai has to outlive
    // their use. The loop at the end checks that ownership for each record.
    const R::respostaLida r = R::lerResposta(texto, &pai);
    QCOMPARE(int(r.situacao), situacao);
    QCOMPARE(r.malFormada, malFormada);
    QCOMPARE(r.total, total);
    QCOMPARE(r.registros.size(), registros);
    for (SInformacoesImagens* x : r.registros)
        QCOMPARE(x->parent(), &pai);
}

void tst_relatorio_imagens::filtroPuro_data()
{
    QTest::addColumn<QString>("imagemok");
    QTest::addColumn<QString>("cameras");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("imagemOk");
    QTest::addColumn<int>("camera");
    QTest::addColumn<QString>("dataLida");
    // The plain case: "1" means there is an image, and the date turns from 2019-03-01 into
    // 01/03/2019 with the time unchanged.
    QTest::newRow("1") << "1" << "3" << "2019-03-01 07:05:09" << 1 << 3 << "01/03/2019 07:05:09";
    // Three edges in one row: "2" does not count as an image, camera 261 wraps to 261 - 256 = 5
    // because it is kept in eight bits, and 30 February is no valid date, so the text comes out
    // empty.
    QTest::newRow("2") << "2" << "261" << "2019-02-30 10:00:00" << 0 << 5 << "";
    // The word "true" does not count as an image either; the value has to be 1.
    QTest::newRow("true") << "true" << "5" << "x" << 0 << 5 << "";
    QTest::newRow("vazio") << "" << "" << "" << 0 << 0 << "";
}

void tst_relatorio_imagens::filtroPuro()
{
    QFETCH(QString, imagemok);
    QFETCH(QString, cameras);
    QFETCH(QString, data);
    QFETCH(int, imagemOk);
    QFETCH(int, camera);
    QFETCH(QString, dataLida);
    QObject pai;
    I::campos c;
    c.imagemok = imagemok;
    c.cameras = cameras;
    c.data = data;
    // The expected list is 1, 2, 4. The first child counts whatever its tag, so x gives 1; after
    // it the entrada elements count, and the 3 of outro is left out.
    c.entradas = QStringLiteral("<entradas><x val='1'/><entrada val='2'/><outro val='3'/><entrada val='4'/></entradas>");
    const R::respostaLida r = R::lerResposta(I::resposta(1, {I::linha(c)}), &pai);
    // Must hold before first() below, which needs a list that is not empty.
    QCOMPARE(r.registros.size(), 1);
    const SInformacoesImagens& x = *r.registros.first();
    QCOMPARE(int(x.getImagemOk()), imagemOk);
    QCOMPARE(int(x.getCamera()), camera);
    QCOMPARE(x.getData(), dataLida);
    // The first entry of getInformacoes is the same converted date, and it is empty too when the
    // date could not be read.
    QCOMPARE(x.getInformacoes().value(0), dataLida);
    QCOMPARE(x.getEntradas(), (QStringList{"1", "2", "4"}));

    // The filter: images first, then cameras; "Todas" keeps camera 5 only.
    R::estadoFiltro f;
    // A filter with nothing set lets nothing through; it does not mean "no restriction".
    QVERIFY(!R::passaFiltro(x, f));
    f.comImagem = true;
    QCOMPARE(R::passaFiltro(x, f), imagemOk == 1);
    // Starts from a fresh filter, so that comImagem from the step before does not mix with
    // semImagem.
    f = R::estadoFiltro();
    f.semImagem = true;
    QCOMPARE(R::passaFiltro(x, f), imagemOk != 1);
    f = R::estadoFiltro();
    // The index is the camera number less one: 4 is camera 5, the "Todas" box, and 2 is camera 3.
    // With both set, index 4 overrides the other, so the camera 3 record of row "1" is refused
    // although its own box is on.
    f.cameras[4] = true;
    f.cameras[2] = true;
    QCOMPARE(R::passaFiltro(x, f), camera == 5);
    // With index 4 off, index 2 takes effect again and the same camera 3 record passes.
    f.cameras[4] = false;
    QCOMPARE(R::passaFiltro(x, f), camera == 3);
}

void tst_relatorio_imagens::referenciaENome()
{
    // 1250 metres give 1.25 km with two decimals, and a bearing of 90 degrees gives E.
    QCOMPARE(R::textoReferencia("1250", "90", "Posto Sul"), QStringLiteral("1.25 km E de Posto Sul"));
    // Empty distance and bearing are read as 0, which gives 0.00 km and N, not an empty text.
    QCOMPARE(R::textoReferencia("", "", "P"), QStringLiteral("0.00 km N de P"));
    const QString casa = QDir::homePath();
    // The date is turned round and loses its separators: 01/03/2019 07:05:09 becomes 20190301
    // 070509, so names sort by time and hold no slash or colon.
    QCOMPARE(R::nomeProposto(casa, "ABC1234", "01/03/2019 07:05:09"), casa + "/ABC1234-20190301 070509.png");
    // The slash in the plate becomes an underscore, while dots and spaces stay as they are.
    QCOMPARE(R::nomeProposto(casa, "../a b", "01/03/2019 07:05:09"), casa + "/.._a b-20190301 070509.png");
    // Checks the folder, not the exact name: a plate made of "../" steps must not move the file
    // out of the proposed folder.
    QCOMPARE(QFileInfo(R::nomeProposto(casa, "../../x/y", "01/03/2019 07:05:09")).absolutePath(), casa);
}

// Returns once the answer is handed over, not once the window has shown it, so callers poll for
// the result. A null xml leaves the request open, and the caller can answer it later through
// pedido.
bool tst_relatorio_imagens::buscar(const QString& xml, quadroTeste* pedido)
{
    R* w = janela();
    // Fixed times one day apart: aberturaEBusca compares them with the fields of the request, and
    // equal times would stop at the warning box.
    w->dtedtInicio->setDateTime(QDateTime(QDate(2019, 3, 1), QTime(7, 5, 9)));
    w->dtedtFim->setDateTime(QDateTime(QDate(2019, 3, 2), QTime(7, 5, 9)));
    // The answer has to be queued before the click, because the question opens and is answered
    // inside mouseClick. Button 0 is "&Sim", 1 is "&Não".
    s().prompts().respostasBotao.enqueue(0);
    QTest::mouseClick(w->btnBuscar, Qt::LeftButton);
    quadroTeste q;
    if (!s().aguardarPedido(163, &q))
        return false;
    if (pedido)
        *pedido = q;
    // The test is isNull, not isEmpty: QString() means "do not answer", while an empty but
    // non-null text would be sent as an answer.
    if (!xml.isNull())
        s().responder(q, I::blocoLista(xml), xml.toLatin1());
    return true;
}

void tst_relatorio_imagens::aberturaEBusca()
{
    tabelaMonitor* t = s().janela()->tabela();
    // Emitting the table's signal opens the window for this vehicle without driving the context
    // menu.
    emit t->getRelatorioImagens(veioid());
    R* w = janela();
    ESPERAR_VERDADE(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Relatório de imagens - ABC1234"));
    QCOMPARE(w->tblwArquivos->rowCount(), 0);
    QVERIFY(!w->btnAnterior->isEnabled() && !w->btnPosterior->isEnabled() && !w->btnSalvarRecuperar->isEnabled());
    QVERIFY(!w->btnFiltrar->isEnabled());
    QCOMPARE(w->spbQtde->minimum(), 1);
    QCOMPARE(w->spbQtde->maximum(), 60);

    // Equal times: the box, nothing sent.
    const int mensagens = s().prompts().mensagens.size();
    // Equal start and end are refused before the question is asked, so no button answer is queued
    // here, and the count rises by exactly one.
    w->dtedtFim->setDateTime(w->dtedtInicio->dateTime());
    QTest::mouseClick(w->btnBuscar, Qt::LeftButton);
    QCOMPARE(s().prompts().mensagens.size(), mensagens + 1);
    QCOMPARE(s().prompts().mensagens.last().titulo, QStringLiteral("Erro de preenchimento"));
    // A request that must not come can only be shown by waiting, so the limit is kept short.
    QVERIFY(!s().aguardarPedido(163, nullptr, 200));
    // "&Não": nothing.
    w->dtedtFim->setDateTime(w->dtedtInicio->dateTime().addSecs(60));
    s().prompts().respostasBotao.enqueue(1);
    QTest::mouseClick(w->btnBuscar, Qt::LeftButton);
    QVERIFY(!s().aguardarPedido(163, nullptr, 200));
    // The times as shown, and the quantity.
    w->spbQtde->setValue(7);
    quadroTeste q;
    // The request stays unanswered; this step is about its fields: vehicle id, start, end and
    // quantity. The times go out with the clock values that were typed, with no shift of time
    // zone.
    QVERIFY(buscar(QString(), &q));
    QCOMPARE(q.numero(0), quint64(veioid()));
    QCOMPARE(q.texto(1), QStringLiteral("2019-03-01 07:05:09"));
    QCOMPARE(q.texto(2), QStringLiteral("2019-03-02 07:05:09"));
    QCOMPARE(q.numero(3), quint64(7));
}

void tst_relatorio_imagens::respostaEDetalhe()
{
    R* w = janela();
    // Three records that differ in what later slots need: a has an image, b has none, c has one
    // and belongs to camera 5. Both b and c are copies of a, so image 77 and point 41 hold for
    // them too.
    I::campos a;
    a.data = "2019-03-01 07:05:09";
    a.imagemok = "1";
    a.imagemref = "77";
    a.ponto = "41";
    // Value 0 has no name to show and 5 is "Porta" from initTestCase, so the column holds the
    // single entry "Porta; ".
    a.entradas = "<entradas><entrada val='0'/><entrada val='5'/></entradas>";
    a.cidade = "<b>x</b><img src=\"file:///dev/zero\">";
    I::campos b = a;
    b.data = "2019-03-01 08:00:00";
    b.imagemok = "0";
    I::campos c = a;
    c.data = "2019-03-01 07:05:09"; // the same time as the first: one image for both
    c.cameras = "5";
    QVERIFY(buscar(I::resposta(3, {I::linha(a), I::linha(b), I::linha(c)})));
    // The answer is handled in the event loop, so the row count is polled. The first row then
    // becomes current by itself, and that is what sets off the point request awaited below.
    ESPERAR_IGUAL(w->tblwArquivos->rowCount(), 3);
    QCOMPARE(w->tblwArquivos->currentRow(), 0);
    QCOMPARE(w->tblwArquivos->item(0, 2)->text(), QStringLiteral("Porta; "));
    QVERIFY(w->btnFiltrar->isEnabled());
    // The point is asked; its reply shows the detail.
    quadroTeste q;
    QVERIFY(aguardarPonto(41, &q));
    // The reply carries just the name; distance and bearing for "1.25 km E" come from the record's
    // default fields.
    s().responder(q, P::bloco({P::latin1(0, QStringLiteral("Posto Sul"))}));
    ESPERAR_VERDADE(w->tedtInformacao->toPlainText().contains(QStringLiteral("1.25 km E de Posto Sul")));
    const QString html = w->tedtInformacao->toHtml();
    // The tags must turn up as visible text. Had the view read the city as HTML, they would be
    // missing from the plain text.
    QVERIFY(w->tedtInformacao->toPlainText().contains(QStringLiteral("<b>x</b><img src=\"file:///dev/zero\">")));
    QVERIFY2(w->tedtInformacao->toPlainText().contains(QStringLiteral("\nPorta;\n")), qPrintable(w->tedtInformacao->toPlainText()));
    Q_UNUSED(html);
    // The reply is also stored in the configuration under its id.
    QCOMPARE(s().conf().getPontoReferencia(41).getPoreoid(), quint32(41));
}

void tst_relatorio_imagens::imagemERequisicao()
{
    R* w = janela();
    // Selecting row 0 again: the image is fetched; its reply shows it and serves both records.
    w->tblwArquivos->setCurrentCell(1, 0);
    ESPERAR_IGUAL(w->btnSalvarRecuperar->text(), QStringLiteral("Requisitar Imagem"));
    QVERIFY(w->lblImagem->text().startsWith(QLatin1Char('\t')));
    w->tblwArquivos->setCurrentCell(0, 0);
    quadroTeste q;
    QVERIFY(aguardarImagem(77, &q));
    const QByteArray png = I::png(40, 30);
    // The block holds the time and the PNG's length, and the PNG bytes follow it. The time is the
    // one that a and c share.
    s().responder(q, P::bloco({P::latin1(0, QStringLiteral("01/03/2019 07:05:09")), P::u32(1, quint32(png.size()))}),
                  png);
    ESPERAR_VERDADE(!w->lblImagem->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(w->btnSalvarRecuperar->text(), QStringLiteral("&Salvar"));
    w->tblwArquivos->setCurrentCell(2, 0);
    // Compared at once, without polling: the picture has to be there as soon as the row changes.
    QCOMPARE(w->lblImagem->pixmap(Qt::ReturnByValue).size(), QSize(40, 30)); // shown, not asked again

    // Request outcomes of a record without image.
    w->tblwArquivos->setCurrentCell(1, 0);
    // Codes whose outcome is a message. 9 stands for a code the window does not know. Code 1 is
    // tested after the loop, because it leads to a fetch.
    const struct
    {
        quint8 resposta;
        const char* texto;
    } casos[] = {{0, "A imagem foi pedida, mas ainda não está disponível no servidor."},
                 {2, "Imagem requisitada!"},
                 {9, "Resposta desconhecida. Tente novamente!"}};
    for (const auto& c : casos) {
        // Counted before the click, so that the two new entries, question and outcome, belong to
        // this pass.
        const int antes = s().prompts().mensagens.size();
        s().prompts().respostasBotao.enqueue(0);
        QTest::mouseClick(w->btnSalvarRecuperar, Qt::LeftButton);
        quadroTeste r;
        QVERIFY(s().aguardarPedido(145, &r));
        QCOMPARE(r.numero(1), quint64(77));
        s().responder(r, P::bloco({P::u8(0, c.resposta), P::u32(1, 88)}));
        // The question, then the outcome.
        ESPERAR_IGUAL(s().prompts().mensagens.size(), antes + 2);
        QCOMPARE(s().prompts().mensagens.last().titulo, QStringLiteral("Resposta da requisição"));
        QCOMPARE(s().prompts().mensagens.last().texto, QString::fromUtf8(c.texto));
        QCOMPARE(s().prompts().leiturasNaAbertura.last(), 0);
    }
    s().prompts().respostasBotao.enqueue(0);
    QTest::mouseClick(w->btnSalvarRecuperar, Qt::LeftButton);
    QVERIFY(s().aguardarPedido(145, &q));
    // With code 1 the reply's second field is the id to fetch: the window asks for image 99 by
    // itself, with no further click.
    s().responder(q, P::bloco({P::u8(0, 1), P::u32(1, 99)}));
    QVERIFY(aguardarImagem(99, &q));
}

void tst_relatorio_imagens::paginacaoEFiltros()
{
    R* w = janela();
    w->tblwArquivos->setCurrentCell(0, 0);
    // The first row has no previous one, the middle row has both neighbours, and the last has no
    // next one.
    QVERIFY(!w->btnAnterior->isEnabled() && w->btnPosterior->isEnabled());
    QTest::mouseClick(w->btnPosterior, Qt::LeftButton);
    QCOMPARE(w->tblwArquivos->currentRow(), 1);
    QVERIFY(w->btnAnterior->isEnabled() && w->btnPosterior->isEnabled());
    QTest::mouseClick(w->btnPosterior, Qt::LeftButton);
    QVERIFY(w->btnAnterior->isEnabled() && !w->btnPosterior->isEnabled());

    // Camera boxes: the fourth of four ends with only "Todas".
    for (QCheckBox* c : {w->chkCam1, w->chkCam2, w->chkCam3, w->chkCam4})
        QTest::mouseClick(c, Qt::LeftButton);
    // The fourth click fills the set of single cameras, and the window folds that into "Todas" and
    // clears the four boxes.
    QVERIFY(w->chkCam5->isChecked());
    for (QCheckBox* c : {w->chkCam1, w->chkCam2, w->chkCam3, w->chkCam4})
        QVERIFY(!c->isChecked());
    // Ticking a box changes nothing in the table; the filter takes effect with this button. Of the
    // three records, c alone has camera 5.
    QTest::mouseClick(w->btnFiltrar, Qt::LeftButton);
    QCOMPARE(w->tblwArquivos->rowCount(), 1); // camera 5 only
    // Nothing checked: empty table, buttons off, detail and image cleared.
    QTest::mouseClick(w->chkCam5, Qt::LeftButton);
    QTest::mouseClick(w->btnFiltrar, Qt::LeftButton);
    QCOMPARE(w->tblwArquivos->rowCount(), 0);
    QVERIFY(!w->btnSalvarRecuperar->isEnabled() && !w->btnAnterior->isEnabled() && !w->btnPosterior->isEnabled());
    QVERIFY(w->tedtInformacao->toPlainText().isEmpty());
    QVERIFY(w->lblImagem->pixmap(Qt::ReturnByValue).isNull());
    // With / without images.
    QTest::mouseClick(w->chkComImagem, Qt::LeftButton);
    // The image filter shuts out the camera boxes while it is on.
    QVERIFY(!w->chkCam1->isEnabled());
    QTest::mouseClick(w->btnFiltrar, Qt::LeftButton);
    // Records a and c have an image, b does not, so this gives 2 and the opposite filter below
    // gives 1.
    QCOMPARE(w->tblwArquivos->rowCount(), 2);
    QTest::mouseClick(w->chkSemImagem, Qt::LeftButton);
    // The two image boxes exclude each other: ticking one clears the other.
    QVERIFY(!w->chkComImagem->isChecked());
    QTest::mouseClick(w->btnFiltrar, Qt::LeftButton);
    QCOMPARE(w->tblwArquivos->rowCount(), 1);
    QTest::mouseClick(w->btnLimparFiltro, Qt::LeftButton);
    // All three records return without a new search, so filtering must not discard the ones it
    // hides.
    QCOMPARE(w->tblwArquivos->rowCount(), 3);
    QVERIFY(!w->chkSemImagem->isChecked() && w->chkCam1->isEnabled());
    // "Limpar filtro" with no filter applied does nothing.
    w->tblwArquivos->setCurrentCell(2, 0);
    QTest::mouseClick(w->btnLimparFiltro, Qt::LeftButton);
    // Filling the table makes the first row current, so row 2 still being current shows that the
    // table was not rebuilt.
    QCOMPARE(w->tblwArquivos->currentRow(), 2);

    // Reopened for another vehicle: no position of the first one comes back.
    const quint32 outro = s().frota().veiculos.at(1).veioid;
    emit s().janela()->tabela()->getRelatorioImagens(outro);
    QVERIFY(!w->btnFiltrar->isEnabled());
    QTest::mouseClick(w->btnFiltrar, Qt::LeftButton); // disabled: nothing
    QCOMPARE(w->tblwArquivos->rowCount(), 0);
    // Enabling the controls by hand lets the click reach the filter code, which must cope with
    // having no records.
    w->chkComImagem->setEnabled(true);
    w->btnFiltrar->setEnabled(true);
    QTest::mouseClick(w->btnFiltrar, Qt::LeftButton);
    QCOMPARE(w->tblwArquivos->rowCount(), 0);
    // Returns to the first vehicle, whose id and plate the next slots rely on.
    emit s().janela()->tabela()->getRelatorioImagens(veioid());
}

void tst_relatorio_imagens::falhas()
{
    R* w = janela();
    // Two searches before either answers: rows match records.
    quadroTeste a, b;
    // Both requests are held open, so the test decides when each answer arrives.
    QVERIFY(buscar(QString(), &a));
    QVERIFY(buscar(QString(), &b));
    I::campos x;
    x.ponto = "55";
    x.data = "2019-03-01 09:00:00";
    // Two records, then one: a final count of 1 shows that the second answer replaced the first,
    // as appending would give 3.
    const QString primeira = I::resposta(2, {I::linha(x), I::linha(x)});
    const QString segunda = I::resposta(1, {I::linha(x)});
    s().responder(a, P::bloco({P::u32(0, quint32(primeira.size()))}), primeira.toLatin1());
    quadroTeste ponto;
    // This point request shows that the first answer has been processed before the second is sent.
    QVERIFY(aguardarPonto(55, &ponto));
    s().responder(b, P::bloco({P::u32(0, quint32(segunda.size()))}), segunda.toLatin1());
    ESPERAR_IGUAL(w->tblwArquivos->rowCount(), 1);
    // The point reply of the first answer's record: no detail, the name cached, one row.
    const int pontos = s().conf().getPontoReferencia(55).getPoreoid() == 55 ? 1 : 0;
    QCOMPARE(pontos, 0);
    quadroTeste ponto2;
    // The second answer's record asks for point 55 again, because the first request is still open
    // and no name is stored yet.
    QVERIFY(aguardarPonto(55, &ponto2));
    s().responder(ponto, P::bloco({P::latin1(0, QStringLiteral("Velho"))}));
    ESPERAR_VERDADE(s().conf().indiceNomePontoReferencia(55) >= 0);
    s().responder(ponto2, P::bloco({P::latin1(0, QStringLiteral("Novo"))}));
    // Either name is accepted; the test does not fix which of the two replies decides the text.
    ESPERAR_VERDADE(w->tedtInformacao->toPlainText().contains(QStringLiteral("Velho")) ||
                w->tedtInformacao->toPlainText().contains(QStringLiteral("Novo")));
    QCOMPARE(s().conf().getPontoReferencia(55).getPoreoid(), quint32(55));
    QCOMPARE(w->tblwArquivos->rowCount(), 1);

    // An image this window asked for another vehicle is dropped; a request answered after it
    // shows the reply was read.
    w->lblImagem->clear();
    // Called directly with another vehicle's id while the window shows the first, which gives a
    // well-formed reply that does not belong to it.
    s().janela()->principal()->getUltimaImagem(w, s().frota().veiculos.at(1).veioid, 5);
    quadroTeste img;
    QVERIFY(s().aguardarPedido(144, &img));
    const QByteArray png = I::png(8, 8);
    s().responder(img, I::blocoImagem(QStringLiteral("01/03/2019 09:00:00"), png), png);
    const int antes = s().prompts().mensagens.size();
    s().janela()->principal()->requisitarImagem(w, veioid(), 1, 1, 1, 1, 5, 1);
    quadroTeste req;
    QVERIFY(s().aguardarPedido(145, &req));
    s().responder(req, I::blocoRequisicao(2, 0));
    // One message, not two: the direct call skips the window's question, so just the outcome
    // appears. It is answered after the image, so by now the image reply has been handled too.
    ESPERAR_IGUAL(s().prompts().mensagens.size(), antes + 1);
    QVERIFY(w->lblImagem->pixmap(Qt::ReturnByValue).isNull());
}

void tst_relatorio_imagens::salvar()
{
    R* w = janela();
    I::campos a;
    a.data = "2019-03-01 07:05:09";
    a.imagemok = "1";
    a.ponto = "41";
    QVERIFY(buscar(I::resposta(1, {I::linha(a)})));
    quadroTeste q;
    // The record leaves imagemref unset; 77 is the default of I::campos.
    QVERIFY(aguardarImagem(77, &q));
    const QByteArray png = I::png(20, 10);
    s().responder(q, P::bloco({P::latin1(0, QStringLiteral("01/03/2019 07:05:09")), P::u32(1, quint32(png.size()))}),
                  png);
    ESPERAR_VERDADE(!w->lblImagem->pixmap(Qt::ReturnByValue).isNull());
    const QString destino = s().pasta().filePath(QStringLiteral("salva.png"));
    // Queued before the click, because the file dialog is answered inside it.
    s().prompts().arquivos.enqueue(destino);
    QTest::mouseClick(w->btnSalvarRecuperar, Qt::LeftButton);
    QCOMPARE(s().prompts().pastasSalvar.last(), QDir::homePath() + QStringLiteral("/ABC1234-20190301 070509.png"));
    // Read back from disk, so this proves a readable file with the image's own 20 by 10 pixels.
    QCOMPARE(QImage(destino).size(), QSize(20, 10));
    // A folder that cannot be written: the warning.
    const int antes = s().prompts().mensagens.size();
    // On Linux no folder can be created under /proc, even by root, so the failure does not depend
    // on the user running the test.
    s().prompts().arquivos.enqueue(QStringLiteral("/proc/nao/pode.png"));
    QTest::mouseClick(w->btnSalvarRecuperar, Qt::LeftButton);
    QCOMPARE(s().prompts().mensagens.size(), antes + 1);
    QVERIFY(s().prompts().mensagens.last().texto.startsWith(QStringLiteral("Não pode salvar em ")));
}

// Widgets need a QApplication, which this macro creates. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_relatorio_imagens)
#include "tst_relatorio_imagens.moc"
