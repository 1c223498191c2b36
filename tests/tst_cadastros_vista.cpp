// What the registers show, through the real main window against the sample central, in the
// language ORVAN_TESTE_IDIOMA names (pt_BR unless given; CTest runs it in all three): a record
// just saved stays chosen and shown once the register reads its list again; every field is set
// from the record chosen (the command group's flag, a new group left for another one, a new PRV8
// layout's macros, an RB72 layout without entries and what its save carries, an RB72 sequence or a QLTR layout whose detail
// is on its way); a renamed group is logged as an update; the holidays of a table in date order;
// the settings dialog's server, which cannot be changed, looks so; what the registers show, once
// the replies they asked for are read, holds no Portuguese text that the language translates.
#include "centraldemonstracao.h"
#include "cliconf.h"
#include "comandos.h"
#include "cargateste.h"
#include "frmcadgrupocomando.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "macrosrb72teste.h"
#include "qltrteste.h"
#include "protocoloteste.h"
#include "sessaodemonstracao.h"
#include "sessaoteste.h"
#include "tcpclient.h"
#include "testsupport.h"
#include "traducoesteste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using P = protocoloTeste;

// One register whose saved record is looked for after the save.
struct registroSalvo
{
    const char* acao;
    const char* classe;
    const char* lista;
    const char* nome;    // the name field
    const char* editar;  // pressed before the save (the editors that browse read-only), or null
    const char* salvar;
    quint16 pedidoLista; // the list request the save is followed by
};

const registroSalvo kRegistros[] = {
    {"actLayoutMacroQltr", "frmCadLayoutMacro", "lstwLayoutMacro", "ledtNome", nullptr, "btnSalvar", 99},
    {"actLayoutAvl", "frmCadLayoutAvl", "lstwLayouts", "ledtNome", nullptr, "btnSalvar", 117},
    {"actLayoutTecladoRb64", "frmCadLayoutTeclado", "lstwLayouts", "ledtNome", nullptr, "btnSalvar", 54},
    {"actLayoutMacroPrv8", "frmCadTecladoPRV8", "ListaLayouts", "Nome", nullptr, "Salvar", 353},
    {"actLayoutPontos", "frmLayoutPonto", "lstwLayouts", "edtNome", "btnEditar", "btnSalvar", 184},
    {"actLayoutAreasZpt", "frmLayoutAreasZpt", "lstwLayoutsAreasZpt", "edtNome", "btnEditar", "btnSalvar", 228},
    {"actGrupoComandos", "frmCadGrupoComando", "lstwGrupoComando", "edtNome", nullptr, "btnSalvar", 129},
};

int contarPedidos(servidorTeste& s, quint16 codigo)
{
    const auto& r = s.recebidos();
    return int(std::count_if(r.begin(), r.end(), [codigo](const quadroTeste& q) { return q.tipo == 'C' && q.codigo == codigo; }));
}

// The name a list entry shows: after "login: " where the register puts the login first.
QString nomeDaEntrada(const QString& texto)
{
    const int i = texto.indexOf(QStringLiteral(": "));
    return i < 0 ? texto : texto.mid(i + 2);
}

// A register whose load of a record skips some fields for some records: the record chosen
// first sets them, the one chosen next has none of them.
struct camposEscolhidos
{
    const char* acao;
    const char* classe;
    const char* lista;
    quint32 primeiro;   // the record whose fields are set
    const char* campos; // the object names of those fields (a pattern)
    const char* novo;   // the button that makes a new record current, or null
    quint32 segundo;    // else the record chosen next
    // Scripts the central for the row; what it returns puts the sample back.
    std::function<void()> (*roteirizar)(servidorTeste& s);
    // Looked at as the second record is chosen, before its detail comes (which sets the fields).
    bool antesDoDetalhe;
    // The button whose new record shows the fields as a record without them does (null: empty).
    const char* padrao;
    // Saves the second record as it shows; says what the save request carries that is not the
    // record's own (empty: nothing). Null: the row saves nothing.
    QString (*salvar)(sessaoTeste& s, QWidget* w) = nullptr;
};

