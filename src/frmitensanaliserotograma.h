#ifndef FRMITENSANALISEROTOGRAMA_H
#define FRMITENSANALISEROTOGRAMA_H

// The actions of one route-sheet group: the message spoken and the speed limits applied on
// entering and on leaving, with a desktop preview of what the vehicle will say. Run modally on
// a copy of the group's record, which only "Salvar" writes.

#include "estruturas.h"

#include <QDialog>
#include <QMediaPlayer>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Ui {
class dlgItensAnaliseRotograma;
}

class PreviaAudio;
class QComboBox;
class cliConf;

class frmItensAnaliseRotograma : public QDialog
{
    Q_OBJECT
public:
    // 'acoes' is required and must outlive the dialog; a null message list leaves its list empty.
    frmItensAnaliseRotograma(cliConf* conf, QWidget* parent, const QString& nomeGrupo, acoesEmbarcadas* acoes,
                             const MapIntStr* mensagensEntrada, const MapIntStr* mensagensSaida);
    ~frmItensAnaliseRotograma() override;

    // The player of the last preview (null before the first one).
    PreviaAudio* previa() const { return m_previa; }

private slots:
    void on_btnSalvar_clicked();
    void on_btnReproduzirEntrarSeco_clicked();
    void on_btnReproduzirEntrarChuva_clicked();
    void on_btnReproduzirSairSeco_clicked();
    void on_btnReproduzirSairChuva_clicked();
    void on_cbRestaurarConfPadrao_toggled(bool checked);
    void on_gbAudioTrechoEntrada_toggled(bool checked);
    void on_gbAudioTrechoSaida_toggled(bool checked);
    void audioStateChanged(QMediaPlayer::State estado);

private:
    enum class Botao { EntrarSeco, EntrarChuva, SairSeco, SairChuva };

    void carregarAcoes();
    // Plays the preview of one button: its tab's message, then its speed when the tab's speed
    // limit applies.
    void reproduzir(Botao botao);
    static QStringList montarArquivosAudio(int idMensagem, int velocidade);
    void reproduzirAudios(const QStringList& arquivos);
    void habilitarReproducao(bool habilitar);

    Ui::dlgItensAnaliseRotograma* ui;
    [[maybe_unused]] cliConf* m_conf; // the opener's client state, kept
    acoesEmbarcadas* m_acoes; // not owned
    PreviaAudio* m_previa = nullptr;
};

#endif // FRMITENSANALISEROTOGRAMA_H
