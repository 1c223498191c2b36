// The vehicle icon colour dialog.
#include "frmconfigurariconeveiculo.h"


#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadoscliente.h"
#include "dadosveiculo.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QAbstractItemView>
#include <QHash>
#include <QPointer>
#include <QStyle>

namespace {

constexpr quint32 kComandoCorIcone = 274;
// Each id takes eight bytes of the request's nested array, and one frame carries at most 65,535:
// a large selection goes in several requests of this many ids.
constexpr int kIdsPorPedido = 4000;
// The item's data role that keeps the colour code its icon shows.
constexpr int kPapelCor = Qt::UserRole + 1;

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
    // The list's rows take room for a check mark beside the icon: the open list is as wide as
    // its widest row, so no colour name is cut in any language.
    QAbstractItemView* lista = cmbIcone->view();
    lista->setMinimumWidth(lista->sizeHintForColumn(0) + 2 * lista->frameWidth() +
                           lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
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
        item->setData(kPapelCor, uint(v.getCorIcone()));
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
    const quint32 numero = m_proximaMudanca++;
    mudanca& m = m_mudancas[numero];
    QList<uint32_t> ids;
    ids.reserve(selecionados.size());
    for (const QListWidgetItem* item : selecionados) {
        const uint32_t id = apoioJanelas::idDoItem(item);
        if (m.anteriores.contains(id))
            continue;
        ids << id;
        m.anteriores.insert(id, {uint8_t(item->data(kPapelCor).toUInt()), m_ultimaMudanca.value(id)});
        m_ultimaMudanca.insert(id, numero);
    }
    // One load for the whole set: the cache's errors are reported once at its end.
    conf->iniciarTransacao();
    for (uint32_t id : ids)
        conf->atuCorIconeVeiculo(codigo, id);
    conf->finalizarTransacao();
    reiniciar();
    carregarVeiculos();
    for (int i = 0; i < ids.size(); i += kIdsPorPedido) {
        const QList<uint32_t> parte = ids.mid(i, kIdsPorPedido);
        const int ticket = apoioJanelas::ticketDoEnvio(
            conf, this, kComandoCorIcone, [&] { emit configurarCorIconeVeiculos(this, codigo, parte); });
        if (ticket >= 0) {
            m_mudancas[numero].pendentes.insert(quint16(ticket), parte);
            continue;
        }
        // Not sent (no connection to write to, no right, a request the sender refused): nothing of
        // this part reaches the central.
        SLOG("frmConfigurarIconeVeiculo::on_btnAlterarIcone_clicked", SDebug::ERRO, " %s%d\n",
             "pedido de cor de icone nao enviado, veiculos: ", int(parte.size()));
        desfazer(numero, parte);
    }
    concluirSeRespondida(numero);
}

void frmConfigurarIconeVeiculo::mostrarCor(uint32_t veioid, uint8_t cor)
{
    for (int i = 0; i < lstwVeiculos->count(); ++i) {
        QListWidgetItem* item = lstwVeiculos->item(i);
        if (apoioJanelas::idDoItem(item) != veioid)
            continue;
        item->setIcon(QIcon(imagemDaCor(cor)));
        item->setData(kPapelCor, uint(cor));
        return;
    }
}

void frmConfigurarIconeVeiculo::desfazer(quint32 numero, uint32_t veioid)
{
    mudanca& m = m_mudancas[numero];
    const corAnterior anterior = m.anteriores.value(veioid);
    m.falhou = true;
    if (m_ultimaMudanca.value(veioid) != numero) {
        // A later change set this vehicle since: the cache keeps its colour, and should that one
        // fail too, the vehicle goes back to what it had before this one.
        for (auto i = m_mudancas.upperBound(numero); i != m_mudancas.end(); ++i) {
            auto a = i->anteriores.find(veioid);
            if (a != i->anteriores.end() && a->mudanca == numero) {
                *a = anterior;
                break;
            }
        }
        return;
    }
    if (anterior.mudanca)
        m_ultimaMudanca.insert(veioid, anterior.mudanca);
    else
        m_ultimaMudanca.remove(veioid);
    ++m.desfeitos;
    conf->atuCorIconeVeiculo(anterior.cor, veioid);
    mostrarCor(veioid, anterior.cor);
}

void frmConfigurarIconeVeiculo::desfazer(quint32 numero, const QList<uint32_t>& veiculos)
{
    // One load for the whole part, as when it was applied.
    conf->iniciarTransacao();
    for (uint32_t id : veiculos)
        desfazer(numero, id);
    conf->finalizarTransacao();
}

void frmConfigurarIconeVeiculo::pedidoFalhou(quint32 numero, quint16 ticket)
{
    desfazer(numero, m_mudancas[numero].pendentes.take(ticket));
    concluirSeRespondida(numero);
}

void frmConfigurarIconeVeiculo::concluirSeRespondida(quint32 numero)
{
    mudanca& m = m_mudancas[numero];
    if (!m.pendentes.isEmpty() || m.concluida)
        return;
    m.concluida = true;
    const int desfeitos = m.desfeitos;
    // A failed change whose vehicles all took a later change's colour since put none back: nothing
    // of it is undone to tell, and it did not succeed (the main window tells the refusal or the
    // lost connection).
    const bool avisar = desfeitos > 0 || !m.falhou;
    // Once no change waits for an answer, none can fail any more: the record starts over.
    bool todas = true;
    for (const mudanca& outra : qAsConst(m_mudancas))
        todas = todas && outra.concluida;
    if (todas) {
        m_mudancas.clear();
        m_ultimaMudanca.clear();
    }
    if (!avisar)
        return;
    QPointer<frmConfigurarIconeVeiculo> eu(this);
    sessaoLogin::depoisDasLeituras(this, [eu, desfeitos] {
        if (!eu)
            return;
        if (desfeitos == 0)
            InterfaceUsuario::informacao(eu, eu->windowTitle(), tr("ícone(s) alterado(s) com sucesso!"));
        else
            InterfaceUsuario::aviso(eu, eu->windowTitle(),
                                    tr("A alteração de ícone de %1 veículo(s) não foi confirmada pela central "
                                       "e foi desfeita.")
                                        .arg(desfeitos));
    });
}

void frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk(uint16_t ticket)
{
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kComandoCorIcone))
        return;
    for (auto i = m_mudancas.begin(); i != m_mudancas.end(); ++i)
        if (i->pendentes.remove(ticket)) {
            concluirSeRespondida(i.key());
            return;
        }
}

void frmConfigurarIconeVeiculo::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro)
{
    Q_UNUSED(erro); // the main window shows the server's text
    if (nrComando != kComandoCorIcone || !apoioJanelas::ehMinhaResposta(conf, this, nrTicket, kComandoCorIcone))
        return;
    for (auto i = m_mudancas.begin(); i != m_mudancas.end(); ++i)
        if (i->pendentes.contains(nrTicket)) {
            pedidoFalhou(i.key(), nrTicket);
            return;
        }
}

void frmConfigurarIconeVeiculo::encerrarPendentes()
{
    const QList<quint32> numeros = m_mudancas.keys();
    for (quint32 numero : numeros) {
        if (!m_mudancas.contains(numero))
            continue; // the record started over
        const QList<quint16> tickets = m_mudancas[numero].pendentes.keys();
        for (quint16 ticket : tickets)
            pedidoFalhou(numero, ticket);
    }
}
