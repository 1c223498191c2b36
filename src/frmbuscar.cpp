/*
 * Lists cached records by name, narrows them with a regular expression and keeps the id and text
 * of the entry the operator accepts. The constructor loads the rows for areas and points, while
 * point groups are listed in exec() because the caller hands them in after construction. Rows pass
 * through adicionar(), which stores the id beside the visible text. getId() and getTexto() have a
 * result only after Ok closed the dialog with an entry selected.
 */
#include "frmbuscar.h"
#include "ui_dlgbuscar.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosareazpt.h"
#include "dadospontoreferencia.h"
#include "interfaceusuario.h"

#include <QAbstractItemModel>
#include <QListWidgetItem>
#include <QSignalBlocker>
#include <QRegExp>

frmBuscar::frmBuscar(QWidget* parent, cliConf* conf, quint8 modo)
    : QDialog(parent), ui(new Ui::dlgBuscar), m_conf(conf), m_modo(modo)
{
    ui->setupUi(this);
    setWindowTitle(tr("Formulário de busca"));
    QStringList textos;
    QVariantList ids;
    switch (m_modo) {
    case AREAS:
        for (const dadosAreaZpt& a : m_conf->getAreasZpt()) {
            textos << a.getNome();
            ids << a.getId();
        }
        adicionar(textos, ids);
        break;
    case PONTOS:
        for (const dadosPontoReferencia& p : m_conf->getPontosReferencia(false)) {
            textos << p.getNome();
            ids << p.getPoreoid();
        }
        adicionar(textos, ids);
        break;
    case GRUPOS_PONTOS:
        // Only the layout selector gets its entries here. The groups and the layout id arrive
        // later through the setters, so listarGrupos() has nothing to add until exec() calls it.
        for (const QStringList& l : m_conf->getLayoutGrupoPonto())
            if (l.size() >= 2)
                ui->cmbLayoutGrupoPontos->addItem(l.at(1), l.at(0));
        listarGrupos();
        break;
    default:
        break;
    }
}

frmBuscar::~frmBuscar()
{
    delete ui;
}

void frmBuscar::adicionar(const QStringList& textos, const QVariantList& ids)
{
    QListWidget* lista = ui->lstwRespostas;
    // New rows start after the existing ones: with 3 rows present, ids.at(0) goes to row 3. The
    // two lists must have the same length and the list must keep insertion order, or ids would
    // land on other rows. Nothing is cleared here, so a caller that wants to replace the rows
    // clears the list first.
    const int inicio = lista->count();
    // One insertion for all the rows; their ids are not shown, so setting them need not be announced.
    lista->addItems(textos);
    const QSignalBlocker bloqueio(lista->model());
    for (int i = 0; i < ids.size(); ++i)
        lista->item(inicio + i)->setData(Qt::UserRole, ids.at(i));
}

void frmBuscar::listarGrupos()
{
    QStringList textos;
    QVariantList ids;
    for (const QStringList& g : m_grupos)
        if (g.size() >= 2) {
            textos << g.at(1);
            ids << g.at(0);
        }
    adicionar(textos, ids);
}

void frmBuscar::mensagem(const QString& texto)
{
    InterfaceUsuario::informacao(this, windowTitle(), texto);
}

int frmBuscar::exec()
{
    // The layout selector only matters for point groups, so the other modes hide it.
    if (m_modo != GRUPOS_PONTOS) {
        ui->lblLayoutGrupoPontos->hide();
        ui->cmbLayoutGrupoPontos->hide();
    } else if (m_idLayout == 0) {
        ui->cmbLayoutGrupoPontos->setCurrentIndex(0);
    } else {
        // The preset layout is looked up by id from index 1 on, as index 0 counts as no layout
        // chosen. Selecting it does not run the change slot's work because m_aberto is still
        // false; the groups are then listed once, below.
        for (int i = 0; i < ui->cmbLayoutGrupoPontos->count(); ++i)
            if (ui->cmbLayoutGrupoPontos->itemData(i).toInt() == m_idLayout && i > 0) {
                ui->cmbLayoutGrupoPontos->setCurrentIndex(i);
                break;
            }
        listarGrupos();
    }
    m_aberto = true;
    const int r = InterfaceUsuario::executar(this);
    m_aberto = false;
    return r;
}

void frmBuscar::on_cmbLayoutGrupoPontos_currentIndexChanged(int index)
{
    // Changes made while the constructor or exec() prepares the selector are ignored; only a
    // choice in the running dialog reloads the list.
    if (!m_aberto || m_modo != GRUPOS_PONTOS)
        return;
    ui->lstwRespostas->clear();
    if (index >= 1) {
        m_idLayout = ui->cmbLayoutGrupoPontos->itemData(index).toInt();
        listarGrupos();
    }
}

void frmBuscar::on_btnBuscar_clicked()
{
    // Blanks are collapsed in the expression too, so "posto   sul" searches for "posto sul". Blank
    // input is refused, since an empty expression would match every name.
    const QString texto = ui->ledtBuscar->text().simplified();
    if (texto.isEmpty()) {
        mensagem(tr("é necessário digitar um texto!"));
        return;
    }
    // An invalid expression matches nothing.
    QRegExp rx(texto, Qt::CaseInsensitive);
    // The match may lie anywhere in the name: "posto.*sul" finds "Novo Posto 3 Sul".
    auto casa = [&rx](const QString& nome) { return rx.isValid() && rx.indexIn(nome) != -1; };
    QStringList textos;
    QVariantList ids;
    switch (m_modo) {
    case AREAS:
        ui->lstwRespostas->clear();
        for (const dadosAreaZpt& a : m_conf->getAreasZpt()) {
            // The area name is matched and shown with its blanks collapsed, in line with the
            // collapsed search text.
            const QString nome = a.getNome().simplified();
            if (casa(nome)) {
                textos << nome;
                ids << a.getId();
            }
        }
        adicionar(textos, ids);
        break;
    case PONTOS:
        ui->lstwRespostas->clear();
        for (const dadosPontoReferencia& p : m_conf->getPontosReferencia(false))
            if (casa(p.getNome())) {
                textos << p.getNome();
                ids << p.getPoreoid();
            }
        adicionar(textos, ids);
        break;
    case GRUPOS_PONTOS:
        // This test comes before the list is cleared, so a refused search leaves the shown rows in
        // place.
        if (ui->cmbLayoutGrupoPontos->currentIndex() == 0) {
            mensagem(tr("é necessário selecionar um layout de grupo de pontos!"));
            return;
        }
        ui->lstwRespostas->clear();
        for (const QStringList& g : m_grupos)
            if (g.size() >= 2 && casa(g.at(1))) {
                textos << g.at(1);
                ids << g.at(0);
            }
        adicionar(textos, ids);
        break;
    default:
        break;
    }
}

void frmBuscar::on_btnOk_clicked()
{
    QListWidgetItem* item = ui->lstwRespostas->currentItem();
    if (!item) {
        // An Ok without a selection resets the result and keeps the dialog open, so no half-made
        // choice can be read.
        m_id = 0;
        m_texto.clear();
        mensagem(tr("é necessário selecionar um item da lista!"));
        return;
    }
    m_id = apoioJanelas::idDoDado(item->data(Qt::UserRole));
    m_texto = item->text();
    accept();
}
