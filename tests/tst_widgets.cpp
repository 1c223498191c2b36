// The shared widgets: the column-filtered table, the small widgets and the wait box.
#include "columnalignedlayout.h"
#include "embarqueaguarde.h"
#include "filteredtablewidget.h"
#include "recursos.h"
#include "scheckbox.h"
#include "scheckcoluna.h"
#include "scomboevento.h"
#include "sdockwidget.h"
#include "sframeicones.h"
#include "sinformacoesimagens.h"
#include "stoolbar.h"
#include "testsupport.h"

#include <QtTest>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>

#include <functional>

// The class holds no fields: each test builds its own widgets and a spy where signals matter, so
// the tests can run alone or in another order. Only initTestCase is common to them. Tests that
// send mouse or keyboard input first wait for the window to be exposed.
class tst_widgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void filtrosCriados();
    void filtrosEmitem();
    void limparFiltros();
    void filtrosSeguemColunas();

    void checkColunaInformaASiMesma();
    void checkBoxSomenteLeitura();
    void dockAnunciaVisibilidade();
    void toolBarFixaENaoFixa();
    void comboEventoToolTip();
    void informacoesImagensCampos();
    void frameIconesAddItem();
    void frameIconesDisposicao();
    void frameIconesModos_data();
    void frameIconesModos();
    void frameIconesLimpar();

    void aguardeFormulario();
    void aguardeRecusaFecharAtePermitido();
    void aguardePermissaoValePorAbertura();
    void aguardeAbrirEFechar();
    void aguardeBarra();
};

void tst_widgets::initTestCase()
{
    // The default icon is read from a ":/" path, a Qt resource, so the resources are prepared
    // before the first test runs.
    iniciarRecursos();
}

// ---- FilteredTableWidget ------------------------------------------------------------------

namespace {
// A filtered table ready for a test. The table and the filter row end up inside the widget, so
// deleting the widget in the destructor frees all three. Copying is barred because two copies
// would delete the same widget.
struct Tabela
{
    QTableWidget* tabela;
    QWidget* linha;
    // Goes into the widget's constructor empty and comes back with one edit for each column, in
    // column order.
    QList<QLineEdit*> filtros;
    FilteredTableWidget* widget;

    explicit Tabela(int colunas = 5)
    {
        tabela = new QTableWidget(3, colunas);
        // With the default five columns the titles "Placa" to "Velocidade" go to columns 0 to 3,
        // and column 4 stays without an item, which gives the placeholder "(Filtro )" in
        // filtrosCriados. value() returns an empty text past the end of the list, so a larger
        // count does not fail here.
        const QStringList titulos{"Placa", "Cliente", "Data", "Velocidade", "Local", "Extra"};
        // The last column has no header item.
        for (int i = 0; i < colunas - 1; ++i)
            tabela->setHorizontalHeaderItem(i, new QTableWidgetItem(titulos.value(i)));
        linha = new QWidget();
        widget = new FilteredTableWidget(nullptr, tabela, linha, filtros);
    }
    ~Tabela() { delete widget; }
    Tabela(const Tabela&) = delete;
    Tabela& operator=(const Tabela&) = delete;
};

// The edit sits exactly under its column: same screen x and same width.
bool alinhado(QLineEdit* edit, QHeaderView* cabecalho, int coluna)
{
    // The edit and the header have different parents, so both positions are turned into screen
    // coordinates before they are compared. sectionViewportPosition takes the logical column and
    // already counts scrolling and moved sections.
    const int xEdit = edit->mapToGlobal(QPoint(0, 0)).x();
    const int xColuna = cabecalho->mapToGlobal(QPoint(cabecalho->sectionViewportPosition(coluna), 0)).x();
    return xEdit == xColuna && edit->width() == cabecalho->sectionSize(coluna);
}

// The edit at index i belongs to logical column i, even after the user has moved columns on
// screen. An empty list would count as aligned; filtrosCriados checks that there are five edits.
bool todosAlinhados(const Tabela& t)
{
    for (int i = 0; i < t.filtros.size(); ++i) {
        if (!alinhado(t.filtros.at(i), t.tabela->horizontalHeader(), i))
            return false;
    }
    return true;
}
}

