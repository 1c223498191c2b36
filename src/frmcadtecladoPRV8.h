#ifndef FRMCADTECLADOPRV8_H
#define FRMCADTECLADOPRV8_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class QListWidgetItem;
class cliConf;
namespace Ui
{
class frmCadTecladoPRV8;
}

// The PRV8 keypad layouts: keys F0 to F4 with up to four macro texts each. A saved layout asks
// first on which vehicles it is boarded and names them in the confirmation; so does a delete.
class frmCadTecladoPRV8 : public QDialog
{
    Q_OBJECT
public:
    frmCadTecladoPRV8(QWidget* parent, cliConf* conf);
    ~frmCadTecladoPRV8() override;

    static constexpr int kTeclas = 5;
    static constexpr int kPosicoes = 4;
    // The layout text of twenty slot texts (key by key, slot by slot): one "k n text" line per
    // non-empty slot, n counted afresh within each key, blanks written "^", lines joined by CRLF.
    static QString textoLayout(const QStringList& posicoes);
    // The twenty slot texts of a detail answer's key, macro and text lists ("^" read as a blank);
    // a pair outside keys 1-5 or macros 1-4 is dropped, and a later duplicate wins.
    static QStringList posicoesDoDetalhe(const QStringList& lstTecla, const QStringList& lstMacro,
                                         const QStringList& lstTexto);
    // The plates of a confirmation: each followed by a blank, a line break after every tenth.
    static QString placasEmLinhas(const QStringList& placas);

    // Empties the twenty edits; with true also the name and the list (and what is outstanding).
    Q_INVOKABLE void limpar(bool tudo);
    int getAcaoPendente() const { return acaoPendente; }

signals:
    void excluirLayoutTecladoPRV8(QObject* solicitante, uint32_t lateoid);
    void getLayoutPRV8(QObject* solicitante);
    void getDetalhesLayoutPRV8(QObject* solicitante, uint32_t oid, QString nome);
    void atualizarTecladoPRV8(QObject* solicitante, uint32_t lateoid, QString latenome, QString msg);
    void buscarVeiculosEmbarcadosPRV8(QObject* solicitante, uint32_t lateoid);
    void embarcarTecladoPRV8(QObject* solicitante, uint32_t veioid, uint32_t lateoid);
    void desembarcarLayoutPRV8(QObject* solicitante, uint32_t veioid);

public slots:
    void getLayoutPRV8Ok(uint16_t ticket, QList<uint32_t> acemoids, QStringList acemnomes, QStringList acemlogins);
    void getDetalhesLayoutPRV8Ok(uint16_t nrTicket, QStringList lstTecla, QStringList lstMacro, QStringList lstTexto);
    void excluirLayoutPRV8Ok();
    void atualizarTecladoPRV8Ok(uint32_t oid);
    void buscarVeiculosEmbarcadosPRV8Ok(QList<uint32_t> veioids, QStringList placas);
    void show();

private slots:
    void Adicionar_clicked();
    void Fechar_clicked();
    void Salvar_clicked();
    void Excluir_clicked();
    void Embarcar_clicked();
    void Desembarcar_clicked();
    void layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem*);

private:
    void excluir();
    void atualizar();
    QString textoEmbarcados() const;
    QLineEdit* posicao(int tecla, int macro) const;

    Ui::frmCadTecladoPRV8* ui;
    cliConf* conf;
    QList<uint32_t> listaVeioids;
    QStringList listaPlacas;
    // What the boarded-vehicles answer is for: 0 nothing, 1 delete, 2 save.
    int acaoPendente = 0;
    // A save or a delete sent and not answered: their answers carry no ticket.
    bool m_salvando = false;
    bool m_excluindo = false;
    // The layout whose save was taken, chosen again once the list comes back.
    uint32_t m_idSalvo = 0;
    QList<QLineEdit*> m_posicoes;
};

#endif // FRMCADTECLADOPRV8_H
