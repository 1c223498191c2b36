/*
 * Runs the register of macro sequences: a list of sequences, and the description and vehicles of
 * the current one. Showing checks the user's right and requests the list; the window appears only
 * when that reply arrives. Making a row current requests its detail, whose vehicle ids are turned
 * into plates using the vehicles copied from cliConf at each reload. Uploading, deleting, boarding
 * and unboarding go out as signals naming this window, and the reply handlers check ticket and
 * command code before acting. Vehicles for boarding come from a separate picker dialog, reached by
 * method name.
 */
#include "frmcadsequenciamacrorb72.h"
#include "ui_dlgCadSequenciaMacroRb72.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadossequenciamacrorb72.h"
#include "frmselecionarveiculos.h"
#include "frmuploadsequenciamacrorb72.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QListWidgetItem>
#include <QSet>
#include <QSignalBlocker>

namespace
{
// Single bits of the mask from getPermVisualizacao: the first opens the window, the other two
// enable the add and delete buttons.
constexpr quint64 kDireitoJanela = 1ULL << 26;
constexpr quint64 kDireitoAdicionar = 1ULL << 27;
constexpr quint64 kDireitoExcluir = 1ULL << 28;
// Command codes that the reply handlers pass along with the ticket, so that each accepts only
// replies to its own kind of request.
constexpr quint32 kUpload = 220;
constexpr quint32 kListar = 261;
constexpr quint32 kDetalhe = 262;
constexpr quint32 kEmbarcar = 264;
constexpr quint32 kDesembarcar = 265;

// The register's picker: the vehicles of family 1 (the sequence-capable models), no peripheral filter.
QDialog* seletorVeiculos(QWidget* pai, cliConf* conf, const QString& item)
{
    return new frmSelecionarVeiculos(pai, conf, item, 1, 0, 0);
}

// Holds the factory in a function-local static, set up on first use and returned by reference so
// that definirSeletor can replace it.
frmCadSequenciaMacroRb72::fabricaSeletor& fabricaAtual()
{
    static frmCadSequenciaMacroRb72::fabricaSeletor f = &seletorVeiculos;
    return f;
}
} // namespace

// A null factory restores the default picker. The change reaches only windows built afterwards,
// because the constructor calls the factory once.
void frmCadSequenciaMacroRb72::definirSeletor(fabricaSeletor fabrica)
{
    fabricaAtual() = fabrica ? fabrica : &seletorVeiculos;
}

