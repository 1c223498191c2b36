#include "frmitensanaliserotograma.h"

#include "interfaceusuario.h"
#include "previaaudio.h"
#include "sdebug.h"

#include "ui_dlgitensanaliserotograma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QMediaPlaylist>
#include <QPushButton>
#include <QSpinBox>

namespace {

using Form = Ui::dlgItensAnaliseRotograma;

// What one play button previews: its tab's message list and message box, and its speed list,
// taken when the tab's limit box is checked and (leaving only) the default is not restored.
struct linhaPrevia
{
    QComboBox* Form::*mensagens;
    QGroupBox* Form::*caixaMensagem;
    QComboBox* Form::*velocidades;
    QGroupBox* Form::*caixaLimite;
    QCheckBox* Form::*restaurar; // null: the tab has none
};

const linhaPrevia kPrevias[] = {
    {&Form::cbAudioEntrar, &Form::gbAudioTrechoEntrada, &Form::cbVelEntradaSeco, &Form::gbLimiteVelocidadeEntrada,
     nullptr},
    {&Form::cbAudioEntrar, &Form::gbAudioTrechoEntrada, &Form::cbVelEntradaChuva, &Form::gbLimiteVelocidadeEntrada,
     nullptr},
    {&Form::cbAudioSair, &Form::gbAudioTrechoSaida, &Form::cbVelSaidaSeco, &Form::gbLimiteVelocidadeSaida,
     &Form::cbRestaurarConfPadrao},
    {&Form::cbAudioSair, &Form::gbAudioTrechoSaida, &Form::cbVelSaidaChuva, &Form::gbLimiteVelocidadeSaida,
     &Form::cbRestaurarConfPadrao},
};

// The item of a list whose data is 'valor'; no selection when no item carries it.
void selecionar(QComboBox* lista, qint32 valor)
{
    lista->setCurrentIndex(lista->findData(valor));
}

// The data of the current item; 0 without a selection.
qint32 valorAtual(const QComboBox* lista)
{
    return lista->currentIndex() < 0 ? 0 : lista->currentData().toInt();
}

} // namespace

frmItensAnaliseRotograma::frmItensAnaliseRotograma(cliConf* conf, QWidget* parent, const QString& nomeGrupo,
                                                   acoesEmbarcadas* acoes, const MapIntStr* mensagensEntrada,
                                                   const MapIntStr* mensagensSaida)
    : QDialog(parent), ui(new Ui::dlgItensAnaliseRotograma), m_conf(conf), m_acoes(acoes)
{
    SLOG("frmItensAnaliseRotograma::frmItensAnaliseRotograma", 1, "> Criando objeto");
    ui->setupUi(this);
    setWindowTitle(QCoreApplication::translate("dlgItensAnaliseRotograma", "Itens de Análise Grupo %1").arg(nomeGrupo));

    for (QComboBox* lista : {ui->cbVelEntradaSeco, ui->cbVelEntradaChuva, ui->cbVelSaidaSeco, ui->cbVelSaidaChuva}) {
        for (int n = 1; n <= 20; ++n)
            lista->insertItem(0, QString::number(n * 5), n * 5);
    }
    PreviaAudio::preencherMensagens(ui->cbAudioEntrar, mensagensEntrada);
    PreviaAudio::preencherMensagens(ui->cbAudioSair, mensagensSaida);

    carregarAcoes();
}

frmItensAnaliseRotograma::~frmItensAnaliseRotograma()
{
    // The player goes first: a state change it reports while it stops must not reach the form.
    if (m_previa) {
        disconnect(m_previa, nullptr, this, nullptr);
        delete m_previa;
    }
    delete ui;
}

void frmItensAnaliseRotograma::carregarAcoes()
{
    selecionar(ui->cbVelEntradaChuva, m_acoes->velEntradaChuva);
    selecionar(ui->cbVelEntradaSeco, m_acoes->velEntradaSeco);
    selecionar(ui->cbVelSaidaChuva, m_acoes->velSaidaChuva);
    selecionar(ui->cbVelSaidaSeco, m_acoes->velSaidaSeco);

    ui->cbRestaurarConfPadrao->setChecked(m_acoes->restaurarConfPadrao != 0);
    ui->sbTempoAtivar->setValue(m_acoes->tempoAtivar);

    ui->gbLimiteVelocidadeEntrada->setChecked(m_acoes->limiteVelocidadeEntrada != 0);
    ui->gbAudioTrechoEntrada->setChecked(m_acoes->audioEntrar != 0);
    selecionar(ui->cbAudioEntrar, m_acoes->audioEntrar);

    ui->gbLimiteVelocidadeSaida->setChecked(m_acoes->limiteVelocidadeSaida != 0);
    ui->gbAudioTrechoSaida->setChecked(m_acoes->audioSair != 0);
    selecionar(ui->cbAudioSair, m_acoes->audioSair);
}

void frmItensAnaliseRotograma::on_cbRestaurarConfPadrao_toggled(bool checked)
{
    for (QComboBox* lista : {ui->cbVelSaidaSeco, ui->cbVelSaidaChuva}) {
        if (!checked && !ui->gbLimiteVelocidadeSaida->isChecked()) {
            // Inside a clear box: disabled as the box disables its contents, so that checking
            // the box enables the list again.
            lista->setEnabled(false);
            lista->setAttribute(Qt::WA_ForceDisabled, false);
        } else {
            lista->setEnabled(!checked);
        }
    }
}

