// What the registers show, through the real main window against the sample central, in the
// language ORVAN_TESTE_IDIOMA names (pt_BR unless given; CTest runs it in all three): a record
// just saved stays chosen and shown once the register reads its list again; every field is set
// from the record chosen (the command group's flag, a new group left for another one); the
// holidays of a table in date order; the settings dialog's server, which cannot be changed,
// looks so; what the registers show holds no Portuguese text that the language translates.
#include "centraldemonstracao.h"
#include "frmcadgrupocomando.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "sessaodemonstracao.h"
#include "sessaoteste.h"
#include "testsupport.h"
#include "traducoesteste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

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
    void feriadosPorData();
    void servidorSomenteLeitura();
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
    lista->setCurrentRow(linha);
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
    salvar->click();
    ESPERAR_VERDADE2(contarPedidos(m_sessao->principal(), r.pedidoLista) > listas,
                     qPrintable(ui.textosDesde(caixas).join(QLatin1Char(','))));
    ESPERAR_VERDADE2(lista->currentItem() && lista->currentItem()->data(Qt::UserRole).toUInt() == id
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
    QCOMPARE(datas, (QStringList{"01/01/2024", "21/04/2024", "01/05/2024", "25/12/2024"}));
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
    a->trigger();
    QWidget* w = janelaAberta(qPrintable(classe));
    QVERIFY(w);
    QAbstractItemView* vista = nullptr;
    for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>())
        if (!vista && v->isVisibleTo(w) && v->model() && !qobject_cast<QHeaderView*>(v))
            vista = v;
    if (vista && testsupport::esperarAte([vista] { return vista->model()->rowCount() > 0; })) {
        vista->setCurrentIndex(vista->model()->index(0, 0));
        // The record's load (a detail asked for) has its while.
        testsupport::esperarAte([] { return false; }, 500);
    }
    QStringList portugues;
    for (const QString& texto : textosVisiveis(w))
        if (traduzidas.contains(texto))
            portugues << texto;
    QVERIFY2(portugues.isEmpty(), qPrintable(portugues.join(QStringLiteral(" | "))));
}

QTEST_MAIN(tst_cadastrosVista)
#include "tst_cadastros_vista.moc"
