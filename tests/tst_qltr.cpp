// QLTR terminals: the stored macro text and the layout's configuration, the macro dialog, the
// 36-button layout register through the real main window and the scripted central, and the
// form sender of the layout on a vehicle.
#include "cliconf.h"
#include "frmcadlayoutmacro.h"
#include "frmenviarformularioqltr.h"
#include "frmmacro.h"
#include "gravadorinterface.h"
#include "macroqltr.h"
#include "protocoloteste.h"
#include "qltrteste.h"
#include "sbuttonmacro.h"
#include "sdebug.h"
#include "sessaoteste.h"
#include "tabelamonitor.h"
#include "tcpclient.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace Q = macroQltr;

namespace {

template <class T>
T* filho(QObject* o, const char* nome)
{
    return o->findChild<T*>(QString::fromLatin1(nome));
}

void clicar(QObject* o, const char* nome)
{
    filho<QPushButton>(o, nome)->click();
}

QString texto(frmMacro& d)
{
    return filho<QTextEdit>(&d, "txtMacroEnt")->toPlainText();
}

// Types into the macro dialog's text at its cursor, as a paste or keystrokes do.
void digitar(frmMacro& d, const QString& t)
{
    filho<QTextEdit>(&d, "txtMacroEnt")->insertPlainText(t);
}

const QString kTrip = QStringLiteral(
    "{ { 010101:Inicio de viagem:Inicio de viagem|[0000C000] } { 010201:Fim de viagem:Fim de viagem|[0000C000] } "
    "{ 010301:Pernoite:Pernoite|[0000C000] } { 010401:Reinicio de viagem:Reinicio de viagem|[0000C000] } }");

// QLTR vehicles: the first three have the terminal (accessory 238) on serial port 0 or 1.
sessaoTeste::opcoes opcoesQltr()
{
    sessaoTeste::opcoes o;
    o.veiculos = 4;
    o.ajustarFrota = [](frotaTeste::frota& f) {
        f.veiculos[0].serial0 = 238;
        f.veiculos[1].serial1 = 238;
        f.veiculos[2].serial0 = 238;
    };
    return o;
}

} // namespace

class tst_qltr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codec_data();
    void codec();
    void configuracao();
    void entradasDoFormulario();
    void dialogo();
    void dialogoLimite();
    void nomeAlemDoLimite_data();
    void nomeAlemDoLimite();
    void nomeNoLimite_data();
    void nomeNoLimite();
    void registro();
    void registroSalvarEmbarcar();
    void noVeiculo();
    void formulario();

private:
    GravadorInterface* m_caixas = nullptr;
};

void tst_qltr::initTestCase()
{
    SDebug::instancia().iniciaDebug(0, QString());
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint16_t>("uint16_t");
}

// Typed text, name, tab, key -> stored text; and the text and name loading gives back.
void tst_qltr::codec_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("aba");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("armazenado");
    QTest::addColumn<QString>("recarregado");
    QTest::newRow("exemplo") << "Nota:[NNNNNN] Hora:[HH:HH]\nObs:[ccccc]" << "Entrega" << 2 << 3
                             << "020301:Entrega:Nota:* Hora:|Obs:|[0005N0610019H0510104C050]"
                             << "Nota:[NNNNNN] Hora:[HH:HH]\nObs:[ccccc]";
    QTest::newRow("viagem") << "Pernoite" << "Pernoite" << 1 << 3 << "010301:Pernoite:Pernoite|[0000C000]"
                            << "Pernoite";
    QTest::newRow("brancos no campo") << "[ cc ]" << "A" << 1 << 1 << "010101:A:|[0000C020]" << "[cc]";
    QTest::newRow("sem campo") << "a[x]b" << "A" << 1 << 1 << "010101:A:ab|[0000C000]" << "ab";
    QTest::newRow("três campos") << "A[c]B[N]C[d]" << "A" << 1 << 1 << "010101:A:A*B*C|[0001C0100005N0110009D080]"
                                 << "A[c]B[N]C[dd/dd/dd]";
    QTest::newRow("um campo") << "A[c]B" << "A" << 9 << 4 << "090401:A:AB|[0001C010]" << "A[c]B";
    QTest::newRow("grupos sem campo") << "[x]\n[]\nok" << "A" << 1 << 1
                                      << "010101:A:||ok|[0000C0000000C0000000C000]" << "\n\nok";
    QTest::newRow("asterisco no nome") << "x" << "A*B" << 1 << 1 << "010101:A*B:x|[0000C000]" << "x";
    QTest::newRow("campo depois de data") << "[D] [h]" << "A" << 1 << 2 << "010201:A:* |[0000D0810011H050]"
                                          << "[DD/DD/DD] [hh:hh]";
    QTest::newRow("colchete sem par") << "ab[cd\n[C]" << "A" << 1 << 1 << "010101:A:abcd||[0000C0000100C011]"
                                      << "abcd\n[C]";
}

void tst_qltr::codec()
{
    QFETCH(QString, texto);
    QFETCH(QString, nome);
    QFETCH(int, aba);
    QFETCH(int, tecla);
    QFETCH(QString, armazenado);
    QFETCH(QString, recarregado);
    QCOMPARE(Q::construir(texto, nome, aba, tecla), armazenado);
    const Q::macroCarregada m = Q::carregar(armazenado);
    QCOMPARE(m.texto, recarregado);
    QCOMPARE(m.nome, nome);
    QCOMPARE(m.aba, aba);
    QCOMPARE(m.tecla, tecla);
    QCOMPARE(Q::construir(m.texto, m.nome, m.aba, m.tecla), armazenado);
}

