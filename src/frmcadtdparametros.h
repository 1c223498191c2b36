#ifndef FRMCADTDPARAMETROS_H
#define FRMCADTDPARAMETROS_H

#include "estruturas.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

class QLineEdit;
class cliConf;
namespace Ui
{
class frmCadTDParametros;
}

// The editor of one driving-time rule: its name, thirteen durations (hh:mm) and the weekly count
// of journeys. It writes the caller's record when the user saves; it sends nothing. The default
// rule (id 0) opens for consultation only.
class frmCadTDParametros : public QDialog
{
    Q_OBJECT
public:
    // 'nomes' are the names of every rule, for the uniqueness test.
    frmCadTDParametros(QWidget* parent, cliConf* conf, stTempoDirecaoRegra* regra, QStringList nomes);
    ~frmCadTDParametros() override;

    // Minutes as "hh:mm"; what the two-digit field cannot show is clamped (below 0 to "00:00",
    // above 5999 to "99:59").
    static QString minutosParaTexto(qint64 minutos);
    // "hh:mm" as minutes: each side of the colon read as a base-10 integer, a missing or
    // unreadable side counting 0.
    static qint32 textoParaMinutos(const QString& texto);

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();
    void onTextChanged(QString text);
    void on_chkDescsRefeicao_clicked(bool checked);
    void on_chkHabTrocaTurno_clicked(bool checked);

private:
    // The duration fields with the record's value each edits.
    struct campoDuracao
    {
        QLineEdit* campo;
        qint32 stTempoDirecaoRegra::*valor;
    };
    QList<campoDuracao> duracoes() const;
    void carregar();
    // The save's checks; every failing one shows its box. True when all passed.
    bool validar();

    Ui::frmCadTDParametros* ui;
    cliConf* conf;
    stTempoDirecaoRegra* regra;
    QStringList nomes;
    QString nomeOriginal;
    // The text each field showed when the rule was loaded: an untouched field keeps its value.
    QHash<const QLineEdit*, QString> textosCarregados;
};

#endif // FRMCADTDPARAMETROS_H
