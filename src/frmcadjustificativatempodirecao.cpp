/*
 * Shows the justifications in a list and turns each addition, renaming and deletion into a signal,
 * followed by a request for the whole list. The handlers do not touch the rows themselves: the
 * reply clears the list, fills it again and shows the window. The row saved last is remembered
 * across that round trip so that it can be selected again.
 */
#include "frmcadjustificativatempodirecao.h"
#include "ui_frmcadjustificativatempodirecao.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmcadjustificativapopup.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QListWidgetItem>
#include <QPointer>

namespace
{
constexpr quint32 kLista = 425;
} // namespace

FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadJustificativaTempoDirecao), conf(conf)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // A null conf skips both connections, the request for the list and its reply. The signals that
    // save and delete are not wired here.
    if (conf) {
        connect(conf, &cliConf::getJustificativaTempoDirecaoOk, this,
                &FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk);
        connect(this, &FrmCadJustificativaTempoDirecao::carregarJustificativas, conf, &cliConf::carregarJustificativas);
    }
}

FrmCadJustificativaTempoDirecao::~FrmCadJustificativaTempoDirecao()
{
    delete ui;
}

// Looks through the rows now on screen, so the answer is as recent as the last reply. The name
// editor calls it through its parent.
bool FrmCadJustificativaTempoDirecao::existeJustificativa(const QString& nome) const
{
    for (int i = 0; i < ui->lstJornada->count(); ++i)
        if (ui->lstJornada->item(i)->text() == nome)
            return true;
    return false;
}

void FrmCadJustificativaTempoDirecao::mostra_janela()
{
    SLOG("FrmCadJustificativaTempoDirecao::mostra_janela", SDebug::ENTRADA, " %s\n", "mostra_janela()");
    m_idSalvo = 0;
    m_nomeSalvo.clear();
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk(uint16_t ticket, QList<stJustificativa> lista)
{
    // The time-clock windows ask for the same list through the same relay.
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kLista))
        return;
    SLOG("FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk", SDebug::ENTRADA, " %s%d\n",
         "justificativas: ", int(lista.size()));
    ui->lstJornada->clear();
    for (const stJustificativa& j : lista) {
        auto* item = new QListWidgetItem(j.nome);
        item->setData(Qt::UserRole, j.id);
        ui->lstJornada->addItem(item);
    }
    // The justification just saved stays chosen.
    if (apoioJanelas::selecionar(ui->lstJornada, m_idSalvo, m_nomeSalvo)) {
        // When selecionar returns false, both values stay for the next list that arrives.
        m_idSalvo = 0;
        m_nomeSalvo.clear();
    }
    QDialog::show();
}

bool FrmCadJustificativaTempoDirecao::editarNome(const QString& nome, QString* novo)
{
    // The parent must be this window: the editor casts its parentWidget to this class to find
    // names already used.
    auto* editor = new frmCadJustificativaPopUp(this);
    editor->setNome(nome);
    // Turns null if the editor is destroyed while it runs, for instance together with this window.
    // The callers return at once on false, without touching members.
    QPointer<frmCadJustificativaPopUp> vivo(editor);
    const int r = InterfaceUsuario::executar(editor);
    if (!vivo)
        return false;
    *novo = editor->getNome();
    // The name was copied out first. It is written to *novo after a cancel too, so only the return
    // value tells whether it counts.
    delete editor;
    return r == QDialog::Accepted;
}

void FrmCadJustificativaTempoDirecao::on_btnAdicionar_clicked()
{
    QString nome;
    if (!editarNome(QString(), &nome))
        return;
    m_idSalvo = 0;
    m_nomeSalvo = nome;
    // The change is emitted before the request, so that the list asked for can already hold it.
    emit atualizaJustificativas(this, 0, nome);
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnEditar_clicked()
{
    const QList<QListWidgetItem*> itens = ui->lstJornada->selectedItems();
    if (itens.isEmpty()) {
        InterfaceUsuario::informacao(this, tr("Editar Notificação"), tr("Favor selecione uma justificativa"));
        return;
    }
    // Name and id are copied before the editor opens, because a list reply handled meanwhile
    // clears the list and destroys its items.
    const QString atual = itens.first()->text();
    const qint32 id = qint32(apoioJanelas::idDoItem(itens.first()));
    QString nome;
    if (!editarNome(atual, &nome))
        return;
    m_idSalvo = quint32(id);
    m_nomeSalvo = nome;
    emit atualizaJustificativas(this, id, nome);
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnExcluir_clicked()
{
    const QList<QListWidgetItem*> itens = ui->lstJornada->selectedItems();
    const QString titulo = tr("Excluir Justificativa");
    if (itens.isEmpty()) {
        InterfaceUsuario::informacao(this, titulo, tr("Favor selecione uma justificativa"));
        return;
    }
    const QString nome = itens.first()->text();
    const qint32 id = qint32(apoioJanelas::idDoItem(itens.first()));
    if (!apoioJanelas::perguntar(this, titulo, tr("Deseja realmente excluir a justificativa, \"") + nome + tr("\"?")))
        return;
    emit apagaJustificativas(this, id);
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnFechar_clicked()
{
    close();
}
