/*
 * Lets the operator pick a macro-sequence file and holds its bytes in memory until the upload is
 * confirmed. Choosing a file checks its kind, size and, for .mcx, its contents, and stores the
 * bytes and the path together. Ok works from those stored bytes and does not touch the disk again,
 * so the path in the edit is for display and for telling that something was chosen. Showing the
 * dialog drops the previous choice.
 */
#include "frmuploadsequenciamacrorb72.h"
#include "ui_dlgUploadSequenciaMacroRb72.h"

#include "interfaceusuario.h"
#include "pastasprograma.h"
#include "sdebug.h"
#include "validadorarquivomcx.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

frmUploadSequenciaMacroRb72::frmUploadSequenciaMacroRb72(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::dlgUploadSequenciaMacroRb72), m_conf(conf)
{
    ui->setupUi(this);
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    ui->ledtArquivo->clear();
    SLOG("frmUploadSequenciaMacroRb72::frmUploadSequenciaMacroRb72", SDebug::ENTRADA, " %s\n", "> Criando objeto");
}

frmUploadSequenciaMacroRb72::~frmUploadSequenciaMacroRb72()
{
    delete ui;
}

// The base show is not virtual, so this one hides it: a call through a QWidget or QDialog pointer
// would keep the previous file.
void frmUploadSequenciaMacroRb72::show()
{
    ui->ledtArquivo->clear();
    m_bytes.clear();
    QDialog::show();
}

void frmUploadSequenciaMacroRb72::on_tbtnArquivo_clicked()
{
    SLOG("frmUploadSequenciaMacroRb72::on_tbtnArquivo_clicked", SDebug::ENTRADA, " %s\n", "tbtnArquivo_clicked()");
    const QString caminho = InterfaceUsuario::atual().arquivoParaAbrir(
        this, tr("Escolha o arquivo"), pastasPrograma::documentos(),
        tr("Todos arquivos de seq. de macros (*.bin *.mcx);;Arquivos de seq. de macros (*.mcx);;"
           "Arquivos de seq. de macros versão antiga (*.bin)"));
    // Cancelling the file box leaves an earlier choice in place.
    if (caminho.isEmpty())
        return;
    const QString titulo = windowTitle();
    auto erroLeitura = [&] {
        InterfaceUsuario::critica(this, titulo, tr("Erro ao ler o arquivos") + QStringLiteral(" [ ") + caminho
                                                    + QStringLiteral("]"));
    };
    // Read once, and only a regular file: a pipe or a device would hold the dialog (or never end).
    QFile arquivo(caminho);
    // isFile is asked before open because opening a pipe can already block. A failure here reports
    // the error and keeps the earlier choice.
    if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly) || arquivo.isSequential()) {
        erroLeitura();
        return;
    }
    auto excedeTamanho = [&] {
        m_bytes.clear();
        ui->ledtArquivo->clear();
        InterfaceUsuario::critica(this, titulo,
                                  tr("O arquivo selecionado excede o tamanho máximo de \"%1\" bytes!")
                                      .arg(kTamanhoMaximo));
    };
    // The size first, so a huge file is never read; then at most one byte beyond the limit, in
    // case it grew since.
    if (arquivo.size() > kTamanhoMaximo) {
        excedeTamanho();
        return;
    }
    // A file of 524288 bytes passes; one that has grown gives 524289 here and is refused without
    // reading the rest.
    const QByteArray dados = arquivo.read(kTamanhoMaximo + 1);
    arquivo.close();
    if (dados.size() > kTamanhoMaximo) {
        excedeTamanho();
        return;
    }
    // The kind is the text after the last dot, exactly: "MCX" is not the JSON kind.
    const bool mcx = QFileInfo(caminho).suffix() == QLatin1String("mcx");
    if (mcx) {
        // Bytes that are not JSON give an empty object, so the validator receives that instead of
        // a parse error.
        const QJsonObject objeto = QJsonDocument::fromJson(dados).object();
        QString erro;
        if (!ValidadorArquivoMcx().validar(objeto, erro)) {
            InterfaceUsuario::critica(this, titulo,
                                      tr("O arquivo contém erros") + QStringLiteral(" [ ") + erro + QStringLiteral(" ]"));
            return;
        }
        // Only versions below the current one are turned away here; an equal or higher number goes
        // on.
        if (ValidadorArquivoMcx::versao(objeto) < ValidadorArquivoMcx::kVersaoAtual) {
            InterfaceUsuario::critica(this, titulo, tr("Versão inválida do arquivo MCX, utilize o arquivo .bin"));
            return;
        }
    }
    // Reached after the .mcx checks, so a rejected .mcx leaves the earlier choice standing, while
    // an empty .bin clears it.
    m_bytes.clear();
    ui->ledtArquivo->clear();
    if (dados.isEmpty()) {
        InterfaceUsuario::critica(this, titulo, tr("O arquivo selecionado é vazio!"));
        return;
    }
    m_bytes = dados;
    // The JSON text goes out with a terminating zero byte; a .bin is sent exactly as read.
    if (mcx)
        m_bytes.append('\0');
    ui->ledtArquivo->setText(QFileInfo(caminho).absoluteFilePath());
}

void frmUploadSequenciaMacroRb72::on_btnOk_clicked()
{
    SLOG("frmUploadSequenciaMacroRb72::on_btnOk_clicked", SDebug::ENTRADA, " %s\n", "btnOk_clicked()");
    if (ui->ledtArquivo->text().simplified().isEmpty() || m_bytes.isEmpty()) {
        InterfaceUsuario::informacao(this, windowTitle(),
                                     tr("Você deve selecionar um arquivo para enviar a sequência de macro RB72!"));
        return;
    }
    if (!InterfaceUsuario::perguntaSimNao(this, windowTitle(), tr("Tem certeza que deseja enviar o arquivo?")))
        return;
    // The vehicle list is empty because this dialog chooses none.
    emit uploadSequenciaMacroRb72(QList<uint32_t>(), m_bytes);
    accept();
}
