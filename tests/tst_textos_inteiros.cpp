// Texts that a window shows at its opening size are whole, in the language ORVAN_TESTE_IDIOMA
// names (pt_BR unless given; CTest runs it in all three), through the real main window against
// the sample central: every choice of a row of the ZPT embedded-action editor, the monitoring
// table's column titles, the days of the monthly schedule's working week, the fixed keys of a
// new RB64 layout and the command groups' vehicle list. A text is whole when the room the style
// leaves it in its widget (or header section) holds its width in the widget's own font.
#include "frmcadacaoembarcadadetalhekrx600.h"
#include "frmcadlayoutteclado.h"
#include "frmmain.h"
#include "gravadorinterface.h"
#include "sessaodemonstracao.h"
#include "sessaoteste.h"
#include "sframeeventoitemacaozpt.h"
#include "tabelamonitor.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// The layouts settle as a person would see them.
void assentar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Why the field does not show the whole of its text, or nothing when it does: the room is what
// the line edit paints its text in (the style's contents, the text margins, two pixels on either
// side), the width is the text's and the cursor's.
QString corteDoCampo(const QLineEdit* e)
{
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->contentsRect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.state |= QStyle::State_Sunken;
    const QMargins m = e->textMargins();
    const int sala = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width() - m.left() - m.right() - 2 * 2;
    const int largura = e->fontMetrics().horizontalAdvance(e->text()) + 1;
    if (largura <= sala)
        return QString();
    return QStringLiteral("%1 \"%2\": %3 px of text in %4 px").arg(e->objectName(), e->text()).arg(largura).arg(sala);
}

// The same for a list's current entry. The room is where the style paints it: its edit field, less
// the icon and a pixel on either side (as the common style draws a list's label), the text at the
// room's left edge. A text whose width exceeds the room is clipped to it, and so loses the ink
// that lies beyond it (the last letter's, 1 or 2 px of it, when the width only just exceeds the
// room); one that fits is drawn whole.
QString corteDaLista(const QComboBox* c)
{
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    o.frame = c->hasFrame();
    o.currentText = c->currentText();
    o.currentIcon = c->itemIcon(c->currentIndex());
    o.iconSize = c->iconSize();
    QRect sala = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    if (!o.currentIcon.isNull())
        sala.setLeft(sala.left() + o.iconSize.width() + 4);
    sala.adjust(1, 0, -1, 0);
    const qreal largura = QFontMetricsF(c->font()).horizontalAdvance(c->currentText());
    const QRect tinta = c->fontMetrics().boundingRect(c->currentText());
    if (largura <= sala.width() || (tinta.left() >= 0 && tinta.left() + tinta.width() <= sala.width()))
        return QString();
    return QStringLiteral("%1 \"%2\": %3 px of text, its ink from %4 to %5 px, in %6 px")
        .arg(c->objectName(), c->currentText())
        .arg(largura)
        .arg(tinta.left())
        .arg(tinta.left() + tinta.width())
        .arg(sala.width());
}

// The header's sections narrower than their titles need (the style's margins and sort arrow
// included); with 'naVista', also those that do not end inside the table's view.
QStringList cortesDoCabecalho(const QHeaderView* h, bool naVista)
{
    QStringList r;
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c))
            continue;
        const QString titulo = h->model()->headerData(c, h->orientation()).toString();
        if (h->sectionSize(c) < h->sectionSizeHint(c))
            r << QStringLiteral("\"%1\": %2 px for %3 px").arg(titulo).arg(h->sectionSize(c)).arg(h->sectionSizeHint(c));
        else if (naVista && h->sectionViewportPosition(c) + h->sectionSize(c) > h->viewport()->width())
            r << QStringLiteral("\"%1\" ends past the view's %2 px").arg(titulo).arg(h->viewport()->width());
    }
    return r;
}

} // namespace

class tst_textosInteiros : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void textosInteiros_data();
    void textosInteiros();

private:
    // The window of this class once it shows, enabled.
    QWidget* janelaAberta(const char* classe);
    // Runs 'verificar' on the next dialog the prompt seam runs (shown, its layout settled), then
    // rejects it; false when no dialog ran.
    bool noDialogo(const std::function<void(QDialog*)>& verificar, const std::function<void()>& abrir);

    // What each row opens, and the texts it finds cut there; 'vistos' names the texts looked at.
    QStringList editorAcoesZpt(QStringList* vistos);
    QStringList tabelaMonitoramento(QStringList* vistos);
    QStringList agendamentoMensal(QStringList* vistos);
    QStringList layoutRb64(QStringList* vistos);
    QStringList grupoComandos(QStringList* vistos);

    // A window, what opens it and finds its cut texts, and the text a person found cut there
    // (its translation context and source).
    struct janelaComTexto
    {
        const char* linha;
        QStringList (tst_textosInteiros::*abrir)(QStringList* vistos);
        const char* contexto;
        const char* nomeado;
    };
    static const janelaComTexto kJanelas[];

    sessaoDemonstracao m_base;
    sessaoTeste* m_sessao = nullptr;
};

