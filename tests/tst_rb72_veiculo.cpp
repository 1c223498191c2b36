// The RB72 macros boarded on a vehicle through the real main window and the scripted central:
// the list of the boarded layout with its boarding status, the form of a chosen macro sent to
// the terminal, the list opened again after each form, and one flow at a time.
#include "cargateste.h"
#include "cliconf.h"
#include "comandos.h"
#include "frmenviarformulariorb72.h"
#include "frmlayoutembarcado.h"
#include "gravadorinterface.h"
#include "leiturasdeteste.h"
#include "macrosrb72teste.h"
#include "modelomonitor.h"
#include "protocoloteste.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using M = macrosRb72Teste::macro;
using X = macrosRb72Teste::embarcada;

namespace {

template <class T>
T* filho(QObject* o, const char* nome)
{
    return o->findChild<T*>(QString::fromLatin1(nome));
}

// What the status label shows once its markup is read.
QString textoExibido(const QLabel* l)
{
    QTextDocument d;
    d.setHtml(l->text());
    return d.toPlainText();
}

const QList<M> kMacros{
    {21, QStringLiteral("Checagem"), QString(), QStringLiteral("Ok? [e]\nSim [r] Nao [r]\nNota [CCCC]"), 0, 0, 0},
    {12, QStringLiteral("Parada"), QString(), QStringLiteral("Motivo [CCCC]"), 0, 0, 0},
};

// Type 0 entries of macros 21 and 12 with their list texts, the main root (type 1) and a
// nameless type-0 entry: only the two named type-0 entries are listed, by column 8.
QByteArray layoutDuasMacros(char status = 'E', const QString& data = QStringLiteral("01/02/2026 10:20:30"))
{
    return macrosRb72Teste::blocoLayoutAtual(
        status, data, QStringLiteral("Rota <Sul>"),
        {X{{11, QStringLiteral("Principal"), 255, 11, 0, 1, 0, 0}, QStringLiteral("raiz")},
         X{{11, QStringLiteral("Chk"), 0, 21, 0, 0, 0, 1}, QStringLiteral("Checagem de carga")},
         X{{11, QString(), 1, 30, 0, 0, 0, 1}, QStringLiteral("sem nome")},
         X{{11, QStringLiteral("Par"), 2, 12, 0, 2, 0, 1}, QStringLiteral("oculta")},
         X{{11, QStringLiteral("Par"), 3, 12, 0, 0, 0, 1}, QStringLiteral("Parada longa")}});
}

struct sessao
{
    std::unique_ptr<sessaoTeste> s;
    quint32 veioid = 0;
    QString placa;
};

// Logs in with three RB72 vehicles; the central answers 165 with kMacros and 143 plainly.
sessao abrir()
{
    sessaoTeste::opcoes o;
    o.ajustarFrota = [](frotaTeste::frota& f) {
        for (cargaTeste::veiculo& v : f.veiculos)
            v.modelo = 1;
    };
    sessao r;
    r.s = std::make_unique<sessaoTeste>(o);
    if (!r.s->logar())
        return {};
    macrosRb72Teste::roteirizarEmbarcados(r.s->principal(), kMacros, {}, {});
    r.veioid = r.s->frota().veiculos.at(1).veioid;
    r.placa = r.s->conf().getVeiculo(r.veioid).getPlaca();
    return r;
}

// The table asks for the layout now on the vehicle (the table's own entry sends the same).
void pedirLayout(sessaoTeste& s, quint32 veioid)
{
    s.janela()->principal()->getLayoutAtualRb72(s.janela()->tabela(), veioid);
}

QStringList itens(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

} // namespace

class tst_rb72Veiculo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void status_data();
    void status();
    void laco();
    void semLayout();
    void logoutSobOFormulario();
};

void tst_rb72Veiculo::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_rb72Veiculo::status_data()
{
    QTest::addColumn<char>("letra");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("exibido");
    QTest::addColumn<QString>("cor");
    QTest::newRow("C") << 'C' << QStringLiteral("x")
                       << QStringLiteral("Falha no embarque/desembarque. Por favor, realize a operação novamente.")
                       << QStringLiteral("red");
    QTest::newRow("E") << 'E' << QStringLiteral("01/02/2026 10:20") << QStringLiteral("Executado em 01/02/2026 10:20")
                       << QStringLiteral("green");
    QTest::newRow("E marcado") << 'E' << QStringLiteral("<b>1</b>") << QStringLiteral("Executado em <b>1</b>")
                               << QStringLiteral("green");
    QTest::newRow("P marcado") << 'P' << QStringLiteral("<b>1</b>") << QStringLiteral("Pendente desde <b>1</b>")
                               << QString();
    for (char c : {'N', 'X'})
        QTest::newRow(QByteArray(1, c).constData())
            << c << QStringLiteral("2026") << QStringLiteral("Não há dados disponíveis sobre o status do último embarque")
            << QString();
}

