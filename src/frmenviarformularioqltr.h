#ifndef FRMENVIARFORMULARIOQLTR_H
#define FRMENVIARFORMULARIOQLTR_H

#include "macroqltr.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QVBoxLayout;

// The form of one macro of the QLTR layout on a vehicle: one input per field of the macro, line
// by line as the terminal shows it, each with a box that sends it blank. "&Enviar" composes the
// message: the macro's head and one value per field, each closed by "|".
class frmEnviarFormularioQLTR : public QDialog
{
    Q_OBJECT
public:
    frmEnviarFormularioQLTR(const QString& placa, const QString& nome, const QString& macro,
                            QWidget* parent = nullptr);

    QString mensagem() const { return m_mensagem; }
    // The entries and the widgets made for them, with one kind letter per widget (tests).
    const QList<macroQltr::entradaFormulario>& entradas() const { return m_entradas; }
    QList<QWidget*> widgets() const { return m_widgets; }
    QString tipos() const { return m_tipos; }
    QCheckBox* caixaTodos() const { return m_todos; }

private slots:
    void btnOk_clicked();

private:
    void montar();

    QString m_nome;
    int m_aba = 0;
    int m_tecla = 0;
    QList<macroQltr::entradaFormulario> m_entradas;
    QList<QWidget*> m_widgets;
    QString m_tipos;
    QString m_mensagem;
    QCheckBox* m_todos;
    QVBoxLayout* m_caixa;
};

#endif // FRMENVIARFORMULARIOQLTR_H
