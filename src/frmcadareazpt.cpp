/*
 * Fills the ZPT area list of one map and turns its buttons into requests for others to carry out.
 * Opening emits a request for the areas; the reply, once matched by ticket, rebuilds the rows from
 * the areas held by conf, and the buttons then emit signals with the ids of the selected rows.
 * Selection, filtering and the map and delete checks run in the base class, set up by kDescricao.
 */
#include "frmcadareazpt.h"
#include "ui_dlgcadareazpt.h"

#include "cliconf.h"
#include "dadosareazpt.h"

namespace {

// The texts the shared base shows in this window's context.
[[maybe_unused]] const char* const kTextosBase[] = {QT_TRANSLATE_NOOP("frmCadAreaZpt", "Permissão negada!"),
                                                    QT_TRANSLATE_NOOP("frmCadAreaZpt", "Editar")};

const sListaMapa::descricaoLista kDescricao = {
    "frmCadAreaZpt",
    0x20000,
    QT_TRANSLATE_NOOP("frmCadAreaZpt", "Restrição de acesso"),
    &cliConf::limparAreasZpt,
    false,
    QT_TRANSLATE_NOOP("frmCadAreaZpt", "Exibir Área ZPT"),
    QT_TRANSLATE_NOOP("frmCadAreaZpt", "Uma Área ZPT deve ser selecionada!"),
    QT_TRANSLATE_NOOP("frmCadAreaZpt", "Remover área ZPT"),
    QT_TRANSLATE_NOOP("frmCadAreaZpt", "Uma área ZPT deve ser selecionada!"),
    false,
    true,
    QT_TRANSLATE_NOOP("frmCadAreaZpt", "Tem certeza que deseja excluir esta(s) Área(s) ZPT?"),
    QAbstractItemView::MultiSelection,
};

} // namespace

frmCadAreaZpt::frmCadAreaZpt(QWidget* parent, cliConf* conf)
    : sListaMapa(parent, conf, kDescricao), ui(new Ui::dlgCadAreaZpt), nomeClasse(QStringLiteral("frmCadAreaZpt"))
{
    // setupUi also ties the on_object_signal slots to the widgets by object name, so renaming a
    // widget cuts its slot off with no compile error.
    ui->setupUi(this);
    usar(ui->lstwAreaZpt, ui->edtFiltro);
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

frmCadAreaZpt::~frmCadAreaZpt()
{
    delete ui;
}

void frmCadAreaZpt::limpar()
{
    esvaziar();
}

void frmCadAreaZpt::show()
{
    mostrarLista([this] { emit getAreasZpt(this); });
}

void frmCadAreaZpt::getAreasZptOk(uint16_t ticket)
{
    if (respostaPropria(ticket))
        carregaAreasZpt();
}

void frmCadAreaZpt::carregaAreasZpt()
{
    const QList<dadosAreaZpt> areas = conf->getAreasZpt();
    QStringList textos;
    QVector<uint32_t> ids;
    // Text and id are appended together, so row i of one list matches row i of the other; login
    // "ana" and name "Centro" give "ana: Centro".
    for (const dadosAreaZpt& a : areas) {
        textos << a.getLogin() + QStringLiteral(": ") + a.getNome();
        ids << a.getId();
    }
    preencher(textos, ids);
}

void frmCadAreaZpt::on_btnAdicionar_clicked()
{
    emit adicionarAreaZpt();
}

void frmCadAreaZpt::on_btnEditar_clicked()
{
    uint32_t id = 0;
    if (!umSelecionado(QT_TR_NOOP("Selecione uma área ZPT para editar!"),
                       QT_TR_NOOP("Selecione somente uma área ZPT para editar!"), &id))
        return;
    // A named copy, since the signal takes a non-const reference; it dies when this slot returns,
    // so a receiver must not keep the reference.
    dadosAreaZpt area = conf->getAreaZpt(id);
    emit editarAreaZpt(area);
}

void frmCadAreaZpt::on_btnSelecTodos_clicked()
{
    selecionarTodos();
}

void frmCadAreaZpt::on_btnExibir_clicked()
{
    QList<uint32_t> ids;
    if (idsParaMapa(true, &ids))
        emit exibirAreaZpt(ids);
}

void frmCadAreaZpt::on_btnRemover_clicked()
{
    QList<uint32_t> ids;
    if (idsParaMapa(false, &ids))
        emit removerAreaZpt(ids);
}

void frmCadAreaZpt::on_btnExcluir_clicked()
{
    excluirSelecao([this] { on_btnRemover_clicked(); }, [this](uint32_t id) { emit excluirAreaZpt(this, id); });
}

void frmCadAreaZpt::on_edtFiltro_textChanged(const QString& arg1)
{
    filtrar(arg1);
}

void frmCadAreaZpt::on_dlgCadAreaZpt_finished(int result)
{
    Q_UNUSED(result);
    ui->edtFiltro->clear();
}