// Two RB72 layouts: the first's main root is a macro that sends its screen, the second has no
// entry at all.
std::function<void()> layoutsRb72SemEntradas(servidorTeste& s)
{
    const QList<servidorTeste::resposta> lista = s.respostas('C', 138);
    const QList<servidorTeste::resposta> detalhe = s.respostas('C', 139);
    s.roteiro('C', 138,
              {servidorTeste::ack(macrosRb72Teste::blocoLayouts({{5, QStringLiteral("Rota Sul")},
                                                                 {6, QStringLiteral("Sem entradas")}}))});
    s.roteiro('C', 139, {});
    auto* contexto = new QObject;
    QObject::connect(&s, &servidorTeste::quadroRecebido, contexto, [&s](const quadroTeste& q) {
        if (q.tipo != 'C' || q.codigo != 139)
            return;
        QList<macrosRb72Teste::entrada> entradas;
        if (q.numero(0) == 5)
            entradas << macrosRb72Teste::entrada{12, QStringLiteral("Principal"), 255, 0, 0, 1, 0, 1};
        s.enviarQuadro('A', 139, q.ticket, macrosRb72Teste::blocoEntradas(entradas));
    });
    return [&s, lista, detalhe, contexto] {
        delete contexto;
        s.roteiro('C', 138, lista);
        s.roteiro('C', 139, detalhe);
    };
}

// The layout without entries given a key and saved. It shows no macro, so the key is in no menu
// of it, and none of the macros the layout shown before left on the keypad: the save request
// carries the main root it builds from the initial macro and the own entry of the macro the key
// opens (13), no key entry.
QString salvarLayoutRb72SemEntradas(sessaoTeste& s, QWidget* w)
{
    auto* f0 = w->findChild<QPushButton*>(QStringLiteral("btnF0"));
    auto* salvar = w->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
    if (!f0 || !salvar)
        return QStringLiteral("no btnF0 or btnSalvar");
    bool escolhida = false;
    s.prompts().respostasDialogo.enqueue([&escolhida](QDialog* d) {
        auto* macros = d->findChild<QListWidget*>(QStringLiteral("lstwMacros"));
        auto* titulo = d->findChild<QLineEdit*>(QStringLiteral("ledtTitulo"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk"));
        for (int i = 0; macros && i < macros->count(); ++i)
            if (macros->item(i)->data(Qt::UserRole).toUInt() == 13)
                macros->setCurrentRow(i);
        if (!macros || !macros->currentItem() || !titulo || !ok)
            return int(QDialog::Rejected);
        escolhida = true;
        titulo->setText(QStringLiteral("Ab"));
        ok->click();
        return d->result();
    });
    const int respostas = s.prompts().respostasDialogo.size();
    f0->click();
    if (s.prompts().respostasDialogo.size() == respostas)
        s.prompts().respostasDialogo.removeLast(); // no dialog took it
    if (!escolhida)
        return QStringLiteral("macro 13 not offered for F0");
    salvar->click();
    quadroTeste q;
    if (!s.aguardarPedido(136, &q))
        return QStringLiteral("no save request");
    QList<QList<parametroTeste>> entradas;
    if (q.numero(0) != 6 || !q.parametro(2) || !protocoloTeste::lerArray(q.parametro(2)->valor, &entradas))
        return QStringLiteral("the save of layout %1, its entries unreadable").arg(q.numero(0));
    QStringList outras;
    for (const QList<parametroTeste>& e : entradas) {
        // Macro, name, position, next macro, shortcut, kind, default next, send screen.
        QStringList campos;
        for (int i = 0; i < 8; ++i)
            campos << (i == 1 ? e.value(i).latin1() : QString::number(e.value(i).numero()));
        const quint64 macro = e.value(0).numero();
        const bool raiz = e.value(5).numero() == 1 && e.value(2).numero() == 255 && macro == e.value(3).numero();
        const bool aberta = macro == 13 && e.value(2).numero() == 255;
        if (!raiz && !aberta)
            outras << campos.join(QLatin1Char('|'));
    }
    return outras.join(QStringLiteral("; "));
}

// Two QLTR layouts.
std::function<void()> doisLayoutsQltr(servidorTeste& s)
{
    const QList<servidorTeste::resposta> lista = s.respostas('C', 99);
    s.roteiro('C', 99,
              {servidorTeste::ack(qltrTeste::blocoLista(
                  {{5, QStringLiteral("Entregas"), QStringLiteral("operador"), qltrTeste::configuracaoExemplo()},
                   {6, QStringLiteral("Coletas"), QStringLiteral("operador"), QString()}}))});
    return [&s, lista] { s.roteiro('C', 99, lista); };
}

const camposEscolhidos kCamposEscolhidos[] = {
    // A PRV8 layout's macros, then a new layout.
    {"actLayoutMacroPrv8", "frmCadTecladoPRV8", "ListaLayouts", 7, "^F\\d+_\\d+$", "Adicionar", 0, nullptr, false,
     nullptr},
    // "Enviar tela" of the layout's main root, then a layout without roots.
    {"actLayoutMacroRb72", "frmCadLayoutMacroRb72", "lstwLayoutMacroRb72", 5, "^chkEnviarTela$", nullptr, 6,
     layoutsRb72SemEntradas, false, nullptr, salvarLayoutRb72SemEntradas},
    // An RB72 macro sequence's description, then another sequence whose detail is on its way.
    {"actSequenciaMacroRb72", "frmCadSequenciaMacroRb72", "lstwSequenciaMacroRb72", 1, "^tedtDescricao$", nullptr, 2,
     nullptr, true, nullptr},
    // A QLTR layout's macro buttons, then another layout whose detail is on its way: the buttons
    // as a new layout has them.
    {"actLayoutMacroQltr", "frmCadLayoutMacro", "lstwLayoutMacro", 5, "^btnMacro\\d+$", nullptr, 6, doisLayoutsQltr,
     true, "btnAdicionar"},
};

// What these fields show, in the order the window holds them: an edit's or a button's text,
// "marcado" for a ticked box.
QStringList textosDosCampos(const QWidget* w, const QRegularExpression& nomes)
{
    QStringList t;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>(nomes))
        t << e->text();
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>(nomes))
        t << (!b->isCheckable() ? b->text() : b->isChecked() ? QStringLiteral("marcado") : QString());
    for (const QTextEdit* e : w->findChildren<QTextEdit*>(nomes))
        t << e->toPlainText();
    return t;
}

