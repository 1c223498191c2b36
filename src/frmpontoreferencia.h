#ifndef FRMPONTOREFERENCIA_H
#define FRMPONTOREFERENCIA_H

#include <QDialog>
#include <QList>
#include <QString>

class QScrollArea;
class QVBoxLayout;
class cliConf;
class sFrameEventoItem;
namespace Ui
{
class dlgPontoReferencia;
}

// The editor of one reference point: a rectangle around a centre (the corners follow every
// change of the centre or the size), its name, description, boarding flag and action rows. The
// map and the monitoring table fill it, run it and, once it is accepted, read the values and
// the action text back.
class frmPontoReferencia : public QDialog
{
    Q_OBJECT
public:
    frmPontoReferencia(QWidget* parent, cliConf* conf);
    ~frmPontoReferencia() override;

    QString getNome() const;
    void setNome(const QString& nome);
    QString getDescricao() const;
    void setDescricao(const QString& descricao);
    bool isEmbarcavel() const;
    void setEmbarcavel(bool embarcavel);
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
    // The width shown is the value plus 8 % (integer arithmetic).
    void setLargura(int metros);
    // The number of action rows.
    int quantidadeAcoes() const;
    // The action rows, first to last.
    QList<sFrameEventoItem*> linhasAcao() const;
    // The checks of Ok, each failure in an "Erro" box over the dialog.
    bool verificarDados();

    // The action text rebuilt from the rows when Ok is pressed: "code operator value" triples,
    // blank-separated, a blank inside a value written "^"; rows left at "Nenhuma" give nothing.
    QString acao;
    cliConf* conf;
    QString nomeClasse;
    Ui::dlgPontoReferencia* ui;
    QScrollArea* scrAcao = nullptr;
    QVBoxLayout* vblDetalhesAcao = nullptr;

public slots:
    void limpar();
    // One action row, filled from an item text "code operator value" (empty: "Nenhuma").
    void adicionarItemAcao(QString eveacao);
    void adicionarItemAcao();
    // Takes a row out, never the last one.
    void removerItemAcao(QWidget* w);
    void tedtDescricao_textChanged();

private slots:
    void on_ledtLatCentralGrau_textChanged(const QString& text);
    void on_ledtLatCentralMinuto_textChanged(const QString& text);
    void on_ledtLatCentralSegundo_textChanged(const QString& text);
    void on_ledtLongCentralGrau_textChanged(const QString& text);
    void on_ledtLongCentralMinuto_textChanged(const QString& text);
    void on_ledtLongCentralSegundo_textChanged(const QString& text);
    void on_spbLargura_valueChanged(const QString& text);
    void on_spbAltura_valueChanged(const QString& text);
    void on_btnOk_clicked();

private:
    void calcularCantos();
};

#endif // FRMPONTOREFERENCIA_H
