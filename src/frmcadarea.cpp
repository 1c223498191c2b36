/*
 * Lists polygon areas for a map and turns button clicks into signals, while the base class
 * sListaMapa does the list handling. show() lets the base start the request, getAreasOk() accepts
 * the reply, and carregaAreas() rebuilds the rows from the data held by cliConf. The same rebuild
 * runs when cliConf itself signals that the areas changed. Showing, removing and deleting take
 * their ids from the base and pass them on as signals.
 */
#include "frmcadarea.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The texts the shared base shows in this window's context.
[[maybe_unused]] const char* const kTextosBase[] = {QT_TRANSLATE_NOOP("frmCadArea", "Permissão negada!"),
                                                    QT_TRANSLATE_NOOP("frmCadArea", "Filtro:")};

// The values are matched to the fields of descricaoLista by position, so a new field must be added
// at the same place in both. QT_TRANSLATE_NOOP only marks a text for the translation files; the
// text stored here is still the untranslated one.
const sListaMapa::descricaoLista kDescricao = {
    "frmCadArea",
    0x80,
    QT_TRANSLATE_NOOP("frmCadArea", "Restrição"),
    nullptr, // the reply parser empties the table itself
    true,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    true,
    false,
    QT_TRANSLATE_NOOP("frmCadArea", "Tem certeza que deseja excluir esta Área?"),
    QAbstractItemView::MultiSelection,
};

} // namespace

frmCadArea::frmCadArea(QWidget* parent, cliConf* conf)
    : sListaMapa(parent, conf, kDescricao), nomeClasse(QStringLiteral("frmCadArea"))
{
    SLOG("frmCadArea::frmCadArea", SDebug::ENTRADA, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Áreas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_area.png")));
    // construir() returns the buttons in the order given here, and the connections below pick them
    // by index. A button inserted in the middle shifts all indexes after it.
    const QList<QPushButton*> b = construir(tr("Lista de Áreas:"), {{tr("&Adicionar"), "adicionar.png"},
                                                                    {tr("&Selecionar todos"), nullptr},
                                                                    {tr("Exibir no mapa"), "mapa_exibir.png"},
                                                                    {tr("&Remover do mapa"), "mapa_remover.png"},
                                                                    {tr("E&xcluir"), "excluir.png"},
                                                                    {tr("&Fechar"), "fechar.png"}});
    btnSelTodos = b.at(1);
    btnSelTodos->setObjectName(QStringLiteral("btnSelTodos"));
    connect(b.at(0), &QPushButton::clicked, this, &frmCadArea::adicionar);
    connect(btnSelTodos, &QPushButton::clicked, this, &frmCadArea::btnSelTodos_clicked);
    connect(b.at(2), &QPushButton::clicked, this, &frmCadArea::exibir);
    connect(b.at(3), &QPushButton::clicked, this, &frmCadArea::remover);
    connect(b.at(4), &QPushButton::clicked, this, &frmCadArea::excluir);
    connect(b.at(5), &QPushButton::clicked, this, &QDialog::reject);
    // Refills the list when the configuration reports its areas, without a request from this
    // window.
    connect(conf, &cliConf::carregaAreas, this, &frmCadArea::carregaAreas);
    connect(filtro(), &QLineEdit::textChanged, this, &frmCadArea::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &frmCadArea::janela_finished);
}

void frmCadArea::show()
{
    // The request is handed over as a callback, so it leaves when the base runs it and not before.
    mostrarLista([this] { emit getAreas(this); });
}

void frmCadArea::getAreasOk(uint16_t ticket)
{
    SLOG("frmCadArea::getAreasOk", SDebug::ENTRADA, " %s\n", "getAreasOk()");
    if (!respostaPropria(ticket))
        return;
    SLOG("frmCadArea::getAreasOk", SDebug::ENTRADA, " %s\n", "continuando");
    carregaAreas();
}

void frmCadArea::limpar()
{
    esvaziar();
}

void frmCadArea::carregaAreas()
{
    SLOG("frmCadArea::carregaAreas", SDebug::ENTRADA, " %s\n", "carregaAreas()");
    // Columns: areoid, arenome, arequantpontos, arelogin, ...; the first row names them.
    const QList<QStringList> linhas = conf->getAreas();
    QStringList textos;
    QVector<uint32_t> ids;
    // Starts at 1 to skip the row of column names; an empty table or one with names only gives an
    // empty list.
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        // Owner first, then name: login "ana" and area "NORTE" give "ana: NORTE". Text and id are
        // appended together, so both lists stay aligned by position.
        textos << l.value(3) + QStringLiteral(": ") + l.value(1);
        ids << l.value(0).toUInt();
    }
    preencher(textos, ids);
}

void frmCadArea::adicionar()
{
    SLOG("frmCadArea::adicionar", SDebug::ENTRADA, " %s\n", "adicionar()");
    // The window gets out of the way first, since the new area is drawn on the map.
    hide();
    emit adicionarArea();
}

void frmCadArea::exibir()
{
    QList<uint32_t> ids;
    // The flag tells showing (true) from removing (false); nothing is emitted when idsParaMapa()
    // returns false.
    if (idsParaMapa(true, &ids))
        emit exibirArea(ids);
}

void frmCadArea::remover()
{
    QList<uint32_t> ids;
    if (idsParaMapa(false, &ids))
        emit removerArea(ids);
}

void frmCadArea::btnSelTodos_clicked()
{
    selecionarTodos();
}

void frmCadArea::excluir()
{
    // The first callback has nothing to do here; the second sends one delete signal per id it is
    // given.
    excluirSelecao([] {}, [this](uint32_t id) { emit excluirArea(this, id); });
}

void frmCadArea::edtFiltro_textChanged(QString arg1)
{
    filtrar(arg1);
}

void frmCadArea::janela_finished(int resultado)
{
    Q_UNUSED(resultado);
    // Clearing a filled field fires textChanged, which runs filtrar() with an empty text, so the
    // next opening starts unfiltered.
    filtro()->clear();
}
