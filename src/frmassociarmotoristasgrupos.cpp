/*
 * Keeps two panes of drivers, each filtered by its own group selector, and asks the server to move
 * the selected drivers between groups. exec() requests the groups, the drivers and the
 * memberships; the answers fill the selectors, the name table and both lists. Both lists hold an
 * item for every membership row, and filtrar() only hides or shows them. A confirmed move rewrites
 * the cached row and filters both panes again, so no list has to be rebuilt.
 */
#include "frmassociarmotoristasgrupos.h"
#include "ui_frmassociarmotoristasgrupos.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"

namespace {

constexpr quint32 CMD_LISTA = 316;
constexpr quint32 CMD_MEMBROS = 440;
constexpr quint32 CMD_MOVER = 441;
// Group choices are compared as text with the selector data and with the group column of the
// membership rows, so "0" selects the rows whose group is written exactly "0".
const QString kTodos = QStringLiteral("-1");
const QString kSemGrupo = QStringLiteral("0");

} // namespace

frmassociarmotoristasgrupos::frmassociarmotoristasgrupos(QWidget* parent, cliConf* conf_)
    : QDialog(parent), ui(new Ui::frmassociarmotoristasgrupos), conf(conf_)
{
    ui->setupUi(this);
}

frmassociarmotoristasgrupos::~frmassociarmotoristasgrupos() { delete ui; }

int frmassociarmotoristasgrupos::exec()
{
    // The memberships are asked last because their answer takes the driver names from the list
    // kept by getListaMotoristasOk(). A driver whose name is not there yet is shown as "Sem nome".
    emit getGrupoMotoristas(this);
    emit getListaMotoristas(this);
    emit getDadosMotoristas(this);
    return InterfaceUsuario::executar(this);
}

void frmassociarmotoristasgrupos::limpar()
{
    // Clearing a filled selector emits currentIndexChanged, so filtrar() still runs here. Once
    // both are empty their choices are equal and both buttons end up disabled.
    ui->comboBox->clear();
    ui->comboBox_3->clear();
    ui->listWidget->clear();
    ui->listWidget_2->clear();
}

QString frmassociarmotoristasgrupos::nomeCurto(const QString& nome)
{
    static const QString kSeparador = QStringLiteral(" - ");
    const int i = nome.lastIndexOf(kSeparador);
    // "Frota - Sul - Noite" gives "Noite"; a name without the separator is returned whole.
    return i < 0 ? nome : nome.mid(i + kSeparador.size());
}

QPair<bool, bool> frmassociarmotoristasgrupos::estadoBotoes(const QString& esquerda, const QString& direita)
{
    // A move needs a real target that differs from the source. With "5" on the left and "-1" on
    // the right the result is {true, false}: drivers can go into group 5 but not into "every
    // driver". With "5" and "0" both directions are open, and with equal choices neither is.
    const bool diferentes = esquerda != direita;
    return {diferentes && esquerda != kTodos, diferentes && direita != kTodos};
}

void frmassociarmotoristasgrupos::getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_LISTA))
        return;
    motoristas = lstMotoristas;
    const QList<QStringList> linhas = conf->getGrupoMotorista();
    for (QComboBox* combo : {ui->comboBox, ui->comboBox_3}) {
        // Without the blocker each clear() and first addItem() would run filtrar() on half-built
        // selectors.
        const QSignalBlocker bloqueio(combo);
        combo->clear();
        combo->addItem(tr("Todos"), kTodos);
        combo->addItem(tr("Sem Grupo"), kSemGrupo);
        // Row 0 of the group list is skipped, and so are rows without both an id and a name.
        for (int i = 1; i < linhas.size(); ++i)
            if (linhas.at(i).size() >= 2)
                combo->addItem(nomeCurto(linhas.at(i).at(1)), linhas.at(i).at(0));
    }
    ui->pushButton->setEnabled(false);
    ui->pushButton_2->setEnabled(false);
}

