/*
 * Lists the macros held in conf and sends a new type for the selected ones. show() checks the
 * window right and then asks, by signal, for sequences, types and macros. Each answer slot first
 * checks that the ticket belongs to this window and then reads the data from conf, because the
 * signal carries only the ticket. A save sends one request per selected row, remembers the current
 * row and asks for the macros again, so the next answer rebuilds the list and returns to that row.
 */
#include "frmcadtipomacrorb72.h"
#include "ui_frmcadtipomacrorb72.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidgetItem>
#include <QPointer>

namespace
{
constexpr quint64 kDireito = 0x1000; // bit 12 of the window rights
// Request codes: each answer slot passes its own to ehMinhaResposta with the ticket, and
// comandoAceito also compares kSalvar with the command number it is given.
constexpr quint32 kMacros = 363;
constexpr quint32 kTipos = 362;
constexpr quint32 kSalvar = 364;
} // namespace

frmCadTipoMacroRb72::frmCadTipoMacroRb72(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadTipoMacroRb72), conf(conf), linhaAtual(0)
{
    ui->setupUi(this);
    setWindowTitle(tr("Tempo de Direção - Configuração de Macros"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_rb72.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

frmCadTipoMacroRb72::~frmCadTipoMacroRb72()
{
    delete ui;
}

void frmCadTipoMacroRb72::show()
{
    SLOG("frmCadTipoMacroRb72::show", SDebug::ENTRADA, " %s\n", "show()");
    if (!apoioJanelas::exigirDireito(conf, kDireito, tr("Restrição")))
        return;
    // The macro answer uses the sequence names and the type entries, so both are asked for before
    // the macros.
    emit getSequenciaMacroRb72(this);
    emit getTiposTempoDirecao(this);
    emit getMacroRb72(this);
    QDialog::show();
}

void frmCadTipoMacroRb72::getTiposTempoDirecaoOk(uint16_t ticket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kTipos))
        return;
    const QList<QStringList> tipos = conf->getTiposTempoDirecao();
    ui->comboBox->clear();
    // The placeholder carries 0, so a macro of type 0 shows it, and saving with it chosen sends 0.
    ui->comboBox->addItem(tr("Selecione"), 0);
    for (const QStringList& t : tipos) {
        if (t.size() < 2)
            continue;
        // The server's descriptions may be translated by the translation files.
        const QByteArray descricao = t.at(1).toUtf8();
        ui->comboBox->addItem(QCoreApplication::translate("frmCadTipoMacroRb72", descricao.constData()), t.at(0));
    }
}

void frmCadTipoMacroRb72::getMacroRb72Ok(uint16_t ticket)
{
    SLOG("frmCadTipoMacroRb72::getMacroRb72Ok", SDebug::ENTRADA, " %s\n", "getMacroRb72Ok()");
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kMacros))
        return;
    SLOG("frmCadTipoMacroRb72::getMacroRb72Ok", SDebug::ENTRADA, " %s\n", "continuando (solicitante = esta janela)");
    ui->lstwLista_2->clear();
    for (const QStringList& m : conf->getMacroRb72()) {
        if (m.size() < 2)
            continue;
        QString texto = m.at(1);
        // A row with fewer than six fields gives empty text here, which converts to 0, so no
        // sequence name is added.
        const int sequencia = m.value(5).toInt();
        if (sequencia > 0)
            texto += QStringLiteral(" (%1)").arg(conf->getSeqnomeBySqmoid(sequencia));
        auto* item = new QListWidgetItem(texto, ui->lstwLista_2);
        item->setData(Qt::UserRole, m.at(0));
    }
    ui->lstwLista_2->setCurrentRow(linhaAtual);
    if (QListWidgetItem* atual = ui->lstwLista_2->currentItem())
        setTipoItemAtual(atual);
}

void frmCadTipoMacroRb72::setTipoItemAtual(QListWidgetItem* item)
{
    if (!item)
        return;
    const quint32 macro = apoioJanelas::idDoItem(item);
    const int tipo = conf->getTipoMacroRb72(qint32(macro));
    // Stays -1 when no entry has the macro's type; the combo then shows nothing and
    // on_btnSalvar_clicked() sends nothing.
    int indice = -1;
    for (int i = 0; i < ui->comboBox->count(); ++i)
        if (ui->comboBox->itemData(i).toInt() == tipo) {
            indice = i;
            break;
        }
    ui->comboBox->setCurrentIndex(indice);
}

void frmCadTipoMacroRb72::on_lstwLista_2_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    if (current)
        setTipoItemAtual(current);
}

void frmCadTipoMacroRb72::on_btnSalvar_clicked()
{
    if (ui->comboBox->currentIndex() < 0)
        return;
    const int tipo = ui->comboBox->currentData().toInt();
    for (QListWidgetItem* item : ui->lstwLista_2->selectedItems())
        emit setTipoTempoDirecaoMacroRb72(this, int(apoioJanelas::idDoItem(item)), tipo);
    // Kept before the new request, since getMacroRb72Ok() clears the list and with it the current
    // row.
    linhaAtual = ui->lstwLista_2->currentRow();
    emit getMacroRb72(this);
}

void frmCadTipoMacroRb72::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    if (nrComando != kSalvar || !apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kSalvar))
        return;
    // The pointer turns null if the window is destroyed before the callback runs.
    QPointer<frmCadTipoMacroRb72> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu] {
        if (eu)
            InterfaceUsuario::informacao(eu, tr("Confirmação"), tr("Tipo salvo com sucesso!"));
    });
}

void frmCadTipoMacroRb72::on_btnFechar_2_clicked()
{
    reject();
}