void tst_qltr::configuracao()
{
    // Counting and size: a three-letter name and a required text field of five letters.
    QCOMPARE(Q::contar(QStringLiteral("abc"), QStringLiteral("[CCCCC]")), 8);
    QCOMPARE(Q::tamanho(QStringLiteral("abc"), QStringLiteral("[CCCCC]")), 9);

    // Writing: the buttons that hold a macro, in button order; none gives "{ }".
    QStringList botoes;
    for (int i = 0; i < Q::kBotoes; ++i)
        botoes << QString();
    QCOMPARE(Q::escreverConfiguracao(botoes), QStringLiteral("{ }"));
    botoes[0] = QStringLiteral("010101:Inicio de viagem:Inicio de viagem|[0000C000]");
    botoes[1] = QStringLiteral("010201:Fim de viagem:Fim de viagem|[0000C000]");
    botoes[2] = QStringLiteral("010301:Pernoite:Pernoite|[0000C000]");
    botoes[3] = QStringLiteral("010401:Reinicio de viagem:Reinicio de viagem|[0000C000]");
    QCOMPARE(Q::escreverConfiguracao(botoes), kTrip);

    // Reading: every macro on the button its TT and KK name, whatever the order; entries that
    // name no button (tab 00, tab 10, a text shorter than four digits) are skipped.
    QStringList ignoradas;
    const QStringList lidos = Q::botoesDaConfiguracao(
        QStringLiteral("{ { 0904x:Nove:a|[0000C000] } { 0001:Zero:b } { 1001:Dez:c } { 05 } "
                       "{ 010201:Fim:f|[0000C000] } {sem fim "),
        &ignoradas);
    QCOMPARE(lidos.size(), Q::kBotoes);
    QCOMPARE(lidos.at(35), QStringLiteral("0904x:Nove:a|[0000C000]"));
    QCOMPARE(lidos.at(1), QStringLiteral("010201:Fim:f|[0000C000]"));
    QCOMPARE(ignoradas, (QStringList{"0001:Zero:b", "1001:Dez:c", "05"}));
    QCOMPARE(Q::nomeDaMacro(lidos.at(35)), QStringLiteral("Nove"));
}

// The form entries of a stored macro: labels split at "*", fields from the descriptors, sorted
// by line x 100 + column.
void tst_qltr::entradasDoFormulario()
{
    auto resumo = [](const QString& macro) {
        QStringList r;
        for (const Q::entradaFormulario& e : Q::entradasFormulario(macro).entradas)
            r << QStringLiteral("%1%2@%3,%4:%5").arg(e.tipo).arg(e.largura).arg(e.linha).arg(e.coluna).arg(e.texto);
        return r;
    };
    QCOMPARE(resumo(qltrTeste::macroEntrega()),
             (QStringList{"L0@0,0:Nota:", "N6@0,5:", "L0@0,6: Hora:", "H5@0,19:", "L0@1,0:Obs:", "C5@1,4:",
                          "L0@2,0:"}));
    // Three segments and three fields: labels at 0, 2 and 6; "C" (added first) stands before the
    // field of column 6.
    QCOMPARE(resumo(QStringLiteral("010101:X:A*B*C|[0001C0100004C0100006C010]")),
             (QStringList{"L0@0,0:A", "C1@0,1:", "L0@0,2:B", "C1@0,4:", "L0@0,6:C", "C1@0,6:", "L0@1,0:"}));
    // No descriptor list: one label of the whole body.
    QCOMPARE(resumo(QStringLiteral("010101:X:um|dois|")), (QStringList{"L0@0,0:um\ndois\n"}));
    const Q::formularioMacro f = Q::entradasFormulario(qltrTeste::macroEntrega());
    QCOMPARE(f.aba, 2);
    QCOMPARE(f.tecla, 3);
}

