/*
 * Fits the common alert register to a line with a row limit and a wait around associations. After
 * an association the lists are asked for again while the base's wait is set up and opened, and a
 * separate slot can close that wait. Texts opened for editing are split by the base and then cut
 * to the limit.
 */
#include "frmcadeventoyrq.h"

#include "cliconf.h"
#include "interfaceusuario.h"

const linhaCadEvento& frmCadEventoYrq::descricao()
{
    using p = passoTipo;
    // The only descriptor of these registers with a filled last list, and the one whose row limit
    // is 3 where the others have 0.
    static const linhaCadEvento d{
        "frmCadEventoYrq",
        "src/frmcadeventoyrq",
        QT_TRANSLATE_NOOP("frmCadEventoBase", "Cadastro de Alertas YRQ/LMU-800"),
        4,
        4,
        {{'E'}, {'S'}, {'O'}, {'<'}, {'I'}, {'c'}, {'p', p::haPonto}, {'r', p::haArea}},
        {{'E'}, {'S'}, {'A'}},
        {219},
        {517, 219},
        {},
        {},
        2,
        true,
        3,
        false,
        textoAlerta::forma::condicaoGeral,
        280,
        "frmcadEventoYrq()",
        false,
        false,
        {278, 279, 280},
    };
    return d;
}

frmCadEventoYrq::frmCadEventoYrq(QWidget* parent, cliConf* conf) : frmCadEventoBase(parent, conf, descricao()) {}

void frmCadEventoYrq::getAssociacaoEventoVeiculoYrqOk(uint16_t nrTicket)
{
    associacaoRecebida(nrTicket, "getAssociacaoEventoVeiculoYrqOk");
}

void frmCadEventoYrq::pedirAoAbrir()
{
    pedirListas();
}

void frmCadEventoYrq::pedirListas()
{
    emit getEventosEntidadeYrq(this);
    emit getAssociacaoEventoVeiculoYrq(this);
}

void frmCadEventoYrq::emitirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoYrq(this, evento, acao);
}

void frmCadEventoYrq::emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoYrq(this, eveoid, evento, acao);
}

void frmCadEventoYrq::emitirExcluir(uint32_t eveoid)
{
    emit excluirEventoYrq(this, eveoid);
}

void frmCadEventoYrq::emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosYrq(this, eveoid, veiculos);
}

void frmCadEventoYrq::depoisDeAssociar()
{
    // Both requests go out between the two wait calls, so they are already emitted when
    // abrirEspera runs and cannot be held back by it.
    esperaPendente();
    pedirListas();
    abrirEspera();
}

void frmCadEventoYrq::fecharJanelaAguardeYRQ()
{
    fecharEspera();
}

QStringList frmCadEventoYrq::itensParaEditar(const QString& texto, bool acao) const
{
    // The qualified call runs the base's splitting; a plain call would recurse into this override.
    QStringList itens = frmCadEventoBase::itensParaEditar(texto, acao);
    if (itens.size() > m_linha.limiteLinhas) {
        // The cast is there because the method is const while the message needs a non-const
        // parent. The 3 in the text is written out, so a change of limiteLinhas needs a new text
        // too.
        InterfaceUsuario::informacao(const_cast<frmCadEventoYrq*>(this), windowTitle(),
                                     tr("Este alerta tem mais de 3 itens; somente os 3 primeiros serão mantidos."));
        // Five items become the first three. Only the returned list is cut; the alert's stored
        // text is not touched here.
        itens = itens.mid(0, m_linha.limiteLinhas);
    }
    return itens;
}
