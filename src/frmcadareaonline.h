#ifndef FRMCADAREAONLINE_H
#define FRMCADAREAONLINE_H

#include "dadosareacircular.h"
#include "dadosareazpt.h"
#include "estruturas.h"
#include "frmcadareaonlinewebframe.h"
#include "ponto.h"
#include "sessaologin.h"
#include "stareaimportacao.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>

namespace Ui {
class FrmCadAreaOnline;
}
class EmbarqueAguarde;
class FrmCadAreaJaEmbarcada;
class cliConf;

// The kind of an area; the same kinds travel as the texts "CIRCULAR", "AREA ZPT" and "AREA".
enum eTipoArea { CIRCULAR = 0, AREA_ZPT = 1, AREA = 2 };
Q_DECLARE_METATYPE(eTipoArea)

// The register of every area of the client in one table: polygon, ZPT and circular areas. The
// operator filters and deletes them, copies one under a new name, and draws or edits areas on the
// web map; closing the map reloads the table. The list loads as a chain of requests (ZPT, polygon,
// circular) under a wait box that closes when the route-sheet window has answered, or at the end
// of the chain while there is no such window.
class FrmCadAreaOnline : public QDialog
{
    Q_OBJECT

public:
    // One row of the table, whatever the kind.
    struct linhaArea
    {
        QString tipo;
        uint32_t id = 0;
        QString login;
        QString nome;
        bool regra = false;
        QString data;
    };
    static linhaArea linhaDe(const dadosAreaZpt& a);
    static linhaArea linhaDe(const dadosAreaCircular& a);
    // A polygon row of the cache: areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra.
    static linhaArea linhaDePoligono(const QStringList& campos);

    // Builds the web-map window; tests put a recording dialog in its place.
    using fabricaMapa = std::function<QDialog*(QWidget* pai, const QList<frmCadAreaOnlineWebFrame::Areas>* areas,
                                               uint32_t login, const QString& chave, const QString& url)>;
    static void definirFabricaMapa(fabricaMapa fabrica);

    FrmCadAreaOnline(QWidget* parent, cliConf* conf);
    ~FrmCadAreaOnline() override;

    // Called by the main window at logout: closes the web map (no reload follows) and the wait box.
    Q_INVOKABLE void fecharJanelas();
    // One more import request accepted: the wait box's bar shows the count.
    Q_INVOKABLE void incrementarProgresso();
    // True when the list holds at least two numbers and each equals the one before it.
    static bool valoresIguais(const QList<double>& valores);

    // The name of an area as cached, by its kind text and id; empty when not found.
    QString nomeArea(const frmCadAreaOnlineWebFrame::Areas& area) const;

    // Reads an import file's bytes into listaImportacao and checks it: the inconsistencies dialog
    // when a row needs the user, else the save at once.
    void lerArquivoImportacao(const QString& arquivo, const QByteArray& conteudo);
    // Rewrites the rows' masks; true when a row needs the user (a mask, or a registered name).
    bool validarAreasImportacao(QList<stAreaImportacao>& lista);
    // The rows being imported (empty outside an import).
    QList<stAreaImportacao> listaImportacao;

    // The areas handed to the next web-map window.
    QList<frmCadAreaOnlineWebFrame::Areas> areasMapa;
    // The rows saved by the last import, kept until the next complete list load.
    QList<stAreaImportacao> areasImportadas;

