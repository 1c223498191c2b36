#include "roteirogruposrotograma.h"

#include "cargateste.h"
#include "servidorteste.h"

namespace {

using P = protocoloTeste;

const QList<quint16> kCodigos = {378, 379, 396, 415};

QList<quint32> fatia(const QList<quint32>& ids, int inicio, int n)
{
    return ids.mid(inicio, n);
}

} // namespace

roteiroGruposRotograma::roteiroGruposRotograma(servidorTeste& servidor, QObject* parent)
    : QObject(parent), m_servidor(servidor)
{
    connect(&m_servidor, &servidorTeste::quadroRecebido, this, [this](const quadroTeste& q) {
        if (q.tipo != 'C' || !kCodigos.contains(q.codigo))
            return;
        pedidos << q;
        if (automatico)
            responder(q);
    });
}

QByteArray roteiroGruposRotograma::registro(const grupo& g)
{
    const acoesEmbarcadas& a = g.acoes;
    return P::bloco({P::u32(0, g.id), P::u32(1, g.idLayout), P::utf8(2, g.nome), P::u32(3, quint32(a.velEntradaSeco)),
                     P::u32(4, quint32(a.velEntradaChuva)), P::u32(5, quint32(a.tempoAtivar)),
                     P::u32(6, quint32(a.audioEntrar)), P::u32(7, quint32(a.limiteVelocidadeEntrada)),
                     P::u32(8, quint32(a.velSaidaSeco)), P::u32(9, quint32(a.velSaidaChuva)),
                     P::u32(10, quint32(a.audioSair)), P::u32(11, quint32(a.limiteVelocidadeSaida)),
                     P::u8(12, a.restaurarConfPadrao), P::u32(13, quint32(a.regra))});
}

QByteArray roteiroGruposRotograma::blocoGrupos(const QList<grupo>& lista)
{
    QList<QByteArray> r;
    for (const grupo& g : lista)
        r << registro(g);
    return cargaTeste::blocoArrays(r);
}

QByteArray roteiroGruposRotograma::blocoTodos() const
{
    return blocoGrupos(grupos.values());
}

QByteArray roteiroGruposRotograma::blocoMembros() const
{
    QList<QByteArray> r;
    auto membro = [&r](quint32 grupo, quint32 item, char tipo, const char* tipoArea) {
        r << P::bloco({P::u32(0, grupo), P::u32(1, item), P::u8(2, quint8(tipo)),
                       P::utf8(3, QString::fromLatin1(tipoArea))});
    };
    for (const grupo& g : grupos) {
        for (quint32 id : g.pontos)
            membro(g.id, id, 'P', "");
        for (quint32 id : g.zpts)
            membro(g.id, id, 'A', "ZPT");
        for (quint32 id : g.poligonos)
            membro(g.id, id, 'A', "AREA");
        for (quint32 id : g.circulares)
            membro(g.id, id, 'A', "CIRCULAR");
    }
    return cargaTeste::blocoArrays(r);
}

acoesEmbarcadas roteiroGruposRotograma::acoesDoPedido(const quadroTeste& q)
{
    acoesEmbarcadas a;
    a.velEntradaSeco = qint32(q.numero(1));
    a.velEntradaChuva = qint32(q.numero(2));
    a.tempoAtivar = qint32(q.numero(3));
    a.audioEntrar = qint32(q.numero(4));
    a.limiteVelocidadeEntrada = qint32(q.numero(5));
    a.velSaidaSeco = qint32(q.numero(6));
    a.velSaidaChuva = qint32(q.numero(7));
    a.audioSair = qint32(q.numero(8));
    a.limiteVelocidadeSaida = qint32(q.numero(9));
    a.restaurarConfPadrao = quint8(q.numero(10));
    return a;
}

roteiroGruposRotograma::associacao roteiroGruposRotograma::associacaoDoPedido(const quadroTeste& q)
{
    associacao a;
    a.idGrupo = quint32(q.numero(0));
    QList<QList<parametroTeste>> registros;
    const parametroTeste* lista = q.parametro(5);
    if (!lista || !P::lerArray(lista->valor, &registros))
        return a;
    QList<quint32> ids;
    for (const QList<parametroTeste>& r : registros)
        ids << (r.isEmpty() ? 0u : quint32(r.first().numero()));
    const int n[4] = {int(q.numero(1)), int(q.numero(2)), int(q.numero(3)), int(q.numero(4))};
    if (n[0] + n[1] + n[2] + n[3] != ids.size())
        return a;
    a.pontos = fatia(ids, 0, n[0]);
    a.zpts = fatia(ids, n[0], n[1]);
    a.poligonos = fatia(ids, n[0] + n[1], n[2]);
    a.circulares = fatia(ids, n[0] + n[1] + n[2], n[3]);
    a.valida = true;
    return a;
}

void roteiroGruposRotograma::responder(const quadroTeste& q)
{
    if (recusar.remove(q.codigo)) {
        m_servidor.enviarRecusa(q.codigo, q.ticket, QStringLiteral("Recusado pelo roteiro"));
        return;
    }
    const quint32 id = quint32(q.numero(0));
    QByteArray corpo = P::bloco({});
    switch (q.codigo) {
    case 378: {
        grupo g;
        if (id == 0) {
            g.id = proximoId++;
            g.idLayout = quint32(q.numero(1));
            g.acoes.regra = qint32(q.numero(3));
        } else if (grupos.contains(id)) {
            g = grupos.value(id);
        } else {
            m_servidor.enviarRecusa(q.codigo, q.ticket, QStringLiteral("Grupo inexistente"));
            return;
        }
        g.nome = q.texto(2);
        grupos.insert(g.id, g);
        corpo = blocoGrupos({g});
        break;
    }
    case 379: {
        const grupo g = grupos.take(id);
        if (ecoarExclusao && g.id != 0)
            corpo = blocoGrupos({g});
        break;
    }
    case 396:
        if (grupos.contains(id)) {
            const qint32 regra = grupos[id].acoes.regra;
            grupos[id].acoes = acoesDoPedido(q);
            grupos[id].acoes.regra = regra;
        }
        break;
    case 415: {
        const associacao a = associacaoDoPedido(q);
        if (!a.valida) {
            m_servidor.enviarRecusa(q.codigo, q.ticket, QStringLiteral("Lista inválida"));
            return;
        }
        if (grupos.contains(id)) {
            grupo& g = grupos[id];
            g.pontos = a.pontos;
            g.zpts = a.zpts;
            g.poligonos = a.poligonos;
            g.circulares = a.circulares;
        }
        break;
    }
    default:
        break;
    }
    m_servidor.enviarQuadro('A', q.codigo, q.ticket, corpo);
}
