/*
 * Gives typed access to one macro record held as a block of Tamanho bytes. Each getter decodes its
 * field from the block and each setter writes back into it, so there is no second copy of a value
 * to keep in step. Names and siglas are a length byte followed by a fixed-width text in code page
 * 1252. The Off constants set where each field lies, so changing one changes how stored records
 * are read.
 */
#include "tregistromacro.h"

#include "codificacao.h"

#include <QtGlobal>

using namespace Codificacao;

// The macro only marks these texts for translation; the array holds the source texts, to be
// translated in the context "TRegistroMacro" when shown.
const char* const TRegistroMacro::nomesTipos[NumeroTipos] = {
    QT_TRANSLATE_NOOP("TRegistroMacro", "Inicio de viagem"),
    QT_TRANSLATE_NOOP("TRegistroMacro", "Parada"),
    QT_TRANSLATE_NOOP("TRegistroMacro", "Operação"),
    QT_TRANSLATE_NOOP("TRegistroMacro", "Solicitação"),
    QT_TRANSLATE_NOOP("TRegistroMacro", "Reinicio de Viagem"),
    QT_TRANSLATE_NOOP("TRegistroMacro", "Fim de viagem"),
    QT_TRANSLATE_NOOP("TRegistroMacro", "Especiais"),
};

TRegistroMacro::TRegistroMacro() : m_bytes(Tamanho, '\0') {}

TRegistroMacro::TRegistroMacro(const QByteArray& bytes) : m_bytes(bytes)
{
    Q_ASSERT(bytes.size() == Tamanho);
    // Where asserts are compiled out, this still brings the block to the length that the field
    // offsets rely on.
    m_bytes.resize(Tamanho);
}

quint16 TRegistroMacro::numero() const { return u16(m_bytes, OffNumero); }
void TRegistroMacro::setNumero(quint16 numero) { setU16(m_bytes, OffNumero, numero); }

// The raw length byte, which in a record read from a file may exceed TamanhoNome; nome() limits it
// before use.
int TRegistroMacro::comprimentoNome() const { return u8(m_bytes, OffNome); }
QByteArray TRegistroMacro::nomeBytes() const { return m_bytes.mid(OffNome + 1, TamanhoNome); }

QString TRegistroMacro::nome() const
{
    return de1252(m_bytes.mid(OffNome + 1, qMin(comprimentoNome(), TamanhoNome)));
}

void TRegistroMacro::setNome(const QString& nome)
{
    // The cut comes after the conversion because the limit counts stored bytes.
    const QByteArray b = para1252(nome).left(TamanhoNome);
    setU8(m_bytes, OffNome, static_cast<quint8>(b.size()));
    escreverTexto(m_bytes, OffNome + 1, TamanhoNome, b);
}

quint8 TRegistroMacro::atalho() const { return u8(m_bytes, OffAtalho); }
void TRegistroMacro::setAtalho(quint8 atalho) { setU8(m_bytes, OffAtalho, atalho); }

int TRegistroMacro::comprimentoSigla() const { return u8(m_bytes, OffSigla); }
QByteArray TRegistroMacro::siglaBytes() const { return m_bytes.mid(OffSigla + 1, TamanhoSigla); }

QString TRegistroMacro::sigla() const
{
    // Limited like the name, so a large length byte cannot pull the bytes of the next field into
    // the text.
    return de1252(m_bytes.mid(OffSigla + 1, qMin(comprimentoSigla(), TamanhoSigla)));
}

void TRegistroMacro::setSigla(const QString& sigla)
{
    const QByteArray b = para1252(sigla).left(TamanhoSigla);
    setU8(m_bytes, OffSigla, static_cast<quint8>(b.size()));
    escreverTexto(m_bytes, OffSigla + 1, TamanhoSigla, b);
}

quint8 TRegistroMacro::tipo() const { return u8(m_bytes, OffTipo); }
void TRegistroMacro::setTipo(quint8 tipo) { setU8(m_bytes, OffTipo, tipo); }
quint8 TRegistroMacro::seguranca() const { return u8(m_bytes, OffSeguranca); }
void TRegistroMacro::setSeguranca(quint8 seguranca) { setU8(m_bytes, OffSeguranca, seguranca); }