void tst_qltr::dialogo()
{
    GravadorInterface caixas;
    // Loading the worked example; building it again gives the same stored text.
    {
        frmMacro d(qltrTeste::macroEntrega(), QStringLiteral("x"), 1, 1);
        QCOMPARE(d.nome(), QStringLiteral("Entrega"));
        QCOMPARE(texto(d), QStringLiteral("Nota:[NNNNNN] Hora:[HH:HH]\nObs:[ccccc]"));
        QCOMPARE(d.macroArmazenada(), qltrTeste::macroEntrega());
        QCOMPARE(filho<QLabel>(&d, "lblContador")->text(), QStringLiteral("Caracteres: %1").arg(7 + 6 + 5 + 5));
        QVERIFY(filho<QLabel>(&d, "lblMacroQLTR")->isHidden());
        QCOMPARE(d.windowTitle(), QStringLiteral("Cadastro de Macro QLTR"));
        // The simulation shows the fields in their colours, without brackets.
        const QString html = filho<QTextEdit>(&d, "txtMacroFinal")->toHtml();
        QVERIFY(html.contains(QStringLiteral("NNNNNN")));
        QVERIFY(!filho<QTextEdit>(&d, "txtMacroFinal")->toPlainText().contains(QLatin1Char('[')));
        // OK without changes accepts.
        clicar(&d, "btnOk");
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    frmMacro d(QString(), QStringLiteral("Nova"), 4, 2);
    // Refused characters go with every occurrence, at once.
    digitar(d, QStringLiteral("a#b#cçd"));
    QCOMPARE(texto(d), QStringLiteral("abcd"));
    // A pasted line of 100 characters becomes 40, 40 and 20.
    filho<QTextEdit>(&d, "txtMacroEnt")->clear();
    digitar(d, QString(100, QLatin1Char('x')));
    QCOMPARE(texto(d).split(QLatin1Char('\n')),
             (QStringList{QString(40, 'x'), QString(40, 'x'), QString(20, 'x')}));
    QCOMPARE(filho<QTextEdit>(&d, "txtMacroEnt")->textCursor().position(), 102);
    // The field buttons: upper case when required.
    filho<QTextEdit>(&d, "txtMacroEnt")->clear();
    clicar(&d, "btnCampoNum");
    filho<QCheckBox>(&d, "chkObrig")->setChecked(true);
    clicar(&d, "btnCampoHor");
    QCOMPARE(texto(d), QStringLiteral("[nn][HH:HH]"));
    QCOMPARE(d.macroArmazenada(), QStringLiteral("040201:Nova:*|[0000N0200004H051]"));

    // The checks of OK, in their order, each leaving the dialog open.
    struct caso
    {
        QString texto;
        QString nome;
        QString mensagem;
    };
    const QList<caso> casos{
        {QStringLiteral("a\na\na\na\na\na\na\na\na\na\na"), QStringLiteral("N"),
         QStringLiteral("Número máximo de linhas igual a: 10")},
        {QStringLiteral("ab[cd\n[C]"), QStringLiteral("N"), QStringLiteral("Campo mal formado na linha 1. Faltando caracter ']' ")},
        {QStringLiteral("  \n "), QStringLiteral("N"), QStringLiteral("A macro não pode ficar em branco!")},
        {QStringLiteral("ok"), QStringLiteral(" "), QStringLiteral("Nome inválido!")},
    };
    for (const caso& c : casos) {
        filho<QLineEdit>(&d, "ledtNome")->setText(c.nome);
        filho<QTextEdit>(&d, "txtMacroEnt")->setPlainText(c.texto);
        clicar(&d, "btnOk");
        QCOMPARE(caixas.mensagens.last().titulo, QStringLiteral("Erro"));
        QCOMPARE(caixas.mensagens.last().texto, c.mensagem);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // "&Remover": an empty name and an empty stored text.
    clicar(&d, "btnRemover");
    QVERIFY(d.nome().isEmpty());
    QVERIFY(d.macroArmazenada().isEmpty());
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void tst_qltr::dialogoLimite()
{
    GravadorInterface caixas;
    frmMacro d(QString(), QStringLiteral("M1"), 1, 1);
    // The name "M1" and a field of 172 characters over five lines: 174.
    QString t;
    for (int i = 0; i < 4; ++i)
        t += QLatin1Char('[') + QString(38, QLatin1Char('C')) + QStringLiteral("]\n");
    t += QLatin1Char('[') + QString(20, QLatin1Char('C')) + QLatin1Char(']');
    digitar(d, t);
    QCOMPARE(d.contagem(), 174);
    const QString aceito = texto(d);
    // One more field character: undone, with the box.
    filho<QTextEdit>(&d, "txtMacroEnt")->moveCursor(QTextCursor::End);
    filho<QTextEdit>(&d, "txtMacroEnt")->moveCursor(QTextCursor::Left);
    digitar(d, QStringLiteral("C"));
    QCOMPARE(caixas.mensagens.last().texto, QStringLiteral("Limite de 174 caracteres excedido!"));
    QCOMPARE(texto(d), aceito);
    QCOMPARE(d.contagem(), 174);
    // A name edit that passes the limit, with no name edit accepted before: the name it had.
    const int antes = caixas.mensagens.size();
    auto* nome = filho<QLineEdit>(&d, "ledtNome");
    nome->setFocus();
    nome->end(false);
    QTest::keyClick(nome, Qt::Key_X);
    QCOMPARE(caixas.mensagens.size(), antes + 1);
    QCOMPARE(nome->text(), QStringLiteral("M1"));
    QCOMPARE(d.contagem(), 174);
}

void tst_qltr::nomeNoLimite_data()
{
    QTest::addColumn<QString>("armazenada"); // empty: a new macro named "M1" with 'texto' typed
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("teclas"); // "<" a Backspace, "=" the last character selected, else typed
    QTest::addColumn<QString>("nome");   // after the keys
    QTest::addColumn<int>("caixas");     // "Limite de 174 caracteres excedido!" boxes
    // "M1" and a field of 172 characters: 174.
    QString campos;
    for (int i = 0; i < 4; ++i)
        campos += QLatin1Char('[') + QString(38, QLatin1Char('C')) + QStringLiteral("]\n");
    campos += QLatin1Char('[') + QString(20, QLatin1Char('C')) + QLatin1Char(']');
    const QString cortado(174, QLatin1Char('a'));
    const QString guardado = QStringLiteral("010101:") + QString(180, QLatin1Char('a')) + QStringLiteral(":Texto|[0000C000]");
    QTest::newRow("backspace no nome cortado ao abrir") << guardado << QString() << QStringLiteral("<")
                                                        << cortado.left(173) << 0;
    QTest::newRow("dois backspaces no nome cortado") << guardado << QString() << QStringLiteral("<<")
                                                     << cortado.left(172) << 0;
    QTest::newRow("letra no nome cortado") << guardado << QString() << QStringLiteral("x") << cortado << 1;
    QTest::newRow("backspace e duas letras no nome cortado")
        << guardado << QString() << QStringLiteral("<xy") << cortado.left(173) + QLatin1Char('x') << 1;
    QTest::newRow("backspace com os campos no limite") << QString() << campos << QStringLiteral("<")
                                                       << QStringLiteral("M") << 0;
    QTest::newRow("letra trocada com os campos no limite") << QString() << campos << QStringLiteral("=z")
                                                           << QStringLiteral("Mz") << 0;
}

// At the limit an edit that shortens the name is taken; one that passes it goes back to the name
// as it stood before that edit, with the box. The name is never emptied or cut by an edit.
void tst_qltr::nomeNoLimite()
{
    QFETCH(QString, armazenada);
    QFETCH(QString, texto);
    QFETCH(QString, teclas);
    QFETCH(QString, nome);
    QFETCH(int, caixas);
    GravadorInterface gravador; // a stored name past the limit opens cut, with its own notice
    frmMacro d(armazenada, QStringLiteral("M1"), 1, 1);
    if (!texto.isEmpty())
        digitar(d, texto);
    QCOMPARE(d.contagem(), Q::kMaxCaracteres);
    const QString textoAntes = ::texto(d);
    const int antes = int(gravador.mensagens.size());
    auto* edt = filho<QLineEdit>(&d, "ledtNome");
    edt->setFocus();
    edt->end(false);
    for (const QChar c : teclas) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(edt, Qt::Key_Backspace);
        else if (c == QLatin1Char('='))
            edt->cursorBackward(true);
        else
            QTest::keyClicks(edt, QString(c));
    }
    QCOMPARE(d.nome(), nome);
    QCOMPARE(gravador.mensagens.size() - antes, caixas);
    for (const auto& m : gravador.mensagens.mid(antes))
        QCOMPARE(m.texto, QStringLiteral("Limite de 174 caracteres excedido!"));
    QCOMPARE(::texto(d), textoAntes);
    QCOMPARE(d.contagem(), Q::contar(nome, textoAntes));
    QVERIFY(d.macroArmazenada().contains(QLatin1Char(':') + nome + QLatin1Char(':')));
}

void tst_qltr::nomeAlemDoLimite_data()
{
    QTest::addColumn<QString>("armazenada"); // empty: a new macro, its name pasted
    QTest::addColumn<QString>("nome");       // as it opens
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("aviso");
    QTest::addColumn<int>("colar"); // characters then pasted at the name's end
    const QString a180(180, QLatin1Char('a'));
    QTest::newRow("nome guardado de 180") << QStringLiteral("010101:") + a180 + QStringLiteral(":Texto|[0000C000]")
                                          << QString(174, QLatin1Char('a')) << QStringLiteral("Texto")
                                          << QStringLiteral("O nome desta macro tinha 180 caracteres e passava do "
                                                            "limite de 174 caracteres; ele foi cortado para 174 "
                                                            "caracteres.")
                                          << 0;
    // The fields keep their room: the name gives way to them.
    QTest::newRow("nome de 170 e um campo de 10")
        << QStringLiteral("010101:") + QString(170, QLatin1Char('b')) + QStringLiteral(":Obs:|[0004C101]")
        << QString(164, QLatin1Char('b')) << QStringLiteral("Obs:[CCCCCCCCCC]")
        << QStringLiteral("O nome desta macro tinha 170 caracteres e passava do limite de 174 caracteres; ele foi "
                          "cortado para 164 caracteres.")
        << 0;
    QTest::newRow("nome de 170 sem campo") << QStringLiteral("010101:") + QString(170, QLatin1Char('c'))
                                                  + QStringLiteral(":Texto|[0000C000]")
                                           << QString(170, QLatin1Char('c')) << QStringLiteral("Texto") << QString()
                                           << 5;
}

// A name that with the fields passes the limit, stored or pasted, never recurses: a stored one
// opens cut with a notice and its text whole; a paste goes back to the name before it.
void tst_qltr::nomeAlemDoLimite()
{
    QFETCH(QString, armazenada);
    QFETCH(QString, nome);
    QFETCH(QString, texto);
    QFETCH(QString, aviso);
    QFETCH(int, colar);
    GravadorInterface caixas;
    frmMacro d(armazenada, QStringLiteral("M1"), 1, 1);
    QCOMPARE(d.nome(), nome);
    QCOMPARE(::texto(d), texto);
    QCOMPARE(caixas.mensagens.size(), aviso.isEmpty() ? 0 : 1);
    if (!aviso.isEmpty()) {
        QCOMPARE(caixas.mensagens.first().texto, aviso);
        QCOMPARE(caixas.mensagens.first().titulo, QStringLiteral("Cadastro de Macro QLTR"));
    }
    QVERIFY(d.contagem() <= Q::kMaxCaracteres);
    QVERIFY(d.macroArmazenada().contains(QLatin1Char(':') + nome + QLatin1Char(':')));

    if (!colar)
        return;
    // A paste that takes the name past the limit: the name it had, the text and count unchanged.
    const int contagem = d.contagem();
    const QString armazenadaAntes = d.macroArmazenada();
    auto* edt = filho<QLineEdit>(&d, "ledtNome");
    edt->setFocus();
    edt->end(false);
    edt->insert(QString(colar, QLatin1Char('x')));
    QCOMPARE(caixas.mensagens.last().texto, QStringLiteral("Limite de 174 caracteres excedido!"));
    QCOMPARE(d.nome(), nome);
    QCOMPARE(::texto(d), texto);
    QCOMPARE(d.contagem(), contagem);
    QCOMPARE(d.macroArmazenada(), armazenadaAntes);
}

void tst_qltr::registro()
{
    {
        sessaoTeste::opcoes o = opcoesQltr();
        o.permVisualizacao = ~0ULL & ~0x200ULL;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(QStringLiteral("&Layout Macro QLTR")));
        QCOMPARE(s.prompts().mensagens.last().texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(s.prompts().mensagens.last().titulo, QStringLiteral("Restrição"));
        QObject outro;
        s.janela()->principal()->excluirLayoutMacro(&outro, 1);
        QVERIFY(s.aguardarPedido(98));
        for (const quadroTeste& f : s.principal().recebidos())
            QVERIFY(f.codigo != 99);
        s.sair();
    }
    {
        sessaoTeste::opcoes o = opcoesQltr();
        o.configuracao = true;
        sessaoTeste s(o);
        QVERIFY(s.logar());
        QVERIFY(s.acionar(QStringLiteral("&Layout Macro QLTR")));
        auto* w = s.janela<frmCadLayoutMacro>();
        for (const char* n : {"cboVeiculos", "btnEmbarcar", "btnDesembarcar"})
            QVERIFY2(filho<QWidget>(w, n)->isHidden(), n);
        s.sair();
    }
    sessaoTeste s(opcoesQltr());
    QVERIFY(s.logar());
    QVERIFY(s.acionar(QStringLiteral("&Layout Macro QLTR")));
    auto* w = s.janela<frmCadLayoutMacro>();
    QVERIFY(w->isVisible());
    QVERIFY(!w->isEnabled());
    quadroTeste q;
    QVERIFY(s.aguardarPedido(99, &q));
    s.responder(q, qltrTeste::blocoLista({{5, QStringLiteral("Rota"), QStringLiteral("ana"), QString()},
                                          {6, QStringLiteral("Cidade"), QStringLiteral("bia"), QString()}}));
    ESPERAR_VERDADE(w->isEnabled());
    QCOMPARE(w->lista()->item(0)->text(), QStringLiteral("ana: Rota"));
    QCOMPARE(w->lista()->item(1)->text(), QStringLiteral("bia: Cidade"));
    // The vehicles with the terminal, after "Selecione...".
    auto* veiculos = filho<QComboBox>(w, "cboVeiculos");
    QCOMPARE(veiculos->count(), 4);
    QCOMPARE(veiculos->itemText(0), QStringLiteral("Selecione..."));

    // "*novo": the name "novo", the trip macros on F1, "M1".."M4" elsewhere, the tabs enabled.
    clicar(w, "btnAdicionar");
    QCOMPARE(w->lista()->currentItem()->text(), QStringLiteral("*novo"));
    QCOMPARE(filho<QLineEdit>(w, "ledtNome")->text(), QStringLiteral("novo"));
    QCOMPARE(w->botao(1)->text(), QStringLiteral("Inicio de viagem"));
    QCOMPARE(w->botao(4)->text(), QStringLiteral("Reinicio de viagem"));
    for (int b = 5; b <= 36; ++b)
        QCOMPARE(w->botao(b)->text(), QStringLiteral("M%1").arg((b - 1) % 4 + 1));
    QVERIFY(filho<QTabWidget>(w, "tabMacros")->isEnabled());
    QCOMPARE(w->configuracao(), kTrip);

    // A mouse press opens the macro dialog (tab and key of the button); the space bar does not.
    GravadorInterface& ui = s.prompts();
    QString aberto;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* m = qobject_cast<frmMacro*>(d);
        aberto = m ? m->nome() : QStringLiteral("outro");
        filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Coleta"));
        filho<QTextEdit>(d, "txtMacroEnt")->setPlainText(QStringLiteral("Nf [NNNN]"));
        clicar(d, "btnOk");
        return d->result();
    });
    filho<QTabWidget>(w, "tabMacros")->setCurrentIndex(2);
    QTest::mousePress(w->botao(10), Qt::LeftButton);
    QCOMPARE(aberto, QStringLiteral("M2"));
    QCOMPARE(w->botao(10)->text(), QStringLiteral("Coleta"));
    QCOMPARE(w->botao(10)->macro(), QStringLiteral("030201:Coleta:Nf |[0003N041]"));
    const int dialogos = ui.dialogos.size();
    w->botao(10)->setFocus();
    QTest::keyClick(w->botao(10), Qt::Key_Space);
    QCOMPARE(ui.dialogos.size(), dialogos);
    // "&Remover" empties the button: "M1" on key 1.
    ui.respostasDialogo.enqueue([](QDialog* d) {
        clicar(d, "btnRemover");
        return d->result();
    });
    QTest::mousePress(w->botao(1), Qt::LeftButton);
    QCOMPARE(w->botao(1)->text(), QStringLiteral("M1"));
    QVERIFY(w->botao(1)->macro().isEmpty());

    // A configuration out of order lands on the buttons its TT and KK name; entries naming no
    // button are skipped. The name is the one kept with the request.
    w->lista()->setCurrentRow(0);
    QVERIFY(s.aguardarPedido(100, &q));
    QCOMPARE(q.numero(0), quint64(5));
    s.responder(q, qltrTeste::blocoDetalhe(QStringLiteral("{ { 0904:Ultima:u|[0000C000] } { 00:x } { 1001:Dez:d } { ")
                                           + qltrTeste::macroEntrega() + QStringLiteral(" } { 05 } }")));
    ESPERAR_IGUAL(w->botao(36)->text(), QStringLiteral("Ultima"));
    QCOMPARE(w->botao(7)->text(), QStringLiteral("Entrega"));
    QCOMPARE(w->botao(7)->macro(), qltrTeste::macroEntrega());
    QCOMPARE(w->botao(1)->text(), QStringLiteral("Inicio de viagem"));
    QCOMPARE(filho<QLineEdit>(w, "ledtNome")->text(), QStringLiteral("Rota"));

    // Logout: cleared and closed.
    ui.respostasBotao.enqueue(0);
    s.janela()->logar();
    ESPERAR_VERDADE(!w->isVisible());
    QCOMPARE(w->botao(36)->text(), QStringLiteral("M4"));
}

