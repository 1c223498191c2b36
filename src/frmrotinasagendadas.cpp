/*
 * Lists scheduled jobs from a local copy and sends additions, changes and deletions as signals
 * carrying action 1, 2 or 3. show() asks for the data, getRotinasAgendadasTDok copies the reply
 * and preencherTabela rebuilds the table. The table is not touched when a job is sent: the
 * confirmation asks for the list again, and m_nomeSalvo carries the saved job's name across to
 * that rebuild.
 */
#include "frmrotinasagendadas.h"
#include "ui_frmrotinasagendadas.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmeditarrotinatd.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTableWidgetItem>
#include <QTextDocument>

namespace
{
constexpr quint32 kSalvar = 366;
// The name column also carries, in Qt::UserRole, the job's index in rotinas.
enum { COL_GRUPO = 0, COL_PERIODO = 1, COL_NOME = 2 };
} // namespace

frmRotinasAgendadas::frmRotinasAgendadas(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmRotinasAgendadas), conf(conf)
{
    ui->setupUi(this);
    apoioJanelas::alargarAosTitulos(ui->twRotinas);
}

frmRotinasAgendadas::~frmRotinasAgendadas()
{
    delete ui;
}

stRotinaAgendada frmRotinasAgendadas::rotinaNova()
{
    stRotinaAgendada r; // every other field (flags, columns, the extra value) 0
    r.grupoMotoristas = 0;
    r.diaInicial = -1;
    r.diaFinal = -1;
    r.id = 0;
    r.tabelaFeriados = 0;
    r.diaProcessamento = -1;
    // In seconds, 8 × 3600 + 48 × 60 = 31680; the five days together make 158400, or 44 hours.
    for (int i = 0; i < 5; ++i)
        r.jornada[i] = 31680; // 8 hours 48 minutes
    r.jornada[5] = 0;
    r.jornada[6] = -1; // the weekly rest day
    return r;
}

// QWidget::show is not virtual, so a call through a base pointer skips these requests and shows
// the old table. The saved name is forgotten first, or a leftover one would move the selection on
// reopening.
void frmRotinasAgendadas::show()
{
    SLOG("frmRotinasAgendadas::show", SDebug::ENTRADA, " %s\n", "show()");
    m_nomeSalvo.clear();
    emit getGrupoMotoristas(this);
    emit getGruposFeriados(this);
    emit getRotinasAgendadasTD(this);
    QDialog::show();
}

void frmRotinasAgendadas::getRotinasAgendadasTDok(uint16_t ticket, QList<stRotinaAgendada>* lista)
{
    Q_UNUSED(ticket);
    SLOG("frmRotinasAgendadas::getRotinasAgendadasTDok", SDebug::ENTRADA, " %s\n", "getRotinasAgendadasTDok()");
    // A null list empties the table. The copy is needed because rotinaAtual reads the jobs long
    // after this call.
    rotinas = lista ? *lista : QList<stRotinaAgendada>();
    preencherTabela();
}

void frmRotinasAgendadas::preencherTabela()
{
    QTableWidget* t = ui->twRotinas;
    // The job just saved is chosen; otherwise the one chosen stays so.
    const QTableWidgetItem* atual = t->currentRow() >= 0 ? t->item(t->currentRow(), COL_NOME) : nullptr;
    // Must be read before clear(), which deletes the items, the current one included.
    const QString escolhida = !m_nomeSalvo.isEmpty() ? m_nomeSalvo : atual ? atual->text() : QString();
    // clear() removes the header items too, so they are set again on each rebuild.
    t->clear();
    t->setHorizontalHeaderItem(COL_GRUPO, new QTableWidgetItem(tr("Grupo de Motoristas")));
    t->setHorizontalHeaderItem(COL_PERIODO, new QTableWidgetItem(tr("Perí­odo") /* a soft hyphen after the í */));
    t->setHorizontalHeaderItem(COL_NOME, new QTableWidgetItem(tr("Nome Agendamento")));
    apoioJanelas::alargarAosTitulos(t);
    t->setRowCount(rotinas.size());
    for (int i = 0; i < rotinas.size(); ++i) {
        const stRotinaAgendada& r = rotinas.at(i);
        // A group number of 0 or less stands for all drivers and is not looked up in conf.
        const QString grupo = r.grupoMotoristas <= 0 ? tr("Todos os Motoristas")
                                                     : conf->getNomeGrupoMotorista(r.grupoMotoristas, false);
        auto* g = new QTableWidgetItem(grupo);
        g->setData(Qt::UserRole, r.grupoMotoristas);
        // Converted to escaped rich text, so a name containing "<" is shown as typed and not taken
        // for markup.
        g->setToolTip(Qt::convertFromPlainText(grupo));
        t->setItem(i, COL_GRUPO, g);
        // Days are padded to two digits because the column sorts as text: "De 05" comes before "De
        // 10", where "De 5" would come after it.
        t->setItem(i, COL_PERIODO,
                   new QTableWidgetItem(tr("De ") + QString::asprintf("%.2d", r.diaInicial) + tr(" até ")
                                        + QString::asprintf("%.2d", r.diaFinal)));
        auto* n = new QTableWidgetItem(r.nome);
        // The index travels with the item, so the sorts below can move rows without breaking the
        // link to rotinas.
        n->setData(Qt::UserRole, i);
        n->setToolTip(Qt::convertFromPlainText(r.nome));
        t->setItem(i, COL_NOME, n);
    }
    // Stable sorts, the last key first: group, then period, then name.
    t->sortItems(COL_NOME, Qt::AscendingOrder);
    t->sortItems(COL_PERIODO, Qt::AscendingOrder);
    t->sortItems(COL_GRUPO, Qt::AscendingOrder);
    // When the name is not found, m_nomeSalvo is kept for the next list, which may be the one that
    // contains the new job.
    if (apoioJanelas::selecionar(t, 0, escolhida, COL_NOME))
        m_nomeSalvo.clear();
}

