/*
 * Runs a driver register on requests sent as signals and replies matched by ticket. show only asks
 * for data, and the window appears when the list reply has been processed. Editing and duplicating
 * share one detail request, told apart by the flag duplicar, and the reply fills a record that a
 * modal editor changes before it is sent. After a save, m_idSalvo and m_nomeSalvo live on until a
 * list reply contains that driver. The password of the last loaded driver is held apart and is
 * dropped once shown or when the window is hidden.
 */
#include "frmcadmotorista.h"
#include "ui_dlgcadmotorista.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmmotorista.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QHideEvent>
#include <QPointer>

#include <memory>

namespace {
// Window right of the drivers register.
constexpr quint64 DIREITO_MOTORISTAS = 0x200000;
// Each reply slot passes its own number to ehMinhaResposta and goes on only if that accepts the
// ticket.
constexpr quint32 CMD_SALVAR = 314;
constexpr quint32 CMD_DETALHE = 315;
constexpr quint32 CMD_LISTA = 316;
} // namespace

frmCadMotorista::frmCadMotorista(QWidget* parent, cliConf* conf_)
    : QDialog(parent), classe(QStringLiteral("frmCadMotorista")), ui(new Ui::dlgCadMotorista), conf(conf_)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    ui->ledFiltroNome->setText(QString());
}

frmCadMotorista::~frmCadMotorista() { delete ui; }

// ---------------------------------------------------------------------------
// Opening and the list

void frmCadMotorista::show()
{
    if (!apoioJanelas::exigirDireito(conf, DIREITO_MOTORISTAS, tr("Restrição de acesso")))
        return;
    if (conf->isGerenciadora()) {
        ui->btnDuplicar->setVisible(true);
        ui->btnDuplicar->setToolTip(
            QStringLiteral("Cadastra um motorista com base nos dados do motorista selecionado.\n"
                           " Necessário vincular a um cliente diferente do motorista de origem!"));
    }
    // Emptying the list also drops the current item, which getListaMotoristasOk would otherwise
    // try to choose again.
    ui->lstwMotoristas->clear();
    m_idSalvo = 0;
    m_nomeSalvo.clear();
    ui->rbAtivo->setChecked(true);
    ui->rbInativo->setChecked(false);
    emit getFiliais(this);
    emit getGrupoMotoristas(this);
    // The window is not shown here: getListaMotoristasOk does that once the rows are in.
    emit getListaMotoristas(this);
    // A duplication left pending from an earlier use must not turn the next edit into a copy.
    duplicar = false;
}

bool frmCadMotorista::passaFiltro(const QString& textoItem, const QString& filtro)
{
    // Only the start and the end count: "Ana Maria Souza" passes for "ana" and "souza" but not for
    // "maria". An empty filter passes any non-empty text.
    return textoItem.startsWith(filtro, Qt::CaseInsensitive) || textoItem.endsWith(filtro, Qt::CaseInsensitive);
}

void frmCadMotorista::preencherLista(QListWidget* lista, const QList<QStringList>& linhas, bool inativos)
{
    // Painting is suspended so that the rebuild shows as one change.
    lista->setUpdatesEnabled(false);
    lista->clear();
    static const QString kMarcaGenerico = QStringLiteral("*");
    for (const QStringList& linha : linhas) {
        if (linha.size() < 4)
            continue;
        // An empty column 2 means active. With inativos false, an empty column gives true == false
        // and the row stays; a filled one gives false == false and it is skipped.
        if (linha.at(2).isEmpty() == inativos)
            continue;
        const bool generico = linha.at(3).toInt() != 0;
        const QString nome = linha.at(1).simplified();
        // The star becomes part of the item text, so sorting, filtering and the search for a saved
        // name all see it.
        auto* item = new QListWidgetItem(generico ? kMarcaGenerico + nome : nome);
        item->setData(Qt::UserRole, linha.at(0));
        if (generico)
            item->setToolTip(QStringLiteral("Motorista Genérico"));
        // The item was created without a parent; from here the list owns it.
        lista->addItem(item);
    }
    lista->sortItems(Qt::AscendingOrder);
    lista->setUpdatesEnabled(true);
}

