/*
 * Lists the generated and scheduled reports in a table and opens a generated one through its link.
 * show() asks for the groups and the reports by signal, and getRelatoriosTDgeradosOK refills and
 * sorts the table from the reply. Link data waits in links until criarRotulo makes the label of a
 * row, when the row comes into view or becomes current. The hidden order column ties a sorted row
 * to its entry in links. Activating a link goes through abrirLink, while moving onto its cell
 * emits logDtDownload.
 */
#include "frmrelatoriostdgerados.h"
#include "ui_frmrelatoriostdgerados.h"

#include "cliconf.h"
#include "enderecoexterno.h"
#include "sdebug.h"

#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QTextDocument>
#include <QUrl>

namespace
{
// Column indexes of the form's table. The width loop runs from COL_PROCESSAMENTO up to COL_NOME,
// so a column placed between them is measured too.
enum { COL_ORDEM = 0, COL_PROCESSAMENTO, COL_STATUS, COL_GRUPO, COL_PERIODO, COL_NOME, COLUNAS };

struct descricaoStatus
{
    char status;
    const char* texto;
};
// The texts are only marked for translation here and are translated in textoStatus, which must use
// the same context name.
const descricaoStatus kStatus[] = {
    {'G', QT_TRANSLATE_NOOP("frmRelatoriosTDgerados", "Gerado")},
    {'A', QT_TRANSLATE_NOOP("frmRelatoriosTDgerados", "Agendado")},
    {'E', QT_TRANSLATE_NOOP("frmRelatoriosTDgerados", "Erro")},
    {'S', QT_TRANSLATE_NOOP("frmRelatoriosTDgerados", "Sem dados no período")},
};

const QString kDataTela = QStringLiteral("dd/MM/yyyy");

// An item showing 'texto', with the same text as its tool tip (plain).
QTableWidgetItem* itemTexto(const QString& texto)
{
    // The item has no owner yet; setItem hands it to the table.
    auto* item = new QTableWidgetItem(texto);
    if (!texto.isEmpty())
        item->setToolTip(Qt::convertFromPlainText(texto, Qt::WhiteSpaceNormal));
    return item;
}
} // namespace

frmRelatoriosTDgerados::frmRelatoriosTDgerados(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmRelatoriosTDgerados), conf(conf)
{
    // setupUi also connects the on_object_signal slots by name, so renaming twRelatorios or
    // btnFechar in the form would cut off their slots.
    ui->setupUi(this);
    ui->twRelatorios->setColumnHidden(COL_ORDEM, true);
    // Link labels are made only for the rows in view: thousands of rich-text labels at once
    // would hold the window for seconds.
    ui->twRelatorios->viewport()->installEventFilter(this);
    connect(ui->twRelatorios->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &frmRelatoriosTDgerados::criarRotulosVisiveis);
    // Kept because clear() removes the header items at each reply. A column without a header item
    // adds an empty text, so that the positions still match.
    for (int c = 0; c < ui->twRelatorios->columnCount(); ++c) {
        const QTableWidgetItem* h = ui->twRelatorios->horizontalHeaderItem(c);
        cabecalhos << (h ? h->text() : QString());
    }
}

frmRelatoriosTDgerados::~frmRelatoriosTDgerados()
{
    delete ui;
}

// The search is case-sensitive: 'G' gives "Gerado", while 'g' gives an empty text and so a blank
// cell.
QString frmRelatoriosTDgerados::textoStatus(char status)
{
    for (const descricaoStatus& s : kStatus)
        if (s.status == status)
            return QCoreApplication::translate("frmRelatoriosTDgerados", s.texto);
    return QString();
}

QString frmRelatoriosTDgerados::textoLink(const QString& link, const QString& nome, quint32 id)
{
    // One pass: a percent sign in the link or the name is never taken for a placeholder.
    return QStringLiteral("<html><head><meta id_relatorio=\"%3\"></head><body><p><a href=\"%1\"><span>%2</span></a>"
                          "</p></body></html>")
        .arg(link.toHtmlEscaped(), nome.toHtmlEscaped(), QString::number(id));
}

// A bare file name has no host and is refused at the first test; an ftp address with a host passes
// that one but fails on the scheme.
bool frmRelatoriosTDgerados::linkPermitido(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString esquema = url.scheme().toLower();
    return esquema == QLatin1String("http") || esquema == QLatin1String("https");
}

