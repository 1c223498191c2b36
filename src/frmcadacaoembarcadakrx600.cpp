/*
 * Keeps a list of embedded actions and the caches that the editor dialog needs. show() checks the
 * user's right and sends the requests; the window itself appears only when the reply with the
 * actions arrives. Reply slots pass their ticket through minha() before they act on the data, so
 * replies meant for other windows change nothing here. A save runs in a circle: editar() sends it
 * and remembers id and name, insAcaoEmbarcadaKRX600Ok() asks for the list again, and
 * getAcaoEmbarcadaKRX600Ok() then selects the saved action.
 */
#include "frmcadacaoembarcadakrx600.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmcadacaoembarcadadetalhekrx600.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QListWidgetItem>

namespace
{
// Right that show() demands before it clears the list or sends a request.
constexpr quint64 kDireito = 0x8000;
// Command codes: a reply slot hands the one it expects to minha() together with the ticket it
// received.
constexpr quint32 kInserir = 166;
constexpr quint32 kListar = 168;
constexpr quint32 kDetalhe = 169;
constexpr quint32 kMotoristas = 317;
constexpr quint32 kAreas = 190;
constexpr quint32 kLayoutsGrupoPonto = 184;
constexpr quint32 kLayoutsRb72 = 138;
constexpr quint32 kMacrosRb72 = 363;
// getMotoristasOk() reads fields up to index 12, so a row needs at least 13 of them.
constexpr int kCamposMotorista = 13;
} // namespace

frmCadAcaoEmbarcadaKRX600::frmCadAcaoEmbarcadaKRX600(QWidget* parent, cliConf* conf,
                                                     frmCadAcaoEmbarcadaDetalheKRX600* editor)
    : QDialog(parent), m_editor(editor)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::frmCadAcaoEmbarcadaKRX600", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    m_conf = conf;
    ui.setupUi(this);
    setWindowTitle(tr("Cadastro de Ações Embarcadas - ZPT"));
    // finished() follows accept(), reject() and the window's close box alike, so the editor is
    // cleaned up whichever way the window ends.
    connect(this, &QDialog::finished, this, &frmCadAcaoEmbarcadaKRX600::on_close);
}

frmCadAcaoEmbarcadaKRX600::~frmCadAcaoEmbarcadaKRX600() = default;

bool frmCadAcaoEmbarcadaKRX600::minha(uint16_t ticket, quint32 codigo) const
{
    return apoioJanelas::ehMinhaResposta(m_conf, this, ticket, codigo);
}

void frmCadAcaoEmbarcadaKRX600::limpar()
{
    SLOG("frmCadAcaoEmbarcadaKRX600::limpar", SDebug::ENTRADA, " %s\n", "limpar()");
    ui.lstwAcoes->clear();
}

void frmCadAcaoEmbarcadaKRX600::show()
{
    SLOG("frmCadAcaoEmbarcadaKRX600::show", SDebug::ENTRADA, " %s\n", "show()");
    // Without the right nothing further happens: the list keeps its rows and no request leaves.
    if (!apoioJanelas::exigirDireito(m_conf, kDireito, tr("Restrição")))
        return;
    limpar();
    emit getAcaoEmbarcadaKRX600(this);
    emit getMotoristas(this);
    emit getAreasZpt(this);
    emit getPontosReferencia(this);
    emit getLayoutsGrupoPonto(this);
    emit getLayoutRb72(this);
    emit getMacroRb72(this);
    emit getMensagemAudioZpt(this);
}

void frmCadAcaoEmbarcadaKRX600::getAcaoEmbarcadaKRX600Ok(uint16_t ticket)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::getAcaoEmbarcadaKRX600Ok", SDebug::ENTRADA, " %s\n",
         "getAcaoEmbarcadaKRX600Ok()");
    if (!minha(ticket, kListar))
        return;
    SLOG("frmCadAcaoEmbarcadaKRX600::getAcaoEmbarcadaKRX600Ok", SDebug::ENTRADA, " %s\n", "continuando");
    const QList<QStringList> acoes = m_conf->getAcaoEmbarcadaKRX600();
    // Read before QDialog::show() below makes the window visible: true for an opening, false for a
    // refill after a save.
    const bool aparecendo = !isVisible();
    // show() cleared the list when it asked, but a refill after a save arrives with the old rows
    // still there; without this they would appear twice.
    ui.lstwAcoes->clear();
    for (const QStringList& a : acoes) {
        // Giving the list as parent appends the item and makes the list its owner. value() yields
        // an empty text for a missing column, so a short row becomes an item with id 0 instead of
        // an out-of-range access.
        auto* item = new QListWidgetItem(a.value(1), ui.lstwAcoes);
        item->setData(Qt::UserRole, a.value(0).toUInt());
    }
    // The window appears with its first action current but not selected, as the focus coming to
    // the list makes it, whether or not the focus comes (its detail is asked for at once); a list
    // refilled while shown keeps none current.
    if (aparecendo && ui.lstwAcoes->count() > 0)
        ui.lstwAcoes->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    // After a save the action saved is the one chosen, as when a person picks it.
    if (m_salvaPendente) {
        // One list reply uses up the mark, so later refills do not jump back to the saved action.
        m_salvaPendente = false;
        // The name is passed only when no id is known. An edited action 12 is looked up as 12; a
        // new one starts as 0, becomes 57 if the save reply says 57, and falls back to its name if
        // the reply also gave 0.
        apoioJanelas::selecionar(ui.lstwAcoes, m_salva, m_salva ? QString() : m_nomeSalvo);
    }
    // The base version is named on purpose: this class's show() would clear the list and send all
    // requests again, and their reply would end here once more.
    QDialog::show();
}

