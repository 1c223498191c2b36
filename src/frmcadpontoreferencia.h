#ifndef FRMCADPONTOREFERENCIA_H
#define FRMCADPONTOREFERENCIA_H

#include "slistamapa.h"

#include <QList>
#include <QString>

#include <cstdint>

class QPushButton;
class cliConf;
class dadosPontoReferencia;

// The reference points of the client, for one map: add and edit (in the map's point editor),
// show on or take off the map, delete on the server. Built by its map; every show reloads the
// list from the server.
class frmCadPontoReferencia : public sListaMapa
{
    Q_OBJECT
public:
    frmCadPontoReferencia(QWidget* parent, cliConf* conf);

    QString nomeClasse;
    QPushButton* btnSelTodos = nullptr;

signals:
    void adicionarPontoReferencia();
    void exibirPontoReferencia(QList<uint32_t> poroid);
    void removerPontoReferencia(QList<uint32_t> poroid);
    void editar_ponto_referencia(dadosPontoReferencia& pore);
    void getPontosReferencia(QObject* solicitante);
    void excluirPontoReferencia(QObject* solicitante, uint32_t poroid);

public slots:
    void limpar();
    void show();
    void getPontosReferenciaOk(uint16_t ticket);

private slots:
    void adicionar();
    void exibir();
    void remover();
    void btnSelTodos_clicked();
    void excluir();
    void carregaPontosReferencia();
    void editar();
    void edtFiltro_textChanged(QString arg1);
    void janela_finished(int resultado);
};

#endif // FRMCADPONTOREFERENCIA_H
