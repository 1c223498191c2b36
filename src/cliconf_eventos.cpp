// cliConf: alert compatibility, alert texts, and the replies the client state handles itself.

#include "cliconf.h"

#include "dados.h"
#include "interfaceusuario.h"
#include "sdebug.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// Zone id stored with each alert that eventoSalvo and eventoAtualizado write to the cache,
// whatever zone this machine runs in.
const QString kFusoServidor = QStringLiteral("America/Sao_Paulo");

// An alert text: items of three blank-separated fields (code, type letter, value).
struct ItemAlerta
{
    // Kept as text because the readers convert it differently: veiculoAceitaEvento uses numero(),
    // while montarTexto needs the 16-bit conversion to tell a usable code from a bad one.
    QString codigo;
    QString tipo;
    // Its layout depends on the type letter: a plain number, a comma-separated list or free text.
    // Blanks separate fields, so a blank inside a value is written as '^' and turned back when the
    // text is built.
    QString valor;
};

// Groups the fields three by three and drops an incomplete group at the end: "234 E 1 508 M" has
// five fields and gives one item. An empty text gives an empty list.
QList<ItemAlerta> itensAlerta(const QString& texto)
{
    // Empty parts must be kept, since an empty value still holds its place. "234 E  508 M 3" has
    // an empty third field and gives two items; skipping it would make 508 the value of the first
    // item and shift what follows.
    const QStringList campos = texto.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QList<ItemAlerta> itens;
    for (int i = 0; i + 3 <= campos.size(); i += 3)
        itens.append({campos.at(i), campos.at(i + 1), campos.at(i + 2)});
    return itens;
}

// Returns 0 for empty, negative, non-numeric or too large text, so callers cannot tell such a
// field from a real "0".
uint32_t numero(const QString& campo)
{
    bool ok = false;
    const uint v = campo.toUInt(&ok);
    return ok ? v : 0;
}

// Only the first character counts; an empty field becomes '\0', because at(0) must not be called
// on an empty array.
char letra(const QString& tipo)
{
    return tipo.isEmpty() ? '\0' : tipo.toLatin1().at(0);
}

} // namespace

// ---------------------------------------------------------------------------
// Alert compatibility

