/*
 * Fills one list widget with logins, groups or vehicles and reads the picks back as a code and an
 * id string. Vehicles and logins are copied from conf; groups stay empty until
 * carregarGrupoVeiculosOk delivers them. The combo index ties it all together: 0, 1 and 2 mean the
 * same kind in the constructor, in the code table and in on_comboBox_currentIndexChanged, so a
 * change of order must be made in all three.
 */
#include "frmrelgruposveiculos.h"
#include "ui_frmrelgruposveiculos.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QListWidgetItem>

FrmRelGruposVeiculos::FrmRelGruposVeiculos(QWidget* parent, cliConf* conf_, int32_t maximo_)
    : QWidget(parent), ui(new Ui::FrmRelGruposVeiculos), maximo(maximo_), conf(conf_)
{
    ui->setupUi(this);
    ui->labelMaxItensSell->setText(tr("Seleção máxima de %1 itens").arg(maximo));
    veiculos = conf->getVeiculos();
    logins = conf->getLogins();
    ui->cbTodos->setChecked(true);
    // setChecked emits only on a change: the form starts unticked, so the slot has run.
    ui->comboBox->addItem(tr("Logins"), 0);
    ui->comboBox->addItem(tr("Grupos"), 1);
    ui->comboBox->addItem(tr("Veículos"), 2);
    // Moving to index 1 runs the fill slot while grupos is still empty, so the list stays blank
    // until the group reply.
    ui->comboBox->setCurrentIndex(1);
}

FrmRelGruposVeiculos::~FrmRelGruposVeiculos()
{
    delete ui;
}

QString FrmRelGruposVeiculos::getTipoSelecao() const
{
    // Rows follow the combo's order, columns the state of cbTodos: index 1 with the box ticked
    // gives "TG".
    static const char* const kCodigos[3][2] = {{"LS", "TL"}, {"GS", "TG"}, {"VS", "TV"}};
    const int i = ui->comboBox->currentIndex();
    if (i < 0 || i > 2)
        return QString();
    return QString::fromLatin1(kCodigos[i][ui->cbTodos->isChecked() ? 1 : 0]);
}

QString FrmRelGruposVeiculos::getSelecionados() const
{
    if (ui->cbTodos->isChecked())
        return QString();
    QStringList ids;
    for (const QListWidgetItem* item : ui->listWidget->selectedItems())
        ids << QString::number(item->data(Qt::UserRole).toInt());
    return ids.join(QLatin1Char(','));
}

void FrmRelGruposVeiculos::getLoginsOk(uint16_t)
{
    logins = conf->getLogins();
    if (ui->comboBox->currentIndex() == 0)
        on_comboBox_currentIndexChanged(0);
}

void FrmRelGruposVeiculos::carregarGrupoVeiculosOk(uint16_t, QList<QStringList> lstGruposVeiculos)
{
    grupos = lstGruposVeiculos;
    if (ui->comboBox->currentIndex() == 1)
        on_comboBox_currentIndexChanged(1);
}

void FrmRelGruposVeiculos::on_cbTodos_toggled(bool checked)
{
    ui->listWidget->setEnabled(!checked);
    ui->labelMaxItensSell->setVisible(!checked);
    // Drops the picks, so none come back when the box is unticked again.
    ui->listWidget->clearSelection();
}

void FrmRelGruposVeiculos::on_listWidget_itemSelectionChanged()
{
    // With a maximum of 3, a range pick of 5 is cut by nested runs that see 5, 4 and then 3 items.
    const QList<QListWidgetItem*> itens = ui->listWidget->selectedItems();
    // The item just picked is the last of the list's selection; taking it off runs this again.
    if (itens.size() > maximo)
        itens.last()->setSelected(false);
}

void FrmRelGruposVeiculos::on_comboBox_currentIndexChanged(int index)
{
    QListWidget* lista = ui->listWidget;
    lista->clear();
    // The item's parent is the list, which appends and owns it. Its id goes in Qt::UserRole, where
    // getSelecionados reads it.
    auto item = [lista](const QString& texto, const QVariant& id) {
        auto* i = new QListWidgetItem(texto, lista);
        i->setData(Qt::UserRole, id);
    };
    switch (index) {
    case 0:
        // The cache's login list begins with its column names: a row whose id is not a
        // positive number is not listed.
        for (const QStringList& l : qAsConst(logins)) {
            const int id = l.value(0).toInt();
            if (id > 0)
                item(QStringLiteral("%1: %2").arg(l.value(1), l.value(2)), id);
        }
        break;
    case 1:
        for (const QStringList& g : qAsConst(grupos))
            item(g.value(1), g.value(0).toInt());
        break;
    case 2:
        // Id 0 is skipped here, whereas groups are listed whatever their id.
        for (const dadosVeiculo& v : qAsConst(veiculos))
            if (v.getVeioid() != 0)
                item(v.getPlaca(), v.getVeioid());
        break;
    default:
        break;
    }
}

#include "moc_frmrelgruposveiculos.cpp"
