#ifndef FRMCADFRASEPOPUP_H
#define FRMCADFRASEPOPUP_H

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;

namespace Ui {
class dlgCadFrasePopUp;
}

// The editor of one custom phrase, run modally by the phrases list (its parent), which reads
// the title, text and status once it is accepted. It sends nothing itself.
class frmCadFrasePopUp : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxTitulo = 20;
    static constexpr int kMaxFrase = 100;

    frmCadFrasePopUp(QWidget* parent, QStringList titulosPreDefinidos);
    ~frmCadFrasePopUp() override;

    void setTitulo(const QString& titulo);
    QString titulo() const;
    void setFrase(const QString& frase);
    QString frase() const; // as plain text
    void setInativa(bool inativa);
    QString status() const; // "I" when "Inativar Frase" is ticked, else "A"

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();
    void on_ledtNome_textChanged();
    void on_ldtFrase_textChanged();

private:
    // Shows the field's length in its counter; past the limit, says so in a box and cuts the
    // text back to the limit.
    void limitarTamanho(QWidget* campo, QLabel* contador, int limite, const QString& mensagem);

    Ui::dlgCadFrasePopUp* ui;
    QStringList m_titulosPreDefinidos;
    QString m_titulo; // the title as it was at the last "Salvar"
};

#endif // FRMCADFRASEPOPUP_H