void frmCadMotorista::getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_LISTA))
        return;
    // The driver just saved is chosen (a new one by its name until its id is known); otherwise the
    // one chosen stays so when the list is read again.
    const bool salvo = m_idSalvo != 0 || !m_nomeSalvo.isEmpty();
    // Must be read before preencherLista clears the list. After a new driver is saved m_idSalvo is
    // 0, so the choice rests on m_nomeSalvo.
    const uint32_t escolhido = salvo ? m_idSalvo : apoioJanelas::idDoItem(ui->lstwMotoristas->currentItem());
    if (ui->rbInativo->isChecked() || ui->rbAtivo->isChecked())
        preencherLista(ui->lstwMotoristas, lstMotoristas, ui->rbInativo->isChecked());
    else
        ui->lstwMotoristas->clear();
    // The saved driver is forgotten only when found. A list that arrives before the new driver is
    // in it leaves both values for the next reply.
    if (apoioJanelas::selecionar(ui->lstwMotoristas, escolhido, m_nomeSalvo)) {
        // pedirDetalhe and the delete button want the item selected as well as current.
        ui->lstwMotoristas->currentItem()->setSelected(true);
        m_idSalvo = 0;
        m_nomeSalvo.clear();
    }
    QDialog::show();
    emit getMotoristas(this);
}

void frmCadMotorista::on_ledFiltroNome_textChanged(const QString& filtro) { filtrarLista(ui->lstwMotoristas, filtro); }

void frmCadMotorista::filtrarLista(QListWidget* lista, const QString& filtro)
{
    lista->setUpdatesEnabled(false);
    for (int i = 0, n = lista->count(); i < n; ++i) {
        QListWidgetItem* item = lista->item(i);
        const bool oculto = !passaFiltro(item->text(), filtro);
        // Rows are hidden, not removed, so a shorter filter brings them back. Items already in the
        // right state are left alone.
        if (item->isHidden() != oculto)
            item->setHidden(oculto);
    }
    lista->setUpdatesEnabled(true);
}

void frmCadMotorista::on_rbAtivo_clicked()
{
    // clicked does not fire on setChecked, so neither this line nor the setup in show causes a
    // further request.
    ui->rbInativo->setChecked(false);
    emit getListaMotoristas(this);
}

void frmCadMotorista::on_rbInativo_clicked()
{
    ui->rbAtivo->setChecked(false);
    // The rows must be requested again, because preencherLista left out the drivers of the other
    // state.
    emit getListaMotoristas(this);
}

// ---------------------------------------------------------------------------
// Add, edit, duplicate, delete

void frmCadMotorista::on_btnAdicionar_clicked()
{
    stMotorista motorista;
    // The record can live on the stack because this call returns only after the modal editor has
    // closed.
    editarMotorista(motorista, false, false);
}

bool frmCadMotorista::pedirDetalhe(const QString& textoSemSelecao)
{
    QListWidgetItem* item = ui->lstwMotoristas->currentItem();
    // An item can be current without being selected, and that counts as no choice.
    if (!item || !item->isSelected()) {
        InterfaceUsuario::critica(nullptr, tr("Motorista não selecionado"), textoSemSelecao);
        return false;
    }
    motooid = apoioJanelas::idDoItem(item);
    emit getDetalheMotorista(this, motooid);
    return true;
}

void frmCadMotorista::on_btnEditar_clicked() { pedirDetalhe(tr("Motorista deve ser informado para edição!")); }

void frmCadMotorista::on_btnDuplicar_clicked()
{
    // Set only when a request went out; getDetalheMotoristaOk reads and clears it.
    if (pedirDetalhe(tr("Motorista deve ser informado para duplicar!")))
        duplicar = true;
}