using traducoesTeste::fontesTraduzidas;

// What a person reads in a window as it stands: its title, labels, buttons, group and tab
// captions, column headers, hints and tool tips of what shows. The macro buttons of a QLTR layout
// show the layout's own macro names (data, kept as saved), as the README says.
QStringList textosVisiveis(QWidget* w)
{
    QStringList t{w->windowTitle()};
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->inherits("sButtonMacro"))
            continue;
        t << c->toolTip();
        if (auto* l = qobject_cast<QLabel*>(c))
            t << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            t << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            t << g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            t << e->placeholderText();
        else if (auto* a = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < a->count(); ++i)
                t << a->tabText(i);
        else if (auto* h = qobject_cast<QHeaderView*>(c))
            for (int i = 0; h->model() && i < h->model()->columnCount(); ++i)
                t << h->model()->headerData(i, Qt::Horizontal).toString();
    }
    return t;
}

} // namespace

class tst_cadastrosVista : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void salvoFicaEmVista_data();
    void salvoFicaEmVista();
    void grupoComandoDoRegistro();
    void renomeacaoDeGrupoRegistrada();
    void aceitosComDescricao();
    void camposDoRegistroEscolhido_data();
    void camposDoRegistroEscolhido();
    void feriadosPorData();
    void servidorSomenteLeitura();
    void esperaPelasPropriasRespostas();
    void textosTraduzidos_data();
    void textosTraduzidos();

private:
    // The window of this class once it shows, enabled.
    QWidget* janelaAberta(const char* classe);

    sessaoDemonstracao m_base;
    QString m_idioma;
    centralDemonstracao* m_demo = nullptr;
    sessaoTeste* m_sessao = nullptr;
};

void tst_cadastrosVista::initTestCase()
{
    m_idioma = m_base.idioma();
    QVERIFY(m_base.preparar());
    m_sessao = m_base.sessao();
    m_demo = m_base.demo();
    QVERIFY(m_sessao->logar());
}

void tst_cadastrosVista::cleanupTestCase()
{
    m_sessao = nullptr;
    m_demo = nullptr;
    m_base.encerrar();
}

