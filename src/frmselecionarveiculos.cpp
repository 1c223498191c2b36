/*
 * Offers vehicles in one list and moves the chosen ones to a second list. A reload copies the
 * cached vehicles that pass the offer rule into listaVeiculos, and both the available items and
 * the filters work from that copy. List items carry the vehicle id, so moving an item between the
 * lists is enough to move the vehicle. The chosen ids are held twice, as an ordered list and as a
 * set, and the two must change together. Reloading or filtering leaves the choice alone, so a
 * vehicle can appear in both lists, and the two move handlers drop the duplicates.
 */
#include "frmselecionarveiculos.h"
#include "ui_dlgselecionarveiculos.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QHash>
#include <QRegExpValidator>
#include <QSet>

#include <algorithm>

namespace {

// The equipment families of the first constructor: the models offered and the classes left out.
struct familiaEquipamento
{
    int32_t familia;
    QList<int> modelos;
    QList<int> classesExcluidas;
};

const familiaEquipamento kFamilias[] = {
    {0, {0}, {24}},                         // KRX
    {1, {1, 8, 13, 18, 15, 22}, {107, 108}}, // KRX600 line, cargo units and VNP830; not the light classes
};

// Bits of the serial-peripheral mask and the peripheral each one asks for on port 0 or 1.
struct bitPeriferico
{
    uint16_t bit;
    quint8 codigo;
};

const bitPeriferico kPerifericos[] = {
    {1, 238}, // data terminal
    {2, 235}, // keypad
    {4, 224},
};

// The CAN-bus classes that the model rule accepts.
const int kClassesModelos[] = {172, 173};

// std::begin and std::end let the same search serve the plain arrays and the QLists of the rules
// above.
template <class L>
bool contem(const L& lista, int valor)
{
    return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

// The result points into the static table, so it stays valid and is not to be deleted. It is null
// for an unknown family, such as the -1 set by the constructor that takes models.
const familiaEquipamento* familiaDe(int32_t familia)
{
    for (const familiaEquipamento& f : kFamilias)
        if (f.familia == familia)
            return &f;
    return nullptr;
}

// One match is enough: with mask 3, a vehicle with 238 or 235 on either port passes. Mask 0 sets
// no condition, while a mask holding just bits outside the table, such as 8, lets no vehicle
// through.
bool passaMascara(const dadosVeiculo& v, uint16_t mascara)
{
    if (mascara == 0)
        return true;
    for (const bitPeriferico& p : kPerifericos)
        if ((mascara & p.bit) && (v.getSerial0() == p.codigo || v.getSerial1() == p.codigo))
            return true;
    return false;
}

QListWidgetItem* novoItem(const dadosVeiculo& v)
{
    static const QString kSeparador = QStringLiteral(" - ");
    auto* item = new QListWidgetItem(v.getPlaca() + kSeparador + v.getModeloMarca() + kSeparador + v.getGrupo());
    item->setData(Qt::UserRole, v.getVeioid());
    return item;
}

// Adds the items and keeps the list sorted by text, sorting once instead of once per item.
void adicionarOrdenado(QListWidget* lista, const QList<QListWidgetItem*>& itens)
{
    if (itens.isEmpty())
        return;
    // With sorting left on, the insertions would be sorted one by one. It is switched back on at
    // the end, and the list takes ownership of the items.
    lista->setUpdatesEnabled(false);
    lista->setSortingEnabled(false);
    for (QListWidgetItem* item : itens)
        lista->addItem(item);
    lista->sortItems(Qt::AscendingOrder);
    lista->setSortingEnabled(true);
    lista->setUpdatesEnabled(true);
}

// Takes the selected items out of the list, in the order the list reports them.
QList<QListWidgetItem*> retirarSelecionados(QListWidget* lista)
{
    // takeItem() gives up ownership, so the caller must put each returned item into a list or
    // delete it.
    const QList<QListWidgetItem*> selecionados = lista->selectedItems();
    if (selecionados.isEmpty())
        return selecionados;
    // The rows are read before the first removal, while they still match the list.
    QList<int> linhas;
    linhas.reserve(selecionados.size());
    for (QListWidgetItem* item : selecionados)
        linhas << lista->row(item);
    // Rows 1 and 4 are taken as 4, then 1. In ascending order, taking row 1 would shift the other
    // item to row 3 and the wrong one would go.
    std::sort(linhas.begin(), linhas.end(), std::greater<int>());
    lista->setUpdatesEnabled(false);
    for (int linha : linhas)
        lista->takeItem(linha); // from the end: nothing behind it moves
    lista->setUpdatesEnabled(true);
    return selecionados;
}

} // namespace

// Leaves modelos empty, which is what makes oferecido() apply the family rule.
frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget* parent, cliConf* conf_, const QString& nomeItem_,
                                             int32_t familia_, uint16_t mascaraSerial_, int)
    : QDialog(parent), ui(new Ui::dlgSelecionarVeiculos), conf(conf_), familia(familia_),
      mascaraSerial(mascaraSerial_), nomeItem(nomeItem_)
{
    iniciar();
}

