/*
 * Supplies the shared widgets and logic of the alert rows. A type position becomes a code and a
 * letter, regraGeral turns these into a regraTipo that only describes the editors, and aplicar
 * builds them from it, filling lists from the configuration cache and restoring the stored
 * operator and value. limparEditores has to run before each aplicar, since lists are appended to
 * and the previous validator must be gone. The position of an entry often carries meaning, so the
 * order of the fillers and the way values are restored depend on each other. In the other
 * direction, estado gathers the current choices for the owner.
 */
#include "sframeeventoitemabstract.h"

#include "cliconf.h"
#include "sdebug.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTimeZone>

namespace {

enum : quint16 {
    kCodigoMaior = 510, kHora = 516, kNome1 = 513, kNome2 = 514, kForcado1 = 652, kForcado2 = 653, kTeclado = 673,
    kMensagemRb64 = 508, kMensagemQltr = 531, kMensagemRb72 = 537
};

// The validator matches the whole text: "7:30" and "23:59" pass, "24:00" does not, and minutes
// need two digits.
const char kPadraoHora[] = "(([0-1]?[0-9])|(2[0-3])):[0-5][0-9]";
// Letters without accents, digits, whitespace and a few signs; the empty text passes too.
const char kPadraoNome[] = "(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)";

// Ids of an item may come with the list's header row first; that row is never an entry.
bool ehCabecalho(const QStringList& linha, const char* primeiraColuna)
{
    return linha.value(0) == QLatin1String(primeiraColuna);
}

} // namespace

// Creates the common widgets but places none of them. The derived constructor creates its own
// lists and then calls montarLinha, which puts everything into m_layout.
sFrameEventoItemAbstract::sFrameEventoItemAbstract(QWidget* parent, cliConf* conf, int tipo, char valor,
                                                   const QString& classe)
    : QFrame(parent), m_conf(conf), m_classe(classe), m_tipo(tipo), m_valor(valor)
{
    m_lblTipo = new QLabel(this);
    m_cboTipo = new QComboBox(this);
    m_cboOperador = new QComboBox(this);
    m_cboValor = new QComboBox(this);
    m_edtValor = new QLineEdit(this);
    m_cboValor2 = new QComboBox(this);
    m_btnAdd = new QPushButton(QStringLiteral("+"), this);
    m_btnRem = new QPushButton(QStringLiteral("-"), this);
    m_btnAdd->setFixedSize(20, 20);
    m_btnRem->setFixedSize(20, 20);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_cboValor->hide();
}

// The widgets, the layout and the current validator are children of this object, so Qt deletes
// them with it.
sFrameEventoItemAbstract::~sFrameEventoItemAbstract() = default;

bool sFrameEventoItemAbstract::ehCondicao(int tipo)
{
    return tipo == 0 || tipo == 2 || tipo == 4 || tipo == 6;
}

bool sFrameEventoItemAbstract::ehAcao(int tipo)
{
    return tipo == 1 || tipo == 3 || tipo == 5 || tipo == 7 || tipo == 8;
}

// To be called once the derived row's widgets exist, since the size policy at the end reaches only
// the direct children present at that moment.
void sFrameEventoItemAbstract::montarLinha(const QList<QWidget*>& proprios)
{
    const bool exibicao = m_tipo == 7;
    m_layout->addWidget(m_lblTipo);
    if (exibicao)
        m_layout->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(m_cboTipo), static_cast<QWidget*>(m_cboOperador),
                       static_cast<QWidget*>(m_cboValor), static_cast<QWidget*>(m_edtValor),
                       static_cast<QWidget*>(m_cboValor2)})
        m_layout->addWidget(w);
    for (QWidget* w : proprios)
        m_layout->addWidget(w);
    if (!exibicao)
        m_layout->addStretch();
    m_layout->addWidget(m_btnAdd);
    m_layout->addWidget(m_btnRem);
    m_lblTipo->setVisible(exibicao);
    m_cboTipo->setVisible(!exibicao);
    m_btnAdd->setVisible(!exibicao);
    m_btnRem->setVisible(!exibicao);
    // The slot is virtual, so the click runs the derived row's override.
    connect(m_btnRem, &QPushButton::clicked, this, &sFrameEventoItemAbstract::btnRemClicked);
    // A row's lists change with the type chosen: each list grows to its longest entry, so no
    // choice shows cut whatever the list held when the row first appeared.
    for (QComboBox* c : findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly))
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

