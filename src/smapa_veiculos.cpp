// sMapa: the vehicles' icons and the trail of the positions report.
#include "smapa.h"

#include "camadaveiculos.h"
#include "cliconf.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"
#include "graphicsimagemveiculo.h"
#include "graphicslinhapontos.h"
#include "graphicspontolinhas.h"
#include "graphicsscenemapa.h"
#include "graphicsviewmapa.h"
#include "interfaceusuario.h"
#include "numerodecimal.h"
#include "sdebug.h"
#include "sessaologin.h"
#include "smapaservidor.h"
#include "frotamapa.h"
#include "veiculomapa.h"

#include <QAction>
#include <QPen>

#include <algorithm>

namespace {

const QString kFormatoData = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The trail's pen: the route pen in blue.
QPen canetaTrilha()
{
    return QPen(QBrush(Qt::blue, Qt::Dense4Pattern), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

const QPixmap& sMapa::figuraVeiculo(int codigo) const
{
    if (codigo < 0 || codigo > 10)
        return m_figuraVazia;
    return m_figurasVeiculo[codigo];
}

QString sMapa::textoVeiculo(const dadosVeiculo& vei, const dadosVeiculo_posicao& veip) const
{
    return textoVeiculo(veiculoMapa::de(vei), veip);
}

QString sMapa::textoVeiculo(const veiculoMapa& vei, const dadosVeiculo_posicao& veip) const
{
    const textosDica& t = m_textos;
    const quint8 s = veip.getSatelite();
    const bool livre = s == 2;
    // The pieces are held and measured first: the text is allocated once, at its size.
    const QString& placa = vei.placa;
    const QString& modelo = vei.modeloMarca;
    const QString& cor = vei.cor;
    const QString& descricao = vei.descricao;
    const QString& nota1 = vei.nota1;
    const QString data = conf->horaServidorParaUsuario(veip.getData(), kFormatoData);
    const QString estado = veip.getEstado();
    const QString municipio = veip.getMunicipio();
    const QString bairro = veip.getBairro();
    const QString rua = veip.getRua();
    const numeroDecimal numero(veip.getNumero());
    const numeroDecimal velocidade(veip.getVelocidade());
    const QStringView nl(u"\n"), espaco(u" "), traco(u" - "), virgula(u", "), nada;
    const QStringView partes[] = {
        placa, nl,
        modelo, espaco, cor, traco, descricao, traco, nota1, nl,
        livre ? t.tracos : (vei.operacao ? t.emOperacao : t.foraDeOperacao), nl,
        vei.satelital ? QStringView(t.hibrido) : nada, nl,
        data, nl,
        estado, espaco, municipio, espaco, bairro, traco, rua, virgula, numero.texto(), nl,
        livre ? QStringView(t.tracos) : velocidade.texto(), livre ? nada : QStringView(t.kmh), nl,
        livre ? QStringView(t.tracos) : (veip.getMemoria() ? QStringView(t.memoria) : nada), nl,
        s == 2 ? QStringView(t.satelitalLivre) : (s != 0 ? QStringView(t.satelital) : nada), nl,
        livre ? t.tracos : (veip.getIgnicao() ? t.ligado : t.desligado), nl,
        livre ? t.tracos : (veip.getBloqueio() ? t.bloqueado : t.desbloqueado),
    };
    qsizetype tamanho = 0;
    for (QStringView p : partes)
        tamanho += p.size();
    QString texto(int(tamanho), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (QStringView p : partes) {
        std::copy(p.cbegin(), p.cend(), destino);
        destino += p.size();
    }
    return texto;
}

void sMapa::mostrarVeiculo(graphicsImagemVeiculo* icone, bool visivel) const
{
    int x = 0, y = 0;
    const bool temPixel = visivel && coordenadaParaPixel(icone->latitude, icone->longitude, servMapa->longitude,
                                                         servMapa->latitude, servMapa->zoom, x, y);
    icone->setVisible(temPixel);
}

// Places or moves one vehicle's icon. The picture changes only with the colour code; an icon hidden
// by the table's filters stays hidden; a coordinate without a pixel leaves the icon hidden.
void sMapa::aplicarPosicao(const veiculoMapa& vei, const dadosVeiculo_posicao& veip)
{
    const uint32_t veioid = veip.getVeioid();
    const int cor = vei.corIcone;
    graphicsImagemVeiculo* icone = m_icones.value(veioid);
    const bool novo = !icone;
    if (novo) {
        // A new icon takes its place and its visibility before the layer adopts it and before it
        // enters the scene: neither hears of them one by one.
        icone = new graphicsImagemVeiculo(figuraVeiculo(cor), cor);
        icone->veioid = veioid;
        icone->setOculto(m_ocultosSemIcone.remove(veioid));
    } else if (icone->corIcone != cor) {
        icone->corIcone = cor;
        icone->pixmap = figuraVeiculo(cor);
        icone->setPixmap(icone->pixmap);
        m_camadaVeiculos->sujar();
    }
    icone->nome = textoVeiculo(vei, veip);
    icone->latitude = veip.getLatitude();
    icone->longitude = veip.getLongitude();
    int x = 0, y = 0;
    if (!coordenadaParaPixel(icone->latitude, icone->longitude, servMapa->longitude, servMapa->latitude,
                             servMapa->zoom, x, y)) {
        icone->hide();
    } else {
        icone->setPos(x, y);
        if (!icone->isOculto())
            icone->setVisible(actVisVeiculos->isChecked());
        else if (novo)
            icone->hide();
    }
    if (novo) {
        m_camadaVeiculos->adotar(icone);
        cena->addItem(icone);
        lstVeiculos.append(icone);
        m_icones.insert(veioid, icone);
        if (!m_camadaVeiculos->scene())
            cena->addItem(m_camadaVeiculos.get());
    }
}

void sMapa::insVeiculo_posicao(dadosVeiculo_posicao& veip)
{
    const uint32_t veioid = veip.getVeioid();
    auto i = m_posicoesPendentes.find(veioid);
    if (i == m_posicoesPendentes.end()) {
        m_posicoesPendentes.insert(veioid, veip);
        m_ordemPendentes.append(veioid);
    } else {
        *i = veip;
    }
    if (!m_temporizadorPosicoes.isActive())
        m_temporizadorPosicoes.start();
}

void sMapa::aplicarPosicoesPendentes()
{
    m_temporizadorPosicoes.stop();
    const QList<uint32_t> ordem = m_ordemPendentes;
    m_ordemPendentes.clear();
    QHash<uint32_t, dadosVeiculo_posicao> posicoes;
    posicoes.swap(m_posicoesPendentes);
    // The waiting positions' vehicles in one read; one missing from the cache reads as the default
    // record, as at the first load.
    const dados::VeiculoPorId veiculos = conf->getVeiculosMapaPorId(ordem);
    const veiculoMapa ausente = veiculoMapa::de(dadosVeiculo());
    for (uint32_t veioid : ordem) {
        const auto p = posicoes.constFind(veioid);
        if (p == posicoes.cend())
            continue;
        const auto v = veiculos.constFind(veioid);
        aplicarPosicao(v == veiculos.cend() ? ausente : veiculoMapa::de(*v), *p);
    }
    // A view crowded with icons can take long to repaint: the next flush waits three times the
    // last repaint, so that at least three quarters of the time is left to reading the feed.
    const qint64 pinturaMs = visao->ultimaPinturaNs / 1000000;
    m_temporizadorPosicoes.setInterval(int(qBound<qint64>(kIntervaloPosicoesMs, 3 * pinturaMs, kIntervaloMaximoPosicoesMs)));
}

void sMapa::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    SLOG("sMapa::insVeiculo_posicao_carga_inicial", SDebug::ENTRADA, " %d posições\n", int(veipl.size()));
    // Positions that came before keep their order: they go first.
    aplicarPosicoesPendentes();
    // The vehicles are read once for the whole list; a vehicle missing from the cache reads as the
    // default record, as a single position would.
    const dados::FrotaDoMapa veiculos = conf->getFrotaDoMapa();
    m_icones.reserve(m_icones.size() + veipl.size());
    lstVeiculos.reserve(lstVeiculos.size() + veipl.size());
    const veiculoMapa ausente = veiculoMapa::de(dadosVeiculo());
    for (const dadosVeiculo_posicao& p : qAsConst(veipl)) {
        const veiculoMapa* v = veiculos.procurar(p.getVeioid());
        aplicarPosicao(v ? *v : ausente, p);
    }
}

void sMapa::removerVeiculo(uint32_t veioid)
{
    // A waiting position would bring the icon back.
    if (m_posicoesPendentes.remove(veioid))
        m_ordemPendentes.removeOne(veioid);
    m_ocultosSemIcone.remove(veioid);
    graphicsImagemVeiculo* icone = m_icones.take(veioid);
    if (!icone)
        return;
    lstVeiculos.removeOne(icone);
    delete icone;
    m_camadaVeiculos->sujar();
}

void sMapa::setVeiculoHidden(uint32_t veioid, bool hide)
{
    auto aplicar = [this, hide](graphicsImagemVeiculo* icone) {
        mostrarVeiculo(icone, !hide);
        icone->setOculto(hide);
    };
    if (veioid == 0) {
        for (graphicsImagemVeiculo* icone : qAsConst(lstVeiculos))
            aplicar(icone);
        // Every vehicle of the cache is meant, those without an icon too; one added later is not.
        m_ocultosSemIcone.clear();
        if (hide)
            for (const dadosVeiculo& v : conf->getVeiculosMapa())
                if (!m_icones.contains(v.getVeioid()))
                    m_ocultosSemIcone.insert(v.getVeioid());
    } else if (graphicsImagemVeiculo* icone = m_icones.value(veioid)) {
        aplicar(icone);
    } else if (hide) {
        m_ocultosSemIcone.insert(veioid);
    } else {
        m_ocultosSemIcone.remove(veioid);
    }
}

void sMapa::carregarRelatorioPosicoes()
{
    SLOG("sMapa::carregarRelatorioPosicoes", SDebug::ENTRADA, " %s\n", "carregaRelatorioPosicoes()");
    const QList<QStringList> linhas = conf->getRelatorioPosicoes();
    // The route being drawn is put aside: only the previous trail goes.
    graphicsPontoLinhas* rota = ultimoPontoRota;
    ultimoPontoRota = ultimoPontoRelatorio;
    removerPontosRota();
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        inserirPontoRota(l.value(0), 0, l.value(5).toDouble(), l.value(6).toDouble(), true, false);
        graphicsPontoLinhas* p = ultimoPontoRota;
        QColor cor = Qt::blue;
        if (l.value(12) >= QLatin1String("1"))
            cor = Qt::green;
        else if (l.value(13) == QLatin1String("1"))
            cor = Qt::cyan;
        p->setBrush(QBrush(cor, Qt::SolidPattern));
        if (p->linhaAnterior)
            p->linhaAnterior->setPen(canetaTrilha());
    }
    ultimoPontoRelatorio = ultimoPontoRota;
    ultimoPontoRota = rota;
    cena->advance();
    servMapa->zoom = kNiveisZoom[5].valor;
    getMapaImagem();
    show();
    raise();
    if (!visao->isVisible()) {
        // A reply called this: the box waits until the connections' readers are done.
        sessaoLogin::depoisDasLeituras(this, [this] {
            InterfaceUsuario::informacao(this, tr("Alerta"),
                                         tr("O Mapa do Monitor esta Fechado. É necessário que esteja aberto para "
                                            "apresentar o relatório de posições no mapa"));
        });
    }
    cena->advance();
}