frmCadSequenciaMacroRb72::frmCadSequenciaMacroRb72(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgCadSequenciaMacroRb72), m_conf(conf)
{
    // setupUi also connects the on_<widget>_<signal> slots by name. Renaming a widget in the form
    // or such a slot here breaks the link without a compile error.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // The factory returns a general QDialog, hence the connections by text. A replacement picker
    // must have the signals embarcar() and desembarcar(), plus show and getVeiculosSelecionados
    // callable by name; a mismatch shows up only at run time.
    m_seletor = fabricaAtual()(this, conf, tr("sequência de macro"));
    connect(m_seletor, SIGNAL(embarcar()), this, SLOT(embarcar()));
    connect(m_seletor, SIGNAL(desembarcar()), this, SLOT(desembarcar()));
    connect(this, &QDialog::finished, this, &frmCadSequenciaMacroRb72::janela_finished);
    SLOG("frmCadSequenciaMacroRb72::frmCadSequenciaMacroRb72", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmCadSequenciaMacroRb72::~frmCadSequenciaMacroRb72()
{
    delete ui;
}

void frmCadSequenciaMacroRb72::show()
{
    SLOG("frmCadSequenciaMacroRb72::show", SDebug::ENTRADA, " %s\n", "show()");
    // Without the right the method ends before anything is requested, so the window does not open.
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição")))
        return;
    const quint64 direitos = m_conf->getPermVisualizacao();
    // Set again at every show, so the buttons follow the rights held at that moment. A mask with
    // bits 26 and 27 but not 28 opens the window with add enabled and delete disabled.
    // Administrators do not see the vehicle picker's button.
    ui->btnSelecionarVeiculos->setVisible(!m_conf->getLoginAdministrador());
    ui->btnAdicionar->setEnabled((direitos & kDireitoAdicionar) != 0);
    ui->btnExcluir->setEnabled((direitos & kDireitoExcluir) != 0);
    // The window is not made visible here: getSequenciaMacroRb72Ok does that once the list is
    // filled.
    recarregar();
}

void frmCadSequenciaMacroRb72::limpar()
{
    SLOG("frmCadSequenciaMacroRb72::limpar", SDebug::ENTRADA, " %s\n", "limpar()");
    {
        // Keeps clear() from reaching the currentItemChanged slot. The braces end the blocking
        // before the other fields are emptied.
        const QSignalBlocker bloqueio(ui->lstwSequenciaMacroRb72);
        ui->lstwSequenciaMacroRb72->clear();
    }
    ui->lstwVeiculos->clear();
    ui->tedtDescricao->clear();
}

// Starting point of every refresh: show, a finished upload and an outdated detail reply all come
// here. The vehicles are copied before the request, so they are ready when details arrive.
void frmCadSequenciaMacroRb72::recarregar()
{
    limpar();
    carregarVeiculos();
    emit getSequenciaMacroRb72(this);
}

void frmCadSequenciaMacroRb72::carregarVeiculos()
{
    SLOG("frmCadSequenciaMacroRb72::carregarVeiculos", SDebug::ENTRADA, " %s\n", "carregarVeiculos()");
    // The assignment drops the previous copy, then the second group is appended.
    // selecionarVeiculos finds plates only among these.
    m_veiculos = m_conf->getVeiculosRb72();
    m_veiculos += m_conf->getVeiculosTovlin();
}

// Appends rows without clearing, so the caller empties the list first. It walks the known vehicles
// and not the ids: for ids 5, 9 and 12 with vehicles stored as 9, 5, 7, the rows are 9 and then 5,
// and 12 is left out because its plate is unknown.
void frmCadSequenciaMacroRb72::selecionarVeiculos(const QList<uint32_t>& lstVeioid)
{
    SLOG("frmCadSequenciaMacroRb72::selecionarVeiculos", SDebug::ENTRADA, " %s\n",
         "frmCadSequenciaMacroRb72::selecionarVeiculos()");
    if (lstVeioid.isEmpty())
        return;
    QSet<uint32_t> ids;
    ids.reserve(lstVeioid.size());
    for (uint32_t id : lstVeioid)
        ids.insert(id);
    // Avoids a repaint per row. No return may be added before updates are switched on again, or
    // the list would stop drawing.
    ui->lstwVeiculos->setUpdatesEnabled(false);
    for (const dadosVeiculo& v : qAsConst(m_veiculos)) {
        if (!ids.contains(v.getVeioid()))
            continue;
        auto* item = new QListWidgetItem(v.getPlaca());
        item->setData(Qt::UserRole, v.getVeioid());
        ui->lstwVeiculos->addItem(item);
    }
    ui->lstwVeiculos->setUpdatesEnabled(true);
}

void frmCadSequenciaMacroRb72::getSequenciaMacroRb72Ok(uint16_t nrTicket)
{
    SLOG("frmCadSequenciaMacroRb72::getSequenciaMacroRb72Ok", SDebug::ENTRADA, " %s\n", "getSequenciaMacroRb72Ok()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kListar))
        return;
    QListWidget* lista = ui->lstwSequenciaMacroRb72;
    {
        // Filled without a detail request per row; the first row is made current afterwards.
        const QSignalBlocker bloqueio(lista);
        lista->clear();
        for (const dadosSequenciaMacroRb72& s : m_conf->getSequenciaMacroRb72()) {
            auto* item = new QListWidgetItem(s.getNome());
            item->setData(Qt::UserRole, s.getId());
            lista->addItem(item);
        }
        // Leaves no current row while signals are still blocked, so that setCurrentRow(0) below is
        // a real change and fires the slot that requests the detail.
        lista->setCurrentItem(nullptr);
    }
    // The new rows start out visible and the filter text has not changed, so no signal would apply
    // it; hence the direct call.
    on_edtFiltro_textChanged(ui->edtFiltro->text());
    if (lista->count() > 0)
        lista->setCurrentRow(0);
    // Calls the base version on purpose: this class's own show() would request the list again, and
    // each reply would lead to another request.
    QDialog::show();
}

void frmCadSequenciaMacroRb72::on_lstwSequenciaMacroRb72_currentItemChanged(QListWidgetItem* current,
                                                                           QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    SLOG("frmCadSequenciaMacroRb72::on_lstwSequenciaMacroRb72_currentItemChanged", SDebug::ENTRADA, " %s\n",
         "on_lstwSequenciaMacroRb72_currentItemChanged()");
    // There is no current item when the list runs empty, for instance after its last row is
    // deleted; nothing is requested then.
    if (!current)
        return;
    // Until the chosen sequence's detail comes, nothing of the sequence shown before.
    ui->lstwVeiculos->clear();
    ui->tedtDescricao->clear();
    emit getDetalheSequenciaMacroRb72(this, apoioJanelas::idDoItem(current));
}

void frmCadSequenciaMacroRb72::getDetalheSequenciaMacroRb72Ok(uint16_t nrTicket, uint32_t sqmoid,
                                                              QString sqmdescricao, QList<uint32_t> lstVeiods)
{
    SLOG("frmCadSequenciaMacroRb72::getDetalheSequenciaMacroRb72Ok", SDebug::ENTRADA, " %s\n",
         "getDetalheSequenciaMacroRb72Ok()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kDetalhe))
        return;
    // The reply may arrive after the list was emptied by a reload; with no current row it is
    // dropped.
    QListWidgetItem* atual = ui->lstwSequenciaMacroRb72->currentItem();
    if (!atual)
        return;
    // If the user goes from sequence 4 to 9 and the detail of 4 arrives, the ids differ and the
    // whole register is loaded anew, starting again from the first row.
    if (apoioJanelas::idDoItem(atual) != sqmoid) {
        // A late answer for a sequence no longer current.
        recarregar();
        return;
    }
    // Only this exact text is translated; other descriptions are shown as they came.
    if (sqmdescricao == QStringLiteral("(Sem Descrição)"))
        sqmdescricao = tr("(Sem Descrição)");
    ui->tedtDescricao->setPlainText(sqmdescricao);
    // selecionarVeiculos only appends, so without this a second reply for the same sequence would
    // list its vehicles twice.
    ui->lstwVeiculos->clear();
    selecionarVeiculos(lstVeiods);
}

void frmCadSequenciaMacroRb72::on_btnAdicionar_clicked()
{
    SLOG("frmCadSequenciaMacroRb72::on_btnAdicionar_clicked", SDebug::ENTRADA, " %s\n", "btnAdicionar_clicked()");
    // executar runs while other events are handled, and the dialog could be destroyed with its
    // parent meanwhile. QPointer then turns null, and deleting null does nothing.
    QPointer<frmUploadSequenciaMacroRb72> dialogo = new frmUploadSequenciaMacroRb72(this, m_conf);
    connect(dialogo, &frmUploadSequenciaMacroRb72::uploadSequenciaMacroRb72, this,
            &frmCadSequenciaMacroRb72::uploadSequenciaMacroRb722);
    InterfaceUsuario::executar(dialogo);
    delete dialogo;
}

// Passes the dialog's data on, adding this window as requester so that the reply can be matched to
// it.
void frmCadSequenciaMacroRb72::uploadSequenciaMacroRb722(QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo)
{
    emit uploadSequenciaMacroRb72(this, lstVeioid, byteArrayArquivo);
}

void frmCadSequenciaMacroRb72::uploadSequenciaMacroRb72Ok(uint16_t nrTicket)
{
    SLOG("frmCadSequenciaMacroRb72::uploadSequenciaMacroRb72Ok", SDebug::ENTRADA, " %s\n",
         "uploadSequenciaMacroRb72Ok()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kUpload))
        return;
    // Reloads first to show the new sequence; the message is handed to depoisDasLeituras instead
    // of being opened inside this handler.
    recarregar();
    sessaoLogin::depoisDasLeituras(this, [this] {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Sequência de macro enviada com sucesso!"));
    });
}

void frmCadSequenciaMacroRb72::on_btnExcluir_clicked()
{
    SLOG("frmCadSequenciaMacroRb72::on_btnExcluir_clicked", SDebug::ENTRADA, " %s\n", "btnExcluir_clicked()");
    QListWidgetItem* atual = ui->lstwSequenciaMacroRb72->currentItem();
    if (!atual) {
        InterfaceUsuario::critica(this, tr("Erro"), tr("Selecione uma sequência de macro."));
        return;
    }
    if (!apoioJanelas::perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir esta Sequência de macro?")))
        return;
    // The row goes at once, whatever the server answers.
    atual = ui->lstwSequenciaMacroRb72->currentItem();
    // The item is fetched again because replies can rebuild the list while the question is open,
    // which would leave the first pointer dangling. The list may also have become empty.
    if (!atual)
        return;
    const uint32_t id = apoioJanelas::idDoItem(atual);
    // The id was saved above because the row ends here: takeItem gives up ownership, so the caller
    // must delete it. Removing the current row can make a neighbour current, whose detail is then
    // requested before the deletion signal goes out.
    delete ui->lstwSequenciaMacroRb72->takeItem(ui->lstwSequenciaMacroRb72->row(atual));
    emit excluirSequenciaMacroRb72(this, id);
}

void frmCadSequenciaMacroRb72::on_btnSelecionarVeiculos_clicked()
{
    SLOG("frmCadSequenciaMacroRb72::on_btnSelecionarVeiculos_clicked", SDebug::ENTRADA, " %s\n",
         "btnSelecionarVeiculos_clicked()");
    if (!ui->lstwSequenciaMacroRb72->currentItem()) {
        InterfaceUsuario::informacao(nullptr, tr("Alerta"), tr("Deve ser selecionado um sequenciamento!"));
        return;
    }
    // Called by name so that the picker's own show runs; through a QDialog pointer the non-virtual
    // base version would be used.
    if (m_seletor)
        QMetaObject::invokeMethod(m_seletor, "show");
}

// The result stays empty if there is no picker or the call by name fails. The picker's method must
// be a slot or Q_INVOKABLE with exactly this return type.
QList<uint32_t> frmCadSequenciaMacroRb72::veiculosEscolhidos() const
{
    QList<uint32_t> ids;
    if (m_seletor)
        QMetaObject::invokeMethod(m_seletor, "getVeiculosSelecionados", Q_RETURN_ARG(QList<uint32_t>, ids));
    return ids;
}

void frmCadSequenciaMacroRb72::embarcar()
{
    SLOG("frmCadSequenciaMacroRb72::embarcar", SDebug::ENTRADA, " %s\n", "embarcar()");
    // Boarding uses the sequence current at this moment, not the one current when the picker was
    // opened. If there is none, nothing is sent.
    QListWidgetItem* atual = ui->lstwSequenciaMacroRb72->currentItem();
    if (!atual)
        return;
    emit embarcarSequenciaMacroRb72(this, apoioJanelas::idDoItem(atual), veiculosEscolhidos());
}

void frmCadSequenciaMacroRb72::desembarcar()
{
    SLOG("frmCadSequenciaMacroRb72::desembarcar", SDebug::ENTRADA, " %s\n", "desembarcar()");
    // Unboarding names the vehicles only.
    emit desembarcarSequenciaMacroRb72(this, veiculosEscolhidos());
}

void frmCadSequenciaMacroRb72::embarcarSequenciaMacroRb72Ok(uint16_t nrTicket)
{
    SLOG("frmCadSequenciaMacroRb72::embarcarSequenciaMacroRb72Ok", SDebug::ENTRADA, " %s\n",
         "embarcarSequenciaMacroRb72Ok()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kEmbarcar))
        return;
    // Only a confirmation follows; unlike after an upload, the register is not reloaded.
    sessaoLogin::depoisDasLeituras(this, [this] {
        InterfaceUsuario::informacao(nullptr, tr("Mensagem"), tr("Sequência de macro embarcada com sucesso!"));
    });
}

void frmCadSequenciaMacroRb72::desembarcarSequenciaMacroRb72Ok(uint16_t nrTicket)
{
    SLOG("frmCadSequenciaMacroRb72::desembarcarSequenciaMacroRb72Ok", SDebug::ENTRADA, " %s\n",
         "desembarcarSequenciaMacroRb72Ok()");
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, nrTicket, kDesembarcar))
        return;
    sessaoLogin::depoisDasLeituras(this, [this] {
        InterfaceUsuario::informacao(nullptr, tr("Mensagem"), tr("Sequência de macro desembarcada com sucesso!"));
    });
}

void frmCadSequenciaMacroRb72::on_edtFiltro_textChanged(const QString& filtro)
{
    QListWidget* lista = ui->lstwSequenciaMacroRb72;
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        // Matches the text anywhere in the name, ignoring case: "mac" keeps "Nova Macro" and hides
        // "Rota". Rows are hidden and not removed, so ids and order stay, and an empty filter
        // shows them all again.
        item->setHidden(!filtro.isEmpty() && !item->text().contains(filtro, Qt::CaseInsensitive));
    }
}

void frmCadSequenciaMacroRb72::janela_finished(int resultado)
{
    Q_UNUSED(resultado);
    // Clearing the field fires textChanged, which unhides the rows, so the next opening starts
    // unfiltered.
    ui->edtFiltro->clear();
}
