// The reference-point file upload through the real main window and the scripted central: the
// vehicles offered, the file checks, the three questions, the bytes after the frame, the
// acknowledgement and the request that refuses a file it must not send.
#include "cliconf.h"
#include "comandos.h"
#include "frmcadsequenciapontos.h"
#include "gravadorinterface.h"
#include "layoutspontosteste.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "ui_dlgsequenciapontos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

#include <sys/stat.h>
#include <sys/types.h>

namespace LP = layoutsPontosTeste;

namespace {

// Must match the text of the menu action, including the accelerator mark and the accent, because
// the action is looked up by it.
const QString kAcao = QStringLiteral("&Upload pontos de referência");

// Vehicle models in fleet order: two of 15/18 and four of 1/8/13/22, one of 3.
const quint8 kModelos[] = {15, 1, 3, 22, 18, 13, 8};

sessaoTeste::opcoes opcoesFrota()
{
    sessaoTeste::opcoes o;
    // The fleet has as many vehicles as the table has models, which keeps the index in the loop
    // below within the table.
    o.veiculos = int(std::size(kModelos));
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (int i = 0; i < f.veiculos.size(); ++i)
            f.veiculos[i].modelo = kModelos[i];
    };
    return o;
}

// The file is closed, and so flushed, when the function returns. The folder must outlive the use
// of the path, because its destruction deletes the file.
QString gravar(const QTemporaryDir& d, const QString& nome, const QByteArray& dados)
{
    const QString caminho = d.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(dados);
    return caminho;
}

// Opens the window (184 answered with two layouts).
frmCadSequenciaPontos* abrir(sessaoTeste& s)
{
    // Gives null if the action, request 184 or the filled window fails to come, so callers check
    // the result before going on.
    if (!s.acionar(kAcao))
        return nullptr;
    quadroTeste q;
    if (!s.aguardarPedido(184, &q))
        return nullptr;
    s.responder(q, LP::blocoLayouts({{31, QStringLiteral("Entregas")}, {32, QStringLiteral("Coleta")}}));
    auto* w = s.janela<frmCadSequenciaPontos>();
    // The answer is processed later, hence the wait. Three items are the initial entry plus the
    // two layouts, so index 1 is layout 31 and index 2 is layout 32.
    return testsupport::esperarAte([w] { return w->isVisible() && w->ui->cmbLayoutPontos->count() == 3; }) ? w : nullptr;
}

void escolherArquivo(sessaoTeste& s, frmCadSequenciaPontos* w, const QString& caminho)
{
    // The path is queued first because the click opens the file dialog and takes its answer at
    // once. An empty path stands for a cancelled dialog.
    s.prompts().arquivos.enqueue(caminho);
    w->ui->tbtnArquivo->click();
}

} // namespace

class tst_sequenciaPontos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void direitoEVeiculos();
    void arquivos();
    void envio();
    void recusaDoPedido();
};

void tst_sequenciaPontos::initTestCase()
{
    // Turns off the shared logger, so these tests write no log file.
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_sequenciaPontos::direitoEVeiculos()
{
    {
        sessaoTeste::opcoes o;
        // Grants every viewing right except bit 25. The menu action can still be triggered, but it
        // must end in the refusal box.
        o.permVisualizacao = ~0ULL & ~(1ULL << 25);
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(kAcao));
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        // Absence can only be shown by waiting: no request 184 may arrive within 300 ms.
        QVERIFY(!s.aguardarPedido(184, nullptr, 300));
        s.sair();
    }
    sessaoTeste s(opcoesFrota());
    QVERIFY(s.logar());
    frmCadSequenciaPontos* w = abrir(s);
    QVERIFY(w);
    QStringList primeiro, segundo;
    for (const cargaTeste::veiculo& v : s.frota().veiculos) {
        // Models 15 and 18 go in a second group and model 3 is not offered. With the seven
        // vehicles of the table that gives four plates, then two.
        if (v.modelo == 15 || v.modelo == 18)
            segundo << v.placa;
        else if (v.modelo != 3)
            primeiro << v.placa;
    }
    // The groups are sorted separately, so a model-15 plate comes after the others even if it is
    // alphabetically first.
    std::sort(primeiro.begin(), primeiro.end());
    std::sort(segundo.begin(), segundo.end());
    QStringList combo;
    // Starts at 1 because entry 0 is the one without a vehicle.
    for (int i = 1; i < w->ui->cmbVeiculoEmbarcar->count(); ++i)
        combo << w->ui->cmbVeiculoEmbarcar->itemText(i);
    QCOMPARE(combo, primeiro + segundo);
    QCOMPARE(w->ui->cmbLayoutPontos->itemText(2), QStringLiteral("Coleta"));
    s.sair();
}

