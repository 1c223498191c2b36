// comandos: dispatch, the reply layouts and the shapes every reply handler shares.

#include "comandos.h"

#include "cliconf.h"
#include "interfaceusuario.h"
#include "sdebug.h"
#include "tcpclient.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>

// The handler tables are filled during construction, so despachar can look codes up as soon as the
// object exists.
comandos::comandos(QObject* parent, cliConf* conf)
    : QObject(parent),
      m_classe(QStringLiteral("comandos")),
      m_conf(conf),
      m_palavraDownload(0),
      m_passoCarga(0),
      m_registrosIgnorados(false)
{
    setObjectName(m_classe);
    preencherTabelas();
}

comandos::~comandos() = default;

// Picks the handler by frame letter and code and returns its result. DESPACHO_INVALIDO means that
// no handler ran and nothing of the body was read here.
int comandos::despachar(char tipo, tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    Tratador t = nullptr;
    // The code comes from the frame, so it is compared with the table size before it is used as an
    // index. An unknown letter or a code out of range leaves t null.
    if (tipo == 'A' && codigo < QTD_COMANDOS)
        t = m_tabelaAck[codigo];
    else if (tipo == 'N' && codigo < QTD_COMANDOS)
        t = m_tabelaNack[codigo];
    else if (tipo == 'E' && codigo < QTD_EVENTOS)
        t = m_tabelaEvento[codigo];
    if (!t || !conexao)
        return DESPACHO_INVALIDO;
    if (t == &comandos::stub_comando) {
        // A code whose handler is named but not written yet: say which one it would be.
        const QByteArray& nome = tipo == 'A' ? m_nomeAck[codigo] : tipo == 'N' ? m_nomeNack[codigo] : m_nomeEvento[codigo];
        // This adds a log line only: the stub is still called below and reads the block away.
        // Entries that carry the stub's own name are not reported here.
        if (nome != "stub_comando")
            SLOG("comandos::despachar", SDebug::ERRO | SDebug::REDE, " %c %u %s%s\n", tipo, unsigned(codigo),
                 "tratador ainda não disponível: ", nome.constData());
    }
    // The cache errors of one reply or event are shown in one box when it has been handled.
    struct errosDaResposta
    {
        cliConf* conf;
        explicit errosDaResposta(cliConf* c) : conf(c)
        {
            if (conf)
                conf->agruparErros();
        }
        // Being a destructor, this closes the group after the handler on whichever way the
        // function is left.
        ~errosDaResposta()
        {
            if (conf)
                conf->mostrarErrosAgrupados();
        }
    } agrupados(m_conf);
    // A handler re-entered while a frame is read has its own count of skipped records.
    const bool ignoradosFora = m_registrosIgnorados;
    // Cleared before the call so that the flag afterwards speaks for this handler alone.
    m_registrosIgnorados = false;
    int r = (this->*t)(conexao, codigo, ticket);
    if (r == 0 && m_registrosIgnorados)
        r = 1; // the reply was handled, its bad records are reported once
    // Put back so that a nested dispatch neither clears nor sets the flag of the handler it
    // interrupted.
    m_registrosIgnorados = ignoradosFora;
    return r;
}

// ---------------------------------------------------------------------------
// Layouts