void tst_widgets::filtrosCriados()
{
    Tabela t;
    QCOMPARE(t.filtros.size(), 5);
    const QStringList esperados{"(Filtro Placa)", "(Filtro Cliente)", "(Filtro Data)", "(Filtro Velocidade)",
                                "(Filtro )"};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* edit = t.filtros.at(i);
        QCOMPARE(edit->property("INDICE").toInt(), i);
        QCOMPARE(edit->placeholderText(), esperados.at(i));
        // Made by the widget, they live in its filter row.
        QCOMPARE(edit->parent(), t.linha);
        // The order in the row's layout must match the list, since INDICE, the list index and the
        // layout index all stand for the same column.
        QCOMPARE(t.linha->layout()->itemAt(i)->widget(), edit);
    }
    QVERIFY(qobject_cast<ColumnAlignedLayout*>(t.linha->layout()));
    QCOMPARE(t.linha->parent(), t.widget);
    // The filter row sits under the table.
    QCOMPARE(t.widget->layout()->itemAt(0)->widget(), t.tabela);
    QCOMPARE(t.widget->layout()->itemAt(1)->widget(), t.linha);
}

void tst_widgets::filtrosEmitem()
{
    Tabela t;
    t.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.widget, testsupport::prazoEspera()));
    QSignalSpy spy(t.widget, &FilteredTableWidget::filtrarColunas);
    QLineEdit* edit = t.filtros.at(1);
    edit->setFocus();
    // Typing changes the text and emits once. Return then leaves the text as it is and must still
    // emit, so the total goes from 1 to 2.
    QTest::keyClick(edit, Qt::Key_A);
    QCOMPARE(spy.count(), 1);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(spy.count(), 2);
}

void tst_widgets::limparFiltros()
{
    Tabela t;
    t.filtros.at(0)->setText(QStringLiteral("ABC"));
    t.filtros.at(2)->setText(QStringLiteral("x"));
    t.filtros.at(4)->setText(QStringLiteral("y"));
    // The spy starts after the texts are set, so it counts only what the clearing emits.
    QSignalSpy spy(t.widget, &FilteredTableWidget::filtrarColunas);
    t.widget->limparFiltros();
    // Three of the five edits hold text, so three signals are expected: an edit that is already
    // empty emits nothing. The second call finds all of them empty and the count stays at 3.
    QCOMPARE(spy.count(), 3);
    for (QLineEdit* edit : qAsConst(t.filtros))
        QVERIFY(edit->text().isEmpty());
    t.widget->limparFiltros();
    QCOMPARE(spy.count(), 3);
}

