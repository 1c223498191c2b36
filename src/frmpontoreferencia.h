#ifndef FRMPONTOREFERENCIA_H
#define FRMPONTOREFERENCIA_H

#include "editorretangulo.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QLineEdit;
class QVBoxLayout;
class cliConf;

// The editor of one reference point: a rectangle around a centre, its name, description,
// embeddable flag and action rows. The map and the monitoring table fill it, run it and, once it
// is accepted, read the values and the action text back.
class frmPontoReferencia : public QDialog
{
    Q_OBJECT
public:
    frmPontoReferencia(QWidget* parent, cliConf* conf);

    QString getNome() const { return m_campos.nome(); }
    void setNome(const QString& nome);
    QString getDescricao() const { return m_campos.descricao(); }
    void setDescricao(const QString& descricao);
    bool isEmbarcavel() const;
    void setEmbarcavel(bool embarcavel);
    double getLatSupEsq() const { return editorRetangulo::numero(m_campos.ledtLatSupEsq); }
    double getLongSupEsq() const { return editorRetangulo::numero(m_campos.ledtLongSupEsq); }
    double getLatInfDir() const { return editorRetangulo::numero(m_campos.ledtLatInfDir); }
    double getLongInfDir() const { return editorRetangulo::numero(m_campos.ledtLongInfDir); }
    void setLatSupEsq(double v) { editorRetangulo::escrever(m_campos.ledtLatSupEsq, v); }
    void setLongSupEsq(double v) { editorRetangulo::escrever(m_campos.ledtLongSupEsq, v); }
    void setLatInfDir(double v) { editorRetangulo::escrever(m_campos.ledtLatInfDir, v); }
    void setLongInfDir(double v) { editorRetangulo::escrever(m_campos.ledtLongInfDir, v); }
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
    int quantidadeAcoes() const { return m_acoes.size(); }

    // The action text assembled from the rows when Ok accepted the dialog: one "code operator
    // value " item per filled row, a blank inside a value written "^".
    QString acao;
    cliConf* conf;
    QString nomeClasse;

public slots:
    void limpar();
    // One action row filled from an item text "code operator value" (empty: a blank row).
    void adicionarItemAcao(QString eveacao);
    void adicionarItemAcao();

private slots:
    void on_btnOk_clicked();
    // The corners from the centre (its sign on the degrees text) and the size in metres.
    void calcularCantos();

private:
    struct linhaAcao
    {
        QLineEdit* codigo;
        QLineEdit* operador;
        QLineEdit* valor;
    };

    editorRetangulo m_campos;
    QCheckBox* chkEmbarcavel = nullptr;
    QVBoxLayout* m_layoutAcoes = nullptr;
    QList<linhaAcao> m_acoes;
};

#endif // FRMPONTOREFERENCIA_H
