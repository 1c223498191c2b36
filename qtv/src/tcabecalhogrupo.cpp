/*
 * Reads and writes the fields of a file header straight in its block of bytes, converting text
 * with para1252 and de1252. The text setters go through setCampo, which cuts or pads to the
 * field's width, so neighbouring fields are not touched.
 */
#include "tcabecalhogrupo.h"

#include "codificacao.h"

using namespace Codificacao;

TCabecalhoGrupo::TCabecalhoGrupo() : m_bytes(TamanhoEscrito, '\0') {}

TCabecalhoGrupo::TCabecalhoGrupo(const QByteArray& bytes) : m_bytes(bytes.left(TamanhoEscrito))
{
    Q_ASSERT(bytes.size() >= TamanhoEscrito);
    m_bytes.resize(TamanhoEscrito);
}

qint32 TCabecalhoGrupo::versao() const { return i32(m_bytes, OffVersao); }
void TCabecalhoGrupo::setVersao(qint32 versao) { setI32(m_bytes, OffVersao, versao); }

QString TCabecalhoGrupo::data() const
{
    return de1252(lerTextoAteZero(m_bytes, OffData, TamanhoData));
}

void TCabecalhoGrupo::setData(const QDateTime& momento)
{
    setCampo(OffData, TamanhoData, momento.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
}

QString TCabecalhoGrupo::nome() const { return de1252(lerTextoAteZero(m_bytes, OffNome, TamanhoNome)); }
void TCabecalhoGrupo::setNome(const QString& nome) { setCampo(OffNome, TamanhoNome, nome); }

QString TCabecalhoGrupo::descricao() const
{
    return de1252(lerTextoAteZero(m_bytes, OffDescricao, TamanhoDescricao));
}

void TCabecalhoGrupo::setDescricao(const QString& descricao)
{
    setCampo(OffDescricao, TamanhoDescricao, descricao);
}

// The zero padding wipes what a longer earlier text left: "AB" in the 50-byte name field is
// followed by 48 zeros.
void TCabecalhoGrupo::setCampo(int pos, int largura, const QString& texto)
{
    QByteArray b = para1252(texto).left(largura);
    b.append(QByteArray(largura - b.size(), '\0'));
    escreverTexto(m_bytes, pos, largura, b);
}

// The last piece takes the space before the time along: "2001/02/03 04:05:06" becomes "03/02/2001
// 04:05:06".
QString TCabecalhoGrupo::dataDiaMesAno(const QString& d)
{
    // Characters 9-10, "/", 6-7, "/", 1-4, then 11-19 (1-based).
    return d.mid(8, 2) + QLatin1Char('/') + d.mid(5, 2) + QLatin1Char('/') + d.mid(0, 4) + d.mid(10, 9);
}
