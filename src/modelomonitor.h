#ifndef MODELOMONITOR_H
#define MODELOMONITOR_H

#include <QAbstractTableModel>
#include <QBrush>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// What the position cells whose texts take work to make (the date, the numbers with their units,
// the coordinates) are made from. A row keeps these and makes the texts when something reads them:
// the view for the rows on screen, a sort by one of those columns, a filter. The positions of
// rows that nobody looks at make no texts.
struct posicaoMonitor
{
    qint64 ms = 0; // the position date's instant
    double latitude = 0;
    double longitude = 0;
    QString bateria;
    QString hodometro;
    quint32 horimetro = 0; // minutes
    quint16 numero = 0;
    quint8 velocidade = 0;
    bool livre = false; // a free-text position
};

// Makes the text of a deferred cell from its row's position.
class fazedorTextosMonitor
{
public:
    virtual ~fazedorTextosMonitor() = default;
    virtual QString texto(const posicaoMonitor& posicao, int coluna) = 0;
};

// The texts of a row's cells. A deferred cell's text is made from the row's position at its
// first read, and kept until the next position changes what it is made from.
class textosMonitor
{
public:
    static constexpr int kColunas = 38;
    // The columns that a position may defer: Data posição, Velocidade, Bateria, Latitude,
    // Longitude, Número, Odômetro, Horímetro.
    static constexpr uint64_t kAdiaveis = (uint64_t(1) << 4) | (uint64_t(1) << 5) | (uint64_t(1) << 8)
                                          | (uint64_t(1) << 9) | (uint64_t(1) << 10) | (uint64_t(1) << 16)
                                          | (uint64_t(1) << 25) | (uint64_t(1) << 26);

    const QString& operator[](int coluna) const
    {
        if ((m_adiados >> coluna) & 1)
            fazer(coluna);
        return m_textos[coluna];
    }
    // Writes the cell's text; it no longer follows the position.
    void definir(int coluna, const QString& texto)
    {
        m_textos[coluna] = texto;
        m_adiados &= ~(uint64_t(1) << coluna);
        m_daPosicao &= ~(uint64_t(1) << coluna);
    }
    // A new position for 'colunas' (of kAdiaveis), made by 'fazedor' when read. Returns the cells
    // whose text may have changed: those whose values differ from the last position's, and
    // those that did not follow a position.
    uint64_t adiar(const posicaoMonitor& posicao, uint64_t colunas, fazedorTextosMonitor* fazedor);
    // Makes every deferred text now; from here on they are texts like any other (the next
    // position makes them again whatever its values).
    void fixar();

private:
    void fazer(int coluna) const;

    mutable QString m_textos[kColunas];
    mutable uint64_t m_adiados = 0; // texts to make at the next read
    uint64_t m_daPosicao = 0;       // texts that follow m_posicao
    posicaoMonitor m_posicao;
    fazedorTextosMonitor* m_fazedor = nullptr;
};

// What a row sorts by in one column: whether the cell exists, its value as a number when the
// column is numeric and the cell holds one, and its text.
struct chaveOrdemMonitor
{
    QString texto;
    double valor = 0;
    bool existe = false;
    bool numero = false;
};

// One vehicle's row of the monitoring table: the texts of its cells and what goes with them.
// A cell "exists" once something wrote it or made sure of it; a missing cell shows nothing and
// reads as the empty text.
struct registroMonitor
{
    static constexpr int kColunas = textosMonitor::kColunas;
    // Bit of 'sujas' for a change of the row's brush (all cells).
    static constexpr uint64_t kSujoPincel = uint64_t(1) << 63;

    uint32_t veioid = 0;
    textosMonitor textos;
    uint64_t celulas = 0; // bit c: cell c exists
    uint64_t sujas = 0;   // cells changed since the last flush
    // User-role data of the Data posição cell (set when a position creates it) and of the
    // nearest-point cell (the signed point code).
    bool temPapelData = false;
    uint32_t papelData = 0;
    bool temPapelPonto = false;
    int32_t papelPonto = 0;
    bool iconeTextoLivre = false; // Data posição cell of a free-text position
    QBrush pincel;                // Qt::NoBrush until the row is painted
    qint64 msPosicao = 0;         // instant of the position date, ms since the epoch; 0 unreadable
    uint32_t distanciaPonto = 0;  // nearest point: metres and degrees of the last position
    uint16_t grausPonto = 0;
    bool mapaOculto = false; // what the map was last told about this vehicle
    // The Alertas cell reads as a number above zero (kept by the writes of that cell).
    bool alertasPositivas = false;
    // The colour the last repaint of the table gave the row (see tabelaMonitor::pintar); 0 once
    // anything else set its brush.
    uint8_t pintura = 0;
    // Changed since the table's last repaint looked at it.
    bool porPintar = false;
    // Where the position cells came from. CARGA: the position the cache holds, as a bulk load
    // announced it (filled like a live position); CACHE: the position the cache holds, read from
    // it. DESCONHECIDA: anything else (no fill yet, a live position, a row kept after its vehicle
    // was written again with no position, texts made for another zone or language).
    enum class origemPosicao : uint8_t { DESCONHECIDA, CARGA, CACHE };
    origemPosicao origem = origemPosicao::DESCONHECIDA;
    // Changed, during a notice over every row (see modeloMonitor::emAvisoAmplo()).
    bool noAviso = false;

    bool existe(int coluna) const { return (celulas >> coluna) & 1; }
    // The cell's text; the empty text for a missing cell.
    const QString& texto(int coluna) const { return textos[coluna]; }
};
Q_DECLARE_TYPEINFO(registroMonitor, Q_MOVABLE_TYPE);