void tst_widgets::filtrosSeguemColunas()
{
    Tabela t;
    QHeaderView* cabecalho = t.tabela->horizontalHeader();
    // Five columns of 90 pixels make 450, wider than the 320 of the window, so the horizontal
    // scroll bar has a range to move in.
    for (int i = 0; i < 5; ++i)
        cabecalho->resizeSection(i, 90);
    t.widget->resize(320, 240); // narrower than the columns: the table scrolls
    t.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.widget, testsupport::prazoEspera()));
    // The edits may follow the header only once the event loop has turned, so alignment is waited
    // for, here and after each change below.
    ESPERAR_VERDADE(todosAlinhados(t));
    const int larguraAntes = t.filtros.at(1)->width();

    // Resizing a column resizes its edit and moves those to its right.
    cabecalho->resizeSection(1, 140);
    ESPERAR_VERDADE(todosAlinhados(t));
    QCOMPARE(t.filtros.at(1)->width(), 140);
    QVERIFY(t.filtros.at(1)->width() != larguraAntes);

    // Moving a column takes its edit along.
    const int xAntes = t.filtros.at(0)->mapToGlobal(QPoint(0, 0)).x();
    // Column 0 goes behind columns 1 and 2, so it now starts 140 + 90 = 230 pixels from the left
    // edge of the columns. The position taken before the move shows that the edit really moved,
    // which alignment alone would not tell.
    cabecalho->moveSection(0, 2);
    ESPERAR_VERDADE(todosAlinhados(t));
    QVERIFY(t.filtros.at(0)->mapToGlobal(QPoint(0, 0)).x() > xAntes);

    // Scrolling sideways moves every edit with its column.
    QScrollBar* barra = t.tabela->horizontalScrollBar();
    // Without a range, setting the bar to its maximum would change nothing and the check after it
    // could not hold.
    QVERIFY(barra->maximum() > 0);
    const int xScroll = t.filtros.at(3)->mapToGlobal(QPoint(0, 0)).x();
    barra->setValue(barra->maximum());
    ESPERAR_VERDADE(todosAlinhados(t));
    QVERIFY(t.filtros.at(3)->mapToGlobal(QPoint(0, 0)).x() < xScroll);
}

// ---- small widgets -----------------------------------------------------------------------

void tst_widgets::checkColunaInformaASiMesma()
{
    sCheckColuna box(QStringLiteral("Placa"));
    QVERIFY(box.isChecked());
    QSignalSpy spy(&box, &sCheckColuna::statusAlterado);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, testsupport::prazoEspera()));
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The signal carries the box itself, so one receiver can serve many boxes and tell which of
    // them changed. The box starts checked, so the first click reports Unchecked.
    QCOMPARE(spy.at(0).at(0).value<sCheckColuna*>(), &box);
    QCOMPARE(spy.at(0).at(1).toInt(), int(Qt::Unchecked));
}

void tst_widgets::checkBoxSomenteLeitura()
{
    SCheckBox box(QStringLiteral("Ativo"));
    QSignalSpy spy(&box, &SCheckBox::statusAlterado);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, testsupport::prazoEspera()));

    // Editable: a click toggles it.
    QTest::mouseClick(&box, Qt::LeftButton);
    QVERIFY(box.isChecked());
    QCOMPARE(spy.count(), 1);

    // Clicks, a double click and the space key are separate ways in. The count is checked besides
    // the state because an even number of toggles would leave the box checked and look like a
    // refusal.
    box.setSomenteLeitura(true);
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::mouseDClick(&box, Qt::LeftButton);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Space);
    QVERIFY(box.isChecked());
    QCOMPARE(spy.count(), 1);

    // The program can still change it.
    box.setChecked(false);
    QVERIFY(!box.isChecked());
    box.setChecked(true);
    // One signal from the first click, none while read only, and one for each setChecked, which
    // makes 3. Read only stops the user's input, not changes by code or their signals.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(1).at(0).toInt(), int(Qt::Unchecked));
    QCOMPARE(spy.at(2).at(0).toInt(), int(Qt::Checked));

    // Editable again: the space key toggles it.
    box.setSomenteLeitura(false);
    QTest::keyClick(&box, Qt::Key_Space);
    QVERIFY(!box.isChecked());
}

void tst_widgets::dockAnunciaVisibilidade()
{
    QMainWindow janela;
    auto* dock = new sDockWidget(QStringLiteral("Colunas"), &janela);
    janela.addDockWidget(Qt::LeftDockWidgetArea, dock);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela, testsupport::prazoEspera()));
    QVERIFY(dock->isVisible());

    // Made after the window is on screen, so the signal of the first showing is not counted:
    // hiding is entry 0 and showing again is entry 1.
    QSignalSpy spy(dock, &sDockWidget::visible);
    dock->setVisible(false);
    QVERIFY(!dock->isVisible());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    dock->show();
    QVERIFY(dock->isVisible());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
}