// The row only announces its removal and passes itself along; it neither hides nor deletes itself.
void sFrameEventoItemAbstract::emitirRemocao()
{
    if (ehCondicao())
        emit removerItemEvento(this);
    else if (ehAcao())
        emit removerItemAcao(this);
}

void sFrameEventoItemAbstract::limparEditores()
{
    // Takes the text of the current type, so callers set the type list's position before they come
    // here.
    m_lblTipo->setText(m_cboTipo->currentText());
    m_cboOperador->clear();
    m_cboValor->clear();
    m_cboValor->hide();
    m_edtValor->clear();
    m_edtValor->hide();
    // Detached before the delete, so the field does not keep a validator that is gone. The null
    // left in the member is also what a free-text rule later hands to the field.
    m_edtValor->setValidator(nullptr);
    delete m_validador;
    m_validador = nullptr;
    m_cboValor2->clear();
    m_cboValor2->hide();
    // Shown again because the previous rule may have hidden it through ocultarOperador.
    m_cboOperador->show();
    // The label and the two lists below exist only in rows that create them; elsewhere the
    // pointers stay null.
    if (m_lblFuso) {
        m_lblFuso->hide();
        QString texto;
        // The text is rebuilt at each clearing, so a zone given to setFusoHorario shows up at the
        // next type change. The label itself stays hidden until aplicar finds mostrarFuso set.
        if (!m_fuso.isEmpty()) {
            const QTimeZone fuso(m_fuso.toLatin1());
            texto = QStringLiteral("(") + m_conf->getTextoUtc(fuso) + QStringLiteral(") ") + m_conf->traduzirFuso(fuso);
        }
        m_lblFuso->setText(texto);
    }
    if (m_cboLayout)
        m_cboLayout->hide();
    if (m_cboMacro)
        m_cboMacro->hide();
}

char sFrameEventoItemAbstract::letraDoTipo(int index, quint16* codigo) const
{
    const QString dado = m_cboTipo->itemData(index).toString();
    *codigo = 0;
    // Returns before the actuator lookup; letter 0 falls into the default case of regraGeral,
    // which offers nothing.
    if (dado == QLatin1String("-1"))
        return 0;
    bool ok = false;
    // Text that is no number, or one above 65535, fails to convert and leaves the code at 0. An
    // action row then treats it as "all sensors".
    const quint16 c = dado.toUShort(&ok);
    if (ok)
        *codigo = c;
    const char letra = char(m_conf->getAtuador(*codigo).getTipo());
    if (ehAcao() && (letra == 'E' || *codigo == 0))
        return 'E';
    return letra;
}

QStringList sFrameEventoItemAbstract::palavrasGerais(char letra) const
{
    if (ehCondicao())
        return {tr("DESATIVADO"), tr("ATIVADO")};
    if (ehAcao() && letra == 'E')
        return {tr("DESINIBIR"), tr("INIBIR")};
    if (ehAcao())
        return {tr("DESATIVAR"), tr("ATIVAR")};
    // Two empty words keep the list's length, so the rule still gets an off and an on entry.
    return {QString(), QString()};
}