void tst_rb72Veiculo::status()
{
    QFETCH(char, letra);
    QFETCH(QString, data);
    QFETCH(QString, exibido);
    QFETCH(QString, cor);
    frmLayoutEmbarcado d(nullptr, nullptr);
    d.setStatusEmbarque(letra, data);
    auto* l = filho<QLabel>(&d, "lblStatusEmbarqueLayout");
    QCOMPARE(textoExibido(l), exibido);
    QCOMPARE(l->text().contains(QStringLiteral("color=")), !cor.isEmpty());
    if (!cor.isEmpty())
        QVERIFY(l->text().startsWith(QStringLiteral("<font color='%1'>").arg(cor)));
}

void tst_rb72Veiculo::laco()
{
    sessao a = abrir();
    QVERIFY(a.s);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    s.principal().roteiro('C', 142, {servidorTeste::ack(layoutDuasMacros())});
    QSignalSpy respostas142(s.janela()->dispatcher(), &comandos::getLayoutAtualMacroRb72Ok);
    QSignalSpy respostas165(s.janela()->dispatcher(), &comandos::getMacroRb72AtualOk);
    const int dialogosAntes = ui.dialogos.size();
    QObject outro;

    QString titulo, nome, statusTexto;
    QStringList lista;
    int linhaAoVoltar = -2;
    // 1. The list: nothing current gives the notice; while it is open a second 142 is dropped,
    //    a 165 of another requester is ignored and a position still reaches the table; then the
    //    check macro is chosen.
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        titulo = d->windowTitle();
        nome = filho<QLabel>(d, "lblNome")->text();
        statusTexto = textoExibido(filho<QLabel>(d, "lblStatusEmbarqueLayout"));
        auto* l = filho<QListWidget>(d, "lstwMacros");
        lista = itens(l);
        filho<QPushButton>(d, "btnAbrir")->click();
        pedirLayout(s, a.veioid);
        s.janela()->principal()->getMacroRb72Atual(&outro, 12, a.veioid);
        cargaTeste::posicao p = cargaTeste::posicaoN(1);
        p.veioid = a.veioid;
        p.municipio = QStringLiteral("Lista aberta");
        s.central().eventos().enviarEvento(5, 40, cargaTeste::registroPosicao(p));
        const bool ok = testsupport::esperarAte([&] {
            return respostas142.size() == 2 && respostas165.size() == 1
                   && s.janela()->tabela()->modelo().texto(a.veioid, 13) == QLatin1String("Lista aberta");
        });
        if (!ok)
            return int(QDialog::Rejected);
        l->setCurrentRow(0);
        filho<QPushButton>(d, "btnAbrir")->click();
        return d->result();
    });
    // 2. The check macro's form: ticked, the first choice, a note, the reply "Texto livre"; OK.
    QString tituloFormulario;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* f = qobject_cast<frmEnviarFormularioRB72*>(d);
        tituloFormulario = d->windowTitle();
        bool primeira = true;
        for (const stCampoFormulario& c : f->getCampos()) {
            if (auto* x = qobject_cast<QCheckBox*>(c.widget))
                x->setChecked(true);
            else if (auto* r = qobject_cast<QRadioButton*>(c.widget)) {
                r->setChecked(primeira);
                primeira = false;
            } else if (auto* e = qobject_cast<QLineEdit*>(c.widget))
                e->setText(QStringLiteral("ab c"));
        }
        auto* resposta = filho<QComboBox>(d, "cmbResposta");
        resposta->setCurrentIndex(resposta->findText(QStringLiteral("Texto livre")));
        filho<QPushButton>(d, "btnOk")->click();
        return d->result();
    });
    // 3. The list again, on the same row; now the stop macro.
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* l = filho<QListWidget>(d, "lstwMacros");
        linhaAoVoltar = l->currentRow();
        l->setCurrentRow(1);
        filho<QPushButton>(d, "btnAbrir")->click();
        return d->result();
    });
    // 4. Its form cancelled; 5. the list cancelled: the loop ends.
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });

    pedirLayout(s, a.veioid);
    quadroTeste q;
    QVERIFY(s.aguardarPedido(142, &q));
    QVERIFY(s.aguardarPedido(142));   // the second one, sent while the list was open
    QVERIFY(s.aguardarPedido(165, &q)); // of the other requester
    QCOMPARE(q.numero(0), 12u);
    QVERIFY(s.aguardarPedido(165, &q));
    QCOMPARE(q.numero(0), 21u);
    QCOMPARE(q.numero(1), quint64(a.veioid));
    QVERIFY(s.aguardarPedido(143, &q));
    QCOMPARE(q.numero(0), quint64(a.veioid));
    QCOMPARE(q.numero(1), 21u);
    QCOMPARE(q.numero(2), 0xFFFFFFFFu);
    QCOMPARE(q.parametro(3)->valor, QByteArray("\x8E^\x90^\x8F^ab c^"));
    QVERIFY(s.aguardarPedido(165, &q));
    QCOMPARE(q.numero(0), 12u);
    ESPERAR_IGUAL(ui.dialogos.size() - dialogosAntes, 5);
    ESPERAR_VERDADE(ui.respostasDialogo.isEmpty());

    QCOMPARE(titulo, a.placa + QStringLiteral(" - Rota <Sul>"));
    QCOMPARE(nome, QStringLiteral("Layout embarcado: Rota <Sul>"));
    QCOMPARE(statusTexto, QStringLiteral("Executado em 01/02/2026 10:20:30"));
    QCOMPARE(lista, (QStringList{QStringLiteral("Checagem de carga"), QStringLiteral("Parada longa")}));
    QCOMPARE(tituloFormulario, QStringLiteral("Enviar formulário RB72 - Checagem"));
    QCOMPARE(linhaAoVoltar, 0);
    QCOMPARE(ui.mensagens.first().titulo, QStringLiteral("Item não selecionado"));
    QCOMPARE(ui.mensagens.first().texto, QStringLiteral("é necessário selecionar um item da lista!"));
    // Every list and form opened with no reader inside a frame.
    for (int n : ui.leiturasNaAbertura)
        QCOMPARE(n, 0);
    // The cancelled form and list sent nothing more; one form went out.
    int formularios = 0;
    for (const quadroTeste& f : s.principal().recebidos())
        formularios += f.codigo == 143 ? 1 : 0;
    QCOMPARE(formularios, 1);
    // A new request starts a new flow.
    ui.respostasDialogo.enqueue([](QDialog*) { return int(QDialog::Rejected); });
    pedirLayout(s, a.veioid);
    ESPERAR_IGUAL(ui.dialogos.size() - dialogosAntes, 6);
    s.sair();
}

