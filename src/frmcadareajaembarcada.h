#ifndef FRMCADAREAJAEMBARCADA_H
#define FRMCADAREAJAEMBARCADA_H

#include "frmcadareaonlinewebframe.h"

#include <QDialog>
#include <QSet>
#include <QString>

namespace Ui {
class FrmCadAreaJaEmbarcada;
}

// The small dialog in which the operator names the copy of an area: it proposes a name derived
// from the area's, refuses names of the list (exactly, case-sensitively) and blank names, and on
// "Salvar" writes the chosen name into the caller's text. It sends nothing to the server.
class FrmCadAreaJaEmbarcada : public QDialog
{
    Q_OBJECT

public:
    explicit FrmCadAreaJaEmbarcada(QWidget* parent = nullptr);
    ~FrmCadAreaJaEmbarcada() override;

    // Loads the dialog for one copy; the caller then runs it. 'nome' holds the area's name and
    // receives the new one on "Salvar" (it must outlive the run).
    void carregar(const frmCadAreaOnlineWebFrame::Areas& area, QString& nome, QSet<QString> nomesExistentes);
    void limpar();

    // The name proposed for a copy of an area named 'nome': "_1" appended, or the number after
    // the last "_" plus one (AREA_9 gives AREA_10, AREA_007 gives AREA_8).
    static QString proposta(const QString& nome);

    QString nomeProposto() const { return m_proposto; }

private slots:
    void on_lnNovoNomeDaArea_textChanged(const QString& texto);
    void on_pbSalvar_clicked();
    void on_pbCancelar_clicked();

protected:
    void changeEvent(QEvent* evento) override;

private:
    Ui::FrmCadAreaJaEmbarcada* ui;
    frmCadAreaOnlineWebFrame::Areas m_area;
    QString* m_nome = nullptr;
    QString m_proposto;
    QSet<QString> m_nomesExistentes;
};

#endif // FRMCADAREAJAEMBARCADA_H