void frmCadMotorista::on_btnExcluir_clicked()
{
    QListWidgetItem* item = ui->lstwMotoristas->currentItem();
    if (!item || !item->isSelected()) {
        InterfaceUsuario::critica(nullptr, tr("Motorista não selecionado"), tr("Motorista deve ser informado!"));
        return;
    }
    if (!apoioJanelas::perguntar(this, tr("Excluir motorista"),
                                 tr("Tem certeza que deseja excluir este cadastro de motorista?")))
        return;
    motooid = apoioJanelas::idDoItem(item);
    conf->apagaMotorista(motooid);
    emit excluirCadastroMotorista(this, motooid);
    // Asked for after the delete request, so that the refill can reflect the deletion.
    emit getListaMotoristas(this);
}

void frmCadMotorista::getDetalheMotoristaOk(uint16_t nrTicket, QString motonome_, QString mototp_mot,
                                            QString motodt_contratacao, QString mototp_chave, QString motochave,
                                            QString mototp_cnh, QString motodt_cnhvenc, QString motofone,
                                            QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                                            uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha_,
                                            QPixmap pixImg, bool motoGenerico, uint32_t motopaisid,
                                            QString data_invalidacao)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_DETALHE))
        return;
    const uint32_t id = apoioJanelas::idDoDado(conf->getComando(nrTicket).parametros);
    // Gives the Latin-1 code of the first character: "A" becomes 65. An empty text, or a character
    // outside Latin-1, gives 0.
    auto primeiro = [](const QString& t) { return t.isEmpty() ? uint8_t(0) : uint8_t(t.at(0).toLatin1()); };

    // Shared ownership keeps the record alive until the deferred lambda has run, which may be
    // after this slot has returned.
    auto motorista = std::make_shared<stMotorista>();
    // A copy gets id 0, so saving it does not overwrite the source driver.
    motorista->motooid = duplicar ? 0 : id;
    motorista->motonome = motonome_;
    motorista->mototp_mot = primeiro(mototp_mot);
    motorista->motodt_contratacao = motodt_contratacao;
    motorista->mototp_chave = primeiro(mototp_chave);
    motorista->motochave = motochave;
    motorista->mototp_cnh = mototp_cnh;
    motorista->motodt_cnhvenc = motodt_cnhvenc;
    motorista->motofone = motofone;
    motorista->motocel = motocel;
    // A copy must be linked to another client, so the source's link is not carried over.
    motorista->motofilioid = duplicar ? 0 : motofilioid;
    motorista->motomogroid = motomogroid;
    motorista->motochaveirooid = motochaveirooid;
    motorista->motologin = motologin;
    motorista->motosenha = motosenha_;
    motorista->pixImg = pixImg;
    motorista->motoGenerico = motoGenerico ? 1 : 0;
    motorista->motopaisid = motopaisid;
    motorista->data_invalidacao = data_invalidacao;
    motorista->invalidacao = 0;

    // Held only to answer the server's acceptance of showing this driver's password.
    motooidSenha = id;
    // These belong to the loaded driver even for a copy, whose own record has id 0.
    motonome = motonome_;
    motosenha = motosenha_;

    // Taken by value and reset now, because the editor opens later and the flag must be free for
    // the next request.
    const bool copia = duplicar;
    duplicar = false;
    // The editor is modal: it opens once no reader is inside a frame.
    sessaoLogin::depoisDasLeituras(this, [this, motorista, copia] { editarMotorista(*motorista, copia, true); });
}

void frmCadMotorista::editarMotorista(stMotorista& motorista, bool copia, bool comSenha)
{
    // This window can be destroyed while the modal editor runs, and the editor, its child, goes
    // with it. The QPointers then read null: deleting the null editor does nothing, and the test
    // on eu returns before any member is used.
    QPointer<frmCadMotorista> eu(this);
    QPointer<frmMotorista> editor = new frmMotorista(this, conf, &motorista, copia ? 1 : 0);
    // Only a driver loaded from a detail reply has a password held here, so a new one gets no
    // connection.
    if (comSenha)
        connect(editor, &frmMotorista::exibirSenha, this, &frmCadMotorista::exibirSenhaMotoristaEditado);
    const int resultado = InterfaceUsuario::executar(editor);
    delete editor.data();
    if (!eu || resultado != QDialog::Accepted)
        return;
    enviarMotorista(motorista);
}

