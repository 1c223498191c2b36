/*
 * Runs the form that sends one driver's absence to be added, changed or deleted. The constructor
 * connects to conf, asks for the justifications and sets the dates by mode; the reply fills the
 * combo box, and until then validarDados refuses to save. OK checks the entries, copies them into
 * members, emits one request and closes the dialog without waiting for an answer, after which
 * gravada() gives back what was sent.
 */
#include "frmcadausencia.h"
#include "ui_frmcadausencia.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"

namespace
{
constexpr quint32 kJustificativas = 433;
} // namespace

frmCadAusencia::frmCadAusencia(QWidget* parent, cliConf* conf, int32_t idAusencia, const QString& justificativa,
                               int16_t modo, int64_t idMotorista, QDate inicio, QDate fim)
    : QDialog(parent), ui(new Ui::frmCadAusencia), conf(conf), idAusencia(idAusencia), justificativa(justificativa),
      modo(modo), idMotorista(int32_t(idMotorista))
{
    ui->setupUi(this);
    if (conf) {
        connect(conf, &cliConf::getJustificativasAusenciaOk, this, &frmCadAusencia::getJustificativasAusenciaOk);
        connect(this, &frmCadAusencia::getJustificativasAusencia, conf, &cliConf::getJustificativasAusencia);
        connect(this, &frmCadAusencia::salvarEditarExcluirAusencia, conf, &cliConf::salvarEditarExcluirAusencia);
    }
    // Sent after the connects: a signal emitted before them would reach no slot.
    emit getJustificativasAusencia(this);
    // The button says what it does, in the operator's language.
    if (modo == 1) {
        // A new absence starts with the last week and ignores inicio and fim: opened on 15 March,
        // it shows 8 to 15 March.
        const QDate hoje = QDate::currentDate();
        ui->dtInicial->setDate(hoje.addDays(-7));
        ui->dtFinal->setDate(hoje);
        ui->btnOK->setText(tr("Adicionar"));
    } else {
        ui->dtInicial->setDate(inicio);
        ui->dtFinal->setDate(fim);
        ui->btnOK->setText(modo == 3 ? tr("Excluir") : tr("Alterar"));
        if (modo == 3) {
            ui->dtInicial->setEnabled(false);
            ui->dtFinal->setEnabled(false);
        }
    }
}

frmCadAusencia::~frmCadAusencia()
{
    delete ui;
}

void frmCadAusencia::getJustificativasAusenciaOk(uint16_t ticket, QList<stJustificativa> lista)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kJustificativas))
        return;
    // A repeated reply replaces the entries: one "Selecione..." only.
    ui->cbAusencia->clear();
    ui->cbAusencia->addItem(tr("Selecione..."));
    for (const stJustificativa& j : lista)
        ui->cbAusencia->addItem(j.nome, j.id);
    if (modo == 2 || modo == 3) {
        // The caller gives the justification as text, so it is found by exact text. Index 0 is
        // "Selecione..." and -1 means no match, hence the test for above 0.
        const int i = ui->cbAusencia->findText(justificativa, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i > 0)
            ui->cbAusencia->setCurrentIndex(i);
        if (modo == 3)
            ui->cbAusencia->setEnabled(false);
    }
}

bool frmCadAusencia::validarDados()
{
    // The first entry carries no data, so it fails here, as does the empty box (index -1) before
    // the reply.
    if (ui->cbAusencia->currentIndex() <= 0 || !ui->cbAusencia->currentData().isValid()) {
        InterfaceUsuario::critica(nullptr, tr("Campo deve ser informado"), tr("Tipo de Ausência deve ser informado!"));
        ui->cbAusencia->setFocus();
        return false;
    }
    // Equal dates pass, as an absence of one day.
    if (ui->dtFinal->date() < ui->dtInicial->date()) {
        InterfaceUsuario::critica(nullptr, tr("Alerta"), tr("Data final menor que data inicial!"));
        ui->dtFinal->setFocus();
        return false;
    }
    return true;
}

stAusencia frmCadAusencia::gravada() const
{
    // The days come from the members set at OK, so before that they are null dates.
    stAusencia a;
    a.id = modo == 1 ? 0 : idAusencia;
    a.justificativa = ui->cbAusencia->currentText();
    a.dtInicial = dtInicial;
    a.dtFinal = dtFinal;
    return a;
}

void frmCadAusencia::on_btnOK_clicked()
{
    if (!validarDados())
        return;
    idJustificativa = ui->cbAusencia->currentData().toInt();
    dtInicial = ui->dtInicial->date();
    dtFinal = ui->dtFinal->date();
    SLOG("frmCadAusencia::on_btnOK_clicked", SDebug::ENTRADA, " %s%d\n", "modo: ", int(modo));
    emit salvarEditarExcluirAusencia(this, modo == 1 ? 0 : idAusencia, idMotorista, idJustificativa, modo, dtInicial,
                                     dtFinal);
    accept();
}

void frmCadAusencia::on_btnFechar_clicked()
{
    reject();
}
