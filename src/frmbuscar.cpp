#include "frmbuscar.h"
#include "ui_dlgbuscar.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosareazpt.h"
#include "dadospontoreferencia.h"
#include "interfaceusuario.h"

#include <QListWidgetItem>
#include <QRegExp>

frmBuscar::frmBuscar(QWidget* parent, cliConf* conf, quint8 modo)
    : QDialog(parent), ui(new Ui::dlgBuscar), m_conf(conf), m_modo(modo)
{
    ui->setupUi(this);
    setWindowTitle(tr("Formulário de busca"));
    switch (m_modo) {
    case AREAS:
        for (const dadosAreaZpt& a : m_conf->getAreasZpt())
            adicionar(a.getNome(), a.getId());
        break;
    case PONTOS:
        for (const dadosPontoReferencia& p : m_conf->getPontosReferencia(false))
            adicionar(p.getNome(), p.getPoreoid());
        break;
    case GRUPOS_PONTOS:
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

void frmBuscar::adicionar(const QString& texto, const QVariant& id)
{
    auto* item = new QListWidgetItem(texto, ui->lstwRespostas);
    item->setData(Qt::UserRole, id);
}

void frmBuscar::listarGrupos()
{
    for (const QStringList& g : m_grupos)
        if (g.size() >= 2)
            adicionar(g.at(1), g.at(0));
}

void frmBuscar::mensagem(const QString& texto)
{
    InterfaceUsuario::informacao(this, windowTitle(), texto);
}

int frmBuscar::exec()
{
    if (m_modo != GRUPOS_PONTOS) {
        ui->lblLayoutGrupoPontos->hide();
        ui->cmbLayoutGrupoPontos->hide();
    } else if (m_idLayout == 0) {
        ui->cmbLayoutGrupoPontos->setCurrentIndex(0);
    } else {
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
    const QString texto = ui->ledtBuscar->text().simplified();
    if (texto.isEmpty()) {
        mensagem(tr("é necessário digitar um texto!"));
        return;
    }
    // An invalid expression matches nothing.
    QRegExp rx(texto, Qt::CaseInsensitive);
    auto casa = [&rx](const QString& nome) { return rx.isValid() && rx.indexIn(nome) != -1; };
    switch (m_modo) {
    case AREAS:
        ui->lstwRespostas->clear();
        for (const dadosAreaZpt& a : m_conf->getAreasZpt()) {
            const QString nome = a.getNome().simplified();
            if (casa(nome))
                adicionar(nome, a.getId());
        }
        break;
    case PONTOS:
        ui->lstwRespostas->clear();
        for (const dadosPontoReferencia& p : m_conf->getPontosReferencia(false))
            if (casa(p.getNome()))
                adicionar(p.getNome(), p.getPoreoid());
        break;
    case GRUPOS_PONTOS:
        if (ui->cmbLayoutGrupoPontos->currentIndex() == 0) {
            mensagem(tr("é necessário selecionar um layout de grupo de pontos!"));
            return;
        }
        ui->lstwRespostas->clear();
        for (const QStringList& g : m_grupos)
            if (g.size() >= 2 && casa(g.at(1)))
                adicionar(g.at(1), g.at(0));
        break;
    default:
        break;
    }
}

void frmBuscar::on_btnOk_clicked()
{
    QListWidgetItem* item = ui->lstwRespostas->currentItem();
    if (!item) {
        m_id = 0;
        m_texto.clear();
        mensagem(tr("é necessário selecionar um item da lista!"));
        return;
    }
    m_id = apoioJanelas::idDoDado(item->data(Qt::UserRole));
    m_texto = item->text();
    accept();
}
