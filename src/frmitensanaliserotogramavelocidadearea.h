#ifndef FRMITENSANALISEROTOGRAMAVELOCIDADEAREA_H
#define FRMITENSANALISEROTOGRAMAVELOCIDADEAREA_H

// The speed-area editor: the area drawn with its direction arrows on the client's speed-area
// page (left) and, per arrow, the dry and rain speeds, the wait and the spoken message (right),
// split into entering and leaving arrows. It edits the opener's arrow list in place; the opener
// sends the list when the dialog is accepted.

#include "estruturas.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>

namespace Ui {
class dlgItensAnaliseRotogramaVelocidadeArea;
}

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWebEngineProfile;
class cliConf;

class frmItensAnaliseRotogramaVelocidadeArea : public QDialog
{
    Q_OBJECT
public:
    frmItensAnaliseRotogramaVelocidadeArea(QWidget* parent, cliConf* conf);
    ~frmItensAnaliseRotogramaVelocidadeArea() override;

    // Handed over by the opener before carregarSetas. The list and the message lists are not
    // owned and must outlive the dialog's run.
    void setSetas(QList<areaSeta>* setas);
    void setArea(uint32_t areoid, int tipoArea);
    void setUrl(QString url);
    void setListasAudio(MapIntStr* entrada, MapIntStr* saida);

    // Fills the four pages from the list and starts loading the page.
    void carregarSetas();

    // The first run of decimal digits of the text as a number; 0 without digits or when the run
    // does not fit an int ("12 seg" 12, "-5" 5).
    static int extrairNumero(const QString& texto);
    // The statements run in the page after a load: the area's own call for kinds 0 (polygon),
    // 1 (ZPT) and 2 (circular), then "initMap();". Built from numbers only.
    static QStringList instrucoes(int tipoArea, uint32_t areoid);
    // The angle shown for an arrow: truncated toward zero, then "º" (0 for a value out of range).
    static QString textoAngulo(double angulo);

    // The address being loaded (empty when none was accepted).
    QUrl endereco() const { return m_endereco; }

protected:
    void changeEvent(QEvent* evento) override;
    void done(int resultado) override;

private slots:
    void on_btnSalvar_clicked();
    void on_tabWidget_3_currentChanged(int index);
    void on_tabWidget_2_currentChanged(int index);
    void executaAudio();
    void loadFinished(bool ok);

private:
    // The cells of one page (dry or rain) of one arrow, by the arrow's position in the list.
    struct celulasPagina
    {
        QMap<int, QLineEdit*> esperas;
        QMap<int, QComboBox*> mensagens;
        QMap<int, QComboBox*> velocidades;
    };

    // Fills the dry and rain pages of one direction.
    void preencherDirecao(bool entrada);
    void preencherPagina(QGridLayout* grade, const QList<int>& indices, bool entrada, bool seco);
    void limparPagina(QGridLayout* grade);
    // Waits and messages of one direction's arrows copied from one weather page into the other:
    // into the dry page when 'paraSeco', else into the rain page. Speeds stay per page.
    void sincronizar(bool entrada, bool paraSeco);
    const MapIntStr* mensagensDe(bool entrada) const { return entrada ? m_entrada : m_saida; }
    static bool ehEntrada(const areaSeta& s);
    static bool ehSaida(const areaSeta& s);
    // The integer value of a list's current entry (0 with none).
    static int dadoAtual(const QComboBox* lista);

    Ui::dlgItensAnaliseRotogramaVelocidadeArea* ui;
    cliConf* conf;
    QWebEngineProfile* m_perfil;
    QList<areaSeta>* m_setas = nullptr;
    uint32_t m_idArea = 0;
    int m_tipoArea = -1;
    QString m_url;
    QUrl m_endereco;
    MapIntStr* m_entrada = nullptr;
    MapIntStr* m_saida = nullptr;
    celulasPagina m_seco;
    celulasPagina m_chuva;
    bool m_fechado = false;
};

#endif // FRMITENSANALISEROTOGRAMAVELOCIDADEAREA_H
