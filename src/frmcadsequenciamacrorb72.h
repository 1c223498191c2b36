#ifndef FRMCADSEQUENCIAMACRORB72_H
#define FRMCADSEQUENCIAMACRORB72_H

#include "dadosveiculo.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>

class QListWidgetItem;
class cliConf;
namespace Ui
{
class dlgCadSequenciaMacroRb72;
}

// The RB72/Tovlin macro sequences of the client: list, description and vehicles of each, upload
// of a new sequence file, delete, and boarding or unboarding through the vehicle picker.
class frmCadSequenciaMacroRb72 : public QDialog
{
    Q_OBJECT
public:
    frmCadSequenciaMacroRb72(QWidget* parent, cliConf* conf);
    ~frmCadSequenciaMacroRb72() override;

    // The vehicle picker: a modal dialog with the signals embarcar() and desembarcar(), the slot
    // show() and the invokable getVeiculosSelecionados() (QList<uint32_t>). Built by this factory
    // (parent, client state, item name); null puts back the program's own picker.
    using fabricaSeletor = QDialog* (*)(QWidget* pai, cliConf* conf, const QString& item);
    static void definirSeletor(fabricaSeletor fabrica);
    QDialog* seletor() const { return m_seletor; }

signals:
    void uploadSequenciaMacroRb72(QObject* solicitante, QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo);
    void getSequenciaMacroRb72(QObject* solicitante);
    void getDetalheSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid);
    void excluirSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid);
    void embarcarSequenciaMacroRb72(QObject* solicitante, uint32_t sqmoid, QList<uint32_t> lstVeioid);
    void desembarcarSequenciaMacroRb72(QObject* solicitante, QList<uint32_t> lstVeioid);

public slots:
    void show();
    // Empties the window (the logout's step); asks for nothing.
    void limpar();
    void uploadSequenciaMacroRb72Ok(uint16_t nrTicket);
    void getSequenciaMacroRb72Ok(uint16_t nrTicket);
    void getDetalheSequenciaMacroRb72Ok(uint16_t nrTicket, uint32_t sqmoid, QString sqmdescricao,
                                        QList<uint32_t> lstVeiods);
    void embarcarSequenciaMacroRb72Ok(uint16_t nrTicket);
    void desembarcarSequenciaMacroRb72Ok(uint16_t nrTicket);

private slots:
    void uploadSequenciaMacroRb722(QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo);
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSelecionarVeiculos_clicked();
    void on_lstwSequenciaMacroRb72_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void embarcar();
    void desembarcar();
    void on_edtFiltro_textChanged(const QString& filtro);
    void janela_finished(int resultado);

private:
    // Empties the window and asks for the sequence list again.
    void recarregar();
    void carregarVeiculos();
    void selecionarVeiculos(const QList<uint32_t>& lstVeioid);
    QList<uint32_t> veiculosEscolhidos() const;

    Ui::dlgCadSequenciaMacroRb72* ui;
    cliConf* m_conf;
    QPointer<QDialog> m_seletor;
    QList<dadosVeiculo> m_veiculos;
};

#endif // FRMCADSEQUENCIAMACRORB72_H
