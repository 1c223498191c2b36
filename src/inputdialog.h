#ifndef INPUTDIALOG_H
#define INPUTDIALOG_H

// The small prompt in which the operator types one name: a new route-sheet layout or group, or
// the new name of one. While the route-sheet window is adding a group, it also asks whether the
// group will hold areas with direction rules ("com regras").

#include <QChar>
#include <QDialog>
#include <QString>

namespace Ui {
class InputDialog;
}

class InputDialog : public QDialog
{
    Q_OBJECT
public:
    // The character appended to the answer when "com regras" was ticked (a typed name cannot
    // hold it: the validator admits only the name characters).
    static constexpr ushort kMarcaRegra = 1;

    InputDialog(QWidget* parent, const QString& titulo, const QString& pergunta, int tamanhoMaximo,
                const QString& inicial);
    ~InputDialog() override;

    // Runs the prompt modally (it closes as cancelled when the parent dialog is rejected): the text
    // typed when accepted, else an empty text; followed by the marker when "com regras" was ticked.
    static QString pedirTexto(QWidget* parent, const QString& titulo, const QString& pergunta, int tamanhoMaximo,
                              const QString& inicial);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_lineEdit_textChanged(const QString& texto);

private:
    Ui::InputDialog* ui;
};

#endif // INPUTDIALOG_H
