/*
 * Keeps a list of macros in step with the cache in conf by sending requests as signals and
 * handling the replies in the slots ending in Ok. Each reply slot first checks that the ticket
 * belongs to this window and to the expected command. Adding opens the editor at once, while
 * editing a stored macro fetches its detail first; both end in criarMacro, which updates the cache
 * before it emits the insert. The insert reply asks for the list again, and m_idSalvo and
 * m_nomeSalvo carry the saved macro over to that refill.
 */
#include "frmcadmacrorb72.h"
#include "ui_dlgCadMacroRb72.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosmacrorb72.h"
#include "frmmacrorb72.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "sintaxerb72.h"

#include <QIcon>
#include <QListWidgetItem>

namespace
{
constexpr quint64 kDireito = 0x1000;
// The command numbers that the reply slots pass to ehMinhaResposta along with the ticket.
constexpr quint32 kListar = 363;
constexpr quint32 kInserir = 132;
constexpr quint32 kExcluir = 133;
constexpr quint32 kDetalhe = 135;
} // namespace

frmCadMacroRb72::frmCadMacroRb72(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgCadMacroRb72), m_classe(QStringLiteral("frmCadMacroRb72")), m_conf(conf)
{
    ui->setupUi(this);
    setWindowTitle(tr("Cadastro de Macro RB72"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_rb72.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    SLOG("frmCadMacroRb72::frmCadMacroRb72", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmCadMacroRb72::~frmCadMacroRb72()
{
    delete ui;
}

void frmCadMacroRb72::show()
{
    SLOG("frmCadMacroRb72::show", SDebug::ENTRADA, " %s\n", "show()");
    if (!apoioJanelas::exigirDireito(m_conf, kDireito, tr("Restrição")))
        return;
    // Forgotten on each opening, so the refill does not go back to a macro saved in an earlier
    // use.
    m_idSalvo = 0;
    m_nomeSalvo.clear();
    emit getMacroRb72(this);
    QDialog::show();
}

void frmCadMacroRb72::getMacroRb72Ok(uint16_t ticket)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kListar))
        return;
    SLOG("frmCadMacroRb72::getMacroRb72Ok", SDebug::ENTRADA, " %s\n", "getMacroRb72Ok()");
    ui->lstwLista->clear();
    for (const QStringList& m : m_conf->getMacroRb72()) {
        if (m.size() < 2)
            continue;
        // Macros of a macro sequence are edited with the sequence.
        const QString sequencia = m.value(5);
        // value(5) gives an empty string for a shorter row, so such a row is listed. "0" is listed
        // too, while "12" is skipped.
        if (!sequencia.isEmpty() && sequencia != QLatin1String("0"))
            continue;
        auto* item = new QListWidgetItem(m.at(1), ui->lstwLista);
        item->setData(Qt::UserRole, m.at(0));
    }
    // The macro just saved stays in view; otherwise the first one.
    if (!apoioJanelas::reselecionar(ui->lstwLista, m_idSalvo, m_nomeSalvo))
        ui->lstwLista->setCurrentRow(0);
}

void frmCadMacroRb72::on_btnAdicionar_clicked()
{
    auto* item = new QListWidgetItem(tr("*novo"), ui->lstwLista);
    // Id 0 marks a row that is not stored: editing it opens a new macro, and deleting it sends no
    // request.
    item->setData(Qt::UserRole, 0u);
    ui->lstwLista->setCurrentItem(item);
    if (!criarMacro(0)) {
        // The list may have been refilled meanwhile: the added item is removed only if still there.
        for (int i = ui->lstwLista->count() - 1; i >= 0; --i) {
            // Only the address is compared, because a refill would already have deleted the item.
            // takeItem passes ownership to the caller, hence the delete.
            if (ui->lstwLista->item(i) == item) {
                delete ui->lstwLista->takeItem(i);
                break;
            }
        }
    }
}

void frmCadMacroRb72::on_btnEditar_clicked()
{
    QListWidgetItem* item = ui->lstwLista->currentItem();
    if (!item)
        return;
    // A stored macro opens only when its detail arrives, in getDetalheMacroRb72Ok.
    const quint32 id = apoioJanelas::idDoItem(item);
    if (id != 0)
        emit getDetalheMacroRb72(this, id);
    else
        criarMacro(0);
}

void frmCadMacroRb72::getDetalheMacroRb72Ok(uint16_t ticket)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kDetalhe))
        return;
    // The reply brings only a ticket, so the id is taken from the parameters of the command it
    // answers.
    const quint32 id = apoioJanelas::idDoDado(m_conf->getComando(ticket).parametros);
    // The dialog opens once the reply has been read.
    sessaoLogin::depoisDasLeituras(this, [this, id] { criarMacro(id); });
}

bool frmCadMacroRb72::criarMacro(quint32 mttdoid)
{
    SLOG("frmCadMacroRb72::criarMacro", SDebug::ENTRADA, " %s\n", "criarMacro()");
    const dadosMacroRb72 guardada = m_conf->getMacroRb72(mttdoid);
    frmMacroRb72 dialogo(this, m_conf, mttdoid, guardada.getNome(), guardada.getMacro());
    if (InterfaceUsuario::executar(&dialogo) != QDialog::Accepted)
        return false;
    QString macro = dialogo.texto();
    // The logout mark is added only to the macro text; conteudo is passed on without it.
    if (dialogo.logout())
        macro += sintaxeRb72::kMarcaLogout;
    m_conf->insMacroRb72(mttdoid, dialogo.nome(), dialogo.conteudo(), macro, 0, 0, 0);
    // The old rows go only now: a cancelled dialog leaves them as they were.
    m_conf->remMacroRb72Campos(mttdoid);
    dialogo.gravar(mttdoid);
    m_idSalvo = mttdoid;
    m_nomeSalvo = dialogo.nome();
    emit insMacroRb72(this, mttdoid);
    return true;
}

void frmCadMacroRb72::insMacroRb72Ok(uint16_t ticket, uint32_t oid)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kInserir))
        return;
    // A zero oid keeps what criarMacro stored: after changing macro 40, the refill still looks for
    // 40.
    if (oid != 0)
        m_idSalvo = oid;
    emit getMacroRb72(this);
}

void frmCadMacroRb72::on_btnExcluir_clicked()
{
    QListWidgetItem* item = ui->lstwLista->currentItem();
    if (!item)
        return;
    // Read before the question, so the item pointer is not used after the user answers, when a
    // refill may have replaced the rows.
    const quint32 id = apoioJanelas::idDoItem(item);
    if (!InterfaceUsuario::perguntaSimNao(this, tr("Excluir macro"), tr("Tem certeza que deseja excluir esta macro?")))
        return;
    // The row stays until delMacroOk receives the reply.
    if (id != 0)
        emit delMacroRb72(this, id);
}

void frmCadMacroRb72::delMacroOk(uint16_t ticket)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kExcluir)) {
        SLOG("frmCadMacroRb72::delMacroOk", SDebug::TESTE, " ticket=%d %s\n", int(ticket), "não é deste cadastro");
        return;
    }
    const quint32 id = apoioJanelas::idDoDado(m_conf->getComando(ticket).parametros);
    for (int i = 0; i < ui->lstwLista->count(); ++i) {
        // Searched by id, since the selection or the row order may have changed after the request.
        // If the id is no longer listed, nothing happens.
        if (apoioJanelas::idDoItem(ui->lstwLista->item(i)) == id) {
            delete ui->lstwLista->takeItem(i);
            return;
        }
    }
}
