/*
 * Lists the holiday tables and sends the requests that create, change or delete one. Opening the
 * window asks for the groups and the holidays, and the holidays' reply rebuilds the list from the
 * client cache. An edit runs in a nested modal dialog, and a confirmed change asks for both again.
 * The id and name of the last save are kept meanwhile, so the rebuilt list can select that table.
 */
#include "frmcadgrupoferiado.h"
#include "ui_frmcadgrupoferiado.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmcadferiados.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTableWidgetItem>
#include <QTextDocument>

namespace
{
constexpr quint32 kSalvar = 349;
} // namespace

frmCadGrupoFeriado::frmCadGrupoFeriado(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadGrupoFeriado), conf(conf)
{
    ui->setupUi(this);
    setWindowTitle(tr("Tabelas de Feriados"));
}

frmCadGrupoFeriado::~frmCadGrupoFeriado()
{
    delete ui;
}

void frmCadGrupoFeriado::show()
{
    SLOG("frmCadGrupoFeriado::show", SDebug::ENTRADA, " %s\n", "show()");
    m_idSalvo = 0;
    m_nomeSalvo.clear();
    // The groups are asked for first, because the list is rebuilt on the reply to the second
    // request and shows the groups cached by then.
    emit getGruposFeriados(this);
    emit getFeriados(this);
    QDialog::show();
}

void frmCadGrupoFeriado::getFeriadosOK(uint16_t ticket)
{
    // Every holiday reply refills the list, whoever asked for it.
    Q_UNUSED(ticket);
    grupos = conf ? conf->getGruposFeriado() : QMap<int, QString>();
    QTableWidget* t = ui->twGrupos;
    // The table just saved is chosen (a new one by its name); otherwise the one chosen stays so.
    const bool salvo = m_idSalvo != 0 || !m_nomeSalvo.isEmpty();
    const quint32 escolhido = salvo ? m_idSalvo : apoioJanelas::idDoItem(t->currentItem());
    // clear() destroys the items, so the chosen id had to be read before it. It removes the header
    // item too, which is made again below.
    t->clear();
    t->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Tabela de Feriados")));
    t->setRowCount(grupos.size());
    int linha = 0;
    for (auto i = grupos.constBegin(); i != grupos.constEnd(); ++i, ++linha) {
        auto* item = new QTableWidgetItem(i.value());
        item->setData(Qt::UserRole, i.key());
        // Escapes the name, so one holding "<b>" is shown as typed and not as formatting.
        item->setToolTip(Qt::convertFromPlainText(i.value()));
        t->setItem(linha, 0, item);
    }
    // Sorted once all rows are set; the map runs by id, and moving rows earlier would break the
    // match between linha and its row.
    t->sortItems(0, Qt::AscendingOrder);
    // The saved choice is forgotten only once it is found. If the table is not in the cache yet,
    // the next refill tries again.
    if (apoioJanelas::selecionar(t, escolhido, m_nomeSalvo)) {
        m_idSalvo = 0;
        m_nomeSalvo.clear();
    }
}

void frmCadGrupoFeriado::editar(bool edicao)
{
    QTableWidgetItem* atual = ui->twGrupos->currentItem();
    if (edicao && !atual)
        return;
    const int id = edicao ? atual->data(Qt::UserRole).toInt() : 0;
    const QString nome = edicao ? grupos.value(id) : QString();
    auto* editor = new frmCadFeriados(this, conf, id, nome);
    connect(this, &frmCadGrupoFeriado::closeChild, editor, &QDialog::done);
    // The editor is a child of this window and runs its own event loop, during which both may be
    // destroyed. If it is gone, nothing here is touched any more.
    QPointer<frmCadFeriados> vivo(editor);
    const int r = InterfaceUsuario::executar(editor);
    if (!vivo)
        return;
    if (r == QDialog::Accepted) {
        m_idSalvo = quint32(id);
        m_nomeSalvo = editor->getNome();
        // The action is 1 for a new table, with id 0, and 2 for a change; on_btnExcluir_clicked
        // sends 3.
        emit insereAtualizaGrupoFeriado(this, edicao ? 2 : 1, id, editor->getNome(), editor->getFeriados());
    }
    disconnect(this, &frmCadGrupoFeriado::closeChild, editor, &QDialog::done);
    delete editor;
}

void frmCadGrupoFeriado::on_btnAdicionar_clicked()
{
    editar(false);
}

void frmCadGrupoFeriado::on_btnEditar_clicked()
{
    editar(true);
}

void frmCadGrupoFeriado::on_twGrupos_doubleClicked(const QModelIndex& indice)
{
    Q_UNUSED(indice);
    editar(true);
}

void frmCadGrupoFeriado::on_btnExcluir_clicked()
{
    QTableWidgetItem* atual = ui->twGrupos->currentItem();
    if (!atual)
        return;
    const int id = atual->data(Qt::UserRole).toInt();
    if (!apoioJanelas::perguntar(this, tr("Excluir"), tr("Deseja excluir a Tabela de Feriados \"%1\"?").arg(atual->text())))
        return;
    emit insereAtualizaGrupoFeriado(this, 3, id, QString(), nullptr);
}

void frmCadGrupoFeriado::insereAtualizaGrupoFeriadoOK(uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kSalvar))
        return;
    // The action sent is read back from the command kept under the ticket; 1 and 2 are both
    // announced as saved.
    const int acao = conf->getComando(nrTicket).parametros.toInt();
    const QString palavra = acao == 3 ? tr("Excluída") : tr("Salva");
    // The message may be shown later, when the window is already gone, so the lambda holds a
    // guarded pointer.
    QPointer<frmCadGrupoFeriado> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, palavra] {
        if (eu)
            InterfaceUsuario::informacao(eu, tr("OK"), tr("Tabela de Feriados \"%1\" com Sucesso!").arg(palavra));
    });
    emit getGruposFeriados(this);
    emit getFeriados(this);
}

void frmCadGrupoFeriado::comandoNaoEnviado(QObject* solicitante, uint16_t comando, QString motivo)
{
    if (solicitante != this)
        return;
    SLOG("frmCadGrupoFeriado::comandoNaoEnviado", SDebug::ERRO, " %s%u\n", "comando nao enviado: ", unsigned(comando));
    QPointer<frmCadGrupoFeriado> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, motivo] {
        if (eu)
            InterfaceUsuario::critica(eu, eu->windowTitle(), motivo);
    });
}

void frmCadGrupoFeriado::on_btnFechar_clicked()
{
    reject();
}

void frmCadGrupoFeriado::closeEvent(QCloseEvent* evento)
{
    // An editor still open closes with 0 and sends nothing; this holds also when the closer
    // blocks this window's signals for the close (the logout does).
    const bool bloqueados = blockSignals(false);
    emit closeChild(0);
    // The closer's blocking is put back before the base class handles the close.
    blockSignals(bloqueados);
    QDialog::closeEvent(evento);
    // QDialog may ignore the event if the window is still visible, so it is accepted last.
    evento->accept();
}
