/*
 * Asks for the name of an area's copy and writes it into the caller's string only on save.
 * carregar() stores the names in use and a pointer to that string, then proposes a name; each text
 * change decides whether saving is possible and records the last acceptable text in m_proposto.
 * The caller must load the dialog before running it.
 */
#include "frmcadareajaembarcada.h"

#include "ui_frmcadareajaembarcada.h"

#include <QEvent>

#include <QPushButton>
#include <QStringList>

FrmCadAreaJaEmbarcada::FrmCadAreaJaEmbarcada(QWidget* parent) : QDialog(parent), ui(new Ui::FrmCadAreaJaEmbarcada)
{
    ui->setupUi(this);
    // The error text is set as markup, which this format renders.
    ui->label_erro->setTextFormat(Qt::RichText);
    limpar();
}

FrmCadAreaJaEmbarcada::~FrmCadAreaJaEmbarcada()
{
    delete ui;
}

void FrmCadAreaJaEmbarcada::limpar()
{
    ui->label->setText(tr("Digite o nome da nova área:"));
    ui->lnNovoNomeDaArea->setVisible(true);
    ui->pbSalvar->setVisible(true);
    ui->pbCancelar->setVisible(true);
    ui->lnNovoNomeDaArea->clear();
}

QString FrmCadAreaJaEmbarcada::proposta(const QString& nome)
{
    QStringList partes = nome.split(QLatin1Char('_'));
    if (partes.size() > 1) {
        bool ok = false;
        // The sum is done in 64 bits: a suffix of 2147483647 still parses as int and gives
        // 2147483648 instead of overflowing.
        const qint64 n = partes.last().toInt(&ok, 10);
        if (ok) {
            partes.removeLast();
            return partes.join(QLatin1Char('_')) + QLatin1Char('_') + QString::number(n + 1);
        }
    }
    // No "_", or a last part that is not a 32-bit number (AREA_NORTE): a new suffix.
    return nome + QStringLiteral("_1");
}

void FrmCadAreaJaEmbarcada::carregar(const frmCadAreaOnlineWebFrame::Areas& area, QString& nome,
                                     QSet<QString> nomesExistentes)
{
    limpar();
    m_nomesExistentes = nomesExistentes;
    m_area = area;
    // Only the address is kept; on_pbSalvar_clicked() writes through it later.
    m_nome = &nome;
    ui->lnNovoNomeDaArea->setText(proposta(nome));
    // The check runs even when the text did not change.
    on_lnNovoNomeDaArea_textChanged(ui->lnNovoNomeDaArea->text());
}

void FrmCadAreaJaEmbarcada::on_lnNovoNomeDaArea_textChanged(const QString& texto)
{
    if (m_nomesExistentes.contains(texto)) {
        ui->label_erro->setText(QStringLiteral("<i><font color=\"#d90000\">%1</font></i>")
                                    .arg(tr("Esse nome de área já existe").toHtmlEscaped()));
        ui->pbSalvar->setEnabled(false);
        return;
    }
    ui->label_erro->clear();
    // A blank name could not be found again after the list reloads.
    ui->pbSalvar->setEnabled(!texto.simplified().isEmpty());
    // Refused texts never reach m_proposto, so it holds the last name that could be saved.
    if (ui->pbSalvar->isEnabled())
        m_proposto = texto;
}

void FrmCadAreaJaEmbarcada::on_pbSalvar_clicked()
{
    if (!ui->pbSalvar->isEnabled())
        return;
    if (m_nome)
        *m_nome = m_proposto;
    accept();
}

void FrmCadAreaJaEmbarcada::on_pbCancelar_clicked()
{
    // Clears the field but leaves the caller's string as it was; close() then ends the run as
    // rejected.
    limpar();
    close();
}

void FrmCadAreaJaEmbarcada::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(evento);
}

#include "moc_frmcadareajaembarcada.cpp"
