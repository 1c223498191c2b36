// The vehicle window's designer form against tests/dados/dlgveiculo.txt, typed from its design:
// every widget's name, class, caption and kind, the pages, the initial states, the tab order,
// and the input rules of the password fields.
#include "ui_dlgveiculo.h"
#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// A plain, tab-separated row of the data file. tipo picks the branch of checks that widgets() runs
// on the named widget; a tipo that matches no branch still has its name and class checked.
struct linhaWidget { QString nome, classe, tipo, texto; };
struct linhaPagina { int indice; QString nome, icone, titulo; };

// Filled once by lerDados(). maximos and mascaras are keyed by widget name and hold the expected
// maxLength and inputMask. ordem must start with "tabWidget", because ordemTab() puts that name
// first in the list it compares.
struct dadosForm {
    QList<linhaWidget> widgets;
    QList<linhaPagina> paginas;
    QStringList ordem, desabilitados, marcados;
    QHash<QString, int> maximos;
    QHash<QString, QString> mascaras;
};

// Returns an empty structure when the file cannot be opened; initTestCase() turns that into a
// failure through its minimum row count.
dadosForm lerDados()
{
    dadosForm d;
    QFile f(QStringLiteral(ORVAN_DIR_DADOS_TESTE "/dlgveiculo.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return d;
    while (!f.atEnd()) {
        QString linha = QString::fromUtf8(f.readLine());
        // readLine() keeps the line feed, so exactly that one character goes. Trimming the line
        // would also remove a caption's trailing blank and make the comparison in widgets() fail.
        linha.chop(linha.endsWith(QLatin1Char('\n')) ? 1 : 0);   // captions may end in a blank
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        // split() keeps empty columns, so an empty field does not shift the ones after it. The
        // rows are indexed directly: "@pagina" needs five columns, "@max" and "@mascara" three,
        // and a plain row three, with a fourth for its text when it has one.
        const QStringList c = linha.split(QLatin1Char('\t'));
        if (c[0] == QLatin1String("@pagina"))
            d.paginas.append({c[1].toInt(), c[2], c[3], c[4]});
        else if (c[0] == QLatin1String("@ordem"))
            d.ordem = c.mid(1);
        else if (c[0] == QLatin1String("@desabilitado"))
            d.desabilitados = c.mid(1);
        else if (c[0] == QLatin1String("@marcado"))
            d.marcados = c.mid(1);
        else if (c[0] == QLatin1String("@max"))
            d.maximos.insert(c[1], c[2].toInt());
        else if (c[0] == QLatin1String("@mascara"))
            d.mascaras.insert(c[1], c[2]);
        else
            d.widgets.append({c[0], c[1], c[2], c.value(3)});
    }
    return d;
}

// The caption a widget shows, whatever its class.
QString legenda(QWidget* w)
{
    // A class outside these four yields an empty string, so a "leg" row for such a widget passes
    // only with an empty text column.
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return QString();
}

bool fonteValor(QWidget* w)
{
    // bold() is also true for weights just below bold, such as demi-bold. The comparison with 75
    // pins the exact weight.
    return w->font().bold() && w->font().weight() == 75;
}

// The form's own widgets (Qt's inner widgets are named "qt_...").
QList<QWidget*> widgetsDoForm(QDialog& d)
{
    QList<QWidget*> r;
    // findChildren() searches the whole tree below the dialog and leaves out the dialog itself.
    // Children of a tab bar are dropped because Qt creates them, not the design.
    for (QWidget* w : d.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
            && !qobject_cast<QTabBar*>(w->parentWidget()))
            r.append(w);
    return r;
}

}   // namespace

// The data is read once, while init() builds a new dialog before each test. A test may therefore
// change texts, pages or enabled states without affecting the next one.
class tst_janela_veiculo_form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void widgets();
    void paginas();
    void estadosIniciais();
    void ordemTab();
    void nomeDoDialogo();
    void camposDeSenha();

private:
    dadosForm dados;
    std::unique_ptr<QDialog> dlg;
    Ui::dlgVeiculo ui;
};