void frmItensAnaliseRotograma::on_gbAudioTrechoEntrada_toggled(bool checked)
{
    if (checked && ui->cbAudioEntrar->currentIndex() < 0 && ui->cbAudioEntrar->count() > 0)
        ui->cbAudioEntrar->setCurrentIndex(0);
}

void frmItensAnaliseRotograma::on_gbAudioTrechoSaida_toggled(bool checked)
{
    if (checked && ui->cbAudioSair->currentIndex() < 0 && ui->cbAudioSair->count() > 0)
        ui->cbAudioSair->setCurrentIndex(0);
}

void frmItensAnaliseRotograma::on_btnSalvar_clicked()
{
    m_acoes->velEntradaSeco = valorAtual(ui->cbVelEntradaSeco);
    m_acoes->velEntradaChuva = valorAtual(ui->cbVelEntradaChuva);
    m_acoes->velSaidaSeco = valorAtual(ui->cbVelSaidaSeco);
    m_acoes->velSaidaChuva = valorAtual(ui->cbVelSaidaChuva);

    m_acoes->restaurarConfPadrao = ui->cbRestaurarConfPadrao->isChecked() ? 1 : 0;
    m_acoes->tempoAtivar = ui->sbTempoAtivar->value();

    // The message is the chosen item's own id, so that two messages of one text keep apart.
    m_acoes->limiteVelocidadeEntrada = ui->gbLimiteVelocidadeEntrada->isChecked() ? 1 : 0;
    m_acoes->audioEntrar = ui->gbAudioTrechoEntrada->isChecked() ? valorAtual(ui->cbAudioEntrar) : 0;
    m_acoes->limiteVelocidadeSaida = ui->gbLimiteVelocidadeSaida->isChecked() ? 1 : 0;
    m_acoes->audioSair = ui->gbAudioTrechoSaida->isChecked() ? valorAtual(ui->cbAudioSair) : 0;
    // 'regra' belongs to the group, not to this editor: it stays as it was.
    accept();
}

void frmItensAnaliseRotograma::on_btnReproduzirEntrarSeco_clicked()
{
    reproduzir(Botao::EntrarSeco);
}

void frmItensAnaliseRotograma::on_btnReproduzirEntrarChuva_clicked()
{
    reproduzir(Botao::EntrarChuva);
}

void frmItensAnaliseRotograma::on_btnReproduzirSairSeco_clicked()
{
    reproduzir(Botao::SairSeco);
}

void frmItensAnaliseRotograma::on_btnReproduzirSairChuva_clicked()
{
    reproduzir(Botao::SairChuva);
}

void frmItensAnaliseRotograma::reproduzir(Botao botao)
{
    const linhaPrevia& linha = kPrevias[int(botao)];
    const QComboBox* mensagens = ui->*linha.mensagens;
    const qint32 idMensagem = valorAtual(mensagens);
    // Custom phrases have no recording: nothing of this preview plays, not even the speed.
    if (idMensagem > PreviaAudio::kMaiorMensagemGravada) {
        InterfaceUsuario::informacao(
            this, QCoreApplication::translate("dlgItensAnaliseRotograma", "Frase"),
            QCoreApplication::translate("dlgItensAnaliseRotograma",
                                        "Prévia da reprodução indisponível para frases personalizadas"));
        return;
    }
    const int mensagem = (ui->*linha.caixaMensagem)->isChecked() ? idMensagem : 0;
    const bool comVelocidade = (ui->*linha.caixaLimite)->isChecked() &&
                               !(linha.restaurar && (ui->*linha.restaurar)->isChecked());
    const int velocidade = comVelocidade ? valorAtual(ui->*linha.velocidades) : 0;
    reproduzirAudios(montarArquivosAudio(mensagem, velocidade));
}

QStringList frmItensAnaliseRotograma::montarArquivosAudio(int idMensagem, int velocidade)
{
    const QString locale = PreviaAudio::localePrograma();
    return PreviaAudio::arquivos(PreviaAudio::pastaGravacoes(locale), locale, idMensagem, velocidade);
}

void frmItensAnaliseRotograma::reproduzirAudios(const QStringList& arquivos)
{
    if (arquivos.isEmpty())
        return;
    // One player per dialog: a new preview replaces the last one, even while it plays.
    if (m_previa) {
        disconnect(m_previa, nullptr, this, nullptr);
        delete m_previa;
        m_previa = nullptr;
    }
    m_previa = new PreviaAudio(arquivos, this);
    connect(m_previa, &QMediaPlayer::stateChanged, this, &frmItensAnaliseRotograma::audioStateChanged);
    SLOG("frmItensAnaliseRotograma::reproduzirAudios", 1, "%d arquivo(s)", int(arquivos.size()));
    m_previa->play();
}

void frmItensAnaliseRotograma::audioStateChanged(QMediaPlayer::State estado)
{
    habilitarReproducao(estado == QMediaPlayer::StoppedState);
}

void frmItensAnaliseRotograma::habilitarReproducao(bool habilitar)
{
    for (QPushButton* b : {ui->btnReproduzirEntrarSeco, ui->btnReproduzirEntrarChuva, ui->btnReproduzirSairSeco,
                           ui->btnReproduzirSairChuva})
        b->setEnabled(habilitar);
}
