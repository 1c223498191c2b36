/*
 * Fits the common alert register to one product line. The constructor gives the base a static
 * descriptor of the line, and the overridden hooks turn the base's neutral calls into this line's
 * own signals, with this window as the requester. The reply about vehicle associations comes back
 * through a slot that passes the ticket on to the base together with the slot's own name.
 */
#include "frmcadeventomotos.h"

#include "cliconf.h"

const linhaCadEvento& frmCadEventoMotos::descricao()
{
    using p = passoTipo;
    // Built on the first call and kept until the program ends, so the reference given to the base
    // stays valid. The values are positional: one added or dropped shifts those after it.
    static const linhaCadEvento d{
        "frmCadEventoMotos",
        "src/frmcadeventomotos",
        QT_TRANSLATE_NOOP("frmCadEventoBase", "Cadastro de Alertas Motos"),
        7,
        4,
        {{'O'}, {'<'}, {'I'}, {'c'}, {'p', p::haPonto}, {'r', p::haArea}},
        {{'A'}},
        {219},
        {517, 219},
        {},
        {},
        1,
        true,
        0,
        false,
        textoAlerta::forma::condicaoGeral,
        286,
        "frmcadEventoMotos()",
        true,
        false,
        {},
    };
    return d;
}

frmCadEventoMotos::frmCadEventoMotos(QWidget* parent, cliConf* conf) : frmCadEventoBase(parent, conf, descricao()) {}

void frmCadEventoMotos::getAssociacaoEventoVeiculoMotosOk(uint16_t nrTicket)
{
    associacaoRecebida(nrTicket, "getAssociacaoEventoVeiculoMotosOk");
}

void frmCadEventoMotos::pedirAoAbrir()
{
    pedirListas();
}

void frmCadEventoMotos::pedirListas()
{
    emit getEventosEntidadeMotos(this);
    emit getAssociacaoEventoVeiculoMotos(this);
}

void frmCadEventoMotos::emitirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoMotos(this, evento, acao);
}

void frmCadEventoMotos::emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoMotos(this, eveoid, evento, acao);
}

void frmCadEventoMotos::emitirExcluir(uint32_t eveoid)
{
    emit excluirEventoMotos(this, eveoid);
}

void frmCadEventoMotos::emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosMotos(this, eveoid, veiculos);
}
