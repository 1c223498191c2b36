#include "principal.h"

#include "cliconf.h"
#include "frmmain.h"
#include "pastasprograma.h"
#include "recursos.h"
#include "sdebug.h"
#include "traducao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QScopedPointer>
#include <QSettings>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace {

enum class Opcao { VERSAO, AJUDA, DEBUG, ARQUIVO, PORTA };

// The options in the order they are examined; each form is tried in this order, and the
// first occurrence after the program's own path counts. Other arguments are ignored.
struct defOpcao
{
    Opcao opcao;
    const char* formas[3];
};

const defOpcao kOpcoes[] = {
    {Opcao::VERSAO, {"--versao", "--version", "-v"}},
    {Opcao::AJUDA, {"--help", "-h", nullptr}},
    {Opcao::DEBUG, {"--debug", "-d", nullptr}},
    {Opcao::ARQUIVO, {"--arquivo", "-a", nullptr}},
    {Opcao::PORTA, {"--porta", "-p", nullptr}},
};

// Position of the option in the arguments (0 when absent).
int posicao(const QStringList& argumentos, const defOpcao& d)
{
    for (const char* forma : d.formas) {
        if (!forma)
            break;
        const int i = argumentos.indexOf(QLatin1String(forma), 1);
        if (i > 0)
            return i;
    }
    return 0;
}

QString textoAjuda()
{
    const QString debug = QApplication::translate(
        "QApplication",
        "Inicia debug:\n\t(1): Entrada e saída dos métodos e funções\n\t(2): Erros encontrados\n\t(4): Manipulação de "
        "Bancos de Dados\n\t(8): Testes\n\t(16): Comunicação de rede\n\t(32): Escrever em arquivo\n\t(64): Escrever na "
        "tela\n");
    return QStringList{QStringLiteral(" -h, --help\t") + QApplication::translate("QApplication", "Exibe a ajuda"),
                       QStringLiteral(" -v, --versao\t") + QApplication::translate("QApplication", "Exibe a versão"),
                       QStringLiteral(" -a, --arquivo\t") +
                           QApplication::translate("QApplication", "Arquivo a ser usado para escrever o log"),
                       QStringLiteral(" -p, --porta\t") +
                           QApplication::translate("QApplication", "Porta de conexão no servidor"),
                       QStringLiteral(" -d, --debug\t") + debug}
        .join(QLatin1Char('\n'));
}

// Creates or empties the log file, readable by its owner only. The file error number of
// the open when it fails, 0 when it worked.
int testarArquivoLog(const QString& nome)
{
    // An empty name is the open's own error, without Qt's word on the terminal about it.
    if (nome.isEmpty())
        return int(QFileDevice::OpenError);
    const int fd = ::open(QFile::encodeName(nome).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    QFile f(nome);
    if (f.open(QIODevice::WriteOnly | QIODevice::Text))
        return 0; // opened here after all: leave it as the open made it
    return int(f.error()) ? int(f.error()) : int(QFileDevice::OpenError);
}

// The options in order; without a client state only the version and the help are looked for.
int lerOpcoesDe(const QStringList& argumentos, cliConf* conf, quint8& mascara, QString& arquivo)
{
    for (const defOpcao& d : kOpcoes) {
        if (!conf && d.opcao != Opcao::VERSAO && d.opcao != Opcao::AJUDA)
            break;
        const int i = posicao(argumentos, d);
        if (i == 0)
            continue;
        const bool temValor = i + 1 < argumentos.size();
        const QString valor = temValor ? argumentos.at(i + 1) : QString();
        switch (d.opcao) {
        case Opcao::VERSAO:
            SDebug::imprimirConsole(QStringLiteral("orvan versão %1.%2.%3%4").arg(3).arg(25).arg(5).arg(QString()));
            return 0;
        case Opcao::AJUDA:
            SDebug::imprimirConsole(textoAjuda());
            return 0;
        case Opcao::DEBUG: {
            bool ok = false;
            const qulonglong n = valor.toULongLong(&ok);
            mascara = quint8(n & 0xFF);
            if (!temValor || !ok || mascara == 0) {
                SDebug::imprimirConsole(QApplication::translate("QApplication", "Erro de sintaxe."));
                return 1;
            }
            break;
        }
        case Opcao::ARQUIVO: {
            arquivo = valor;
            const int erro = testarArquivoLog(arquivo);
            if (erro != 0) {
                SDebug::imprimirConsole(QApplication::translate("QApplication", "Arquivo inválido."));
                SDebug::imprimirConsole(QString::number(erro));
                return 1;
            }
            break;
        }
        case Opcao::PORTA:
            if (temValor)
                conf->setPortaTexto(valor);
            break;
        }
    }
    return -1;
}

} // namespace

