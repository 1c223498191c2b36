/*
 * Keeps one record per vehicle for the monitor table and serves them as a flat Qt table model.
 * Writers fill a record, and marcar() notes its changed columns in a bit mask and its id in the
 * pending lists; views hear nothing yet. anunciarNovas() then inserts the rows past m_anunciadas,
 * and descarregar() sends the changes of rows already announced, grouped by adjacent rows. Texts
 * that come from a position are made only on first read. m_registros, the sort keys in m_chaves
 * and the id-to-row map m_linhas must always change together.
 */
#include "modelomonitor.h"

#include <QIcon>

#include <algorithm>

namespace {

// How a numeric column's text reads as a number.
enum class Leitura : quint8 { TEXTO, NUMERO, GRAUS, HORAS, INSTANTE };

// The one place that decides which columns sort as numbers: colunaNumerica() and valorOrdem() both
// ask it. Column 4 is the exception among them, as its value comes from msPosicao and not from its
// text.
Leitura leituraDe(int coluna)
{
    switch (coluna) {
    case 4: return Leitura::INSTANTE;
    case 5: case 8: case 16: case 24: case 25: case 27: case 28: case 29: case 30: case 31: return Leitura::NUMERO;
    case 9: case 10: return Leitura::GRAUS;
    case 26: return Leitura::HORAS;
    default: return Leitura::TEXTO;
    }
}

// The first (up to) 'max' decimal numbers of the text, '.' as the decimal point; a '-' right
// before a number makes it negative. Returns how many were read.
int numeros(const QString& texto, double* saida, int max)
{
    const QChar* c = texto.constData();
    const int n = texto.size();
    int lidos = 0;
    for (int i = 0; i < n && lidos < max;) {
        const ushort u = c[i].unicode();
        if (u < '0' || u > '9') {
            ++i;
            continue;
        }
        // Only the character touching the first digit counts: "10-20" reads as 10 and -20, while
        // "- 5" reads as 5.
        const bool negativo = i > 0 && c[i - 1].unicode() == '-';
        double v = 0;
        while (i < n && c[i].unicode() >= '0' && c[i].unicode() <= '9')
            v = v * 10 + (c[i++].unicode() - '0');
        // The point belongs to the number only when a digit follows, so "12." reads as 12; a
        // number never starts at a point, so ".5" reads as 5.
        if (i + 1 < n && c[i].unicode() == '.' && c[i + 1].unicode() >= '0' && c[i + 1].unicode() <= '9') {
            double escala = 0.1;
            for (++i; i < n && c[i].unicode() >= '0' && c[i].unicode() <= '9'; ++i, escala /= 10)
                v += (c[i].unicode() - '0') * escala;
        }
        saida[lidos++] = negativo ? -v : v;
    }
    return lidos;
}

// The text of this column also feeds alertasPositivas, so whatever writes the cell must refresh
// that flag.
constexpr int kColunaAlertas = 24;

// One bit per column; kColunas must stay below 64 for the shift to be defined.
const uint64_t kTodasColunas = (uint64_t(1) << registroMonitor::kColunas) - 1;

// Built on the first call, once the application is running, and then shared by the rows that show
// it.
const QIcon& iconeTextoLivre()
{
    static const QIcon icone(QStringLiteral(":/main/imagens/TxtLivre.png"));
    return icone;
}

} // namespace

modeloMonitor::modeloMonitor(QObject* parent) : QAbstractTableModel(parent)
{
}

QModelIndex modeloMonitor::index(int row, int column, const QModelIndex& parent) const
{
    // As QAbstractTableModel's, without asking the counts through virtual calls: the sort asks
    // for two indexes per comparison.
    if (parent.isValid() || row < 0 || row >= m_anunciadas || column < 0 || column >= registroMonitor::kColunas)
        return QModelIndex();
    return createIndex(row, column);
}

// Counts announced rows, not records: a row made by criar() stays out of the views' sight until
// anunciarNovas().
int modeloMonitor::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_anunciadas;
}

