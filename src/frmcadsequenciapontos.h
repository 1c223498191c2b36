#ifndef FRMCADSEQUENCIAPONTOS_H
#define FRMCADSEQUENCIAPONTOS_H

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;
namespace Ui
{
class dlgSequenciaPontos;
}

// Sends a CSV file of reference points to the server whole: boarded onto one vehicle (optionally
// with a point-group layout), or only uploaded. The server reads the file; the window never does.
class frmCadSequenciaPontos : public QDialog
{
    Q_OBJECT
public:
    // The largest file sent, in bytes.
    static constexpr int kTamanhoMaximo = 524288;

    frmCadSequenciaPontos(QWidget* parent, cliConf* conf);
    ~frmCadSequenciaPontos() override;

    Ui::dlgSequenciaPontos* ui;
    const QByteArray& arquivo() const { return m_arquivo; }

signals:
    void getLayoutsGrupoPonto(QObject* solicitante);
    void embarcarSequenciaPontosZpt(QObject* solicitante, uint32_t veioid, QByteArray byteArrayArquivo,
                                    uint32_t layoutPontos);

public slots:
    void show();
    // Empties the form; sends nothing (the logout calls it too).
    void limpar();
    void getLayoutsGrupoPontoOk(uint16_t ticket, QStringList stlNomes, QList<uint32_t> lstIds);
    void embarcarSequenciaPontosZptOk(uint16_t ticket);

private slots:
    void on_tbtnArquivo_clicked();
    void on_btnEmbarcar_clicked();
    void on_chbSomenteUpload_clicked(bool checked);

private:
    // The vehicles from the cache and the layouts asked again.
    void recarregar();

    cliConf* m_conf;
    QByteArray m_arquivo;
};

#endif // FRMCADSEQUENCIAPONTOS_H