namespace {

// The widths are upper limits, not exact sizes: concluirLeitura refuses a longer value but takes a
// U32 that came in 2 bytes.
int largura(comandos::tipoCampo tipo, int tamanho)
{
    switch (tipo) {
    case comandos::tipoCampo::U8: return 1;
    case comandos::tipoCampo::U16: return 2;
    case comandos::tipoCampo::U32: return 4;
    case comandos::tipoCampo::U64:
    case comandos::tipoCampo::REAL: return 8;
    case comandos::tipoCampo::BLOCO: return tamanho;
    case comandos::tipoCampo::TEXTO:
    case comandos::tipoCampo::UTF8: break;
    }
    return -1; // no limit
}

// REAL belongs here because its bits are kept in the same 64-bit number; real() copies them back
// into a double.
bool ehNumero(comandos::tipoCampo tipo)
{
    return tipo == comandos::tipoCampo::U8 || tipo == comandos::tipoCampo::U16 || tipo == comandos::tipoCampo::U32
           || tipo == comandos::tipoCampo::U64 || tipo == comandos::tipoCampo::REAL;
}

// The wire bytes (little-endian) in place of the low-order bytes of the previous value.
quint64 comBytes(quint64 antigo, const quint8* valor, int tamanho)
{
    // With an old value of 0x11223344 and the wire bytes 55 66 the result is 0x11226655. A value
    // of length 0 gives an empty mask and leaves the old number as it was.
    const int m = std::min(tamanho, 8);
    quint64 novo = 0;
    for (int i = 0; i < m; ++i)
        novo |= quint64(valor[i]) << (8 * i);
    // Shifting a 64-bit number by 64 is undefined, so the full width gets its mask separately.
    const quint64 mascara = (m >= 8) ? ~quint64(0) : ((quint64(1) << (8 * m)) - 1);
    return (antigo & ~mascara) | novo;
}

// A wire text need not end in a zero: its end is the first zero byte or, without one, the
// announced length.
int ateZero(const quint8* valor, int tamanho)
{
    // A negative length would turn into a huge size_t in the memchr call.
    if (tamanho <= 0)
        return 0;
    const void* zero = std::memchr(valor, 0, size_t(tamanho));
    return zero ? int(static_cast<const quint8*>(zero) - valor) : tamanho;
}

} // namespace

// The field table is kept by pointer, not copied, so it has to outlive the layout. A null table or
// a count below 1 gives a layout with no fields. Members are initialised in the order the class
// declares them, so m_n must be declared before the two containers sized from it.
comandos::layout::layout(const campo* campos, int quantidade, bool todosObrigatorios)
    : m_campos(campos),
      m_n(campos && quantidade > 0 ? quantidade : 0),
      m_todosObrigatorios(todosObrigatorios),
      m_pos(size_t(m_n)),
      m_valores(size_t(m_n))
{
    for (int i = 0; i < m_n; ++i)
        m_pos[size_t(i)].largura = largura(m_campos[i].tipo, m_campos[i].tamanho);
}

comandos::layout::~layout() = default;

// concluirLeitura takes a null dados to mean that the parameter did not come, so the places left
// by the previous read have to be cleared first.
void comandos::layout::prepararLeitura()
{
    std::fill(m_valores.begin(), m_valores.end(), codecParametros::valorBruto());
    m_motivo.clear();
}

// Returns the number of parameters stored, CURTO when the block could not be read whole, or
// MALFORMADO when a field breaks the layout's rules.
int comandos::layout::lerBloco(tcpClient* conexao)
{
    prepararLeitura();
    // Whatever the result, what came is known (a byte count is still wanted from a bad block).
    const int gravados = conexao->lerBlocoBruto(m_valores.data(), m_n, m_bloco);
    if (gravados < 0) {
        m_motivo = QStringLiteral("bloco incompleto");
        return CURTO;
    }
    return concluirLeitura(gravados);
}

int comandos::layout::lerRegistro(tcpClient* conexao)
{
    prepararLeitura();
    // The record's values stay in the connection's array buffer until the next array is read.
    const int gravados = conexao->ler_registro_array(m_valores.data(), m_n);
    // Tested before the general error case, so that the normal end of an array is not reported as
    // a cut record.
    if (gravados == tcpClient::FIM_ARRAY)
        return FIM;
    if (gravados < 0) {
        m_motivo = QStringLiteral("registro ultrapassa o fim do array");
        return CORTADO;
    }
    return concluirLeitura(gravados);
}

