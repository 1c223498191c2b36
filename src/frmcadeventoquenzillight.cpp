/*
 * Fits the common alert register to a line described by fixed code lists. Opening asks for the
 * RB72 messages and then for the events and their vehicle associations, while a plain reload
 * repeats only the last two. Edits are passed on as this line's signals, and the association reply
 * goes back to the base with its ticket.
 */
#include "frmcadeventoquenzillight.h"

#include "cliconf.h"

const linhaCadEvento& frmCadEventoQuenzilLight::descricao()
{
    // Close to the Movira Dadevorizeri descriptor, but the first long list has 221 and lacks 673,
    // and the second also has 528 and 529. With 673 absent, the form is condicaoGeral and no
    // keypad layouts are requested. A code added to one list is not added to the other.
    static const linhaCadEvento d{
        "frmCadEventoQuenzilLight",
        "src/frmcadeventoquenzillight",
        QT_TRANSLATE_NOOP("frmCadEventoBase", "Cadastro de Alertas Quenzil Light"),
        9,
        3,
        {{'E'}, {'S'}, {'O'}, {'<'}, {'c'}, {'r'}, {'M'}},
        {{'E'}, {'S'}, {'O'}, {'A'}},
        {},
        {},
        {221, 231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 500, 502, 503, 510, 511, 516, 517, 535, 537, 651, 654, 1000, 1001},
        {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 513, 514, 515, 517, 528, 529, 535},
        2,
        false,
        0,
        false,
        textoAlerta::forma::condicaoGeral,
        335,
        "show()",
        true,
        false,
        {},
    };
    return d;
}

frmCadEventoQuenzilLight::frmCadEventoQuenzilLight(QWidget* parent, cliConf* conf) : frmCadEventoBase(parent, conf, descricao()) {}

void frmCadEventoQuenzilLight::getAssociacaoEventoVeiculoQuenzilLightOk(uint16_t nrTicket)
{
    associacaoRecebida(nrTicket, "getAssociacaoEventoVeiculoQuenzilLightOk");
}

void frmCadEventoQuenzilLight::pedirAoAbrir()
{
    emit getMensagensRB72(m_conf); // its 537 condition lists them
    pedirListas();
}

void frmCadEventoQuenzilLight::pedirListas()
{
    emit getEventosEntidadeQuenzilLight(this);
    emit getAssociacaoEventoVeiculoQuenzilLight(this);
}

void frmCadEventoQuenzilLight::emitirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoQuenzilLight(this, evento, acao);
}

void frmCadEventoQuenzilLight::emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoQuenzilLight(this, eveoid, evento, acao);
}

void frmCadEventoQuenzilLight::emitirExcluir(uint32_t eveoid)
{
    emit excluirEventoQuenzilLight(this, eveoid);
}

void frmCadEventoQuenzilLight::emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosQuenzilLight(this, eveoid, veiculos);
}
