#ifndef FRMIMPAREAINCONSISTENCIAS_H
#define FRMIMPAREAINCONSISTENCIAS_H

#include "stareaimportacao.h"

#include <QDialog>
#include <QList>
#include <QString>

namespace Ui {
class frmImpAreaInconsistencias;
}
class QTableWidget;
class QTableWidgetItem;
class cliConf;

// The rows of an area import that need the user: those with inconsistencies and those named like a
// registered area of their kind, on two pages (name, layout). The user renames, replaces or
// deletes rows of the import list itself; "Concluir" hands the list to the save once nothing is
// left. The list is emptied when the dialog goes, whatever its outcome.
class frmImpAreaInconsistencias : public QDialog
{
    Q_OBJECT

public:
    frmImpAreaInconsistencias(QWidget* parent, cliConf* conf, QList<stAreaImportacao>* lista, QString arquivo);
    ~frmImpAreaInconsistencias() override;

    // The texts of the set bits in ascending order, joined with nothing between them.
    static QString textoErros(quint16 erros);

    void preencherTabelas();

signals:
    void salvarAreas(QList<stAreaImportacao>& lArea);

public slots:
    void tableitemchanged(QTableWidgetItem* item);

private slots:
    void on_btnSelecionarTudo_clicked();
    void on_btnSubstituir_clicked();
    void on_btnRenomear_clicked();
    void on_btnExcluir_clicked();
    void on_btnConcluir_clicked();
    void on_tabInconsistencias_currentChanged(int index);

protected:
    void changeEvent(QEvent* evento) override;

private:
    QTableWidget* tabelaAtual() const;
    bool paginaNome() const;
    // The table rows checked, in the order shown.
    QList<int> marcadas(QTableWidget* t) const;
    static quint32 linhaDe(QTableWidget* t, int linhaTabela);
    // The import rows by line number.
    QHash<quint32, int> indicePorLinha() const;
    void acrescentar(QTableWidget* t, const stAreaImportacao& a, const QString& texto, bool nomeEditavel);
    void atualizarBotoes();

    Ui::frmImpAreaInconsistencias* ui;
    cliConf* conf;
    QList<stAreaImportacao>* lista;
    bool alterado = false;
};

#endif // FRMIMPAREAINCONSISTENCIAS_H
