// What the registers show, through the real main window against the sample central: a record
// just saved stays chosen and shown once the register reads its list again; every field is set
// from the record chosen (the command group's flag, a new group left for another one); the
// holidays of a table in date order; the settings dialog's server, which cannot be changed,
// looks so.
#include "centraldemonstracao.h"
#include "frmcadgrupocomando.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "protocoloteste.h"
#include "sessaoteste.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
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

private:
    // The window of this class once it shows, enabled.
    QWidget* janelaAberta(const char* classe);

    std::unique_ptr<centralDemonstracao> m_demo;
    std::unique_ptr<sessaoTeste> m_sessao;
};

void tst_cadastrosVista::initTestCase()
{
    sessaoTeste::opcoes o;
    o.veiculos = 15;
    o.ajustarFrota = [](frotaTeste::frota& f) { centralDemonstracao::prepararFrota(f); };
    o.roteirizarCentral = [this](centralTeste& c, frotaTeste::frota& f) {
        m_demo.reset(new centralDemonstracao(c, f));
        // The user's language is the session's own (pt_BR): no restart is offered.
        c.principal().roteiro('C', 422, {servidorTeste::ack(protocoloTeste::bloco(
                                            {protocoloTeste::u32(0, 2), protocoloTeste::latin1(1, centralDemonstracao::fuso())}))});
    };
    m_sessao.reset(new sessaoTeste(o));
    QVERIFY(m_sessao->logar());
}

void tst_cadastrosVista::cleanupTestCase()
{
    m_sessao.reset();
    m_demo.reset();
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
    QWidget* achada = nullptr;
    testsupport::esperarAte([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isEnabled() && w->inherits(classe))
                achada = w;
        return achada != nullptr;
    });
    return achada;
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

QTEST_MAIN(tst_cadastrosVista)
#include "tst_cadastros_vista.moc"