int modeloMonitor::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : registroMonitor::kColunas;
}

QVariant modeloMonitor::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_anunciadas)
        return QVariant();
    const registroMonitor& r = m_registros.at(index.row());
    const int c = index.column();
    // A cell that was never written answers nothing for every role, the row's brush included.
    if (c < 0 || c >= registroMonitor::kColunas || !r.existe(c))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return r.textos[c];
    case kPapelOrdem: {
        double v = 0;
        if (valorOrdem(r, c, &v))
            return v;
        // A numeric column whose text holds no number gives an empty value rather than its text,
        // so numbers are not compared with strings.
        return colunaNumerica(c) ? QVariant() : QVariant(r.textos[c]);
    }
    case Qt::UserRole:
        if (c == 1)
            return r.veioid;
        if (c == 4 && r.temPapelData)
            return r.papelData;
        if (c == 31 && r.temPapelPonto)
            return r.papelPonto;
        return QVariant();
    case Qt::DecorationRole:
        if (c == 4 && r.iconeTextoLivre)
            return iconeTextoLivre();
        return QVariant();
    case Qt::BackgroundRole:
        if (r.pincel.style() != Qt::NoBrush)
            return r.pincel;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant modeloMonitor::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_titulos.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags modeloMonitor::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No editable flag, so views open no editor although data() answers EditRole.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void modeloMonitor::setTitulos(const QStringList& titulos)
{
    m_titulos = titulos;
    emit headerDataChanged(Qt::Horizontal, 0, registroMonitor::kColunas - 1);
}

// The pointer goes into the vector: use it only until the next criar(), reservar(), remover() or
// limpar(). Changes made through it must go by the writing methods, or marcar() never learns of
// them.
registroMonitor* modeloMonitor::registro(uint32_t veioid)
{
    const int i = linhaDe(veioid);
    return i < 0 ? nullptr : &m_registros[i];
}

const registroMonitor* modeloMonitor::registro(uint32_t veioid) const
{
    const int i = linhaDe(veioid);
    return i < 0 ? nullptr : &m_registros.at(i);
}

QString modeloMonitor::texto(uint32_t veioid, int coluna) const
{
    const registroMonitor* r = registro(veioid);
    if (!r || coluna < 0 || coluna >= registroMonitor::kColunas)
        return QString();
    return r->textos[coluna];
}

// Answers only for announced rows, whereas texto() also reads a record not yet announced.
QVariant modeloMonitor::dado(uint32_t veioid, int coluna, int papel) const
{
    const int i = linhaDe(veioid);
    if (i < 0 || i >= m_anunciadas)
        return QVariant();
    return data(index(i, coluna), papel);
}

// The id must not have a row yet. The record goes at the end, past m_anunciadas, so no insertion
// has to be signalled here and the rows already shown keep their numbers.
int modeloMonitor::criar(uint32_t veioid)
{
    // Built in place: the records are relocatable, so the vector grows without copying them.
    m_registros.resize(m_registros.size() + 1);
    m_chaves.resize(m_registros.size());
    const int i = m_registros.size() - 1;
    m_registros[i].veioid = veioid;
    m_linhas.insert(veioid, i);
    // Comes after veioid is set, because marcar() puts that id in the pending lists.
    marcar(m_registros[i], kTodasColunas);
    return i;
}

void modeloMonitor::reservar(int registros)
{
    if (registros <= m_registros.capacity())
        return;
    m_registros.reserve(registros);
    m_chaves.reserve(registros);
    m_linhas.reserve(registros);
}

