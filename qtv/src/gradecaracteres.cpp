/*
 * Shows the screen model as a table of equal cells and passes keys and mouse presses on as signals
 * instead of letting the table act on them. The constructor sizes the cells from the font and ties
 * the current cell to the model's cursor signal. A key goes first through event(), which claims it
 * from the shortcuts, and then through keyPressEvent(). What the owner changes in the model comes
 * back through the model's own signals.
 */
#include "gradecaracteres.h"

#include "modelotela.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <iterator>

GradeCaracteres::GradeCaracteres(ModeloTela* modelo, QWidget* pai) : QTableView(pai), m_modelo(modelo)
{
    setModel(modelo);
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setFixedPitch(true);
    // QFontInfo describes the font really supplied. If Courier New is missing and its replacement
    // is proportional, the system's fixed font is taken, since one width is used for all columns.
    if (!QFontInfo(fonte).fixedPitch())
        fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonte.setPointSize(10);
    setFont(fonte);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setWordWrap(false);
    const QFontMetrics medidas(fonte);
    const int largura = medidas.horizontalAdvance(QLatin1Char('W')) + 6;
    const int altura = medidas.height() + 4;
    for (QHeaderView* cabecalho : {horizontalHeader(), verticalHeader()}) {
        cabecalho->setSectionResizeMode(QHeaderView::Fixed);
        cabecalho->setSectionsClickable(false);
        cabecalho->setHighlightSections(false);
    }
    horizontalHeader()->setDefaultSectionSize(largura);
    horizontalHeader()->setMinimumSectionSize(largura);
    verticalHeader()->setDefaultSectionSize(altura);
    verticalHeader()->setMinimumSectionSize(altura);
    // The whole screen in view, without scrolling.
    setSizeAdjustPolicy(AdjustToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The model may already have a cursor position, so the first one is fetched here; later ones
    // arrive through the signal.
    setCurrentIndex(modelo->index(modelo->linha(), modelo->coluna()));
    connect(modelo, &ModeloTela::cursorMudou, this, [this](int linha, int coluna) {
        const QModelIndex i = m_modelo->index(linha, coluna);
        setCurrentIndex(i);
        scrollTo(i);
    });
}

QSize GradeCaracteres::sizeHint() const
{
    // The scroll area's own hint is bounded to a few dozen lines of text; the grid is not.
    const int moldura = 2 * frameWidth();
    // length() is the sum of all sections, so 40 columns of 14 pixels would count as 560 whether
    // or not they are visible.
    return QSize(verticalHeader()->sizeHint().width() + horizontalHeader()->length() + moldura,
                 horizontalHeader()->sizeHint().height() + verticalHeader()->length() + moldura);
}

bool GradeCaracteres::event(QEvent* evento)
{
    // Alt+letter belongs to the grid, not to the mnemonics of the dialog around it; so do the
    // keys the grid types with, whatever shortcut they may carry elsewhere.
    if (evento->type() == QEvent::ShortcutOverride) {
        static const int teclasProprias[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace,
                                             Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,
                                             Qt::Key_Down};
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Shift and the keypad flag are ignored, so capitals and keypad digits count as typing.
        // Ctrl stays in the mask, which leaves combinations such as Ctrl+S to the window.
        const Qt::KeyboardModifiers mods = tecla->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const bool altLetra = mods == Qt::AltModifier && tecla->key() >= Qt::Key_A && tecla->key() <= Qt::Key_Z;
        const bool propria = mods == Qt::NoModifier
                             && (std::find(std::begin(teclasProprias), std::end(teclasProprias), tecla->key())
                                     != std::end(teclasProprias)
                                 || !tecla->text().isEmpty());
        if (altLetra || propria) {
            evento->accept();
            return true;
        }
    }
    return QTableView::event(evento);
}

void GradeCaracteres::keyPressEvent(QKeyEvent* evento)
{
    // The base class is not called, so the table's own arrow movement and keyboard search do not
    // run beside the model's cursor.
    emit teclaPressionada(evento);
    evento->accept();
}

void GradeCaracteres::mousePressEvent(QMouseEvent* evento)
{
    setFocus(Qt::MouseFocusReason);
    const QModelIndex i = indexAt(evento->pos());
    // A press outside the cells is reported as -1, -1. The receiver has to test for that, because
    // the model's setCursor() would clamp it to the first cell.
    emit pressionado(i.isValid() ? i.row() : -1, i.isValid() ? i.column() : -1, evento->button());
    evento->accept();
}

void GradeCaracteres::mouseDoubleClickEvent(QMouseEvent* evento)
{
    // Qt delivers the second press of a double click as this event, so it is forwarded to count as
    // a press too.
    mousePressEvent(evento);
}

void GradeCaracteres::mouseMoveEvent(QMouseEvent* evento)
{
    // Swallowed so that dragging does not move the selection away from the model's cursor.
    evento->accept();
}

void GradeCaracteres::mouseReleaseEvent(QMouseEvent* evento)
{
    evento->accept();
}