// Works in two passes: the first checks every field, the second stores. A refused read therefore
// leaves the numbers and texts of the previous one unchanged instead of mixing two records.
int comandos::layout::concluirLeitura(int gravados)
{
    for (int i = 0; i < m_n; ++i) {
        const campo& c = m_campos[i];
        const codecParametros::valorBruto& bruto = m_valores[size_t(i)];
        if (!bruto.dados) {
            if ((m_todosObrigatorios && gravados < m_n) || (c.regras & OBRIGATORIO)) {
                m_motivo = QStringLiteral("falta o parâmetro %1 (%2)").arg(i).arg(QLatin1String(c.nome));
                return MALFORMADO;
            }
            continue;
        }
        const int w = m_pos[size_t(i)].largura;
        // A width of -1 switches the test off, as for the two text types.
        if (w >= 0 && bruto.tamanho > w) {
            m_motivo = QStringLiteral("parâmetro %1 (%2) com %3 bytes, o máximo é %4")
                           .arg(i)
                           .arg(QLatin1String(c.nome))
                           .arg(bruto.tamanho)
                           .arg(w);
            return MALFORMADO;
        }
    }
    for (int i = 0; i < m_n; ++i) {
        const campo& c = m_campos[i];
        const codecParametros::valorBruto& bruto = m_valores[size_t(i)];
        posicao& p = m_pos[size_t(i)];
        const bool presente = bruto.dados != nullptr;
        p.presente = presente;
        if (ehNumero(c.tipo)) {
            // An absent number keeps its earlier value, and a shorter one replaces just its low
            // bytes. That lets a record send only what changed since the one before.
            if (presente)
                p.numero = comBytes(p.numero, bruto.dados, bruto.tamanho);
        } else if (c.tipo == tipoCampo::TEXTO) {
            if (!presente) {
                // An absent text reads as null, while one that came with no characters is empty
                // but not null, so callers can tell them apart.
                p.texto = QString();
                continue;
            }
            const char* bytes = reinterpret_cast<const char*>(bruto.dados);
            const int n = ateZero(bruto.dados, bruto.tamanho);
            if (n == 0) {
                p.texto = QString::fromLatin1(bytes, 0); // empty, not null
                continue;
            }
            // Lists repeat a column's value from record to record (a country, an event's name):
            // the same text is shared instead of being made again.
            if (p.anterior.size() != n || p.anterior != QLatin1String(bytes, n))
                p.anterior = QString::fromLatin1(bytes, n);
            // anterior survives proximoRegistro, which clears texto alone, so it still holds the
            // last text to compare with. Assigning it shares the data and copies no characters.
            if (!p.texto.isSharedWith(p.anterior))
                p.texto = p.anterior;
        } else if (c.tipo == tipoCampo::UTF8) {
            p.texto = presente ? QString::fromUtf8(reinterpret_cast<const char*>(bruto.dados),
                                                   ateZero(bruto.dados, bruto.tamanho))
                               : QString();
        }
    }
    m_textosValidos = true;
    return gravados;
}

// Called between records. Numbers carry over unless the field has ZERAR: if one record sets 7 and
// the next omits the field, it reads 7, or 0 with ZERAR.
void comandos::layout::proximoRegistro()
{
    for (int i = 0; i < m_n; ++i) {
        posicao& p = m_pos[size_t(i)];
        if (m_campos[i].regras & ZERAR)
            p.numero = 0;
        if (!p.texto.isNull())
            p.texto.clear();
        p.presente = false;
    }
}

void comandos::layout::reiniciar()
{
    // The texts are not let go here: each is read null until a read sets them all again, which
    // keeps the ones that come back the same.
    for (posicao& p : m_pos) {
        // Unlike proximoRegistro this zeroes each number whatever its rules, since the next use
        // belongs to another event.
        p.numero = 0;
        p.presente = false;
    }
    // While this is false texto() answers null for each field; a successful concluirLeitura turns
    // it on again.
    m_textosValidos = false;
}