// Touches no widget: it returns a description that a derived row can alter before passing it to
// aplicar. A letter without a case gives the default rule, with no entries, no field and nothing
// restored.
regraTipo sFrameEventoItemAbstract::regraGeral(char letra, quint16 codigo) const
{
    const QStringList palavras = palavrasGerais(letra);
    const QString desligado = palavras.value(0), ligado = palavras.value(1);
    const QString maior = QStringLiteral(">"), menor = QStringLiteral("<");
    regraTipo r;
    // Both entries carry the same data, so only the position tells off (0) from on (1). A stored
    // "1" under letter 'O' therefore selects the second word.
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
        // These two codes are always "on": position 1 is forced and the list hidden, and aplicar
        // then ignores the stored value.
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
        // This code keeps ">" alone.
        if (codigo == kCodigoMaior && letra == '<')
            r.entradas.removeLast();
        // The time field needs both the code and the letter '<'; the same code under 'R' takes an
        // integer. The time zone label follows the time field.
        r.validacao = codigo == kHora && letra == '<' ? regraTipo::hora : regraTipo::inteiro;
        r.mostrarFuso = r.validacao == regraTipo::hora;
        r.restaura = regraTipo::porOperador;
        break;
    case 'A':
    case 'I':
        // Both letters produce an entry whose data is "I", so an 'A' type is also reported as "I".
        r.entradas = {{QStringLiteral("="), QStringLiteral("I")}};
        r.validacao = codigo == kNome1 || codigo == kNome2 ? regraTipo::nome : regraTipo::inteiro;
        r.restaura = regraTipo::noCampo;
        break;
    case 'r':
        r.origem = regraTipo::areas;
        // Used twice by aplicar: to build the data of the area entries and to find the stored one
        // again.
        r.prefixo = QStringLiteral("r,");
        r.valores = entradasForaDentro("r", "R");
        r.restaura = regraTipo::porArea;
        break;
    case 'p':
        r.origem = regraTipo::pontosGerais;
        // entradasPontosGerais writes the same "p," on its own, while aplicar searches with this
        // prefix; the two must stay equal or no stored point is found.
        r.prefixo = QStringLiteral("p,");
        r.valores = entradasForaDentro("p", "P");
        r.restaura = regraTipo::porPonto;
        break;
    case 'M':
        if (codigo == kTeclado) {
            // One blank, hidden entry makes the row report "M" as its operator. Nothing is
            // restored here, because the keypad lists are the derived row's work.
            r.entradas = {{QString(), QStringLiteral("M")}};
            r.ocultarOperador = true;
        } else if (codigo == kMensagemRb64 || codigo == kMensagemQltr || codigo == kMensagemRb72) {
            r.origem = regraTipo::mensagens;
            // Code 508 asks for kind 0, 531 for kind 1 and 537 for kind 2. All messages share the
            // data "M", so a stored one is found by its text.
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
        // The number 0 reads as "0" when entries are compared as text, so a stored "0" selects
        // this entry.
        r.entradas = {{tr("Desembarcar"), 0}};
        r.origem = regraTipo::acoesEmbarcadas;
        r.restaura = regraTipo::porDado;
        break;
    case 'i':
        // No restore mode is set, as carregarCamera selects both positions itself after the
        // editors are built.
        r.entradas = entradasCameras();
        r.valores = entradasEnvioCamera();
        break;
    default:
        break;
    }
    return r;
}

