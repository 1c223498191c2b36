/*
 * Fills a list widget with texts, keeping each id in its item's user role, and lets two buttons
 * end the dialog as accepted or rejected.
 */
#include "frmselecaolistwidget.h"
#include "ui_dlgselecaolistwidget.h"

#include <QListWidgetItem>

frmSelecaoListWidget::frmSelecaoListWidget(QWidget* parent) : QDialog(parent), ui(new Ui::dlgSelecaoListWidget)
{
    ui->setupUi(this);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnSelecionar, &QPushButton::clicked, this, &QDialog::accept);
    // In this mode a plain click toggles one entry and leaves the others selected.
    ui->lstwLista->setSelectionMode(QAbstractItemView::MultiSelection);
    ui->lstwLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

frmSelecaoListWidget::~frmSelecaoListWidget()
{
    delete ui;
}

void frmSelecaoListWidget::carregarLista(const QStringList& textos, const QList<uint32_t>& ids, const QString& titulo)
{
    setWindowTitle(titulo);
    ui->lblNome->setText(titulo + QLatin1Char(':'));
    QListWidget* lista = ui->lstwLista;
    lista->setUpdatesEnabled(false);
    // Deletes the old items, so pointers obtained earlier from getItensSelecionados() dangle after
    // a reload.
    lista->clear();
    for (int i = 0; i < textos.size(); ++i) {
        auto* item = new QListWidgetItem(textos.at(i));
        item->setData(Qt::UserRole, ids.value(i));
        lista->addItem(item);
    }
    lista->setUpdatesEnabled(true);
}

QList<QListWidgetItem*> frmSelecaoListWidget::getItensSelecionados() const
{
    return ui->lstwLista->selectedItems();
}