void tst_cadastrosVista::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_sessao->janela() && w->isVisible() && qobject_cast<QDialog*>(w))
            w->close();
    QCoreApplication::processEvents();
}

QWidget* tst_cadastrosVista::janelaAberta(const char* classe)
{
    return sessaoDemonstracao::janelaAberta(classe);
}

void tst_cadastrosVista::salvoFicaEmVista_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < int(sizeof(kRegistros) / sizeof(kRegistros[0])); ++i)
        QTest::addRow("%s", kRegistros[i].classe) << i;
}

// The record chosen and saved as it is: once the register has read its list again, the same
// record is the current entry and its name shows in the name field.
void tst_cadastrosVista::salvoFicaEmVista()
{
    QFETCH(int, indice);
    const registroSalvo& r = kRegistros[indice];
    QAction* a = m_sessao->janela()->findChild<QAction*>(QLatin1String(r.acao));
    QVERIFY(a);
    QVERIFY2(a->isEnabled() && a->isVisible(), r.acao);
    a->trigger();
    QWidget* w = janelaAberta(r.classe);
    QVERIFY(w);
    auto* lista = w->findChild<QListWidget*>(QLatin1String(r.lista));
    auto* nome = w->findChild<QLineEdit*>(QLatin1String(r.nome));
    auto* salvar = w->findChild<QPushButton*>(QLatin1String(r.salvar));
    QVERIFY(lista && nome && salvar);
    ESPERAR_VERDADE(lista->count() > 0);
    // The last record: not the one a register makes current by itself.
    const int linha = lista->count() - 1;
    const quint32 id = lista->item(linha)->data(Qt::UserRole).toUInt();
    const QString esperado = nomeDaEntrada(lista->item(linha)->text());
    QVERIFY(id != 0);
    // Saved as it was read: once its detail is in.
    QVERIFY(m_sessao->aguardarRespostas(w, [lista, linha] { lista->setCurrentRow(linha); }));
    ESPERAR_IGUAL(nome->text(), esperado);
    if (r.editar) {
        auto* editar = w->findChild<QPushButton*>(QLatin1String(r.editar));
        QVERIFY(editar);
        editar->click();
        // Its records placed in their groups.
        const auto colocados = [w, lista] {
            for (const QListWidget* l : w->findChildren<QListWidget*>())
                if (l != lista && l->count() > 0)
                    return true;
            return false;
        };
        ESPERAR_VERDADE(salvar->isEnabled() && colocados());
    }
    GravadorInterface& ui = m_sessao->prompts();
    const int caixas = ui.mensagens.size();
    const int listas = contarPedidos(m_sessao->principal(), r.pedidoLista);
    // Compared once the register has read the list it asks for after the save.
    bool listaLida = false;
    QObject contexto;
    connect(m_sessao->janela()->principal(), &tcpClient::quadroTratado, &contexto,
            [&listaLida, &r](quint8 tipo, quint16 codigo, quint16) {
                listaLida = listaLida || (tipo == 'A' && codigo == r.pedidoLista);
            });
    salvar->click();
    ESPERAR_VERDADE2(listaLida, qPrintable(QStringLiteral("pedidos da lista: %1 antes, %2 agora; caixas: %3")
                                               .arg(listas)
                                               .arg(contarPedidos(m_sessao->principal(), r.pedidoLista))
                                               .arg(ui.textosDesde(caixas).join(QLatin1Char(',')))));
    QVERIFY2(lista->currentItem() && lista->currentItem()->data(Qt::UserRole).toUInt() == id
                         && nome->text() == esperado,
                     qPrintable(QStringLiteral("atual: %1, nome: \"%2\"")
                                    .arg(lista->currentItem() ? lista->currentItem()->text() : QStringLiteral("nenhum"),
                                         nome->text())));
}

