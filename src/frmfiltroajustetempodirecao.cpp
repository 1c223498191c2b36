/*
 * Offers the configured drivers and the last seven days, and on OK checks the driver, the order of
 * the dates and the length of the period before running the maintenance window on them. A failed
 * check shows its message, moves the focus to the field and leaves the dialog open.
 */
#include "frmfiltroajustetempodirecao.h"
#include "ui_frmfiltroajustetempodirecao.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmmanutencaoponto.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QDateTime>
#include <QPointer>

frmFiltroAjusteTempoDirecao::frmFiltroAjusteTempoDirecao(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmFiltroAjusteTempoDirecao), conf(conf)
{
    ui->setupUi(this);
    const QDateTime agora = QDateTime::currentDateTime();
    ui->dtDataInicio->setDateTime(agora.addDays(-7));
    ui->dtDataFim->setDateTime(agora);
    // Carries no id, so OK refuses it both by its index 0 and by its missing data.
    ui->cbMotorista->addItem(tr("Selecione..."));
    if (conf)
        for (const QStringList& m : conf->getMotoristas())
            if (m.size() >= 2)
                ui->cbMotorista->addItem(m.at(1), m.at(0));
}

frmFiltroAjusteTempoDirecao::~frmFiltroAjusteTempoDirecao()
{
    delete ui;
}

void frmFiltroAjusteTempoDirecao::on_btnOK_clicked()
{
    if (ui->cbMotorista->currentIndex() <= 0 || !ui->cbMotorista->currentData().isValid()) {
        InterfaceUsuario::critica(nullptr, tr("Campo deve ser informado"), tr("Motorista deve ser informado!"));
        ui->cbMotorista->setFocus();
        return;
    }
    const QDateTime inicio = ui->dtDataInicio->dateTime();
    const QDateTime fim = ui->dtDataFim->dateTime();
    // As the form shows them: a change of daylight-saving time plays no part.
    if (apoioJanelas::relogio(inicio) > apoioJanelas::relogio(fim)) {
        InterfaceUsuario::critica(nullptr, tr("Campo inválido"), tr("Data inicial maior que final!"));
        ui->dtDataInicio->setFocus();
        return;
    }
    // Calendar days: the times of day play no part.
    if (inicio.date().daysTo(fim.date()) > kMaximoDias) {
        // 1 January to 1 February is 31 days and still passes; 2 February makes 32 and ends here.
        InterfaceUsuario::critica(nullptr, tr("Campo inválido"), tr("Intervalo deve ter no máximo 31 dias!"));
        ui->dtDataInicio->setFocus();
        return;
    }
    const qint32 motorista = qint32(apoioJanelas::idDoItem(ui->cbMotorista));
    SLOG("frmFiltroAjusteTempoDirecao::on_btnOK_clicked", SDebug::ENTRADA, " %s%d\n", "motorista: ", motorista);
    // The pointer turns null if the window is destroyed during its run, and the delete below then
    // does nothing.
    QPointer<frmManutencaoPonto> janela(
        new frmManutencaoPonto(this, motorista, inicio, fim, ui->cbMotorista->currentText(), conf));
    InterfaceUsuario::executar(janela);
    delete janela.data();
}

void frmFiltroAjusteTempoDirecao::on_btnFechar_clicked()
{
    reject();
}
