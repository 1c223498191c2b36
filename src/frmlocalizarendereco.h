#ifndef FRMLOCALIZARENDERECO_H
#define FRMLOCALIZARENDERECO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class cliConf;
class tcpClient;

// The address search of one map: a state, a city and a street go to the server on a one-off
// connection; the matches fill a table, and a chosen row centres the map on it.
class frmLocalizarEndereco : public QDialog
{
    Q_OBJECT
public:
    frmLocalizarEndereco(QWidget* parent, cliConf* conf);
    ~frmLocalizarEndereco() override;

    QString nomeClasse;
    cliConf* conf;
    QLineEdit* edtUf = nullptr;
    QLineEdit* edtCidade = nullptr;
    QLineEdit* edtRua = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnLimpar = nullptr;
    QTableWidget* tbwResultado = nullptr;
    QPushButton* btnVerMapa = nullptr;
    QPushButton* btnFechar = nullptr;

signals:
    void report(QObject* solicitante);
    void verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom);

public slots:
    void show();
    void reportOk(uint16_t ticket, tcpClient* tcpcTemp);
    void getMapaEnderecoOk(uint16_t ticket, QStringList ufs, QStringList cidades, QStringList ruas,
                           QList<uint32_t> ceps, QList<double> longitudes, QList<double> latitudes);
    void getMapaEndereco();

private slots:
    void btnLimpar_clicked();
    void btnVerMapa_clicked();
    void tbwResultado_criarColunas();
    void tbwResultado_itemDoubleClicked(QTableWidgetItem* item);
};

#endif // FRMLOCALIZARENDERECO_H