// Each following macro takes 6 bytes: a 2-byte number, 3 bytes of sigla and one byte that these
// methods leave alone. For k = 2 the number is at offset 12 of the table and the sigla at 14 to
// 16.
quint16 TRegistroMacro::proximaNumero(int k) const { return u16(m_bytes, OffProximas + 6 * k); }
void TRegistroMacro::setProximaNumero(int k, quint16 numero) { setU16(m_bytes, OffProximas + 6 * k, numero); }
QByteArray TRegistroMacro::proximaSigla(int k) const { return m_bytes.mid(OffProximas + 6 * k + 2, 3); }

void TRegistroMacro::setProximaSigla(int k, const QByteArray& tresBytes)
{
    // All three bytes are written, so no old letter survives: "AB" is stored as A, B and a zero,
    // and anything past the third byte is dropped.
    for (int i = 0; i < 3; ++i)
        m_bytes[OffProximas + 6 * k + 2 + i] = i < tresBytes.size() ? tresBytes.at(i) : '\0';
}

QRect TRegistroMacro::posicao() const
{
    // Stored as left, top, width and height, unlike areaCliente, which stores edges.
    return QRect(i32(m_bytes, OffPosicao), i32(m_bytes, OffPosicao + 4), i32(m_bytes, OffPosicao + 8),
                 i32(m_bytes, OffPosicao + 12));
}

void TRegistroMacro::setPosicao(const QRect& r)
{
    setI32(m_bytes, OffPosicao, r.left());
    setI32(m_bytes, OffPosicao + 4, r.top());
    setI32(m_bytes, OffPosicao + 8, r.width());
    setI32(m_bytes, OffPosicao + 12, r.height());
}

QRect TRegistroMacro::areaCliente() const
{
    const int l = i32(m_bytes, OffAreaCliente), t = i32(m_bytes, OffAreaCliente + 4);
    // Edges are widened to 64 bits before subtracting: from -2000000000 to 2000000000 the width is
    // 4000000000, which would overflow an int.
    const qint64 r = i32(m_bytes, OffAreaCliente + 8), b = i32(m_bytes, OffAreaCliente + 12);
    const qint64 w = r - l, h = b - t;
    // A side that is not positive or is above 1000000 gives an empty rectangle at the same corner.
    if (w <= 0 || h <= 0 || w > 1000000 || h > 1000000)
        return QRect(l, t, 0, 0);
    return QRect(l, t, int(w), int(h));
}

void TRegistroMacro::setAreaCliente(const QRect& r)
{
    setI32(m_bytes, OffAreaCliente, r.left());
    setI32(m_bytes, OffAreaCliente + 4, r.top());
    // Stores the edge just past the area, not QRect::right(), which is one less. Left 10 and width
    // 100 store 110, and areaCliente() gets 100 back.
    setI32(m_bytes, OffAreaCliente + 8, r.left() + r.width());
    setI32(m_bytes, OffAreaCliente + 12, r.top() + r.height());
}

quint16 TRegistroMacro::validacoes() const { return u16(m_bytes, OffValidacoes); }
void TRegistroMacro::setValidacoes(quint16 mascara) { setU16(m_bytes, OffValidacoes, mascara); }

char TRegistroMacro::celulaFormulario(int linha, int coluna) const
{
    // Rows lie one after another, Colunas characters each, so a column outside 0 to Colunas - 1
    // would land in another row. The confirmation cells use the same layout from their own offset.
    return m_bytes.at(OffFormulario + linha * Colunas + coluna);
}

void TRegistroMacro::setCelulaFormulario(int linha, int coluna, char c)
{
    m_bytes[OffFormulario + linha * Colunas + coluna] = c;
}

char TRegistroMacro::celulaConfirmacao(int linha, int coluna) const
{
    return m_bytes.at(OffConfirmacao + linha * Colunas + coluna);
}

void TRegistroMacro::setCelulaConfirmacao(int linha, int coluna, char c)
{
    m_bytes[OffConfirmacao + linha * Colunas + coluna] = c;
}

QString TRegistroMacro::legenda() const
{
    // Line feed comes before carriage return, and the pair follows each of the three parts, the
    // last included.
    static const QString fim = QStringLiteral("\n\r");
    return sigla() + fim + QString::number(numero()) + fim + nome() + fim;
}
