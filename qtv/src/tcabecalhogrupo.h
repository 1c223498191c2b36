#ifndef TCABECALHOGRUPO_H
#define TCABECALHOGRUPO_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The header both group files begin with: written as a 372-byte block, of which the records
// overwrite the last three bytes (they start at offset 369).
class TCabecalhoGrupo
{
public:
    static constexpr int TamanhoEscrito = 372;
    static constexpr int TamanhoUsado = 369;
    static constexpr qint32 VersaoAtual = 1003;
    static constexpr int TamanhoData = 19;
    static constexpr int TamanhoNome = 50;
    static constexpr int TamanhoDescricao = 296;
    enum Offset { OffVersao = 0, OffData = 4, OffNome = 23, OffDescricao = 73, OffPreenchimento = 369 };

    TCabecalhoGrupo(); // zero-filled
    // Takes the first 372 bytes as they stand; `bytes` must hold at least that many.
    explicit TCabecalhoGrupo(const QByteArray& bytes);

    const QByteArray& bytes() const { return m_bytes; }

    qint32 versao() const;
    void setVersao(qint32 versao);
    QString data() const; // "yyyy/MM/dd HH:mm:ss" as stored
    void setData(const QDateTime& momento);
    QString nome() const;      // up to the first zero byte
    void setNome(const QString& nome); // cut to 50 bytes, zero-padded
    QString descricao() const;
    void setDescricao(const QString& descricao);

    // "yyyy/MM/dd HH:mm:ss" rearranged into "dd/MM/yyyy HH:mm:ss".
    static QString dataDiaMesAno(const QString& dataGravada);

private:
    void setCampo(int pos, int largura, const QString& texto);
    QByteArray m_bytes;
};

#endif
