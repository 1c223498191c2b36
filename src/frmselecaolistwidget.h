#ifndef FRMSELECAOLISTWIDGET_H
#define FRMSELECAOLISTWIDGET_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QListWidgetItem;
namespace Ui
{
class dlgSelecaoListWidget;
}

// A small modal picker of several entries of a list: the caller loads texts with their ids and a
// title, runs it, and on acceptance reads the chosen items (text, and the id in the user role).
// The items belong to the picker; the caller deletes the picker after each use.
class frmSelecaoListWidget : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelecaoListWidget(QWidget* parent);
    ~frmSelecaoListWidget() override;

    // Replaces the entries: one per text, with the id at the same position (0 where ids run
    // short). The title names the window and, followed by ":", the list.
    void carregarLista(const QStringList& textos, const QList<uint32_t>& ids, const QString& titulo);
    // The selected entries, in the order they were selected.
    QList<QListWidgetItem*> getItensSelecionados() const;

private:
    Ui::dlgSelecaoListWidget* ui;
};

#endif // FRMSELECAOLISTWIDGET_H
