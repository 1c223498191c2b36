#ifndef FRMROTOGRAMAFALADO_H
#define FRMROTOGRAMAFALADO_H

// The spoken route-sheet window: the client's layouts, the groups of the chosen layout as the
// pages of a tool box, the action summary of the current group, and the starting point of the
// group editor, the actions editor, the boarding of a layout and the speed-area editor.
//
// The class is written over several files, one per concern:
//   frmrotogramafalado.cpp          construction, opening, the loading chain, layouts, pages
//   frmrotogramafalado_embarque.cpp boarding a layout onto vehicles
//   frmrotogramafalado_grupos.cpp   groups, their members and the action summary
//   frmrotogramafalado_setas.cpp    the speed-area page and the direction arrows

#include "apoiojanelas.h"
#include "estruturas.h"

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>

namespace Ui {
class dlgRotogramaFalado;
}

class EmbarqueAguarde;
class QCloseEvent;
class QEvent;
class QListWidget;
class QListWidgetItem;
class QTimer;
class cliConf;
class frmSelecionarVeiculos;

class frmRotogramaFalado : public QDialog
{
    Q_OBJECT
public:
    // Limits of a layout held by this window.
    static constexpr int kMaxGrupos = 28;
    static constexpr int kMaxVertices = 11000;
    // The user role of a page item holds its key's text form (chavePontoArea::texto).
    static constexpr int kPapelChave = Qt::UserRole;

    frmRotogramaFalado(QWidget* parent, cliConf* conf);
    ~frmRotogramaFalado() override;

    // True only while the name prompt is open for adding a group (the prompt shows "com regras").
    bool adicionandoGrupo = false;
    // Names of the shown layout's groups with the direction rule, and plates of the picked vehicles
    // whose equipment model is not 22: rebuilt on every acceptance, read by the boarding popup.
    QStringList gruposNaoEmbarcados;
    QStringList veiculosIncompativeis;

    // The candidate maps and the groups, as last loaded (read by the editors and the tests).
    const MapPontoArea& pontos() const { return pontosDisponiveis; }
    const MapPontoArea& areas() const { return areasDisponiveis; }
    const GruposRotograma& todosGrupos() const { return grupos; }
    const QList<uint32_t>& gruposDasPaginas() const { return idsGrupos; }
    int verticesDoLayout() const { return totalVertices; }

    // How long the wait box waits for the next reply of the loading chain (ms); tests shorten it.
    int prazoCarga = apoioJanelas::kPrazoResposta;

    // The four cache lists, as the client state gives them, into the candidate maps (each map
    // emptied first; a later entry with an equal key replaces an earlier one).
    static void montarCandidatos(cliConf* conf, MapPontoArea* pontos, MapPontoArea* areas);

    // ---- speed areas ----
    // The speed-area page's address: the server's base (http or https with a host, else an
    // invalid URL), then orvan, locale (the system's country in English), login (decimal), key
    // and areaSeta, in this order, each value percent-encoded.
    static QUrl enderecoPaginaSetas(const QString& base, uint32_t login, const QString& chave, const QLocale& sistema);

public slots:
    // The action "&Rotograma Falado": checks the right, shows the window and reloads everything
    // under the wait box.
    void exibir();

    // ---- loading chain (replies) ----
    void ackGetRotogramas(MapIntStr& list);
    void ackGetMensagensRotogramas(MapIntStr& listEntrada, MapIntStr& listSaida);
    void ackGetGruposRotograma(GruposRotograma& list);
    void getPontosReferenciaOk(uint16_t nrTicket);
    void getAreasZptOk(uint16_t nrTicket);
    void getAreasOk(uint16_t nrTicket);
    void getAreaCircularOk(uint16_t nrTicket);
    void getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>& list);
    void iuLayoutRotogramaOk(uint32_t id, QString name);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, QString erro);
    // The area editor changed areas: reload without the wait box.
    void updateDadosDeRotograma();

    // ---- boarding ----
    void embarcar();
    void desembarcar();
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);

    // ---- groups ----
    void iuGrupoOk(grupoRotograma& grupo);

    // ---- speed areas ----
    void autenticacaoAreaSetasOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);
    void getAreaSetasOK(QList<areaSeta>& list);