// Lends out one stored layout per event code, so that repeated events reuse its memory and texts.
// The loan lasts as long as this object.
comandos::layoutDoEvento::layoutDoEvento(comandos& c, uint16_t codigo, const campo* campos, int quantidade)
{
    layoutGuardado* g = codigo < QTD_EVENTOS ? &c.m_layoutsEventos[codigo] : nullptr;
    // A handler re-entered for the same code finds the stored layout busy and gets a private one,
    // so the outer handler's values are not overwritten. A code beyond the table gets a private
    // one too.
    if (!g || g->emUso) {
        m_proprio.reset(new layout(campos, quantidade, layout::TODOS));
        m_layout = m_proprio.get();
        return;
    }
    // The field table is taken on the first use of a code; later calls reuse that layout and
    // ignore their own campos. Each code must therefore always be used with the same table.
    if (!g->l)
        g->l.reset(new layout(campos, quantidade, layout::TODOS));
    else
        g->l->reiniciar();
    g->emUso = true;
    // Set for the stored layout alone, so the destructor of an object with a private layout does
    // not release somebody else's loan.
    m_emUso = &g->emUso;
    m_layout = g->l.get();
}

comandos::layoutDoEvento::~layoutDoEvento()
{
    if (m_emUso)
        *m_emUso = false;
}

bool comandos::layout::presente(int i) const
{
    return i >= 0 && i < m_n && m_pos[size_t(i)].presente;
}

// An index out of range gives 0, the same as a field that holds 0; presente() tells whether a
// parameter came.
quint64 comandos::layout::numero(int i) const
{
    return (i >= 0 && i < m_n) ? m_pos[size_t(i)].numero : 0;
}

double comandos::layout::real(int i) const
{
    const quint64 bits = numero(i);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Returns a reference, so the out-of-range answer needs a static object to refer to. The text
// behind it changes with the next read or proximoRegistro; copy it to keep it longer.
const QString& comandos::layout::texto(int i) const
{
    static const QString nenhum;
    return (i >= 0 && i < m_n && m_textosValidos) ? m_pos[size_t(i)].texto : nenhum;
}

QByteArray comandos::layout::bloco(int i) const
{
    if (!presente(i))
        return QByteArray();
    const codecParametros::valorBruto& b = m_valores[size_t(i)];
    // This constructor copies the bytes, so the result stays valid after the connection's buffer
    // is used again.
    return QByteArray(reinterpret_cast<const char*>(b.dados), b.tamanho);
}

// Looks at the raw value from the last read rather than the stored number, so it also answers
// after concluirLeitura refused the block over some other field.
comandos::layout::EstadoLido comandos::layout::numeroLido(int i, quint64* valor) const
{
    if (i < 0 || i >= m_n || !m_valores[size_t(i)].dados)
        return NAO_VEIO;
    const codecParametros::valorBruto& bruto = m_valores[size_t(i)];
    if (!ehNumero(m_campos[i].tipo) || bruto.tamanho > m_pos[size_t(i)].largura)
        return LARGO;
    // Starts from 0 and not from the stored number, so nothing of an earlier value is mixed in.
    if (valor)
        *valor = comBytes(0, bruto.dados, bruto.tamanho);
    return LIDO;
}

// Sets the number that an absent parameter will leave in place and a shorter one will partly
// replace. The field does not become present by it.
void comandos::layout::definir(int i, quint64 valor)
{
    if (i >= 0 && i < m_n)
        m_pos[size_t(i)].numero = valor;
}

void comandos::layout::definirReal(int i, double valor)
{
    quint64 bits;
    std::memcpy(&bits, &valor, sizeof bits);
    definir(i, bits);
}

// ---------------------------------------------------------------------------
// Shapes

int comandos::lerArrays(tcpClient* conexao, const char* funcao, layout& registro, const passosArray& passos)
{
    // One byte holds the count, so a reply has at most 255 arrays. Failing to read it, or any
    // array after it, ends the function with 1.
    quint8 quantidade = 0;
    if (conexao->leia(&quantidade, 1) != 1) {
        SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, passos.errosSemEspaco ? "%s\n" : " %s\n",
                "Erro ao obter quantidade de arrays.");
        return 1;
    }
    // Runs once, before the first array, and also when the count is 0.
    if (passos.aposContagem)
        passos.aposContagem();

    // Once set, the remaining arrays are still taken off the connection but no longer interpreted.
    bool malformada = false;
    for (int i = 0; i < quantidade; ++i) {
        if (conexao->parser_array() < 0) {
            SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, passos.errosSemEspaco ? "%s\n" : " %s\n",
                    "Erro ao obter dados do array.");
            return 1;
        }
        // The whole array has been read into the work buffer: whatever is wrong inside it,
        // the next outer parameter starts where it should.
        if (malformada || (passos.abrir && !passos.abrir()))
            continue;
        // A bad array header costs this array alone when bad records may be skipped; otherwise it
        // stops the interpretation of those that follow.
        if (conexao->abrir_array() < 0) {
            SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " %s\n", "Cabeçalho do array inválido.");
            if (passos.pularRegistrosRuins)
                m_registrosIgnorados = true;
            else
                malformada = true;
            continue;
        }
        // Records inherit numbers from the one before, so the fields marked ZERAR and the texts
        // left by the previous array are cleared before the first record.
        registro.proximoRegistro();
        for (;;) {
            const int r = registro.lerRegistro(conexao);
            if (r == layout::FIM)
                break;
            if (r < 0) {
                SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " %s%s\n",
                       r == layout::CORTADO ? "Array cortado: " : "Registro ignorado: ",
                       qPrintable(registro.motivo()));
                // Without permission to skip, the first bad record ends the work and the result is
                // 1. Records already handed to the callback stay handled.
                if (!passos.pularRegistrosRuins) {
                    malformada = true;
                    break;
                }
                m_registrosIgnorados = true;
                // A cut record gives no position for a next one, so the array ends here. After a
                // malformed one the walk can go on.
                if (r == layout::CORTADO)
                    break;
                // Skipped whole: nothing of it is stored, neither under the previous record's id.
                registro.proximoRegistro();
                continue;
            }
            // The callback finds the values in registro and must take what it needs now, because
            // the next line prepares the layout for the following record.
            if (passos.registro)
                passos.registro();
            registro.proximoRegistro();
        }
    }
    return malformada ? 1 : 0;
}