// QWidget::show is not virtual, so this version runs only when called on this class. A call
// through a QDialog or QWidget pointer opens the window without sending the requests.
void frmRelatoriosTDgerados::show()
{
    SLOG("frmRelatoriosTDgerados::show", SDebug::ENTRADA, " %s\n", "show()");
    emit getGrupoMotoristas(this);
    emit getRelatoriosTDgerados(this);
    QDialog::show();
}

void frmRelatoriosTDgerados::getRelatoriosTDgeradosOK(uint16_t ticket, QList<stRelatoriosGerados>* lista)
{
    // Every reports reply refills the table, whoever asked for it.
    Q_UNUSED(ticket);
    // A null list counts as an empty one and leaves a table with headers and no rows.
    const int n = lista ? lista->size() : 0;
    SLOG("frmRelatoriosTDgerados::getRelatoriosTDgeradosOK", SDebug::ENTRADA, " %s%d\n", "relatorios: ", n);
    QTableWidget* t = ui->twRelatorios;
    // Painting stays off until the end of the method; a return added in between would have to turn
    // it on again.
    t->setUpdatesEnabled(false);
    t->setRowCount(0); // the link labels of the old rows go with them
    t->clear();
    for (int c = 0; c < cabecalhos.size(); ++c)
        t->setHorizontalHeaderItem(c, new QTableWidgetItem(cabecalhos.at(c)));
    t->setRowCount(n);

    const QString todos = tr("Todos os Motoristas");
    const QString ate = tr("até");
    // Each group's name is looked up once per reply, however many rows share the group; an empty
    // name is remembered as well.
    QHash<quint32, QString> nomesGrupo;
    links.clear();
    links.resize(n);
    for (int i = 0; i < n; ++i) {
        const stRelatoriosGerados& r = lista->at(i);
        // Year first, so that sorting as text sorts by date: "20240102" comes after "20231231",
        // whereas "02/01/2024" would come before "31/12/2023".
        auto* ordem = new QTableWidgetItem(r.dataProcessamento.toString(QStringLiteral("yyyyMMdd")));
        // Sorting moves the rows, so the position in the reply travels with the item for
        // criarRotulo to find the right entry in links.
        ordem->setData(Qt::UserRole, i);
        t->setItem(i, COL_ORDEM, ordem);
        t->setItem(i, COL_PROCESSAMENTO, itemTexto(r.dataProcessamento.toString(kDataTela)));
        t->setItem(i, COL_STATUS, itemTexto(textoStatus(r.status)));
        QString grupo = todos;
        // Group 0 stands for all drivers and needs no lookup.
        if (r.grupoMotoristas != 0) {
            auto g = nomesGrupo.constFind(r.grupoMotoristas);
            if (g == nomesGrupo.constEnd())
                g = nomesGrupo.insert(r.grupoMotoristas,
                                      conf ? conf->getNomeGrupoMotorista(qint32(r.grupoMotoristas), true) : QString());
            grupo = g.value();
        }
        t->setItem(i, COL_GRUPO, itemTexto(grupo));
        t->setItem(i, COL_PERIODO, itemTexto(r.inicioPeriodo.toString(kDataTela) + QLatin1Char(' ') + ate
                                             + QLatin1Char(' ') + r.fimPeriodo.toString(kDataTela)));
        // A generated report's cell holds no item: its link label is put in once the rows are sorted.
        if (r.status != 'G')
            t->setItem(i, COL_NOME, itemTexto(r.arquivo));
        else
            links[i] = {r.link, r.arquivo, r.tdroid};
    }
    // Stable sorts, the last key first; the cells without an item (links) go after the others.
    t->sortItems(COL_NOME, Qt::AscendingOrder);
    t->sortItems(COL_PERIODO, Qt::AscendingOrder);
    t->sortItems(COL_GRUPO, Qt::AscendingOrder);
    // The last sort decides first: the newest processing date is on top, and rows of the same date
    // keep the group, period and name order of the earlier sorts.
    t->sortItems(COL_ORDEM, Qt::DescendingOrder);

    criarRotulosVisiveis();
    // The short columns as wide as their texts (the first thousand rows measured), their headers
    // taken up to 120 pixels; the name takes the rest.
    const int usual = 120;
    const int medidas = qMin(n, 1000);
    for (int c = COL_PROCESSAMENTO; c < COL_NOME; ++c) {
        // A header 180 pixels wide counts as 120. If the widest measured text then needs 140, the
        // column becomes 141.
        int largura = qMin(t->horizontalHeader()->sectionSizeHint(c), usual);
        for (int linha = 0; linha < medidas; ++linha)
            largura = qMax(largura, t->sizeHintForIndex(t->model()->index(linha, c)).width() + 1);
        t->setColumnWidth(c, largura);
    }
    t->setUpdatesEnabled(true);
}