// Family -1 has no table entry, so an empty model list falls back to the family rule and finds
// nothing to offer.
frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget* parent, cliConf* conf_, const QString& nomeItem_,
                                             QList<int> modelos_, uint16_t mascaraSerial_)
    : QDialog(parent), ui(new Ui::dlgSelecionarVeiculos), modelos(std::move(modelos_)), conf(conf_),
      familia(-1), mascaraSerial(mascaraSerial_), nomeItem(nomeItem_)
{
    iniciar();
}

frmSelecionarVeiculos::~frmSelecionarVeiculos() { delete ui; }

// The order matters: setupUi() creates the widgets that limpar() touches, and limpar() already
// reads the cache through conf, which the constructors set beforehand.
void frmSelecionarVeiculos::iniciar()
{
    ui->setupUi(this);
    setWindowTitle(tr("Embarque de ") + nomeItem);
    setModal(true);
    limpar();
}

bool frmSelecionarVeiculos::oferecido(const dadosVeiculo& v, int32_t familia, uint16_t mascaraSerial,
                                      const QList<int>& modelos)
{
    // A non-empty model list decides alone, by model and class; the family and the mask are not
    // consulted.
    if (!modelos.isEmpty())
        return modelos.contains(v.getEquipModelo()) && contem(kClassesModelos, v.getEquipClasse());
    const familiaEquipamento* f = familiaDe(familia);
    // For family 1, a unit of model 13 goes on to the mask test unless its class is 107 or 108. An
    // unknown family is refused before f is dereferenced.
    if (!f || !contem(f->modelos, v.getEquipModelo()) || contem(f->classesExcluidas, v.getEquipClasse()))
        return false;
    return passaMascara(v, mascaraSerial);
}

void frmSelecionarVeiculos::carregarVeiculos()
{
    ui->lstwVeiculos->clear();
    listaVeiculos.clear();
    const QList<dadosVeiculo> todos = conf->getVeiculos();
    const bool porModelo = !modelos.isEmpty();
    for (const dadosVeiculo& v : todos) {
        if (oferecido(v, familia, mascaraSerial, modelos))
            listaVeiculos << v;
        // Logs the cached vehicles whether or not they were offered, but just for a family found
        // in the table.
        if (!porModelo && familiaDe(familia)) {
            SLOG("frmSelecionarVeiculos::carregarVeiculos", SDebug::ENTRADA, "VEICULO PLACA  %s\n",
                 qPrintable(v.getPlaca()));
            SLOG("frmSelecionarVeiculos::carregarVeiculos", SDebug::ENTRADA, "VEICULO MODELO %d\n",
                 int(v.getEquipModelo()));
            SLOG("frmSelecionarVeiculos::carregarVeiculos", SDebug::ENTRADA, "VEICULO MEQUIP %d\n", int(familia));
        }
    }
    // These pointers refer to elements of listaVeiculos and are used before it changes again.
    // Iterating through qAsConst avoids detaching the shared list.
    QList<const dadosVeiculo*> todosOferecidos;
    todosOferecidos.reserve(listaVeiculos.size());
    for (const dadosVeiculo& v : qAsConst(listaVeiculos))
        todosOferecidos << &v;
    listarDisponiveis(todosOferecidos);
}

// Appends to whatever the available list holds, so callers clear it first.
void frmSelecionarVeiculos::listarDisponiveis(const QList<const dadosVeiculo*>& veiculos)
{
    QList<QListWidgetItem*> itens;
    itens.reserve(veiculos.size());
    for (const dadosVeiculo* v : veiculos)
        itens << novoItem(*v);
    adicionarOrdenado(ui->lstwVeiculos, itens);
}