// Reads n bytes and throws them away, so that the stream stands at the next frame. False means
// that a read came up short.
bool comandos::descartar(tcpClient* conexao, quint64 n)
{
    if (n == 0)
        return true;
    const qint64 pedaco = tcpClient::TAMANHO_BUFFER;
    std::unique_ptr<quint8[]> rascunho(new quint8[size_t(pedaco)]);
    while (n > 0) {
        // The minimum is taken in unsigned 64-bit arithmetic before the cast, so a huge n cannot
        // turn negative.
        const qint64 m = qint64(std::min<quint64>(n, quint64(pedaco)));
        if (conexao->leia(rascunho.get(), m) != m)
            return false;
        n -= quint64(m);
    }
    return true;
}

bool comandos::contagemPayload(tcpClient* conexao, const char* funcao, const layout& l, int lido, int posicao,
                               quint32* n)
{
    *n = 0;
    if (lido == layout::CURTO)
        return false; // the connection broke inside the block: its loss is announced already
    quint64 valor = 0;
    // Apart from CURTO the result of the read does not matter: even in a malformed block the count
    // may be legible, and it is needed to find the end of the payload. A count that did not come
    // means no payload, reported as success with 0.
    switch (l.numeroLido(posicao, &valor)) {
    case layout::NAO_VEIO:
        return true;
    case layout::LIDO:
        // A 64-bit field can announce more than the 32-bit result holds; such a count is handled
        // like an illegible one.
        if (valor <= 0xFFFFFFFFu) {
            *n = quint32(valor);
            return true;
        }
        break;
    case layout::LARGO:
        break;
    }
    SLOG_EM(funcao, SDebug::ERRO | SDebug::REDE, " %s%d%s\n", "Tamanho dos dados ilegível (parâmetro ", posicao,
            "): conexão encerrada.");
    // Without a size there is no telling where the payload ends and the next frame begins, so the
    // connection cannot go on.
    conexao->abortarConexao(QAbstractSocket::UnknownSocketError,
                            tr("O servidor enviou uma resposta sem tamanho legível (código %1).")
                                .arg(conexao->getComandoAtual()));
    return false;
}