// Expects lists just emptied by limparEditores. The order inside matters: entries first, then
// field and visibility, and the stored value last, because it is looked up in the lists filled
// here.
void sFrameEventoItemAbstract::aplicar(const regraTipo& regra, const QString& operador, const QString& valor)
{
    // Fixed entries stay ahead of the cached ones, so "Desembarcar" keeps position 0 before the
    // embedded actions.
    entradasLista entradas = regra.entradas;
    switch (regra.origem) {
    case regraTipo::semFonte:
        break;
    case regraTipo::areas:
        entradas += entradasAreas(regra.prefixo);
        break;
    case regraTipo::pontosGerais:
        entradas += entradasPontosGerais();
        break;
    case regraTipo::pontosZpt:
        entradas += entradasPontosZpt(regra.prefixo);
        break;
    case regraTipo::mensagens:
        entradas += entradasMensagens(regra.tipoMensagem, regra.dadoMensagem);
        break;
    case regraTipo::grupos:
        entradas += entradasGrupos();
        break;
    case regraTipo::acoesEmbarcadas:
        entradas += entradasAcoesEmbarcadas();
        break;
    case regraTipo::layoutsKrx600:
        entradas += entradasLayoutsKrx600();
        break;
    }
    encher(m_cboOperador, entradas);
    if (!regra.valores.isEmpty()) {
        encher(m_cboValor, regra.valores);
        m_cboValor->show();
    }
    switch (regra.validacao) {
    case regraTipo::semCampo:
    case regraTipo::livre:
        break;
    case regraTipo::inteiro:
        m_validador = new QIntValidator(this);
        break;
    case regraTipo::faixa:
        m_validador = new QIntValidator(-40, 40, this);
        break;
    case regraTipo::hora:
        m_validador = new QRegularExpressionValidator(QRegularExpression(QLatin1String(kPadraoHora)), this);
        break;
    case regraTipo::nome:
        m_validador = new QRegularExpressionValidator(QRegularExpression(QLatin1String(kPadraoNome)), this);
        break;
    }
    if (regra.validacao != regraTipo::semCampo) {
        // For a free-text field the validator is null here, which lets the field take any text.
        m_edtValor->setValidator(m_validador);
        m_edtValor->show();
    }
    if (regra.mostrarFuso && m_lblFuso)
        m_lblFuso->show();
    if (regra.indiceFixo >= 0)
        selecionar(m_cboOperador, regra.indiceFixo);
    if (regra.ocultarOperador)
        m_cboOperador->hide();
    // Without a stored value the first entries stay current, even if an operator was given. A
    // forced position also ends here, so nothing stored can replace it.
    if (valor.isEmpty() || regra.indiceFixo >= 0)
        return;

    // The unescaped text serves the field and the comparison with visible texts; positions, ids
    // and item data are read from the raw value.
    const QString texto = textoAlerta::desescapar(valor);
    int achado = -1;
    switch (regra.restaura) {
    case regraTipo::naoRestaura:
        return;
    case regraTipo::porIndice: {
        bool ok = false;
        // With a shift of 1, a stored "0" selects position 1. Text that is no number, or a
        // position past the end, is logged below instead.
        const int i = valor.toInt(&ok) + regra.deslocamento;
        if (ok && selecionar(m_cboOperador, i))
            return;
        break;
    }
    case regraTipo::porOperador:
        // If the operator is not in the list, the value is logged and the field stays empty.
        achado = indiceDoTexto(m_cboOperador, operador);
        if (achado >= 0) {
            m_cboOperador->setCurrentIndex(achado);
            m_edtValor->setText(texto);
            return;
        }
        break;
    case regraTipo::noCampo:
        m_edtValor->setText(texto);
        return;
    case regraTipo::porArea:
    case regraTipo::porPonto:
    case regraTipo::soDentro: {
        // Areas count only "R" as inside, points only "P", and soDentro accepts both. With another
        // operator the list stays at its first entry, "FORA".
        const bool dentro = (regra.restaura != regraTipo::porPonto && operador == QLatin1String("R"))
                            || (regra.restaura != regraTipo::porArea && operador == QLatin1String("P"));
        if (dentro)
            m_cboValor->setCurrentIndex(1);
        if (regra.restaura == regraTipo::soDentro)
            return;
        const QString id =
            regra.restaura == regraTipo::porArea ? textoAlerta::idArea(valor) : textoAlerta::idPonto(valor);
        // Builds the same form as the fillers: prefix "r," and id 12 look for "r,12".
        achado = indiceDoDado(m_cboOperador, regra.prefixo + id);
        break;
    }
    case regraTipo::porTextoValor:
        achado = indiceDoTexto(m_cboOperador, texto);
        break;
    case regraTipo::porDado:
        achado = indiceDoDado(m_cboOperador, valor);
        break;
    }
    // A value not found is only logged; the operator list keeps the entry it had.
    if (achado >= 0)
        m_cboOperador->setCurrentIndex(achado);
    else
        registrarSemEntrada(valor);
}

// Reads the widgets without changing them. An empty list gives empty texts and position -1.
estadoLinhaEvento sFrameEventoItemAbstract::estado() const
{
    estadoLinhaEvento e;
    e.tipoDados = m_cboTipo->currentData().toString();
    e.operadorDados = m_cboOperador->currentData().toString();
    e.operadorTexto = m_cboOperador->currentText();
    e.operadorIndice = m_cboOperador->currentIndex();
    e.valorDados = m_cboValor->currentData().toString();
    // isHidden reports only an explicit hide, so the field still counts as shown while the row's
    // window is not on screen; isVisible would say otherwise.
    e.campoVisivel = !m_edtValor->isHidden();
    e.campoTexto = m_edtValor->text();
    // Both lists must exist; in other rows these parts keep the defaults of estadoLinhaEvento.
    if (m_cboLayout && m_cboMacro) {
        e.layoutDados = m_cboLayout->currentData().toString();
        e.macroDados = m_cboMacro->currentData().toString();
        e.macroTexto = m_cboMacro->currentText();
    }
    if (m_cboObrigatorio)
        e.obrigatorioIndice = m_cboObrigatorio->currentIndex();
    return e;
}

bool sFrameEventoItemAbstract::lerItem(const QString& streve, textoAlerta::item* item, quint16* codigo) const
{
    bool ok = textoAlerta::partes(streve, item);
    // The same flag covers the split and the number, so a code that is not within 0 to 65535 is
    // logged as malformed like a bad split.
    if (ok)
        *codigo = item->codigo.toUShort(&ok);
    if (!ok)
        registrarMalFormado(streve);
    return ok;
}

