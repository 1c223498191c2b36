#ifndef FRMSELECIONARVEICULOS_H
#define FRMSELECIONARVEICULOS_H

#include "dadosveiculo.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

class QListWidget;
class QListWidgetItem;
class cliConf;

namespace Ui
{
class dlgSelecionarVeiculos;
}

// The vehicle picker that the boarding windows share: it offers the cached vehicles whose unit
// can take the item (by equipment family and serial-peripheral mask, or by a list of models),
// narrows the offer with filters, and keeps the vehicles the operator chose. It sends nothing:
// "&Embarcar" and "&Desembarcar" only emit embarcar()/desembarcar() after a confirmation, and the
// owner reads getVeiculosSelecionados().
class frmSelecionarVeiculos : public QDialog
{
    Q_OBJECT
public:
    // By equipment family (0: KRX, 1: the KRX600 line and the cargo units). The trailing int is
    // unused; it lets the owners that pass six arguments compile.
    frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& nomeItem, int32_t familia,
                          uint16_t mascaraSerial, int = 0);
    // By equipment models, of the CAN-bus classes only. An empty list offers nothing.
    frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& nomeItem, QList<int> modelos,
                          uint16_t mascaraSerial);
    ~frmSelecionarVeiculos() override;

    Q_INVOKABLE QList<uint32_t> getVeiculosSelecionados() const { return veiculosSelecionados; }
    // For items that do not depend on the ignition: the ignition filter leaves the grid.
    void ocultarFiltroIgnicao();
    void setValidadorFiltros(int tamanhoMaximo, const QString& padrao);

    // Whether a vehicle of the cache is offered (the family or model rule, then the mask).
    static bool oferecido(const dadosVeiculo& v, int32_t familia, uint16_t mascaraSerial, const QList<int>& modelos);

signals:
    void embarcar();
    void desembarcar();

public slots:
    void show();

private slots:
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnFiltrar_clicked();
    void on_btnLimpar_clicked();
    void on_btnSelecionar_clicked();
    void on_btnDeselecionar_clicked();

private:
    void iniciar();
    void carregarVeiculos();
    void limpar();
    void listarDisponiveis(const QList<const dadosVeiculo*>& veiculos);
    bool confirmar(const QString& textoVazio, const QString& pergunta);

    Ui::dlgSelecionarVeiculos* ui;
    QList<dadosVeiculo> listaVeiculos;
    QList<uint32_t> veiculosSelecionados;
    // The same ids as veiculosSelecionados, for the membership tests of choosing many vehicles.
    QSet<uint32_t> idsSelecionados;
    QList<int> modelos;
    cliConf* conf;
    int32_t familia = -1;
    uint16_t mascaraSerial = 0;
    QString nomeItem;
};

#endif // FRMSELECIONARVEICULOS_H
