#ifndef FRMRELGRUPOSVEICULOS_H
#define FRMRELGRUPOSVEICULOS_H

#include "dadosveiculo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class cliConf;

namespace Ui {
class FrmRelGruposVeiculos;
}

// The logins / vehicle groups / vehicles selector that a report window embeds: the kind of item
// in a combo, then either "Todos" or up to a maximum of items picked in a list. It turns the
// choice into a two-letter selection code and the ids picked, joined by ",".
//
// It asks nothing itself: the report window connects the client state's login-list and
// group-list relays to its two reply slots, which take every reply whoever asked.
class FrmRelGruposVeiculos : public QWidget
{
    Q_OBJECT

public:
    FrmRelGruposVeiculos(QWidget* parent, cliConf* conf, int32_t maximo);
    ~FrmRelGruposVeiculos() override;

    // "LS"/"GS"/"VS" with items picked, "TL"/"TG"/"TV" with "Todos"; empty with no kind.
    QString getTipoSelecao() const;
    // The ids picked, in the list's selection order, joined by ","; empty with "Todos".
    QString getSelecionados() const;

private slots:
    void getLoginsOk(uint16_t ticket);
    void carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> lstGruposVeiculos);
    void on_cbTodos_toggled(bool checked);
    void on_listWidget_itemSelectionChanged();
    void on_comboBox_currentIndexChanged(int index);

private:
    Ui::FrmRelGruposVeiculos* ui;
    int32_t maximo;
    cliConf* conf;
    QList<dadosVeiculo> veiculos;
    QList<QStringList> logins;
    QList<QStringList> grupos;
};

#endif // FRMRELGRUPOSVEICULOS_H
