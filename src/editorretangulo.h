#ifndef EDITORRETANGULO_H
#define EDITORRETANGULO_H

#include <QString>

class QCheckBox;
class QDialog;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;

// The fields that the reference-point and ZPT-area editors share: name, description, the two
// corners in degrees, the centre in degrees, minutes and seconds, and the size in metres. Built
// onto the dialog given, each field under its object name, with Ok and Cancel below.
struct editorRetangulo
{
    // Fills the dialog's layout. The grid's row linhaLivre and those below it are free for the
    // editor's own widgets.
    void montar(QDialog* dialogo, const QString& titulo, const char* icone);

    QString nome() const;
    QString descricao() const;
    // The number a corner field holds (0 when it is not a number).
    static double numero(const QLineEdit* campo);
    static void escrever(QLineEdit* campo, double valor);

    QGridLayout* grade = nullptr;
    int linhaLivre = 0;
    QLineEdit* ledtNome = nullptr;
    QTextEdit* tedtDescricao = nullptr;
    QLineEdit* ledtLatSupEsq = nullptr;
    QLineEdit* ledtLongSupEsq = nullptr;
    QLineEdit* ledtLatInfDir = nullptr;
    QLineEdit* ledtLongInfDir = nullptr;
    QLineEdit* ledtLatCentralGrau = nullptr;
    QLineEdit* ledtLatCentralMinuto = nullptr;
    QLineEdit* ledtLatCentralSegundo = nullptr;
    QLineEdit* ledtLongCentralGrau = nullptr;
    QLineEdit* ledtLongCentralMinuto = nullptr;
    QLineEdit* ledtLongCentralSegundo = nullptr;
    QSpinBox* spbAltura = nullptr;
    QSpinBox* spbLargura = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;
};

#endif // EDITORRETANGULO_H
