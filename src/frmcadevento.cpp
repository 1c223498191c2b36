/*
 * Binds the shared alert register to family 1: a constant descriptor tells the base what to offer,
 * and the overrides turn the base's steps into signals. Opening requests the supporting data and
 * then the lists; the association reply goes back to the base, which fills and shows the window.
 */
#include "frmcadevento.h"

#include "cliconf.h"

const linhaCadEvento& frmCadEvento::descricao()
{
    using p = passoTipo;
    // Built once, on the first call, and alive until the program ends. The values are positional,
    // so their order must follow the struct's fields.
    static const linhaCadEvento d{
        "frmCadEvento",
        "src/frmcadevento",
        QT_TRANSLATE_NOOP("frmCadEventoBase", "Cadastro de Alertas"),
        1,
        1,
        {{'E'}, {'S'}, {'O'}, {'<'}, {'I'}, {'c'}, {'r', p::haArea}, {'p', p::haPonto},
         {'M', p::haMensagensRb64, 508}, {'M', p::haMensagensQltr, 531}},
        {{'E'}, {'S'}, {'A'}, {'y'}, {'T'}},
        {219},
        {517, 219},
        {},
        {},
        2,
        true,
        0,
        false,
        textoAlerta::forma::condicaoGeral,
        22,
        "show()",
        true,
        false,
        {},
    };
    return d;
}

frmCadEvento::frmCadEvento(QWidget* parent, cliConf* conf) : frmCadEventoBase(parent, conf, descricao()) {}

void frmCadEvento::getAssociacaoEventoVeiculoOk(uint16_t nrTicket)
{
    associacaoRecebida(nrTicket, "getAssociacaoEventoVeiculoOk");
}

void frmCadEvento::pedirAoAbrir()
{
    emit getMensagensRB64(m_conf);
    emit getMensagensQLTR(m_conf);
    emit getAreas(this);
    emit getPontosReferencia(this);
    emit getGrupoComando(this, 0);
    emit getAcaoEmbarcada(this);
    pedirListas();
}

void frmCadEvento::pedirListas()
{
    // The association request goes last, since its reply is what rebuilds the alert list from the
    // events.
    emit getEventosEntidade(this);
    emit getAssociacaoEventoVeiculo(this);
}

void frmCadEvento::emitirInserir(const QString& evento, const QString& acao)
{
    emit inserirEvento(this, evento, acao);
}

void frmCadEvento::emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEvento(this, eveoid, evento, acao);
}

void frmCadEvento::emitirExcluir(uint32_t eveoid)
{
    emit excluirEvento(this, eveoid);
}

void frmCadEvento::emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculos(this, eveoid, veiculos);
}