void frmCadAcaoEmbarcadaKRX600::insAcaoEmbarcadaKRX600Ok(uint16_t ticket, uint32_t aemoid)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::insAcaoEmbarcadaKRX600Ok", SDebug::ENTRADA, " %s\n",
         "insAcaoEmbarcadaKRX600Ok()");
    if (!minha(ticket, kInserir))
        return;
    // An edited action already has its id from editar(); the id in the reply matters only for a
    // new one, saved under 0.
    if (!m_salva)
        m_salva = aemoid;
    // Set before the list is requested, so the reply to that request finds it.
    m_salvaPendente = true;
    emit getAcaoEmbarcadaKRX600(this);
}

void frmCadAcaoEmbarcadaKRX600::getAcaoEmbarcadaDetalheKRX600Ok(uint16_t ticket)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::getAcaoEmbarcadaDetalheKRX600Ok", SDebug::ENTRADA, " %s\n",
         "getAcaoEmbarcadaDetalheKRX600Ok()");
    minha(ticket, kDetalhe); // the reply's parser has filled the cache already
}

void frmCadAcaoEmbarcadaKRX600::getAreasZptOk(uint16_t ticket)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::getAreasZptOk", SDebug::ENTRADA, " %s\n", "getAreasZptOk()");
    minha(ticket, kAreas);
}

void frmCadAcaoEmbarcadaKRX600::getLayoutRb72Ok(uint16_t nrTicket)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::getLayoutRb72Ok", SDebug::ENTRADA, " %s\n", "getLayoutRb72Ok()");
    minha(nrTicket, kLayoutsRb72);
}

void frmCadAcaoEmbarcadaKRX600::getMacroRb72Ok(uint16_t nrTicket)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::getMacroRb72Ok", SDebug::ENTRADA, " %s\n", "getMacroRb72Ok()");
    minha(nrTicket, kMacrosRb72);
}

void frmCadAcaoEmbarcadaKRX600::getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::getMotoristasOk", SDebug::ENTRADA, " %s\n", "getMotoristasOk()");
    if (!minha(nrTicket, kMotoristas))
        return;
    // The table is emptied only after the ticket check; a reply to another window must not wipe
    // the drivers.
    m_conf->limparTabelaMotorista();
    for (const QStringList& r : infoMotoristas) {
        // A short row would put empty texts where the driver's fields belong.
        if (r.size() < kCamposMotorista) {
            SLOG("frmCadAcaoEmbarcadaKRX600::getMotoristasOk", SDebug::ERRO, " linha curta: %d campos, id %s\n",
                 int(r.size()), qPrintable(r.value(0)));
            continue;
        }
        // The arguments do not follow the column order: after id and name come columns 9, 11, 12,
        // 8 and 7. Text that is not a number is stored as 0.
        m_conf->insMotorista(r.at(0).toUInt(), r.at(1), r.at(9).toInt(), r.at(11), r.at(12), r.at(8).toUInt(),
                             r.at(7).toInt());
    }
}

void frmCadAcaoEmbarcadaKRX600::getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes,
                                                       QList<uint32_t> lstIds)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::getLayoutsGrupoPontoOk", SDebug::ENTRADA, " %s\n", "getLayoutsGrupoPontoOk()");
    if (!minha(nrTicket, kLayoutsGrupoPonto))
        return;
    // Uneven lists are stored up to the shorter one.
    const int n = qMin(stlNomes.size(), lstIds.size());
    // With 5 names and 4 ids, n is 4 and the fifth name is dropped, so both lists passed on pair
    // up by position.
    m_conf->limparLayoutGrupoPonto();
    m_conf->insLayoutGrupoPonto(lstIds.mid(0, n), stlNomes.mid(0, n));
}