void tst_widgets::toolBarFixaENaoFixa()
{
    QMainWindow janela;
    // The last argument decides: 1 pins the bar and 0 leaves it free to be hidden. The main window
    // owns both bars.
    auto* fixa = new sToolBar(QStringLiteral("Principal"), &janela, 1);
    auto* solta = new sToolBar(QStringLiteral("Mapa"), &janela, 0);
    janela.addToolBar(fixa);
    janela.addToolBar(solta);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela, testsupport::prazoEspera()));

    QSignalSpy spyFixa(fixa, &sToolBar::visible);
    QSignalSpy spySolta(solta, &sToolBar::visible);
    // A pinned bar answers a hide by staying on screen and reporting true, so whoever follows the
    // signal stays in step with what is shown. The free bar hides and reports false.
    fixa->hide();
    solta->hide();
    QVERIFY(fixa->isVisible());
    QVERIFY(!solta->isVisible());
    QCOMPARE(spyFixa.count(), 1);
    QCOMPARE(spyFixa.at(0).at(0).toBool(), true);
    QCOMPARE(spySolta.count(), 1);
    QCOMPARE(spySolta.at(0).at(0).toBool(), false);

    // The main window's own toggle cannot hide a pinned bar either.
    fixa->toggleViewAction()->trigger();
    QVERIFY(fixa->isVisible());
    // The free bar was hidden above, so triggering its toggle shows it again.
    solta->toggleViewAction()->trigger();
    QVERIFY(solta->isVisible());
}

void tst_widgets::comboEventoToolTip()
{
    sComboEvento combo;
    // The call goes by name through the meta-object, and invokeMethod returns false when no such
    // slot takes a QString. A direct call would also compile against the plain QWidget method and
    // would not prove that. In the same thread it runs at once, so the tool tip can be read on the
    // next line.
    QVERIFY(QMetaObject::invokeMethod(&combo, "setToolTip", Q_ARG(QString, QStringLiteral("Pânico"))));
    QCOMPARE(combo.toolTip(), QStringLiteral("Pânico"));
}

void tst_widgets::informacoesImagensCampos()
{
    QObject dono;
    // The id is above 2,147,483,647, the largest signed 32-bit value, so a signed field on the way
    // would not give it back. The received mark and the image are not constructor arguments and
    // start at 0 and null.
    auto* info = new SInformacoesImagens(&dono, QStringLiteral("01/02/2020 10:00:00"), 4000000000u, 1, 2, 5,
                                         {"E1"}, {"S1", "S2"}, {"a", "b", "c"});
    QCOMPARE(info->parent(), &dono);
    QCOMPARE(info->getData(), QStringLiteral("01/02/2020 10:00:00"));
    QCOMPARE(info->getIdImagem(), 4000000000u);
    QCOMPARE(info->getImagemOk(), quint8(1));
    QCOMPARE(info->getResolucao(), quint8(2));
    QCOMPARE(info->getCamera(), quint8(5));
    QCOMPARE(info->getEntradas(), QStringList{"E1"});
    QCOMPARE(info->getSaidas(), (QStringList{"S1", "S2"}));
    QCOMPARE(info->getInformacoes(), (QStringList{"a", "b", "c"}));
    QCOMPARE(info->getImagemRecebida(), quint8(0));
    QVERIFY(info->getImagem().isNull());
}

static QImage imagemPadrao()
{
    return QPixmap(QStringLiteral(":/main/imagens/0.png")).toImage();
}

