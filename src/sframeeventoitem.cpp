#include "sframeeventoitem.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {
enum : quint16 {
    kCodigoMaior = 510, kHora = 516, kNome1 = 513, kNome2 = 514, kCamera = 538, kForcado1 = 652, kForcado2 = 653,
    kTeclado = 673, kMensagemRb64 = 508, kMensagemQltr = 531, kMensagemRb72 = 537
};
}

sFrameEventoItem::sFrameEventoItem(QWidget* parent, cliConf* conf, int tipo, char valor)
    : sFrameEventoItemAbstract(parent, conf, tipo, valor, QStringLiteral("sFrameEventoItem"))
{
    m_lblFuso = new QLabel(this);
    m_cboLayout = new QComboBox(this);
    m_cboMacro = new QComboBox(this);
    montarLinha({m_lblFuso, m_cboLayout, m_cboMacro});
    for (QComboBox* c : {m_cboTipo, m_cboOperador, m_cboValor, m_cboLayout, m_cboMacro})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_lblFuso->hide();
    m_cboLayout->hide();
    m_cboMacro->hide();
    connect(m_cboLayout, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &sFrameEventoItem::cboLayoutPRV8_Changed);
    SLOG("sFrameEventoItem::sFrameEventoItem", 1, "%s", "> Criando objeto");
}

regraTipo sFrameEventoItem::regra(char letra, quint16 codigo) const
{
    const QStringList palavras = palavrasGerais(letra);
    const QString desligado = palavras.value(0), ligado = palavras.value(1);
    const QString maior = QStringLiteral(">"), menor = QStringLiteral("<");
    regraTipo r;
    auto duas = [&](const QString& primeira, const QString& segunda, const char* dado) {
        r.entradas = {{primeira, QLatin1String(dado)}, {segunda, QLatin1String(dado)}};
        r.restaura = regraTipo::porIndice;
    };
    switch (letra) {
    case 'E':
    case 'L':
        duas(desligado, ligado, "E");
        break;
    case 'O':
    case 'S':
        duas(desligado, ligado, "O");
        if (codigo == kForcado1 || codigo == kForcado2) {
            r.indiceFixo = 1;
            r.ocultarOperador = true;
        }
        break;
    case 'n':
        duas(desligado, ligado, "n");
        break;
    case 'N':
        duas(desligado, ligado, "N");
        break;
    case 'c':
        r.entradas = entradasForaDentro("c", "c");
        r.restaura = regraTipo::porIndice;
        break;
    case '<':
    case 'R':
        duas(maior, menor, letra == '<' ? "<" : "R");
        if (codigo == kCodigoMaior && letra == '<')
            r.entradas.removeLast();
        r.validacao = codigo == kHora && letra == '<' ? regraTipo::hora : regraTipo::inteiro;
        r.mostrarFuso = r.validacao == regraTipo::hora;
        r.restaura = regraTipo::porOperador;
        break;
    case 'A':
    case 'I':
        r.entradas = {{QStringLiteral("="), QStringLiteral("I")}};
        r.validacao = codigo == kNome1 || codigo == kNome2 ? regraTipo::nome : regraTipo::inteiro;
        r.restaura = regraTipo::noCampo;
        break;
    case 'r':
        r.origem = regraTipo::areas;
        r.prefixo = QStringLiteral("r,");
        r.valores = entradasForaDentro("r", "R");
        r.restaura = regraTipo::porArea;
        break;
    case 'p':
        r.origem = regraTipo::pontosGerais;
        r.prefixo = QStringLiteral("p,");
        r.valores = entradasForaDentro("p", "P");
        r.restaura = regraTipo::porPonto;
        break;
    case 'M':
        if (codigo == kTeclado) {
            r.entradas = {{QString(), QStringLiteral("M")}};
            r.ocultarOperador = true;
        } else if (codigo == kMensagemRb64 || codigo == kMensagemQltr || codigo == kMensagemRb72) {
            r.origem = regraTipo::mensagens;
            r.tipoMensagem = codigo == kMensagemRb64 ? 0 : codigo == kMensagemQltr ? 1 : 2;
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
        r.origem = regraTipo::acoesEmbarcadas;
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

void sFrameEventoItem::cboEventoAtivado(int index, QString operador, QString valor)
{
    SLOG("sFrameEventoItem::cboEventoAtivado", 1, "%s", "cboEventoAtivado()");
    limparEditores();
    quint16 codigo = 0;
    const char letra = letraDoTipo(index, &codigo);
    aplicar(regra(letra, codigo), operador, valor);
    if (letra == 'M' && codigo == kTeclado)
        prepararTeclado(valor);
}

void sFrameEventoItem::carregar(QString streve)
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
    textoAlerta::valorTeclado teclado;
    if (codigo == kTeclado && !textoAlerta::lerValorTeclado(item.valor, &teclado)) {
        registrarMalFormado(streve);
        return;
    }
    if (codigo != kCamera) {
        m_cboTipo->setCurrentIndex(posicao);
        cboEventoAtivado(posicao, item.operador, item.valor);
        return;
    }
    carregarCamera(posicao, item.operador, item.valor);
}

void sFrameEventoItem::cboLayoutPRV8_Changed(int index)
{
    if (index < 0)
        return;
    m_cboMacro->clear();
    encher(m_cboMacro, entradasTeclasPrv8(m_cboLayout->itemData(index).toInt()));
}

void sFrameEventoItem::btnRemClicked()
{
    emitirRemocao();
}

void sFrameEventoItem::prepararTeclado(const QString& valor)
{
    m_cboLayout->clear();
    encher(m_cboLayout, entradasLayoutsPrv8());
    m_cboLayout->show();
    m_cboMacro->show();
    if (valor.isEmpty())
        return;
    textoAlerta::valorTeclado v;
    const bool lido = textoAlerta::lerValorTeclado(valor, &v);
    int layout = -1;
    for (int i = 0; lido && i < m_cboLayout->count(); ++i)
        if (m_cboLayout->itemData(i).toString() == v.layout)
            layout = i;
    int tecla = -1;
    if (layout >= 0) {
        {
            const QSignalBlocker bloqueio(m_cboLayout);
            m_cboLayout->setCurrentIndex(layout);
        }
        cboLayoutPRV8_Changed(layout);
        const QString dado = v.tecla + QLatin1Char('&') + v.macro;
        for (int i = 0; i < m_cboMacro->count(); ++i)
            if (m_cboMacro->itemData(i).toString() == dado)
                tecla = i;
    } else if (m_cboLayout->currentIndex() != 0) {
        m_cboLayout->setCurrentIndex(0);
    }
    if (tecla < 0)
        registrarSemEntrada(valor);
    selecionar(m_cboMacro, tecla < 0 ? 0 : tecla);
}
