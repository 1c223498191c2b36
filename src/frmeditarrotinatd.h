#ifndef FRMEDITARROTINATD_H
#define FRMEDITARROTINATD_H

#include "estruturas.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class QTableWidgetItem;
class cliConf;
namespace Ui
{
class frmEditarRotinaTD;
}

// The editor of one monthly job of the driving-time report: the drivers it covers, the report
// kinds and formats, the processing day, the period, the weekly working time and the journey
// report's optional columns. It writes the caller's record in place and is accepted only for a
// valid job that repeats no other job of the list; it sends nothing itself.
class frmEditarRotinaTD : public QDialog
{
    Q_OBJECT
public:
    // 'rotina' is edited in place (a new job when its id is 0); 'rotinas' is only read, for the
    // duplicate checks. Neither is owned.
    frmEditarRotinaTD(QWidget* parent, cliConf* conf, stRotinaAgendada* rotina, QList<stRotinaAgendada>* rotinas);
    ~frmEditarRotinaTD() override;

    // A day cell as typed, as it is written back: "DSR" (empty or "dsr"), "hh:mm", or "00:00"
    // for what is not a time of day.
    static QString lerCelulaDia(const QString& texto);
    // The week's total of the day cells as "%d:%.2d" (hours not limited to 24); a cell that is
    // not a time adds nothing.
    static QString totalJornada(const QStringList& celulas);

    // The preview of the next report at 'hoje' for the processing day P, the start day I and
    // the end day F (0 the empty entry, -1 no entry chosen). A date not shown, or one that
    // cannot be formed, is null.
    struct datasPrevia
    {
        QDate processamento;
        QDate inicio;
        QDate fim;
    };
    static datasPrevia atualizarDatas(const QDate& hoje, int P, int I, int F);

    // The label of the first report kind that makes 'rotina' repeat 'outra' (their days, driver
    // group, holiday table and adjustments flag equal and the kind requested by both); empty when
    // it does not.
    static QString relatorioDuplicado(const stRotinaAgendada& rotina, const stRotinaAgendada& outra);

private slots:
    void on_btnSave_clicked();
    void on_btnCancell_clicked();
    void on_twJornadaDiaria_itemChanged(QTableWidgetItem* item);
    void on_cbDiaProc_currentIndexChanged(const QString& texto);
    void on_cbDiaIni_currentIndexChanged(const QString& texto);
    void on_cbDiaFim_currentIndexChanged(const QString& texto);
    void on_cbEventoPDF_stateChanged(int estado);
    void on_cbEventoCSV_stateChanged(int estado);
    void on_cbEventoPorMotorista_stateChanged(int estado);
    void on_rb_marcar_todos_clicked();
    void on_rb_desmarcar_todos_clicked();

private:
    void carregarCombos();
    void carregarRotina();
    void atualizarDatas();
    void habilitarPorMotorista();
    void marcarOpcionais(bool marcar);
    // The save's checks, in order: false (after its box) at the first that fails.
    bool validar();
    void gravar();

    Ui::frmEditarRotinaTD* ui;
    cliConf* conf;
    stRotinaAgendada* rotina;
    QList<stRotinaAgendada>* rotinas;
    qint32 valorExtra = 0; // carried from the loaded record to the saved one
};

#endif // FRMEDITARROTINATD_H