quint32 comandos::passoCrescimento(quint32 atual, quint32 total)
{
    // Doubling from 64 KiB: a few copies for a large payload, and an announced size that
    // never arrives costs only what did arrive.
    const quint64 passo = std::max<quint64>(quint64(atual) * 2, 64u * 1024u);
    // For a total of 200000 bytes the successive capacities are 65536, 131072 and 200000.
    return quint32(std::min<quint64>(passo, total));
}

// Returns 0 with the whole payload in the connection's buffer, or -1 with none kept. The announced
// size is recorded in both cases.
int comandos::lerPayload(tcpClient* conexao, quint32 tamanho, quint32 limite)
{
    conexao->setTamanhoPayload(tamanho);
    conexao->liberarPayload();
    if (tamanho > limite) {
        SLOG("comandos::lerPayload", SDebug::ERRO | SDebug::REDE, " %s%u%s%u\n", "Tamanho anunciado=", tamanho,
             " acima do limite=", limite);
        // The refused bytes are still on their way and have to be read off, or they would be taken
        // for the next frame.
        descartar(conexao, tamanho);
        return -1;
    }
    // The buffer grows with the bytes that arrive.
    quint32 lidos = 0;
    // The test stands at the end, so a size of 0 also goes through once, with capacity 0 and a
    // read of no bytes.
    do {
        const quint32 capacidade = passoCrescimento(lidos, tamanho);
        if (!conexao->crescerPayload(capacidade)) {
            conexao->liberarPayload();
            // The callback takes the size by value, so it does not depend on this call's variables
            // still existing when it runs.
            InterfaceUsuario::depoisDasLeituras({}, this, [tamanho] {
                InterfaceUsuario::critica(nullptr, tr("Erro grave"),
                                          tr("Erro de alocação de memória. Tentando carregar %1 bytes.").arg(tamanho));
            });
            // What has arrived is already off the wire. If growth fails after 131072 of 200000
            // bytes, the remaining 68928 are dropped.
            descartar(conexao, tamanho - lidos);
            return -1;
        }
        const qint64 falta = qint64(capacidade - lidos);
        if (conexao->leia(conexao->payload() + lidos, falta) != falta) {
            SLOG("comandos::lerPayload", SDebug::ERRO | SDebug::REDE, " %s\n", "Payload incompleto.");
            conexao->liberarPayload();
            return -1;
        }
        lidos = capacidade;
    } while (lidos < tamanho);
    return 0;
}

// For small payloads that need no buffer of their own: the bytes land in the connection's work
// buffer and last until it is used again.
int comandos::lerPayloadPequeno(tcpClient* conexao, quint32 tamanho)
{
    conexao->setTamanhoPayload(tamanho);
    if (tamanho > LIMITE_PAYLOAD_PEQUENO) {
        SLOG("comandos::lerPayloadPequeno", SDebug::ERRO | SDebug::REDE, " %s%u\n", "Tamanho anunciado acima do limite=",
             tamanho);
        descartar(conexao, tamanho);
        return -1;
    }
    quint8* destino = conexao->bufferTrabalho();
    if (conexao->leia(destino, qint64(tamanho)) != qint64(tamanho)) {
        destino[0] = 0;
        return -1;
    }
    // The closing zero lets the caller read the bytes as a C string. LIMITE_PAYLOAD_PEQUENO must
    // therefore stay below the work buffer's size by at least this one byte.
    destino[tamanho] = 0;
    return 0;
}