void tst_widgets::frameIconesAddItem()
{
    SFrameIcones frame(nullptr, false, 2);
    // An item without a name adds nothing, even with a valid pixmap.
    frame.addItem(QString(), QPixmap(8, 8));
    QVERIFY(frame.labels().isEmpty());
    QVERIFY(frame.findChildren<QLabel*>().isEmpty());

    // If the default image failed to load, the comparison below would match two null images and
    // prove nothing.
    QVERIFY(!imagemPadrao().isNull());
    frame.addItem(QStringLiteral("Ignição"), QPixmap());
    // Each item adds two labels, the icon and then its text, so item n has its icon at 2n and its
    // text at 2n + 1. The second item's icon is therefore label 2.
    QCOMPARE(frame.labels().size(), 2);
    QLabel* icone = frame.labels().at(0);
    QLabel* texto = frame.labels().at(1);
    QCOMPARE(icone->parent(), &frame);
    QCOMPARE(icone->pixmap(Qt::ReturnByValue).toImage(), imagemPadrao());
    QCOMPARE(icone->toolTip(), QStringLiteral("Ignição"));
    QCOMPARE(texto->text(), QStringLiteral("Ignição"));

    QPixmap vermelho(10, 10);
    vermelho.fill(Qt::red);
    frame.addItem(QStringLiteral("Bloqueio"), vermelho);
    QCOMPARE(frame.labels().at(2)->pixmap(Qt::ReturnByValue).toImage(), vermelho.toImage());
}

void tst_widgets::frameIconesDisposicao()
{
    // Columns: icon above text, one column per item.
    SFrameIcones colunas(nullptr, false, 2);
    colunas.addItem(QStringLiteral("A"), QPixmap());
    colunas.addItem(QStringLiteral("B"), QPixmap());
    auto* grade = qobject_cast<QGridLayout*>(colunas.layout());
    QVERIFY(grade);
    int linha, coluna, l, c;
    // Labels 2 and 3 are the icon and text of "B". They must share a column, in rows 0 and 1, and
    // that column must lie to the right of the one of "A". The columns are compared with each
    // other, not with fixed numbers; the spans in l and c are not checked.
    grade->getItemPosition(grade->indexOf(colunas.labels().at(2)), &linha, &coluna, &l, &c);
    QCOMPARE(linha, 0);
    const int colunaB = coluna;
    grade->getItemPosition(grade->indexOf(colunas.labels().at(3)), &linha, &coluna, &l, &c);
    QCOMPARE(linha, 1);
    QCOMPARE(coluna, colunaB);
    grade->getItemPosition(grade->indexOf(colunas.labels().at(0)), &linha, &coluna, &l, &c);
    QVERIFY(coluna < colunaB);

    // Rows: icon, text and a stretch side by side, one grid row per item.
    SFrameIcones linhas(nullptr, true, 2);
    linhas.addItem(QStringLiteral("A"), QPixmap());
    linhas.addItem(QStringLiteral("B"), QPixmap());
    auto* gradeLinhas = qobject_cast<QGridLayout*>(linhas.layout());
    // Each item is a nested horizontal layout, so the grid holds two entries for the four labels.
    QCOMPARE(gradeLinhas->count(), 2);
    QLayout* primeira = gradeLinhas->itemAt(0)->layout();
    QVERIFY(qobject_cast<QHBoxLayout*>(primeira));
    QCOMPARE(primeira->itemAt(0)->widget(), linhas.labels().at(0));
    QCOMPARE(primeira->itemAt(1)->widget(), linhas.labels().at(1));
    QVERIFY(primeira->itemAt(2)->spacerItem());
    int linhaA, linhaB;
    gradeLinhas->getItemPosition(0, &linhaA, &coluna, &l, &c);
    gradeLinhas->getItemPosition(1, &linhaB, &coluna, &l, &c);
    QVERIFY(linhaB > linhaA);
    // coluna still holds the answer for the second item, from the last getItemPosition.
    QCOMPARE(coluna, 0);
}

void tst_widgets::frameIconesModos_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("iconeVisivel");
    QTest::addColumn<bool>("textoVisivel");
    QTest::newRow("0: icons only") << 0 << true << false;
    QTest::newRow("1: texts only") << 1 << false << true;
    QTest::newRow("2: both") << 2 << true << true;
    // A mode outside 0 to 2 acts as 2 and shows both.
    QTest::newRow("7: both") << 7 << true << true;
}

