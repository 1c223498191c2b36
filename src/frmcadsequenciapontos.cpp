/*
 * Runs the form that sends a whole CSV file of reference points, either for one vehicle or as a
 * plain upload. show() checks the user's right, empties the form and refills it: vehicles come
 * from the cache in cliConf, while layouts are asked for by signal and arrive later in
 * getLayoutsGrupoPontoOk(). Choosing a file reads its bytes into m_arquivo at once, and the send
 * uses those bytes, not the path in the field. Once the user confirms, the bytes go out by signal
 * and the form starts afresh. Both answers pass through ehMinhaResposta first and are dropped when
 * it refuses them.
 */
#include "frmcadsequenciapontos.h"
#include "ui_dlgsequenciapontos.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "dadosveiculo.h"
#include "interfaceusuario.h"
#include "pastasprograma.h"
#include "sdebug.h"
#include "sessaologin.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace
{
// One bit, number 25 (33554432); the ULL suffix makes the shift 64 bits wide like the constant.
constexpr quint64 kDireitoJanela = 1ULL << 25;
// Given to ehMinhaResposta with the ticket: 184 for the layout list, 221 below for the send.
constexpr quint32 kListarLayouts = 184;
constexpr quint32 kEnviar = 221;

// The question before a send: its translated lead-in, then (for a vehicle) the plate and a plain
// ending.
enum casoEnvio { SO_UPLOAD_NO_VEICULO, EMBARQUE, SO_UPLOAD };
struct perguntaEnvio
{
    const char* texto;
    const char* depoisDaPlaca; // null: no plate
};
// Indexed by casoEnvio, so the entries must stay in the order of the enum. QT_TRANSLATE_NOOP only
// marks a text; tr() looks it up when the question is asked, so the context has to be the class
// name. The endings are not marked and appear as written.
const perguntaEnvio kPerguntas[] = {
    {QT_TRANSLATE_NOOP("frmCadSequenciaPontos",
                       "Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.\n"
                       "ATENÇÃO: Para o veículo "),
     " NÃO será realizado o embarque, apenas o upload dos pontos. Para realizar o embarque deve ser utilizado "
     "o menu \"Layout de Pontos\" "},
    {QT_TRANSLATE_NOOP("frmCadSequenciaPontos",
                       "Tem certeza que deseja embarcar os pontos de referência do arquivo no veículo  "),
     "?"},
    {QT_TRANSLATE_NOOP("frmCadSequenciaPontos",
                       "Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?"),
     nullptr},
};
} // namespace

frmCadSequenciaPontos::frmCadSequenciaPontos(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgSequenciaPontos), m_conf(conf)
{
    // Also connects the on_<object>_<signal> slots by name, so renaming a widget or such a slot
    // cuts the connection without a build error.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // Needs the widgets made by setupUi(), and puts in both combos the entry 0 that the other
    // methods count on.
    limpar();
    SLOG("frmCadSequenciaPontos::frmCadSequenciaPontos", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmCadSequenciaPontos::~frmCadSequenciaPontos()
{
    delete ui;
}

// QWidget::show() is not virtual: the check and the refill run only when this slot is the one
// called, not through a plain QWidget pointer.
void frmCadSequenciaPontos::show()
{
    SLOG("frmCadSequenciaPontos::show", SDebug::ENTRADA, " %s\n", "show()");
    if (!apoioJanelas::exigirDireito(m_conf, kDireitoJanela, tr("Restrição")))
        return;
    // Must come before recarregar(), which appends; otherwise a second opening would list each
    // vehicle twice.
    limpar();
    recarregar();
    QDialog::show();
}

// Leaves one entry in each combo, at index 0, which everywhere else means that nothing is chosen.
void frmCadSequenciaPontos::limpar()
{
    m_arquivo.clear();
    ui->ledtArquivo->clear();
    ui->cmbVeiculoEmbarcar->clear();
    ui->cmbVeiculoEmbarcar->addItem(tr("Selecione..."));
    ui->cmbLayoutPontos->clear();
    ui->cmbLayoutPontos->addItem(tr("Selecione..."));
    ui->cmbVeiculoEmbarcar->setCurrentIndex(0);
    ui->cmbLayoutPontos->setCurrentIndex(0);
    // Unticks the box, enables both combos again and restores the button's text.
    on_chbSomenteUpload_clicked(false);
}

// Adds to whatever the vehicle combo holds, so limpar() has to run first. Each entry carries the
// vehicle id as its data; the layouts are filled in when their answer comes.
void frmCadSequenciaPontos::recarregar()
{
    // The on-board computers and model 22 first, then the cargo trackers; each by plate.
    for (const dadosVeiculo& v : m_conf->getVeiculosRb72())
        ui->cmbVeiculoEmbarcar->addItem(v.getPlaca(), v.getVeioid());
    for (const dadosVeiculo& v : m_conf->getVeiculosTovlin())
        ui->cmbVeiculoEmbarcar->addItem(v.getPlaca(), v.getVeioid());
    emit getLayoutsGrupoPonto(this);
}

void frmCadSequenciaPontos::getLayoutsGrupoPontoOk(uint16_t ticket, QStringList stlNomes, QList<uint32_t> lstIds)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kListarLayouts))
        return;
    // The reply replaces the layouts listed before; the choice stays on the same layout.
    QComboBox* c = ui->cmbLayoutPontos;
    // Taken before the entries are removed, since removal changes the current index. 0 stands for
    // no choice.
    const uint32_t escolhido = c->currentIndex() > 0 ? apoioJanelas::idDoItem(c) : 0;
    // Entry 0, the "Selecione..." line, stays.
    while (c->count() > 1)
        c->removeItem(1);
    // Names and ids are paired by position, and a surplus in either list is ignored: 5 names with
    // 4 ids give 4 entries.
    const int n = qMin(stlNomes.size(), lstIds.size());
    for (int i = 0; i < n; ++i) {
        c->addItem(stlNomes.at(i), lstIds.at(i));
        if (escolhido != 0 && lstIds.at(i) == escolhido)
            c->setCurrentIndex(c->count() - 1);
    }
}