int sFrameEventoItemAbstract::posicaoDoCodigo(quint16 codigo) const
{
    // Data that is not a number reads as 0 and so matches code 0, whereas "-1" matches no code,
    // since codes are unsigned.
    for (int i = 0; i < m_cboTipo->count(); ++i)
        if (m_cboTipo->itemData(i).toInt() == int(codigo))
            return i;
    return -1;
}

void sFrameEventoItemAbstract::carregarCamera(int posicao, const QString& camera, const QString& envio)
{
    // Turns stored values into list positions: "5" becomes 0 and cameras "1" to "4" keep their
    // number, matching the order in entradasCameras. A send flag "0" becomes position 1 and
    // anything else position 0.
    const QString posCamera = camera == QLatin1String("5") ? QStringLiteral("0") : camera;
    const QString posEnvio = envio == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    m_cboTipo->setCurrentIndex(posicao);
    cboEventoAtivado(posicao, posCamera, posEnvio);
    // Has to follow cboEventoAtivado, which refills both lists and leaves them at their first
    // entries. A camera number past the end changes nothing.
    selecionar(m_cboOperador, posCamera.toInt());
    selecionar(m_cboValor, posEnvio.toInt());
}

void sFrameEventoItemAbstract::registrarMalFormado(const QString& streve) const
{
    // The log's lines are Latin-1 text.
    SLOG_EM(qPrintable(m_classe + QStringLiteral("::carregar")), 1, "%s%s",
            QStringLiteral("Evento ou ação mal formada: ").toLatin1().constData(), streve.toLatin1().constData());
}

void sFrameEventoItemAbstract::registrarSemEntrada(const QString& valor) const
{
    SLOG_EM(qPrintable(m_classe + QStringLiteral("::cboEventoAtivado")), 1, "valor sem entrada na lista: %s",
            valor.toLatin1().constData());
}

// Appends without clearing, so callers empty the list first if they want only the new entries.
void sFrameEventoItemAbstract::encher(QComboBox* cbo, const entradasLista& entradas)
{
    if (entradas.isEmpty())
        return;
    auto* modelo = qobject_cast<QStandardItemModel*>(cbo->model());
    // Fallback for a list whose model is not the standard one: entries go in one by one.
    if (!modelo) {
        for (const auto& e : entradas)
            cbo->addItem(e.first, e.second);
        return;
    }
    QList<QStandardItem*> itens;
    itens.reserve(entradas.size());
    for (const auto& e : entradas) {
        auto* item = new QStandardItem(e.first);
        // Stored under Qt::UserRole, where itemData and currentData look by default. An entry
        // without data gets none.
        if (e.second.isValid())
            item->setData(e.second, Qt::UserRole);
        itens << item;
    }
    // The model takes ownership of the items. With one insertion the current-index signal comes
    // when all rows are present, which the layout list needs to load the first layout's keys.
    modelo->invisibleRootItem()->appendRows(itens);
}

// Compares as text, so numeric data matches its written form. The first match wins, and -1 means
// none.
int sFrameEventoItemAbstract::indiceDoDado(const QComboBox* cbo, const QString& dado)
{
    for (int i = 0; i < cbo->count(); ++i)
        if (cbo->itemData(i).toString() == dado)
            return i;
    return -1;
}

// The match is exact, including case; of two entries with the same text the first is returned.
int sFrameEventoItemAbstract::indiceDoTexto(const QComboBox* cbo, const QString& texto)
{
    for (int i = 0; i < cbo->count(); ++i)
        if (cbo->itemText(i) == texto)
            return i;
    return -1;
}

bool sFrameEventoItemAbstract::selecionar(QComboBox* cbo, int indice)
{
    // Checked here because QComboBox would drop its current entry if given a position it does not
    // have.
    if (indice < 0 || indice >= cbo->count())
        return false;
    cbo->setCurrentIndex(indice);
    return true;
}

// ---------------------------------------------------------------------------
// Entries read from the cache

entradasLista sFrameEventoItemAbstract::entradasAreas(const QString& prefixo) const
{
    const QList<QStringList> linhas = m_conf->getAreas();
    entradasLista e;
    e.reserve(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        // Only the first row can be the header, so a later row is kept whatever its id.
        if (i == 0 && ehCabecalho(l, "areoid"))
            continue;
        e.append({l.value(1), prefixo + l.value(0)});
    }
    return e;
}

