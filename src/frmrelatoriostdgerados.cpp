#include "frmrelatoriostdgerados.h"
#include "ui_frmrelatoriostdgerados.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHash>
#include <QLabel>
#include <QTableWidgetItem>
#include <QTextDocument>
#include <QUrl>

namespace
{
enum { COL_ORDEM = 0, COL_PROCESSAMENTO, COL_STATUS, COL_GRUPO, COL_PERIODO, COL_NOME, COLUNAS };

struct descricaoStatus
{
    char status;
    const char* texto;
};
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
    auto* item = new QTableWidgetItem(texto);
    if (!texto.isEmpty())
        item->setToolTip(Qt::convertFromPlainText(texto, Qt::WhiteSpaceNormal));
    return item;
}
} // namespace

frmRelatoriosTDgerados::frmRelatoriosTDgerados(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmRelatoriosTDgerados), conf(conf)
{
    ui->setupUi(this);
    ui->twRelatorios->setColumnHidden(COL_ORDEM, true);
    for (int c = 0; c < ui->twRelatorios->columnCount(); ++c) {
        const QTableWidgetItem* h = ui->twRelatorios->horizontalHeaderItem(c);
        cabecalhos << (h ? h->text() : QString());
    }
}

frmRelatoriosTDgerados::~frmRelatoriosTDgerados()
{
    delete ui;
}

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

bool frmRelatoriosTDgerados::linkPermitido(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString esquema = url.scheme().toLower();
    return esquema == QLatin1String("http") || esquema == QLatin1String("https");
}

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
    const int n = lista ? lista->size() : 0;
    SLOG("frmRelatoriosTDgerados::getRelatoriosTDgeradosOK", SDebug::ENTRADA, " %s%d\n", "relatorios: ", n);
    QTableWidget* t = ui->twRelatorios;
    t->setUpdatesEnabled(false);
    t->setRowCount(0); // the link labels of the old rows go with them
    t->clear();
    for (int c = 0; c < cabecalhos.size(); ++c)
        t->setHorizontalHeaderItem(c, new QTableWidgetItem(cabecalhos.at(c)));
    t->setRowCount(n);

    const QString todos = tr("Todos os Motoristas");
    const QString ate = tr("até");
    QHash<quint32, QString> nomesGrupo;
    for (int i = 0; i < n; ++i) {
        const stRelatoriosGerados& r = lista->at(i);
        auto* ordem = new QTableWidgetItem(r.dataProcessamento.toString(QStringLiteral("yyyyMMdd")));
        ordem->setData(Qt::UserRole, i);
        t->setItem(i, COL_ORDEM, ordem);
        t->setItem(i, COL_PROCESSAMENTO, itemTexto(r.dataProcessamento.toString(kDataTela)));
        t->setItem(i, COL_STATUS, itemTexto(textoStatus(r.status)));
        QString grupo = todos;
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
    }
    // Stable sorts, the last key first; the cells without an item (links) go after the others.
    t->sortItems(COL_NOME, Qt::AscendingOrder);
    t->sortItems(COL_PERIODO, Qt::AscendingOrder);
    t->sortItems(COL_GRUPO, Qt::AscendingOrder);
    t->sortItems(COL_ORDEM, Qt::DescendingOrder);

    for (int linha = 0; linha < n; ++linha) {
        if (t->item(linha, COL_NOME))
            continue;
        const stRelatoriosGerados& r = lista->at(t->item(linha, COL_ORDEM)->data(Qt::UserRole).toInt());
        const QString texto = textoLink(r.link, r.arquivo, r.tdroid);
        auto* rotulo = new QLabel;
        rotulo->setTextFormat(Qt::RichText);
        rotulo->setOpenExternalLinks(false); // opened by abrirLink, for http and https only
        rotulo->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        rotulo->setText(texto);
        rotulo->setToolTip(texto);
        rotulo->setProperty(propriedadeId(), r.tdroid);
        connect(rotulo, &QLabel::linkActivated, this, &frmRelatoriosTDgerados::abrirLink);
        t->setCellWidget(linha, COL_NOME, rotulo);
    }
    t->setUpdatesEnabled(true);
}

void frmRelatoriosTDgerados::abrirLink(const QString& link)
{
    if (!linkPermitido(link)) {
        SLOG("frmRelatoriosTDgerados::abrirLink", SDebug::ERRO, " %s\n", "link recusado: esquema nao permitido");
        return;
    }
    QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode));
}

void frmRelatoriosTDgerados::on_twRelatorios_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                                int previousColumn)
{
    Q_UNUSED(previousRow);
    Q_UNUSED(previousColumn);
    if (currentColumn != COL_NOME)
        return;
    const QWidget* w = ui->twRelatorios->cellWidget(currentRow, currentColumn);
    if (!w)
        return;
    const QVariant texto = w->property("text");
    if (!texto.isValid() || !texto.toString().contains(QLatin1String("<meta id_relatorio=")))
        return;
    bool ok = false;
    const uint id = w->property(propriedadeId()).toUInt(&ok);
    if (ok && id != 0)
        emit logDtDownload(this, id);
}

void frmRelatoriosTDgerados::on_btnFechar_clicked()
{
    reject();
}