bool modeloMonitor::remover(uint32_t veioid)
{
    const int i = linhaDe(veioid);
    if (i < 0)
        return false;
    // A row the views never heard of is removed without signals; announcing its removal would
    // upset their row count.
    const bool anunciada = i < m_anunciadas;
    if (anunciada)
        beginRemoveRows(QModelIndex(), i, i);
    m_registros.remove(i);
    m_chaves.remove(i);
    m_linhas.remove(veioid);
    // The records after the gap moved up one place: removing row 2 of 5 makes rows 3 and 4 into 2
    // and 3. The id may stay in the pending lists; descarregar() skips ids without a row.
    for (int j = i; j < m_registros.size(); ++j)
        m_linhas[m_registros.at(j).veioid] = j;
    if (anunciada) {
        // Lowered before endRemoveRows(), since views ask rowCount() while that signal is handled.
        --m_anunciadas;
        endRemoveRows();
    }
    return true;
}

// The titles and the sort column survive; records, keys and everything pending go.
void modeloMonitor::limpar()
{
    beginResetModel();
    m_registros.clear();
    m_chaves.clear();
    m_linhas.clear();
    m_sujos.clear();
    m_porPintar.clear();
    m_pincelAvulso = false;
    m_anunciadas = 0;
    endResetModel();
}

void modeloMonitor::marcar(registroMonitor& r, uint64_t colunas)
{
    if (!r.porPintar) {
        r.porPintar = true;
        m_porPintar.append(r.veioid);
    }
    // A mask of zero means the id is not waiting in m_sujos for this record, so several writes
    // between two flushes list it once. The test must come before the new bits are added.
    if (r.sujas == 0)
        m_sujos.append(r.veioid);
    r.sujas |= colunas;
}

void modeloMonitor::escrever(registroMonitor& r, int coluna, const QString& texto)
{
    // An equal text marks nothing and so causes no notice; an empty text for a cell that does not
    // exist yet still goes through, to create it.
    if (r.existe(coluna) && r.textos[coluna] == texto)
        return;
    r.textos.definir(coluna, texto);
    if (coluna == kColunaAlertas)
        r.alertasPositivas = numeroPositivo(texto);
    r.celulas |= uint64_t(1) << coluna;
    marcar(r, uint64_t(1) << coluna);
}

// Makes sure the cell exists, empty if it is new, and leaves one already written as it is.
void modeloMonitor::garantir(registroMonitor& r, int coluna)
{
    if (r.existe(coluna))
        return;
    r.textos.definir(coluna, QString());
    if (coluna == kColunaAlertas)
        r.alertasPositivas = false;
    r.celulas |= uint64_t(1) << coluna;
    marcar(r, uint64_t(1) << coluna);
}

// The cells count as existing at once though their texts are not made yet; only the columns whose
// source values differ are marked.
void modeloMonitor::escreverPosicao(registroMonitor& r, const posicaoMonitor& posicao, uint64_t colunas,
                                    fazedorTextosMonitor* fazedor)
{
    const uint64_t mudadas = r.textos.adiar(posicao, colunas, fazedor);
    r.celulas |= colunas;
    if (mudadas)
        marcar(r, mudadas);
}

// Makes every waiting text now, so none is left depending on its fazedor.
void modeloMonitor::fixarTextos()
{
    for (registroMonitor& r : m_registros)
        r.textos.fixar();
}

