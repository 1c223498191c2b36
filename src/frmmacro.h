#ifndef FRMMACRO_H
#define FRMMACRO_H

#include "ui_dlgMacro.h"

#include <QDialog>
#include <QString>

// One macro of a QLTR terminal's key: its name and its screen (up to 10 lines of 40 characters
// with bracketed fields), a simulation of the terminal's screen and the character counter. The
// stored macro text it builds stands in the hidden label lblMacroQLTR; "&Remover" ends with an
// empty name and an empty stored text.
class frmMacro : public QDialog
{
    Q_OBJECT
public:
    frmMacro(const QString& macro, const QString& nome, int aba, int tecla, QWidget* parent = nullptr);

    QString nome() const { return ui.ledtNome->text(); }
    QString macroArmazenada() const { return ui.lblMacroQLTR->text(); }
    int contagem() const { return m_contagem; }

private slots:
    void trataTexto(QString text = QString());
    QString trataTextoCampo(QString texto);
    void trataMacro();
    QString trataMacroCampo(QString texto, int linha, int coluna);
    void on_btnOk_clicked();
    void on_btnRemover_clicked();
    bool verificaMacro();
    void on_btnCampoTex_clicked();
    void on_btnCampoNum_clicked();
    void on_btnCampoDat_clicked();
    void on_btnCampoHor_clicked();
    void on_ledtNome_textEdited(QString text);

private:
    void definirFonte();
    void inserirCampo(const QString& obrigatorio);
    void avisarLimite();
    // A name that with the text passes the limit is cut to what fits, with a notice.
    void cortarNomeLongo();
    // Puts a text and a cursor into the entry box without setting off its own handling.
    void exibir(const QString& texto, int cursor);

    Ui::dlgMacro ui;
    int m_aba;
    int m_tecla;
    QString m_ultimoTexto;
    int m_cursorAceito = 0;
    QString m_nomeAceito; // the name of the last accepted count
    bool m_carregando = false;
    int m_contagem = 0;
};

#endif // FRMMACRO_H
