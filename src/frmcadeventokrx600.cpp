/*
 * Supplies an alert register window with one device line's data, requests and row rules, while the
 * base class runs the editor and the lists. The base reads the table from descricao() and calls
 * the overrides, which turn each step into signals carrying this window as the requester. After a
 * save, a delete or an association, the cached vehicle links are dropped first and the lists asked
 * for again, ending with the association list, whose reply goes back to the base through
 * associacaoRecebida(). The condition hooks together keep one code out of alerts that have several
 * conditions.
 */
#include "frmcadeventokrx600.h"

#include "cliconf.h"
#include "dadosatuador.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "sframeeventoitemzpt.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr quint16 kUnicaCondicao = 510; // offered only while the alert has one condition
constexpr quint16 kCamera = 538;
constexpr quint16 kSatelital = 528;   // its value, in minutes, is at least 5
constexpr int kMinimoSatelital = 5;

// Leaves the entry in place when it is the row's current choice, since removing it would silently
// switch that row to another code. A list without the code gives -1 and is left alone.
void semUnicaCondicao(QComboBox* tipos)
{
    const int i = tipos->findData(QString::number(kUnicaCondicao));
    if (i >= 0 && i != tipos->currentIndex())
        tipos->removeItem(i);
}

} // namespace

const linhaCadEvento& frmCadEventoKRX600::descricao()
{
    using p = passoTipo;
    // Static because the base keeps only a reference to it, so it must outlive every window. The
    // values are positional and must follow the field order of linhaCadEvento.
    static const linhaCadEvento d{
        "frmCadEventoKRX600",
        "src/frmcadeventokrx600",
        QT_TRANSLATE_NOOP("frmCadEventoBase", "Cadastro de Alertas - ZPT"),
        2,
        2,
        {{'E'},
         {'S'},
         {'O'},
         {'<'},
         {'I'},
         {'c'},
         {'F', p::sempre, 0, 3},
         {'r', p::haArea},
         {'p', p::haPontoZpt, 0, 3},
         {'M', p::haMensagensRb72},
         {'R'}},
        {{'E'}, {'S'}, {'A'}, {'y'}, {'T'}, {'i'}},
        {219, 220, 519, 520, 539, 541, 552, 554, 555, 623, 673, 674, 675, 680, 681, 1003},
        {219, 220, 517, 541, 536},
        {},
        {},
        2,
        true,
        0,
        false,
        textoAlerta::forma::condicaoZpt,
        152,
        "show()",
        false,
        true,
        {150, 151, 152},
    };
    return d;
}

frmCadEventoKRX600::frmCadEventoKRX600(QWidget* parent, cliConf* conf) : frmCadEventoBase(parent, conf, descricao())
{
    // The base creates the box only for a line with waited requests, so the pointer is tested even
    // though this table lists three.
    if (auto* caixa = caixaEspera())
        caixa->setWindowTitle(windowTitle());
}

void frmCadEventoKRX600::getAssociacaoEventoVeiculoKRX600Ok(uint16_t nrTicket)
{
    associacaoRecebida(nrTicket, "getAssociacaoEventoVeiculoKRX600Ok");
}

void frmCadEventoKRX600::limparVinculos()
{
    m_conf->remEvento_veiculo_Familia(2);
    m_conf->remEvento_veiculo_Familia(6);
}

void frmCadEventoKRX600::pedirAoAbrir()
{
    limparVinculos();
    emit getMensagensRB72(m_conf); // the client state keeps the keypad messages
    emit getAreasKRX600(this);
    emit getPontosReferenciaKRX600(this);
    emit getPontosReferenciaEmbarcadosZpt(this);
    emit getGrupoComandoKRX600(this, 0);
    emit getLayoutAcaoEmbarcadaKRX600(this);
    pedirListas();
}

void frmCadEventoKRX600::pedirListas()
{
    // The association list goes last: its reply is what makes the base reload and select, and that
    // needs the alerts asked for just before.
    emit getEventosEntidadeKRX600(this);
    emit getAssociacaoEventoVeiculoKRX600(this);
}

void frmCadEventoKRX600::pedirSete()
{
    emit getMensagensRB72(m_conf);
    emit getAreasKRX600(this);
    emit getPontosReferenciaKRX600(this);
    emit getGrupoComandoKRX600(this, 0);
    emit getLayoutAcaoEmbarcadaKRX600(this);
    pedirListas();
}

// Replaces the base's plain pedirListas(): the cached alerts are dropped too, and the embarked
// reference points, which pedirSete() leaves out, are also asked for.
void frmCadEventoKRX600::depoisDeSalvar()
{
    limparVinculos();
    m_conf->remEventoTodos();
    emit getMensagensRB72(m_conf);
    emit getAreasKRX600(this);
    emit getPontosReferenciaEmbarcadosZpt(this);
    emit getPontosReferenciaKRX600(this);
    emit getGrupoComandoKRX600(this, 0);
    emit getLayoutAcaoEmbarcadaKRX600(this);
    pedirListas();
}

// The caches are emptied before the requests go out, so a reply is not wiped by the clearing.
// pedirSete() ends with the association list, the one pedirMantendoSelecao() relies on.
void frmCadEventoKRX600::depoisDeExcluir()
{
    limparVinculos();
    m_conf->remEventoTodos();
    // The register stays in use: what is being browsed survives the lists coming back.
    pedirMantendoSelecao([this] { pedirSete(); });
}