signals:
    void getInfoSemParametro(QObject* solicitante, uint16_t comando);
    void getPontosReferencia(QObject* solicitante);
    void getAreasZpt(QObject* solicitante);
    void getAreas(QObject* solicitante);
    void getAreaCircular(QObject* solicitante);
    void iuLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t id, QString nome);
    void iuGrupoRotograma(QObject* solicitante, uint16_t comando, uint32_t id, uint32_t idLayout, QString nome,
                          uint32_t regra);
    void setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& acoes);
    void associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid, QList<uint32_t> pontos,
                                         QList<uint32_t> areasZpt, QList<uint32_t> areas,
                                         QList<uint32_t> areasCirculares);
    void embarqueRotograma(QObject* solicitante, uint16_t comando, uint32_t layId, QList<uint32_t> veioids);
    void autenticacaoAreaSetas(QObject* solicitante);
    void getAreaSetas(QObject* solicitante, uint32_t areoid, uint8_t areaType);
    void inserirAtualizarSeta(QObject* solicitante, uint32_t idArea, uint8_t tipoArea, QList<areaSeta>& setas);
    // No command: the area editor closes its own wait box on it.
    void atualizaAreasGrupos(GruposRotograma& grupos);

private slots:
    // ---- layouts and pages ----
    void on_lstwLayouts_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_btnPesquisar_clicked();
    void on_btnLimpar_clicked();
    void on_btnNovoLayout_clicked();
    void on_btnRenomearLayout_clicked();
    void on_btnExcluirLayout_clicked();

    // ---- boarding ----
    void on_btnEmbarcarLayout_clicked();

    // ---- groups ----
    void on_tbGrupos_currentChanged(int index);
    void on_btnAdicionarGrupo_clicked();
    void on_btnRenomearGrupo_clicked();
    void on_btnExcluirGrupo_clicked();
    void on_btnEditarGrupo_clicked();
    void on_btnEditarAcoes_clicked();

    // ---- speed areas ----
    void on_btnVelocidadeAreaGrupo_clicked();

private:
    // ---- layouts and pages (frmrotogramafalado.cpp) ----
    // Removes every page: totalVertices 0, idsGrupos empty.
    void removerPaginas();
    // A new, empty group page (a child of tbGrupos, not yet added to it).
    QListWidget* criarPagina();
    // The layout list rebuilt from 'layouts' in ascending id.
    void preencherLayouts();
    // The id of the current layout (0: none).
    uint32_t layoutAtual() const;
    // The layout duplicate test over the listed items: true (after its box) when taken.
    bool layoutJaCadastrado(const QString& nome, const QString& mensagem);
    // The wait box of the loading chain: opened by exibir, closed at the end or on a failure.
    void fecharAguarde();
    // The chain ended early (refusal, unsent request, deadline, logout): closes the box and still
    // hands the area editor the groups held.
    void encerrarCarga();
    // The loading chain: starts it (with or without the wait box), sends the request of one of its
    // steps, tells whether a reply is the one the chain waits for, and goes on after it.
    void iniciarCarga(bool comAguarde);
    void pedirPasso(int passo);
    bool respostaEsperada(quint16 codigo) const;
    void seguirCarga();
    // The logout closes the window: a load still running ends there.
    void closeEvent(QCloseEvent* event) override;
    // A new language: the form's texts, the page titles and the summary again.
    void changeEvent(QEvent* event) override;
    // The step whose reply the chain waits for (-1: none).
    int passoPendente = -1;
    // A reload asked by the area editor is running: its end, whatever it is, hands it the groups.
    bool recargaPendente = false;

    // ---- groups (frmrotogramafalado_grupos.cpp) ----
    // A tool-box title shows '&' as a mnemonic: names are written doubled so they show as typed.
    static QString paraTitulo(const QString& texto);
    // Shows a group's actions in the summary.
    void exibirAcoes(const acoesEmbarcadas& acoes);
    // The summary reset: "---" and empty texts, "Editar Ações" disabled.
    void limparAcoes();
    // The group duplicate test over the shown layout's group names: true (after its box) when taken.
    bool grupoJaCadastrado(const QString& nome, const QString& mensagem);

    Ui::dlgRotogramaFalado* ui;
    cliConf* conf;
    EmbarqueAguarde* aguarde;
    QTimer* temporizadorCarga;
    // True from exibir until the chain ends; a reload through updateDadosDeRotograma runs without it.
    bool carregando = false;
    bool carregandoComAguarde = false;

    MapIntStr layouts;
    MapIntStr mensagensEntrada;
    MapIntStr mensagensSaida;
    QList<uint32_t> idsGrupos;
    MapPontoArea pontosDisponiveis;
    MapPontoArea areasDisponiveis;
    GruposRotograma grupos;
    QPointer<frmSelecionarVeiculos> selecionarVeiculos;
    // Group ids deleted here since the last load (a late record of one of them is ignored).
    QList<uint32_t> gruposExcluidos;

    uint32_t idAreaSetas = 0;
    uint8_t tipoAreaSetas = 0;
    QString urlAreaSetas;
    // True from the arrows' request until its reply (which carries no ticket).
    bool aguardandoSetas = false;
    int totalVertices = 0;
};

#endif // FRMROTOGRAMAFALADO_H
