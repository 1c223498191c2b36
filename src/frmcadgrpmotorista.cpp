/*
 * Shows the driver groups and passes adding, renaming and deleting to a modal editor. Showing the
 * window or leaving the editor emits getGrupoMotoristas; the reply slot then takes the groups from
 * conf and rebuilds the list. The id and name in m_idSalvo and m_nomeSalvo carry the wanted
 * selection across that wait, so they are set before the request goes out.
 */
#include "frmcadgrpmotorista.h"
#include "ui_frmcadgrpmotorista.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmcadgrupoedit.h"
#include "interfaceusuario.h"

#include <QPointer>

#include <memory>

frmCadGrpMotorista::frmCadGrpMotorista(QWidget* parent, cliConf* conf_)
    : QDialog(parent), ui(new Ui::frmCadGrpMotorista), conf(conf_)
{
    ui->setupUi(this);
    idGrupo = 0;
    nomeGrupo.clear();
    ui->lstwGrupos->clear();
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

frmCadGrpMotorista::~frmCadGrpMotorista() { delete ui; }

// Hides QDialog::show so that each opening asks for fresh groups; the remembered selection of an
// earlier editing is dropped first.
void frmCadGrpMotorista::show()
{
    m_idSalvo = 0;
    m_nomeSalvo.clear();
    ui->lstwGrupos->clear();
    emit getGrupoMotoristas(this);
    QDialog::show();
}

void frmCadGrpMotorista::getListaGrpMotoristas(uint16_t, uint16_t)
{
    // Every group-list reply rewrites the cache, whoever asked for it.
    getListaGrpMotoristas(conf->getGrupoMotorista(), 0);
}

void frmCadGrpMotorista::getListaGrpMotoristas(QList<QStringList> lstGrupos, uint16_t)
{
    ui->lstwGrupos->clear();
    // Row 0 is passed over, and rows with fewer than two columns are ignored. Column 0 becomes the
    // item's id and column 1 its text, so a list of three full rows shows two groups.
    for (int i = 1; i < lstGrupos.size(); ++i) {
        const QStringList& linha = lstGrupos.at(i);
        if (linha.size() < 2)
            continue;
        auto* item = new QListWidgetItem(linha.at(1));
        item->setData(Qt::UserRole, linha.at(0));
        ui->lstwGrupos->addItem(item);
    }
    // The group just saved stays chosen.
    if (apoioJanelas::selecionar(ui->lstwGrupos, m_idSalvo, m_nomeSalvo)) {
        // Forgotten once the selection succeeds; until then the wish survives for the next reply.
        m_idSalvo = 0;
        m_nomeSalvo.clear();
    }
}

void frmCadGrpMotorista::recarregar()
{
    ui->lstwGrupos->clear();
    emit getGrupoMotoristas(this);
}

QString frmCadGrpMotorista::nomeParaEdicao(const QString& nome)
{
    // "12 - Frota  Sul" becomes "Frota Sul", and a name without "-" is kept whole. Keeping empty
    // parts guarantees that last() has an element, even for an empty name.
    return nome.split(QLatin1Char('-'), Qt::KeepEmptyParts).last().simplified();
}

void frmCadGrpMotorista::on_btnAdicionar_clicked()
{
    std::unique_ptr<frmCadGrupoEdit> editor(new frmCadGrupoEdit(this, conf, 0, QString(), QStringLiteral("novo")));
    editar(editor.get(), 0);
}

void frmCadGrpMotorista::on_btnEditar_clicked()
{
    if (!ui->lstwGrupos->currentItem()) {
        InterfaceUsuario::critica(nullptr, tr("Grupo não selecionado"), tr("Grupo deve ser informado para edição!"));
        return;
    }
    editExcGrupo(QStringLiteral("editar"));
}

void frmCadGrpMotorista::on_btnExcluir_clicked()
{
    if (!ui->lstwGrupos->currentItem()) {
        InterfaceUsuario::critica(nullptr, tr("Grupo não selecionado"), tr("Grupo deve ser informado para Exclusão!"));
        return;
    }
    editExcGrupo(QStringLiteral("excluir"));
}

// Shared by editing and deleting; tipo tells the editor which one it is. The id and name are
// copied out of the item before the editor runs, since a group-list reply may rebuild the list
// meanwhile.
void frmCadGrpMotorista::editExcGrupo(QString tipo)
{
    const QListWidgetItem* item = ui->lstwGrupos->currentItem();
    if (!item)
        return;
    idGrupo = apoioJanelas::idDoItem(item);
    nomeGrupo = item->text();
    std::unique_ptr<frmCadGrupoEdit> editor(
        new frmCadGrupoEdit(this, conf, int32_t(idGrupo), nomeParaEdicao(nomeGrupo), tipo));
    editar(editor.get(), idGrupo);
}

void frmCadGrpMotorista::editar(frmCadGrupoEdit* editor, uint32_t id)
{
    // Turns null if the editor is destroyed while it runs; aceito is then false and the editor is
    // not touched below.
    QPointer<frmCadGrupoEdit> vivo(editor);
    const int resultado = InterfaceUsuario::executar(editor);
    // An editor closed by the end of its login was no answer: nothing follows it.
    if (!InterfaceUsuario::respondida())
        return;
    const bool aceito = vivo && resultado == QDialog::Accepted;
    // Once the list is read again: the group saved is chosen; one left as it was (the editor
    // cancelled) stays chosen; a deleted one is gone.
    m_idSalvo = 0;
    // Renaming group 7 to "Sul" leaves 7 and "Sul"; a new group leaves 0 and its name; cancelling
    // on group 7 leaves 7 and no name; a confirmed deletion leaves both blank.
    m_nomeSalvo.clear();
    if (aceito && editor->tipo() != QLatin1String("excluir")) {
        m_idSalvo = id;
        m_nomeSalvo = editor->nome();
    } else if (!aceito) {
        m_idSalvo = id;
    }
    recarregar();
}
