/*
 * Prepares a demonstration session in a chosen language on top of sessaoTeste. preparar loads the
 * translation first, then builds the session, whose constructor calls back into the two hooks set
 * here to fill the fleet and script the central. The login is left to the caller, through
 * sessao(). A translation that does not load ends preparar before any session is created.
 */
#include "sessaodemonstracao.h"

#include "centraldemonstracao.h"
#include "protocoloteste.h"
#include "sessaoteste.h"
#include "testsupport.h"
#include "traducao.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

sessaoDemonstracao::sessaoDemonstracao()
    : m_idioma(qEnvironmentVariable("ORVAN_TESTE_IDIOMA", QStringLiteral("pt_BR")))
{
}

sessaoDemonstracao::~sessaoDemonstracao()
{
    encerrar();
}

bool sessaoDemonstracao::preparar(int veiculos)
{
    if (m_idioma != QLatin1String("pt_BR")) {
        m_traducao.reset(new Traducao(QStringLiteral(":/translations/"), QStringLiteral("orvan"), qApp));
        if (!m_traducao->carregar(QLocale(m_idioma)))
            return false;
        QLocale::setDefault(QLocale(m_idioma));
    }
    sessaoTeste::opcoes o;
    o.veiculos = veiculos;
    o.ajustarFrota = [](frotaTeste::frota& f) { centralDemonstracao::prepararFrota(f); };
    // The language's id in the central's language list.
    const quint32 idIdioma = m_idioma == QLatin1String("es_AR") ? 3 : m_idioma == QLatin1String("en_GB") ? 4 : 2;
    // Runs inside the sessaoTeste constructor, so m_demo is set by the time that returns. With
    // es_AR the reply to 'C' 422 carries 3 in its first field, with en_GB 4, with anything else 2.
    o.roteirizarCentral = [this, idIdioma](centralTeste& c, frotaTeste::frota& f) {
        m_demo.reset(new centralDemonstracao(c, f));
        c.principal().roteiro('C', 422, {servidorTeste::ack(protocoloTeste::bloco(
                                            {protocoloTeste::u32(0, idIdioma),
                                             protocoloTeste::latin1(1, centralDemonstracao::fuso())}))});
    };
    m_sessao.reset(new sessaoTeste(o));
    // Written after the session is built, because its constructor clears this store and sets
    // pt_BR.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvarro"), QStringLiteral("vendaral"));
    s.setValue(QStringLiteral("regiaoIdioma/idioma"), m_idioma);
    s.sync();
    return true;
}

void sessaoDemonstracao::encerrar()
{
    m_sessao.reset();
    m_demo.reset();
}

QWidget* sessaoDemonstracao::janelaAberta(const char* classe)
{
    QWidget* achada = nullptr;
    // With several matches, the last one in the list is returned.
    testsupport::esperarAte([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isEnabled() && w->inherits(classe))
                achada = w;
        return achada != nullptr;
    });
    return achada;
}