bool frmRotinasAgendadas::rotinaAtual(stRotinaAgendada* rotina) const
{
    const int linha = ui->twRotinas->currentRow();
    const QTableWidgetItem* item = linha >= 0 ? ui->twRotinas->item(linha, COL_NOME) : nullptr;
    if (!item)
        return false;
    const int i = item->data(Qt::UserRole).toInt();
    if (i < 0 || i >= rotinas.size())
        return false;
    *rotina = rotinas.at(i);
    return true;
}

// The editor works directly on the caller's record and on the member list, so both must outlive
// its run.
int frmRotinasAgendadas::editar(stRotinaAgendada& rotina)
{
    auto* editor = new frmEditarRotinaTD(this, conf, &rotina, &rotinas);
    connect(this, &frmRotinasAgendadas::killChild, editor, &QDialog::done);
    // The editor is a child of this window and may be destroyed while it runs; the guarded pointer
    // prevents a second delete.
    QPointer<frmEditarRotinaTD> vivo(editor);
    const int r = InterfaceUsuario::executar(editor);
    if (vivo) {
        disconnect(this, &frmRotinasAgendadas::killChild, editor, &QDialog::done);
        delete editor;
    }
    return r;
}

void frmRotinasAgendadas::on_btnAdicionar_clicked()
{
    stRotinaAgendada r = rotinaNova();
    if (editar(r) == 1) {
        // Set before the emission, so that the name is already there when the refreshed list
        // arrives.
        m_nomeSalvo = r.nome;
        emit inserirAtualizaRotinaAgendada(this, 1, &r);
    }
}

void frmRotinasAgendadas::on_btnEditar_clicked()
{
    stRotinaAgendada r;
    if (!rotinaAtual(&r))
        return;
    if (editar(r) != 0) {
        m_nomeSalvo = r.nome;
        emit inserirAtualizaRotinaAgendada(this, 2, &r);
    }
}

void frmRotinasAgendadas::on_twRotinas_itemDoubleClicked(QTableWidgetItem* item)
{
    Q_UNUSED(item);
    on_btnEditar_clicked();
}

void frmRotinasAgendadas::on_btnExcluir_clicked()
{
    stRotinaAgendada r;
    if (!rotinaAtual(&r))
        return;
    if (!apoioJanelas::perguntar(this, tr("Remover"), tr("Deseja excluir o Agendamento: ") + r.nome + QStringLiteral("?")))
        return;
    // Only the confirmed deletion is sent; the row stays in the table until the server's answer
    // brings a new list.
    emit inserirAtualizaRotinaAgendada(this, 3, &r);
}

void frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK(uint16_t ticket)
{
    // Confirmations that belong to another window or another command are dropped here.
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kSalvar))
        return;
    // One confirmation serves all three actions, so the action is read back from the parameters
    // stored with the ticket: 1 added, 2 updated, anything else deleted.
    const int acao = conf->getComando(ticket).parametros.toInt();
    const QString palavra = acao == 1 ? tr("Adicionado") : acao == 2 ? tr("Atualizado") : tr("Excluí­do") /* a soft hyphen after the í */;
    // The message may be shown after this call has returned, so the lambda checks that the window
    // still exists.
    QPointer<frmRotinasAgendadas> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, palavra] {
        if (eu)
            InterfaceUsuario::informacao(eu, tr("OK"), tr("Agendamento %1 com Sucesso!").arg(palavra));
    });
    emit getRotinasAgendadasTD(this);
}

void frmRotinasAgendadas::on_btnFechar_clicked()
{
    reject();
}

void frmRotinasAgendadas::closeEvent(QCloseEvent* evento)
{
    // A close never leaves a job editor open, and never sends its record; this holds also when
    // the closer blocks this window's signals for the close (the logout does).
    const bool bloqueados = blockSignals(false);
    // With result 0 neither the add handler nor the edit handler sends the record.
    emit killChild(0);
    blockSignals(bloqueados);
    QDialog::closeEvent(evento);
    // QDialog::closeEvent may ignore the event; accepting it afterwards lets the close go through.
    evento->accept();
}
