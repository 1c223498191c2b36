/*
 * Fits the common alert register to one product line through a static descriptor and a set of
 * forwarding hooks. Opening and reloading both come down to the same pair of requests, for the
 * events and for their vehicle associations. Changes made in the base leave as this line's own
 * signals, and the association reply returns to the base by way of the public slot.
 */
#include "frmcadeventoplonvatra.h"

#include "cliconf.h"

const linhaCadEvento& frmCadEventoPlonvatra::descricao()
{
    using p = passoTipo;
    // Differs from the motorcycle descriptor in its names, its title, the numbers 8 and 329, and
    // the first code list, which holds 500 beside 219. QT_TRANSLATE_NOOP only marks the title for
    // translation, so the lookup must use the context frmCadEventoBase.
    static const linhaCadEvento d{
        "frmCadEventoPlonvatra",
        "src/frmcadeventoplonvatra",
        QT_TRANSLATE_NOOP("frmCadEventoBase", "Cadastro de Alertas Plonvatra"),
        8,
        4,
        {{'O'}, {'<'}, {'I'}, {'c'}, {'p', p::haPonto}, {'r', p::haArea}},
        {{'A'}},
        {219, 500},
        {517, 219},
        {},
        {},
        1,
        true,
        0,
        false,
        textoAlerta::forma::condicaoGeral,
        329,
        "frmcadEventoPlonvatra()",
        true,
        false,
        {},
    };
    return d;
}

frmCadEventoPlonvatra::frmCadEventoPlonvatra(QWidget* parent, cliConf* conf) : frmCadEventoBase(parent, conf, descricao()) {}

void frmCadEventoPlonvatra::getAssociacaoEventoVeiculoPlonvatraOk(uint16_t nrTicket)
{
    associacaoRecebida(nrTicket, "getAssociacaoEventoVeiculoPlonvatraOk");
}

void frmCadEventoPlonvatra::pedirAoAbrir()
{
    pedirListas();
}

void frmCadEventoPlonvatra::pedirListas()
{
    emit getEventosEntidadePlonvatra(this);
    emit getAssociacaoEventoVeiculoPlonvatra(this);
}

void frmCadEventoPlonvatra::emitirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoPlonvatra(this, evento, acao);
}

void frmCadEventoPlonvatra::emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoPlonvatra(this, eveoid, evento, acao);
}

void frmCadEventoPlonvatra::emitirExcluir(uint32_t eveoid)
{
    emit excluirEventoPlonvatra(this, eveoid);
}

void frmCadEventoPlonvatra::emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosPlonvatra(this, eveoid, veiculos);
}
