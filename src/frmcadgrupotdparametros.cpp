/*
 * Keeps the table of driving-time rules in step with the server. A reply replaces the whole list
 * in regras and redraws the table, so row i of the table shows regras[i] and the slots find their
 * rule by the current row. Adding, editing, deleting and activating work on a copy of the record
 * and send it by signal. A confirmation whose ticket belongs to this window asks for the list
 * again, and m_nomeSalvo carries the choice of the saved rule across that round trip.
 */
#include "frmcadgrupotdparametros.h"
#include "ui_frmcadgrupotdparametros.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmcadtdparametros.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTableWidgetItem>

namespace
{
// The id of a rule being added, set before the editor opens.
constexpr quint32 kRegraNova = 0xFFFFFFFFu;
constexpr quint32 kGravar = 418;
constexpr quint32 kAlterar = 436;
} // namespace

frmCadGrupoTDParametros::frmCadGrupoTDParametros(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadGrupoTDParametros), conf(conf)
{
    ui->setupUi(this);
    setWindowTitle(tr("Tempo de Direção - Regras"));
    ui->lndRegraAtiva->setEnabled(false);
}

frmCadGrupoTDParametros::~frmCadGrupoTDParametros()
{
    delete ui;
}

void frmCadGrupoTDParametros::show()
{
    SLOG("frmCadGrupoTDParametros::show", SDebug::ENTRADA, " %s\n", "show()");
    // Checked before anything is asked of the server: a refused user gets neither the request nor
    // the window.
    if (conf && conf->isGerenciadora()) {
        InterfaceUsuario::critica(this, tr("Acesso Negado"), tr("Opção válida somente para usuários do tipo 'Cliente'."));
        return;
    }
    // A name left from an earlier opening would otherwise decide which row the first list chooses.
    m_nomeSalvo.clear();
    emit getRegrasTempoDirecao(this);
    QDialog::show();
}

void frmCadGrupoTDParametros::getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* lista)
{
    Q_UNUSED(ticket);
    // A null list counts as no rules.
    regras = lista ? *lista : QList<stTempoDirecaoRegra>();
    QTableWidget* t = ui->twRegras;
    // The place and the chosen name are read before clear(), which deletes the items.
    const int linha = t->currentRow();
    const int coluna = t->currentColumn();
    // The rule just saved is chosen; otherwise the one chosen, by its name, or else the same row.
    const QString escolhida = !m_nomeSalvo.isEmpty() ? m_nomeSalvo : t->currentItem() ? t->currentItem()->text() : QString();
    ui->lndRegraAtiva->clear();
    t->clear();
    t->setColumnCount(1);
    t->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Regras")));
    t->setColumnWidth(0, 400);
    t->setRowCount(regras.size());
    nomes.clear();
    for (int i = 0; i < regras.size(); ++i) {
        const stTempoDirecaoRegra& r = regras.at(i);
        auto* item = new QTableWidgetItem(r.nome);
        item->setData(Qt::UserRole, r.nome);
        t->setItem(i, 0, item);
        if (r.ativa == 1)
            ui->lndRegraAtiva->setText(r.nome);
        nomes << r.nome;
    }
    // If the saved name is not in this list, m_nomeSalvo stays for the next one and the earlier
    // cell becomes current again.
    if (apoioJanelas::selecionar(t, 0, escolhida))
        m_nomeSalvo.clear();
    else
        t->setCurrentCell(linha, coluna);
    atualizarBotoes();
}

void frmCadGrupoTDParametros::limpar()
{
    regras.clear();
    nomes.clear();
    ui->lndRegraAtiva->clear();
    ui->twRegras->clearContents();
    ui->twRegras->setRowCount(0);
    atualizarBotoes();
}

void frmCadGrupoTDParametros::atualizarBotoes()
{
    // Row 0 holds the default rule, which can be consulted but not deleted. With no current row
    // (-1) both buttons are disabled.
    const int r = ui->twRegras->currentRow();
    // The two captions are set as written.
    ui->btnEditar->setText(r == 0 ? tr("&Consultar") : tr("&Editar"));
    ui->btnExcluir->setEnabled(r > 0);
    ui->btnEditar->setEnabled(r >= 0);
    if (r >= 0)
        ui->twRegras->selectRow(r);
}

int frmCadGrupoTDParametros::editar(stTempoDirecaoRegra& regra)
{
    // The editor works on the caller's record through the pointer, so the caller reads the saved
    // values from it. Its done() is tied to killChild, which lets closeEvent() end it.
    auto* editor = new frmCadTDParametros(this, conf, &regra, nomes);
    connect(this, &frmCadGrupoTDParametros::killChild, editor, &QDialog::done);
    // The editor is a child of this window and may be destroyed while it runs; the pointer is then
    // null and the delete does nothing.
    QPointer<frmCadTDParametros> vivo(editor);
    const int r = InterfaceUsuario::executar(editor);
    delete vivo.data();
    return r;
}

