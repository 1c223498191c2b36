#include "aplicacaoqtv.h"

#include "erroqtv.h"
#include "tfrmmain.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

static void registrarRecursos()
{
    Q_INIT_RESOURCE(qtv_translations);
}

AplicacaoQtv::AplicacaoQtv(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Quandrel"));
    setApplicationName(QStringLiteral("qtv"));
    iniciarRecursos();
}

bool AplicacaoQtv::notify(QObject* destino, QEvent* evento)
{
    try {
        return QApplication::notify(destino, evento);
    } catch (const ErroQtv& erro) {
        TfrmMain::TratarExcecao(erro.mensagem());
    } catch (const std::exception& erro) {
        TfrmMain::TratarExcecao(QString::fromLocal8Bit(erro.what()));
    } catch (...) {
        TfrmMain::TratarExcecao(QCoreApplication::translate("AplicacaoQtv", "erro desconhecido"));
    }
    return false;
}

void AplicacaoQtv::iniciarRecursos()
{
    registrarRecursos();
}

namespace {
QList<QTranslator*> g_tradutores; // installed by instalarTraducao, newest last

bool instalar(const QString& arquivo, const QString& pasta)
{
    auto* tradutor = new QTranslator(qApp);
    if (!tradutor->load(arquivo, pasta)) {
        delete tradutor;
        return false;
    }
    QCoreApplication::installTranslator(tradutor);
    g_tradutores << tradutor;
    return true;
}
} // namespace

void AplicacaoQtv::instalarTraducao(const QLocale& local)
{
    removerTraducao();
    QString sufixo;
    if (local.language() == QLocale::Spanish)
        sufixo = QStringLiteral("es_AR");
    else if (local.language() == QLocale::English)
        sufixo = QStringLiteral("en_GB");
    else
        sufixo = QStringLiteral("pt_BR");
    // Qt's own texts (file dialogs, the buttons of the boxes): the file of the whole locale
    // name first, else the file of its language ("qtbase_pt_BR", else "qtbase_pt").
    instalar(QStringLiteral("qtbase_") + sufixo, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // pt_BR too: its catalogue mends the few source texts a Portuguese reader would not write.
    instalar(QStringLiteral(":/qtv/translations/qtv_") + sufixo, QString());
}

void AplicacaoQtv::removerTraducao()
{
    while (!g_tradutores.isEmpty()) {
        QTranslator* tradutor = g_tradutores.takeLast();
        QCoreApplication::removeTranslator(tradutor);
        delete tradutor;
    }
}
