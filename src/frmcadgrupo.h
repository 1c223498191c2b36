#ifndef FRMCADGRUPO_H
#define FRMCADGRUPO_H

#include "listasmembros.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class cliConf;
class frmSelecionarVeiculos;

// The client's groups of embedded reference points: a name, the target flag and up to 800 of
// the points the cache marks as embedded. Lists, creates, refills and deletes them, and boards a
// group onto several vehicles (or takes the boarded group off them) through the vehicle picker.
class frmCadGrupo : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaximoPontos = 800;

    frmCadGrupo(QWidget* parent, cliConf* conf);
    ~frmCadGrupo() override;

    QListWidget* lstGrupos;
    QListWidget* lstFora;
    QListWidget* lstDentro;
    QLineEdit* edtNome;
    QCheckBox* chkAlvo;
    QPushButton* btnAdicionar;
    QPushButton* btnExcluir;
    QPushButton* btnFechar;
    QPushButton* btnEnviar;
    QPushButton* btnParaDentro;
    QPushButton* btnParaFora;
    QPushButton* btnSalvar;
    frmSelecionarVeiculos* seletor() const { return m_seletor; }

signals:
    void getPontosReferencia(QObject* solicitante);
    void getGrupo(QObject* solicitante);
    void getPontosGrupo(QObject* solicitante, uint32_t grpooid);
    void excluirGrupo(QObject* solicitante, uint32_t grpooid);
    void manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, QString grponome, QList<uint32_t> lstPontos,
                                 uint8_t alvo);
    // Wired to the single-vehicle boarding requests; boarding goes through the multi-vehicle ones.
    void embarcarGrupo(QObject* solicitante, uint32_t veioid, uint32_t grpooid);
    void desembarcarGrupo(QObject* solicitante, uint32_t veioid);
    void embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, QList<uint32_t> lstVeiculos);
    void desembarcarGrupoPontosMulti(QObject* solicitante, QList<uint32_t> lstVeiculos);

public slots:
    void show();
    void getGrupoOk(uint16_t ticket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void getPontosGrupoOk(uint16_t ticket, QList<uint32_t> poreoids, QStringList porenomes,
                          QStringList poredescricoes, QStringList poreacoes);
    void inserirGrupoOk(uint16_t ticket, uint32_t grpooid);
    void limpar();
    void embarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);
    void desembarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);
    void adicionar();
    void excluir();
    void grupoSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void ponDentro2fora();
    void ponFora2dentro();
    void associarGrupoPontos();
    void selecionarVeiculos();
    void embarcar();
    void desembarcar();
    void carregaPontosFora();

private:
    void mensagemDoServidor(const QString& mensagem);
    // The embedded points of the cache, by upper-cased name.
    QList<listasMembros::membro> pontosEmbarcados();

    cliConf* m_conf;
    std::unique_ptr<listasMembros> m_listas;
    frmSelecionarVeiculos* m_seletor;
};

#endif // FRMCADGRUPO_H