int lerOpcoesInformativas(const QStringList& argumentos)
{
    quint8 mascara = 0;
    QString arquivo;
    return lerOpcoesDe(argumentos, nullptr, mascara, arquivo);
}

int lerOpcoes(const QStringList& argumentos, cliConf& conf, quint8& mascara, QString& arquivo)
{
    return lerOpcoesDe(argumentos, &conf, mascara, arquivo);
}

QLocale escolherLocale(cliConf& conf, const QLocale& sistema)
{
    QLocale locale;
    if (conf.getIdioma().isEmpty()) {
        locale = sistema;
        if (locale.language() == QLocale::Spanish)
            conf.setIdioma(QStringLiteral("es_AR"));
    } else {
        locale = QLocale(conf.getIdioma());
    }
    return Traducao::localeSuportado(locale);
}

int executarOrvan(int argc, char** argv, void (*preparar)())
{
    // The version and the help are printed before anything needs a display.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const int informativa = lerOpcoesInformativas(argumentos);
    if (informativa >= 0)
        return informativa;

    std::unique_ptr<cliConf> conf(new cliConf);
    iniciarRecursos();
    // The area web map's view shares the GL contexts of the program's windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    std::unique_ptr<QApplication> app(new QApplication(argc, argv));
    QApplication::setApplicationName(QStringLiteral("calvarro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/imagens/vendaral.png")));
    conf->setEdicao(QStringLiteral("m"));
    conf->setVersao1(3);
    conf->setVersao2(25);
    conf->setVersao3(5);
    conf->setVersao4(1);
    QApplication::addLibraryPath(QApplication::applicationDirPath() + QStringLiteral("/plugins"));
    if (preparar)
        preparar();
    // Opened after the set-up hook, which may place the settings store elsewhere.
    std::unique_ptr<QSettings> configuracoes(
        new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral")));

    quint8 mascara = 0;
    QString arquivo;
    const int fim = lerOpcoes(QApplication::arguments(), *conf, mascara, arquivo);
    if (fim >= 0)
        return fim;
    SDebug::instancia().iniciaDebug(mascara, arquivo);
    SLOG("main", SDebug::TESTE, " %s", " iniciou o debug\n");
    // Where this copy of the program finds what it ships (beside it, or where it is installed).
    SLOG("main", SDebug::TESTE, " sons de alerta: %s; dados procurados em: %s\n",
         qPrintable(pastasPrograma::localizar(QStringLiteral("som"))),
         qPrintable(pastasPrograma::buscaDados().join(QStringLiteral(", "))));

    std::unique_ptr<frmMain> janela;
    int codigo = 0;
    bool primeira = true;
    do {
        janela.reset();
        if (primeira) {
            configuracoes->beginGroup(QStringLiteral("regiaoIdioma"));
            conf->setIdioma(configuracoes->value(QStringLiteral("idioma"), QString()).toString());
            configuracoes->endGroup();
            primeira = false;
        }
        Traducao traducao(QStringLiteral(":/translations/"), QStringLiteral("orvan"), app.get());
        const QLocale locale = escolherLocale(*conf, QLocale::system());
        if (!traducao.carregar(locale))
            SDebug::imprimirConsole(
                QApplication::translate("QApplication", "Erro ao carregar o arquivo de idioma para o locale: %1")
                    .arg(locale.name()));
        QLocale::setDefault(locale);
        janela.reset(new frmMain(conf.get(), app.get()));
        // The cache could not be opened: the window showed why.
        if (janela->falhaInicial()) {
            codigo = 1;
            break;
        }
        janela->habilitarChat(true);
        janela->show();
        codigo = QApplication::exec();
    } while (codigo == CODIGO_REINICIAR);

    janela.reset();
    SLOG("main", SDebug::TESTE, " %s", "fechando!");
    return codigo;
}