void tst_widgets::frameIconesModos()
{
    QFETCH(int, modo);
    QFETCH(bool, iconeVisivel);
    QFETCH(bool, textoVisivel);
    SFrameIcones frame(nullptr, false, modo);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame, testsupport::prazoEspera()));
    frame.addItem(QStringLiteral("GPS"), QPixmap());
    // Qt shows a child added to the layout of a visible parent only when the event loop turns, so
    // visibility is waited for and not read at once.
    ESPERAR_IGUAL(frame.labels().at(0)->isVisible(), iconeVisivel);
    ESPERAR_IGUAL(frame.labels().at(1)->isVisible(), textoVisivel);
}

void tst_widgets::frameIconesLimpar()
{
    for (bool emLinhas : {false, true}) {
        SFrameIcones frame(nullptr, emLinhas, 2);
        frame.addItem(QStringLiteral("A"), QPixmap());
        frame.addItem(QStringLiteral("B"), QPixmap());
        frame.addItem(QStringLiteral("C"), QPixmap());
        QCOMPARE(frame.labels().size(), 6);
        // QPointer turns null when its object is destroyed. The check comes right after limpar,
        // with no event loop in between, so a deletion left for later would fail it.
        QList<QPointer<QLabel>> labels;
        for (QLabel* label : frame.labels())
            labels << label;

        frame.limpar();
        QVERIFY(frame.labels().isEmpty());
        for (const QPointer<QLabel>& label : qAsConst(labels))
            QVERIFY(label.isNull());
        // With rows, each item is a nested layout; these must leave the grid as well, not only the
        // labels.
        QCOMPARE(frame.layout()->count(), 0);

        // Filled again after clearing.
        frame.addItem(QStringLiteral("D"), QPixmap());
        // Counting the children, not labels(), also finds a label that was dropped from the list
        // but not deleted.
        QCOMPARE(frame.findChildren<QLabel*>().size(), 2);
    }
}

// ---- EmbarqueAguarde -------------------------------------------------------------------------

void tst_widgets::aguardeFormulario()
{
    EmbarqueAguarde caixa;
    QCOMPARE(caixa.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(caixa.minimumSize(), QSize(450, 145));
    QVERIFY(!caixa.podeFechar());
    QVERIFY(!caixa.aberta());
    auto* barra = caixa.findChild<QProgressBar*>();
    QVERIFY(barra);
    // isHidden tells the bar's own state. isVisible would be false for any child here, since the
    // box has not been shown.
    QVERIFY(barra->isHidden());
    bool achouTexto = false;
    bool achouImagem = false;
    // The text and the image may be on different labels, so each flag gathers its answer over all
    // of them.
    for (QLabel* label : caixa.findChildren<QLabel*>()) {
        achouTexto |= label->text() == QStringLiteral("Aguarde, processando informações...");
        achouImagem |= !label->pixmap(Qt::ReturnByValue).isNull();
    }
    QVERIFY(achouTexto);
    QVERIFY(achouImagem);
}

void tst_widgets::aguardeRecusaFecharAtePermitido()
{
    EmbarqueAguarde caixa;
    caixa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caixa, testsupport::prazoEspera()));

    // close, the Escape key and reject are three ways to dismiss a dialog, and each must be
    // refused until setPodeFechar(true). close() returns false when the closing is refused.
    QVERIFY(!caixa.close());
    QVERIFY(caixa.isVisible());
    QTest::keyClick(&caixa, Qt::Key_Escape);
    QVERIFY(caixa.isVisible());
    caixa.reject();
    QVERIFY(caixa.isVisible());

    caixa.setPodeFechar(true);
    QVERIFY(caixa.close());
    QVERIFY(!caixa.isVisible());
}