void frmCadGrupoTDParametros::on_btnAdicionar_clicked()
{
    stTempoDirecaoRegra r; // every value 0, not active
    r.id = kRegraNova;
    if (editar(r) == QDialog::Accepted) {
        m_nomeSalvo = r.nome;
        emit inserirRegraTempoDirecao(this, 1, &r);
    }
}

void frmCadGrupoTDParametros::on_btnEditar_clicked()
{
    const int linha = ui->twRegras->currentRow();
    if (linha < 0 || linha >= regras.size())
        return;
    // A copy: a cancelled edit leaves regras untouched, and a list arriving while the editor runs
    // cannot pull the record away.
    stTempoDirecaoRegra r = regras.at(linha);
    if (editar(r) == QDialog::Accepted) {
        m_nomeSalvo = r.nome;
        emit updateRegraTempoDirecao(this, 2, &r);
    }
}

void frmCadGrupoTDParametros::on_twRegras_doubleClicked(const QModelIndex& index)
{
    Q_UNUSED(index);
    on_btnEditar_clicked();
}

void frmCadGrupoTDParametros::on_btnExcluir_clicked()
{
    const int linha = ui->twRegras->currentRow();
    if (linha < 0 || linha >= regras.size())
        return;
    stTempoDirecaoRegra r = regras.at(linha);
    if (linha == 0) {
        InterfaceUsuario::critica(this, tr("Acesso Negado"), tr("A regra 'Padrão' não pode ser removida."));
        return;
    }
    if (r.ativa == 1) {
        InterfaceUsuario::critica(this, tr("Acesso Negado"), tr("Não é permitido excluir uma regra ativa!"));
        return;
    }
    const QString texto = r.motoristasVinculados > 0
                              ? tr("Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei "
                                   "13.103). Tem certeza que deseja excluir esta jornada?")
                              : tr("Deseja realmente excluir a regra: '") + r.nome + QStringLiteral("'?");
    if (!apoioJanelas::perguntar(this, tr("Remover regra"), texto))
        return;
    // Deleting uses the same signal as adding; the action code 3 tells them apart.
    emit inserirRegraTempoDirecao(this, 3, &r);
}

void frmCadGrupoTDParametros::on_twRegras_itemPressed()
{
    const int linha = ui->twRegras->currentRow();
    // Pressing the active rule, or no valid row, asks nothing and only refreshes the buttons.
    if (linha < 0 || linha >= regras.size() || regras.at(linha).ativa == 1) {
        atualizarBotoes();
        return;
    }
    const stTempoDirecaoRegra escolhida = regras.at(linha);
    if (apoioJanelas::perguntar(this, tr("Alterar regra"),
                                tr("Deseja alterar Regra Ativa para a regra: '") + escolhida.nome + QStringLiteral("'?"))) {
        ui->btnEditar->setText(linha == 0 ? tr("&Consultar") : tr("&Editar"));
        ui->twRegras->selectRow(linha);
        ui->lndRegraAtiva->setText(escolhida.nome);
        // One request per rule, in row order; only the chosen rule (by its id) becomes active.
        const QList<stTempoDirecaoRegra> copia = regras;
        for (const stTempoDirecaoRegra& cada : copia) {
            stTempoDirecaoRegra r = cada;
            // With ids 4, 7 and 9 and 9 chosen, the three requests carry ativa 0, 0 and 1, so the
            // previous active rule is switched off too.
            r.ativa = r.id == escolhida.id ? 1 : 0;
            emit inserirRegraTempoDirecao(this, 2, &r);
        }
    }
    atualizarBotoes();
}

void frmCadGrupoTDParametros::confirmado(uint16_t ticket)
{
    // The ticket leads back to the stored command; one issued by another window, or whose
    // requester is gone, is ignored.
    const stComando c = conf->getComando(ticket);
    if (c.solicitante && c.solicitante.data() == this)
        emit getRegrasTempoDirecao(this);
}

void frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK(uint16_t nrTicket)
{
    confirmado(nrTicket);
}

void frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK(uint16_t nrTicket)
{
    confirmado(nrTicket);
}

void frmCadGrupoTDParametros::on_btnFechar_clicked()
{
    reject();
}

void frmCadGrupoTDParametros::closeEvent(QCloseEvent* e)
{
    // A close never leaves a rule editor open, and never sends its rule.
    const bool bloqueados = blockSignals(false);
    // Result 0 is QDialog::Rejected, so editar() does not return Accepted. Signals are unblocked
    // just for this emission, or a blocked window would leave its editor running.
    emit killChild(0);
    blockSignals(bloqueados);
    QDialog::closeEvent(e);
    // QDialog::closeEvent() can ignore the event if the dialog is still visible; this accepts it
    // in the end.
    e->accept();
}