void tst_qltr::registroSalvarEmbarcar()
{
    sessaoTeste s(opcoesQltr());
    QVERIFY(s.logar());
    QVERIFY(s.acionar(QStringLiteral("&Layout Macro QLTR")));
    auto* w = s.janela<frmCadLayoutMacro>();
    GravadorInterface& ui = s.prompts();
    quadroTeste q;
    QVERIFY(s.aguardarPedido(99, &q));
    s.responder(q, qltrTeste::blocoLista({{5, QStringLiteral("Rota"), QStringLiteral("ana"), QString()}}));
    ESPERAR_VERDADE(w->isEnabled());

    // A new layout saved: 97 with id 0, the name and the trip-macro configuration; the reply
    // reloads the list.
    clicar(w, "btnAdicionar");
    clicar(w, "btnSalvar");
    QVERIFY(s.aguardarPedido(97, &q));
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(q.texto(1), QStringLiteral("novo"));
    QCOMPARE(q.texto(2), kTrip);
    s.responder(q, protocoloTeste::bloco({protocoloTeste::u32(0, 9)}));
    QVERIFY(s.aguardarPedido(99, &q));
    s.responder(q, qltrTeste::blocoLista({{5, QStringLiteral("Rota"), QStringLiteral("ana"), QString()},
                                          {9, QStringLiteral("novo"), QStringLiteral("op1"), QString()}}));
    ESPERAR_IGUAL(w->lista()->count(), 2);

    // No macro at all: "{ }". Twin names in other case and blanks: refused, nothing sent.
    clicar(w, "btnAdicionar");
    for (int b = 1; b <= 4; ++b) {
        ui.respostasDialogo.enqueue([](QDialog* d) {
            clicar(d, "btnRemover");
            return d->result();
        });
        QTest::mousePress(w->botao(b), Qt::LeftButton);
    }
    clicar(w, "btnSalvar");
    QVERIFY(s.aguardarPedido(97, &q));
    QCOMPARE(q.texto(2), QStringLiteral("{ }"));
    clicar(w, "btnAdicionar");
    ui.respostasDialogo.enqueue([](QDialog* d) {
        filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral(" pernoite"));
        filho<QTextEdit>(d, "txtMacroEnt")->setPlainText(QStringLiteral("x"));
        clicar(d, "btnOk");
        return d->result();
    });
    QTest::mousePress(w->botao(20), Qt::LeftButton);
    QCOMPARE(w->botao(20)->text(), QStringLiteral(" pernoite"));
    clicar(w, "btnSalvar");
    QCOMPARE(ui.mensagens.last().titulo, QStringLiteral("Erro"));
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Macro com nome repetido: \"PERNOITE\"."));
    filho<QLineEdit>(w, "ledtNome")->setText(QStringLiteral("   "));
    clicar(w, "btnSalvar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Nome inválido!"));

    // Boarding: "Selecione..." only notices; else the question, then 101 (vehicle, layout).
    w->lista()->setCurrentRow(0);
    clicar(w, "btnEmbarcar");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Você deve selecionar um layout e um veículo para embarcar!"));
    auto* veiculos = filho<QComboBox>(w, "cboVeiculos");
    veiculos->setCurrentIndex(2);
    const quint32 veioid = veiculos->currentData().toUInt();
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnEmbarcar");
    QCOMPARE(ui.mensagens.last().texto,
             QStringLiteral("Tem certeza que deseja embarcar \"ana: Rota\" no veículo %1?").arg(veiculos->currentText()));
    QVERIFY(s.aguardarPedido(101, &q));
    QCOMPARE(q.numero(0), quint64(veioid));
    QCOMPARE(q.numero(1), quint64(5));
    // The refused saves sent nothing: only the two saves above reached the central.
    int salvos = 0;
    for (const quadroTeste& f : s.principal().recebidos())
        salvos += f.codigo == 97;
    QCOMPARE(salvos, 2);
    // Unboarding needs no layout.
    w->lista()->setCurrentRow(-1);
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnDesembarcar");
    QVERIFY2(s.aguardarPedido(104, &q), qPrintable(QStringLiteral("enabled %1 cbo %2 msg %3")
        .arg(w->isEnabled()).arg(veiculos->currentIndex()).arg(ui.mensagens.last().texto)));
    QCOMPARE(q.numero(0), quint64(veioid));
    // Deleting the unsaved "*novo" sends 98 with id 0 and takes the item out.
    clicar(w, "btnAdicionar");
    const int itens = w->lista()->count();
    ui.respostasBotao.enqueue(0);
    clicar(w, "btnExcluir");
    QCOMPARE(ui.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir este layout?"));
    QVERIFY(s.aguardarPedido(98, &q));
    QCOMPARE(q.numero(0), quint64(0));
    QCOMPARE(w->lista()->count(), itens - 1);
    s.sair();
}