// A permission given for one answer does not let the user close the next opening.
void tst_widgets::aguardePermissaoValePorAbertura()
{
    EmbarqueAguarde caixa;
    caixa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caixa, testsupport::prazoEspera()));
    // The owner's fechar closes the box without a permission being set first, unlike close, which
    // needs one. The next opening must start with podeFechar false again.
    caixa.fechar();
    QVERIFY(!caixa.isVisible());
    QVERIFY(!caixa.aberta());

    caixa.show();
    QVERIFY(caixa.isVisible());
    QVERIFY(!caixa.podeFechar());
    QVERIFY(!caixa.close());
    QVERIFY(caixa.isVisible());
    caixa.fechar();
    QVERIFY(!caixa.isVisible());
}

// Runs the step once the modal loop of a dialog is running. Showing a splash-screen window
// outside the application's own loop (as in a test) processes pending events at once, so a
// plain zero timer would run before the dialog's loop started.
static void quandoModal(QObject* contexto, const std::function<void()>& passo)
{
    // loopLevel is 0 while no event loop runs in this thread, and pending events processed at once
    // do not raise it. Each early firing only sets a new timer and returns, so the step runs once,
    // when the dialog's loop has started. The context object cancels the timer if it is destroyed
    // first.
    QTimer::singleShot(0, contexto, [contexto, passo] {
        if (QThread::currentThread()->loopLevel() == 0)
            quandoModal(contexto, passo);
        else
            passo();
    });
}

void tst_widgets::aguardeAbrirEFechar()
{
    EmbarqueAguarde caixa;
    int rodadas = 0;
    bool visivel = false;
    bool abertaDurante = false;
    bool splash = false;
    bool segundaRetornou = false;

    // This state exists only while the box is open, so the step copies it into the outer
    // variables, which are read after abrir returns. The step must close the box, as abrir waits
    // until then.
    auto verificarEFechar = [&] {
        ++rodadas;
        visivel = caixa.isVisible();
        abertaDurante = caixa.aberta();
        // The flags also carry window hints, so the type bits are masked out first. The window
        // types share bits, so the whole type is compared and not a single bit.
        splash = (caixa.windowFlags() & Qt::WindowType_Mask) == Qt::SplashScreen;
        caixa.abrir(); // already open: returns at once instead of opening a second time
        segundaRetornou = true;
        QVERIFY(!caixa.close()); // the user's close is still refused
        caixa.fechar();
    };

    // Queued before abrir, because that call does not return while the box is open.
    quandoModal(&caixa, verificarEFechar);
    caixa.abrir();
    // Exactly one run shows that the inner call of abrir did not start another round.
    QCOMPARE(rodadas, 1);
    QVERIFY(visivel);
    QVERIFY(abertaDurante);
    QVERIFY(splash);
    QVERIFY(segundaRetornou);
    QVERIFY(!caixa.isVisible());
    QVERIFY(!caixa.aberta());

    // After the owner's close the next opening shows the box again.
    visivel = false;
    // visivel was reset so that this round has to set it again; with the same step, rodadas goes
    // from 1 to 2.
    quandoModal(&caixa, verificarEFechar);
    caixa.abrir();
    QCOMPARE(rodadas, 2);
    QVERIFY(visivel);
    QVERIFY(!caixa.isVisible());
}

void tst_widgets::aguardeBarra()
{
    EmbarqueAguarde caixa;
    auto* barra = caixa.findChild<QProgressBar*>();
    caixa.setBarraVisivel(true);
    QVERIFY(!barra->isHidden());
    caixa.setValor(0);
    caixa.setMaximo(3);
    // The last step reaches the maximum itself, the highest value a QProgressBar takes; it ignores
    // a larger one. The checks read the inner bar, which shows that the box passes its values on.
    for (int i = 1; i <= 3; ++i)
        caixa.setValor(i);
    QCOMPARE(barra->value(), 3);
    QCOMPARE(barra->maximum(), 3);
    caixa.setBarraVisivel(false);
    QVERIFY(barra->isHidden());
}

QTEST_MAIN(tst_widgets)
#include "tst_widgets.moc"