// Unlike the clear button's handler, this also discards the chosen vehicles. The widget, the id
// list and the id set are emptied together to stay in step.
void frmSelecionarVeiculos::limpar()
{
    ui->cmbIgnicao->setCurrentIndex(0);
    ui->ledtCliente->clear();
    ui->ledtFrota->clear();
    ui->ledtGrupo->clear();
    ui->ledtModelo->clear();
    ui->ledtPlaca->clear();
    ui->lstwVeiculosSelecionados->clear();
    veiculosSelecionados.clear();
    idsSelecionados.clear();
    listaVeiculos.clear();
    carregarVeiculos();
}

// Starts each showing with empty filters and no choice. show() is not virtual in Qt, so a call
// through a base-class pointer skips this reset.
void frmSelecionarVeiculos::show()
{
    limpar();
    QDialog::show();
}

void frmSelecionarVeiculos::ocultarFiltroIgnicao()
{
    ui->gridLayout->removeWidget(ui->cmbIgnicao);
    ui->gridLayout->removeWidget(ui->labelIgnicao);
    ui->cmbIgnicao->hide();
    ui->labelIgnicao->hide();
    // Index 0 means no ignition condition in on_btnFiltrar_clicked, so the hidden box cannot go on
    // filtering.
    ui->cmbIgnicao->setCurrentIndex(0);
    ui->gridLayout->removeWidget(ui->labelModelo);
    ui->gridLayout->removeWidget(ui->ledtModelo);
    ui->gridLayout->addWidget(ui->labelModelo, 0, 2);
    ui->gridLayout->addWidget(ui->ledtModelo, 0, 3);
    ui->btnCancelar->setText(tr("Fechar"));
}

void frmSelecionarVeiculos::setValidadorFiltros(int tamanhoMaximo, const QString& padrao)
{
    for (QLineEdit* e : {ui->ledtPlaca, ui->ledtModelo, ui->ledtCliente, ui->ledtFrota, ui->ledtGrupo}) {
        // Each field gets its own validator, owned by the dialog.
        e->setValidator(new QRegExpValidator(QRegExp(padrao, Qt::CaseSensitive, QRegExp::RegExp), this));
        e->setMaxLength(tamanhoMaximo);
    }
}

// ---------------------------------------------------------------------------
// Filters

void frmSelecionarVeiculos::on_btnFiltrar_clicked()
{
    const QString placa = ui->ledtPlaca->text().simplified();
    const QString cliente = ui->ledtCliente->text().simplified();
    const QString frota = ui->ledtFrota->text().simplified();
    const QString grupo = ui->ledtGrupo->text().simplified();
    const QString modelo = ui->ledtModelo->text().simplified();
    const int ignicao = ui->cmbIgnicao->currentIndex();
    // An empty filter fails nothing. Otherwise the text must contain the filter in either case:
    // "ab" keeps "XAB12". A vehicle has to pass all the filters to be shown.
    auto falha = [](const QString& filtro, const QString& texto) {
        return !filtro.isEmpty() && !texto.contains(filtro, Qt::CaseInsensitive);
    };
    // Keeps client names by id, so that vehicles of the same client cost one lookup; it stays
    // empty when there is no client filter.
    QHash<uint32_t, QString> nomesClientes;
    QList<const dadosVeiculo*> mostrados;
    // The search runs over the whole offer and not over the items on screen, so a wider filter
    // brings back vehicles that an earlier one hid.
    for (const dadosVeiculo& v : qAsConst(listaVeiculos)) {
        if (falha(placa, v.getPlaca()))
            continue;
        // Index 1 drops vehicles whose ignition reads 0, and index 2 drops those that read 1.
        if (ignicao != 0) {
            // A vehicle without a stored position reads as ignition off.
            const quint8 ligada = conf->getVeiculo_posicao(v.getVeioid()).getIgnicao();
            if ((ignicao == 1 && ligada == 0) || (ignicao == 2 && ligada == 1))
                continue;
        }
        if (!cliente.isEmpty()) {
            auto it = nomesClientes.find(v.getClioid());
            if (it == nomesClientes.end())
                it = nomesClientes.insert(v.getClioid(), conf->getCliente(v.getClioid()).getNome());
            if (falha(cliente, *it))
                continue;
        }
        if (falha(frota, v.getFrota()) || falha(grupo, v.getGrupo()) || falha(modelo, v.getModeloMarca()))
            continue;
        mostrados << &v;
    }
    ui->lstwVeiculos->clear();
    listarDisponiveis(mostrados);
}