entradasLista sFrameEventoItemAbstract::entradasPontosGerais() const
{
    SLOG_EM(qPrintable(m_classe + QStringLiteral("::cboEventoAtivado")), 1, "%s",
            "popula combo com pontos embarcados");
    const QList<QStringList> linhas = m_conf->getPontosReferenciaEmb();
    entradasLista e;
    e.reserve(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        // Rows whose column 11 is zero, missing or not a number are left out along with the
        // header. Here the id is in column 1 and the name in column 2, one further than in the
        // area rows.
        if ((i == 0 && ehCabecalho(l, "poreoid")) || l.value(11).toInt() == 0)
            continue;
        e.append({l.value(2), QStringLiteral("p,") + l.value(1)});
    }
    return e;
}

entradasLista sFrameEventoItemAbstract::entradasPontosZpt(const QString& prefixo) const
{
    SLOG_EM(qPrintable(m_classe + QStringLiteral("::cboEventoAtivado")), 1, "%s",
            "popula combo com pontos embarcados");
    const QList<QStringList> linhas = m_conf->getPontosReferenciaEmbarcadosZpt();
    entradasLista e;
    e.reserve(linhas.size());
    // Takes each row as it comes, without header or column test, with the id in column 0.
    for (const QStringList& l : linhas)
        e.append({l.value(1), prefixo + l.value(0)});
    return e;
}

entradasLista sFrameEventoItemAbstract::entradasMensagens(int tipoMensagem, const QVariant& dado) const
{
    entradasLista e;
    // The message's text is the only thing that tells entries apart, since each gets the same
    // data.
    for (const QString& m : m_conf->getMensagensTeclado(tipoMensagem))
        e.append({m, dado});
    return e;
}

namespace {
// Rows of id and name: the name is the entry's text and the id its data.
entradasLista idENome(const QList<QStringList>& linhas)
{
    entradasLista e;
    e.reserve(linhas.size());
    for (const QStringList& l : linhas)
        e.append({l.value(1), l.value(0)});
    return e;
}
} // namespace

entradasLista sFrameEventoItemAbstract::entradasGrupos() const
{
    return idENome(m_conf->getGrupoComando());
}

entradasLista sFrameEventoItemAbstract::entradasAcoesEmbarcadas() const
{
    return idENome(m_conf->getAcaoEmbarcada());
}

entradasLista sFrameEventoItemAbstract::entradasLayoutsKrx600() const
{
    return idENome(m_conf->getLayoutAcaoEmbarcadaKRX600());
}

entradasLista sFrameEventoItemAbstract::entradasLayoutsPrv8() const
{
    entradasLista e;
    // Only the name is unescaped, for display; the id stays raw because prepararTeclado compares
    // it with the stored layout.
    for (const QStringList& l : m_conf->getLayoutMacroPRV8())
        e.append({textoAlerta::desescapar(l.value(1)), l.value(0)});
    return e;
}

entradasLista sFrameEventoItemAbstract::entradasTeclasPrv8(int layout) const
{
    entradasLista e;
    // Joins columns 0 and 1 as "key&macro", the form prepararTeclado composes to find the stored
    // key. A change in one place needs the same change in the other.
    for (const QStringList& l : m_conf->getDetalheMacroPRV8(layout))
        e.append({textoAlerta::desescapar(l.value(2)), l.value(0) + QLatin1Char('&') + l.value(1)});
    return e;
}

entradasLista sFrameEventoItemAbstract::entradasForaDentro(const char* fora, const char* dentro)
{
    // "DENTRO" must stay at position 1, which aplicar selects for an inside operator. For letter
    // 'c' both carry "c", so the position alone decides.
    return {{tr("FORA"), QLatin1String(fora)}, {tr("DENTRO"), QLatin1String(dentro)}};
}

entradasLista sFrameEventoItemAbstract::entradasCameras()
{
    // The order is relied on by carregarCamera: "all" at position 0, then each camera at the
    // position equal to its number.
    return {{tr("Todas as câmeras"), QStringLiteral("5")},
            {tr("Câmera 1"), QStringLiteral("1")},
            {tr("Câmera 2"), QStringLiteral("2")},
            {tr("Câmera 3"), QStringLiteral("3")},
            {tr("Câmera 4"), QStringLiteral("4")}};
}

entradasLista sFrameEventoItemAbstract::entradasEnvioCamera()
{
    // The immediate choice comes first, so flag "1" sits at position 0 and "0" at position 1, as
    // carregarCamera assumes.
    return {{tr("Enviar imediatamente"), QStringLiteral("1")}, {tr("Não enviar imediatamente"), QStringLiteral("0")}};
}
