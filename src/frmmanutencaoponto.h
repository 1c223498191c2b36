#ifndef FRMMANUTENCAOPONTO_H
#define FRMMANUTENCAOPONTO_H

#include "estruturas.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QTableWidgetItem>

#include <cstdint>

class QPushButton;
class cliConf;
namespace Ui
{
class frmManutencaoPonto;
}

// The time clock of one driver over one period: the adjustment macros (with gray separators
// closing each working block) and the absences, each with its add, edit and delete editor.
// Everything is asked again after every editor run.
class frmManutencaoPonto : public QDialog
{
    Q_OBJECT
public:
    // The date-time cell of the macro table: the date-time in the system's short format.
    class ItemDataHora : public QTableWidgetItem
    {
    public:
        ItemDataHora(const QDateTime& dataHora, int dado);
        ~ItemDataHora() override;
        bool operator<(const QTableWidgetItem& outro) const override;
    };

    frmManutencaoPonto(QWidget* parent, int32_t motorista, QDateTime inicio, QDateTime fim, const QString& nomeMotorista,
                       cliConf* conf);
    ~frmManutencaoPonto() override;

    // The longest pause after a type-9 macro that needs no separator, in seconds.
    static constexpr qint64 kPausaMaxima = 25200;
    // The rows of the macro table for records already in order: the record's index for a macro
    // row, -1 for a separator. A separator follows every type-7 macro (the last one included)
    // and comes between a type-9 macro and a macro more than seven hours later (measured
    // between the wall-clock values).
    static QList<int> linhasMacros(const QList<stMacroAjustes>& ordenados);

signals:
    void buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motorista, QDateTime inicial, QDateTime final);
    void carregarJustificativas(QObject* solicitante);
    void getAusencias(QObject* solicitante, int32_t idmotorista, QDate dataini, QDate datafim);

public slots:
    void getJustificativaTempoDirecaoOk(uint16_t ticket, QList<stJustificativa> lista);
    void getMacrosAjusteOk(uint16_t ticket, QList<stMacroAjustes> lista);
    void getAusenciaOk(uint16_t ticket, QList<stAusencia> lista);

private slots:
    void on_lstMascros_itemClicked(QTableWidgetItem* item);
    void on_lstAusencia_itemClicked(QTableWidgetItem* item);
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_btnAdicionarAusencia_clicked();
    void on_btnEditarAusencia_clicked();
    void on_btnExcluirAusencia_clicked();
    void on_btnFecharAusencia_clicked();

private:
    void recarregar();
    // Runs an editor (deleted after its run), then asks for everything again.
    void executarEditor(QDialog* editor);
    void editarMacro(int modo, QPushButton* botao);
    void editarAusencia(int modo);

    Ui::frmManutencaoPonto* ui;
    QString nomeMotorista;
    int32_t motorista;
    QDateTime inicio;
    QDateTime fim;
    cliConf* conf;
    // Justification id to name, from the last justification reply of this window.
    QMap<int32_t, QString> justificativas;
    // Row of each table to the record shown in it (separators have none).
    QMap<int, stMacroAjustes> macros;
    QMap<int, stAusencia> ausencias;
};

#endif // FRMMANUTENCAOPONTO_H