void frmCadEventoKRX600::emitirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoKRX600(this, evento, acao);
}

void frmCadEventoKRX600::emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoKRX600(this, eveoid, evento, acao);
}

void frmCadEventoKRX600::emitirExcluir(uint32_t eveoid)
{
    emit excluirEventoKRX600(this, eveoid);
}

void frmCadEventoKRX600::emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    esperaPendente(); // before anything goes out: the list reply may come before the box opens
    emit associarEventoVeiculosKRX600(this, eveoid, veiculos);
}

// Runs after emitirAssociar() has marked the wait as pending. If the association reply has already
// arrived by the last call, the box does not open.
void frmCadEventoKRX600::depoisDeAssociar()
{
    limparVinculos();
    pedirSete();
    abrirJanelaAguarde();
}

void frmCadEventoKRX600::abrirJanelaAguarde()
{
    registrar("abrirJanelaAguarde", "abrirJanelaAguarde()");
    abrirEspera();
}

void frmCadEventoKRX600::fecharJanelaAguardeZPT()
{
    fecharEspera();
}

sFrameEventoItemAbstract* frmCadEventoKRX600::novaLinha(QWidget* pai, int tipo)
{
    return new sFrameEventoItemZpt(pai, m_conf, tipo, 3);
}

bool frmCadEventoKRX600::acoesValidas(const QList<sFrameEventoItemAbstract*>& acoes)
{
    for (sFrameEventoItemAbstract* l : acoes) {
        const estadoLinhaEvento e = l->estado();
        // Text that is not a whole number converts to 0 and is refused like a low value: "4", ""
        // and "5.5" stop the save, "5" passes.
        if (e.tipoDados == QString::number(kSatelital) && e.campoTexto.trimmed().toInt() < kMinimoSatelital) {
            InterfaceUsuario::critica(this, windowTitle(), tr("O valor mínimo é de 5minutos"));
            return false;
        }
    }
    return true;
}

void frmCadEventoKRX600::condicaoAdicionada(sFrameEventoItemAbstract*)
{
    const QList<sFrameEventoItemAbstract*> condicoes = linhasCondicao();
    if (condicoes.size() < 2)
        return;
    // A row on it keeps it (an edited alert saves back unchanged); the others lose it.
    for (sFrameEventoItemAbstract* l : condicoes)
        semUnicaCondicao(l->cboTipo());
}

void frmCadEventoKRX600::condicaoVazia(sFrameEventoItemAbstract* linha)
{
    // A second row never starts on the code that stands only alone, wherever it sorts.
    if (linhasCondicao().size() < 2)
        return;
    // Removed even if it is the current entry, unlike in semUnicaCondicao(): the row is still
    // empty, and a combo box may already sit on its first item without anyone having chosen it.
    const int i = linha->cboTipo()->findData(QString::number(kUnicaCondicao));
    if (i >= 0)
        linha->cboTipo()->removeItem(i);
}

void frmCadEventoKRX600::condicaoRemovida()
{
    const QList<sFrameEventoItemAbstract*> condicoes = linhasCondicao();
    // Going from three rows to two changes nothing; only the step down to a single row makes the
    // code available again.
    if (condicoes.size() != 1)
        return;
    QComboBox* tipos = condicoes.first()->cboTipo();
    const QString codigo = QString::number(kUnicaCondicao);
    // The remaining row may have kept the code because it was set to it, and adding it again would
    // list it twice.
    if (tipos->findData(codigo) >= 0)
        return;
    const dadosAtuador a = m_conf->getAtuador(kUnicaCondicao);
    if (a.getId() != kUnicaCondicao)
        return; // not in this cache: nothing to give back
    tipos->addItem(a.getDescricao(), codigo);
    // addItem() appends at the end, so the list is sorted again to keep the text order the table
    // asks for.
    tipos->model()->sort(0);
}

QStringList frmCadEventoKRX600::itensParaEditar(const QString& texto, bool acao) const
{
    QStringList itens = frmCadEventoBase::itensParaEditar(texto, acao);
    if (!acao)
        return itens;
    // A stored camera item becomes the row's code, camera and send flag.
    QStringList saida;
    for (const QString& i : itens) {
        textoAlerta::item partes;
        // Items that do not split into parts, or that carry another code, pass through unchanged.
        if (!textoAlerta::partes(i, &partes) || partes.codigo != QString::number(kCamera)) {
            saida << i;
            continue;
        }
        QString camera, envio;
        // An unreadable camera value is logged and only that item is dropped; the other actions
        // still load.
        if (!textoAlerta::lerValorCamera(partes.valor, &camera, &envio)) {
            registrar("editar", (QStringLiteral("Evento ou ação mal formada: ") + i).toLatin1().constData());
            continue;
        }
        // Camera "2" with send flag "1" becomes "538 2 1".
        saida << partes.codigo + QLatin1Char(' ') + camera + QLatin1Char(' ') + envio;
    }
    // Every item unreadable: one empty row, so that the alert can still be given an action.
    if (saida.isEmpty() && !itens.isEmpty())
        saida << QString();
    return saida;
}
