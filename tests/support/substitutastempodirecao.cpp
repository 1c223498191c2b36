/*
 * Replaces three driving-time windows with dialogs that send the opening request and record the
 * replies. A static fabricar creates each one from the window context; show() or exec() then emits
 * the request with the dialog itself as requester, and the reply slots store what arrives. The
 * first two keep their records per instance, the third in static members.
 */
#include "substitutastempodirecao.h"

#include "apoiojanelas.h"
#include "cliconf.h"
#include "estruturas.h"
#include "interfaceusuario.h"

regrasSubstituta::regrasSubstituta(QWidget* pai, cliConf* conf) : QDialog(pai)
{
    Q_UNUSED(conf);
    setObjectName(QStringLiteral("regrasSubstituta"));
}

QWidget* regrasSubstituta::fabricar(const contextoJanela& c)
{
    return new regrasSubstituta(c.pai, c.conf);
}

// Does not call QDialog's show(), so nothing appears on screen; the call is counted and the
// request sent.
void regrasSubstituta::show()
{
    ++mostrada;
    emit getRegrasTempoDirecao(this);
}

void regrasSubstituta::getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* lista)
{
    Q_UNUSED(lista);
    regras << ticket;
}

vinculoRegrasSubstituta::vinculoRegrasSubstituta(QWidget* pai, cliConf* conf) : QDialog(pai)
{
    Q_UNUSED(conf);
    setObjectName(QStringLiteral("vinculoRegrasSubstituta"));
}

QWidget* vinculoRegrasSubstituta::fabricar(const contextoJanela& c)
{
    return new vinculoRegrasSubstituta(c.pai, c.conf);
}

void vinculoRegrasSubstituta::show()
{
    ++mostrada;
    emit getRegrasTD(this);
}

void vinculoRegrasSubstituta::getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* lista)
{
    Q_UNUSED(lista);
    regras << ticket;
}

// Shared by all instances and not reset here, so a test should compare against values taken at its
// start.
int associarSubstituta::criadas = 0;
int associarSubstituta::destruidas = 0;
QList<QList<QStringList>> associarSubstituta::respostas;

associarSubstituta::associarSubstituta(QWidget* pai, cliConf* conf) : QDialog(pai)
{
    Q_UNUSED(conf);
    setObjectName(QStringLiteral("associarSubstituta"));
    ++criadas;
}

associarSubstituta::~associarSubstituta()
{
    ++destruidas;
}

QWidget* associarSubstituta::fabricar(const contextoJanela& c)
{
    return new associarSubstituta(c.pai, c.conf);
}

int associarSubstituta::exec()
{
    // Requested before the dialog runs, because executar returns only with its result.
    emit getDadosMotoristas(this);
    return InterfaceUsuario::executar(this);
}

void associarSubstituta::getDadosMotoristasOk(uint16_t ticket, QList<QStringList> lista)
{
    Q_UNUSED(ticket);
    respostas << lista;
}
