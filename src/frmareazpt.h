#ifndef FRMAREAZPT_H
#define FRMAREAZPT_H

#include <QDialog>
#include <QString>

class cliConf;
namespace Ui
{
class dlgAreaZpt;
}

// The editor of one rectangular ZPT area: name, description, corners, centre and size. The map
// fills it, runs it and reads the name, the description and the corners back. The corners follow
// every change of the centre or the size; the centre is converted from WGS84 to SAD69 (the
// sign of its degrees text applied first). Ok refuses incomplete centres, an empty name and an
// area below the minimum the server gives.
class frmAreaZpt : public QDialog
{
    Q_OBJECT
public:
    frmAreaZpt(QWidget* parent, cliConf* conf);
    ~frmAreaZpt() override;

    QString getNome() const;
    void setNome(const QString& nome);
    QString getDescricao() const;
    void setDescricao(const QString& descricao);
    double getLatSupEsq() const;
    double getLongSupEsq() const;
    double getLatInfDir() const;
    double getLongInfDir() const;
    void setLatSupEsq(double v);
    void setLongSupEsq(double v);
    void setLatInfDir(double v);
    void setLongInfDir(double v);
    void setLatCentralGrau(const QString& t);
    void setLatCentralMinuto(const QString& t);
    void setLatCentralSegundo(const QString& t);
    void setLongCentralGrau(const QString& t);
    void setLongCentralMinuto(const QString& t);
    void setLongCentralSegundo(const QString& t);
    void setAltura(int metros);
    void setLargura(int metros);
    void setAreaMinima(double metros2) { areaMinima = metros2; }
    // The checks of Ok, each failure in an "Erro" box over the dialog.
    bool verificarDados();

    // The minimum area in square metres (0 until the map gives it).
    double areaMinima = 0;
    cliConf* conf;
    QString nomeClasse;
    Ui::dlgAreaZpt* ui;

public slots:
    void limpar();

private slots:
    void on_btnOk_clicked();
    void leAreaZptDescricao_textChanged();
    void on_ledtLatCentralGrau_textChanged(const QString& texto);
    void on_ledtLatCentralMinuto_textChanged(const QString& texto);
    void on_ledtLatCentralSegundo_textChanged(const QString& texto);
    void on_ledtLongCentralGrau_textChanged(const QString& texto);
    void on_ledtLongCentralMinuto_textChanged(const QString& texto);
    void on_ledtLongCentralSegundo_textChanged(const QString& texto);
    void on_spbAltura_valueChanged(const QString& texto);
    void on_spbLargura_valueChanged(const QString& texto);

private:
    void calcularCantos();
};

#endif // FRMAREAZPT_H
