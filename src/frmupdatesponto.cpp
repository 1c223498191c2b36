/*
 * Edits one time-clock adjustment of a driver, with the mode deciding which fields are shown,
 * checked and sent. The constructor fills the plates from conf, connects both directions and asks
 * for the event types and the justifications, whose replies come later and may come in either
 * order. Saving checks the fields of the mode, asks about a date outside the searched interval,
 * emits the signal of that mode and closes without waiting for a result.
 */
#include "frmupdatesponto.h"
#include "ui_frmupdatesponto.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosveiculo.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
constexpr quint32 kTipos = 362;
constexpr quint32 kJustificativas = 425;
// The opener passes these values as a plain int, so they must stay in step with its calls.
enum { INSERIR = 1, ATUALIZAR = 2, EXCLUIR = 3 };

// The minute of a date-time: its seconds and milliseconds dropped.
QDateTime minuto(const QDateTime& dataHora)
{
    // An invalid date-time goes back as it came, since it has no hour and minute to rebuild from.
    if (!dataHora.isValid())
        return dataHora;
    const QTime t = dataHora.time();
    // For example 10:15:42.300 becomes 10:15:00.000, with the same date and time specification.
    return QDateTime(dataHora.date(), QTime(t.hour(), t.minute()), dataHora.timeSpec());
}
} // namespace

frmUpdatesPonto::frmUpdatesPonto(QWidget* parent, int modo, int motorista, cliConf* conf, QDateTime dataHora,
                                 int idMacro, int origem, const QString& tipo, int veiculo, QDateTime inicioBusca,
                                 QDateTime fimBusca)
    : QDialog(parent), ui(new Ui::frmUpdatesPonto), conf(conf), modo(modo), motorista(motorista), idMacro(idMacro),
      origem(origem), veiculo(veiculo), tipo(tipo), inicioBusca(inicioBusca), fimBusca(fimBusca)
{
    ui->setupUi(this);
    // The plates in character-code order (upper and lower case apart), "Selecione..." first.
    std::vector<std::pair<QString, QString>> placas;
    // Each plate carries its vehicle id as text, which saving reads back with toInt. Without conf
    // the combo holds just the prompt.
    if (conf)
        for (const dadosVeiculo& v : conf->getVeiculos())
            placas.emplace_back(v.getPlaca(), QString::number(v.getVeioid()));
    // Being stable, the sort keeps vehicles with equal plates in the order conf gave them.
    std::stable_sort(placas.begin(), placas.end(),
                     [](const std::pair<QString, QString>& a, const std::pair<QString, QString>& b) { return a.first < b.first; });
    // The prompt has to be entry 0 and carry no data: exigir relies on both to tell that nothing
    // was chosen.
    ui->cbPlaca->addItem(tr("Selecione..."));
    for (const auto& p : placas)
        ui->cbPlaca->addItem(p.first, p.second);
    ui->cbPlaca->setCurrentIndex(0);
    const QDateTime agora = QDateTime::currentDateTime();
    // The connections come before the two requests below, which would otherwise be emitted with
    // nobody listening.
    if (conf) {
        connect(conf, &cliConf::getTiposTempoDirecaoOk, this, &frmUpdatesPonto::getTiposTempoDirecaoOk);
        connect(conf, &cliConf::getJustificativaTempoDirecaoOk, this, &frmUpdatesPonto::getJustificativaTempoDirecaoOk);
        // cliConf also has a getTiposTempoDirecao without arguments that returns the list, so the
        // overload that takes the requester must be named.
        connect(this, &frmUpdatesPonto::getTiposTempoDirecao, conf, QOverload<QObject*>::of(&cliConf::getTiposTempoDirecao));
        connect(this, &frmUpdatesPonto::carregarJustificativas, conf, &cliConf::carregarJustificativas);
        connect(this, &frmUpdatesPonto::insereMacroAjuste, conf, &cliConf::insereMacroAjuste);
        connect(this, &frmUpdatesPonto::atualizaMacroAjuste, conf, &cliConf::atualizaMacroAjuste);
        connect(this, &frmUpdatesPonto::excluirMacroAjuste, conf, &cliConf::excluirMacroAjuste);
    }
    emit getTiposTempoDirecao(this);
    emit carregarJustificativas(this);
    if (modo == ATUALIZAR) {
        ui->lbPlaca->hide();
        ui->cbPlaca->hide();
        ui->dtData->setDateTime(dataHora);
        // An adjustment whose date could not be read shows none: nothing is saved until one is given.
        if (!dataHora.isValid()) {
            apoioJanelas::mostrarSemData(ui->dtData);
            ui->btnSalvar->setEnabled(false);
            // Saving follows the date from here on: each change tests it again, so giving a date
            // enables the button and going back to none disables it.
            connect(ui->dtData, &QDateTimeEdit::dateTimeChanged, this,
                    [this] { ui->btnSalvar->setEnabled(!apoioJanelas::semData(ui->dtData)); });
        }
    } else if (modo == EXCLUIR) {
        // A deletion needs just the justification, so the other fields are hidden, and saving
        // skips their checks.
        for (QWidget* w : std::initializer_list<QWidget*>{ui->lbData, ui->dtData, ui->lbTipoEvento, ui->cbTipoEvento,
                                                         ui->lbPlaca, ui->cbPlaca})
            w->hide();
        ui->dtData->setDateTime(dataHora);
    } else {
        ui->dtData->setDateTime(agora);
    }
}