void frmCadAcaoEmbarcadaKRX600::on_lstwAcoes_currentRowChanged(int currentRow)
{
    SLOG("frmCadAcaoEmbarcadaKRX600::on_lstwAcoes_currentRowChanged", SDebug::ENTRADA, " %s\n",
         "on_lstwAcoes_currentRowChanged()");
    // Emptying the list reports row -1. No detail is requested then, and m_aemoid keeps the last
    // action's id.
    if (currentRow < 0)
        return;
    m_aemoid = apoioJanelas::idDoItem(ui.lstwAcoes->currentItem());
    emit getAcaoEmbarcadaDetalheKRX600(this, m_aemoid);
}

void frmCadAcaoEmbarcadaKRX600::editar(uint32_t aemoid, const QString& aemnome, bool editando)
{
    // The editor is one shared object, so id, name and mode are set anew before each run;
    // otherwise those of the previous action would still be in it.
    m_editor->setAemoid(aemoid);
    m_editor->setAemnome(aemnome);
    m_editor->setEditando(editando);
    if (m_editor->exec() != QDialog::Accepted)
        return;
    const QStringList r = m_editor->getRetorno();
    // Fields 1 to 4 are read below. A result of another length ends the edit without sending
    // anything.
    if (r.size() != 5)
        return;
    const QString nome = r.at(1);
    const uint16_t tempo = uint16_t(r.at(2).toUInt());
    const QString condicao = r.at(3);
    const QString acao = r.at(4);
    SLOG("frmCadAcaoEmbarcadaKRX600::editar", SDebug::ENTRADA,
         "aemoid = %u, aemnome = %s, aemtempo = %d, aemcondicao = %s, aemacao = %s\n", aemoid,
         nome.toLatin1().constData(), int(tempo), condicao.toLatin1().constData(), acao.toLatin1().constData());
    // Kept before the signal goes out, because the save reply and the list reply after it rely on
    // both values.
    m_salva = aemoid;
    m_nomeSalvo = nome;
    emit insAcaoEmbarcadaKRX600(this, aemoid, nome, tempo, condicao, acao);
}

void frmCadAcaoEmbarcadaKRX600::on_btnAdicionar_clicked()
{
    SLOG("frmCadAcaoEmbarcadaKRX600::on_btnAdicionar_clicked", SDebug::ENTRADA, " %s\n", "on_btnAdicionar_clicked()");
    // Id 0 stands for an action that does not exist yet.
    editar(0, QString(), false);
}

void frmCadAcaoEmbarcadaKRX600::on_btnEditar_clicked()
{
    SLOG("frmCadAcaoEmbarcadaKRX600::on_btnEditar_clicked", SDebug::ENTRADA, " %s\n", "on_btnEditar_clicked()");
    QListWidgetItem* item = ui.lstwAcoes->currentItem();
    if (!item) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("é necessario selecionar uma ação embarcada!"));
        return;
    }
    // Read before the editor runs: a list reply may refill the list meanwhile.
    editar(apoioJanelas::idDoItem(item), item->text(), true);
}

void frmCadAcaoEmbarcadaKRX600::on_btnExcluir_clicked()
{
    QListWidgetItem* item = ui.lstwAcoes->currentItem();
    if (!item)
        return;
    // The action asked about is the one deleted, whatever the list holds when the answer comes.
    const uint32_t aemoid = apoioJanelas::idDoItem(item);
    if (!apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir esta ação embarcada?")))
        return;
    emit excluirAcaoEmbarcadaKRX600(this, aemoid);
    // The rows go at once, without waiting for a reply. Counting down keeps the remaining indexes
    // valid after a removal, and takeItem() gives up ownership, hence the delete. The item pointer
    // from above is not used again, since a refill during the question may have destroyed it.
    for (int i = ui.lstwAcoes->count() - 1; i >= 0; --i)
        if (apoioJanelas::idDoItem(ui.lstwAcoes->item(i)) == aemoid)
            delete ui.lstwAcoes->takeItem(i);
}

void frmCadAcaoEmbarcadaKRX600::on_close()
{
    // reject() is also called on a hidden editor whose last run was accepted, which puts its
    // result back to Rejected.
    if (m_editor) {
        m_editor->limpar();
        // A running editor ends rejected: nothing of it is sent.
        if (m_editor->isVisible() || m_editor->result() != QDialog::Rejected)
            m_editor->reject();
        m_editor->close();
    }
}
