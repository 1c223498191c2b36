#ifndef FRMIMPAREAMODELO_H
#define FRMIMPAREAMODELO_H

#include <QDialog>
#include <QString>
#include <QVariantList>

#include <cstdint>

namespace Ui {
class frmImpAreaModelo;
}

// The first step of an area import: the user picks the text file, or saves the example model
// that the program carries.
class frmImpAreaModelo : public QDialog
{
    Q_OBJECT

public:
    explicit frmImpAreaModelo(QWidget* parent = nullptr);
    ~frmImpAreaModelo() override;

    QString getArquivo() const { return m_arquivo; }
    // The path the model is saved to: ".txt" appended unless the name already ends with it.
    static QString caminhoModelo(const QString& escolhido);

signals:
    void novoEvento(uint16_t comando, QVariantList lstDados);

private slots:
    void on_tbtnArquivo_clicked();
    void on_btnImportar_clicked();
    void on_btnCancelar_clicked();
    void on_label_linkActivated(QString link);

protected:
    void changeEvent(QEvent* evento) override;

private:
    Ui::frmImpAreaModelo* ui;
    QString m_arquivo;
};

#endif // FRMIMPAREAMODELO_H
