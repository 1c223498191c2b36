/*
 * Lists the custom phrases of one status and sends each change to the server. Opening only checks
 * the right and asks for the active phrases; the reply fills the list and shows the window. Adding
 * and editing share one path through a modal editor, and after a change or deletion the list is
 * requested again rather than altered in place. The saved id and title are kept across that reload
 * so the phrase can be chosen again.
 */
#include "frmcadfrase.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmcadfrasepopup.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include "ui_dlgcadfrase.h"

#include <QListWidgetItem>

namespace {
// Bit 30 of the window-rights word: the phrases (and the route sheets).
constexpr quint64 kDireitoFrases = quint64(1) << 30;
// The request code a reply must match before getFraseOk takes it.
constexpr quint32 kCarregaFrases = 446;
} // namespace

frmCadFrase::frmCadFrase(QWidget* parent, cliConf* conf) : QDialog(parent), ui(new Ui::dlgCadFrase), m_conf(conf)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    if (m_conf) {
        connect(m_conf, &cliConf::getFraseOk, this, &frmCadFrase::getFraseOk);
        connect(this, &frmCadFrase::carregaFrases, m_conf, &cliConf::carregaFrases);
    }
}

frmCadFrase::~frmCadFrase()
{
    delete ui;
}

// Looks only at what the last reply put in the list. Predefined titles are kept out of it, which
// is why the editor receives those separately.
bool frmCadFrase::existeTitulo(const QString& titulo) const
{
    for (int i = 0; i < ui->lstTitFrases->count(); ++i)
        if (ui->lstTitFrases->item(i)->text() == titulo)
            return true;
    return false;
}

void frmCadFrase::mostra_janela()
{
    SLOG("frmCadFrase::mostra_janela", SDebug::ENTRADA, "%s\n", "mostra_janela()");
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoFrases, tr("Restrição de acesso")))
        return;
    // setChecked does not raise clicked, so the radio button slots stay quiet and a single request
    // goes out below.
    ui->rdbAtivos->setChecked(true);
    ui->rdbInativos->setChecked(false);
    ui->lndFiltro->clear();
    // Forgets a phrase saved earlier, so that reopening does not select it.
    m_idSalvo = 0;
    m_tituloSalvo.clear();
    emit carregaFrases(this, QStringLiteral("A"));
}

void frmCadFrase::getFraseOk(uint16_t ticket, QList<stFrase> lista)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kCarregaFrases))
        return;
    SLOG("frmCadFrase::getFraseOk", SDebug::ENTRADA, "%d\n", int(lista.size()));
    ui->lstTitFrases->clear();
    titulosPreDefinidos.clear();
    frases.clear();
    for (const stFrase& f : qAsConst(lista)) {
        // Predefined phrases are kept as titles only and can be neither listed nor edited here.
        if (f.status == QLatin1String("P")) {
            titulosPreDefinidos << f.titulo;
            continue;
        }
        auto* item = new QListWidgetItem(f.titulo);
        item->setData(Qt::UserRole, f.id);
        ui->lstTitFrases->addItem(item);
        frases << f;
    }
    // The phrase just saved stays chosen (a new one by its title, which no other phrase has).
    if (apoioJanelas::selecionar(ui->lstTitFrases, quint32(m_idSalvo), m_tituloSalvo)) {
        // The saved pair is dropped only once found. A phrase saved as inactive while the active
        // ones are shown is missing from this reply, so the pair waits for a list that has it.
        ui->lstTitFrases->currentItem()->setSelected(true);
        m_idSalvo = 0;
        m_tituloSalvo.clear();
    }
    show();
}

// Keeps titles that begin or end with the filter, in either case, but not those with it only in
// the middle: "ve" keeps "Vermelho" and "Chave" and hides "Avenida". An empty filter shows every
// title.
void frmCadFrase::on_lndFiltro_textChanged(const QString& filtro)
{
    for (int i = 0; i < ui->lstTitFrases->count(); ++i) {
        QListWidgetItem* item = ui->lstTitFrases->item(i);
        const QString t = item->text();
        item->setHidden(!filtro.isEmpty() && !t.startsWith(filtro, Qt::CaseInsensitive) &&
                        !t.endsWith(filtro, Qt::CaseInsensitive));
    }
}

void frmCadFrase::on_rdbAtivos_clicked()
{
    emit carregaFrases(this, QStringLiteral("A"));
}

void frmCadFrase::on_rdbInativos_clicked()
{
    emit carregaFrases(this, QStringLiteral("I"));
}

void frmCadFrase::recarregar()
{
    emit carregaFrases(this, ui->rdbInativos->isChecked() ? QStringLiteral("I") : QStringLiteral("A"));
}

// novaFrase, not the id, decides between new and existing, so callers set it first.
void frmCadFrase::editar(qint32 id)
{
    frmCadFrasePopUp editor(this, titulosPreDefinidos);
    if (novaFrase) {
        editor.setTitulo(QString());
    } else {
        for (const stFrase& f : qAsConst(frases)) {
            if (f.id != id)
                continue;
            editor.setTitulo(f.titulo);
            editor.setFrase(f.frase);
            // Set before the editor runs, because the editor reads it from this window.
            tituloAnterior = f.titulo;
            if (f.status == QLatin1String("I"))
                editor.setInativa(true);
            break;
        }
    }
    if (InterfaceUsuario::executar(&editor) != QDialog::Accepted)
        return;
    // Kept before the reload is requested, so the reply can find the phrase. Cancelling returns
    // earlier and leaves any older pair as it was.
    m_idSalvo = novaFrase ? 0 : id;
    m_tituloSalvo = editor.titulo();
    // Emitted before the reload request, so that the list asked for next follows the change.
    emit atualizaFrases(this, novaFrase ? 0 : id, editor.status(), editor.titulo(), editor.frase());
    recarregar();
    // Clearing runs the filter slot, which shows the hidden titles again, so the saved phrase is
    // not left out of sight.
    ui->lndFiltro->clear();
}

void frmCadFrase::on_btnAdicionar_clicked()
{
    novaFrase = true;
    editar(0);
}

void frmCadFrase::on_btnEditar_clicked()
{
    novaFrase = false;
    const QList<QListWidgetItem*> sel = ui->lstTitFrases->selectedItems();
    if (sel.isEmpty()) {
        InterfaceUsuario::informacao(this, tr("Editar Frase"), tr("Favor selecionar uma frase"));
        return;
    }
    editar(qint32(apoioJanelas::idDoItem(sel.first())));
}

void frmCadFrase::on_btnExcluir_clicked()
{
    const QList<QListWidgetItem*> sel = ui->lstTitFrases->selectedItems();
    if (sel.isEmpty()) {
        InterfaceUsuario::informacao(this, tr("Excluir Frase"), tr("Favor selecionar uma frase"));
        return;
    }
    const QString texto = tr("Deseja realmente excluir a frase, \"") + sel.first()->text() + tr("\"?");
    // Text and id are read before the question opens, since a reply arriving meanwhile would clear
    // the list and delete the item.
    const qint32 id = qint32(apoioJanelas::idDoItem(sel.first()));
    if (!apoioJanelas::perguntar(this, tr("Excluir Frase"), texto))
        return;
    emit apagaFrases(this, id);
    recarregar();
}

void frmCadFrase::on_btnFechar_clicked()
{
    close();
}