void frmassociarmotoristasgrupos::getDadosMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_MEMBROS))
        return;
    grupos.clear();
    m_primeiraLinha.clear();
    m_ultimaLinha.clear();
    for (const QStringList& linha : qAsConst(lstRetorno)) {
        // Rows kept in grupos have at least two columns; filtrar(), mover() and
        // setGrupoMotoristaOk() read column 1 without checking.
        if (linha.size() < 2)
            continue;
        const int indice = grupos.size();
        grupos << linha;
        // insert() replaces an earlier index, so this hash ends with the last row of a driver,
        // while the check below keeps the first. Both hold positions in grupos and must be rebuilt
        // together with it.
        m_ultimaLinha.insert(linha.at(0), indice);
        if (!m_primeiraLinha.contains(linha.at(0).toUInt()))
            m_primeiraLinha.insert(linha.at(0).toUInt(), indice);
    }

    QHash<QString, QString> nomes; // the last driver-list row of each id
    for (const QStringList& m : qAsConst(motoristas))
        if (m.size() >= 2)
            nomes.insert(m.at(0), m.at(1));
    for (QListWidget* lista : {ui->listWidget_2, ui->listWidget}) {
        lista->setUpdatesEnabled(false);
        // Sorting is off while the rows go in, so the list is ordered once at the end and not at
        // each insertion.
        lista->setSortingEnabled(false);
        lista->clear();
        for (const QStringList& linha : qAsConst(grupos)) {
            auto* item = new QListWidgetItem(nomes.value(linha.at(0), tr("Sem nome")));
            item->setData(Qt::UserRole, linha.at(0));
            lista->addItem(item);
        }
        lista->setSortingEnabled(true);
        lista->sortItems(Qt::AscendingOrder);
        lista->setUpdatesEnabled(true);
    }
}

void frmassociarmotoristasgrupos::atualizarBotoes()
{
    const QPair<bool, bool> estado =
        estadoBotoes(ui->comboBox->currentData().toString(), ui->comboBox_3->currentData().toString());
    ui->pushButton->setEnabled(estado.first);
    ui->pushButton_2->setEnabled(estado.second);
}

void frmassociarmotoristasgrupos::filtrar(QComboBox* grupo, QListWidget* lista)
{
    // mover() works on the selection, so a driver about to be hidden must not stay selected.
    lista->clearSelection();
    atualizarBotoes();
    const QString escolhido = grupo->currentData().toString();
    lista->setUpdatesEnabled(false);
    for (int i = 0, n = lista->count(); i < n; ++i) {
        QListWidgetItem* item = lista->item(i);
        if (escolhido == kTodos) {
            item->setHidden(false);
            continue;
        }
        const auto it = m_ultimaLinha.constFind(item->data(Qt::UserRole).toString());
        if (it != m_ultimaLinha.constEnd())
            item->setHidden(grupos.at(*it).at(1) != escolhido);
    }
    lista->setUpdatesEnabled(true);
}

void frmassociarmotoristasgrupos::on_comboBox_currentIndexChanged(int) { filtrar(ui->comboBox, ui->listWidget_2); }

void frmassociarmotoristasgrupos::on_comboBox_3_currentIndexChanged(int) { filtrar(ui->comboBox_3, ui->listWidget); }

void frmassociarmotoristasgrupos::mover(QListWidget* origem, QComboBox* destino)
{
    const int alvo = destino->currentData().toInt();
    // A negative target such as "-1" is sent as group 0 and not as a huge unsigned number.
    const uint32_t novo = alvo < 0 ? 0u : uint32_t(alvo);
    for (const QListWidgetItem* item : origem->selectedItems()) {
        const uint32_t motorista = apoioJanelas::idDoItem(item);
        const auto it = m_primeiraLinha.constFind(motorista);
        const uint32_t antigo = it == m_primeiraLinha.constEnd() ? 0u : grupos.at(*it).at(1).toUInt();
        // A driver already in the target group causes no request. The list is left as it is here,
        // since the row moves only on confirmation.
        if (antigo != novo)
            emit setGrupoMotorista(this, motorista, antigo, novo);
    }
}

void frmassociarmotoristasgrupos::on_pushButton_2_clicked() { mover(ui->listWidget_2, ui->comboBox_3); }

void frmassociarmotoristasgrupos::on_pushButton_clicked() { mover(ui->listWidget, ui->comboBox); }

void frmassociarmotoristasgrupos::setGrupoMotoristaOk(uint16_t nrTicket, uint32_t motoid, uint32_t mogroid)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, nrTicket, CMD_MOVER))
        return;
    const auto it = m_primeiraLinha.constFind(motoid);
    if (it != m_primeiraLinha.constEnd())
        grupos[*it][1] = QString::number(mogroid);
    // Both panes are filtered again, as the driver leaves one and may enter the other. This also
    // clears both selections, which does not affect the requests mover() has already sent for the
    // other drivers.
    filtrar(ui->comboBox, ui->listWidget_2);
    filtrar(ui->comboBox_3, ui->listWidget);
}