void tst_qltr::noVeiculo()
{
    sessaoTeste s(opcoesQltr());
    QVERIFY(s.logar());
    GravadorInterface& ui = s.prompts();
    const quint32 veioid = s.frota().veiculos.at(0).veioid;
    const QString placa = s.conf().getVeiculo(veioid).getPlaca();
    tcpClient* p = s.janela()->principal();
    quadroTeste q;

    // The table's request with no layout on the vehicle: the popup names the plate.
    p->getLayoutQLTRAtual(s.janela()->tabela(), veioid);
    QVERIFY(s.aguardarPedido(103, &q));
    s.responder(q, qltrTeste::blocoAtual(0, QString(), QString()));
    ESPERAR_VERDADE(!ui.mensagens.isEmpty() && ui.mensagens.last().titulo == QStringLiteral("Layout QLTR"));
    QVERIFY(ui.mensagens.last().texto.contains(QStringLiteral("Nenhum layout QLTR embarcado no veículo %1.").arg(placa)));

    // A 103 of another requester opens nothing.
    QObject outro;
    p->getLayoutQLTRAtual(&outro, veioid);
    QVERIFY(s.aguardarPedido(103, &q));
    s.responder(q, qltrTeste::blocoAtual(4, QStringLiteral("Entregas"), qltrTeste::configuracaoExemplo()));

    // The list: each macro as "F<tab>M<key>: name"; the worked macro's form filled and sent with
    // the list dialog as requester; then the list again, closed.
    QStringList itens;
    QString titulo;
    QObject* lista = nullptr;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* l = filho<QListWidget>(d, "lista");
        for (int i = 0; i < l->count(); ++i)
            itens << l->item(i)->text();
        titulo = d->windowTitle();
        lista = d;
        l->setCurrentRow(1);
        clicar(d, "btnAbrir");
        return d->result();
    });
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* f = qobject_cast<frmEnviarFormularioQLTR*>(d);
        if (!f)
            return int(QDialog::Rejected);
        const QList<QWidget*> w = f->widgets();
        for (int i = 0; i < w.size(); ++i) {
            if (auto* l = qobject_cast<QLineEdit*>(w.at(i)); l && l->maxLength() == 6)
                l->setText(QStringLiteral("123456"));
            if (auto* l = qobject_cast<QLineEdit*>(w.at(i)); l && l->maxLength() == 5)
                qobject_cast<QCheckBox*>(w.at(i + 1))->setChecked(true);
            if (auto* t = qobject_cast<QTimeEdit*>(w.at(i)))
                t->setTime(QTime(14, 30));
        }
        clicar(d, "btnEnviar");
        return d->result();
    });
    ui.respostasDialogo.enqueue([](QDialog* d) { return d->findChild<QListWidget*>() ? int(QDialog::Rejected) : -1; });
    const int antes = ui.dialogos.size();
    p->getLayoutQLTRAtual(s.janela()->tabela(), veioid);
    QVERIFY(s.aguardarPedido(103, &q));
    s.responder(q, qltrTeste::blocoAtual(4, QStringLiteral("Entregas"), qltrTeste::configuracaoExemplo()));
    QVERIFY(s.aguardarPedido(102, &q));
    QCOMPARE(itens, (QStringList{"F1M1: Inicio de viagem", "F2M3: Entrega"}));
    QCOMPARE(titulo, placa + QStringLiteral(" - Entregas"));
    QCOMPARE(q.numero(0), quint64(veioid));
    QCOMPARE(q.numero(1), quint64(4));
    QCOMPARE(q.texto(2), QStringLiteral("020301:Entrega:123456|14:30||"));
    ESPERAR_IGUAL(ui.dialogos.size(), antes + 3);
    // The list opened after the reader had unwound; the other requester's reply opened nothing.
    QCOMPARE(ui.leiturasNaAbertura.at(antes), 0);
    QVERIFY(lista);

    // Every macro of the configuration, in its order, whatever button it names: one that names
    // no button (tab 10, tab 0) and two on one button all stay; a macro with one ":" is listed
    // with no name. The second of the two on one button opens its own form.
    const QString dez = QStringLiteral("100101:Dez:Dez|[0000C000]");
    const QString entregaA = QStringLiteral("020301:Entrega A:Entrega A|[0000C000]");
    const QString entregaB = QStringLiteral("020301:Entrega B:Entrega B|[0000C000]");
    const QString zero = QStringLiteral("000501:Zero:Zero|[0000C000]");
    const QString inicio = QStringLiteral("010101:Inicio de viagem:Inicio de viagem|[0000C000]");
    const QString semNome = QStringLiteral("0304:um só");
    const QString configuracao = QStringLiteral("{ { %1 } { %2 } { %3 } { %4 } { %5 } { %6 } }")
                                     .arg(dez, entregaA, entregaB, zero, inicio, semNome);
    QStringList todos;
    QString tituloForm;
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* l = filho<QListWidget>(d, "lista");
        for (int i = 0; i < l->count(); ++i)
            todos << l->item(i)->text();
        l->setCurrentRow(2);
        clicar(d, "btnAbrir");
        return d->result();
    });
    ui.respostasDialogo.enqueue([&](QDialog* d) {
        auto* f = qobject_cast<frmEnviarFormularioQLTR*>(d);
        if (!f)
            return int(QDialog::Rejected);
        tituloForm = f->windowTitle();
        clicar(d, "btnEnviar");
        return d->result();
    });
    ui.respostasDialogo.enqueue([](QDialog* d) { return d->findChild<QListWidget*>() ? int(QDialog::Rejected) : -1; });
    const int antesInteira = ui.dialogos.size();
    p->getLayoutQLTRAtual(s.janela()->tabela(), veioid);
    QVERIFY(s.aguardarPedido(103, &q));
    s.responder(q, qltrTeste::blocoAtual(4, QStringLiteral("Entregas"), configuracao));
    QVERIFY(s.aguardarPedido(102, &q));
    QCOMPARE(todos, (QStringList{"F10M1: Dez", "F2M3: Entrega A", "F2M3: Entrega B", "F0M5: Zero",
                                 "F1M1: Inicio de viagem", "F3M4: "}));
    QCOMPARE(tituloForm, placa + QStringLiteral(" - Entrega B"));
    QCOMPARE(q.numero(0), quint64(veioid));
    QCOMPARE(q.numero(1), quint64(4));
    QCOMPARE(q.texto(2), QStringLiteral("020301:Entrega B:|"));
    ESPERAR_IGUAL(ui.dialogos.size(), antesInteira + 3);
    s.sair();
}

