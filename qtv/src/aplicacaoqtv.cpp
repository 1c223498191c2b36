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

void AplicacaoQtv::instalarTraducao(const QLocale& local)
{
    QString sufixo;
    if (local.language() == QLocale::Spanish)
        sufixo = QStringLiteral("es_AR");
    else if (local.language() == QLocale::English)
        sufixo = QStringLiteral("en_GB");
    else
        sufixo = QStringLiteral("pt_BR");
    auto* qt = new QTranslator(qApp);
    if (qt->load(QStringLiteral("qtbase_") + sufixo.left(2), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    if (sufixo == QLatin1String("pt_BR"))
        return;
    auto* proprio = new QTranslator(qApp);
    if (proprio->load(QStringLiteral(":/qtv/translations/qtv_") + sufixo))
        QCoreApplication::installTranslator(proprio);
}
