#ifndef FRMCONFIGURARICONEVEICULO_H
#define FRMCONFIGURARICONEVEICULO_H

#include "ui_dlgconfigurariconeveiculo.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;

// Gives one of eleven icon colours to any set of the client's vehicles: the cache takes the
// colour at once (the table and the map redraw the icon), then the change goes to the server.
class frmConfigurarIconeVeiculo : public QDialog, public Ui::dlgConfigurarIconeVeiculo
{
    Q_OBJECT
public:
    frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf);

    // The colours in the order the list offers them: text and code.
    struct corIcone
    {
        const char* texto;
        uint8_t codigo;
    };
    static const corIcone* tabelaCores(int* n);
    static QString imagemDaCor(uint8_t codigo);

public slots:
    int exec() override;
    void configurarCorIconeVeiculosOk(uint16_t ticket);

signals:
    void configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, QList<uint32_t> lstVeioid);

private slots:
    void on_tbtnFiltrar_clicked();
    void on_tbtnFiltroLimpar_clicked();
    void on_btnAlterarIcone_clicked();

private:
    void carregarVeiculos();
    void reiniciar();

    cliConf* conf;
    // Acceptances still to come for the last change sent.
    int m_respostasEsperadas = 0;
};

#endif // FRMCONFIGURARICONEVEICULO_H