void frmCadMotorista::enviarMotorista(const stMotorista& m)
{
    QByteArray foto;
    m.converterFotoJpg(foto);
    // The size goes out next to the bytes and is 0 when the conversion wrote nothing.
    emit inserirAtualizarMotorista(this, m.motooid, m.motonome, m.mototp_mot, m.motodt_contratacao, m.mototp_chave,
                                   m.motochave, m.mototp_cnh, m.motodt_cnhvenc, m.motofone, m.motocel,
                                   m.motofilioid, m.motomogroid, m.motochaveirooid, m.motologin, m.motosenha,
                                   uint32_t(foto.size()), foto, m.motoGenerico, m.motopaisid, m.invalidacao);
    m_idSalvo = m.motooid;
    // Built like the row text in preencherLista, star included: a generic "Ana" is looked for as
    // "*Ana".
    m_nomeSalvo = m.motoGenerico ? QStringLiteral("*") + m.motonome : m.motonome;
    emit getListaMotoristas(this);
}

void frmCadMotorista::inserirAtualizarMotoristaOk(uint32_t motooid_, uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_SALVAR))
        return;
    // A zero id keeps what enviarMotorista stored, so a new driver is still found by name.
    if (motooid_ != 0)
        m_idSalvo = motooid_;
    emit getListaMotoristas(this);
}

void frmCadMotorista::comandoNaoEnviado(QObject* solicitante, uint16_t comando, QString motivo)
{
    Q_UNUSED(comando);
    // The requester is compared so that a failure reported for another window shows no message
    // here.
    if (solicitante != this)
        return;
    sessaoLogin::depoisDasLeituras(this, [this, motivo] {
        InterfaceUsuario::critica(this, tr("Comando não enviado"), motivo);
    });
}

// ---------------------------------------------------------------------------
// The keypad password

void frmCadMotorista::exibirSenhaMotoristaEditado(uint32_t id)
{
    if (id == 0)
        return;
    // The acceptance arrives without an id, so mostrarSenhaMotorista relies on this one.
    senhaPedida = id;
    emit exibirSenhaMotorista(this, id);
}

void frmCadMotorista::mostrarSenhaMotorista()
{
    const uint32_t pedida = senhaPedida;
    // Cleared before the checks, so one request allows at most one display, even when it is
    // refused.
    senhaPedida = 0;
    // The window right is tested again at this moment. If driver 12 was asked for but 15 has been
    // loaded since, the ids differ and nothing is shown.
    if (!conf || !(conf->getPermVisualizacao() & DIREITO_MOTORISTAS) || pedida == 0 || pedida != motooidSenha)
        return;
    // The two-argument arg fills both places in one pass, so a name containing "%2" is not
    // replaced again.
    const QString texto = tr("O motorista %1 possui a senha %2").arg(motonome, QString::number(motosenha));
    // Comes after the text is built, since it clears the name and the password. Another display
    // needs the driver's detail to be loaded again.
    esquecerSenha();
    sessaoLogin::depoisDasLeituras(this, [this, texto] {
        InterfaceUsuario::informacao(this, tr("Mostrar Senha do motorista"), texto);
    });
}

void frmCadMotorista::esquecerSenha()
{
    // senhaPedida is not touched here; both callers reset it themselves.
    motooidSenha = 0;
    motosenha = 0;
    motonome.clear();
}

void frmCadMotorista::hideEvent(QHideEvent* evento)
{
    // Closing the window (and the logout, which closes it) forgets the password; minimising does not.
    if (!evento->spontaneous()) {
        esquecerSenha();
        // An acceptance that arrives after the window is hidden then finds 0 and shows nothing.
        senhaPedida = 0;
    }
    QDialog::hideEvent(evento);
}
