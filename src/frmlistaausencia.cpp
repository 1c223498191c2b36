#include "frmlistaausencia.h"
#include "ui_frmlistaausencia.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "frmcadausencia.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QLocale>
#include <QPointer>
#include <QTableWidgetItem>

namespace
{
constexpr quint32 kAusencias = 435;
const QString kData = QStringLiteral("dd/MM/yyyy");

QTableWidgetItem* celula(const QString& texto, const QVariant& dado)
{
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setData(Qt::UserRole, dado);
    return item;
}
} // namespace

frmListaAusencia::frmListaAusencia(QWidget* parent, int32_t idMotorista, QDate inicio, QDate fim,
                                   const QString& nomeMotorista, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmListaAusencia), conf(conf), idMotorista(idMotorista), inicio(inicio), fim(fim)
{
    ui->setupUi(this);
    const QLocale local = QLocale::system();
    ui->lbTitulo->setTextFormat(Qt::PlainText);
    ui->lbTitulo->setText(nomeMotorista + tr(" de ") + local.toString(inicio, QLocale::ShortFormat) + tr(" até ")
                          + local.toString(fim, QLocale::ShortFormat));
    if (conf) {
        connect(conf, &cliConf::getAusenciaOk, this, &frmListaAusencia::getAusenciaOk);
        connect(this, &frmListaAusencia::getAusencias, conf, &cliConf::getAusencias);
    }
    atualizar();
}

frmListaAusencia::~frmListaAusencia()
{
    delete ui;
}

void frmListaAusencia::atualizar()
{
    emit getAusencias(this, idMotorista, inicio, fim);
}

void frmListaAusencia::getAusenciaOk(uint16_t ticket, QList<stAusencia> lista)
{
    // Another window's absences (another driver's, perhaps) never land here.
    if (!apoioJanelas::ehMinhaResposta(conf, this, ticket, kAusencias))
        return;
    QTableWidget* t = ui->lstAusencia;
    t->clearContents();
    t->setRowCount(0);
    linhas.clear();
    for (int n = 0; n < lista.size(); ++n) {
        const stAusencia& a = lista.at(n);
        t->insertRow(n);
        t->setItem(n, 0, celula(a.justificativa, n));
        t->setItem(n, 1, celula(a.dtInicial.toString(kData), n));
        t->setItem(n, 2, celula(a.dtFinal.toString(kData), a.id));
        linhas.insert(n, a);
    }
    // The absence just saved, or the one the editor left as it was, stays chosen: by its id, a new
    // one by what was saved (the last such).
    if (!salva)
        return;
    salva = false;
    for (int n = t->rowCount() - 1; n >= 0; --n) {
        const stAusencia& a = linhas.value(n);
        if (gravada.id != 0 ? a.id == gravada.id
                            : a.justificativa == gravada.justificativa && a.dtInicial == gravada.dtInicial
                                  && a.dtFinal == gravada.dtFinal) {
            t->setCurrentCell(n, 0);
            t->selectRow(n);
            return;
        }
    }
}

bool frmListaAusencia::selecionada(const QString& titulo, stAusencia* ausencia)
{
    const QList<QTableWidgetItem*> itens = ui->lstAusencia->selectedItems();
    // The row's key is in its first cell, whichever cell of the row was selected first.
    const QTableWidgetItem* chave = itens.isEmpty() ? nullptr : ui->lstAusencia->item(itens.first()->row(), 0);
    const int linha = chave ? chave->data(Qt::UserRole).toInt() : -1;
    if (!linhas.contains(linha)) {
        InterfaceUsuario::informacao(this, titulo, tr("Favor selecione uma ausência"));
        return false;
    }
    *ausencia = linhas.value(linha);
    return true;
}

void frmListaAusencia::editar(int32_t idAusencia, const QString& justificativa, int16_t modo, QDate de, QDate ate)
{
    QPointer<frmCadAusencia> editor(new frmCadAusencia(this, conf, idAusencia, justificativa, modo, idMotorista, de, ate));
    const int resultado = InterfaceUsuario::executar(editor);
    const bool aceito = editor && resultado == QDialog::Accepted;
    // Once the list is read again: the absence saved is chosen; one left as it was (the editor
    // cancelled) stays chosen; a deleted one is gone.
    salva = aceito ? modo != 3 : idAusencia != 0;
    gravada = stAusencia();
    gravada.id = idAusencia;
    if (aceito && modo != 3)
        gravada = editor->gravada();
    delete editor.data();
    if (InterfaceUsuario::respondida()) // not when the end of the login closed the editor
        atualizar();
}

void frmListaAusencia::on_btnAdicionar_clicked()
{
    editar(0, QString(), 1, inicio, fim);
}

void frmListaAusencia::on_btnEditar_clicked()
{
    stAusencia a;
    if (selecionada(tr("Editar Ausência"), &a))
        editar(a.id, a.justificativa, 2, a.dtInicial, a.dtFinal);
}

void frmListaAusencia::on_btnExcluir_clicked()
{
    stAusencia a;
    if (selecionada(tr("Excluir Ausencia"), &a))
        editar(a.id, a.justificativa, 3, a.dtInicial, a.dtFinal);
}

void frmListaAusencia::on_btnFechar_clicked()
{
    reject();
}

void frmListaAusencia::on_lstAusencia_itemClicked(QTableWidgetItem* item)
{
    if (item)
        ui->lstAusencia->selectRow(item->row());
}