void tst_rb72Veiculo::semLayout()
{
    sessao a = abrir();
    QVERIFY(a.s);
    sessaoTeste& s = *a.s;
    s.principal().roteiro('C', 142, {servidorTeste::ack(macrosRb72Teste::blocoLayoutAtual('N', QString(), QString(), {}))});
    const int dialogos = s.prompts().dialogos.size();
    // A 142 of another requester: nothing.
    QObject outro;
    QSignalSpy respostas(s.janela()->dispatcher(), &comandos::getLayoutAtualMacroRb72Ok);
    s.janela()->principal()->getLayoutAtualRb72(&outro, a.veioid);
    ESPERAR_IGUAL(respostas.size(), 1);
    pedirLayout(s, a.veioid);
    const QString texto = QStringLiteral("Nenhum layout RB72 embarcado no veículo ") + a.placa;
    ESPERAR_VERDADE(std::any_of(s.prompts().mensagens.cbegin(), s.prompts().mensagens.cend(),
                            [&](const InterfaceUsuario::Mensagem& m) { return m.texto == texto; }));
    QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Layout RB72"));
    QCOMPARE(s.prompts().dialogos.size(), dialogos);
    int popups = 0;
    for (const InterfaceUsuario::Mensagem& m : s.prompts().mensagens)
        popups += m.titulo == QLatin1String("Layout RB72") ? 1 : 0;
    QCOMPARE(popups, 1);
    s.sair();
}

// The operator logs off from under a macro's form: the logout closes it, and the list of the
// ended login does not open again.
void tst_rb72Veiculo::logoutSobOFormulario()
{
    sessao a = abrir();
    QVERIFY(a.s);
    sessaoTeste& s = *a.s;
    GravadorInterface& ui = s.prompts();
    s.principal().roteiro('C', 142, {servidorTeste::ack(layoutDuasMacros())});
    const int dialogosAntes = ui.dialogos.size();
    ui.respostasDialogo.enqueue([](QDialog* d) {
        filho<QListWidget>(d, "lstwMacros")->setCurrentRow(0);
        filho<QPushButton>(d, "btnAbrir")->click();
        return d->result();
    });
    bool fechado = false;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        ui.respostasBotao.enqueue(0);
        s.janela()->logar();
        fechado = s.janela()->getEstadoLogin() == frmMain::DESLOGADO && !d->isVisible();
        return int(QDialog::Rejected);
    });
    pedirLayout(s, a.veioid);
    ESPERAR_VERDADE(ui.respostasDialogo.isEmpty());
    QVERIFY(fechado);
    // What the form's end queued runs before this.
    bool depois = false;
    leiturasDeTeste::depois(s.janela(), [&depois] { depois = true; });
    ESPERAR_VERDADE(depois);
    QCOMPARE(ui.dialogos.size() - dialogosAntes, 2);
}

QTEST_MAIN(tst_rb72Veiculo)
#include "tst_rb72_veiculo.moc"