// "Executar o início de operação" is the chosen group's own: a group whose configuration has no
// flag item clears it, after a new group ticked it; the new group left unsaved for another one is
// not kept in the list.
void tst_cadastrosVista::grupoComandoDoRegistro()
{
    QVERIFY(m_sessao->acionar(QStringLiteral("&Grupo de comandos")));
    auto* w = qobject_cast<frmCadGrupoComando*>(janelaAberta("frmCadGrupoComando"));
    QVERIFY(w);
    ESPERAR_VERDADE(w->lista()->count() > 0);
    const int grupos = w->lista()->count();
    QListWidgetItem* entrega = w->lista()->findItems(QStringLiteral("Entrega segura"), Qt::MatchExactly).value(0);
    QVERIFY(entrega);
    w->lista()->setCurrentItem(entrega);
    QVERIFY(!w->executarInicio()->isChecked());
    w->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
    QCOMPARE(w->nome()->text(), QStringLiteral("*novo"));
    QVERIFY(w->executarInicio()->isChecked());
    w->lista()->setCurrentItem(w->lista()->findItems(QStringLiteral("Entrega segura"), Qt::MatchExactly).value(0));
    QCOMPARE(w->nome()->text(), QStringLiteral("Entrega segura"));
    QVERIFY(!w->executarInicio()->isChecked());
    ESPERAR_VERDADE(w->lista()->findItems(QStringLiteral("*novo"), Qt::MatchExactly).isEmpty());
    QCOMPARE(w->lista()->count(), grupos);
}

// A group renamed and saved is logged as the update it is, in the language in use, not as an
// insertion; its old name is given back the same way.
void tst_cadastrosVista::renomeacaoDeGrupoRegistrada()
{
    QVERIFY(m_sessao->acionar(QStringLiteral("&Grupo de comandos")));
    auto* w = qobject_cast<frmCadGrupoComando*>(janelaAberta("frmCadGrupoComando"));
    QVERIFY(w);
    const QString aceito = QCoreApplication::translate("frmMain", "Comando aceito pelo servidor:");
    const QString alteracao = QCoreApplication::translate("comandos", "Alteração de grupo de comandos");
    QVERIFY(alteracao != QCoreApplication::translate("comandos", "Inserção de grupo de comandos"));
    auto* salvar = w->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
    auto* doca = m_sessao->janela()->findChild<QTextBrowser*>();
    QVERIFY(salvar && doca);
    for (const auto& nomes : {qMakePair(QStringLiteral("Entrega segura"), QStringLiteral("Entrega noturna")),
                              qMakePair(QStringLiteral("Entrega noturna"), QStringLiteral("Entrega segura"))}) {
        ESPERAR_VERDADE(!w->lista()->findItems(nomes.first, Qt::MatchExactly).isEmpty());
        w->lista()->setCurrentItem(w->lista()->findItems(nomes.first, Qt::MatchExactly).first());
        w->nome()->setText(nomes.second);
        QVERIFY(m_sessao->aguardarRespostas(w, [salvar] { salvar->click(); }));
        // Newest first: the acceptance's heading, then what was accepted.
        const QStringList linhas = doca->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int cabecalho = -1;
        for (int i = 0; i < linhas.size() && cabecalho < 0; ++i)
            if (linhas.at(i).endsWith(QLatin1Char(' ') + aceito))
                cabecalho = i;
        QVERIFY2(cabecalho >= 0, qPrintable(linhas.join(QLatin1Char('\n'))));
        QCOMPARE(linhas.value(cabecalho + 1).mid(9), alteracao);
        ESPERAR_VERDADE(!w->lista()->findItems(nomes.second, Qt::MatchExactly).isEmpty());
    }
}

