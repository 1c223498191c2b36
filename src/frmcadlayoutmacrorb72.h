#ifndef FRMCADLAYOUTMACRORB72_H
#define FRMCADLAYOUTMACRORB72_H

#include "dadoslayoutrb72.h"
#include "dadoslayoutrb72menu.h"
#include "dadosmacrorb72.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

class QPushButton;
class QListWidgetItem;
class cliConf;
namespace Ui
{
class dlgCadLayoutMacroRb72;
}

// The register of RB72 macro-menu layouts: the layouts of the client, and for the one being
// edited a simulated keypad on which macros are placed behind the function keys (F0 to F6), with
// go-to keys to walk down the tree, hidden roots, and each macro's shortcut, default next macro
// and send-screen flag. Edits go to the cache; saving sends the layout read back from it.
// Layouts are boarded onto a vehicle's terminal once a driver is boarded when the vehicle needs one.
class frmCadLayoutMacroRb72 : public QDialog
{
    Q_OBJECT
public:
    frmCadLayoutMacroRb72(QWidget* parent, cliConf* conf);
    ~frmCadLayoutMacroRb72() override;

    // Read by the tests and the scenes.
    quint32 layoutAtual() const { return lttdoid; }
    quint32 macroAtual() const { return mttdoidatual; }
    int historico() const { return lstmttd.size(); }
    QPushButton* tecla(int i) const { return teclas.value(i); }

signals:
    void getLayoutRb72(QObject* solicitante);
    void getDetalheLayoutRb72(QObject* solicitante, uint32_t lttdoid);
    void insLayoutRb72(QObject* solicitante, uint32_t lttdoid);
    void delLayoutRb72(QObject* solicitante, uint32_t lttdoid);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void embarcarLayoutRb72(QObject* solicitante, uint32_t veioid, uint32_t lttdoid);
    void desembarcarLayoutRb72(QObject* solicitante, uint32_t veioid);

public slots:
    void show();
    void limpar();
    void getLayoutRb72Ok(uint16_t nrTicket);
    void getDetalheLayoutRb72Ok(uint16_t nrTicket);
    void insLayoutRb72Ok(uint16_t nrTicket, uint32_t lttdoid);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> motoristas, QStringList nomes,
                                   QList<uint32_t> logins, QStringList clientes, QStringList gerenciadoras,
                                   char embStatus, QString embDtStatus);

private slots:
    void on_lstwLayoutMacroRb72_currentItemChanged(QListWidgetItem* atual, QListWidgetItem* anterior);
    void on_btnAdicionar_clicked();
    void on_btnSalvar_clicked();
    void on_btnExcluir_clicked();
    void on_btnCancelar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnF0_clicked() { selecionaMacro(0); }
    void on_btnF1_clicked() { selecionaMacro(1); }
    void on_btnF2_clicked() { selecionaMacro(2); }
    void on_btnF3_clicked() { selecionaMacro(3); }
    void on_btnF4_clicked() { selecionaMacro(4); }
    void on_btnF5_clicked() { selecionaMacro(5); }
    void on_btnF6_clicked() { selecionaMacro(6); }
    void on_btnF7_clicked() { selecionaMacro(7); }
    void on_btnF8_clicked() { selecionaMacro(8); }
    void on_btnF9_clicked() { selecionaMacro(9); }
    void on_btnIr0_clicked() { irParaMacro(0); }
    void on_btnIr1_clicked() { irParaMacro(1); }
    void on_btnIr2_clicked() { irParaMacro(2); }
    void on_btnIr3_clicked() { irParaMacro(3); }
    void on_btnIr4_clicked() { irParaMacro(4); }
    void on_btnIr5_clicked() { irParaMacro(5); }
    void on_btnIr6_clicked() { irParaMacro(6); }
    void on_btnEsc_clicked();
    void on_btnBack_clicked();
    void on_btnLimparMacro_clicked();
    void on_ledtAtalho_editingFinished();
    void on_btnAdicionarRaiz_clicked();
    void on_btnRemoverRaiz_clicked();
    void on_lstwRaizes_currentRowChanged(int currentRow);

private:
    void configurarValidadores();
    void limparTeclas();
    void carregarMacro(const dadosMacroRb72& macro);
    void carregarMenus(const dadosLayoutRb72& layout, quint32 mttdoid);
    void preencherLstwRaizes(const QList<dadosLayoutRb72Menu>& menus);
    QList<dadosLayoutRb72Menu> carregarCandidatas();
    QList<dadosLayoutRb72Menu> carregarCandidatas(const QList<dadosLayoutRb72Menu>& menus);
    void carregarProximaMacro();
    void carregarProximaMacro(const QList<dadosLayoutRb72Menu>& menus);
    void escolherMacro(int pos, const dadosLayoutRb72Menu& menu, const QList<dadosLayoutRb72Menu>& candidatas,
                       quint32 layout);
    void selecionaMacro(int pos);
    void irParaMacro(int pos);
    void salvarMacro();
    int guardaPropriedadesMacroAtual();
    // Whether a macro row may be placed behind a key whose current target is 'alvoAtual'.
    bool oferecida(const QStringList& macro, quint32 alvoAtual, const QList<dadosLayoutRb72Menu>& candidatas) const;
    quint32 itemAtual() const;

    Ui::dlgCadLayoutMacroRb72* ui;
    QString m_classe;
    cliConf* m_conf;
    quint32 lttdoid = 0;
    quint32 mttdoidatual = 0;
    QList<dadosMacroRb72> lstmttd;
    QList<QStringList> lstMacros;
    QList<dadosLayoutRb72Menu> lstCandidatas;
    QList<quint16> lstAtalhos;
    // The shown macro's own stored shortcut: not "taken" by itself.
    quint16 m_atalhoProprio = 0;
    // The initial macro, read at every clearing (each opening, list and detail).
    quint32 m_inicial = 0;
    int posIr = 0;
    quint32 mttdoidIr = 0;
    bool naoSalvarRaiz = false;
    // The layout just saved (its id, or a new one's name while the central gave none): chosen
    // again once the list is read.
    quint32 m_idSalvo = 0;
    QString m_nomeSalvo;
    QVector<QPushButton*> teclas;
};

#endif // FRMCADLAYOUTMACRORB72_H