    EmbarqueAguarde* janelaAguarde() const { return aguarde; }
    FrmCadAreaJaEmbarcada* dialogoCopia() const { return frmJaEmbarcada; }
    QDialog* mapaAberto() const { return webFrame; }
    bool estaAdicionando() const { return adicionando; }
    QString copiaPendente() const { return nomeCopia; }

signals:
    void getAreasZpt(QObject* solicitante);
    void getAreas(QObject* solicitante);
    void getAreaCircular(QObject* solicitante);
    void autenticacaoAreaOnline(QObject* solicitante);
    void excluirAreaZpt(QObject* solicitante, uint32_t arezptoid);
    void excluirArea(QObject* solicitante, uint32_t areoid);
    void excluirAreaCircular(QObject* solicitante, uint32_t arecoid);
    void inserirAtualizarAreaZpt(QObject* solicitante, uint32_t arezptoid, QString arezptnome, QString arezptdescricao,
                                 double arezptlatitude1, double arezptlongitude1, double arezptlatitude2,
                                 double arezptlongitude2, bool arezptregra);
    void inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t areoid, QString arenome, QString aredescricao,
                                          QList<ponto> lstPontos, bool areregra);
    void inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, QString arecnome, QString arecdescricao,
                                      double areclatitude, double areclongitude, uint32_t raio, bool arecregra);
    void getPontosArea(QObject* solicitante, uint32_t areoid);
    void getRotogramaEmbarque(QObject* solicitante, uint32_t layoutId);
    void novoEvento(uint16_t comando, QVariantList lstDados);
    void updateDadosRotograma();

public slots:
    // Shows the window and loads the list again, under the wait box.
    void exibir();

    void getAreasZptOk(uint16_t nrTicket);
    void getAreasOk(uint16_t nrTicket);
    void getAreaCircularOk(uint16_t nrTicket);
    void autenticacaoAreaOnlineOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);
    void getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, QList<double> lstlatitudes, QList<double> lstlongitudes);
    void getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque>& rotEmbarque);
    void atualizaAreaGrupos(GruposRotograma& grupos);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, QString erro);
    void salvarAreas(QList<stAreaImportacao>& lArea);

    void atualizarAreaZpt(uint32_t arezptoid, QString arezptnome, QString arezptdescricao, double arezptlatitude1,
                          double arezptlongitude1, double arezptlatitude2, double arezptlongitude2, bool arezptregra);
    void atualizarAreaComDescricao(uint32_t areoid, QString arenome, QString aredescricao, QList<ponto> lstPontos,
                                   bool areregra);
    void atualizarAreaCircular(uint32_t arecoid, QString arecnome, QString arecdescricao, double areclatitude,
                               double areclongitude, uint32_t raio, bool arecregra);
    void gerarEvento(uint16_t comando, QVariantList lstDados);

    void criaCopiaArea(QString areaNome, uint32_t idArea, eTipoArea tipo);

    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnCopiar_clicked();
    void on_btnImportarArea_clicked();
    void on_btnFiltrar_clicked();
    void on_btnRemoverFiltro_clicked();
    void on_btnSelecionarTudo_clicked();
    void on_btnFechar_clicked();

protected:
    void changeEvent(QEvent* evento) override;

private:
    void acrescentarLinhas(const QList<linhaArea>& linhas);
    frmCadAreaOnlineWebFrame::Areas areaDaLinha(int linha) const;
    // Asks for the web map when no list load is asked of the server meanwhile.
    void abrirMapa(uint32_t login, const QString& chave, const QString& url);
    void mostrarImportadas(const QList<stAreaImportacao>& importadas);
    void abrirCopia();
    void fecharAguarde();
    QList<int> linhasSelecionadas() const;
    // Whether a list reply of this window continues the current load.
    bool continuaCarga(quint32 codigo);

    EmbarqueAguarde* aguarde;
    // "Adicionar" waits for the map's key and then for the map: the end of the session ends the
    // wait, also when its reply or its map was dropped with it.
    estadoDaSessao<bool> adicionando{false};
    QPointer<QDialog> webFrame;
    bool fechadaNoLogout = false;
    qint32 contadorProgresso = 0;
    QString nomeCopia;
    uint32_t idCopia = 0;
    // The list request the current load waits for (0: none), and how many replies of loads that
    // a newer exibir() replaced are still to come (one request each, answered in order).
    quint32 etapaCarga = 0;
    int respostasVelhas = 0;
    // The names of the import's polygons that the connection refused to send, in order.
    QStringList recusadasImportacao;
    Ui::FrmCadAreaOnline* ui;
    cliConf* conf;
    QList<dadosAreaZpt> areasZpt;
    QList<dadosAreaCircular> areasCirculares;
    QList<QStringList> linhasAreas;
    QList<double> latitudes;
    QList<double> longitudes;
    FrmCadAreaJaEmbarcada* frmJaEmbarcada;
};

#endif // FRMCADAREAONLINE_H