bool cliConf::veiculoAceitaEvento(uint32_t veioid, uint32_t eveoid, bool verificarCondicoes, bool verificarAcoes,
                                  QString* motivo)
{
    if (motivo)
        motivo->clear();
    const dadosVeiculo v = getVeiculo(veioid);
    const dadosEvento e = getEvento(eveoid);
    // The vehicle has an accessory when either of its two serial fields holds that number.
    auto temAcessorio = [&](uint32_t acessorio) {
        return uint32_t(v.getSerial0()) == acessorio || uint32_t(v.getSerial1()) == acessorio;
    };
    // Sensor slots are 8-bit values, so a code above 255 can never match here. Codes such as 517
    // and 541 therefore need their own tests in the 'E' case.
    auto temSensorCodigo = [&](uint32_t c) {
        for (uint8_t s : {v.getSensor1(), v.getSensor2(), v.getSensor3(), v.getSensor4(), v.getSensor5(),
                          v.getSensor6(), v.getSensor7(), v.getSensor8(), v.getSensor9(), v.getSensor10(),
                          v.getSensor11(), v.getSensor12()})
            if (uint32_t(s) == c)
                return true;
        return false;
    };
    auto temAtuadorCodigo = [&](uint32_t c) {
        for (uint8_t a : {v.getAtuador1(), v.getAtuador2(), v.getAtuador3(), v.getAtuador4(), v.getAtuador5(),
                          v.getAtuador6(), v.getAtuador7(), v.getAtuador8()})
            if (uint32_t(a) == c)
                return true;
        return false;
    };
    // Rule for type 'S', shared by conditions and actions so that both judge a code alike: 234 and
    // 517 pass on any vehicle, other codes need a matching actuator slot.
    auto passaS = [&](uint32_t c) { return c == 234 || c == 517 || temAtuadorCodigo(c); };

    // Each condition must pass and the first failure refuses the alert; an alert with no complete
    // item passes this step.
    if (verificarCondicoes) {
        for (const ItemAlerta& item : itensAlerta(e.getEvento())) {
            const uint32_t c = numero(item.codigo);
            // The type comes from the catalogue entry of the code, not from the letter written in
            // the item, which is not looked at here.
            const uint8_t tipo = getAtuador(uint16_t(c)).getTipo();
            bool passa = true;
            switch (tipo) {
            case 'E':
                passa = c == 234 || c == 517 || temSensorCodigo(c) || (c == 541 && temAcessorio(224));
                break;
            case 'M':
                // Each of these codes is tied to one accessory, for example 508 to 235. Unlike the
                // 'O' case, a type 'M' code outside these four pairs is refused.
                passa = (c == 508 && temAcessorio(235)) || (c == 531 && temAcessorio(238))
                        || (c == 537 && temAcessorio(224)) || (c == 673 && temAcessorio(203));
                break;
            case 'O': {
                const uint8_t m = v.getEquipModelo();
                const bool modeloAceito = m == 22 || m == 13 || m == 15 || m == 18 || m == 8 || m == 6 || m == 3
                                          || m == 14;
                // Only code 665 depends on the equipment model; other 'O' codes pass on any model.
                passa = !(c == 665 && !modeloAceito);
                break;
            }
            case 'S':
                passa = passaS(c);
                break;
            default:
                break;
            }
            if (!passa)
                return false;
        }
    }

    // Parsed outside the test of verificarAcoes because the satellite check at the end needs the
    // actions even when that flag is off.
    const QList<ItemAlerta> acoes = itensAlerta(e.getAcao());
    if (verificarAcoes) {
        for (const ItemAlerta& item : acoes) {
            const uint32_t c = numero(item.codigo);
            const uint8_t tipo = getAtuador(uint16_t(c)).getTipo();
            bool passa = true;
            // The type is tested before the code, so a 514 catalogued as 'S' would follow the
            // actuator rule and not the accessory list. Actions matching neither branch pass.
            if (tipo == 'S')
                passa = passaS(c);
            else if (c == 514)
                passa = temAcessorio(235) || temAcessorio(236) || temAcessorio(238) || temAcessorio(239)
                        || temAcessorio(224) || temAcessorio(202) || temAcessorio(203);
            if (!passa)
                return false;
        }
    }

    // Runs whatever the two flags say: an alert with action 528 or 529 is refused when the
    // satellite field is 0 or the equipment class is 130, even if the caller asked for no other
    // check.
    for (const ItemAlerta& item : acoes) {
        const uint32_t c = numero(item.codigo);
        if ((c == 528 || c == 529) && (v.getSatelital() == 0 || v.getEquipClasse() == 130))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Alert texts

QString cliConf::montarTextoItemAlerta(char tipo, const QString& valor, int modo, bool inibido)
{
    // Type 'E' has no "activate" wording: as an action it reads as inhibit or release, so mode 1
    // becomes mode 2.
    if (tipo == 'E' && modo == 1)
        modo = 2;
    // Word pair for the on/off types 'E', 'L', 'O' and 'S'. A mode other than 0, 1 or 2 leaves
    // both empty, and those types then show just a blank.
    QString ligado, desligado;
    // montarTexto passes 0 for conditions, worded as a state, 1 for actions, worded as an order,
    // and 2 for items that address all sensors.
    switch (modo) {
    case 1:
        ligado = tr("ATIVAR");
        desligado = tr("DESATIVAR");
        break;
    case 2:
        ligado = tr("INIBIR");
        desligado = tr("DESINIBIR");
        break;
    case 0:
        // The inibido flag matters only here, for a type 'E' item in mode 0.
        if (tipo == 'E' && inibido) {
            ligado = tr("INIBIDO");
            desligado = tr("DESINIBIDO");
        } else {
            ligado = tr("ATIVADO");
            desligado = tr("DESATIVADO");
        }
        break;
    default:
        break;
    }

    // Text that is not a number converts to 0, so the on/off types show the "off" word for it.
    const int inteiro = valor.toInt();
    const int virgula = valor.indexOf(QLatin1Char(','));
    QString texto;
    switch (tipo) {
    case '$': case '%': case '=': case 'M': case 'V': case 'X': case '^':
        texto = QStringLiteral(" ") + valor;
        break;
    case '<':
        texto = QStringLiteral(" < ") + valor;
        break;
    case 'I':
        texto = QStringLiteral(" = ") + valor;
        break;
    case 'E': case 'L': case 'O': case 'S':
        texto = QStringLiteral(" ") + (inteiro != 0 ? ligado : desligado);
        break;
    case 'c':
        texto = QStringLiteral(" ") + (inteiro != 0 ? tr("DENTRO") : tr("FORA"));
        break;
    // The value may be a pair split by a comma, and this type shows the part before it; the
    // letter's case picks inside or outside. "12,Centro" with 'R' gives " 12 DENTRO".
    case 'R': case 'r':
        texto = QStringLiteral(" ") + (virgula < 0 ? valor : valor.left(virgula)) + QStringLiteral(" ")
                + (tipo == 'R' ? tr("DENTRO") : tr("FORA"));
        break;
    // Same pair, but showing the part after the comma: "12,Centro" with 'p' gives " Centro FORA".
    // Without a comma the whole value is shown.
    case 'P': case 'p':
        texto = QStringLiteral(" ") + (virgula < 0 ? valor : valor.mid(virgula + 1)) + QStringLiteral(" ")
                + (tipo == 'P' ? tr("DENTRO") : tr("FORA"));
        break;
    // Values other than 1, 2 and 3 add no text, so the item shows its description alone. An
    // unreadable value counts as 0 and ends the same way.
    case 'G':
        switch (numero(valor)) {
        case 1: texto = QStringLiteral(" ") + tr("VALIDO"); break;
        case 2: texto = QStringLiteral(" ") + tr("INVALIDO"); break;
        case 3: texto = QStringLiteral(" ") + tr("VIOLADO"); break;
        default: break;
        }
        break;
    case 'T': {
        const uint32_t id = numero(valor);
        // Id 0, which is also what an unreadable value becomes, means disembark and needs no
        // lookup.
        texto = id != 0 ? QStringLiteral(" ") + getAcaoEmbarcada(id).value(1) : QStringLiteral(" Desembarcar");
        break;
    }
    case 'y':
        texto = QStringLiteral(" ") + getGrupoComando(numero(valor)).value(1);
        break;
    // The description says it all for this type, so the value is deliberately left out instead of
    // reaching the default case.
    case 'F':
        break;
    // An unknown type letter is shown together with its value, so nothing in the item is hidden
    // from the user.
    default:
        texto = QStringLiteral(" ") + QChar::fromLatin1(tipo) + QStringLiteral(" ") + valor;
        break;
    }
    return texto.replace(QLatin1Char('^'), QLatin1Char(' '));
}

QString cliConf::montarTextoAlerta(const QString& texto, bool acao, bool inibido)
{
    return montarTexto(texto, acao, false, QString(), inibido);
}

// Differs from montarTextoAlerta only for items of code 516, which get the zone text after their
// value.
QString cliConf::montarTextoAlertaFuso(const QString& texto, bool acao, const QString& fuso, bool inibido)
{
    // The zone id may be empty (an alert cached without one): the time item still gets its zone text.
    return montarTexto(texto, acao, true, fuso, inibido);
}

namespace {

// Catalogue descriptions the development server and the usual catalogue send in Portuguese:
// shown translated; any other description is shown as the server sent it.
const char* const kDescricoesCatalogo[] = {
    QT_TRANSLATE_NOOP("cliConf", "Horário"),
    QT_TRANSLATE_NOOP("cliConf", "Sirene"),
};

} // namespace

// Looks in the open batch first, then in the catalogue. While a loteTextosAlerta is alive each
// code is looked up and translated once; without one, every call goes to getAtuador.
QString cliConf::descricaoAtuador(uint16_t codigo)
{
    if (m_descricoesLote) {
        const auto lida = m_descricoesLote->constFind(codigo);
        if (lida != m_descricoesLote->constEnd())
            return *lida;
    }
    QString descricao = getAtuador(codigo).getDescricao();
    for (const char* d : kDescricoesCatalogo)
        if (descricao == QString::fromUtf8(d)) {
            // tr() runs here in the cliConf context, the same one the table entries are marked
            // with; a different context would not find their translations.
            descricao = tr(d);
            break;
        }
    // Stores the text after translation, since a later hit returns it as it is.
    if (m_descricoesLote)
        m_descricoesLote->insert(codigo, descricao);
    return descricao;
}

// Opens a batch of shared descriptions. If one is already open, this object installs nothing and
// the outer map keeps serving, so nested batches share one map. The cliConf must outlive the
// object.
cliConf::loteTextosAlerta::loteTextosAlerta(cliConf& conf) : m_conf(conf), m_anterior(conf.m_descricoesLote)
{
    if (!m_anterior)
        m_conf.m_descricoesLote = &m_descricoes;
}

// Only the object that installed its map removes it. The pointer must be cleared here because the
// map is destroyed right after this body; an inner batch leaves it alone, as the outer one is
// still using it.
cliConf::loteTextosAlerta::~loteTextosAlerta()
{
    if (!m_anterior)
        m_conf.m_descricoesLote = nullptr;
}

// Joins description and value text of each item into one line. '^' is turned into a blank at the
// end, which also covers the descriptions.
QString cliConf::montarTexto(const QString& texto, bool acao, bool comFuso, const QString& fuso, bool inibido)
{
    // Fewer than three fields hold no item: the text is shown as it came.
    if (texto.count(QLatin1Char(' ')) < 2)
        return QString(texto).replace(QLatin1Char('^'), QLatin1Char(' '));
    QString resultado;
    for (const ItemAlerta& item : itensAlerta(texto)) {
        if (!resultado.isEmpty())
            //: Joins two items of an alert line: the language's "and", with its blanks.
            resultado += tr(" _E_ ");
        bool ok = false;
        // The 16-bit conversion fails for negative, non-numeric or above 65535 codes. Those, like
        // code 0, take the "all sensors" branch.
        const uint c16 = item.codigo.toUShort(&ok);
        const int c = item.codigo.toInt();
        const char tipo = letra(item.tipo);
        if (!ok || c16 == 0) {
            resultado += tr("Todos os sensores") + montarTextoItemAlerta(tipo, item.valor, 2, false);
        } else if (c == 538) {
            // The third field of the value is the camera, with "5" meaning all of them, and the
            // sixth is "1" for immediate sending. "0,0,2,0,0,1" names camera 2, sent immediately.
            // value() returns an empty text for a missing field, so a short list reads as not
            // immediate.
            const QStringList v = item.valor.split(QLatin1Char(','));
            resultado += descricaoAtuador(538) + QStringLiteral(" de ");
            if (v.value(2) == QLatin1String("5"))
                resultado += QStringLiteral("todas as cameras, ");
            else
                resultado += QStringLiteral("camera ") + v.value(2) + QStringLiteral(", ");
            resultado += v.value(5) == QLatin1String("1") ? QStringLiteral(" enviar imediatamente")
                                                          : QStringLiteral(" nao enviar imediatamente");
        } else if (comFuso && c == 516) {
            resultado += descricaoAtuador(516) + montarTextoItemAlerta(tipo, item.valor, acao ? 1 : 0, inibido)
                         + QStringLiteral("_(") + getTextoUtc(QTimeZone(fuso.toLatin1())) + QStringLiteral(") ");
        } else {
            resultado += descricaoAtuador(uint16_t(c16))
                         + montarTextoItemAlerta(tipo, item.valor, acao ? 1 : 0, inibido);
        }
    }
    // Reached with a complete item only when its description and value text are both empty, such
    // as type 'F' with no description; the raw text is shown so that the line is not blank.
    if (resultado.isEmpty())
        return QString(texto).replace(QLatin1Char('^'), QLatin1Char(' '));
    return resultado.replace(QLatin1Char('^'), QLatin1Char(' '));
}

// ---------------------------------------------------------------------------
// Replies the client state handles itself

namespace {

// The alert commands whose replies reach each relay family, with the equipment family of the
// device line each one is written for (0: the reply carries no alert to store).
const cliConf::CodigoPedido kAlertasSalvos[] = {{17, 1}, {275, 4}, {281, 7}, {324, 8}, {330, 9}, {339, 10}};
// Updates cover one family more than the saves: command 149 writes family 2.
const cliConf::CodigoPedido kAlertasAtualizados[] = {{19, 1},  {149, 2}, {277, 4}, {283, 7},
                                                     {326, 8}, {332, 9}, {341, 10}};
// Removal needs only the alert id, so no family is given; these entries serve just to recognise
// the command.
const cliConf::CodigoPedido kAlertasExcluidos[] = {{18, 0}, {276, 0}, {282, 0}, {325, 0}, {331, 0}, {340, 0}};
const cliConf::CodigoPedido kAlertasAssociados[] = {{20, 0}, {278, 0}, {284, 0}, {327, 0}, {333, 0}, {342, 0}};
// The route and area saves (the second value is not used).
const cliConf::CodigoPedido kRotasSalvas[] = {{23, 0}, {110, 0}, {268, 0}};
const cliConf::CodigoPedido kAreasSalvas[] = {{32, 0}};

} // namespace

// Finds the request behind a reply and hands over its parameters, because the replies bring at
// most a new id and the data to cache is what was sent. Returns true only if the command is in the
// given table and has at least minimo parameters; callers then index up to minimo - 1 without
// further checks. On false, parametros may already have been overwritten and must not be used.
bool cliConf::pedidoDaResposta(const char* metodo, uint16_t ticket, const CodigoPedido* codigos, size_t n, int minimo,
                             QVariantList& parametros, uint8_t* familia)
{
    const stComando c = getComando(ticket);
    const CodigoPedido* aceito = std::find_if(codigos, codigos + n,
                                              [&](const CodigoPedido& a) { return a.codigo == c.codigo; });
    SDebug& log = SDebug::instancia();
    const QString funcao = QLatin1String("cliConf::") + QLatin1String(metodo);
    if (aceito == codigos + n) {
        // A ticket of another request (or one reset since): nothing of the alert cache is touched.
        if (log.ativo())
            log.escreverLinha(SDebug::caminhoFonte(__FILE__), funcao, __LINE__, 2, " %s%u\n",
                              "ticket de outro comando: ", unsigned(c.codigo));
        return false;
    }
    // A variant that holds no list becomes an empty one and is stopped by the size test.
    parametros = c.parametros.toList();
    if (parametros.size() < minimo) {
        if (log.ativo())
            log.escreverLinha(SDebug::caminhoFonte(__FILE__), funcao, __LINE__, 2, " %s\n",
                              "parametros do comando ausentes");
        return false;
    }
    // Written only on success; callers that store no family pass null.
    if (familia)
        *familia = aceito->familia;
    return true;
}

// The id is new and comes with the reply; the two alert texts come from the request. The signal
// goes out after the insert, so that listeners reading the cache find the new alert.
void cliConf::eventoSalvo(uint32_t eveoid, uint16_t ticket)
{
    QVariantList p;
    uint8_t familia = 0;
    if (!pedidoDaResposta("eventoSalvo", ticket, kAlertasSalvos, std::size(kAlertasSalvos), 2, p, &familia))
        return;
    insEvento(eveoid, p.at(0).toString(), p.at(1).toString(), getLogin(), familia, kFusoServidor);
    emit carregaEventos();
}

// Here the id is the first parameter of the request, which moves the texts to positions 1 and 2
// and raises the minimum to three.
void cliConf::eventoAtualizado(uint16_t ticket)
{
    QVariantList p;
    uint8_t familia = 0;
    if (!pedidoDaResposta("eventoAtualizado", ticket, kAlertasAtualizados, std::size(kAlertasAtualizados), 3, p,
                          &familia))
        return;
    const uint32_t id = p.at(0).toUInt();
    // The old entry is removed before the new one is inserted under the same id; in the reverse
    // order the removal would take the new entry too.
    remEvento(id);
    insEvento(id, p.at(1).toString(), p.at(2).toString(), getLogin(), familia, kFusoServidor);
    emit carregaEventos();
}

void cliConf::eventoExcluido(uint16_t ticket)
{
    QVariantList p;
    if (!pedidoDaResposta("eventoExcluido", ticket, kAlertasExcluidos, std::size(kAlertasExcluidos), 1, p,
                          nullptr))
        return;
    remEvento(p.at(0).toUInt());
    emit carregaEventos();
}

// Replaces the whole set of vehicles tied to an alert. Parameters {40, 7, 9} clear the links of
// alert 40 and add vehicles 7 and 9; {40} alone leaves it with none. No signal is emitted.
void cliConf::eventoVeiculosSalvos(uint16_t ticket)
{
    QVariantList p;
    if (!pedidoDaResposta("eventoVeiculosSalvos", ticket, kAlertasAssociados, std::size(kAlertasAssociados), 1, p,
                          nullptr))
        return;
    const uint32_t id = p.at(0).toUInt();
    remEvento_veiculo(id);
    for (int i = 1; i < p.size(); ++i)
        insEvento_veiculo(id, p.at(i).toUInt());
}

// The handlers from here to associarEventoVeiculoPlonvatraOk only forward. The family stored comes
// from the command code of the ticket, not from which handler was called, so a new command must be
// added to the matching table or its reply is ignored.
void cliConf::inserirEventoOk(uint32_t eveoid, uint16_t ticket) { eventoSalvo(eveoid, ticket); }
void cliConf::inserirEventoYrqOk(uint32_t eveoid, uint16_t ticket) { eventoSalvo(eveoid, ticket); }
void cliConf::inserirEventoPlonvatraOk(uint32_t eveoid, uint16_t ticket) { eventoSalvo(eveoid, ticket); }
void cliConf::inserirEventoQuenzilLightOk(uint32_t eveoid, uint16_t ticket) { eventoSalvo(eveoid, ticket); }
void cliConf::inserirEventoMoviraDadevorizeriOk(uint32_t eveoid, uint16_t ticket) { eventoSalvo(eveoid, ticket); }
void cliConf::excluirEventoOk(uint16_t ticket) { eventoExcluido(ticket); }
void cliConf::excluirEventoYrqOk(uint16_t ticket) { eventoExcluido(ticket); }
void cliConf::atualizarEventoOk(uint16_t ticket) { eventoAtualizado(ticket); }
void cliConf::atualizarEventoYrqOk(uint16_t ticket) { eventoAtualizado(ticket); }
void cliConf::atualizarEventoPlonvatraOk(uint16_t ticket) { eventoAtualizado(ticket); }
void cliConf::atualizarEventoQuenzilLightOk(uint16_t ticket) { eventoAtualizado(ticket); }
void cliConf::atualizarEventoMoviraDadevorizeriOk(uint16_t ticket) { eventoAtualizado(ticket); }
void cliConf::associarEventoVeiculoOk(uint16_t ticket) { eventoVeiculosSalvos(ticket); }
void cliConf::associarEventoVeiculoYrqOk(uint16_t ticket) { eventoVeiculosSalvos(ticket); }
void cliConf::associarEventoVeiculoPlonvatraOk(uint16_t ticket) { eventoVeiculosSalvos(ticket); }

// The route id comes from the reply and its data from the five request parameters; the third and
// fourth are narrowed to 16 bits. The signal follows the insert, as with alerts.
void cliConf::inserirRotaOk(uint32_t rotoid, uint16_t ticket)
{
    QVariantList p;
    if (!pedidoDaResposta("inserirRotaOk", ticket, kRotasSalvas, std::size(kRotasSalvas), 5, p, nullptr))
        return;
    insRota(rotoid, p.at(0).toString(), p.at(1).toUInt(), uint16_t(p.at(2).toUInt()), uint16_t(p.at(3).toUInt()),
            p.at(4).toString());
    emit carregaRotas();
}

// Works like inserirRotaOk; here only the second parameter is narrowed to 16 bits and the fifth is
// read as a boolean.
void cliConf::inserirAreaOk(uint32_t areoid, uint16_t ticket)
{
    QVariantList p;
    if (!pedidoDaResposta("inserirAreaOk", ticket, kAreasSalvas, std::size(kAreasSalvas), 5, p, nullptr))
        return;
    insArea(areoid, p.at(0).toString(), uint16_t(p.at(1).toUInt()), p.at(2).toString(), p.at(3).toString(),
            p.at(4).toBool());
    emit carregaAreas();
}

// Replaces the stored messages of one tipo and leaves the others alone; an empty list just clears
// them.
void cliConf::gravarMensagensTeclado(int32_t tipo, const QStringList& mensagens)
{
    viaBd(nullptr, [&](dados& d) { d.limparMensagem_teclado(tipo); });
    // Checked between the two steps so that new messages are not added on top of old ones when the
    // clearing did not go through.
    if (!mostrarErroBd(CLICONF_ERRO))
        return;
    viaBd(CLICONF_ERRO, [&](dados& d) {
        for (const QString& m : mensagens)
            d.insMensagem_teclado(m, tipo);
    });
}

// Tells whether this object itself made the request behind the ticket. It logs the arrival before
// the test and "continuando" after it, so the log shows which replies were passed over.
bool cliConf::listaPedidaPeloCliConf(const char* metodo, uint16_t ticket)
{
    SDebug& log = SDebug::instancia();
    const QString funcao = QLatin1String("cliConf::") + QLatin1String(metodo);
    if (log.ativo())
        log.escreverLinha(SDebug::caminhoFonte(__FILE__), funcao, __LINE__, 8, " %s()\n", metodo);
    // Only the lists the client state asked for itself (at the end of each login) go to the cache.
    if (getComando(ticket).solicitante != this)
        return false;
    if (log.ativo())
        log.escreverLinha(SDebug::caminhoFonte(__FILE__), funcao, __LINE__, 8, " %s\n", "continuando");
    return true;
}

// The three message lists share one table and are told apart by number: 0 here, 1 and 2 in the
// next two handlers. Each number must stay unique, as gravarMensagensTeclado clears by it.
void cliConf::getMensagensRB64Ok(uint16_t ticket, QStringList lsttodas)
{
    if (listaPedidaPeloCliConf("getMensagensRB64Ok", ticket))
        gravarMensagensTeclado(0, lsttodas);
}

void cliConf::getMensagensQLTROk(uint16_t ticket, QStringList lsttodas)
{
    if (listaPedidaPeloCliConf("getMensagensQLTROk", ticket))
        gravarMensagensTeclado(1, lsttodas);
}

void cliConf::getMensagensRB72Ok(uint16_t ticket, QStringList lsttodas)
{
    if (listaPedidaPeloCliConf("getMensagensRB72Ok", ticket))
        gravarMensagensTeclado(2, lsttodas);
}

void cliConf::getDispositivosInibidosOk(uint16_t ticket, QList<uint32_t> lstatg)
{
    SLOG("cliConf::getDispositivosInibidosOk", 8, " %s\n", "> getDispositivosInibidosOk()");
    const stComando c = getComando(ticket);
    // Replies to requests made by other objects are left to them; acting here would emit the
    // signal for a query this object did not make.
    if (c.solicitante != this)
        return;
    SLOG("cliConf::getDispositivosInibidosOk", 8, " %s\n", "continuando");
    // The parameters of this request are a single number, not a list, so the variant is converted
    // directly.
    emit sigMostrarVeiculo(c.parametros.toUInt(), lstatg);
}

// Replaces the whole driver table whoever made the request, since the ticket is not looked at. An
// empty list leaves the table empty.
void cliConf::getMotoristasOk(uint16_t, QList<QStringList> infoMotoristas)
{
    viaBd(nullptr, [](dados& d) { d.limparMotoristas(); });
    for (const QStringList& m : infoMotoristas) {
        // Index 12 is the highest one read below, so 13 fields are required. A short record is
        // logged and skipped, and the rest are still stored.
        if (m.size() < 13) {
            SLOG("cliConf::getMotoristasOk", 2, " %s\n", "registro de motorista incompleto");
            continue;
        }
        // The arguments do not follow the field order of the record: 0, 1, 9, 11, 12, 8, 7. Fields
        // 2 to 6 and 10 are not stored.
        insMotorista(m.at(0).toUInt(), m.at(1), m.at(9).toUInt(), m.at(11), m.at(12), m.at(8).toUInt(),
                     m.at(7).toUInt());
    }
}
