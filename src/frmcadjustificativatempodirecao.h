#ifndef FRMCADJUSTIFICATIVATEMPODIRECAO_H
#define FRMCADJUSTIFICATIVATEMPODIRECAO_H

#include "estruturas.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;
namespace Ui
{
class frmCadJustificativaTempoDirecao;
}

// The justifications of driving time that the server keeps: lists them by name, adds, renames
// and deletes them. Every change goes to the server at once and the whole list is asked again.
class FrmCadJustificativaTempoDirecao : public QDialog
{
    Q_OBJECT
public:
    FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf);
    ~FrmCadJustificativaTempoDirecao() override;

    // True when a listed justification bears exactly this name (letter case counts).
    bool existeJustificativa(const QString& nome) const;

signals:
    void carregarJustificativas(QObject* solicitante);
    // Id 0 creates a justification; another id renames it.
    void atualizaJustificativas(QObject* solicitante, int32_t id, QString nome);
    void apagaJustificativas(QObject* solicitante, int32_t id);

public slots:
    // Asks for the list; the window shows itself when the list arrives.
    void mostra_janela();
    void getJustificativaTempoDirecaoOk(uint16_t ticket, QList<stJustificativa> lista);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();

private:
    // Runs the name editor from 'nome'; true and *novo when it was saved.
    bool editarNome(const QString& nome, QString* novo);

    Ui::frmCadJustificativaTempoDirecao* ui;
    cliConf* conf;
    // The justification just saved (its id, a new one's name): chosen once the list shows it.
    quint32 m_idSalvo = 0;
    QString m_nomeSalvo;
};

#endif // FRMCADJUSTIFICATIVATEMPODIRECAO_H