void frmSelecionarVeiculos::on_btnLimpar_clicked()
{
    // Resets the filters and reloads the offer from the cache, keeping the chosen list and its
    // ids.
    ui->cmbIgnicao->setCurrentIndex(0);
    ui->ledtCliente->clear();
    ui->ledtFrota->clear();
    ui->ledtGrupo->clear();
    ui->ledtModelo->clear();
    ui->ledtPlaca->clear();
    carregarVeiculos();
}

// ---------------------------------------------------------------------------
// Choosing

void frmSelecionarVeiculos::on_btnSelecionar_clicked()
{
    QList<QListWidgetItem*> escolhidos;
    for (QListWidgetItem* item : retirarSelecionados(ui->lstwVeiculos)) {
        const uint32_t id = apoioJanelas::idDoItem(item);
        // If vehicle 7 is chosen and a reload lists it again, choosing it a second time deletes
        // the new item, and 7 stays in the chosen list once.
        if (idsSelecionados.contains(id)) {
            delete item; // already chosen: its item in the chosen list stays
            continue;
        }
        idsSelecionados.insert(id);
        veiculosSelecionados << id;
        escolhidos << item;
    }
    adicionarOrdenado(ui->lstwVeiculosSelecionados, escolhidos);
}

void frmSelecionarVeiculos::on_btnDeselecionar_clicked()
{
    const QList<QListWidgetItem*> retirados = retirarSelecionados(ui->lstwVeiculosSelecionados);
    if (retirados.isEmpty())
        return;
    // A reload or filter may have listed a chosen vehicle again, so the ids on display are
    // collected first. A returned item whose id is already there is deleted, which avoids a double
    // entry.
    QSet<uint32_t> disponiveis;
    for (int i = 0, n = ui->lstwVeiculos->count(); i < n; ++i)
        disponiveis.insert(apoioJanelas::idDoItem(ui->lstwVeiculos->item(i)));
    QList<QListWidgetItem*> devolvidos;
    QSet<uint32_t> removidos;
    for (QListWidgetItem* item : retirados) {
        const uint32_t id = apoioJanelas::idDoItem(item);
        if (disponiveis.contains(id)) {
            delete item;
        } else {
            disponiveis.insert(id);
            // The item goes back even if the current filters would have hidden it.
            devolvidos << item;
        }
        idsSelecionados.remove(id);
        removidos.insert(id);
    }
    // One pass removes the returned ids and keeps the order of the rest: 5, 7, 9 without 7 becomes
    // 5, 9.
    veiculosSelecionados.erase(std::remove_if(veiculosSelecionados.begin(), veiculosSelecionados.end(),
                                              [&](uint32_t id) { return removidos.contains(id); }),
                               veiculosSelecionados.end());
    adicionarOrdenado(ui->lstwVeiculos, devolvidos);
}

// ---------------------------------------------------------------------------
// Boarding and unboarding

bool frmSelecionarVeiculos::confirmar(const QString& textoVazio, const QString& pergunta)
{
    // With nothing chosen, the operator gets the notice and no question. Otherwise nomeItem
    // replaces %1 in the question, and the answer decides whether the caller emits its signal.
    if (ui->lstwVeiculosSelecionados->count() == 0) {
        InterfaceUsuario::informacao(this, windowTitle(), textoVazio);
        return false;
    }
    return apoioJanelas::perguntar(this, windowTitle(), pergunta.arg(nomeItem));
}

void frmSelecionarVeiculos::on_btnEmbarcar_clicked()
{
    // Neither this handler nor its counterpart below closes the picker or clears the choice, so
    // the ids are still there for the owner to read when the signal arrives.
    if (confirmar(tr("Pelo menos um veículo deve ser selecionado para a embarque!"),
                  tr("Tem certeza que deseja embarcar %1 para os veículos selecionados?")))
        emit embarcar();
}

void frmSelecionarVeiculos::on_btnDesembarcar_clicked()
{
    if (confirmar(tr("Pelo menos um veículo deve ser selecionado para a desembarque!"),
                  tr("Tem certeza que deseja desembarcar %1 para os veículos selecionados?")))
        emit desembarcar();
}
