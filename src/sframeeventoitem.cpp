/*
 * Drives a row that offers a type list and, for the chosen type, the editors that go with it. A
 * stored text enters through carregar, which checks it, finds the type's position and hands
 * operator and value to cboEventoAtivado. That slot clears the row, asks the base class for the
 * type's rule and applies it. The keypad code then adds two chained lists, where the layout chosen
 * decides which keys are offered.
 */
#include "sframeeventoitem.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {
enum : quint16 { kCamera = 538, kTeclado = 673 };
}

sFrameEventoItem::sFrameEventoItem(QWidget* parent, cliConf* conf, int tipo, char valor)
    : sFrameEventoItemAbstract(parent, conf, tipo, valor, QStringLiteral("sFrameEventoItem"))
{
    m_lblFuso = new QLabel(this);
    m_cboLayout = new QComboBox(this);
    m_cboMacro = new QComboBox(this);
    montarLinha({m_lblFuso, m_cboLayout, m_cboMacro});
    m_lblFuso->hide();
    m_cboLayout->hide();
    m_cboMacro->hide();
    connect(m_cboLayout, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &sFrameEventoItem::cboLayoutPRV8_Changed);
    SLOG("sFrameEventoItem::sFrameEventoItem", 1, "%s", "> Criando objeto");
}

regraTipo sFrameEventoItem::regra(char letra, quint16 codigo) const
{
    return regraGeral(letra, codigo);
}

void sFrameEventoItem::cboEventoAtivado(int index, QString operador, QString valor)
{
    SLOG("sFrameEventoItem::cboEventoAtivado", 1, "%s", "cboEventoAtivado()");
    // Clearing comes first because aplicar appends to the lists, and because it hides the layout
    // and key lists that prepararTeclado shows again.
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
    // Checked before any widget changes, so a malformed keypad value leaves the row as it was.
    if (codigo == kTeclado && !textoAlerta::lerValorTeclado(item.valor, &teclado)) {
        registrarMalFormado(streve);
        return;
    }
    if (codigo != kCamera) {
        // The position is set first because limparEditores copies the list's current text into the
        // label.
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
            // Blocked so the keys are filled once, by the direct call below; that call is also
            // needed when the layout is already current, as no signal would come then.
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
    // Reached for an unreadable value, an unknown layout or an unknown key alike; the first key is
    // then selected.
    if (tecla < 0)
        registrarSemEntrada(valor);
    selecionar(m_cboMacro, tecla < 0 ? 0 : tecla);
}
