#include "sframeeventoitemzpt.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
enum : quint16 {
    kUnicaCondicao = 510, kHora = 516, kNome1 = 513, kNome2 = 514, kCamera = 538, kForcado1 = 652,
    kForcado2 = 653, kUmaPosicao = 245, kTemperatura1 = 221, kTemperatura3 = 223, kMensagemRb72 = 537
};
}

sFrameEventoItemZpt::sFrameEventoItemZpt(QWidget* parent, cliConf* conf, int tipo, char valor)
    : sFrameEventoItemAbstract(parent, conf, tipo, valor, QStringLiteral("sFrameEventoItemZpt"))
{
    m_lblFuso = new QLabel(this);
    montarLinha({m_lblFuso});
    for (QComboBox* c : {m_cboTipo, m_cboOperador, m_cboValor})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_lblFuso->hide();
    SLOG("sFrameEventoItemZpt::sFrameEventoItemZpt", 1, "%s", "> Criando objeto");
}

regraTipo sFrameEventoItemZpt::regra(char letra, quint16 codigo) const
{
    const QStringList palavras = palavrasGerais(letra);
    const QString desligado = palavras.value(0), ligado = palavras.value(1);
    regraTipo r;
    auto duas = [&](const QString& primeira, const QString& segunda, const char* dado) {
        r.entradas = {{primeira, QLatin1String(dado)}, {segunda, QLatin1String(dado)}};
        r.restaura = regraTipo::porIndice;
    };
    switch (letra) {
    case 'E':
        duas(desligado, ligado, "E");
        break;
    case 'S':
    case 'O':
        duas(desligado, ligado, "O");
        if (codigo == kUmaPosicao) {
            r.entradas.removeFirst();
            r.deslocamento = -1;
        } else if (codigo == kForcado1 || codigo == kForcado2) {
            r.indiceFixo = 1;
            r.ocultarOperador = true;
        }
        break;
    case '<':
    case 'R':
        duas(QStringLiteral(">"), QStringLiteral("<"), letra == '<' ? "<" : "R");
        if (letra == '<' && codigo == kUnicaCondicao)
            r.entradas.removeLast();
        r.validacao = regraTipo::inteiro;
        if (letra == '<' && codigo == kHora)
            r.validacao = regraTipo::hora;
        else if (letra == '<' && codigo >= kTemperatura1 && codigo <= kTemperatura3)
            r.validacao = regraTipo::faixa;
        r.mostrarFuso = r.validacao == regraTipo::hora;
        r.restaura = regraTipo::porOperador;
        break;
    case 'I':
    case 'A':
        r.entradas = {{QStringLiteral("="), QStringLiteral("I")}};
        r.validacao = codigo == kNome1 || codigo == kNome2 ? regraTipo::nome : regraTipo::inteiro;
        r.restaura = regraTipo::noCampo;
        break;
    case 'c':
        r.entradas = entradasForaDentro("c", "c");
        r.restaura = regraTipo::porIndice;
        break;
    case 'F':
        r.entradas = {{QString(), QStringLiteral("F")}};
        break;
    case 'r':
        r.origem = regraTipo::areas;
        r.prefixo = QStringLiteral("r,");
        r.valores = entradasForaDentro("r", "R");
        r.restaura = regraTipo::porArea;
        break;
    case 'p':
        r.origem = regraTipo::pontosZpt;
        r.prefixo = QStringLiteral("p,");
        r.valores = entradasForaDentro("p", "P");
        r.restaura = regraTipo::porPonto;
        break;
    case 'M':
        if (codigo == kMensagemRb72) {
            r.origem = regraTipo::mensagens;
            r.tipoMensagem = 2;
            r.dadoMensagem = QStringLiteral("M");
            r.restaura = regraTipo::porTextoValor;
        }
        break;
    case 'y':
        r.origem = regraTipo::grupos;
        r.restaura = regraTipo::porDado;
        break;
    case 'T':
        r.entradas = {{tr("Desembarcar"), 0}};
        r.origem = regraTipo::layoutsKrx600;
        r.restaura = regraTipo::porDado;
        break;
    case 'i':
        r.entradas = entradasCameras();
        r.valores = entradasEnvioCamera();
        break;
    default:
        break;
    }
    return r;
}

void sFrameEventoItemZpt::cboEventoAtivado(int index, QString operador, QString valor)
{
    SLOG("sFrameEventoItemZpt::cboEventoAtivado", 1, "%s", "cboEventoAtivado()");
    limparEditores();
    quint16 codigo = 0;
    const char letra = letraDoTipo(index, &codigo);
    m_btnAdd->setVisible(m_tipo != 7 && !(letra && codigo == kUnicaCondicao));
    aplicar(regra(letra, codigo), operador, valor);
}

void sFrameEventoItemZpt::carregar(QString streve)
{
    textoAlerta::item item;
    quint16 codigo = 0;
    if (!lerItem(streve, &item, &codigo))
        return;
    const int posicao = posicaoDoCodigo(codigo);
    if (posicao < 0) {
        registrarSemEntrada(streve);
        return;
    }
    if (codigo != kCamera) {
        m_cboTipo->setCurrentIndex(posicao);
        cboEventoAtivado(posicao, item.operador, item.valor);
        return;
    }
    QString camera = item.operador, envio = item.valor;
    if (item.operador == QLatin1String("i") && !textoAlerta::lerValorCamera(item.valor, &camera, &envio)) {
        registrarMalFormado(streve);
        return;
    }
    carregarCamera(posicao, camera, envio);
}

void sFrameEventoItemZpt::btnRemClicked()
{
    emitirRemocao();
}
