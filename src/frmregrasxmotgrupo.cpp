/*
 * Drives two rule selectors and the group lists beneath them through signals that carry this
 * window as requester and slots that take the replies. Showing the window asks for the rules;
 * their arrival refills the selectors, and the index change this causes asks for the groups of
 * both panes. Group replies and binding acknowledgements are matched to this window by ticket. The
 * rule ids currently chosen decide which binding button is enabled.
 */
#include "frmregrasxmotgrupo.h"
#include "ui_frmregrasxmotgrupo.h"

#include "cliconf.h"

#include <QCloseEvent>
#include <QListWidgetItem>

namespace
{
// Ids are read back through their text form: "Todos" ("-1") gives -1.
int idDaRegra(const QComboBox* c)
{
    return c->currentIndex() < 0 ? -1 : c->currentData().toString().toInt();
}
} // namespace

frmRegrasXMotGrupo::frmRegrasXMotGrupo(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmRegrasXMotGrupo), conf(conf)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a slot or a form
    // widget cuts the link without a compile error.
    ui->setupUi(this);
    setWindowTitle(tr("Vinculo de Regras a Grupos"));
}

frmRegrasXMotGrupo::~frmRegrasXMotGrupo()
{
    delete ui;
}

// A direction needs a real target rule and two different rules: (3, -1) enables "<<" alone, (3, 5)
// enables both, (3, 3) neither.
frmRegrasXMotGrupo::botoes frmRegrasXMotGrupo::estadoBotoes(int esquerda, int direita)
{
    const bool diferentes = esquerda != direita;
    return {esquerda != -1 && diferentes, direita != -1 && diferentes};
}

// QWidget::show is not virtual, so the rules are requested when the call is made through this
// class.
void frmRegrasXMotGrupo::show()
{
    emit getRegrasTD(this);
    QDialog::show();
}

void frmRegrasXMotGrupo::getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* lista)
{
    Q_UNUSED(ticket);
    regras = lista ? *lista : QList<stTempoDirecaoRegra>();
    if (preenchendo)
        return;
    preenchendo = true;
    ui->cbRegras->clear();
    ui->cbRegrasTo->clear();
    // The first entry of an empty selector becomes current: both panes ask for "Todos".
    ui->cbRegras->addItem(tr("Todos"), QStringLiteral("-1"));
    ui->cbRegrasTo->addItem(tr("Todos"), QStringLiteral("-1"));
    // The current index is already 0 by now, so adding the rules sends no further requests.
    for (const stTempoDirecaoRegra& r : regras) {
        ui->cbRegras->addItem(r.nome, r.id);
        ui->cbRegrasTo->addItem(r.nome, r.id);
    }
    preenchendo = false;
}

void frmRegrasXMotGrupo::limpar()
{
    regras.clear();
    ui->cbRegras->clear();
    ui->cbRegrasTo->clear();
    ui->tbwGruposRegra1->clear();
    ui->tbwGruposRegra2->clear();
    // Clearing the selectors reports index -1, which their slots ignore, so the buttons need this
    // explicit update; with both ids at -1 they go off.
    enableDisableButtons();
}

void frmRegrasXMotGrupo::on_cbRegras_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    emit carregarGrupoVeiculosRegra1(this, idDaRegra(ui->cbRegras));
    enableDisableButtons();
}

void frmRegrasXMotGrupo::on_cbRegrasTo_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    emit carregarGrupoVeiculosRegra2(this, idDaRegra(ui->cbRegrasTo));
    enableDisableButtons();
}

bool frmRegrasXMotGrupo::minhaResposta(uint16_t ticket) const
{
    // The command recorded for the ticket names its requester; one with no requester set is not
    // ours.
    const stComando c = conf->getComando(ticket);
    return c.solicitante && c.solicitante.data() == this;
}

void frmRegrasXMotGrupo::carregarGrupoRegra1Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos)
{
    // Another requester's reply leaves the list as it was.
    if (!minhaResposta(ticket))
        return;
    ui->tbwGruposRegra1->clear();
    for (const QStringList& g : lstGruposVeiculos) {
        // Constructing the item with the list as parent also inserts it. Field 1 is the text
        // shown; field 0 is the id that vincular reads back.
        auto* item = new QListWidgetItem(g.value(1), ui->tbwGruposRegra1);
        item->setData(Qt::UserRole, g.value(0));
    }
    // Makes the first row current but leaves nothing selected, so ">>" binds just what the user
    // picks.
    ui->tbwGruposRegra1->setCurrentRow(0);
    ui->tbwGruposRegra1->clearSelection();
}

void frmRegrasXMotGrupo::carregarGrupoRegra2Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos)
{
    if (!minhaResposta(ticket))
        return;
    ui->tbwGruposRegra2->clear();
    for (const QStringList& g : lstGruposVeiculos) {
        auto* item = new QListWidgetItem(g.value(1), ui->tbwGruposRegra2);
        item->setData(Qt::UserRole, g.value(0));
    }
}

void frmRegrasXMotGrupo::vincular(const QComboBox* destino, QListWidget* origem)
{
    const int regra = idDaRegra(destino);
    for (const QListWidgetItem* item : origem->selectedItems())
        emit insertGrupoRegra(this, regra, item->data(Qt::UserRole).toString().toInt());
}

void frmRegrasXMotGrupo::on_btnVincularAdicionando_clicked()
{
    vincular(ui->cbRegrasTo, ui->tbwGruposRegra1);
}

void frmRegrasXMotGrupo::on_btnVincularSubstituindo_clicked()
{
    vincular(ui->cbRegras, ui->tbwGruposRegra2);
}

void frmRegrasXMotGrupo::insertGrupoRegraOk(uint16_t nrTicket)
{
    if (!minhaResposta(nrTicket))
        return;
    // Runs for each acknowledgement: three groups bound at once lead to six list requests.
    emit carregarGrupoVeiculosRegra1(this, idDaRegra(ui->cbRegras));
    emit carregarGrupoVeiculosRegra2(this, idDaRegra(ui->cbRegrasTo));
}

void frmRegrasXMotGrupo::enableDisableButtons()
{
    const botoes b = estadoBotoes(idDaRegra(ui->cbRegras), idDaRegra(ui->cbRegrasTo));
    ui->btnVincularSubstituindo->setEnabled(b.substituindo);
    ui->btnVincularAdicionando->setEnabled(b.adicionando);
}

void frmRegrasXMotGrupo::closeEvent(QCloseEvent* e)
{
    emit killChild(0);
    QDialog::closeEvent(e);
    // Comes after the base handler, so the event ends up accepted whatever that handler left on
    // it.
    e->accept();
}
