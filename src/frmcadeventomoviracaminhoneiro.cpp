/*
 * Fits the common alert register to a line that needs more than the two usual lists. Opening asks
 * for the RB72 messages and the PRV8 layouts first, then for the events and their vehicle
 * associations. The layout reply starts a second round, with one detail request for each layout
 * received. Inserting, changing, deleting and associating are passed on as this line's own
 * signals.
 */
#include "frmcadeventomoviracaminhoneiro.h"

#include "apoiojanelas.h"
#include "cliconf.h"

const linhaCadEvento& frmCadEventoMoviraDadevorizeri::descricao()
{
    // The two long code lists are fixed here, and 673 stands in the first of them, next to the
    // keypad form condicaoTeclado. The two short lists before them stay empty.
    static const linhaCadEvento d{
        "frmCadEventoMoviraDadevorizeri",
        "src/frmcadeventomoviracaminhoneiro",
        QT_TRANSLATE_NOOP("frmCadEventoBase", "Cadastro de Alertas Movira Dadevorizeri"),
        10,
        3,
        {{'E'}, {'S'}, {'O'}, {'<'}, {'c'}, {'r'}, {'M'}},
        {{'E'}, {'S'}, {'O'}, {'A'}},
        {},
        {},
        {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 500, 502, 503, 510, 511, 516, 517, 535, 537, 651, 654, 673, 1000, 1001},
        {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 513, 514, 515, 517, 535},
        2,
        false,
        0,
        true,
        textoAlerta::forma::condicaoTeclado,
        344,
        "frmCadEventoMoviraDadevorizeri()",
        true,
        false,
        {},
    };
    return d;
}

frmCadEventoMoviraDadevorizeri::frmCadEventoMoviraDadevorizeri(QWidget* parent, cliConf* conf) : frmCadEventoBase(parent, conf, descricao()) {}

void frmCadEventoMoviraDadevorizeri::getAssociacaoEventoVeiculoMoviraDadevorizeriOk(uint16_t nrTicket)
{
    associacaoRecebida(nrTicket, "getAssociacaoEventoVeiculoMoviraDadevorizeriOk");
}

void frmCadEventoMoviraDadevorizeri::pedirAoAbrir()
{
    // Names the client object as requester, unlike the requests below, which name this window.
    emit getMensagensRB72(m_conf);
    emit getLayoutPRV8(this);
    pedirListas();
}

void frmCadEventoMoviraDadevorizeri::pedirListas()
{
    emit getEventosEntidadeMoviraDadevorizeri(this);
    emit getAssociacaoEventoVeiculoMoviraDadevorizeri(this);
}

void frmCadEventoMoviraDadevorizeri::emitirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoMoviraDadevorizeri(this, evento, acao);
}

void frmCadEventoMoviraDadevorizeri::emitirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoMoviraDadevorizeri(this, eveoid, evento, acao);
}

void frmCadEventoMoviraDadevorizeri::emitirExcluir(uint32_t eveoid)
{
    emit excluirEventoMoviraDadevorizeri(this, eveoid);
}

void frmCadEventoMoviraDadevorizeri::emitirAssociar(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosMoviraDadevorizeri(this, eveoid, veiculos);
}

void frmCadEventoMoviraDadevorizeri::getLayoutPRV8Ok(uint16_t ticket, QList<uint32_t> acemoids, QStringList acemnomes,
                                                     QStringList)
{
    // The slot can be reached by layout replies that other windows asked for; without this check
    // each of them would set off detail requests from here.
    if (!apoioJanelas::ehMinhaResposta(m_conf, this, ticket, 353))
        return;
    // The ids drive the loop, and value(i) gives an empty name where the names run short: with ids
    // 4 and 9 but one name, 9 is still asked for, with an empty name. An empty id list asks for
    // nothing.
    for (int i = 0; i < acemoids.size(); ++i)
        emit getDetalhesLayoutPRV8(this, acemoids.at(i), acemnomes.value(i));
}
