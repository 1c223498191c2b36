#ifndef FRMUPLOADSEQUENCIAMACRORB72_H
#define FRMUPLOADSEQUENCIAMACRORB72_H

#include <QByteArray>
#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;
namespace Ui
{
class dlgUploadSequenciaMacroRb72;
}

// Chooses a macro-sequence file (.mcx checked by its JSON rules and version, or .bin of the
// macro-group editor), reads it once and, once confirmed, hands its bytes on to be uploaded.
class frmUploadSequenciaMacroRb72 : public QDialog
{
    Q_OBJECT
public:
    frmUploadSequenciaMacroRb72(QWidget* parent, cliConf* conf);
    ~frmUploadSequenciaMacroRb72() override;

    // Files sent whole hold at most this many bytes.
    static constexpr qint64 kTamanhoMaximo = 524288;

signals:
    void uploadSequenciaMacroRb72(QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo);

public slots:
    void show();

private slots:
    void on_tbtnArquivo_clicked();
    void on_btnOk_clicked();

private:
    Ui::dlgUploadSequenciaMacroRb72* ui;
    cliConf* m_conf;
    QByteArray m_bytes;
};

#endif // FRMUPLOADSEQUENCIAMACRORB72_H