void tst_textosInteiros::initTestCase()
{
    QVERIFY(m_base.preparar());
    m_sessao = m_base.sessao();
    QVERIFY(m_sessao->logar());
}

void tst_textosInteiros::cleanupTestCase()
{
    m_sessao = nullptr;
    m_base.encerrar();
}

void tst_textosInteiros::cleanup()
{
    // Closing one may delete another.
    QList<QPointer<QWidget>> abertas;
    for (QWidget* w : QApplication::topLevelWidgets())
        abertas << w;
    for (const QPointer<QWidget>& w : abertas)
        if (w && w != m_sessao->janela() && w->isVisible() && qobject_cast<QDialog*>(w.data()))
            w->close();
    QCoreApplication::processEvents();
}

QWidget* tst_textosInteiros::janelaAberta(const char* classe)
{
    return sessaoDemonstracao::janelaAberta(classe);
}

bool tst_textosInteiros::noDialogo(const std::function<void(QDialog*)>& verificar, const std::function<void()>& abrir)
{
    bool rodou = false;
    m_sessao->prompts().respostasDialogo.enqueue([&](QDialog* d) {
        rodou = true;
        d->show();
        assentar();
        verificar(d);
        d->hide();
        return int(QDialog::Rejected);
    });
    abrir();
    testsupport::esperarAte([&] { return rodou; });
    return rodou;
}

// A new action's first module row: each module chosen in turn, each choice of each list it
// shows. Only the list's own growth keeps a choice whole: the row was laid out empty.
QStringList tst_textosInteiros::editorAcoesZpt(QStringList* vistos)
{
    QStringList cortes;
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actAcaoEmbarcadaZpt"));
    if (!a || !a->isEnabled())
        return {QStringLiteral("no enabled actAcaoEmbarcadaZpt")};
    a->trigger();
    QWidget* lista = janelaAberta("frmCadAcaoEmbarcadaKRX600");
    if (!lista)
        return {QStringLiteral("the embedded-action list did not open")};
    const bool rodou = noDialogo(
        [&](QDialog* d) {
            auto* e = qobject_cast<frmCadAcaoEmbarcadaDetalheKRX600*>(d);
            // The first row comes once the editor has read its lists.
            auto primeira = [e]() -> sFrameEventoItemAcaoZpt* {
                const auto linhas = e ? frmCadAcaoEmbarcadaDetalheKRX600::linhas(e->linhasModulos())
                                      : QList<sFrameEventoItemAcaoZpt*>();
                return linhas.isEmpty() || linhas.first()->cboTipo()->count() < 2 ? nullptr : linhas.first();
            };
            if (!testsupport::esperarAte([&] { return primeira() != nullptr; })) {
                cortes << QStringLiteral("the editor shows no module row with modules to choose");
                return;
            }
            assentar();
            sFrameEventoItemAcaoZpt* linha = primeira();
            QComboBox* tipos = linha->cboTipo();
            for (int i = 0; i < tipos->count(); ++i) {
                tipos->setCurrentIndex(i);
                emit tipos->activated(i);
                assentar();
                for (QComboBox* c : linha->findChildren<QComboBox*>()) {
                    if (c == tipos || !c->isVisibleTo(e))
                        continue;
                    for (int j = 0; j < c->count(); ++j) {
                        c->setCurrentIndex(j);
                        assentar();
                        *vistos << c->currentText();
                        const QString corte = corteDaLista(c);
                        if (!corte.isEmpty())
                            cortes << tipos->currentText() + QStringLiteral(" > ") + corte;
                    }
                }
            }
        },
        [lista] { lista->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click(); });
    if (!rodou)
        cortes << QStringLiteral("the editor did not run");
    return cortes;
}

// The titles of the table's visible columns, as the login leaves it.
QStringList tst_textosInteiros::tabelaMonitoramento(QStringList* vistos)
{
    const QHeaderView* h = m_sessao->janela()->tabela()->horizontalHeader();
    for (int c = 0; c < h->count(); ++c)
        *vistos << h->model()->headerData(c, Qt::Horizontal).toString();
    return cortesDoCabecalho(h, false);
}

