#ifndef FRMRELATORIOPOSICOES_H
#define FRMRELATORIOPOSICOES_H

#include "dadosveiculo.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QPushButton;
class QTextEdit;
class cliConf;

// The positions of one vehicle over a period, as a printable table. Rebuilt from the cached
// report positions each time the server accepts a positions request.
class frmRelatorioPosicoes : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioPosicoes(QWidget* parent, cliConf* conf);
    ~frmRelatorioPosicoes() override;

    // Turns a position's date (server time, "dd-MM-yyyy hh:mm:ss") into the text of its cell.
    using conversorData = std::function<QString(const QString&)>;

    // The head of the report: title, plate line and the row of column titles.
    static QString cabecalhoHtml(const QStringList& cabecalho, const QString& placa);
    // Appends the data rows (row 0 of 'linhas', the titles, is left out) and the end of the
    // document. Rows with fewer values than the columns are skipped.
    static void acrescentarLinhas(QString& html, const QList<QStringList>& linhas, const conversorData& data);
    // The whole report of these rows (row 0 the titles).
    static QString montarRelatorio(const QList<QStringList>& linhas, const QString& placa, const conversorData& data);

    QPushButton* btnMapa;

public slots:
    void iniciaRelatorioPosicoes(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim,
                                 uint16_t quantidade);
    void gerarRelatorioPosicoes();
    void criarCabecalho(QStringList cabecalho);

private slots:
    void imprimir();

private:
    // The date cell's text: the user's time and its UTC offset.
    QString textoData(const QString& dataServidor) const;

    cliConf* conf;
    dadosVeiculo veiculo;
    QTextEdit* edtPosicoes;
    QPushButton* btnImprimir;
    QPushButton* btnFechar;
    QString html;
    QString m_classe;
};

#endif // FRMRELATORIOPOSICOES_H