void tst_janela_veiculo_form::initTestCase()
{
    // Registers the resource collection by hand, since resources linked in from a static library
    // do not register themselves. paginas() needs it to find the icon paths.
    Q_INIT_RESOURCE(orvan);
    dados = lerDados();
    QVERIFY2(dados.widgets.size() > 200, "data file not read");
}

void tst_janela_veiculo_form::init()
{
    // reset() destroys the previous dialog with its widgets, so the pointers in ui are valid only
    // after setupUi() has filled them again for the new one.
    dlg.reset(new QDialog);
    ui.setupUi(dlg.get());
}

void tst_janela_veiculo_form::widgets()
{
    QSet<QString> esperados;
    for (const linhaWidget& l : dados.widgets) {
        esperados.insert(l.nome);
        QWidget* w = dlg->findChild<QWidget*>(l.nome);
        QVERIFY2(w, qPrintable(l.nome));
        // Compares the exact class name. A qobject_cast would also accept a subclass of the class
        // the design asks for.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), l.classe);
        const QByteArray nome = l.nome.toUtf8();
        // Points into nome, which has to outlive each check that uses ctx.
        const char* ctx = nome.constData();
        if (l.tipo == QLatin1String("leg")) {
            QVERIFY2(legenda(w) == l.texto, (nome + ": " + legenda(w).toUtf8()).constData());
        } else if (l.tipo == QLatin1String("val") || l.tipo == QLatin1String("ro")
                   || l.tipo == QLatin1String("edi")) {
            auto* e = qobject_cast<QLineEdit*>(w);
            QVERIFY2(e, ctx);
            QVERIFY2(e->text() == l.texto, ctx);
            QVERIFY2(e->isReadOnly() == (l.tipo != QLatin1String("edi")), ctx);
            // Among read-only fields the bold value font tells "val" from "ro": a "val" field must
            // have it and an "ro" field must not. The font of "edi" fields is not compared.
            if (l.tipo != QLatin1String("edi"))
                QVERIFY2(fonteValor(e) == (l.tipo == QLatin1String("val")), ctx);
        } else if (l.tipo == QLatin1String("rt") || l.tipo == QLatin1String("pix")) {
            auto* r = qobject_cast<QLabel*>(w);
            QVERIFY2(r && r->text() == l.texto, ctx);
            QVERIFY2(r->pixmap(Qt::ReturnByValue).isNull(), ctx);
            if (l.tipo == QLatin1String("rt"))   // server text never shows as markup
                QVERIFY2(r->textFormat() == Qt::PlainText, ctx);
        } else if (l.tipo == QLatin1String("rico")) {
            auto* r = qobject_cast<QLabel*>(w);
            QVERIFY2(r && fonteValor(r), ctx);
            QVERIFY2(Qt::mightBeRichText(r->text()), ctx);
            // The data file holds the visible text without markup, so the label's HTML goes
            // through a document and its plain text is compared.
            QTextDocument doc;
            doc.setHtml(r->text());
            QCOMPARE(doc.toPlainText(), l.texto);
            // shown in normal weight although the label carries the bold value font
            QCOMPARE(doc.begin().begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
        }
    }
    // The form holds nothing the design does not list.
    for (QWidget* w : widgetsDoForm(*dlg)) {
        if (w == dlg.get() || qobject_cast<QTabBar*>(w) || qobject_cast<QStackedWidget*>(w))
            continue;
        // A page's contents scroll on a laptop's screen: its scroll area and the contents widget.
        if (w->objectName().startsWith(QLatin1String("rolagem")) || w->objectName().startsWith(QLatin1String("conteudo")))
            continue;
        // Pages are listed in "@pagina" rows rather than as plain widget rows, so their names are
        // looked up separately from esperados.
        bool pagina = false;
        for (const linhaPagina& p : dados.paginas)
            pagina = pagina || p.nome == w->objectName();
        QVERIFY2(pagina || esperados.contains(w->objectName()), qPrintable(w->objectName()));
    }
    // The ones that reach the window's slots by name exist with their signals.
    QVERIFY(ui.ledtSenha600->metaObject()->indexOfSignal("textChanged(QString)") >= 0);
    QCOMPARE(ui.ledtHodometro->font().family(), QStringLiteral("Sans Serif"));
    QCOMPARE(ui.ledtHodometro->font().pointSize(), 9);
}

void tst_janela_veiculo_form::paginas()
{
    QCOMPARE(ui.tabWidget->count(), dados.paginas.size());
    for (const linhaPagina& p : dados.paginas) {
        // The page is fetched by its position, so a page moved to another tab fails on its name
        // even when the set of pages is unchanged.
        QWidget* pg = ui.tabWidget->widget(p.indice);
        QCOMPARE(pg->objectName(), p.nome);
        QCOMPARE(ui.tabWidget->tabText(p.indice), p.titulo);
        QVERIFY2(QFile::exists(p.icone), qPrintable(p.icone));
        const QImage esperado = QIcon(p.icone).pixmap(16, 16).toImage();
        // Both icons are rendered at 16x16 and compared pixel by pixel. The null check matters
        // because two null images compare equal, which would let a missing icon pass.
        QVERIFY2(!esperado.isNull() && ui.tabWidget->tabIcon(p.indice).pixmap(16, 16).toImage() == esperado,
                 qPrintable(p.nome));
    }
    // The occurrence pages are empty: the window fills them.
    for (QWidget* pg : {ui.tabAlertas, ui.tabTextoLivre, ui.tabMacros}) {
        QVERIFY(!pg->layout());
        QVERIFY(pg->children().isEmpty());
    }
    QVERIFY(!ui.btnOk->icon().isNull());
}

void tst_janela_veiculo_form::estadosIniciais()
{
    QCOMPARE(ui.tabWidget->currentIndex(), 2);
    QCOMPARE(dlg->windowModality(), Qt::NonModal);
    QCOMPARE(dlg->size(), QSize(1351, 1092));
    QCOMPARE(dlg->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    QCOMPARE(dlg->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(dlg->windowTitle().isEmpty());
    for (QWidget* w : widgetsDoForm(*dlg)) {
        // The pages are children of the stack inside the tab widget, which hides those that are
        // not current, so they are skipped. isHidden() works on a dialog that was not shown, where
        // isVisible() would be false throughout.
        if (w->parentWidget() != ui.tabWidget->widget(0)->parentWidget())   // pages behind the current one
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        // Passes when exactly one side is true: a listed widget must be disabled and an unlisted
        // one enabled. Disabling a container disables its children too, so they must be listed
        // with it.
        QVERIFY2(w->isEnabled() != dados.desabilitados.contains(w->objectName()), qPrintable(w->objectName()));
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            QVERIFY2(b->isChecked() == dados.marcados.contains(w->objectName()), qPrintable(w->objectName()));
    }
    // Of the two security pages only the passwords take typing.
    QStringList editaveis;
    for (QWidget* pg : {ui.tabSegurancaAtuacao, ui.tabSegurancaTovlin})
        for (QLineEdit* e : pg->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->isEnabled())
                editaveis << e->objectName();
    editaveis.sort();
    QCOMPARE(editaveis, QStringList({"ledtSenha", "ledtSenha600", "ledtSenhaTovlin"}));
    QVERIFY(ui.edtSenhaMotoristaPadrao->isReadOnly());
    // Ok accepts; the module button drives nothing.
    QSignalSpy aceito(dlg.get(), &QDialog::accepted);
    // click() does nothing on a disabled button, so without this the zero count below would prove
    // nothing.
    ui.btnConfigModulo->setEnabled(true);
    ui.btnConfigModulo->click();
    QCOMPARE(aceito.count(), 0);
    ui.btnOk->click();
    QCOMPARE(aceito.count(), 1);
}

void tst_janela_veiculo_form::ordemTab()
{
    // Tabbing from the tab bar of the data page visits the fields in the design's order.
    ui.tabWidget->setCurrentIndex(0);
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    // Keyboard focus is given only within the active window, so the tab bar cannot take it before
    // this wait ends.
    QVERIFY(QTest::qWaitForWindowActive(dlg.get(), testsupport::prazoEspera()));
    ui.tabWidget->tabBar()->setFocus();
    ESPERAR_VERDADE(ui.tabWidget->tabBar()->hasFocus());
    QStringList visitados{QStringLiteral("tabWidget")};
    // Stops once the Ok button has focus; the bound of 200 ends the loop if the tab chain never
    // gets there. The button is recorded in the pass that reaches it, so nothing after it in ordem
    // could be visited.
    for (int i = 0; i < 200 && QApplication::focusWidget() != ui.btnOk; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString nome = QApplication::focusWidget()->objectName();
        // Stops that the design does not list are ignored, and a name counts at its first visit. A
        // listed field that is skipped or reached out of turn still fails the final comparison.
        if (dados.ordem.contains(nome) && !visitados.contains(nome))
            visitados << nome;
    }
    QCOMPARE(visitados, dados.ordem);
}

void tst_janela_veiculo_form::nomeDoDialogo()
{
    QDialog semNome, comNome;
    comNome.setObjectName(QStringLiteral("outro"));
    Ui::dlgVeiculo a, b;
    // setupUi() sets the object name only on a dialog that has none, so a name given beforehand
    // survives.
    a.setupUi(&semNome);
    b.setupUi(&comNome);
    QCOMPARE(semNome.objectName(), QStringLiteral("dlgVeiculo"));
    QCOMPARE(comNome.objectName(), QStringLiteral("outro"));
}

void tst_janela_veiculo_form::camposDeSenha()
{
    for (auto i = dados.maximos.cbegin(); i != dados.maximos.cend(); ++i)
        QCOMPARE(dlg->findChild<QLineEdit*>(i.key())->maxLength(), i.value());
    for (auto i = dados.mascaras.cbegin(); i != dados.mascaras.cend(); ++i)
        QCOMPARE(dlg->findChild<QLineEdit*>(i.key())->inputMask(), i.value());
    QVERIFY(ui.ledtSenha600->inputMask().isEmpty());

    // Tovlin: upper case, letters and digits only, the hyphens fixed in place (17 characters).
    struct { const char* digitado; const char* texto; } casos[] = {
        {"abcde12345fghij", "ABCDE-12345-FGHIJ"},
        {"a!b#c*de12345fghij", "ABCDE-12345-FGHIJ"},
        {"abcde-12345-fghijk", "ABCDE-12345-FGHIJ"},
        {"xy", "XY--"},
    };
    // Characters the mask refuses, such as "!", "#" and "*", are dropped without using a place. A
    // typed hyphen at a separator just passes it, and a sixteenth letter has no place left. For
    // "xy", text() omits the empty places but keeps both separators, giving "XY--".
    for (const auto& c : casos) {
        ui.ledtSenhaTovlin->clear();
        // Typing into a masked field starts at the cursor, so each case must begin at the first
        // place.
        ui.ledtSenhaTovlin->setCursorPosition(0);
        QTest::keyClicks(ui.ledtSenhaTovlin, QString::fromLatin1(c.digitado));
        QCOMPARE(ui.ledtSenhaTovlin->text(), QString::fromLatin1(c.texto));
    }
    ui.ledtSenhaTovlin->setText(QStringLiteral("ABCDE12345FGHIJ"));
    // Fifteen characters were set without hyphens; the mask adds its two separators, which makes
    // 17.
    QCOMPARE(ui.ledtSenhaTovlin->displayText().size(), 17);
    // The limit applies to setText() as well as to typing: 40 characters are cut to 32, and below
    // "SPX" is cut to "SP".
    ui.ledtSenha->setText(QString(40, QLatin1Char('a')));
    QCOMPARE(ui.ledtSenha->text().size(), 32);
    ui.ledtUFTOVLIN->setText(QStringLiteral("SPX"));
    QCOMPARE(ui.ledtUFTOVLIN->text(), QStringLiteral("SP"));
}

QTEST_MAIN(tst_janela_veiculo_form)
#include "tst_janela_veiculo_form.moc"
