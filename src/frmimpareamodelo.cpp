#include "frmimpareamodelo.h"

#include "interfaceusuario.h"

#include "ui_frmimpareamodelo.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSaveFile>

frmImpAreaModelo::frmImpAreaModelo(QWidget* parent) : QDialog(parent), ui(new Ui::frmImpAreaModelo)
{
    ui->setupUi(this);
}

frmImpAreaModelo::~frmImpAreaModelo()
{
    delete ui;
}

void frmImpAreaModelo::on_tbtnArquivo_clicked()
{
    m_arquivo = InterfaceUsuario::atual().arquivoParaAbrir(this, tr("Escolha o arquivo"), QDir::homePath(),
                                                           tr("Texto TXT (*.txt)"));
    ui->ledtArquivo->setText(m_arquivo);
}

void frmImpAreaModelo::on_btnImportar_clicked()
{
    if (m_arquivo.isEmpty()) {
        InterfaceUsuario::critica(this, windowTitle(), tr("Arquivo não selecionado!"));
        return;
    }
    accept();
}

void frmImpAreaModelo::on_btnCancelar_clicked()
{
    reject();
}

QString frmImpAreaModelo::caminhoModelo(const QString& escolhido)
{
    return escolhido.endsWith(QLatin1String(".txt")) ? escolhido : escolhido + QStringLiteral(".txt");
}

void frmImpAreaModelo::on_label_linkActivated(QString link)
{
    Q_UNUSED(link);
    const QString escolhido = InterfaceUsuario::atual().arquivoParaSalvar(
        this, tr("Salvar o Modelo de Importação no arquivo"), QDir::homePath(), tr("Texto TXT (*.txt)"));
    if (escolhido.isEmpty())
        return;
    const QString caminho = caminhoModelo(escolhido);
    QFile modelo(QStringLiteral(":/arquivos/Exemplo_Importacao_Areas_Diversas.txt"));
    // The save dialog asked before an existing file is replaced; it is replaced whole.
    QSaveFile destino(caminho);
    if (!modelo.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly)
        || destino.write(modelo.readAll()) < 0 || !destino.commit()) {
        InterfaceUsuario::critica(this, windowTitle(), tr("Não foi possível salvar o arquivo %1.").arg(caminho));
        return;
    }
    // The main window escapes the whole text of a pop-up (its only markup is its own), so the path
    // goes as plain text: shown escaped, never a link to follow.
    emit novoEvento(8, QVariantList{tr("Arquivo salvo"), tr("Arquivo salvo em ") + QDir::toNativeSeparators(caminho) + QLatin1Char('.')});
}

void frmImpAreaModelo::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(evento);
}

#include "moc_frmimpareamodelo.cpp"
