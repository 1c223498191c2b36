/*
 * Puts the reference-point window together on top of sListaMapa, which supplies the list, the
 * filter field and the selection helpers. Showing the window emits a request with the window
 * itself as requester; the reply is matched by ticket, and the rows are then rebuilt from the
 * points held in cliConf. A signal of cliConf runs the same rebuild, so the list can also change
 * without a reply to this window. The button slots turn the selection into ids and emit signals,
 * leaving the map and server work to whoever is connected.
 */
#include "frmcadpontoreferencia.h"

#include "cliconf.h"
#include "dadospontoreferencia.h"
#include "sdebug.h"

#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The texts the shared base shows in this window's context.
[[maybe_unused]] const char* const kTextosBase[] = {QT_TRANSLATE_NOOP("frmCadPontoReferencia", "Permissão negada!"),
                                                    QT_TRANSLATE_NOOP("frmCadPontoReferencia", "Filtro:"),
                                                    QT_TRANSLATE_NOOP("frmCadPontoReferencia", "Editar")};

// The values are positional, so their order must follow the fields of descricaoLista.
// QT_TRANSLATE_NOOP only marks a text for the translation files, under the context named here.
// MultiSelection lets show, remove and delete take several rows at once, while editar insists on
// one.
const sListaMapa::descricaoLista kDescricao = {
    "frmCadPontoReferencia",
    0x40,
    QT_TRANSLATE_NOOP("frmCadPontoReferencia", "Restrição"),
    &cliConf::limparPontosReferencia,
    false,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    false,
    true,
    QT_TRANSLATE_NOOP("frmCadPontoReferencia", "Tem certeza que deseja excluir este(s) ponto(s)?"),
    QAbstractItemView::MultiSelection,
};

} // namespace