// The rows of the monitoring table, one record per vehicle, found by vehicle id.
//
// Writers change a record at once (every read sees the change) and the record remembers which
// cells changed; descarregar() then tells the views, once per turn of the event loop. New
// records wait outside the model's rows until anunciarNovas() inserts them in one batch.
class modeloMonitor : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit modeloMonitor(QObject* parent = nullptr);

    // The role the view sorts by: the cell's value as a number (double) in the numeric columns
    // (speed, battery, coordinates, number, alert count, odometer, hour meter, RPM,
    // temperatures, distance to the nearest point; the position date as its instant), the text
    // elsewhere. A numeric cell without a number ("- -") has no value.
    static constexpr int kPapelOrdem = Qt::UserRole + 1;
    static bool colunaNumerica(int coluna);
    // The value of a numeric cell; false when the column is not numeric or the cell holds no number.
    static bool valorOrdem(const registroMonitor& r, int coluna, double* valor);
    // The text reads as an unsigned number above zero (as QString::toUInt reads it).
    static bool numeroPositivo(const QString& texto);
    // The row's key in the column as it is now.
    static chaveOrdemMonitor chaveOrdem(const registroMonitor& r, int coluna);

    // The column the rows are sorted by (-1: none); every row's key in it is taken now.
    //
    // Writers change a record at once, but the sort hears of a change only at its notice, one
    // run of rows after the other: a re-sort places the rows of its run among the others by
    // comparing them, so every other row must still compare as it sits. The key of a row is
    // therefore taken again only when a notice of its sorted cell goes out (or the row is
    // inserted), and the sort compares the keys.
    void setColunaOrdem(int coluna);
    int colunaOrdem() const { return m_colunaOrdem; }
    // The row's key in the sorted column as the views were last told it: the sort compares
    // these, not the cells as they are now. Kept apart from the records, close together, for
    // the sort's many reads.
    const chaveOrdemMonitor& chaveNaLinha(int linha) const { return m_chaves.at(linha); }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setTitulos(const QStringList& titulos);

    // ---- records ----
    // Records held, the ones not yet inserted into the model's rows included.
    int quantidade() const { return m_registros.size(); }
    // Record index (the model row once inserted) of the vehicle; -1 when it has none.
    int linhaDe(uint32_t veioid) const { return m_linhas.value(veioid, -1); }
    registroMonitor* registro(uint32_t veioid);
    const registroMonitor* registro(uint32_t veioid) const;
    registroMonitor& registroNaLinha(int linha) { return m_registros[linha]; }
    const registroMonitor& registroNaLinha(int linha) const { return m_registros.at(linha); }
    // The text of a vehicle's cell; the empty text when the vehicle or the cell is missing.
    QString texto(uint32_t veioid, int coluna) const;
    QVariant dado(uint32_t veioid, int coluna, int papel = Qt::DisplayRole) const;

    // A new record for the vehicle, inserted at the next anunciarNovas(). Returns its index.
    int criar(uint32_t veioid);
    // Room for this many records in all, when more are known to come.
    void reservar(int registros);
    // Removes the vehicle's record; false when it has none.
    bool remover(uint32_t veioid);
    void limpar();

    // ---- writes, each marking what it changed ----
    void escrever(registroMonitor& r, int coluna, const QString& texto);
    // Creates the cell, empty, when it is missing.
    void garantir(registroMonitor& r, int coluna);
    // The cells of 'colunas' (of textosMonitor::kAdiaveis) follow the position, their texts made
    // by 'fazedor' when read; marks those that may have changed.
    void escreverPosicao(registroMonitor& r, const posicaoMonitor& posicao, uint64_t colunas,
                         fazedorTextosMonitor* fazedor);
    // Every row's deferred texts made now (before the zone or the language they are made in changes).
    void fixarTextos();
    // 'pintura': the colour kind of the table's repaint; 0 for any other brush.
    void setPincel(registroMonitor& r, const QBrush& pincel, uint8_t pintura = 0);
    void marcar(registroMonitor& r, uint64_t colunas);

    // ---- repaint ----
    // The vehicles whose records changed since their porPintar was last cleared (some may have
    // been cleared since, or removed); the list is emptied.
    QVector<uint32_t> tomarPorPintar();
    // Whether a brush other than the repaint's was set since the last call.
    bool tomarPincelAvulso();

    // ---- flush ----
    bool temNovas() const { return m_anunciadas < m_registros.size(); }
    // Inserts the waiting records into the model's rows, in one batch.
    void anunciarNovas();
    // Tells the views about every changed cell of the inserted rows and forgets the changes.
    // Returns the vehicles whose records changed (waiting records included), in order of change.
    QVector<uint32_t> descarregar();
    // Within a notice of descarregar() over every row: only the rows whose noAviso is set
    // changed, the others pass the filters as they did.
    bool emAvisoAmplo() const { return m_avisoAmplo; }

private:
    // From this many runs of rows changed in the sorted column on, a flush tells the views in one
    // notice over every row.
    static constexpr int kCorridasParaUmAviso = 32;

    QVector<registroMonitor> m_registros;
    QVector<chaveOrdemMonitor> m_chaves; // entry i: key of record i (see chaveNaLinha)
    QHash<uint32_t, int> m_linhas;
    int m_anunciadas = 0;
    QVector<uint32_t> m_sujos;
    QVector<uint32_t> m_porPintar;
    bool m_pincelAvulso = false;
    QStringList m_titulos;
    int m_colunaOrdem = -1;
    bool m_avisoAmplo = false;
};

#endif // MODELOMONITOR_H