// Every command the central accepts with the plain acceptance (and the two accepted replies that
// carry data, 274 and 428) is logged under "Comando aceito pelo servidor:" by what it was, in the
// language in use: never as "Resposta de comando não definida". Left out: the codes whose
// acceptance is logged by nothing, and those whose acceptance opens a window (39, 216) or advances
// an area import (416, 417); their texts are their own.
void tst_cadastrosVista::aceitosComDescricao()
{
    const QSet<int> fora{26, 27, 28, 85, 379, 396, 398, 415, 39, 216, 416, 417};
    frmMain* j = m_sessao->janela();
    auto* doca = j->findChild<QTextBrowser*>();
    QVERIFY(doca);
    struct aceito
    {
        quint16 codigo;
        QByteArray corpo;
    };
    QList<aceito> casos;
    for (int c = 0; c < comandos::QTD_COMANDOS; ++c)
        if (!fora.contains(c) && j->dispatcher()->nomeTratador('A', quint16(c)) == QLatin1String("ack_generico"))
            casos.append({quint16(c), P::bloco({})});
    QVERIFY(casos.size() > 100);
    casos.append({274, P::bloco({})});
    casos.append({428, cargaTeste::blocoArrays({P::bloco({P::i32(0, 1), P::i32(1, 2), P::latin1(2, QStringLiteral("m")),
                                                          P::i32(3, 0), P::latin1(4, QStringLiteral("2024-01-01 00:00:00")),
                                                          P::i32(5, 0), P::i32(6, 0)})})});
    // A ticket no request holds: no window takes the acceptance for its own.
    quint16 ticket = 0xFFF0;
    while (m_sessao->conf().getComando(ticket).codigo != 0)
        --ticket;
    // What the log holds on top when each acceptance has been logged.
    QHash<int, QString> logado;
    const QMetaObject::Connection ligacao =
        connect(j->dispatcher(), &comandos::comandoAceito, this, [&logado, doca](uint16_t codigo, uint16_t) {
            const QStringList linhas = doca->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            logado.insert(codigo, linhas.value(1).mid(9));
        });
    const auto desligar = qScopeGuard([ligacao] { disconnect(ligacao); });
    const QString indefinida = QCoreApplication::translate("comandos", "Resposta de comando não definida");
    QStringList semNome;
    for (const aceito& a : casos) {
        m_sessao->principal().enviarQuadro('A', a.codigo, ticket, a.corpo);
        ESPERAR_VERDADE2(logado.contains(a.codigo), qPrintable(QString::number(a.codigo)));
        if (logado.value(a.codigo) != comandos::descricaoComando(a.codigo))
            semNome << QStringLiteral("%1: \"%2\" logged").arg(a.codigo).arg(logado.value(a.codigo));
        else if (logado.value(a.codigo) == indefinida)
            semNome << QString::number(a.codigo);
    }
    QVERIFY2(semNome.isEmpty(), qPrintable(semNome.join(QStringLiteral(", "))));
}

void tst_cadastrosVista::camposDoRegistroEscolhido_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < int(sizeof(kCamposEscolhidos) / sizeof(kCamposEscolhidos[0])); ++i)
        QTest::addRow("%s", kCamposEscolhidos[i].classe) << i;
}

// A record whose fields are set, then one that has none of them (or whose detail is still on its
// way): each field shows the second record's own (nothing), not what the first left.
void tst_cadastrosVista::camposDoRegistroEscolhido()
{
    QFETCH(int, indice);
    const camposEscolhidos& r = kCamposEscolhidos[indice];
    std::function<void()> devolver;
    if (r.roteirizar)
        devolver = r.roteirizar(m_sessao->principal());
    const auto amostra = qScopeGuard([&devolver] {
        if (devolver)
            devolver();
    });
    QAction* a = m_sessao->janela()->findChild<QAction*>(QLatin1String(r.acao));
    QVERIFY(a);
    QVERIFY(m_sessao->aguardarRespostas(r.classe, [a] { a->trigger(); }));
    QWidget* w = janelaAberta(r.classe);
    QVERIFY(w);
    auto* lista = w->findChild<QListWidget*>(QLatin1String(r.lista));
    QVERIFY(lista);
    const QRegularExpression nomes(QLatin1String(r.campos));
    QVERIFY(!textosDosCampos(w, nomes).isEmpty());
    QStringList vazios = QVector<QString>(textosDosCampos(w, nomes).size()).toList();
    if (r.padrao) {
        auto* padrao = w->findChild<QPushButton*>(QLatin1String(r.padrao));
        QVERIFY(padrao);
        QVERIFY(m_sessao->aguardarRespostas(w, [padrao] { padrao->click(); }));
        vazios = textosDosCampos(w, nomes);
    }
    const auto registro = [lista](quint32 id) {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toUInt() == id)
                return lista->item(i);
        return static_cast<QListWidgetItem*>(nullptr);
    };
    QListWidgetItem* primeiro = registro(r.primeiro);
    QVERIFY(primeiro);
    // Another record first, so that choosing this one loads it.
    lista->setCurrentItem(nullptr);
    QVERIFY(m_sessao->aguardarRespostas(w, [lista, primeiro] { lista->setCurrentItem(primeiro); }));
    QVERIFY2(textosDosCampos(w, nomes) != vazios, "the first record sets none of the fields");
    if (r.novo) {
        auto* novo = w->findChild<QPushButton*>(QLatin1String(r.novo));
        QVERIFY(novo);
        QVERIFY(m_sessao->aguardarRespostas(w, [novo] { novo->click(); }));
        QVERIFY(lista->currentItem() && lista->currentItem()->data(Qt::UserRole).toUInt() == 0);
    } else {
        QListWidgetItem* segundo = registro(r.segundo);
        QVERIFY(segundo);
        QStringList antes;
        QVERIFY(m_sessao->aguardarRespostas(w, [&] {
            lista->setCurrentItem(segundo);
            antes = textosDosCampos(w, nomes);
        }));
        if (r.antesDoDetalhe) {
            QCOMPARE(antes, vazios);
            return;
        }
    }
    QCOMPARE(textosDosCampos(w, nomes), vazios);
    if (r.salvar) {
        const QString alheio = r.salvar(*m_sessao, w);
        QVERIFY2(alheio.isEmpty(), qPrintable(alheio));
    }
}