// Compares the values behind each column instead of texts, so an unchanged position costs no
// formatting. With columns 5 and 9 asked for, both already from a position, and only velocidade
// different, the result is just bit 5.
uint64_t textosMonitor::adiar(const posicaoMonitor& p, uint64_t colunas, fazedorTextosMonitor* fazedor)
{
    colunas &= kAdiaveis;
    const posicaoMonitor& a = m_posicao;
    uint64_t mudadas = 0;
    auto seMudou = [&](int coluna, auto igual) {
        const uint64_t b = uint64_t(1) << coluna;
        // A column whose present text did not come from a position counts as changed even when the
        // values are equal.
        if ((colunas & b) && (!(m_daPosicao & b) || !igual()))
            mudadas |= b;
    };
    seMudou(4, [&] { return a.ms == p.ms; });
    // livre takes part in columns 5, 8, 25 and 26, so a change of it alone renews all four when
    // they are asked for.
    seMudou(5, [&] { return a.livre == p.livre && a.velocidade == p.velocidade; });
    seMudou(8, [&] { return a.livre == p.livre && a.bateria == p.bateria; });
    seMudou(9, [&] { return a.latitude == p.latitude; });
    seMudou(10, [&] { return a.longitude == p.longitude; });
    seMudou(16, [&] { return a.numero == p.numero; });
    seMudou(25, [&] { return a.livre == p.livre && a.hodometro == p.hodometro; });
    seMudou(26, [&] { return a.livre == p.livre && a.horimetro == p.horimetro; });
    // The texts made from the last position are dropped; the new ones wait for their first read.
    for (uint64_t m = mudadas; m; m &= m - 1)
        m_textos[__builtin_ctzll(m)] = QString();
    m_adiados |= mudadas;
    m_daPosicao |= colunas;
    m_posicao = p;
    m_fazedor = fazedor;
    return mudadas;
}

void textosMonitor::fixar()
{
    // Each turn clears the lowest set bit: bits 5 and 8 make column 5, then 8. The loop runs on a
    // copy because fazer() clears bits of m_adiados.
    for (uint64_t m = m_adiados; m; m &= m - 1)
        fazer(__builtin_ctzll(m));
    // From here the texts no longer count as a position's, so the next adiar() renews every
    // deferrable column it is asked for, even from an equal position.
    m_daPosicao = 0;
}

// Const because reading a text can trigger it. Without a fazedor the text is empty.
void textosMonitor::fazer(int coluna) const
{
    m_adiados &= ~(uint64_t(1) << coluna);
    m_textos[coluna] = m_fazedor ? m_fazedor->texto(m_posicao, coluna) : QString();
}

void modeloMonitor::setPincel(registroMonitor& r, const QBrush& pincel, uint8_t pintura)
{
    r.pintura = pintura;
    // Before the comparison below, so the flag goes up even when the brush itself stays the same.
    if (pintura == 0)
        m_pincelAvulso = true;
    if (r.pincel == pincel)
        return;
    r.pincel = pincel;
    marcar(r, registroMonitor::kSujoPincel);
}

// Hands the list over and leaves it empty. The porPintar flags stay set, and until a record's flag
// is cleared marcar() does not list it again. Ids removed meanwhile may be among them.
QVector<uint32_t> modeloMonitor::tomarPorPintar()
{
    QVector<uint32_t> lista;
    lista.swap(m_porPintar);
    return lista;
}

bool modeloMonitor::tomarPincelAvulso()
{
    const bool avulso = m_pincelAvulso;
    m_pincelAvulso = false;
    return avulso;
}

// Rebuilds the keys of all records, announced or not, and emits nothing. A negative column leaves
// them all empty.
void modeloMonitor::setColunaOrdem(int coluna)
{
    m_colunaOrdem = coluna;
    for (int i = 0; i < m_registros.size(); ++i)
        m_chaves[i] = chaveOrdem(m_registros.at(i), coluna);
}

void modeloMonitor::anunciarNovas()
{
    if (!temNovas())
        return;
    beginInsertRows(QModelIndex(), m_anunciadas, m_registros.size() - 1);
    // What the new rows hold goes out with the insertion itself.
    for (int i = m_anunciadas; i < m_registros.size(); ++i) {
        registroMonitor& r = m_registros[i];
        // The id may remain in m_sujos; with its mask at zero descarregar() passes over it.
        r.sujas = 0;
        // The key must be ready before endInsertRows(), when a sorting proxy places the new rows.
        if (m_colunaOrdem >= 0)
            m_chaves[i] = chaveOrdem(r, m_colunaOrdem);
    }
    m_anunciadas = m_registros.size();
    endInsertRows();
}