void tst_qltr::formulario()
{
    GravadorInterface caixas;
    // The worked example: rows of labels and editors; one value per field.
    {
        frmEnviarFormularioQLTR f(QStringLiteral("ABC1234"), QStringLiteral("Entrega"), qltrTeste::macroEntrega());
        QCOMPARE(f.windowTitle(), QStringLiteral("ABC1234 - Entrega"));
        QCOMPARE(f.tipos(), QStringLiteral("LNLLHLLCLL"));
        // "|" and characters outside Latin-1 cannot be typed or pasted into a text editor.
        QLineEdit* numero = qobject_cast<QLineEdit*>(f.widgets().at(1));
        QLineEdit* obs = qobject_cast<QLineEdit*>(f.widgets().at(7));
        QCOMPARE(numero->maxLength(), 6);
        QCOMPARE(obs->maxLength(), 5);
        QTest::keyClicks(obs, QStringLiteral("a|b"));
        obs->insert(QStringLiteral("|"));
        QCOMPARE(obs->text(), QStringLiteral("ab"));
        obs->setText(QStringLiteral("x\u20acy"));
        QVERIFY(!obs->text().contains(QChar(0x20ac)) || !obs->hasAcceptableInput());
        // The dialog's own box marks every field blank: one "|" per field.
        f.caixaTodos()->setChecked(true);
        QVERIFY(!numero->isEnabled());
        clicar(&f, "btnEnviar");
        QCOMPARE(f.mensagem(), QStringLiteral("020301:Entrega:|||"));
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }
    // The trip macro: a label and a hidden editor of width 0.
    {
        frmEnviarFormularioQLTR f(QStringLiteral("P"), QStringLiteral("Inicio de viagem"),
                                  QStringLiteral("010101:Inicio de viagem:Inicio de viagem|[0000C000]"));
        QCOMPARE(qobject_cast<QLabel*>(f.widgets().at(0))->text(), QStringLiteral("Inicio de viagem"));
        QVERIFY(f.widgets().at(2)->isHidden());
        clicar(&f, "btnEnviar");
        QCOMPARE(f.mensagem(), QStringLiteral("010101:Inicio de viagem:|"));
    }
    // Dates "dd/MM/yy", times "hh:mm", whatever the editors show.
    {
        frmEnviarFormularioQLTR f(QStringLiteral("P"), QStringLiteral("Data"),
                                  QStringLiteral("010201:Data:Dia:* as|[0004D0810014H051]"));
        for (QWidget* w : f.widgets()) {
            if (auto* d = qobject_cast<QDateEdit*>(w))
                d->setDate(QDate(2026, 3, 5));
            if (auto* t = qobject_cast<QTimeEdit*>(w))
                t->setTime(QTime(7, 5));
        }
        clicar(&f, "btnEnviar");
        QCOMPARE(f.mensagem(), QStringLiteral("010201:Data:05/03/26|07:05|"));
    }
}

QTEST_MAIN(tst_qltr)
#include "tst_qltr.moc"