void frmCadSequenciaPontos::on_chbSomenteUpload_clicked(bool checked)
{
    // limpar() calls this slot directly, so the box is set here too. setChecked() does not emit
    // clicked(), so the slot is not entered again.
    ui->chbSomenteUpload->setChecked(checked);
    if (checked) {
        // With both combos back at 0 the send carries id 0 for vehicle and layout. Disabling them
        // is also what tells on_btnEmbarcar_clicked() that this is an upload only.
        ui->cmbLayoutPontos->setCurrentIndex(0);
        ui->cmbVeiculoEmbarcar->setCurrentIndex(0);
        ui->btnEmbarcar->setText(QStringLiteral("&Upload"));
    } else {
        ui->btnEmbarcar->setText(QStringLiteral("&Embarcar"));
    }
    ui->cmbLayoutPontos->setEnabled(!checked);
    ui->cmbVeiculoEmbarcar->setEnabled(!checked);
}

void frmCadSequenciaPontos::on_tbtnArquivo_clicked()
{
    const QString caminho = InterfaceUsuario::atual().arquivoParaAbrir(
        this, tr("Escolha o arquivo"), pastasPrograma::documentos(), tr("Texto CSV (*.csv)"));
    if (caminho.isEmpty())
        return;
    const QFileInfo info(caminho);
    if (!info.exists())
        return;
    // Only a regular file: opening a FIFO or a device could block the window or never end.
    if (!info.isFile()) {
        InterfaceUsuario::critica(this, windowTitle(), tr("O arquivo selecionado não é um arquivo comum!"));
        return;
    }
    // A cancelled choice or one that is not a regular file keeps the earlier file; a failure from
    // here on leaves none.
    m_arquivo.clear();
    ui->ledtArquivo->clear();
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        InterfaceUsuario::critica(this, windowTitle(), f.errorString());
        return;
    }
    // One byte past the limit tells a file that is too large; the size is what was read.
    const QByteArray dados = f.read(qint64(kTamanhoMaximo) + 1);
    if (f.error() != QFileDevice::NoError) {
        InterfaceUsuario::critica(this, windowTitle(), f.errorString());
        return;
    }
    if (dados.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), tr("O arquivo selecionado é vazio!"));
        return;
    }
    // A file of exactly 524288 bytes passes. A larger one was read only up to 524289 bytes, enough
    // to refuse it.
    if (dados.size() > kTamanhoMaximo) {
        InterfaceUsuario::critica(this, windowTitle(),
                                  tr("O arquivo selecionado excede o tamanho máximo de \"")
                                      + QString::number(kTamanhoMaximo) + QStringLiteral("\" bytes!"));
        return;
    }
    // Bytes and path are set together after the last check, so the field never names a file whose
    // bytes were refused.
    m_arquivo = dados;
    ui->ledtArquivo->setText(caminho);
}

void frmCadSequenciaPontos::on_btnEmbarcar_clicked()
{
    QComboBox* veiculos = ui->cmbVeiculoEmbarcar;
    const dadosVeiculo v = m_conf->getVeiculo(apoioJanelas::idDoItem(veiculos));
    // The vehicle is required only while its combo is enabled; the file is required in both modes.
    if ((veiculos->currentIndex() == 0 && veiculos->isEnabled()) || ui->ledtArquivo->text().simplified().isEmpty()
        || m_arquivo.isEmpty()) {
        InterfaceUsuario::informacao(
            this, windowTitle(), tr("Você deve selecionar um arquivo e um veículo para embarcar a sequência de pontos!"));
        return;
    }
    casoEnvio caso = SO_UPLOAD;
    // Models 15 and 18 get the question saying that the points are only uploaded. The case changes
    // the question alone: the signal below is the same for all three.
    if (veiculos->isEnabled())
        caso = v.getEquipModelo() == 15 || v.getEquipModelo() == 18 ? SO_UPLOAD_NO_VEICULO : EMBARQUE;
    const perguntaEnvio& p = kPerguntas[caso];
    QString pergunta = tr(p.texto);
    if (p.depoisDaPlaca)
        pergunta += veiculos->currentText() + QString::fromUtf8(p.depoisDaPlaca);
    if (!apoioJanelas::perguntar(this, windowTitle(), pergunta))
        return;
    // Entry 0 goes out as id 0, for the layout and for the vehicle.
    const uint32_t layout = ui->cmbLayoutPontos->currentIndex() > 0 ? apoioJanelas::idDoItem(ui->cmbLayoutPontos) : 0;
    const uint32_t veioid = veiculos->currentIndex() > 0 ? apoioJanelas::idDoItem(veiculos) : 0;
    const QByteArray arquivo = m_arquivo;
    emit embarcarSequenciaPontosZpt(this, veioid, arquivo, layout);
    // The form is emptied without waiting for the answer, so sending again means choosing the file
    // again.
    limpar();
    recarregar();
}

void frmCadSequenciaPontos::embarcarSequenciaPontosZptOk(uint16_t ticket)
{
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, kEnviar))
        return;
    // The box is modal and runs its own event loop, so it is handed over to open later instead of
    // inside this handler.
    sessaoLogin::depoisDasLeituras(this, [this] {
        InterfaceUsuario::informacao(this, windowTitle(), tr("Sequência de pontos de referência embarcado com sucesso!"));
    });
}
