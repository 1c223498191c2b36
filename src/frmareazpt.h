#ifndef FRMAREAZPT_H
#define FRMAREAZPT_H

#include "editorretangulo.h"

#include <QDialog>
#include <QString>

class cliConf;

// The editor of one rectangular ZPT area: name, description, corners, centre and size. The map
// fills it, runs it and reads the name, the description and the corners back. Ok refuses an
// area below the minimum the server gives.
class frmAreaZpt : public QDialog
{
    Q_OBJECT
public:
    frmAreaZpt(QWidget* parent, cliConf* conf);

    QString getNome() const { return m_campos.nome(); }
    void setNome(const QString& nome);
    QString getDescricao() const { return m_campos.descricao(); }
    void setDescricao(const QString& descricao);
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
    void setLargura(int metros);
    void setAreaMinima(double metros2) { areaMinima = metros2; }

    double areaMinima = 0;
    cliConf* conf;
    QString nomeClasse;

public slots:
    void limpar();

private slots:
    void on_btnOk_clicked();

private:
    editorRetangulo m_campos;
};

#endif // FRMAREAZPT_H