frmUpdatesPonto::~frmUpdatesPonto()
{
    delete ui;
}

void frmUpdatesPonto::getTiposTempoDirecaoOk(uint16_t ticket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kTipos))
        return;
    // A repeated reply replaces the entries: one "Selecione..." only.
    ui->cbTipoEvento->clear();
    ui->cbTipoEvento->addItem(tr("Selecione..."));
    if (conf)
        for (const QStringList& t : conf->getTiposTempoDirecao())
            if (t.size() >= 2)
                ui->cbTipoEvento->addItem(t.at(1), t.at(0));
    // Each reply records that its list is in and then tries the preselection; the one that arrives
    // second makes it happen.
    tiposChegaram = true;
    preSelecionarTipo();
}

void frmUpdatesPonto::getJustificativaTempoDirecaoOk(uint16_t ticket, QList<stJustificativa> lista)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kJustificativas))
        return;
    ui->cbJustificativa->clear();
    ui->cbJustificativa->addItem(tr("Selecione..."));
    for (const stJustificativa& j : lista)
        ui->cbJustificativa->addItem(j.nome, j.id);
    justificativasChegaram = true;
    preSelecionarTipo();
}

void frmUpdatesPonto::preSelecionarTipo()
{
    if (modo != ATUALIZAR || tipoPreSelecionado || !tiposChegaram || !justificativasChegaram)
        return;
    // Set before the search, so the choice is made once even when the type is not found, and a
    // repeated reply does not choose again.
    tipoPreSelecionado = true;
    // A type missing from the list gives -1 and the prompt is 0; both leave "Selecione..." shown,
    // and saving then demands a choice.
    const int i = ui->cbTipoEvento->findText(tipo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i > 0)
        ui->cbTipoEvento->setCurrentIndex(i);
}

bool frmUpdatesPonto::exigir(QComboBox* combo, const QString& texto)
{
    // "Selecione..." (or no list yet) carries no data: nothing is chosen.
    if (combo->count() > 0 && combo->currentIndex() > 0 && combo->currentData().isValid())
        return true;
    InterfaceUsuario::critica(nullptr, tr("Campo deve ser informado"), texto);
    combo->setFocus();
    return false;
}

void frmUpdatesPonto::on_btnSalvar_clicked()
{
    // Repeats for the click what the disabled button already enforces; a deletion does not use its
    // hidden date.
    if (modo != EXCLUIR && apoioJanelas::semData(ui->dtData))
        return;
    if (modo == INSERIR && !exigir(ui->cbPlaca, tr("Placa deve ser informada!")))
        return;
    if (modo != EXCLUIR && !exigir(ui->cbTipoEvento, tr("Tipo de Evento deve ser informado!")))
        return;
    if (!exigir(ui->cbJustificativa, tr("Justificativa deve ser informada!")))
        return;
    const QDateTime data = ui->dtData->dateTime();
    if (modo != EXCLUIR) {
        // Compared as the forms show them, whatever the computer's daylight-saving changes, and at
        // the minutes the search used (its seconds run from 00 of the first to 59 of the last).
        const QDateTime relogio = minuto(apoioJanelas::relogio(data));
        // With a search from 08:00:00 to 18:30:59, an adjustment at 18:30:45 compares as 18:30 and
        // is inside, while 18:31 brings up the question. The dropped seconds matter to the
        // comparison alone: the date sent is the one in the field.
        if (relogio < minuto(apoioJanelas::relogio(inicioBusca)) || relogio > minuto(apoioJanelas::relogio(fimBusca))) {
            if (!InterfaceUsuario::perguntaSimNao(
                    this, tr("Data fora do intervalo de busca!"),
                    tr("Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?"), true)) {
                ui->dtData->setFocus();
                return;
            }
        }
    }
    // In a deletion the type was not checked, and its value is not sent either.
    const int32_t tipoEvento = ui->cbTipoEvento->currentData().toInt();
    const int32_t justificativa = ui->cbJustificativa->currentData().toInt();
    SLOG("frmUpdatesPonto::on_btnSalvar_clicked", SDebug::ENTRADA, " %s%d\n", "modo: ", modo);
    // An insertion takes the vehicle from the plate combo; an update keeps the one given at
    // construction, since its combo is hidden.
    if (modo == INSERIR)
        emit insereMacroAjuste(this, data, motorista, ui->cbPlaca->currentData().toInt(), tipoEvento, justificativa);
    else if (modo == ATUALIZAR)
        emit atualizaMacroAjuste(this, origem, idMacro, data, motorista, veiculo, tipoEvento, justificativa);
    else
        emit excluirMacroAjuste(this, origem, idMacro, justificativa);
    accept();
}

void frmUpdatesPonto::on_btnCancelar_clicked()
{
    reject();
}