QVector<uint32_t> modeloMonitor::descarregar()
{
    QVector<uint32_t> mudados;
    // Taken by swap, so a change made by a slot during the notices below lands in a fresh list and
    // waits for the next call.
    mudados.swap(m_sujos);
    // The changed rows in row order, each with its changed columns.
    struct mudanca
    {
        int linha;
        uint64_t sujas;
    };
    QVector<mudanca> linhas;
    linhas.reserve(mudados.size());
    for (uint32_t veioid : qAsConst(mudados)) {
        const int i = linhaDe(veioid);
        if (i < 0)
            continue;
        registroMonitor& r = m_registros[i];
        const uint64_t sujas = r.sujas;
        r.sujas = 0;
        // A zero mask is an id listed twice or already sent with its insertion. A row not yet
        // announced gets no notice: its insertion will carry what it holds.
        if (sujas == 0 || i >= m_anunciadas)
            continue;
        linhas.append({i, sujas});
    }
    std::sort(linhas.begin(), linhas.end(), [](const mudanca& a, const mudanca& b) { return a.linha < b.linha; });
    // A notice covers a rectangle, so bits 5 and 9 give columns 5 to 9. A changed brush touches
    // the whole row. The mask must not be zero, or the searches would find no bit to stop at; the
    // filter above guarantees it.
    auto colunasDe = [](uint64_t sujas, int* primeira, int* ultima) {
        *primeira = 0;
        *ultima = registroMonitor::kColunas - 1;
        if (sujas & registroMonitor::kSujoPincel)
            return;
        while (!((sujas >> *primeira) & 1))
            ++*primeira;
        while (!((sujas >> *ultima) & 1))
            --*ultima;
    };
    // The runs of adjacent rows, and how many of them change the sorted column.
    const bool ordenada = m_colunaOrdem >= 0;
    const uint64_t bitOrdem = ordenada ? uint64_t(1) << m_colunaOrdem : 0;
    int corridasOrdem = 0;
    uint64_t todasSujas = 0;
    // Rows 3, 4, 5 and 9 make two runs; a run counts once however many of its rows change the
    // sorted column.
    for (int k = 0; k < linhas.size();) {
        uint64_t sujas = 0;
        for (int fim = linhas.at(k).linha; k < linhas.size() && linhas.at(k).linha <= fim + 1; ++k) {
            fim = linhas.at(k).linha;
            sujas |= linhas.at(k).sujas;
        }
        todasSujas |= sujas;
        if (sujas & bitOrdem)
            ++corridasOrdem;
    }
    if (corridasOrdem >= kCorridasParaUmAviso) {
        // Many runs re-sorted one after the other cost the proxy a pass over all its rows each:
        // one notice over every row re-sorts them all at once. The changed rows take their new
        // keys; the filters look again only at them (see emAvisoAmplo()).
        for (const mudanca& m : qAsConst(linhas)) {
            registroMonitor& r = m_registros[m.linha];
            // Set on all changed rows before the signal, because connected slots may run inside
            // the emit and read it.
            r.noAviso = true;
            if (m.sujas & bitOrdem)
                m_chaves[m.linha] = chaveOrdem(r, m_colunaOrdem);
        }
        int primeira = 0, ultima = 0;
        colunasDe(todasSujas, &primeira, &ultima);
        m_avisoAmplo = true;
        emit dataChanged(index(0, qMin(primeira, m_colunaOrdem)), index(m_anunciadas - 1, qMax(ultima, m_colunaOrdem)));
        m_avisoAmplo = false;
        for (const mudanca& m : qAsConst(linhas))
            m_registros[m.linha].noAviso = false;
        return mudados;
    }
    // One notice per run of adjacent rows: the proxy then re-sorts and re-filters a run at once
    // instead of row by row.
    for (int k = 0; k < linhas.size();) {
        const int inicio = linhas.at(k).linha;
        uint64_t sujas = 0;
        int fim = inicio;
        for (; k < linhas.size() && linhas.at(k).linha <= fim + 1; ++k) {
            fim = linhas.at(k).linha;
            sujas |= linhas.at(k).sujas;
        }
        // The run's rows take their new keys right before its notice, the others keep theirs.
        if (sujas & bitOrdem) {
            // Walks back over the run just gathered. Rows of later runs keep their old keys, so
            // while the proxy places this run the others still stand in the order it knows.
            for (int j = k - 1; j >= 0 && linhas.at(j).linha >= inicio; --j) {
                const int linha = linhas.at(j).linha;
                m_chaves[linha] = chaveOrdem(m_registros.at(linha), m_colunaOrdem);
            }
        }
        int primeira = 0, ultima = 0;
        colunasDe(sujas, &primeira, &ultima);
        emit dataChanged(index(inicio, primeira), index(fim, ultima));
    }
    return mudados;
}

