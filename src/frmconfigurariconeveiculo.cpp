// The vehicle icon colour dialog.
#include "frmconfigurariconeveiculo.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadoscliente.h"
#include "dadosveiculo.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QHash>
#include <QPointer>

namespace {

constexpr quint32 kComandoCorIcone = 274;
// Each id takes eight bytes of the request's nested array, and one frame carries at most 65,535:
// a large selection goes in several requests of this many ids.
constexpr int kIdsPorPedido = 4000;

const frmConfigurarIconeVeiculo::corIcone kCores[] = {
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Amarelo"), 10},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Azul"), 2},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Branco"), 9},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Cian"), 4},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Cinza"), 5},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Laranja"), 0},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Marrom"), 3},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Preto"), 1},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Violeta"), 7},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Verde"), 6},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Vermelho"), 8},
};

} // namespace

const frmConfigurarIconeVeiculo::corIcone* frmConfigurarIconeVeiculo::tabelaCores(int* n)
{
    *n = int(sizeof kCores / sizeof kCores[0]);
    return kCores;
}

QString frmConfigurarIconeVeiculo::imagemDaCor(uint8_t codigo)
{
    return QStringLiteral(":/main/imagens/veiculo_%1.png").arg(codigo);
}

frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf_) : QDialog(parent), conf(conf_)
{
    SLOG("frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo", 1, " %s\n", "Criando objeto");
    setupUi(this);
    // The colour names and a few vehicles stay readable whatever the stored size of the dialog.
    cmbIcone->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lstwVeiculos->setMinimumHeight(lstwVeiculos->sizeHintForRow(0) > 0 ? lstwVeiculos->sizeHintForRow(0) * 8 : 160);
    cmbIcone->addItem(tr("Selecione..."));
    int n = 0;
    const corIcone* t = tabelaCores(&n);
    for (int i = 0; i < n; ++i)
        cmbIcone->addItem(QIcon(imagemDaCor(t[i].codigo)), tr(t[i].texto), uint(t[i].codigo));
}

void frmConfigurarIconeVeiculo::reiniciar()
{
    ledtTexto->clear();
    // A selection of many single rows is dropped at once, not row by row with the items.
    lstwVeiculos->clearSelection();
    lstwVeiculos->clear();
    cmbIcone->setCurrentIndex(0);
}

int frmConfigurarIconeVeiculo::exec()
{
    reiniciar();
    carregarVeiculos();
    return InterfaceUsuario::executar(this);
}

void frmConfigurarIconeVeiculo::carregarVeiculos()
{
    lstwVeiculos->clear();
    // Sorted once, after the fill; each client's name is read once, each colour's picture made once.
    lstwVeiculos->setSortingEnabled(false);
    QHash<quint32, QString> clientes;
    QHash<quint8, QIcon> icones;
    for (const dadosVeiculo& v : conf->getVeiculos()) {
        auto c = clientes.find(v.getClioid());
        if (c == clientes.end())
            c = clientes.insert(v.getClioid(), conf->getCliente(v.getClioid()).getNome());
        auto icone = icones.find(v.getCorIcone());
        if (icone == icones.end())
            icone = icones.insert(v.getCorIcone(), QIcon(imagemDaCor(v.getCorIcone())));
        auto* item = new QListWidgetItem(icone.value(),
                                         v.getPlaca() + QStringLiteral(" - ") + c.value() + QStringLiteral(" - ") +
                                             v.getCor());
        item->setData(Qt::UserRole, uint(v.getVeioid()));
        lstwVeiculos->addItem(item);
    }
    lstwVeiculos->setSortingEnabled(true);
    lstwVeiculos->sortItems();
}

void frmConfigurarIconeVeiculo::on_tbtnFiltrar_clicked()
{
    const QString texto = ledtTexto->text();
    for (int i = lstwVeiculos->count() - 1; i >= 0; --i)
        if (!lstwVeiculos->item(i)->text().contains(texto, Qt::CaseInsensitive))
            delete lstwVeiculos->takeItem(i);
}

void frmConfigurarIconeVeiculo::on_tbtnFiltroLimpar_clicked()
{
    ledtTexto->clear();
    carregarVeiculos();
}

void frmConfigurarIconeVeiculo::on_btnAlterarIcone_clicked()
{
    if (cmbIcone->currentIndex() <= 0) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("é necessário selecionar um ícone!"));
        return;
    }
    const QList<QListWidgetItem*> selecionados = lstwVeiculos->selectedItems();
    if (selecionados.isEmpty()) {
        InterfaceUsuario::informacao(this, windowTitle(), tr("é necessário selecionar um ou mais veículos!"));
        return;
    }
    const uint8_t codigo = uint8_t(cmbIcone->currentData().toUInt());
    QList<uint32_t> ids;
    ids.reserve(selecionados.size());
    for (const QListWidgetItem* item : selecionados)
        ids << apoioJanelas::idDoItem(item);
    // One load for the whole set: the cache's errors are reported once at its end.
    conf->iniciarTransacao();
    for (uint32_t id : ids)
        conf->atuCorIconeVeiculo(codigo, id);
    conf->finalizarTransacao();
    reiniciar();
    carregarVeiculos();
    m_respostasEsperadas = (int(ids.size()) + kIdsPorPedido - 1) / kIdsPorPedido;
    for (int i = 0; i < ids.size(); i += kIdsPorPedido)
        emit configurarCorIconeVeiculos(this, codigo, ids.mid(i, kIdsPorPedido));
}

void frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk(uint16_t ticket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kComandoCorIcone))
        return;
    // One box for the whole selection, once the server took its last request.
    if (m_respostasEsperadas > 1) {
        --m_respostasEsperadas;
        return;
    }
    m_respostasEsperadas = 0;
    QPointer<frmConfigurarIconeVeiculo> eu(this);
    InterfaceUsuario::depoisDasLeituras(this, [eu] {
        if (eu)
            InterfaceUsuario::informacao(eu, eu->windowTitle(), tr("ícone(s) alterado(s) com sucesso!"));
    });
}