void tst_sequenciaPontos::arquivos()
{
    sessaoTeste s(opcoesFrota());
    QVERIFY(s.logar());
    frmCadSequenciaPontos* w = abrir(s);
    QVERIFY(w);
    GravadorInterface& p = s.prompts();
    QTemporaryDir d;
    const QString bom = gravar(d, QStringLiteral("bom.csv"), QByteArray("a;b\r\n"));
    // Exactly the maximum size must be accepted, and one byte more refused with the message that
    // names 524288.
    const QByteArray limite(frmCadSequenciaPontos::kTamanhoMaximo, 'x');

    struct caso
    {
        const char* nome;
        QString caminho;    // empty: the dialog cancelled
        QString mensagem;   // expected box; empty: none
        // True when the file chosen before must survive the attempt. When false, the bytes held
        // become those in aceito, which is empty for a refused file.
        bool mantemAnterior;
        QByteArray aceito;  // the bytes kept afterwards when the choice was taken
    };
    const QString excede = QStringLiteral("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!");
    const QString fifo = d.filePath(QStringLiteral("fila.csv"));
    // Opening a FIFO for reading blocks while it has no writer, so the window has to recognise the
    // file type first or the test would hang here.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The cases separate two kinds of failure: a cancelled dialog or a FIFO leaves the earlier
    // file in place, while an empty, oversized or unreadable file discards it. For the unreadable
    // one, Linux lets /proc/self/mem be opened but fails a read from its start.
    const caso casos[] = {
        {"vazio", gravar(d, QStringLiteral("vazio.csv"), QByteArray()), QStringLiteral("O arquivo selecionado é vazio!"),
         false, {}},
        {"um além", gravar(d, QStringLiteral("grande.csv"), limite + 'y'), excede, false, {}},
        {"no limite", gravar(d, QStringLiteral("limite.csv"), limite), QString(), false, limite},
        {"cancelado", QString(), QString(), true, {}},
        {"fila", fifo, QStringLiteral("O arquivo selecionado não é um arquivo comum!"), true, {}},
        {"ilegível", QStringLiteral("/proc/self/mem"), QStringLiteral("*"), false, {}},
    };
    for (const caso& c : casos) {
        // A good file is chosen before each case; otherwise keeping the earlier file and
        // discarding it would look the same.
        escolherArquivo(s, w, bom);
        QCOMPARE(w->arquivo(), QByteArray("a;b\r\n"));
        const int antes = p.mensagens.size();
        escolherArquivo(s, w, c.caminho);
        if (c.mensagem.isEmpty()) {
            QVERIFY2(p.mensagens.size() == antes, c.nome);
        } else {
            QVERIFY2(p.mensagens.size() == antes + 1, c.nome);
            QCOMPARE(p.mensagens.last().tipo, InterfaceUsuario::Tipo::Critico);
            // The asterisk stands for a text that is not fixed here: it must be non-empty and
            // differ from the window's own messages, which start with "O arquivo".
            if (c.mensagem == QLatin1String("*"))
                QVERIFY2(!p.mensagens.last().texto.isEmpty() && !p.mensagens.last().texto.startsWith(QStringLiteral("O arquivo")),
                         qPrintable(p.mensagens.last().texto));
            else
                QCOMPARE(p.mensagens.last().texto, c.mensagem);
        }
        const QByteArray esperado = c.mantemAnterior ? QByteArray("a;b\r\n") : c.aceito;
        QVERIFY2(w->arquivo() == esperado, c.nome);
        // The name field and the bytes held must agree: the field is empty exactly when no file is
        // held.
        QCOMPARE(w->ui->ledtArquivo->text().isEmpty(), esperado.isEmpty());
    }
    s.sair();
}