// A new job's working week: each day's title whole, and all in view.
QStringList tst_textosInteiros::agendamentoMensal(QStringList* vistos)
{
    QStringList cortes;
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actAgendamentoMensal"));
    if (!a || !a->isEnabled())
        return {QStringLiteral("no enabled actAgendamentoMensal")};
    a->trigger();
    QWidget* lista = janelaAberta("frmRotinasAgendadas");
    if (!lista)
        return {QStringLiteral("the scheduled jobs did not open")};
    const bool rodou = noDialogo(
        [&](QDialog* d) {
            auto* t = d->findChild<QTableWidget*>(QStringLiteral("twJornadaDiaria"));
            if (!t) {
                cortes << QStringLiteral("the editor has no working week");
                return;
            }
            for (int c = 0; c < t->columnCount(); ++c)
                *vistos << t->horizontalHeaderItem(c)->text();
            cortes << cortesDoCabecalho(t->horizontalHeader(), true);
        },
        [lista] { lista->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click(); });
    if (!rodou)
        cortes << QStringLiteral("the editor did not run");
    return cortes;
}

// A new layout's fixed keys, read-only: nothing scrolls a text they cut.
QStringList tst_textosInteiros::layoutRb64(QStringList* vistos)
{
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actLayoutTecladoRb64"));
    if (!a || !a->isEnabled())
        return {QStringLiteral("no enabled actLayoutTecladoRb64")};
    a->trigger();
    auto* w = qobject_cast<frmCadLayoutTeclado*>(janelaAberta("frmCadLayoutTeclado"));
    if (!w)
        return {QStringLiteral("the RB64 layouts did not open")};
    // Its list read, then a new layout.
    if (!testsupport::esperarAte([w] { return w->listaLayouts()->count() > 0; }))
        return {QStringLiteral("the RB64 list never came")};
    w->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
    assentar();
    QStringList cortes;
    for (int n = 1; n <= frmCadLayoutTeclado::kPreConfiguradas; ++n) {
        const QLineEdit* e = w->campoPreConfigurado(n);
        *vistos << e->text();
        const QString corte = corteDoCampo(e);
        if (!corte.isEmpty())
            cortes << corte;
    }
    return cortes;
}

const tst_textosInteiros::janelaComTexto tst_textosInteiros::kJanelas[] = {
    {"editor de acoes ZPT", &tst_textosInteiros::editorAcoesZpt, "sFrameEventoItemAcaoZpt", "Desativar"},
    {"tabela de monitoramento", &tst_textosInteiros::tabelaMonitoramento, "tabelaMonitor", "Data posição"},
    {"agendamento mensal", &tst_textosInteiros::agendamentoMensal, "frmEditarRotinaTD", "Quarta"},
    {"layout RB64 novo", &tst_textosInteiros::layoutRb64, "frmCadLayoutTeclado", "CONFIRMAR PEDIDO DE COMUNICACAO"},
    {"grupo de comandos", &tst_textosInteiros::grupoComandos, "apoioJanelas", "Selecione..."},
};

// The vehicles to apply a group to, filled once the window shows: its first entry whole.
QStringList tst_textosInteiros::grupoComandos(QStringList* vistos)
{
    QAction* a = m_sessao->janela()->findChild<QAction*>(QStringLiteral("actGrupoComandos"));
    if (!a || !a->isEnabled())
        return {QStringLiteral("no enabled actGrupoComandos")};
    a->trigger();
    QWidget* w = janelaAberta("frmCadGrupoComando");
    auto* veiculos = w ? w->findChild<QComboBox*>(QStringLiteral("cboVeiculos")) : nullptr;
    if (!veiculos || !testsupport::esperarAte([veiculos] { return veiculos->count() > 1; }))
        return {QStringLiteral("the command groups show no vehicles to apply to")};
    veiculos->setCurrentIndex(0);
    assentar();
    *vistos << veiculos->currentText();
    const QString corte = corteDaLista(veiculos);
    return corte.isEmpty() ? QStringList() : QStringList{corte};
}

void tst_textosInteiros::textosInteiros_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < int(sizeof(kJanelas) / sizeof(kJanelas[0])); ++i)
        QTest::newRow(kJanelas[i].linha) << i;
}

// The window opened at its opening size shows each of its texts whole, the one named among them.
void tst_textosInteiros::textosInteiros()
{
    QFETCH(int, indice);
    const janelaComTexto& j = kJanelas[indice];
    QStringList vistos;
    const QStringList cortes = (this->*j.abrir)(&vistos);
    const QString texto = QCoreApplication::translate(j.contexto, j.nomeado);
    QVERIFY2(cortes.isEmpty(), qPrintable(cortes.join(QStringLiteral("; "))));
    QVERIFY2(vistos.contains(texto), qPrintable(QStringLiteral("\"%1\" was not among: %2").arg(texto, vistos.join(QStringLiteral(", ")))));
}

QTEST_MAIN(tst_textosInteiros)
#include "tst_textos_inteiros.moc"