// The holidays of a table, in the order of their dates through the year.
void tst_cadastrosVista::feriadosPorData()
{
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actCadastroFeriados"));
    QVERIFY(a);
    a->trigger();
    QWidget* w = janelaAberta("frmCadGrupoFeriado");
    QVERIFY(w);
    auto* tabelas = w->findChild<QTableWidget*>(QStringLiteral("twGrupos"));
    QVERIFY(tabelas);
    ESPERAR_VERDADE(!tabelas->findItems(QStringLiteral("Nacionais"), Qt::MatchExactly).isEmpty());
    tabelas->setCurrentItem(tabelas->findItems(QStringLiteral("Nacionais"), Qt::MatchExactly).first());
    QStringList datas;
    m_sessao->prompts().respostasDialogo.enqueue([&datas](QDialog* d) {
        if (auto* t = d->findChild<QTableWidget*>(QStringLiteral("twFeriados")))
            for (int i = 0; i < t->rowCount(); ++i)
                datas << (t->item(i, 0) ? t->item(i, 0)->text() : QString());
        return int(QDialog::Rejected);
    });
    w->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
    ESPERAR_VERDADE(!datas.isEmpty());
    const QString ano = QString::number(centralDemonstracao::dia().year());
    QCOMPARE(datas, (QStringList{"01/01/" + ano, "21/04/" + ano, "01/05/" + ano, "25/12/" + ano}));
}

// The server the build talks to is shown, not offered for typing: it takes no focus and its
// background is the window's, not an edit's.
void tst_cadastrosVista::servidorSomenteLeitura()
{
    QVERIFY(m_sessao->acionar(QStringLiteral("&Configurar sistema")));
    QWidget* d = janelaAberta("frmConfig");
    QVERIFY(d);
    auto* servidor = d->findChild<QLineEdit*>(QStringLiteral("ledtServidor"));
    QVERIFY(servidor);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QVERIFY(servidor->isReadOnly());
    QCOMPARE(servidor->focusPolicy(), Qt::NoFocus);
    const QImage imagem = servidor->grab().toImage();
    const QColor fundo = imagem.pixelColor(imagem.width() - 4, imagem.height() / 2);
    QCOMPARE(fundo, d->palette().color(QPalette::Window));
    QVERIFY(fundo != QApplication::palette(servidor).color(QPalette::Base));
}

