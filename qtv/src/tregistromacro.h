#ifndef TREGISTROMACRO_H
#define TREGISTROMACRO_H

#include <QByteArray>
#include <QRect>
#include <QString>

// One macro as the group file holds it: a 2036-byte record, kept in memory exactly as it is
// written, so bytes this editor does not use (descriptors, reserved bytes, characters left
// behind a shortened text) survive a load and a save.
class TRegistroMacro
{
public:
    static constexpr int Tamanho = 2036;
    static constexpr int TamanhoNome = 40;
    static constexpr int TamanhoSigla = 3;
    static constexpr int NumeroTipos = 7;
    static constexpr int TipoInicioViagem = 0;
    static constexpr int TipoEspeciais = 6;
    static constexpr int Proximas = 10;
    static constexpr int Linhas = 20;
    static constexpr int Colunas = 40;
    static constexpr int TamanhoTela = Linhas * Colunas;

    // Offsets of the fields.
    enum Offset {
        OffNumero = 0,
        OffReservado = 2,
        OffNome = 4,
        OffAtalho = 45,
        OffSigla = 46,
        OffTipo = 50,
        OffSeguranca = 51,
        OffProximas = 52,
        OffPosicao = 112,
        OffAreaCliente = 128,
        OffCampos = 144,
        OffViolacoes = 384,
        OffReacoes = 404,
        OffAutomacoes = 424,
        OffValidacoes = 434,
        OffFormulario = 436,
        OffConfirmacao = 1236
    };
    static constexpr int TamanhoViolacoes = 20;
    static constexpr int TamanhoAutomacoes = 10;
    static constexpr int TamanhoCampo = 6;
    static constexpr int NumeroCampos = 40;

    TRegistroMacro(); // zero-filled
    // Takes the bytes as they stand; `bytes` must hold exactly Tamanho bytes.
    explicit TRegistroMacro(const QByteArray& bytes);

    const QByteArray& bytes() const { return m_bytes; }
    QByteArray& bytes() { return m_bytes; }

    quint16 numero() const;
    void setNumero(quint16 numero);

    int comprimentoNome() const;      // the length byte as stored
    QByteArray nomeBytes() const;     // the 40 character bytes, whatever the length byte says
    QString nome() const;             // the first comprimentoNome() characters
    void setNome(const QString& nome); // length byte and characters; bytes behind stay

    quint8 atalho() const;
    void setAtalho(quint8 atalho);

    int comprimentoSigla() const;
    QByteArray siglaBytes() const;
    QString sigla() const;
    void setSigla(const QString& sigla);

    quint8 tipo() const;
    void setTipo(quint8 tipo);
    quint8 seguranca() const;
    void setSeguranca(quint8 seguranca);

    // Next-macro slot Fk (k 0-9): the number and the three acronym bytes as typed.
    quint16 proximaNumero(int k) const;
    void setProximaNumero(int k, quint16 numero);
    QByteArray proximaSigla(int k) const;
    void setProximaSigla(int k, const QByteArray& tresBytes);

    // Node rectangle: left, top, width, height.
    QRect posicao() const;
    void setPosicao(const QRect& r);
    // The canvas's client rectangle: left, top, right, bottom (right and bottom exclusive).
    QRect areaCliente() const;
    void setAreaCliente(const QRect& r);

    // The 40 field descriptors of 6 bytes: type code, 0, row, column, 16-bit cell count.
    QByteArray campos() const { return m_bytes.mid(OffCampos, NumeroCampos * TamanhoCampo); }
    QByteArray violacoes() const { return m_bytes.mid(OffViolacoes, TamanhoViolacoes); }
    QByteArray reacoes() const { return m_bytes.mid(OffReacoes, TamanhoViolacoes); }
    QByteArray automacoes() const { return m_bytes.mid(OffAutomacoes, TamanhoAutomacoes); }
    quint16 validacoes() const;
    void setValidacoes(quint16 mascara);
    QByteArray formulario() const { return m_bytes.mid(OffFormulario, TamanhoTela); }
    QByteArray confirmacao() const { return m_bytes.mid(OffConfirmacao, TamanhoTela); }
    // Character of a screen cell; 0 = empty cell.
    char celulaFormulario(int linha, int coluna) const;
    void setCelulaFormulario(int linha, int coluna, char c);
    char celulaConfirmacao(int linha, int coluna) const;
    void setCelulaConfirmacao(int linha, int coluna, char c);

    // The node caption: acronym, number and name, each followed by LF CR.
    QString legenda() const;

    // Texts of the seven macro types, in list order (untranslated sources).
    static const char* const nomesTipos[NumeroTipos];

private:
    QByteArray m_bytes;
};

#endif
