#ifndef FRMRELATORIOGRUPOPONTOSATUAL_H
#define FRMRELATORIOGRUPOPONTOSATUAL_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

namespace Ui {
class dlgRelatorioGrupoPontosAtual;
}

// The point-group layout now on a vehicle: one row per point with its group, shown once
// (not modal) for one answer of the server.
class frmRelatorioGrupoPontosAtual : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioGrupoPontosAtual(QWidget* parent, cliConf* conf);
    ~frmRelatorioGrupoPontosAtual() override;

    // Fills the window with the layout's name and its points (ids, names and group names in
    // step) and shows it.
    void preencherTabela(QString nomeLayout, QList<uint32_t> ids, QStringList nomesPontos, QStringList nomesGrupos);

private:
    Ui::dlgRelatorioGrupoPontosAtual* ui;
    cliConf* conf;
};

#endif // FRMRELATORIOGRUPOPONTOSATUAL_H
