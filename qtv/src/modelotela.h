#ifndef MODELOTELA_H
#define MODELOTELA_H

#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>

#include <functional>

// One 20 x 40 terminal screen as the configuration form edits it: one character per cell (0 =
// empty), a mark per cell (marked cells make up the input fields), the cursor and the input
// field being typed. Every typing rule of the two screens lives here; the grid that shows it
// only hands its keys and presses over.
class ModeloTela : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int Linhas = 20;
    static constexpr int Colunas = 40;
    static constexpr int Celulas = Linhas * Colunas;
    static constexpr int UltimaColunaCampo = 36; // last column where any field may start
    static constexpr int NumeroDescritores = 40;
    static constexpr int TamanhoDescritor = 6;

    // The form screen has fields; the confirmation screen has none and refuses "[" and "]".
    enum class Tipo { Formulario, Confirmacao };
    enum class Tecla { Esc, Enter, Backspace, Delete, Esquerda, Direita, Cima, Baixo };
    enum TipoCampo {
        Nenhum = 0, Texto = 1, Numerico = 2, Data = 3, Hora = 4, Decimal = 5, Checagem = 6, Selecao = 7,
        Login = 8, Senha = 9, NumeroTiposCampo = 10
    };
    enum class ResultadoAlt { Nada, AbrirMenu };

    explicit ModeloTela(Tipo tipo, QObject* pai = nullptr);

    // Yes/No questions (true = Yes) and warnings; unset, a question is answered No.
    std::function<bool(const QString&)> perguntar;
    std::function<void(const QString&)> avisar;

    // Contents: 800 bytes row by row, 0 = empty cell. Loading leaves every cell plain.
    void carregar(const QByteArray& tela);
    QByteArray tela() const;
    // Marks the runs of the 40 six-byte descriptors (type, 0, row, column, 16-bit count); a run
    // goes on in reading order and stops at the last cell; a descriptor off the screen is skipped.
    void marcarDescritores(const QByteArray& campos);
    // The runs of marked cells, in reading order, as 40 descriptors (unused ones zero).
    QByteArray descritores() const;

    char caractere(int linha, int coluna) const { return m_caracteres[indice(linha, coluna)]; }
    bool marcada(int linha, int coluna) const { return m_marcadas[indice(linha, coluna)]; }
    void setCelula(int linha, int coluna, char c, bool marcada);
    // Cells of one row as text (an empty cell as a space), and their marks ("x" marked, "." plain).
    QString textoLinha(int linha, int coluna = 0, int quantidade = Colunas) const;
    QString marcasLinha(int linha, int coluna = 0, int quantidade = Colunas) const;

    int linha() const { return m_linha; }
    int coluna() const { return m_coluna; }
    void setCursor(int linha, int coluna);
    int tipoCampo() const { return m_tipoCampo; }
    // Ends the open field without writing "]".
    void terminarCampo() { m_tipoCampo = Nenhum; }

    // Input.
    void digitar(ushort codigo);
    void tecla(Tecla tecla);
    ResultadoAlt alt(QChar letra);
    void inserirPeloMenu(int tipo);
    // A mouse press: ends the open field; `mover` puts the cursor on the pressed cell.
    void pressionar(int linha, int coluna, bool mover);
    void MarcarObrigatorio(bool obrigatorio);
    void ApagarCampo();

    static int TipoDoMarcador(char c);
    // The status text of an input field type.
    static QString textoStatus(int tipoCampo);
    // The menu entry of an input field type.
    static QString textoMenu(int tipoCampo);

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

signals:
    void cursorMudou(int linha, int coluna);

private:
    struct Campo;
    static const Campo campos[];
    static const Campo* campoDaTecla(QChar letra);
    static const Campo* campoDoTipo(int tipo);

    static int indice(int linha, int coluna) { return linha * Colunas + coluna; }
    bool marcadaEm(int i) const { return i >= 0 && i < Celulas && m_marcadas[i]; }
    void escrever(int i, char c, bool marcada);
    void moverPara(int i);
    void avancar();
    void recuarEApagar();
    void inserir(const Campo& campo, bool peloMenu);
    bool perguntarSim(const QString& texto) const { return perguntar && perguntar(texto); }
    void mostrarAviso(const QString& texto) const;
    void todasMudaram();

    Tipo m_tipo;
    char m_caracteres[Celulas] = {};
    bool m_marcadas[Celulas] = {};
    int m_linha = 0;
    int m_coluna = 0;
    int m_tipoCampo = Nenhum;
};

#endif
