#ifndef FRMTEXTOLIVRERB72_H
#define FRMTEXTOLIVRERB72_H

#include "ui_dlgTextoLivreRB72.h"

#include <QDialog>
#include <QString>

// The free text for the RB72 (or Tovlin) data terminal of one vehicle. While the operator types
// it keeps the text to the terminal's screen (lines of at most 40 characters, at most 23 lines)
// and to the character limit its opener gives; on acceptance it keeps the text in the terminal's
// form, where a line break that ends a full line is dropped (the terminal wraps there itself).
// It chooses no vehicle and sends nothing.
class frmTextoLivreRB72 : public QDialog, public Ui::dlgTextoLivreRB72
{
    Q_OBJECT

public:
    frmTextoLivreRB72(QWidget* parent, int maxCaracteres);

    // The accepted text with every line break as the character U+0001 and no carriage return.
    // Converts the kept text in place, so a second call gives the same.
    QString getTexto();

    static constexpr int kColunas = 40;
    static constexpr int kMaxLinhas = 23;

public slots:
    // Focus in the text, then the modal run through the prompt seam; 1 when accepted.
    int exec() override;
    // Refuses a text over the limit or over 23 lines (the dialog stays open); otherwise keeps it.
    void accept() override;

private slots:
    void on_tedtTextoLivre_textChanged();

private:
    void atualizarContador();
    void avisarLinhas(int linhas);

    QString texto;
    int caracteres = 0;
    int maxCaracteres;
    QString textoAnterior;
    bool m_ajustando = false;
};

#endif // FRMTEXTOLIVRERB72_H