// True for a whole number above zero: "007" is, while "0", "-5" and an empty text are not. Ten
// characters or more go to toUInt(), which fails on a value too large and so gives false.
bool modeloMonitor::numeroPositivo(const QString& texto)
{
    // The plain digits the table writes are read without the conversion call.
    const int n = texto.size();
    if (n > 0 && n <= 9) {
        bool digitos = true, positivo = false;
        for (const QChar c : texto) {
            const ushort u = c.unicode();
            digitos = digitos && u >= '0' && u <= '9';
            positivo = positivo || (u > '0' && u <= '9');
        }
        if (digitos)
            return positivo;
    }
    bool ok = false;
    return texto.toUInt(&ok) > 0 && ok;
}

// The text is kept beside the number, so a numeric column whose text does not read as one still
// has something to compare. Taking a key reads the text, which makes it if it was waiting.
chaveOrdemMonitor modeloMonitor::chaveOrdem(const registroMonitor& r, int coluna)
{
    chaveOrdemMonitor chave;
    if (coluna < 0 || coluna >= registroMonitor::kColunas || !r.existe(coluna))
        return chave;
    chave.existe = true;
    chave.texto = r.textos[coluna];
    chave.numero = valorOrdem(r, coluna, &chave.valor);
    return chave;
}

bool modeloMonitor::colunaNumerica(int coluna)
{
    return leituraDe(coluna) != Leitura::TEXTO;
}

// On false *valor is left untouched, so callers must test the result first.
bool modeloMonitor::valorOrdem(const registroMonitor& r, int coluna, double* valor)
{
    if (coluna < 0 || coluna >= registroMonitor::kColunas || !r.existe(coluna))
        return false;
    double v[3];
    switch (leituraDe(coluna)) {
    case Leitura::TEXTO:
        return false;
    case Leitura::INSTANTE:
        // Zero stands for no position instant, so such a row has no number to sort by.
        if (r.msPosicao == 0)
            return false;
        *valor = double(r.msPosicao);
        return true;
    case Leitura::NUMERO:
        if (numeros(r.textos[coluna], v, 1) != 1)
            return false;
        *valor = v[0];
        return true;
    // Compared in minutes: "12 h 5 m" gives 12 * 60 + 5 = 725. Both numbers must be there.
    case Leitura::HORAS: // "12 h 5 m"
        if (numeros(r.textos[coluna], v, 2) != 2)
            return false;
        *valor = v[0] * 60 + v[1];
        return true;
    case Leitura::GRAUS: { // 23° 30' 15.00" S
        const QString& t = r.textos[coluna];
        if (numeros(t, v, 3) != 3)
            return false;
        // Degrees, minutes and seconds become one signed number: the example gives 23 + 0.5 +
        // 0.00417, about 23.50417, and the final S makes it negative. A final W does the same, so
        // south and west sort below north and east.
        const double graus = v[0] + v[1] / 60 + v[2] / 3600;
        const bool sul = t.endsWith(QLatin1Char('S')) || t.endsWith(QLatin1Char('W'));
        *valor = sul ? -graus : graus;
        return true;
    }
    }
    return false;
}

#include "moc_modelomonitor.cpp"
