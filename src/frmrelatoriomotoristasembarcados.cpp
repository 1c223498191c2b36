/*
 * Fills and shows a read-only table of the drivers boarded on one vehicle, under a heading with
 * its plate and a line on the last boarding. The constructor fixes the four columns and makes the
 * dialog delete itself on closing. carregarMotoristasEmbarcados then writes both labels and the
 * rows and opens the window maximised; conf serves there to find the plate.
 */
#include "frmrelatoriomotoristasembarcados.h"

#include "cliconf.h"
#include "dadosveiculo.h"
#include "sdebug.h"

#include <QTableWidgetItem>

frmRelatorioMotoristasEmbarcados::frmRelatorioMotoristasEmbarcados(QWidget* parent, cliConf* conf_)
    : QDialog(parent), conf(conf_)
{
    setupUi(this);
    // Closed, it goes: nothing reads a closed report.
    setAttribute(Qt::WA_DeleteOnClose);
    tblwMotoristas->setColumnCount(4);
    const int larguras[] = {50, 250, 150, 500};
    for (int c = 0; c < 4; ++c)
        tblwMotoristas->setColumnWidth(c, larguras[c]);
    SLOG("frmRelatorioMotoristasEmbarcados::frmRelatorioMotoristasEmbarcados", 1, " %s\n",
         "frmRelatorioMotoristasEmbarcados()");
}

void frmRelatorioMotoristasEmbarcados::carregarMotoristasEmbarcados(uint32_t veioid, QList<uint32_t> ids,
                                                                    QStringList nomes, QList<uint32_t> logins,
                                                                    QStringList clientes, QStringList gerenciadoras,
                                                                    char embStatus, QString embDtStatus)
{
    const dadosVeiculo v = conf->getVeiculo(veioid);
    // A record whose id differs from the one asked for is not this vehicle's, so its plate is left
    // out of the heading.
    const QString placa = v.getVeioid() == veioid ? v.getPlaca() : QString();
    // As plain text, markup characters in the plate are shown as they are.
    lblMotoristas->setTextFormat(Qt::PlainText);
    lblMotoristas->setText(tr("Motoristas embarcados no veículo") + QLatin1Char(' ') + placa + QLatin1Char(':'));

    // The date comes from the server: it is escaped before it joins the coloured text.
    const QString data = embDtStatus.toHtmlEscaped();
    lblStatusEmbarque->setTextFormat(Qt::RichText);
    switch (embStatus) {
    case 'C':
        lblStatusEmbarque->setText(
            QStringLiteral("<font color='red'>") +
            tr("Falha no embarque/desembarque. Por favor, realize a operação novamente.").toHtmlEscaped() +
            QStringLiteral("</font>"));
        break;
    case 'E':
        // The translation is escaped with its %1 still in place, since escaping leaves percent
        // signs alone; the date, already escaped, goes in afterwards and so is not escaped twice.
        lblStatusEmbarque->setText(QStringLiteral("<font color='green'>") +
                                   tr("Executado em %1").toHtmlEscaped().arg(data) + QStringLiteral("</font>"));
        break;
    case 'P':
        lblStatusEmbarque->setText(tr("Pendente desde %1").toHtmlEscaped().arg(data));
        break;
    default:
        lblStatusEmbarque->setText(tr("Não há dados disponíveis sobre o status do último embarque").toHtmlEscaped());
        break;
    }

    // clear() drops the header texts along with the items but keeps the four columns, so the
    // headers are set again below.
    tblwMotoristas->clear();
    tblwMotoristas->setRowCount(ids.size());
    // ids sets the number of rows, and value(i) covers a shorter list: with three ids but two
    // names and logins, the third row gets a blank name and login 0.
    for (int i = 0; i < ids.size(); ++i) {
        tblwMotoristas->setItem(i, 0, new QTableWidgetItem(QString::number(ids.at(i))));
        tblwMotoristas->setItem(i, 1, new QTableWidgetItem(nomes.value(i)));
        tblwMotoristas->setItem(i, 2, new QTableWidgetItem(QString::number(logins.value(i))));
        QString por;
        // The client has precedence: the manager is named only when the client is empty, and with
        // both empty the cell stays blank.
        if (!clientes.value(i).isEmpty())
            por = QStringLiteral("(") + tr("Cliente") + QStringLiteral(") ") + clientes.value(i);
        else if (!gerenciadoras.value(i).isEmpty())
            por = QStringLiteral("(") + tr("Gerenciadora") + QStringLiteral(") ") + gerenciadoras.value(i);
        tblwMotoristas->setItem(i, 3, new QTableWidgetItem(por));
    }
    tblwMotoristas->setColumnHidden(0, true);
    tblwMotoristas->setHorizontalHeaderLabels({QStringLiteral("Id"), tr("Nome"), tr("Login"), tr("Embarcado por")});
    tblwMotoristas->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblwMotoristas->setSelectionMode(QAbstractItemView::SingleSelection);
    tblwMotoristas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    showMaximized();
}