void tst_sequenciaPontos::envio()
{
    sessaoTeste s(opcoesFrota());
    QVERIFY(s.logar());
    // Tells the scripted central, before the request comes, that field 1 of request 221 gives the
    // number of bytes that follow the frame. They are compared below as the payload.
    s.principal().esperarPayload(221, 1);
    frmCadSequenciaPontos* w = abrir(s);
    QVERIFY(w);
    GravadorInterface& p = s.prompts();
    QTemporaryDir d;
    // The length 12 is given because the text has a zero byte, where a plain C string would end.
    // The line break and the bytes that are not valid UTF-8 would expose a conversion to text
    // along the way.
    const QByteArray binario("a\0b\xff\xfe;\r\n\xe9t\xc3(", 12);
    const QString arquivo = gravar(d, QStringLiteral("pontos.csv"), binario);

    // Nothing chosen: the message, nothing sent.
    w->ui->btnEmbarcar->click();
    QCOMPARE(p.mensagens.last().texto,
             QStringLiteral("Você deve selecionar um arquivo e um veículo para embarcar a sequência de pontos!"));

    // Boarding on a model-1 vehicle with layout 32.
    const cargaTeste::veiculo um = s.frota().veiculos.at(1);
    escolherArquivo(s, w, arquivo);
    // Found by vehicle id, since the box is ordered by group and plate and not as the fleet is.
    w->ui->cmbVeiculoEmbarcar->setCurrentIndex(w->ui->cmbVeiculoEmbarcar->findData(um.veioid));
    w->ui->cmbLayoutPontos->setCurrentIndex(2);
    p.respostasBotao.enqueue(0);
    // The request 184 from opening the window must be forgotten, so that the one awaited below is
    // the new one.
    s.principal().limparRecebidos();
    w->ui->btnEmbarcar->click();
    QCOMPARE(p.mensagens.last().texto,
             QStringLiteral("Tem certeza que deseja embarcar os pontos de referência do arquivo no veículo  %1?").arg(um.placa));
    quadroTeste q;
    QVERIFY(s.aguardarPedido(221, &q));
    // The fields are the vehicle id, the number of bytes and the layout id; index 2 in the box
    // gave layout 32.
    QCOMPARE(q.numero(0), quint64(um.veioid));
    QCOMPARE(q.numero(1), quint64(binario.size()));
    QCOMPARE(q.numero(2), 32u);
    QCOMPARE(q.payload, binario);
    // Cleared, and the layouts asked again, before the acknowledgement.
    QVERIFY(w->arquivo().isEmpty() && w->ui->ledtArquivo->text().isEmpty());
    QCOMPARE(w->ui->cmbVeiculoEmbarcar->currentIndex(), 0);
    quadroTeste lista;
    // Kept unanswered for now, so the success message below cannot depend on the layouts having
    // arrived.
    QVERIFY(s.aguardarPedido(184, &lista));
    int antes = p.mensagens.size();
    s.responder(q, protocoloTeste::bloco({}));
    ESPERAR_IGUAL(p.mensagens.size(), antes + 1);
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Sequência de pontos de referência embarcado com sucesso!"));
    QCOMPARE(p.leiturasNaAbertura.last(), 0);
    s.responder(lista, LP::blocoLayouts({{31, QStringLiteral("Entregas")}}));

    // A model-15 vehicle: the warning question; its id and the layout still go.
    const cargaTeste::veiculo quinze = s.frota().veiculos.at(0);
    escolherArquivo(s, w, arquivo);
    // Waits for the late answer with one layout: the initial entry plus that one makes two items.
    // Index 1 is then layout 31.
    ESPERAR_IGUAL(w->ui->cmbLayoutPontos->count(), 2);
    w->ui->cmbVeiculoEmbarcar->setCurrentIndex(w->ui->cmbVeiculoEmbarcar->findData(quinze.veioid));
    w->ui->cmbLayoutPontos->setCurrentIndex(1);
    p.respostasBotao.enqueue(0);
    w->ui->btnEmbarcar->click();
    QCOMPARE(p.mensagens.last().texto,
             QStringLiteral("Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.\nATENÇÃO: Para "
                            "o veículo %1 NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o "
                            "embarque deve ser utilizado o menu \"Layout de Pontos\" ")
                 .arg(quinze.placa));
    QVERIFY(s.aguardarPedido(221, &q));
    QCOMPARE(q.numero(0), quint64(quinze.veioid));
    QCOMPARE(q.numero(2), 31u);
    // A refused send shows no success box.
    antes = p.mensagens.size();
    s.recusar(q, QStringLiteral("recusado"));
    // A box about the refusal may appear. The condition looks just for the success text, and the
    // wait must run its 300 ms without finding it.
    QVERIFY(!QTest::qWaitFor([&] {
        return p.mensagens.size() > antes
               && p.mensagens.last().texto == QStringLiteral("Sequência de pontos de referência embarcado com sucesso!");
    }, 300));

    // Upload only: no vehicle, the upload question, ids 0 and 0.
    escolherArquivo(s, w, arquivo);
    // This option turns off the vehicle box and renames the button, so the question and the ids
    // sent change with it.
    w->ui->chbSomenteUpload->click();
    QVERIFY(!w->ui->cmbVeiculoEmbarcar->isEnabled());
    QCOMPARE(w->ui->btnEmbarcar->text(), QStringLiteral("&Upload"));
    p.respostasBotao.enqueue(0);
    w->ui->btnEmbarcar->click();
    QCOMPARE(p.mensagens.last().texto, QStringLiteral("Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?"));
    QVERIFY(s.aguardarPedido(221, &q));
    // Without a vehicle, both the vehicle and the layout id go as 0.
    QCOMPARE(q.numero(0), 0u);
    QCOMPARE(q.numero(2), 0u);

    // "&Não" sends nothing; a logout sends no 184.
    escolherArquivo(s, w, arquivo);
    w->ui->chbSomenteUpload->click();
    p.respostasBotao.enqueue(1);
    w->ui->btnEmbarcar->click();
    QVERIFY(!s.aguardarPedido(221, nullptr, 200));
    // Earlier requests for layouts are dropped, so one seen after the logout would be a new one.
    s.principal().limparRecebidos();
    p.respostasBotao.enqueue(0);
    s.janela()->logar();
    ESPERAR_VERDADE(!w->isVisible());
    // The logout must also discard the chosen file, so that it does not pass to the next session.
    QVERIFY(w->arquivo().isEmpty());
    QVERIFY(!s.aguardarPedido(184, nullptr, 300));
    s.sair();
}

void tst_sequenciaPontos::recusaDoPedido()
{
    sessaoTeste s;
    QVERIFY(s.logar());
    // Watches the signal that reports a command that was not sent.
    QSignalSpy naoEnviados(s.janela()->dispatcher(), &comandos::comandoNaoEnviado);
    QObject solicitante;
    s.principal().limparRecebidos();
    // Calls the command directly, without the window and its file checks, so the request itself
    // has to refuse both limits: no bytes, and one byte above the maximum.
    s.janela()->principal()->embarcarSequenciaPontosZpt(&solicitante, 1, QByteArray(), 0);
    s.janela()->principal()->embarcarSequenciaPontosZpt(&solicitante, 1,
                                                         QByteArray(frmCadSequenciaPontos::kTamanhoMaximo + 1, 'x'), 0);
    ESPERAR_IGUAL(naoEnviados.size(), 2);
    // The refusal carries the object that made the request, by which a window can recognise its
    // own.
    QCOMPARE(naoEnviados.at(0).at(0).value<QObject*>(), &solicitante);
    QVERIFY(!s.aguardarPedido(221, nullptr, 300));
    s.sair();
}

QTEST_MAIN(tst_sequenciaPontos)
#include "tst_sequencia_pontos.moc"
