/*
 * Collects a driver and two dates and, once they pass the checks, runs the list of absences for
 * them as a window of its own. The period starts as the last seven days, and the dialog stays open
 * after the list closes or a check fails.
 */
#include "frmfiltrocadausencia.h"
#include "ui_frmfiltrocadausencia.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmlistaausencia.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QDateTime>
#include <QPointer>

frmFiltroCadAusencia::frmFiltroCadAusencia(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmFiltroCadAusencia), conf(conf)
{
    ui->setupUi(this);
    const QDateTime agora = QDateTime::currentDateTime();
    ui->dtInicio->setDateTime(agora.addDays(-7));
    ui->dtFinal->setDateTime(agora);
    ui->cbMotorista->addItem(tr("Selecione..."));
    // The name is shown and the id travels as the item's data; a row with fewer than two columns
    // has no such pair and is left out.
    if (conf)
        for (const QStringList& m : conf->getMotoristas())
            if (m.size() >= 2)
                ui->cbMotorista->addItem(m.at(1), m.at(0));
}

frmFiltroCadAusencia::~frmFiltroCadAusencia()
{
    delete ui;
}

void frmFiltroCadAusencia::on_btnOK_clicked()
{
    if (ui->cbMotorista->currentIndex() <= 0 || !ui->cbMotorista->currentData().isValid()) {
        InterfaceUsuario::critica(nullptr, tr("Campo deve ser informado"), tr("Motorista deve ser informado!"));
        ui->cbMotorista->setFocus();
        return;
    }
    const QDate inicio = ui->dtInicio->date();
    const QDate fim = ui->dtFinal->date();
    // Only dates are compared, so a period that starts and ends on the same day passes with a
    // length of 0.
    if (inicio > fim) {
        InterfaceUsuario::critica(nullptr, tr("Campo inválido"), tr("Data inicial maior que final!"));
        ui->dtInicio->setFocus();
        return;
    }
    if (inicio.daysTo(fim) > kMaximoDias) {
        InterfaceUsuario::critica(nullptr, tr("Campo inválido"), tr("Intervalo deve ter no máximo 31 dias!"));
        ui->dtInicio->setFocus();
        return;
    }
    const qint32 motorista = qint32(apoioJanelas::idDoItem(ui->cbMotorista));
    SLOG("frmFiltroCadAusencia::on_btnOK_clicked", SDebug::ENTRADA, " %s%d\n", "motorista: ", motorista);
    // One list per use, deleted after its run: nothing hidden stays connected to the relays.
    QPointer<frmListaAusencia> lista(new frmListaAusencia(this, motorista, inicio, fim, ui->cbMotorista->currentText(), conf));
    // The list may be destroyed while it runs; the QPointer is then null and the delete has no
    // effect.
    InterfaceUsuario::executar(lista);
    delete lista.data();
}

void frmFiltroCadAusencia::on_btnCancelar_clicked()
{
    reject();
}
