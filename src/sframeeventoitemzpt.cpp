/*
 * Adapts the general rules of the base class to one kind of row and reloads such a row from stored
 * text. regra starts from regraGeral and drops or alters single cases; cboEventoAtivado clears the
 * editors, sets the add button and passes the rule to aplicar. carregar sends an ordinary item
 * through that same slot, while code 538 goes to carregarCamera once its camera and flag are
 * separated.
 */
#include "sframeeventoitemzpt.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
enum : quint16 {
    kUnicaCondicao = 510, kCamera = 538, kUmaPosicao = 245, kTemperatura1 = 221, kTemperatura3 = 223,
    kMensagemRb72 = 537
};
}

sFrameEventoItemZpt::sFrameEventoItemZpt(QWidget* parent, cliConf* conf, int tipo, char valor)
    : sFrameEventoItemAbstract(parent, conf, tipo, valor, QStringLiteral("sFrameEventoItemZpt"))
{
    m_lblFuso = new QLabel(this);
    montarLinha({m_lblFuso});
    m_lblFuso->hide();
    SLOG("sFrameEventoItemZpt::sFrameEventoItemZpt", 1, "%s", "> Criando objeto");
}

regraTipo sFrameEventoItemZpt::regra(char letra, quint16 codigo) const
{
    regraTipo r = regraGeral(letra, codigo);
    switch (letra) {
    case 'L':
    case 'n':
    case 'N':
        return {};
    case 'S':
    case 'O':
        // removeFirst needs a non-empty list, so regraGeral has to supply entries for 'S' and 'O'.
        // With the first one gone, a stored 1 belongs to position 0, hence the offset of -1.
        if (codigo == kUmaPosicao) { // only the "on" word, stored as position + 1
            r.entradas.removeFirst();
            r.deslocamento = -1;
        }
        break;
    case '<':
        if (codigo >= kTemperatura1 && codigo <= kTemperatura3)
            r.validacao = regraTipo::faixa;
        break;
    case 'F':
        r.entradas = {{QString(), QStringLiteral("F")}};
        break;
    case 'p':
        r.origem = regraTipo::pontosZpt;
        break;
    case 'M':
        if (codigo != kMensagemRb72)
            return {};
        break;
    case 'T':
        r.origem = regraTipo::layoutsKrx600;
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
    // The add button is hidden in kind 7 and while code 510 is selected with a valid letter.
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
    // The register form already holds camera and flag as its operator and value. Only operator "i"
    // needs its comma list unpacked, and a failure there returns before carregarCamera is reached.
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