frmCadPontoReferencia::frmCadPontoReferencia(QWidget* parent, cliConf* conf)
    : sListaMapa(parent, conf, kDescricao), nomeClasse(QStringLiteral("frmCadPontoReferencia"))
{
    SLOG("frmCadPontoReferencia::frmCadPontoReferencia", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Pontos de Referência"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_ponto_referencia.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The connections below pick the buttons by their position in this list: 0 is add, 2 select
    // all, 6 close. A button inserted in the middle shifts every later index.
    const QList<QPushButton*> b =
        construir(tr("Lista de pontos de referência:"), {{tr("&Adicionar"), "adicionar.png"},
                                                          {tr("&Editar"), "editar.png"},
                                                          {tr("&Selecionar todos"), nullptr},
                                                          {tr("E&xibir no mapa"), "mapa_exibir.png"},
                                                          {tr("&Remover do mapa"), "mapa_remover.png"},
                                                          {tr("E&xcluir"), "excluir.png"},
                                                          {tr("&Fechar"), "fechar.png"}});
    btnSelTodos = b.at(2);
    btnSelTodos->setObjectName(QStringLiteral("btnSelTodos"));
    connect(b.at(0), &QPushButton::clicked, this, &frmCadPontoReferencia::adicionar);
    connect(b.at(1), &QPushButton::clicked, this, &frmCadPontoReferencia::editar);
    connect(btnSelTodos, &QPushButton::clicked, this, &frmCadPontoReferencia::btnSelTodos_clicked);
    connect(b.at(3), &QPushButton::clicked, this, &frmCadPontoReferencia::exibir);
    connect(b.at(4), &QPushButton::clicked, this, &frmCadPontoReferencia::remover);
    connect(b.at(5), &QPushButton::clicked, this, &frmCadPontoReferencia::excluir);
    connect(b.at(6), &QPushButton::clicked, this, &QDialog::reject);
    connect(filtro(), &QLineEdit::textChanged, this, &frmCadPontoReferencia::edtFiltro_textChanged);
    // reject() and the other ways of ending a dialog with a result emit finished; a plain hide()
    // does not.
    connect(this, &QDialog::finished, this, &frmCadPontoReferencia::janela_finished);
    // Refills the list whenever cliConf announces its points, with no ticket check on this path.
    connect(conf, &cliConf::carregaPontosReferencia, this, &frmCadPontoReferencia::carregaPontosReferencia);
}

void frmCadPontoReferencia::limpar()
{
    esvaziar();
}

void frmCadPontoReferencia::show()
{
    // QWidget::show is not virtual, so this loading version runs only when called through this
    // class or by name through the meta-object.
    mostrarLista([this] { emit getPontosReferencia(this); });
}

void frmCadPontoReferencia::getPontosReferenciaOk(uint16_t ticket)
{
    SLOG("frmCadPontoReferencia::getPontosReferenciaOk", SDebug::ENTRADA, " %s\n", "getPontosReferenciaOk()");
    // A ticket that the base does not accept ends here, before the rows are touched.
    if (!respostaPropria(ticket))
        return;
    SLOG("frmCadPontoReferencia::getPontosReferenciaOk", SDebug::ENTRADA, " %s\n", "continuando");
    carregaPontosReferencia();
}

void frmCadPontoReferencia::carregaPontosReferencia()
{
    SLOG("frmCadPontoReferencia::carregaPontosReferencia", SDebug::ENTRADA, " %s\n", "carregaPontosReferencia()");
    // Builds two parallel lists: the text at index i belongs to the id at index i, so both must
    // grow together in the loop. Login "ana" and name "Base" give the row "ana: Base".
    const QList<dadosPontoReferencia> pontos = conf->getPontosReferencia(false);
    QStringList textos;
    QVector<uint32_t> ids;
    textos.reserve(pontos.size());
    ids.reserve(pontos.size());
    for (const dadosPontoReferencia& p : pontos) {
        textos << p.getLogin() + QStringLiteral(": ") + p.getNome();
        ids << p.getPoreoid();
    }
    preencher(textos, ids);
}

void frmCadPontoReferencia::adicionar()
{
    SLOG("frmCadPontoReferencia::adicionar", SDebug::ENTRADA, " %s\n", "adicionar()");
    emit adicionarPontoReferencia();
}

void frmCadPontoReferencia::editar()
{
    uint32_t id = 0;
    // The texts are only marked for translation here. When the base returns false no signal goes
    // out, so id is used only after a successful choice.
    if (!umSelecionado(QT_TR_NOOP("Selecione um ponto para editar!"),
                       QT_TR_NOOP("Selecione somente um ponto para editar!"), &id))
        return;
    // The signal takes a non-const reference to this local object, which ends with the slot.
    // Receivers must be connected directly and copy what they want to keep.
    dadosPontoReferencia pore = conf->getPontoReferencia(id);
    emit editar_ponto_referencia(pore);
}

void frmCadPontoReferencia::exibir()
{
    QList<uint32_t> ids;
    // The flag is what separates showing from removing: true here, false in remover.
    if (idsParaMapa(true, &ids))
        emit exibirPontoReferencia(ids);
}

void frmCadPontoReferencia::remover()
{
    QList<uint32_t> ids;
    if (idsParaMapa(false, &ids))
        emit removerPontoReferencia(ids);
}

void frmCadPontoReferencia::btnSelTodos_clicked()
{
    selecionarTodos();
}

void frmCadPontoReferencia::excluir()
{
    // Hands the base two actions: one takes the selection off the map, the other asks the server
    // to delete a single id. remover works out its ids again through idsParaMapa instead of
    // receiving them.
    excluirSelecao([this] { remover(); }, [this](uint32_t id) { emit excluirPontoReferencia(this, id); });
}

void frmCadPontoReferencia::edtFiltro_textChanged(QString arg1)
{
    filtrar(arg1);
}

void frmCadPontoReferencia::janela_finished(int resultado)
{
    Q_UNUSED(resultado);
    // Clearing a non-empty field emits textChanged, which runs the filter with no text, so the
    // next opening does not start with the old filter.
    filtro()->clear();
}