// The wait for what a window asked is for its own answers: an answer of the same code to another
// requester, read first, does not end it.
void tst_cadastrosVista::esperaPelasPropriasRespostas()
{
    servidorTeste& s = m_sessao->principal();
    const quint16 codigo = 11;
    const QList<servidorTeste::resposta> roteiro = s.respostas('C', codigo);
    s.roteiro('C', codigo, {});
    const auto devolver = qScopeGuard([&s, roteiro] { s.roteiro('C', codigo, roteiro); });
    tcpClient* c = m_sessao->janela()->principal();
    QObject proprio;
    QObject outro;
    int bilheteProprio = -1;
    int bilheteOutro = -1;
    bool propriaLida = false;
    QObject contexto;
    connect(&m_sessao->conf(), &cliConf::comandoRegistrado, &contexto, [&](quint16 t, quint32 cod, QObject* quem) {
        if (cod == codigo && quem == &proprio)
            bilheteProprio = t;
        else if (cod == codigo && quem == &outro)
            bilheteOutro = t;
    });
    // The central answers the other requester at once, and the window's own request only once the
    // client has read that first answer.
    connect(&s, &servidorTeste::quadroRecebido, &contexto, [&](const quadroTeste& q) {
        if (q.tipo == 'C' && q.codigo == codigo && q.ticket == bilheteOutro)
            s.enviarQuadro('A', codigo, q.ticket, protocoloTeste::bloco({}));
    });
    connect(c, &tcpClient::quadroTratado, &contexto, [&](quint8 tipo, quint16 cod, quint16 t) {
        if (tipo == 'A' && cod == codigo && t == bilheteOutro)
            s.enviarQuadro('A', codigo, quint16(bilheteProprio), protocoloTeste::bloco({}));
        else if (tipo == 'A' && cod == codigo && t == bilheteProprio)
            propriaLida = true;
    });
    QVERIFY(m_sessao->aguardarRespostas(&proprio, [&] {
        c->getInfoSemParametro(&proprio, codigo);
        c->getInfoSemParametro(&outro, codigo);
    }));
    QVERIFY2(bilheteProprio >= 0 && bilheteOutro >= 0, "both requests sent");
    QVERIFY2(propriaLida, "the wait ended before its own answer was read");
}

void tst_cadastrosVista::textosTraduzidos_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("classe");
    for (const registroSalvo& r : kRegistros)
        QTest::newRow(r.classe) << r.acao << r.classe;
    QTest::newRow("frmCadGrupoFeriado") << "actCadastroFeriados" << "frmCadGrupoFeriado";
    QTest::newRow("frmCadLogin") << "actLogins" << "frmCadLogin";
    QTest::newRow("frmCadGrupoTDParametros") << "actRegras" << "frmCadGrupoTDParametros";
    QTest::newRow("frmCadGrupoVeiculos") << "actGruposVeiculos" << "frmCadGrupoVeiculos";
    QTest::newRow("FrmCadJustificativaTempoDirecao") << "actJustificativas" << "FrmCadJustificativaTempoDirecao";
    QTest::newRow("frmRotinasAgendadas") << "actAgendamentoMensal" << "frmRotinasAgendadas";
    QTest::newRow("frmConfig") << "actConfigurarSistema" << "frmConfig";
}

// Each register opened, its first record chosen (what it shows then is set by the record's
// load): no text shows as the Portuguese source of a message the language translates.
void tst_cadastrosVista::textosTraduzidos()
{
    QFETCH(QString, acao);
    QFETCH(QString, classe);
    if (m_idioma == QLatin1String("pt_BR"))
        QSKIP("the source language");
    const QSet<QString> traduzidas = fontesTraduzidas(m_idioma);
    QVERIFY(traduzidas.size() > 100);
    QAction* a = m_sessao->janela()->findChild<QAction*>(acao);
    QVERIFY(a);
    const QByteArray nomeClasse = classe.toLatin1();
    // The window as its opening left it: its lists, and a record it chose itself, read.
    QVERIFY(m_sessao->aguardarRespostas(nomeClasse.constData(), [a] { a->trigger(); }));
    QWidget* w = janelaAberta(nomeClasse.constData());
    QVERIFY(w);
    QAbstractItemView* vista = nullptr;
    for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>())
        if (!vista && v->isVisibleTo(w) && v->model() && !qobject_cast<QHeaderView*>(v))
            vista = v;
    // What the record's load shows once the details it asked for have come and been read.
    if (vista && testsupport::esperarAte([vista] { return vista->model()->rowCount() > 0; }))
        QVERIFY(m_sessao->aguardarRespostas(w, [vista] { vista->setCurrentIndex(vista->model()->index(0, 0)); }));
    QStringList portugues;
    for (const QString& texto : textosVisiveis(w))
        if (traduzidas.contains(texto))
            portugues << texto;
    QVERIFY2(portugues.isEmpty(), qPrintable(portugues.join(QStringLiteral(" | "))));
}

QTEST_MAIN(tst_cadastrosVista)
#include "tst_cadastros_vista.moc"