// Fetches what was stored with a request, so that its reply can be matched to it. The outputs may
// be null and are written on success alone.
bool comandos::pedidoGuardado(uint16_t ticket, uint16_t codigo, int minimo, QVariantList* parametros,
                              QObject** solicitante) const
{
    if (!m_conf)
        return false;
    const stComando guardado = m_conf->getComando(ticket);
    // The ticket by itself is not proof enough: the stored command must also have the code of the
    // reply being handled.
    if (guardado.codigo != codigo) {
        SLOG("comandos::pedidoGuardado", SDebug::ERRO | SDebug::REDE, " %s%u%s%u\n", "ticket=", unsigned(ticket),
             " guarda outro comando: ", unsigned(guardado.codigo));
        return false;
    }
    QVariantList lista;
    // A single stored value becomes a list of one and an invalid one an empty list, so callers
    // index the parameters the same way. A request stored as just 5 satisfies a minimum of 1.
    if (guardado.parametros.userType() == QMetaType::QVariantList)
        lista = guardado.parametros.toList();
    else if (guardado.parametros.isValid())
        lista << guardado.parametros;
    if (lista.size() < minimo) {
        SLOG("comandos::pedidoGuardado", SDebug::ERRO | SDebug::REDE, " %s%d%s%d\n", "parametros guardados=",
             int(lista.size()), " esperados=", minimo);
        return false;
    }
    if (parametros)
        *parametros = lista;
    if (solicitante)
        *solicitante = guardado.solicitante;
    return true;
}

// Opens a transaction that lasts as long as the object, so that a bulk load is finished on every
// way out of the caller's scope.
comandos::cargaEmMassa::cargaEmMassa(cliConf* conf) : m_conf(conf)
{
    if (m_conf)
        m_conf->iniciarTransacao();
}

comandos::cargaEmMassa::~cargaEmMassa()
{
    terminar();
}

void comandos::cargaEmMassa::terminar()
{
    if (m_conf)
        m_conf->finalizarTransacao();
    // Cleared so that the destructor, after an explicit call, does not finish the transaction a
    // second time.
    m_conf = nullptr;
}

// Moves the counter on and announces the step. The counter is not reset here, so the caller must
// do that before a new load. rotulo is looked up by tr at run time, so the literal has to be
// marked for translation where it is written.
void comandos::passoCarga(const char* rotulo)
{
    ++m_passoCarga;
    emit loginProgresso(m_passoCarga, TOTAL_PASSOS_CARGA, tr(rotulo));
}

// ---------------------------------------------------------------------------
// Entries shared by every table

int comandos::stub_comando(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::stub_comando", SDebug::REDE, " stub_comando() nrComando %u nrTicket %u\n", unsigned(codigo),
         unsigned(ticket));
    // The block is read and dropped all the same, so that the next frame is read from its start.
    if (conexao->parser(nullptr, 0) < 0)
        SLOG("comandos::stub_comando", SDebug::ERRO | SDebug::REDE, " %s\n", "bloco incompleto");
    // Answers -1 even when the block was read in full, since nothing was done with the reply.
    return -1;
}

int comandos::ack_generico(tcpClient* conexao, uint16_t codigo, uint16_t ticket)
{
    SLOG("comandos::ack_generico", SDebug::REDE, " > ack_generico() %s \n", qPrintable(descricaoComando(codigo)));
    // With no destinations the parameters are dropped, but the block is still read to its end.
    const int r = conexao->parser(nullptr, 0);
    if (r < 0) {
        SLOG("comandos::ack_generico", SDebug::ERRO | SDebug::REDE, " erro ret = %d\n", r);
        return -1;
    }
    // Emitted only once the block has been read, so a receiver never hears of acceptance for a
    // reply that broke off.
    emit comandoAceito(codigo, ticket);
    return 0;
}

#include "moc_comandos.cpp"