void frmRelatoriosTDgerados::criarRotulo(int linha)
{
    QTableWidget* t = ui->twRelatorios;
    // Safe to repeat for the same row: an existing label is kept. An item in the name column means
    // the report is not a generated one and has no link.
    if (linha < 0 || linha >= t->rowCount() || t->item(linha, COL_NOME) || t->cellWidget(linha, COL_NOME))
        return;
    const QTableWidgetItem* ordem = t->item(linha, COL_ORDEM);
    // Without an order item the index is -1, which the range check below rejects.
    const int i = ordem ? ordem->data(Qt::UserRole).toInt() : -1;
    if (i < 0 || i >= links.size())
        return;
    const linkRelatorio& r = links.at(i);
    const QString texto = textoLink(r.link, r.nome, r.id);
    // Created without a parent; setCellWidget gives it to the table, which deletes it with its
    // row.
    auto* rotulo = new QLabel;
    rotulo->setTextFormat(Qt::RichText);
    rotulo->setOpenExternalLinks(false); // opened by abrirLink, for http and https only
    rotulo->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    rotulo->setText(texto);
    rotulo->setToolTip(texto);
    // Read back in on_twRelatorios_currentCellChanged to tell which report was reached.
    rotulo->setProperty(propriedadeId(), r.id);
    connect(rotulo, &QLabel::linkActivated, this, &frmRelatoriosTDgerados::abrirLink);
    t->setCellWidget(linha, COL_NOME, rotulo);
}

void frmRelatoriosTDgerados::criarRotulosVisiveis()
{
    QTableWidget* t = ui->twRelatorios;
    const int n = t->rowCount();
    if (n == 0)
        return;
    // rowAt gives -1 where there is no row. With three rows in a view with room for ten, the
    // bottom finds none and the last row, 2, is taken instead.
    int primeira = t->rowAt(0);
    if (primeira < 0)
        primeira = 0;
    int ultima = t->rowAt(t->viewport()->height() - 1);
    if (ultima < 0)
        ultima = n - 1;
    for (int linha = primeira; linha <= ultima; ++linha)
        criarRotulo(linha);
}

bool frmRelatoriosTDgerados::eventFilter(QObject* objeto, QEvent* evento)
{
    // The filter sees the event before the viewport does, so the work is queued to run once the
    // new size has taken effect. The event itself goes on as usual.
    if (objeto == ui->twRelatorios->viewport() && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show))
        QMetaObject::invokeMethod(this, &frmRelatoriosTDgerados::criarRotulosVisiveis, Qt::QueuedConnection);
    return QDialog::eventFilter(objeto, evento);
}

void frmRelatoriosTDgerados::abrirLink(const QString& link)
{
    if (!linkPermitido(link)) {
        SLOG("frmRelatoriosTDgerados::abrirLink", SDebug::ERRO, " %s\n", "link recusado: esquema nao permitido");
        return;
    }
    // Parsed in the same strict mode as the check, so the address opened is the one that was
    // tested.
    enderecoExterno::abrir(this, windowTitle(), QUrl(link, QUrl::StrictMode));
}

// Runs when the current cell changes, by mouse or keyboard, and not on another click in the same
// cell. When no cell is current, as after the table is emptied, the column is -1 and the first
// test ends it.
void frmRelatoriosTDgerados::on_twRelatorios_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                                int previousColumn)
{
    Q_UNUSED(previousRow);
    Q_UNUSED(previousColumn);
    if (currentColumn != COL_NOME)
        return;
    // The keyboard can make a row current before its label exists, so it is made here first.
    criarRotulo(currentRow);
    const QWidget* w = ui->twRelatorios->cellWidget(currentRow, currentColumn);
    if (!w)
        return;
    // The marker written by textoLink identifies a link label; changing that text there means
    // changing it here too.
    const QVariant texto = w->property("text");
    if (!texto.isValid() || !texto.toString().contains(QLatin1String("<meta id_relatorio=")))
        return;
    bool ok = false;
    const uint id = w->property(propriedadeId()).toUInt(&ok);
    // A report with id 0 is not announced.
    if (ok && id != 0)
        emit logDtDownload(this, id);
}

void frmRelatoriosTDgerados::on_btnFechar_clicked()
{
    reject();
}
